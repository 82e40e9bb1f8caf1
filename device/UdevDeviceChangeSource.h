#pragma once
// Device-change source on a libudev monitor: arrivals and removals of USB devices, read
// from the kernel's uevents when the monitor socket becomes readable (GUI thread).

#include "DeviceChangeSource.h"

struct udev;
struct udev_monitor;
class QSocketNotifier;

class UdevDeviceChangeSource : public DeviceChangeSource
{
    Q_OBJECT
public:
    explicit UdevDeviceChangeSource(QObject *parent = nullptr);
    ~UdevDeviceChangeSource() override;

    bool start() override;

    // Vendor and product id from a uevent PRODUCT value ("1209/1/100", hexadecimal).
    static bool parseProductValue(const QByteArray &value, quint16 *vendorId, quint16 *productId);

private slots:
    void onReadable();

private:
    struct udev *m_pUdev = nullptr;
    struct udev_monitor *m_pMonitor = nullptr;
    QSocketNotifier *m_pNotifier = nullptr;
};

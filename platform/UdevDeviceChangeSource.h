#pragma once
// Device-change source on a libudev monitor: arrivals and removals of USB devices, read
// when the monitor socket becomes readable (GUI thread).

#include "platform/DeviceChangeSource.h"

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

    // What one event of the monitor means: true with the change kind and the interface name
    // for the arrival ("add") or removal ("remove") of a USB device; false for anything else.
    static bool mapEvent(const char *subsystem, const char *devtype, const char *action, const char *product,
                         const char *syspath, ChangeKind *kind, QString *interfaceName);

    // The monitor's event source: "udev" (events after the device manager applied its rules,
    // so the device is accessible when the event comes) where a udev daemon runs, i.e. its
    // control socket exists; else "kernel" (the kernel's own events).
    static QByteArray monitorSourceFor(const QString &udevControlPath = QStringLiteral("/run/udev/control"));
    // The source the started monitor listens to; empty before start().
    QByteArray monitorSource() const { return m_monitorSource; }

private slots:
    void onReadable();

private:
    struct udev *m_pUdev = nullptr;
    struct udev_monitor *m_pMonitor = nullptr;
    QSocketNotifier *m_pNotifier = nullptr;
    QByteArray m_monitorSource;
};

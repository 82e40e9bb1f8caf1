#pragma once
// Where the main window learns that a USB device or disk arrived or left.
//
// The base class is a plain source that anyone may feed (tests, the emulated keyboards):
// notifyChange() emits sigDeviceInterfaceChanged on the calling thread. A real source
// (UdevDeviceChangeSource) feeds it from the system.
//
// The interface name of a USB device is built by usbInterfaceName(): it carries the
// vendor and product ids as "vid_XXXX&pid_XXXX" (four hexadecimal digits each) followed
// by the device's system path, and parseUsbIds() reads them back as numbers.

#include <QObject>
#include <QString>

class DeviceChangeSource : public QObject
{
    Q_OBJECT
public:
    enum ChangeKind { Arrival = 0, Removal = 1 };
    Q_ENUM(ChangeKind)

    explicit DeviceChangeSource(QObject *parent = nullptr);
    ~DeviceChangeSource() override;

    // Starts watching the system. The plain source has nothing to watch and succeeds.
    // On failure errorString() tells why.
    virtual bool start();
    QString errorString() const { return m_strError; }

    // Emits sigDeviceInterfaceChanged(kind, interfaceName).
    void notifyChange(ChangeKind kind, const QString &interfaceName);

    static QString usbInterfaceName(quint16 vendorId, quint16 productId, const QString &sysPath);
    // Reads "vid_XXXX" and the following "pid_XXXX" (any letter case); false when the
    // name holds no such pair.
    static bool parseUsbIds(const QString &interfaceName, quint16 *vendorId, quint16 *productId);

signals:
    void sigDeviceInterfaceChanged(int kind, QString interfaceName);

protected:
    void setErrorString(const QString &text) { m_strError = text; }

private:
    QString m_strError;
};

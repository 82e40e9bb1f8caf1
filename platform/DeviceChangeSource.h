#pragma once
// Where the main window learns that a USB device or disk arrived or left.
//
// The base class is a plain source that anyone may feed (tests, the emulated keyboards):
// notifyChange() emits sigDeviceInterfaceChanged on the calling thread. A real source
// (UdevDeviceChangeSource) feeds it from the system.
//
// The interface name of a USB device is built by usbInterfaceName(): "usb/0003:vvvv:pppp"
// (bus type, vendor and product id in four hexadecimal digits) followed by the device's
// system path; the emulated keyboards use the same form with the prefix "emulated".
// parseUsbIds() reads the ids back as numbers.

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
    // Reads the "0003:vvvv:pppp" part (any letter case); false when the name holds none.
    static bool parseUsbIds(const QString &interfaceName, quint16 *vendorId, quint16 *productId);

    // Also reports the plugging and unplugging of emulated keyboards (on this object's
    // thread, whichever thread plugs them). Takes the emulator's one change listener
    // until this source is destroyed.
    void followEmulatedDevices();

signals:
    void sigDeviceInterfaceChanged(int kind, QString interfaceName);

protected:
    void setErrorString(const QString &text) { m_strError = text; }

private:
    QString m_strError;
    bool m_bFollowsEmulator = false;
};

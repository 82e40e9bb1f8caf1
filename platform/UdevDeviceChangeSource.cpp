#include "platform/UdevDeviceChangeSource.h"

#include <QFileInfo>
#include <QList>
#include <QSocketNotifier>

#include <libudev.h>

#include <cerrno>
#include <cstring>

UdevDeviceChangeSource::UdevDeviceChangeSource(QObject *parent)
    : DeviceChangeSource(parent)
{
}

UdevDeviceChangeSource::~UdevDeviceChangeSource()
{
    delete m_pNotifier;
    if (m_pMonitor)
        udev_monitor_unref(m_pMonitor);
    if (m_pUdev)
        udev_unref(m_pUdev);
}

bool UdevDeviceChangeSource::start()
{
    if (m_pMonitor)
        return true;
    m_pUdev = udev_new();
    if (!m_pUdev) {
        setErrorString(QStringLiteral("udev_new: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    // Without a udev daemon a "udev" monitor never delivers: take the kernel's own events.
    m_monitorSource = monitorSourceFor();
    m_pMonitor = udev_monitor_new_from_netlink(m_pUdev, m_monitorSource.constData());
    if (!m_pMonitor) {
        setErrorString(QStringLiteral("udev monitor: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    udev_monitor_filter_add_match_subsystem_devtype(m_pMonitor, "usb", "usb_device");
    const int rc = udev_monitor_enable_receiving(m_pMonitor);
    if (rc < 0) {
        setErrorString(QStringLiteral("udev monitor receiving: %1").arg(QString::fromLocal8Bit(std::strerror(-rc))));
        udev_monitor_unref(m_pMonitor);
        m_pMonitor = nullptr;
        return false;
    }
    m_pNotifier = new QSocketNotifier(udev_monitor_get_fd(m_pMonitor), QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &UdevDeviceChangeSource::onReadable);
    return true;
}

bool UdevDeviceChangeSource::parseProductValue(const QByteArray &value, quint16 *vendorId, quint16 *productId)
{
    const QList<QByteArray> parts = value.split('/');
    if (parts.size() < 2)
        return false;
    bool okVid = false;
    bool okPid = false;
    const uint vid = parts.at(0).toUInt(&okVid, 16);
    const uint pid = parts.at(1).toUInt(&okPid, 16);
    if (!okVid || !okPid || vid > 0xFFFF || pid > 0xFFFF)
        return false;
    *vendorId = quint16(vid);
    *productId = quint16(pid);
    return true;
}

QByteArray UdevDeviceChangeSource::monitorSourceFor(const QString &udevControlPath)
{
    return QFileInfo::exists(udevControlPath) ? QByteArrayLiteral("udev") : QByteArrayLiteral("kernel");
}

bool UdevDeviceChangeSource::mapEvent(const char *subsystem, const char *devtype, const char *action,
                                      const char *product, const char *syspath, ChangeKind *kind,
                                      QString *interfaceName)
{
    quint16 vid = 0;
    quint16 pid = 0;
    if (!subsystem || !devtype || !action || !product || std::strcmp(subsystem, "usb") != 0
        || std::strcmp(devtype, "usb_device") != 0 || !parseProductValue(product, &vid, &pid))
        return false;
    if (std::strcmp(action, "add") == 0)
        *kind = Arrival;
    else if (std::strcmp(action, "remove") == 0)
        *kind = Removal;
    else
        return false;
    *interfaceName = usbInterfaceName(vid, pid, QString::fromLocal8Bit(syspath ? syspath : ""));
    return true;
}

void UdevDeviceChangeSource::onReadable()
{
    struct udev_device *device = udev_monitor_receive_device(m_pMonitor);
    if (!device)
        return;
    ChangeKind kind = Arrival;
    QString name;
    if (mapEvent(udev_device_get_subsystem(device), udev_device_get_devtype(device), udev_device_get_action(device),
                 udev_device_get_property_value(device, "PRODUCT"), udev_device_get_syspath(device), &kind, &name))
        notifyChange(kind, name);
    udev_device_unref(device);
}

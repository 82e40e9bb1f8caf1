#include "UdevDeviceChangeSource.h"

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
    // The kernel's own uevents: they arrive even where no udev daemon runs.
    m_pMonitor = udev_monitor_new_from_netlink(m_pUdev, "kernel");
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

void UdevDeviceChangeSource::onReadable()
{
    struct udev_device *device = udev_monitor_receive_device(m_pMonitor);
    if (!device)
        return;
    const char *subsystem = udev_device_get_subsystem(device);
    const char *devtype = udev_device_get_devtype(device);
    const char *action = udev_device_get_action(device);
    const char *product = udev_device_get_property_value(device, "PRODUCT");
    const char *syspath = udev_device_get_syspath(device);
    quint16 vid = 0;
    quint16 pid = 0;
    if (subsystem && devtype && action && product && std::strcmp(subsystem, "usb") == 0
        && std::strcmp(devtype, "usb_device") == 0 && parseProductValue(product, &vid, &pid)) {
        const QString name = usbInterfaceName(vid, pid, QString::fromLocal8Bit(syspath ? syspath : ""));
        if (std::strcmp(action, "add") == 0)
            notifyChange(Arrival, name);
        else if (std::strcmp(action, "remove") == 0)
            notifyChange(Removal, name);
    }
    udev_device_unref(device);
}

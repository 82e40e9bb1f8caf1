#include "DeviceChangeSource.h"

#include <QRegularExpression>

DeviceChangeSource::DeviceChangeSource(QObject *parent)
    : QObject(parent)
{
}

DeviceChangeSource::~DeviceChangeSource() = default;

bool DeviceChangeSource::start()
{
    return true;
}

void DeviceChangeSource::notifyChange(ChangeKind kind, const QString &interfaceName)
{
    emit sigDeviceInterfaceChanged(kind, interfaceName);
}

QString DeviceChangeSource::usbInterfaceName(quint16 vendorId, quint16 productId, const QString &sysPath)
{
    return QStringLiteral("usb#vid_%1&pid_%2#%3")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .arg(sysPath);
}

bool DeviceChangeSource::parseUsbIds(const QString &interfaceName, quint16 *vendorId, quint16 *productId)
{
    static const QRegularExpression ids(QStringLiteral("vid_([0-9a-f]{4})&pid_([0-9a-f]{4})(?![0-9a-f])"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = ids.match(interfaceName);
    if (!m.hasMatch())
        return false;
    if (vendorId)
        *vendorId = quint16(m.captured(1).toUInt(nullptr, 16));
    if (productId)
        *productId = quint16(m.captured(2).toUInt(nullptr, 16));
    return true;
}

#include "platform/DeviceChangeSource.h"

#include "sdk/ZeblinSdkHid.h"

#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>

DeviceChangeSource::DeviceChangeSource(QObject *parent)
    : QObject(parent)
{
}

DeviceChangeSource::~DeviceChangeSource()
{
    if (m_bFollowsEmulator)
        CZeblinHid_SetEmulatedChangeListener(nullptr);
}

void DeviceChangeSource::followEmulatedDevices()
{
    m_bFollowsEmulator = true;
    QPointer<DeviceChangeSource> self(this);
    CZeblinHid_SetEmulatedChangeListener([self](bool arrived, const std::string &interfaceName) {
        if (!self)
            return;
        const QString name = QString::fromStdString(interfaceName);
        QMetaObject::invokeMethod(
            self.data(),
            [self, arrived, name] {
                if (self)
                    self->notifyChange(arrived ? Arrival : Removal, name);
            },
            Qt::QueuedConnection);
    });
}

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
    return QStringLiteral("usb/0003:%1:%2%3")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .arg(sysPath);
}

bool DeviceChangeSource::parseUsbIds(const QString &interfaceName, quint16 *vendorId, quint16 *productId)
{
    static const QRegularExpression ids(QStringLiteral("(?:^|/)0003:([0-9a-f]{4}):([0-9a-f]{4})(?:/|$)"),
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

#include "sdk/ZeblinModelCatalog.h"
#include "sdk/ZeblinSdkLight.h"

#include "core/SdkLog.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

int hexOrInt(const QJsonValue &v)
{
    if (v.isDouble())
        return v.toInt();
    bool ok = false;
    const int n = v.toString().toInt(&ok, 0);
    return ok ? n : 0;
}

QList<int> intList(const QJsonValue &v)
{
    QList<int> out;
    for (const QJsonValue &e : v.toArray())
        out << e.toInt();
    return out;
}

QStringList firmwareTexts(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &e : v.toArray())
        out << e.toString();
    while (out.size() < 13)
        out << QString();
    return out.mid(0, 13);
}

UsbIdentity usbIdentity(const QJsonObject &o, int vendorId)
{
    UsbIdentity id;
    id.vendorId = o.contains("vendorId") ? hexOrInt(o.value("vendorId")) : vendorId;
    id.productId = hexOrInt(o.value("productId"));
    id.interfaceNumber = o.value("interface").toInt(-1);
    id.manufacturer = o.value("manufacturer").toString();
    id.product = o.value("product").toString();
    return id;
}

} // namespace

bool ModelCatalog::read(const QByteArray &json, QString *errorText)
{
    m_models.clear();
    m_valid = false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        if (errorText)
            *errorText = error.errorString();
        return false;
    }
    const QJsonObject root = doc.object();
    m_vendorId = hexOrInt(root.value("vendorId"));
    for (const QJsonValue &value : root.value("models").toArray()) {
        const QJsonObject o = value.toObject();
        ModelEntry m;
        m.name = o.value("name").toString();
        m.productName = o.value("productName").toString();
        m.likeName = o.value("likeName").toString();
        m.deviceKind = o.value("deviceKind").toString();
        m.usb = usbIdentity(o.value("usb").toObject(), m_vendorId);
        if (o.value("receiver").isObject()) {
            const QJsonObject r = o.value("receiver").toObject();
            m.hasReceiver = true;
            m.receiver = usbIdentity(r, m_vendorId);
            m.receiverFirmware = firmwareTexts(r.value("firmware"));
            m.receiverBootloader = usbIdentity(r.value("bootloader").toObject(), 0);
        }
        m.deviceType = o.value("deviceType").toInt();
        m.layoutNumber = o.value("layoutNumber").toInt();
        const QList<int> values = intList(o.value("modelValues"));
        for (int i = 0; i < 4 && i < values.size(); ++i)
            m.modelValues[size_t(i)] = values[i];
        m.sideLightCount = o.value("sideLightCount").toInt();
        m.lightFramePackets = o.value("lightFramePackets").toInt(10) == 11 ? 11 : 10;
        m.hallEffect = o.value("hallEffect").toBool();
        m.specialEnterKey = o.value("specialEnterKey").toBool();
        m.enterNotch35 = o.value("enterNotch35").toBool();
        m.reportsKeyboardMode = o.value("reportsKeyboardMode").toBool();
        m.prohibitSleep = o.value("prohibitSleep").toBool();
        const QJsonObject pic = o.value("picture").toObject();
        m.picture = QSize(pic.value("width").toInt(), pic.value("height").toInt());
        m.customLightVariant = o.value("customLightVariant").toString();
        m.musicColumns = o.value("musicColumns").toInt(0);
        m.musicColumnPerBand = o.value("musicColumnPerBand").toBool();
        m.musicBandTable = o.value("musicBandTable").toString();
        m.firmwareKind = o.value("firmwareKind").toString();
        m.bootloader = usbIdentity(o.value("bootloader").toObject(), 0);
        m.firmware = firmwareTexts(o.value("firmware"));
        m.keyLightModes = intList(o.value("keyLightModes"));
        m.sideLightModes = intList(o.value("sideLightModes"));
        m.speedMax = o.value("speedMax").toInt();
        m.brightnessMax = o.value("brightnessMax").toInt();
        m.fnKeyColumns = intList(o.value("fnKeyColumns"));
        while (m.fnKeyColumns.size() < ZeblinLightColumns)
            m.fnKeyColumns << 0;
        m.keyColumns = intList(o.value("keyColumns"));
        while (m.keyColumns.size() < ZeblinLightColumns)
            m.keyColumns << 0;
        m.hallTriggerLevels = o.value("hallTriggerLevels").toInt();
        m.hallAntiShake = o.value("hallAntiShake").toInt();
        m.hallReportRate = o.value("hallReportRate").toInt();
        if (!m.name.isEmpty())
            m_models << m;
    }
    m_valid = !m_models.isEmpty();
    return true;
}

ModelCatalog ModelCatalog::fromJson(const QByteArray &json)
{
    ModelCatalog catalog;
    catalog.read(json, nullptr);
    return catalog;
}

const ModelCatalog &ModelCatalog::instance()
{
    static const ModelCatalog catalog = [] {
        ModelCatalog c;
        QFile file(QStringLiteral(":/zeblinsdk/hid/models.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(zeblinSdkLog) << "---------- *** [Model catalogue] missing *** ----------";
            return c;
        }
        QString error;
        if (!c.read(file.readAll(), &error))
            qCWarning(zeblinSdkLog) << "---------- *** [Model catalogue] unreadable:" << error << "*** ----------";
        return c;
    }();
    return catalog;
}

QSize ModelCatalog::pictureSize(const QString &name) const
{
    const ModelEntry *m = find(name);
    return m ? m->picture : QSize(0, 0);
}

int ModelCatalog::enterNotchY(const QString &name) const
{
    const ModelEntry *m = find(name);
    return m && m->enterNotch35 ? 35 : 30;
}

const ModelEntry *ModelCatalog::find(const QString &name) const
{
    for (const ModelEntry &m : m_models) {
        if (m.name == name)
            return &m;
    }
    return nullptr;
}

const ModelEntry *ModelCatalog::findUsb(int vendorId, int productId, bool *isReceiver) const
{
    for (const ModelEntry &m : m_models) {
        if (m.usb.vendorId == vendorId && m.usb.productId == productId) {
            if (isReceiver)
                *isReceiver = false;
            return &m;
        }
        if (m.hasReceiver && m.receiver.vendorId == vendorId && m.receiver.productId == productId) {
            if (isReceiver)
                *isReceiver = true;
            return &m;
        }
    }
    return nullptr;
}

int ModelCatalog::lightFramePackets(const QString &name)
{
    const ModelEntry *m = instance().find(name);
    return m ? m->lightFramePackets : 10;
}

bool ModelCatalog::isHallEffect(const QString &name)
{
    const ModelEntry *m = instance().find(name);
    return m && m->hallEffect;
}

bool ModelCatalog::reportsKeyboardMode(const QString &name)
{
    const ModelEntry *m = instance().find(name);
    return m && m->reportsKeyboardMode;
}

bool ModelCatalog::offersProhibitSleep(const QString &name)
{
    const ModelEntry *m = instance().find(name);
    return m && m->prohibitSleep;
}

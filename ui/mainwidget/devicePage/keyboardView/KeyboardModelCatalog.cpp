#include "KeyboardModelCatalog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

KeyboardModelCatalog KeyboardModelCatalog::fromJson(const QByteArray &json)
{
    KeyboardModelCatalog catalog;
    const QJsonArray models = QJsonDocument::fromJson(json).object().value(QStringLiteral("models")).toArray();
    for (const QJsonValue &value : models) {
        const QJsonObject model = value.toObject();
        KeyboardModelEntry entry;
        entry.name = model.value(QStringLiteral("name")).toString();
        if (entry.name.isEmpty())
            continue;
        const QJsonObject picture = model.value(QStringLiteral("picture")).toObject();
        entry.pictureSize = QSize(picture.value(QStringLiteral("width")).toInt(),
                                  picture.value(QStringLiteral("height")).toInt());
        entry.enterNotch35 = model.value(QStringLiteral("enterNotch35")).toBool();
        entry.specialEnterKey = model.value(QStringLiteral("specialEnterKey")).toBool();
        catalog.m_models.insert(entry.name, entry);
    }
    return catalog;
}

const KeyboardModelCatalog &KeyboardModelCatalog::instance()
{
    static const KeyboardModelCatalog catalog = [] {
        QFile file(QStringLiteral(":/zeblinsdk/hid/models.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("------------------------ keyboard model table not found -------------------------");
            return KeyboardModelCatalog();
        }
        return fromJson(file.readAll());
    }();
    return catalog;
}

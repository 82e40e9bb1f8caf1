#include "KeyboardLayout.h"

#include "app/JsonReading.h"

#include <memory>

namespace {

using JsonDeleter = JsonReading::Deleter;
using JsonReading::readInt;

// The shown text of a key: its caption, except that the apostrophe key shows both of its
// characters.
QString keyTextOf(const cJSON *character, int code)
{
    if (code == 52 || code == 504)
        return QStringLiteral("' \"");
    return QString::fromLocal8Bit(character->valuestring);
}

bool readKey(const cJSON *item, int row, int column, KeyLayoutItem *key, QString *error)
{
    KeyLayoutEntry &e = key->entry;
    const cJSON *character = cJSON_GetObjectItem(item, "Character");
    if (!cJSON_IsObject(item) || !readInt(item, "PosX", &e.posX) || !readInt(item, "PosY", &e.posY)
        || !readInt(item, "Width", &e.width) || !readInt(item, "Height", &e.height)
        || !readInt(item, "Dec", &e.code) || !cJSON_IsString(character)) {
        *error = QStringLiteral("key %1 of row %2 lacks a member").arg(column).arg(row + 1);
        return false;
    }
    if (!readInt(item, "qtDec", &key->qtDec))
        key->qtDec = 0;
    e.kind = KeyEntryKind;
    e.side = 0;
    key->character = QString::fromLocal8Bit(character->valuestring);
    key->keyText = keyTextOf(character, e.code);
    key->row = row;
    key->column = column;
    return true;
}

bool readZone(const cJSON *item, int n, SideLightLayoutItem *zone, QString *error)
{
    KeyLayoutEntry &e = zone->entry;
    if (!cJSON_IsObject(item) || !readInt(item, "PosX", &e.posX) || !readInt(item, "PosY", &e.posY)
        || !readInt(item, "Width", &e.width) || !readInt(item, "Height", &e.height)
        || !readInt(item, "Index", &e.code) || !readInt(item, "validStatus", &zone->validStatus)
        || !readInt(item, "SidePosition", &e.side)) {
        *error = QStringLiteral("side-light zone %1 lacks a member").arg(n);
        return false;
    }
    e.kind = SideLightEntryKind;
    return true;
}

} // namespace

namespace KeyboardLayout {

QString resourcePath(const QString &modelName)
{
    return QStringLiteral(":/images/configDir/KeyInfo_") + modelName + QStringLiteral(".config");
}

bool parse(const QByteArray &text, KeyboardLayoutDocument *doc, QString *error)
{
    *doc = KeyboardLayoutDocument();
    // cJSON stops at the end of the root value; what follows is ignored.
    std::unique_ptr<cJSON, JsonDeleter> root(cJSON_ParseWithLength(text.constData(), size_t(text.size())));
    if (!root || !cJSON_IsObject(root.get())) {
        *error = QStringLiteral("not a JSON object");
        return false;
    }
    KeyboardLayoutDocument result;
    int firstRow = 1;
    const cJSON *keyboard = cJSON_GetObjectItem(root.get(), "Keyboard");
    if (cJSON_IsObject(keyboard)) {
        result.hasKeyboardObject = true;
        int value = 0;
        if (readInt(keyboard, "sideLightHave", &value) && value == 1) {
            result.info.sideLightHave = true;
            firstRow = 0;
        }
        if (readInt(keyboard, "specialEnterKey", &value) && value == 1) {
            result.info.specialEnterKey = true;
            if (readInt(keyboard, "specialEnterKeyShape", &value))
                result.info.specialEnterKeyShape = value;
        }
        if (readInt(keyboard, "hidDeviceType", &value)) {
            result.info.hidDeviceType = value;
            result.hasDeviceType = true;
        }
    }

    bool anyKey = false;
    for (int r = firstRow; r <= ZeblinLightRows; ++r) {
        const QByteArray name = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(r);
        const cJSON *array = cJSON_GetObjectItem(root.get(), name.constData());
        if (r == 0) {
            if (!cJSON_IsArray(array))
                continue;
            const int n = cJSON_GetArraySize(array);
            for (int i = 0; i < n; ++i) {
                SideLightLayoutItem zone;
                if (!readZone(cJSON_GetArrayItem(array, i), i, &zone, error))
                    return false;
                result.zones.append(zone);
            }
            continue;
        }
        if (!cJSON_IsArray(array)) {
            *error = QStringLiteral("key row %1 is missing").arg(r);
            return false;
        }
        if (cJSON_GetArraySize(array) != ZeblinLightColumns) {
            *error = QStringLiteral("key row %1 holds %2 items instead of %3")
                         .arg(r).arg(cJSON_GetArraySize(array)).arg(ZeblinLightColumns);
            return false;
        }
        for (int i = 0; i < ZeblinLightColumns; ++i) {
            KeyLayoutItem key;
            if (!readKey(cJSON_GetArrayItem(array, i), r - 1, i, &key, error))
                return false;
            anyKey = anyKey || key.entry.code != 0;
            result.keys.append(key);
        }
    }
    if (!anyKey) {
        *error = QStringLiteral("the layout has no keys");
        return false;
    }
    *doc = result;
    return true;
}

} // namespace KeyboardLayout

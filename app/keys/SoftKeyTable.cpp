#include "app/keys/SoftKeyTable.h"

#include <QCoreApplication>

#include "app/JsonReading.h"

#include <cstdlib>
#include <memory>

namespace {

using JsonDeleter = JsonReading::Deleter;
using JsonReading::readInt;

// The legend as the table writes it (a JSON string, escapes included) without its double
// quotes; the Chinese and Korean keys get fixed, translated captions.
QString captionOf(const cJSON *character, int keyDec)
{
    switch (keyDec) {
    case 52: return QStringLiteral("' \"");
    case 144: return QCoreApplication::translate("QObject", "Korean/English");
    case 145: return QCoreApplication::translate("QObject", "Chinese");
    default: break;
    }
    char *printed = cJSON_PrintUnformatted(character);
    QString caption = QString::fromLocal8Bit(printed ? printed : "");
    std::free(printed);
    return caption.remove(QLatin1Char('"'));
}

bool readKey(const cJSON *item, SoftKeyEntry *key)
{
    const cJSON *character = cJSON_GetObjectItem(item, "Character");
    if (!cJSON_IsObject(item) || !character || !readInt(item, "PosX", &key->x) || !readInt(item, "PosY", &key->y)
        || !readInt(item, "Width", &key->width) || !readInt(item, "Height", &key->height)
        || !readInt(item, "Dec", &key->keyDec) || !readInt(item, "qtDec", &key->virtualKey))
        return false;
    key->caption = captionOf(character, key->keyDec);
    return true;
}

} // namespace

namespace SoftKeyTables {

QString resourcePath(int layoutId)
{
    if (layoutId == UsLayoutId)
        return QStringLiteral(":/images/configDir/softKeyInfoNormalUS.config");
    return QStringLiteral(":/images/configDir/softKeyInfoNormal_%1.config").arg(layoutId);
}

bool parse(const QByteArray &text, SoftKeyTable *table)
{
    *table = SoftKeyTable();
    std::unique_ptr<cJSON, JsonDeleter> root(cJSON_ParseWithLength(text.constData(), size_t(text.size())));
    if (!root || !cJSON_IsObject(root.get()))
        return false;
    for (int r = 1; r <= 6; ++r) {
        const QByteArray name = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(r);
        const cJSON *array = cJSON_GetObjectItem(root.get(), name.constData());
        if (!cJSON_IsArray(array))
            continue;
        const int n = cJSON_GetArraySize(array);
        for (int i = 0; i < n; ++i) {
            SoftKeyEntry key;
            if (!readKey(cJSON_GetArrayItem(array, i), &key))
                continue;
            table->keys.append(key);
            table->virtualKeys.insert(key.virtualKey, key.keyDec);
            table->keyNames.insert(key.keyDec, key.caption);
        }
    }
    table->keyNames.insert(FnKeyCode, QStringLiteral("Fn"));
    return true;
}

} // namespace SoftKeyTables

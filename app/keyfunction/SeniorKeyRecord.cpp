#include "app/keyfunction/SeniorKeyRecord.h"

#include "app/keyfunction/KeyRecord.h"

#include <cstring>
#include <vector>

namespace SeniorKeyRecord {

const QStringList &modifierNames()
{
    static const QStringList names = {
        QStringLiteral("L_CTRL"), QStringLiteral("L_SHIFT"), QStringLiteral("L_ALT"), QStringLiteral("L_WIN"),
        QStringLiteral("R_CTRL"), QStringLiteral("R_SHIFT"), QStringLiteral("R_ALT"), QStringLiteral("R_WIN"),
    };
    return names;
}

QString prefix(int type)
{
    switch (type) {
    case SeniorKeyDks:
        return QStringLiteral("DKS");
    case SeniorKeyMt:
        return QStringLiteral("MT");
    case SeniorKeyTgl:
        return QStringLiteral("TGL");
    default:
        return QString();
    }
}

int nextId(const RecordMap &records)
{
    return records.isEmpty() ? 1 : records.lastKey() + 1;
}

QString recordName(int type, int id)
{
    return prefix(type) + QString::number(id);
}

SeniorKeyInfo newRecord(int type, int id)
{
    SeniorKeyInfo record;
    std::memset(&record, 0, sizeof record);
    record.id = id;
    const QByteArray name = recordName(type, id).toLocal8Bit();
    std::strncpy(record.name, name.constData(), sizeof record.name - 1);
    record.type = type;
    const int32_t strokes[4] = {15, 36, 36, 15};
    std::memcpy(record.stroke, strokes, sizeof strokes);
    record.holdMs = 10;
    return record;
}

QByteArray singleKeyText(int keyCode)
{
    return QByteArray::number(keyCode);
}

QByteArray combinationKeyText(int mask, int keyCode)
{
    return QByteArray::number(mask) + ',' + QByteArray::number(keyCode);
}

void setKeyText(SeniorKeyInfo *record, int slot, const QByteArray &text)
{
    if (slot < 0 || slot > 3)
        return;
    char *field = record->key[slot];
    std::memset(field, 0, sizeof record->key[slot]);
    std::memcpy(field, text.constData(), size_t(qMin(text.size(), int(sizeof record->key[slot]) - 1)));
}

QByteArray keyText(const SeniorKeyInfo &record, int slot)
{
    if (slot < 0 || slot > 3)
        return QByteArray();
    return KeyRecord::text(record.key[slot]);
}

QString keyTextToDisplayName(const QByteArray &keyText, const QMap<int, QString> &keyNames)
{
    int mask = 0;
    int code = 0;
    KeyRecord::numberPair(keyText, &mask, &code);
    if (!keyText.contains(',')) {
        code = mask;
        mask = 0;
    }
    QStringList parts;
    const QStringList &names = modifierNames();
    for (int bit = 0; bit < names.size() && (mask >> bit) > 0; ++bit) {
        if (mask & (1 << bit))
            parts << names.at(bit);
    }
    const auto label = keyNames.constFind(code);
    if (label != keyNames.constEnd())
        parts << label.value();
    return parts.join(QLatin1Char('+'));
}

RecordMap recordsById(const std::vector<SeniorKeyInfo> &list)
{
    RecordMap records;
    for (SeniorKeyInfo record : list) {
        record.name[sizeof record.name - 1] = '\0';
        for (auto &slot : record.key)
            slot[sizeof slot - 1] = '\0';
        records.insert(record.id, record);
    }
    return records;
}

bool loadAll(const char *path, RecordMap *records)
{
    records->clear();
    std::vector<SeniorKeyInfo> list;
    if (!path || !(CZeblinXML_SeniorKey_SelectAllInfoItem(path, &list) & 0xff))
        return false;
    *records = recordsById(list);
    return true;
}

} // namespace SeniorKeyRecord

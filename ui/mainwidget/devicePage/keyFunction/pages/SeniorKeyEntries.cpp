#include "ui/mainwidget/devicePage/keyFunction/pages/SeniorKeyEntries.h"

#include "app/keyfunction/KeyRecord.h"
#include "sdk/ZeblinSdkXml.h"

#include <map>
#include <vector>

namespace SeniorKeyEntries {

QVector<SeniorKeyEntry> read(const char *seniorKeyXmlPath)
{
    std::vector<SeniorKeyInfo> keys;
    QVector<SeniorKeyEntry> entries;
    if (!seniorKeyXmlPath || !(CZeblinXML_SeniorKey_SelectAllInfoItem(seniorKeyXmlPath, &keys) & 0xff))
        return entries;
    std::map<int, QString> byId;
    for (const SeniorKeyInfo &key : keys)
        byId[key.id] = KeyRecord::utf8(key.name);
    entries.reserve(int(byId.size()));
    for (const auto &entry : byId)
        entries.append({entry.first, entry.second});
    return entries;
}

} // namespace SeniorKeyEntries

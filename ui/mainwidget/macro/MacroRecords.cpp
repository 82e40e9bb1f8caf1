#include "MacroRecords.h"

#include "app/keyfunction/KeyRecord.h"
#include "sdk/ZeblinSdkText.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace MacroRecords {

MacroEventItem makeEvent(const QString &mark, const QString &delay, const QString &type,
                         const QString &keyCode, const QString &codeName, const QString &operateExplain)
{
    MacroEventItem item;
    std::memset(&item, 0, sizeof item);
    ZeblinSdkText::setLatin1(item.mark, mark);
    ZeblinSdkText::setLatin1(item.delay, delay);
    ZeblinSdkText::setLatin1(item.type, type);
    ZeblinSdkText::setLatin1(item.keyCode, keyCode);
    ZeblinSdkText::setUtf8(item.codeName, codeName);
    ZeblinSdkText::setLatin1(item.operateExplain, operateExplain);
    return item;
}

int nextMark(const std::vector<MacroEventItem> &events)
{
    int largest = -1;
    for (const MacroEventItem &event : events)
        largest = std::max(largest, KeyRecord::number(event.mark));
    return largest == std::numeric_limits<int>::max() ? largest : largest + 1;
}

int pressCount(const std::vector<MacroEventItem> &events)
{
    return int(std::count_if(events.begin(), events.end(), [](const MacroEventItem &event) {
        return KeyRecord::text(event.operateExplain) == "down";
    }));
}

} // namespace MacroRecords

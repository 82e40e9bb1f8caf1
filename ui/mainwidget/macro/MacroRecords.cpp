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

int clampDelay(qint64 ms)
{
    return int(std::min<qint64>(std::max<qint64>(ms, 0), maxDelay));
}

namespace {
struct MouseButton
{
    int down;
    const char *name;
};
const MouseButton kButtons[] = {{LeftDown, "Left Click"}, {RightDown, "Right Click"}, {CenterDown, "Center Click"}};
} // namespace

bool mouseButtonOf(int message, QString *codeName, bool *down)
{
    for (const MouseButton &button : kButtons) {
        if (message == button.down || message == button.down + 1) {
            *codeName = QString::fromLatin1(button.name);
            *down = message == button.down;
            return true;
        }
    }
    return false;
}

int mouseCodeOf(const QString &codeName, int half)
{
    for (const MouseButton &button : kButtons) {
        if (codeName == QLatin1String(button.name))
            return button.down + (half == 0 ? 0 : 1);
    }
    return -1;
}

} // namespace MacroRecords

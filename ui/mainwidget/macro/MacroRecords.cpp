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

RecordedKey translateHookKey(int keyCode, int scanCode, int downFlag, int hookFlags)
{
    // Down for a plain press, up for a plain release, else as the hook said.
    const auto plainDown = [&] { return hookFlags == 0 ? true : hookFlags == 0x80 ? false : downFlag != 0; };
    RecordedKey key{keyCode, downFlag != 0};
    switch (keyCode) {
    case 13:
        if (hookFlags == 0 || hookFlags == 0x80)
            key = {999, hookFlags == 0};
        else if (hookFlags == 0x01 || hookFlags == 0x81)
            key = {998, hookFlags == 0x01};
        break;
    case 255:
        key.down = plainDown();
        if (scanCode == 0x7D)
            key.virtualKey = 981;
        else if (scanCode == 0x79)
            key.virtualKey = 987;
        else if (scanCode == 0x70)
            key.virtualKey = 988;
        break;
    case 0xC1:
        key = {984, plainDown()};
        break;
    case 0xEB:
        key = {986, plainDown()};
        break;
    default:
        break;
    }

    if (hookFlags == 0 || hookFlags == 0x80 || hookFlags == 0x20 || hookFlags == 0xA0) {
        static const QMap<int, int> keypad = {{0x2D, 0x60}, {0x23, 0x61}, {0x28, 0x62}, {0x22, 0x63},
                                              {0x25, 0x64}, {0x0C, 0x65}, {0x27, 0x66}, {0x24, 0x67},
                                              {0x26, 0x68}, {0x21, 0x69}, {0x2E, 0x6E}};
        key.virtualKey = keypad.value(key.virtualKey, key.virtualKey);
    }
    return key;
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

#include "device/reports/MacroPackets.h"

#include "app/HookEventTypes.h"
#include "app/keyfunction/KeyRecord.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace OnboardPackets {
namespace {

uint8_t byteOf(int value)
{
    return uint8_t(qBound(0, value, 0xFF));
}

// Bytes 0..5 of every packet of a slot.
OnboardReport macroHeader(int slot, int packetNumber)
{
    OnboardReport r = Reports::frame(MacroCommand);
    r[2] = uint8_t(slot);
    r[4] = uint8_t(packetNumber);
    r[5] = packetNumber < 4 ? 0x3A : 0x18;
    return r;
}

uint8_t mouseButton(int keyCode)
{
    using namespace MouseHookMessage;
    switch (keyCode) {
    case LeftButtonDown:
    case LeftButtonUp: return 1;
    case RightButtonDown:
    case RightButtonUp: return 2;
    case MiddleButtonDown:
    case MiddleButtonUp: return 4;
    default: return 0;
    }
}

void putCode(OnboardReport &r, int at, const KeyActionCode &code)
{
    std::memcpy(r.data() + at, code.data(), code.size());
}

} // namespace

MacroStep macroStep(const MacroEventItem &event, int delayAfterMs)
{
    const QByteArray type = KeyRecord::text(event.type);
    const bool mouse = !type.contains("key") && type.contains("mouse");
    const bool key = !mouse;
    const bool kindKnown = type.contains("key") || mouse;
    const int keyCode = KeyRecord::number(event.keyCode);
    uint8_t code = 0;
    if (kindKnown)
        code = key ? uint8_t(keyCode) : mouseButton(keyCode);
    const bool press = KeyRecord::text(event.operateExplain) == "down";
    const int delay = qBound(0, delayAfterMs, MaxStepDelayMs);
    return MacroStep{code, uint8_t((press ? 0x10 : 0x00) | (mouse ? 0x01 : 0x00)), uint8_t(delay >> 8),
                     uint8_t(delay & 0xFF)};
}

std::array<uint8_t, StepAreaSize> stepArea(const std::vector<MacroEventItem> &events, int *stepCount)
{
    std::array<uint8_t, StepAreaSize> area{};
    const int n = qMin(int(events.size()), MaxMacroSteps);
    for (int i = 0; i < n; ++i) {
        // The delay after a step is the delay the next event waits; the last kept step has
        // none.
        const int delayAfter = i + 1 < n ? KeyRecord::number(events[size_t(i + 1)].delay) : 0;
        const MacroStep s = macroStep(events[size_t(i)], delayAfter);
        std::memcpy(area.data() + 4 * i, s.data(), s.size());
    }
    if (stepCount)
        *stepCount = n;
    return area;
}

MacroPacketSet macroPackets(int slot, int playMode, int repeatCount, const std::vector<MacroEventItem> &events)
{
    MacroPacketSet set = emptyMacroPackets(slot);
    int steps = 0;
    const std::array<uint8_t, StepAreaSize> area = stepArea(events, &steps);
    OnboardReport &first = set[0];
    first[7] = uint8_t(playMode);
    first[9] = uint8_t(4 * steps);
    first[11] = byteOf(repeatCount);
    std::memcpy(first.data() + 14, area.data(), 50);
    int offset = 50;
    for (int p = 1; p < MacroPacketsPerSlot; ++p) {
        const int len = p < 4 ? 58 : 24;
        std::memcpy(set[size_t(p)].data() + 6, area.data() + offset, size_t(len));
        offset += len;
    }
    return set;
}

MacroPacketSet emptyMacroPackets(int slot)
{
    MacroPacketSet set;
    for (int p = 0; p < MacroPacketsPerSlot; ++p)
        set[size_t(p)] = macroHeader(slot, p);
    return set;
}

OnboardReport seniorKeyPacket(int storeIndex, const SeniorKeyInfo *record)
{
    OnboardReport r = Reports::frame(SeniorKeyCommand);
    r[2] = uint8_t(storeIndex);
    r[5] = 0x32;
    if (!record)
        return r;
    r[6] = uint8_t(record->type);
    switch (record->type) {
    case 1: // DKS: stroke points, then each key's code and its four action cells
        for (int i = 0; i < 4; ++i)
            r[size_t(7 + i)] = byteOf(record->stroke[i]);
        for (int k = 0; k < 4; ++k) {
            const int at = 11 + 8 * k;
            putCode(r, at, KeyAction::keyTextCode(KeyRecord::text(record->key[k]).constData()));
            for (int stage = 0; stage < 4; ++stage)
                r[size_t(at + 4 + stage)] = uint8_t(record->dksGrid[k * 4 + stage]);
        }
        break;
    case 2: // MT: hold action, click action, hold time in 10 ms
        putCode(r, 7, KeyAction::keyTextCode(KeyRecord::text(record->key[0]).constData()));
        putCode(r, 11, KeyAction::keyTextCode(KeyRecord::text(record->key[1]).constData()));
        r[15] = byteOf(record->holdMs / 10);
        break;
    case 3: // TGL
        putCode(r, 7, KeyAction::keyTextCode(KeyRecord::text(record->key[0]).constData()));
        break;
    default:
        break;
    }
    return r;
}

} // namespace OnboardPackets

#include "device/reports/LightStreamReports.h"

#include <algorithm>

namespace LightStreamReports {

Report lightSyncReport(bool on)
{
    Report out = Reports::frame(ToKeyboard::LightSync);
    out[5] = 1;
    out[6] = on ? 1 : 0;
    return out;
}

Report lightPacket(int target, int packet, const uint8_t *colourBytes, int length)
{
    Report out = Reports::frame(ToKeyboard::LightPacket);
    out[2] = uint8_t(target & 0xFF);
    out[4] = uint8_t(packet & 0xFF);
    const int n = colourBytes ? std::clamp(length, 0, LedsPerPacket * 3) : 0;
    out[5] = uint8_t(n);
    std::copy(colourBytes, colourBytes + n, out.begin() + 6);
    return out;
}

Report frame24G(const Frame24G &frame, qint64 stampMs)
{
    Report out = Reports::frame(ToKeyboard::LightFrame24G);
    out[2] = uint8_t((stampMs >> 8) & 0xFF);
    out[3] = uint8_t(stampMs & 0xFF);
    out[4] = uint8_t(frame.keyboardMode & 0xFF);
    std::copy(std::begin(frame.keyPayload), std::end(frame.keyPayload), out.begin() + 5);
    if (frame.hasSide) {
        out[34] = uint8_t(frame.sideMode & 0xFF);
        std::copy(std::begin(frame.sidePayload), std::end(frame.sidePayload), out.begin() + 35);
    }
    return out;
}

} // namespace LightStreamReports

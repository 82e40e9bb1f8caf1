#include "device/reports/LightStreamReports.h"

#include "device/LightModes.h"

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

namespace {

// Appends the packets of one target, 18 LEDs each, reusing out's reports from index *used.
void appendPackets(int target, const uint8_t *rgb, int leds, std::vector<Report> &out, std::size_t *used)
{
    for (int packet = 0; packet * LedsPerPacket < leds; ++packet) {
        const int first = packet * LedsPerPacket;
        const int count = std::min(int(LedsPerPacket), leds - first);
        const Report report = lightPacket(target, packet, rgb + first * 3, count * 3);
        if (*used < out.size())
            out[*used] = report;
        else
            out.push_back(report);
        ++*used;
    }
}

} // namespace

void usbFrame(const uint8_t *keyRgb, const uint8_t *sideRgb, int sideLeds, std::vector<Report> &out)
{
    std::size_t used = 0;
    appendPackets(0, keyRgb, ZeblinLightKeyRecords, out, &used);
    appendPackets(1, sideRgb, std::max(sideLeds, 0), out, &used);
    out.resize(used);
}

bool fillKeyPayload24G(const KeyState24G &state, uint8_t *payload)
{
    switch (state.mode) {
    case LightStatic:
    case LightBreath:
    case LightNeon:
        std::copy(std::begin(state.firstKey), std::end(state.firstKey), payload);
        return false;
    case LightReactive:
    case LightAurora:
    case LightRipple:
    case LightCross:
    case LightFireworks:
        if (!state.rippleSet)
            return false;
        std::copy(std::begin(state.ripple), std::end(state.ripple), payload);
        return true;
    case LightSpeedRespond:
        if (state.speedRespondSet)
            std::copy(std::begin(state.speedRespond), std::end(state.speedRespond), payload);
        return false;
    case LightAutoRipple:
        if (state.autoRippleRunning)
            std::copy(std::begin(state.autoRipple), std::end(state.autoRipple), payload);
        return false;
    case LightMusicalRhythm:
        std::copy(std::begin(state.bandLevels), std::end(state.bandLevels), payload);
        std::copy(std::begin(state.bandIntensities), std::end(state.bandIntensities), payload + MusicBands);
        return false;
    default: // Custom, Wave, Radar, Snake, Twinkle, Striation and the rest: mode only
        return false;
    }
}

void fillSidePayload24G(const SideState24G &state, uint8_t *payload)
{
    switch (state.mode) {
    case SideStatic:
    case SideBreath:
    case SideNeon:
    case SideClose:
        std::copy(std::begin(state.firstZone), std::end(state.firstZone), payload);
        break;
    case SideCollision:
        std::copy(std::begin(state.collision), std::end(state.collision), payload);
        break;
    default:
        break;
    }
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

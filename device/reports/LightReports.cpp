#include "device/reports/LightReports.h"

#include <algorithm>

namespace LightReports {
namespace {

uint8_t low8(int32_t value) { return uint8_t(value & 0xFF); }
// Levels count from 1 in records and from 0 on the wire; a level below 1 is level 0.
uint8_t level(int32_t value) { return value < 1 ? 0 : low8(value - 1); }

Report settingReport(uint8_t command, uint8_t lengthByte, const colorInfoData &r)
{
    Report out = Reports::frame(command);
    out[5] = lengthByte;
    out[6] = low8(r.ledType);
    out[7] = level(r.ledBrightness);
    out[8] = level(r.ledSpeed);
    out[9] = low8(r.topColorR);
    out[10] = low8(r.topColorG);
    out[11] = low8(r.topColorB);
    out[12] = low8(r.bottomColorR);
    out[13] = low8(r.bottomColorG);
    out[14] = low8(r.bottomColorB);
    out[15] = low8(r.ledDirection);
    out[16] = low8(r.fullColorMode);
    out[17] = low8(r.extraByte);
    return out;
}

} // namespace

Report lightSettingReport(int target, const colorInfoData &record, qint64 stampMs)
{
    const bool side = target == 1;
    Report out = settingReport(side ? ToKeyboard::SetSideLight : ToKeyboard::SetKeyLight, side ? 0x0D : 0x0E, record);
    if (record.ledType == 0)
        out[16] = 0;
    out[62] = uint8_t((stampMs >> 8) & 0xFF);
    out[63] = uint8_t(stampMs & 0xFF);
    return out;
}

Report customLightClosingReport(const colorInfoData &record)
{
    return settingReport(ToKeyboard::SetKeyLight, 0x0E, record);
}

Report customLightPacket(int slot, int packet, const uint8_t *colourBytes, int length)
{
    Report out = Reports::frame(ToKeyboard::CustomLight);
    out[2] = low8(slot);
    out[4] = low8(packet);
    const int n = colourBytes ? std::clamp(length, 0, CellsPerPacket * 3) : 0;
    out[5] = uint8_t(n);
    std::copy(colourBytes, colourBytes + n, out.begin() + 6);
    return out;
}

std::array<Report, CustomLightPackets> customLightPackets(int slot,
                                                          const std::array<uint8_t, CustomLightColourBytes> &colours)
{
    std::array<Report, CustomLightPackets> out;
    for (int p = 0; p < CustomLightPackets; ++p) {
        const int first = p * CellsPerPacket;
        const int cells = std::min(CellsPerPacket, ZeblinLightKeyRecords - first);
        out[size_t(p)] = customLightPacket(slot, p, colours.data() + first * 3, cells * 3);
    }
    return out;
}

} // namespace LightReports

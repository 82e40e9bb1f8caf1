#pragma once
// Light-setting reports: 0x06 sets the key-matrix light, 0x07 the side-strip light and
// 0x08 carries the colours of all 132 cells of the key grid for a custom light, in eight
// packets. Pure functions of a light record; queueing is the caller's.

#include "device/reports/Report.h"
#include "sdk/ZeblinSdkLight.h"
#include "sdk/ZeblinSdkXml.h"

#include <QtGlobal>

#include <array>

namespace LightReports {

constexpr int CellsPerPacket = 18;      // packets 0..6; packet 7 carries the last 6
constexpr int CustomLightPackets = 8;
constexpr int CustomLightColourBytes = ZeblinLightKeyRecords * 3;

// 0x06 (target 0) or 0x07 (target 1) from a record. Byte 16 is 0 for mode 0 (Static);
// `stampMs` is a wall-clock time in milliseconds, of which the low 16 bits go into bytes
// 62 and 63, high byte first. Brightness and speed below 1 are sent as 0; every other
// field as its low 8 bits.
Report lightSettingReport(int target, const colorInfoData &record, qint64 stampMs);

// The 0x06 that closes a custom light: byte 16 is the record's full-colour switch
// whatever the mode, no time stamp.
Report customLightClosingReport(const colorInfoData &record);

// One 0x08 packet: use slot, packet number 0..7 and up to 54 colour bytes (red, green,
// blue of each cell in turn); byte 5 holds the count actually copied.
Report customLightPacket(int slot, int packet, const uint8_t *colourBytes, int length);

// The eight 0x08 packets of a whole grid of colour bytes (cell i at 3 * i).
std::array<Report, CustomLightPackets> customLightPackets(int slot,
                                                          const std::array<uint8_t, CustomLightColourBytes> &colours);

} // namespace LightReports

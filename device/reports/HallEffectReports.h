#pragma once
// The Hall-effect command family: output report 0x29 (PC to keyboard) and the reading of
// its answers, input report 0x21. Every 0x29 report has byte 5 = 0x18 and the
// sub-command in byte 6; payload from byte 7. Values travel as their low 8 bits.
//
// Key sets travel as a 22-byte mask, one byte per column c (report byte 7 + c), bit r for
// row r. Keys outside the 6 x 22 grid have no bit and are left out.

#include "device/reports/Report.h"
#include "sdk/ZeblinSdkLight.h"

#include <QList>
#include <QMap>
#include <QPair>

#include <array>
#include <cstdint>

namespace HallEffectReports {

constexpr uint8_t kFamilyByte = 0x18;
constexpr int kMaskOffset = 7;

using ::Report;
using KeyMask = std::array<uint8_t, ZeblinLightColumns>;

// Sub-commands (byte 6 of 0x29 and of its 0x21 answer).
enum SubCommand : uint8_t {
    SubLiveTravel = 1,      // answer only: a key's live travel
    SubSelection = 2,
    SubLeavePage = 3,
    SubTravelRange = 4,
    SubKeyConfig = 5,
    SubRestoreDefaults = 6,
    SubCalibrateKey = 7,
    SubCalibrateAllKeys = 8,
    SubReportRate = 9,
    SubAntiShake = 10,
};

// Key configuration modes; an apply's sub-command is its mode.
enum SelMode : uint8_t { ModePlain = 0, ModeSecondary = 1, ModeQuickTrigger = 12, ModeQuickTriggerSeparate = 13 };
bool isSelMode(int mode);

// Calibration statuses of the sub 7 and sub 8 answers.
enum CalibrationStatus { CalibrationDone = 0, CalibrationRunning = 1, CalibrationFailed = 2 };

// Ranges of what the keyboard is sent.
constexpr int kSensitivityMin = 1;
constexpr int kSensitivityMax = 20;
constexpr int kAntiShakeMax = 7;
bool isReportRateCode(int code); // 1, 2, 4 or 8

// The mask of a list of (row, column) pairs; the same position twice is one bit.
KeyMask keyMask(const QList<QPair<int, int>> &keys);

// A zeroed report of the family with the sub-command set.
Report frame(uint8_t sub);

Report selection(const KeyMask &mask);
// Modes 0 and 12 carry press travel and quick-trigger press sensitivity twice.
Report apply(int mode, const KeyMask &mask, int press, int release, int quickPress, int quickRelease);
Report leavePage();
Report queryTravelRange();
Report queryKey(int row, int column);
Report restoreDefaults();
Report calibrateKey(int row, int column);
Report calibrateAllKeys(bool start); // start: byte 7 = 0x00, stop: 0x01
Report setReportRate(int code);
Report queryReportRate();
Report setAntiShake(int value);
Report queryAntiShake();

// The all-keys calibration answer (sub 8): its status, and (for statuses 0 and 1) the
// columns named so far as column -> rows 0..5 (bits 6 and 7 are not rows and are
// ignored; a column left without a row is not listed). Other statuses list nothing.
struct AllKeysCalibration
{
    int status = 0;
    QMap<int, int> columns;
};
AllKeysCalibration readAllKeysCalibration(const unsigned char *report);

} // namespace HallEffectReports

#pragma once
// The numbers of the trigger page without its widgets: the key configuration mode its two
// check boxes stand for, what Apply sends and the report it goes out in, the report-rate
// slider's codes, the travel levels and how a level reads in millimetres.

#include "device/reports/HallEffectReports.h"

#include <QString>

#include <optional>

namespace TriggerSettingsLogic {

// Quick-trigger sensitivity, 0.1 .. 2.0 mm.
constexpr int kQuickMin = 1;
constexpr int kQuickMax = 20;
// Positions of the report-rate and anti-shake sliders.
constexpr int kRatePositions = 4;
constexpr int kAntiShakePositions = 8;

// The key configuration mode: 0 plain, 1 separate press and release travel, 12 quick
// trigger, 13 quick trigger with separate press and release.
int selMode(bool secondarySensitivity, bool quickTrigger);
// Whether a queried mode has separate press and release values / quick trigger.
inline bool isSecondary(int mode) { return mode == 1 || mode == 13; }
inline bool isQuickTrigger(int mode) { return mode == 12 || mode == 13; }

struct TravelValues
{
    int common = 0, press = 0, release = 0;
    int quickCommon = 0, quickPress = 0, quickRelease = 0;
};
struct ApplyConfig
{
    int mode = 0, press = 0, release = 0, quickPress = 0, quickRelease = 0;
    bool operator==(const ApplyConfig &o) const
    {
        return mode == o.mode && press == o.press && release == o.release && quickPress == o.quickPress
            && quickRelease == o.quickRelease;
    }
};
// What Apply sends for the boxes' states: the common values twice in the single modes.
ApplyConfig applyConfig(bool secondarySensitivity, bool quickTrigger, const TravelValues &v);
// The Hall-effect request of an Apply on the selected keys: travel bounded to 1 .. the
// keyboard's travel range (1 while the range is unknown), quick-trigger sensitivity to its
// bounds. None for a mode that is no key configuration mode: another sub-command would go out.
std::optional<HallEffectReports::Report> applyReport(const ApplyConfig &config, const HallEffectReports::KeyMask &keys,
                                                     int travelRange);

// The report-rate code of slider position 0 .. 3 (1, 2, 4, 8), and the position of a code
// (0 for a code that is none of these).
int rateCodeAt(int position);
int ratePositionOf(int code);
QString rateText(int code);

// Travel levels: the bar has n = T + 1 levels for a travel range T, and markers sit on
// levels 1 .. n - 1. While the range is unknown (n < 2) there is no level (0).
inline int levelCount(int travelRange) { return travelRange + 1; }
inline int middle(int n) { return n / 2; }
int clampLevel(int level, int n);
int clampQuick(int value);
// A level of 0.1 mm as "1.5mm".
QString mmText(int level);

} // namespace TriggerSettingsLogic

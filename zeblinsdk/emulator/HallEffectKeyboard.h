#pragma once
// The magnetic keyboard's side of the Hall-effect commands (0x29, answered with 0x21),
// for emulated models with the catalogue's hallEffect flag.
//
// The keyboard keeps a configuration per key (mode, press and release travel, two
// quick-trigger sensitivities) that an apply sets for the keys of its mask and sub 5
// answers; sub 6 restores the defaults; report rate and anti-shake are kept; it remembers
// the selection (sub 2, which also means the trigger page is shown) and the page's end
// (sub 3). Live travel (sub 1) goes out for selected keys while the page is shown.
// Calibrations answer with scripts of timed statuses that tests can replace.
//
// Every function locks the device; call none of them from a receive observer.

#include "EmulatedKeyboard.h"
#include "sdk/ZeblinSdkLight.h"

#include <QList>

#include <array>

namespace ZeblinEmu {

struct ZEBLINSDK_CXX HallKeyConfig
{
    int mode = 0;
    int press = 0;
    int release = 0;
    int quickPress = 0;
    int quickRelease = 0;
    bool operator==(const HallKeyConfig &o) const
    {
        return mode == o.mode && press == o.press && release == o.release && quickPress == o.quickPress
            && quickRelease == o.quickRelease;
    }
};

using ColumnMasks = std::array<uint8_t, ZeblinLightColumns>;

// One answer of a calibration script: sent delayMs after the previous one (or the request).
struct ZEBLINSDK_CXX CalibrationStep
{
    int delayMs = 0;
    int status = 0;
    ColumnMasks columns{}; // all-keys answers only: the keys calibrated so far
};

struct ZEBLINSDK_CXX HallEffectState
{
    int travelRange = 0;
    int reportRate = 0;
    int antiShake = 0;
    HallKeyConfig keys[ZeblinLightRows][ZeblinLightColumns];
    ColumnMasks selection{};
    bool pageShown = false;
    int pageEnds = 0;      // sub 3 received
    int defaultsRestored = 0;
    QList<CalibrationStep> oneKeyScript;
    QList<CalibrationStep> allKeysScript;
};

// The keyboard's state, created with the model's defaults on first use. Lock the device
// (kb.lock()) while reading or changing several fields.
ZEBLINSDK_CXX HallEffectState &hallState(EmulatedKeyboard &kb);
// A key's configuration after a sub 6 (the middle of the travel range, sensitivity 5).
ZEBLINSDK_CXX HallKeyConfig defaultKeyConfig(int travelRange);

// The travel range the keyboard reports (sub 4); the key defaults follow it.
ZEBLINSDK_CXX void setTravelRange(EmulatedKeyboard &kb, int levels);

// The user presses a key to a travel level: the keyboard sends its live travel (sub 1)
// when the key is selected and the trigger page shown. True when a report went out.
ZEBLINSDK_CXX bool pressKey(EmulatedKeyboard &kb, int row, int column, int level);
// A held key moving up and down over the travel range, one live-travel report per period
// (selected keys on the shown page only); stopped by stopKeyTravel.
ZEBLINSDK_CXX void streamKeyTravel(EmulatedKeyboard &kb, int row, int column, qint64 periodNs);
ZEBLINSDK_CXX void stopKeyTravel(EmulatedKeyboard &kb);

// Calibration scripts. One key by default: running, then done 150 ms later. All keys by
// default: running with the columns done so far, one key of the layout every 20 ms, then
// done. An empty script leaves the keyboard silent.
ZEBLINSDK_CXX QList<CalibrationStep> defaultOneKeyScript();
ZEBLINSDK_CXX QList<CalibrationStep> defaultAllKeysScript(const ModelEntry &model, int stepMs = 20);
ZEBLINSDK_CXX void setOneKeyCalibrationScript(EmulatedKeyboard &kb, const QList<CalibrationStep> &steps);
ZEBLINSDK_CXX void setAllKeysCalibrationScript(EmulatedKeyboard &kb, const QList<CalibrationStep> &steps);

// A 0x21 answer with the sub-command and payload from byte 7.
ZEBLINSDK_CXX Report hallReply(int sub, std::initializer_list<int> payload);

} // namespace ZeblinEmu

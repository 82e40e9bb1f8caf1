#pragma once
// The light modes of the key matrix and the side strip, the lighting page's mode buttons
// and how they map to mode numbers, the names shown for each mode, the record written
// when a profile holds none for a mode, and the controls each mode offers.
//
// One table per target holds, for every mode, its number, the id of its button in the
// page's button group, the button's object name and the mode's name; every conversion
// below reads it.

#include "device/LightModes.h"
#include "sdk/ZeblinSdkXml.h"

#include <QMetaType>
#include <QString>

#include <cstdint>

// Light records travel in signal arguments.
Q_DECLARE_METATYPE(colorInfoData)

namespace LightSettings {

constexpr int KeyTarget = 0;
constexpr int SideTarget = 1;

constexpr int KeyButtonCount = 18;   // ids 0..17
constexpr int SideButtonFirstId = 50; // ids 50..55
constexpr int SideButtonCount = 6;
constexpr int DirectionCount = 8;
constexpr int CustomButtonId = 17;
constexpr int SwitchTipId = 900;

struct ModeEntry
{
    int mode;
    int buttonId;
    const char *objectName;
    const char *name; // source text, translated in the context "DLightsConfigPage"
};

// The key-matrix table in mode order and the side table in button order.
const ModeEntry *keyModes(int *count);
const ModeEntry *sideModes(int *count);

// The entry of a mode number, null when the table has none.
const ModeEntry *keyEntryForMode(int mode);
const ModeEntry *sideEntryForMode(int mode);
const ModeEntry *keyEntryForButton(int buttonId);
const ModeEntry *sideEntryForButton(int buttonId);

struct ModeChoice
{
    int mode;
    QString name; // translated
};

// A key-matrix button was clicked: an id outside 0..17 gives Wave; the DPI button (13)
// keeps `currentMode` and only names DPI.
ModeChoice keyModeForButton(int buttonId, int currentMode);
// A side button was clicked: an id outside 50..55 gives Wave.
ModeChoice sideModeForButton(int buttonId);

// The button that shows a stored mode; -1 for DPI and numbers outside the table.
int keyButtonForMode(int mode);
int sideButtonForMode(int mode);

// Translated names; "Wave" for a number outside the table.
QString keyModeName(int mode);
QString sideModeName(int mode);
// Translated name of a key, side or switch button id (the hover tips); empty when unknown.
QString buttonName(int buttonId);

// The record used when a profile holds none for (target, mode).
colorInfoData defaultRecord(int target, int mode);

// Which rows a mode offers. Directions are a bit set over LightDirection.
struct ModeControls
{
    bool brightness = true;
    bool speed = true;
    bool fullAndBottom = true;
    uint8_t directions = 0xFF; // 0: the direction row is hidden
};
ModeControls keyModeControls(int mode);
ModeControls sideModeControls(int mode);

} // namespace LightSettings

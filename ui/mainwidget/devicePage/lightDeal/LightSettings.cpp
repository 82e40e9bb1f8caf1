#include "ui/mainwidget/devicePage/lightDeal/LightSettings.h"

#include <QCoreApplication>

namespace LightSettings {
namespace {

const char *const Context = "DLightsConfigPage";

const ModeEntry KeyTable[] = {
    {LightStatic, 0, "toolButton_Static", QT_TRANSLATE_NOOP("DLightsConfigPage", "Static")},
    {LightBreath, 2, "toolButton_Breath", QT_TRANSLATE_NOOP("DLightsConfigPage", "Breath")},
    {LightWave, 3, "toolButton_Wave", QT_TRANSLATE_NOOP("DLightsConfigPage", "Wave")},
    {LightNeon, 1, "toolButton_Neon", QT_TRANSLATE_NOOP("DLightsConfigPage", "Neon")},
    {LightRadar, 6, "toolButton_Radar", QT_TRANSLATE_NOOP("DLightsConfigPage", "Radar")},
    {LightSnake, 5, "toolButton_Snack", QT_TRANSLATE_NOOP("DLightsConfigPage", "Snake")},
    {LightReactive, 11, "toolButton_Reactive", QT_TRANSLATE_NOOP("DLightsConfigPage", "Reactive")},
    {LightAurora, 9, "toolButton_Aurora", QT_TRANSLATE_NOOP("DLightsConfigPage", "Aurora")},
    {LightRipple, 10, "toolButton_Ripple", QT_TRANSLATE_NOOP("DLightsConfigPage", "Ripple")},
    {LightTwinkle, 4, "toolButton_Twinkle", QT_TRANSLATE_NOOP("DLightsConfigPage", "Twinkle")},
    {LightCustom, 17, "toolButton_CustomLed", QT_TRANSLATE_NOOP("DLightsConfigPage", "Custom")},
    {LightCross, 12, "toolButton_Cross", QT_TRANSLATE_NOOP("DLightsConfigPage", "Cross")},
    {LightSpeedRespond, 15, "toolButton_SpeedRespond", QT_TRANSLATE_NOOP("DLightsConfigPage", "Speed Respond")},
    {LightDpi, 13, "toolButton_MouseDPI", QT_TRANSLATE_NOOP("DLightsConfigPage", "DPI")},
    {LightAutoRipple, 7, "toolButton_AutoRipple", QT_TRANSLATE_NOOP("DLightsConfigPage", "Auto Ripple")},
    {LightStriation, 8, "toolButton_Striation", QT_TRANSLATE_NOOP("DLightsConfigPage", "Striation")},
    {LightFireworks, 14, "toolButton_Fireworks", QT_TRANSLATE_NOOP("DLightsConfigPage", "Fireworks")},
    {LightMusicalRhythm, 16, "toolButton_MusicalRhythm", QT_TRANSLATE_NOOP("DLightsConfigPage", "Musical Rhythm")},
};

const ModeEntry SideTable[] = {
    {SideStatic, 50, "toolButton_SideStatic", QT_TRANSLATE_NOOP("DLightsConfigPage", "Static")},
    {SideNeon, 51, "toolButton_SideNeon", QT_TRANSLATE_NOOP("DLightsConfigPage", "Neon")},
    {SideBreath, 52, "toolButton_SideBreath", QT_TRANSLATE_NOOP("DLightsConfigPage", "Breath")},
    {SideWave, 53, "toolButton_SideWave", QT_TRANSLATE_NOOP("DLightsConfigPage", "Wave")},
    {SideCollision, 54, "toolButton_SideCollision", QT_TRANSLATE_NOOP("DLightsConfigPage", "Collision")},
    {SideClose, 55, "toolButton_SideClose", QT_TRANSLATE_NOOP("DLightsConfigPage", "Close")},
};

const char *const WaveName = QT_TRANSLATE_NOOP("DLightsConfigPage", "Wave");
const char *const DpiName = QT_TRANSLATE_NOOP("DLightsConfigPage", "DPI");
const char *const SwitchName = QT_TRANSLATE_NOOP("DLightsConfigPage", "Keyboard/Ambient");

QString tr(const char *text) { return QCoreApplication::translate(Context, text); }

template <size_t N> const ModeEntry *find(const ModeEntry (&table)[N], int ModeEntry::*field, int value)
{
    for (const ModeEntry &e : table) {
        if (e.*field == value)
            return &e;
    }
    return nullptr;
}

uint8_t bits(std::initializer_list<int> directions)
{
    uint8_t out = 0;
    for (int d : directions)
        out |= uint8_t(1u << d);
    return out;
}

} // namespace

const ModeEntry *keyModes(int *count)
{
    if (count)
        *count = int(sizeof KeyTable / sizeof KeyTable[0]);
    return KeyTable;
}

const ModeEntry *sideModes(int *count)
{
    if (count)
        *count = int(sizeof SideTable / sizeof SideTable[0]);
    return SideTable;
}

const ModeEntry *keyEntryForMode(int mode) { return find(KeyTable, &ModeEntry::mode, mode); }
const ModeEntry *sideEntryForMode(int mode) { return find(SideTable, &ModeEntry::mode, mode); }
const ModeEntry *keyEntryForButton(int buttonId) { return find(KeyTable, &ModeEntry::buttonId, buttonId); }
const ModeEntry *sideEntryForButton(int buttonId) { return find(SideTable, &ModeEntry::buttonId, buttonId); }

ModeChoice keyModeForButton(int buttonId, int currentMode)
{
    const ModeEntry *e = keyEntryForButton(buttonId);
    if (!e)
        return {LightWave, tr(WaveName)};
    if (e->mode == LightDpi)
        return {currentMode, tr(DpiName)};
    return {e->mode, tr(e->name)};
}

ModeChoice sideModeForButton(int buttonId)
{
    const ModeEntry *e = sideEntryForButton(buttonId);
    if (!e)
        return {SideWave, tr(WaveName)};
    return {e->mode, tr(e->name)};
}

int keyButtonForMode(int mode)
{
    const ModeEntry *e = keyEntryForMode(mode);
    return e && e->mode != LightDpi ? e->buttonId : -1;
}

int sideButtonForMode(int mode)
{
    const ModeEntry *e = sideEntryForMode(mode);
    return e ? e->buttonId : -1;
}

QString keyModeName(int mode)
{
    const ModeEntry *e = keyEntryForMode(mode);
    return tr(e ? e->name : WaveName);
}

QString sideModeName(int mode)
{
    const ModeEntry *e = sideEntryForMode(mode);
    return tr(e ? e->name : WaveName);
}

QString buttonName(int buttonId)
{
    if (buttonId == SwitchTipId)
        return tr(SwitchName);
    const ModeEntry *e = keyEntryForButton(buttonId);
    if (!e)
        e = sideEntryForButton(buttonId);
    return e ? tr(e->name) : QString();
}

colorInfoData defaultRecord(int target, int mode)
{
    colorInfoData r{};
    r.hidType = target;
    r.ledType = mode;
    r.ledBrightness = 3;
    r.ledSpeed = 3;
    const bool dark = target == SideTarget && mode == SideClose;
    r.topColorR = dark ? 0 : 255;
    r.ledDirection = DirectionRight;
    if (target == KeyTarget) {
        switch (mode) {
        case LightRadar: case LightSnake: case LightStriation:
            r.ledDirection = DirectionCw;
            break;
        case LightAurora: case LightRipple: case LightAutoRipple: case LightFireworks:
            r.ledDirection = DirectionDispersion;
            break;
        case LightSpeedRespond: case LightMusicalRhythm:
            r.ledDirection = DirectionUp;
            break;
        default:
            break;
        }
    }
    r.fullColorMode = 1;
    return r;
}

ModeControls keyModeControls(int mode)
{
    ModeControls c;
    switch (mode) {
    case LightStatic:
    case LightCustom:
        c.speed = false;
        c.directions = 0;
        c.fullAndBottom = false;
        break;
    case LightBreath: case LightNeon: case LightReactive: case LightRipple: case LightTwinkle:
    case LightCross: case LightAutoRipple: case LightFireworks:
        c.directions = 0;
        break;
    case LightWave:
        c.directions = bits({DirectionRight, DirectionLeft, DirectionUp, DirectionDown, DirectionDispersion,
                             DirectionGather});
        break;
    case LightRadar: case LightSnake: case LightStriation:
        c.directions = bits({DirectionCw, DirectionUnCw});
        break;
    case LightAurora:
        c.directions = bits({DirectionDispersion, DirectionGather});
        break;
    case LightSpeedRespond:
        c.speed = false;
        c.directions = bits({DirectionUp, DirectionDown});
        break;
    case LightMusicalRhythm:
        c.speed = false;
        c.directions = 0;
        break;
    default: // DPI and any other number: everything
        break;
    }
    return c;
}

ModeControls sideModeControls(int mode)
{
    ModeControls c;
    c.directions = 0;
    switch (mode) {
    case SideStatic:
        c.speed = false;
        c.fullAndBottom = false;
        break;
    case SideBreath: case SideWave: case SideCollision: case SideNeon:
        break;
    case SideClose:
        c.brightness = false;
        c.speed = false;
        c.fullAndBottom = false;
        break;
    default: // any other number: every row, all eight directions
        c.directions = 0xFF;
        break;
    }
    return c;
}

} // namespace LightSettings

#include "app/keyfunction/KeyFunctionTables.h"

#include "app/keyfunction/KeyFunctionType.h"
#include "app/keyfunction/KeyRecord.h"

#include <QtGlobal>

#include <cstring>

const KeyOptionRow *KeyOptionTable::find(int code, int option, int option2) const
{
    for (const KeyOptionRow &row : *this) {
        if (row.code == code && (row.option == -1 || row.option == option)
            && (row.option2 == -1 || row.option2 == option2))
            return &row;
    }
    return nullptr;
}

const KeyOptionRow *KeyOptionTable::byObjectName(const char *name) const
{
    for (const KeyOptionRow &row : *this) {
        if (name && row.objectName && std::strcmp(row.objectName, name) == 0)
            return &row;
    }
    return nullptr;
}

namespace KeyFunctionTables {
namespace {

// Action kinds of the light events (byte 0 of the key action).
constexpr uint8_t KindLightModeList = 0x02;
constexpr uint8_t KindLightBrightness = 0x03;
constexpr uint8_t KindLightSpeed = 0x04;
constexpr uint8_t KindLightDirection = 0x05;
constexpr uint8_t KindLightColour = 0x06;
constexpr uint8_t KindCustomLight = 0x08;
constexpr uint8_t KindLightRecording = 0x09;
constexpr uint8_t KindSideModeList = 0x0A;
constexpr uint8_t KindSideBrightness = 0x0B;
constexpr uint8_t KindSideSpeed = 0x0C;
constexpr uint8_t KindSideColour = 0x0D;
constexpr uint8_t KindKeyConfig = 0x11;

template<size_t N>
KeyOptionTable table(const KeyOptionRow (&rows)[N])
{
    return KeyOptionTable{rows, int(N)};
}

const KeyOptionRow kShortcuts[] = {
    {0, -1, -1, "radioButton_CloseWindow", QT_TRANSLATE_NOOP("QObject", "Close window"), {0xE2, 0x3D}},
    {1, -1, -1, nullptr, QT_TRANSLATE_NOOP("QObject", "Switch windows"), {0xE2, 0x2B}},
    {2, -1, -1, "radioButton_ShowDesktop", QT_TRANSLATE_NOOP("QObject", "Show desktop"), {0xE3, 0x07}},
    {3, -1, -1, "radioButton_OpenMyComputer", QT_TRANSLATE_NOOP("QObject", "My computer"), {0xE3, 0x08}},
    {4, -1, -1, "radioButton_LockingComputer", QT_TRANSLATE_NOOP("QObject", "Lock computer"), {0xE3, 0x0F}},
    {5, -1, -1, "radioButton_Copy", QT_TRANSLATE_NOOP("QObject", "Copy"), {0xE0, 0x06}},
    {6, -1, -1, "radioButton_Cut", QT_TRANSLATE_NOOP("QObject", "Cut"), {0xE0, 0x1B}},
    {7, -1, -1, "radioButton_Paste", QT_TRANSLATE_NOOP("QObject", "Paste"), {0xE0, 0x19}},
    {8, -1, -1, "radioButton_Find", QT_TRANSLATE_NOOP("QObject", "Find"), {0xE0, 0x09}},
    {9, -1, -1, "radioButton_CreateNew", QT_TRANSLATE_NOOP("QObject", "New"), {0xE0, 0x11}},
    {10, -1, -1, "radioButton_Print", QT_TRANSLATE_NOOP("QObject", "Print"), {0xE0, 0x13}},
    {11, -1, -1, "radioButton_Save", QT_TRANSLATE_NOOP("QObject", "Save"), {0xE0, 0x16}},
};

const KeyOptionRow kMultimedia[] = {
    {0, -1, -1, "radioButton_volAdd", QT_TRANSLATE_NOOP("QObject", "Volume +"), {0x10, 0}},
    {1, -1, -1, "radioButton_volLower", QT_TRANSLATE_NOOP("QObject", "Volume -"), {0x11, 0}},
    {2, -1, -1, "radioButton_mute", QT_TRANSLATE_NOOP("QObject", "Mute"), {0x12, 0}},
    {3, -1, -1, "radioButton_playOrPause", QT_TRANSLATE_NOOP("QObject", "Play/Pause"), {0x13, 0}},
    {4, -1, -1, "radioButton_next", QT_TRANSLATE_NOOP("QObject", "Next track"), {0x14, 0}},
    {5, -1, -1, "radioButton_previous", QT_TRANSLATE_NOOP("QObject", "Prev track"), {0x15, 0}},
    {6, -1, -1, "radioButton_videoStop", QT_TRANSLATE_NOOP("QObject", "Stop"), {0x16, 0}},
    {7, -1, -1, nullptr, nullptr, {0x17, 0}}, // a wire code without a function of its own
    {8, -1, -1, "radioButton_Player", QT_TRANSLATE_NOOP("QObject", "Player"), {0x30, 0}},
    {9, -1, -1, "radioButton_Calculator", QT_TRANSLATE_NOOP("QObject", "Calculator"), {0x32, 0}},
    {10, -1, -1, "radioButton_Computer", QT_TRANSLATE_NOOP("QObject", "Computer"), {0x34, 0}},
    {11, -1, -1, "radioButton_Browser", QT_TRANSLATE_NOOP("QObject", "Browser"), {0x23, 0}},
    {12, -1, -1, "radioButton_Email", QT_TRANSLATE_NOOP("QObject", "Email"), {0x20, 0}},
    {13, -1, -1, "radioButton_ScreenBrightnessAdd", QT_TRANSLATE_NOOP("QObject", "Screen brightness+"), {0x38, 0}},
    {14, -1, -1, "radioButton_ScreenBrightnessLess", QT_TRANSLATE_NOOP("QObject", "Screen brightness-"), {0x39, 0}},
    {15, -1, -1, "radioButton_wwwSearch", QT_TRANSLATE_NOOP("QObject", "Search"), {0x21, 0}},
};

const KeyOptionRow kMouse[] = {
    {0, -1, -1, "radioButton_mouseLeft", QT_TRANSLATE_NOOP("QObject", "Mouse Left"), {0x01, 0}},
    {1, -1, -1, "radioButton_mouseCenter", QT_TRANSLATE_NOOP("QObject", "Mouse Center"), {0x04, 0}},
    {2, -1, -1, "radioButton_mouseRight", QT_TRANSLATE_NOOP("QObject", "Mouse Right"), {0x02, 0}},
    {3, -1, -1, "radioButton_mouseScrollUp", QT_TRANSLATE_NOOP("QObject", "Scroll Up"), {0x01, 1}},
    {4, -1, -1, "radioButton_mouseScrollDown", QT_TRANSLATE_NOOP("QObject", "Scroll Down"), {0xFF, 1}},
    {5, -1, -1, "radioButton_Forward", QT_TRANSLATE_NOOP("QObject", "Forward"), {0x10, 0}},
    {6, -1, -1, "radioButton_Backward", QT_TRANSLATE_NOOP("QObject", "Backward"), {0x08, 0}},
    {7, -1, -1, "radioButton_SniperKey", QT_TRANSLATE_NOOP("QObject", "Sniper Key"), {0x00, 0}},
};

const KeyOptionRow kKeyConfig[] = {
    {0, -1, -1, "radioButton_LockKeyboard", QT_TRANSLATE_NOOP("QObject", "Lock keyboard"), {0, 0}},
    {2, 0, -1, "radioButton_SwitchLoopWin", QT_TRANSLATE_NOOP("QObject", "Lock/Unlock Win"), {2, 0}},
    {2, 1, -1, "radioButton_LockWin", QT_TRANSLATE_NOOP("QObject", "Lock win"), {2, 1}},
    {2, 2, -1, "radioButton_UnlockWin", QT_TRANSLATE_NOOP("QObject", "Unlock win"), {2, 2}},
    {8, 0, -1, "radioButton_DefaultLayer", QT_TRANSLATE_NOOP("QObject", "Default layer"), {8, 0}},
    {8, 1, -1, "radioButton_FNLayer", QT_TRANSLATE_NOOP("QObject", "FN layer"), {8, 1}},
    {8, 2, -1, "radioButton_FN1Layer", QT_TRANSLATE_NOOP("QObject", "FN1 layer"), {8, 2}},
    {10, -1, -1, "radioButton_PowerQuery", QT_TRANSLATE_NOOP("QObject", "Power query"), {10, 0}},
    {11, 0, 0, "radioButton_Pattern1", QT_TRANSLATE_NOOP("QObject", "Bluetooth 1"), {11, 0}},
    {11, 0, 1, "radioButton_Pattern2", QT_TRANSLATE_NOOP("QObject", "Bluetooth 2"), {11, 0}},
    {11, 0, 2, "radioButton_Pattern3", QT_TRANSLATE_NOOP("QObject", "Bluetooth 3"), {11, 0}},
    {11, 1, -1, "radioButton_24G", QT_TRANSLATE_NOOP("QObject", "2.4G switching"), {11, 1}},
    {11, 2, -1, "radioButton_USB", QT_TRANSLATE_NOOP("QObject", "USB switching"), {11, 2}},
};

const KeyOptionRow kKeyboardLight[] = {
    {20, -1, 0, "radioButton_OverallLightList", QT_TRANSLATE_NOOP("QObject", "Overall light"), {KindLightModeList, 0}},
    {20, -1, 1, "radioButton_InteractionLightList", QT_TRANSLATE_NOOP("QObject", "Interaction light"), {KindLightModeList, 1}},
    {20, -1, 2, "radioButton_AllLightList", QT_TRANSLATE_NOOP("QObject", "All light"), {KindLightModeList, 2}},
    {20, -1, 3, "radioButton_StaticMode", QT_TRANSLATE_NOOP("QObject", "Static"), {KindLightModeList, 3}},
    {21, -1, 0, "radioButton_BrightnessUp", QT_TRANSLATE_NOOP("QObject", "Brightness +"), {KindLightBrightness, 0}},
    {21, -1, 1, "radioButton_BrightnessDown", QT_TRANSLATE_NOOP("QObject", "Brightness -"), {KindLightBrightness, 1}},
    {22, -1, 0, "radioButton_SpeedAdd", QT_TRANSLATE_NOOP("QObject", "Speed +"), {KindLightSpeed, 0}},
    {22, -1, 1, "radioButton_SpeedLessen", QT_TRANSLATE_NOOP("QObject", "Speed -"), {KindLightSpeed, 1}},
    {23, -1, 0, "radioButton_DirectionAddOne", QT_TRANSLATE_NOOP("QObject", "Direction +1"), {KindLightDirection, 0}},
    {23, -1, 1, "radioButton_DirectionLessenOne", QT_TRANSLATE_NOOP("QObject", "Direction -1"), {KindLightDirection, 1}},
    {23, -1, 2, "radioButton_DirectionLoop", QT_TRANSLATE_NOOP("QObject", "Direction Loop"), {KindLightDirection, 2}},
    {24, -1, 0, "radioButton_FullColor", QT_TRANSLATE_NOOP("QObject", "Into full color"), {KindLightColour, 0}},
    {24, -1, 1, "radioButton_TopColor", QT_TRANSLATE_NOOP("QObject", "Top color changed"), {KindLightColour, 1}},
    {24, -1, 2, "radioButton_BottomColor", QT_TRANSLATE_NOOP("QObject", "Bottom color changed"), {KindLightColour, 2}},
    {25, -1, 0, "radioButton_IntoCustomLight01", QT_TRANSLATE_NOOP("QObject", "Custom 1"), {KindCustomLight, 0}},
    {25, -1, 1, "radioButton_IntoCustomLight02", QT_TRANSLATE_NOOP("QObject", "Custom 2"), {KindCustomLight, 1}},
    {26, 1, -1, "radioButton_StopBackLight", QT_TRANSLATE_NOOP("QObject", "Stop back light"), {KindKeyConfig, 5}},
    {26, 0, 0, "radioButton_CloseAll", QT_TRANSLATE_NOOP("QObject", "Close all"), {KindKeyConfig, 4}},
    {26, 0, 1, "radioButton_CloseBackLight", QT_TRANSLATE_NOOP("QObject", "Close back light"), {KindKeyConfig, 4}},
    {27, -1, -1, "radioButton_LightRecording", QT_TRANSLATE_NOOP("QObject", "Light recording"), {KindLightRecording, 0}},
};

const KeyOptionRow kSideLight[] = {
    {30, -1, 0, "radioButton_OverallLightList", QT_TRANSLATE_NOOP("QObject", "Overall light"), {KindSideModeList, 0}},
    {30, -1, 1, "radioButton_InteractionLightList", QT_TRANSLATE_NOOP("QObject", "Interaction light"), {KindSideModeList, 1}},
    {30, -1, 2, "radioButton_AllLightList", QT_TRANSLATE_NOOP("QObject", "All light"), {KindSideModeList, 2}},
    {31, -1, 0, "radioButton_BrightnessUp", QT_TRANSLATE_NOOP("QObject", "Brightness +"), {KindSideBrightness, 0}},
    {31, -1, 1, "radioButton_BrightnessDown", QT_TRANSLATE_NOOP("QObject", "Brightness -"), {KindSideBrightness, 1}},
    {32, -1, 0, "radioButton_SpeedAdd", QT_TRANSLATE_NOOP("QObject", "Speed +"), {KindSideSpeed, 0}},
    {32, -1, 1, "radioButton_SpeedLessen", QT_TRANSLATE_NOOP("QObject", "Speed -"), {KindSideSpeed, 1}},
    {33, -1, 0, "radioButton_FullColor", QT_TRANSLATE_NOOP("QObject", "Into full color"), {KindSideColour, 0}},
    {33, -1, 1, "radioButton_TopColor", QT_TRANSLATE_NOOP("QObject", "Top color changed"), {KindSideColour, 1}},
    {33, -1, 2, "radioButton_BottomColor", QT_TRANSLATE_NOOP("QObject", "Bottom color changed"), {KindSideColour, 2}},
    {34, 0, -1, "radioButton_CloseSideLight", QT_TRANSLATE_NOOP("QObject", "Close side light"), {KindKeyConfig, 4}},
    {34, 1, -1, "radioButton_StopSideLight", QT_TRANSLATE_NOOP("QObject", "Stop side light"), {KindKeyConfig, 6}},
};

} // namespace

const KeyOptionTable &shortcuts() { static const KeyOptionTable t = table(kShortcuts); return t; }
const KeyOptionTable &multimedia() { static const KeyOptionTable t = table(kMultimedia); return t; }
const KeyOptionTable &mouse() { static const KeyOptionTable t = table(kMouse); return t; }
const KeyOptionTable &keyConfig() { static const KeyOptionTable t = table(kKeyConfig); return t; }
const KeyOptionTable &keyboardLight() { static const KeyOptionTable t = table(kKeyboardLight); return t; }
const KeyOptionTable &sideLight() { static const KeyOptionTable t = table(kSideLight); return t; }

} // namespace KeyFunctionTables

namespace KeyFunctionTables {

const KeyOptionTable *familyOf(int type)
{
    switch (type) {
    case KeyFunctionType::Shortcuts: return &shortcuts();
    case KeyFunctionType::Multimedia: return &multimedia();
    case KeyFunctionType::Mouse: return &mouse();
    case KeyFunctionType::KeyConfig: return &keyConfig();
    default:
        if (KeyFunctionType::isKeyboardLight(type))
            return &keyboardLight();
        if (KeyFunctionType::isSideLight(type))
            return &sideLight();
        return nullptr;
    }
}

const KeyOptionRow *rowOf(int type, int value2, const QByteArray &data)
{
    const KeyOptionTable *family = familyOf(type);
    if (!family)
        return nullptr;
    if (type == KeyFunctionType::KeyConfig) {
        int option = 0;
        int option2 = -1;
        if (value2 == 11)
            KeyRecord::numberPair(data, &option, &option2);
        else
            option = KeyRecord::toNumber(data);
        return family->find(value2, option, option2);
    }
    if (family == &keyboardLight() || family == &sideLight())
        return family->find(type, value2, KeyRecord::toNumber(data));
    return family->find(KeyRecord::toNumber(data));
}

} // namespace KeyFunctionTables

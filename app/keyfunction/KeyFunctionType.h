#pragma once
// The function codes of a stored key record's type field: the one list every reader of a
// key's function uses (names, the on-board download, the PC-side key functions, the pages).

namespace KeyFunctionType {
enum Value : int {
    None = -1, // no record: the key keeps its own function
    Remap = 0,
    Macro = 1,
    Combination = 2,
    Multimedia = 3,
    Mouse = 4,
    Disable = 5,
    Text = 6,
    SwitchProfile = 7,
    LaunchApplication = 8,
    Shortcuts = 9,
    Reserved = 10,
    KeyConfig = 19,
    KeyboardLightFirst = 20,
    KeyboardLightModes = 20,
    KeyboardLightBrightness = 21,
    KeyboardLightSpeed = 22,
    KeyboardLightDirection = 23,
    KeyboardLightColour = 24,
    KeyboardLightCustom = 25,
    KeyboardLightOff = 26,
    KeyboardLightRecording = 27,
    KeyboardLightLast = 27,
    SideLightFirst = 30,
    SideLightModes = 30,
    SideLightBrightness = 31,
    SideLightSpeed = 32,
    SideLightColour = 33,
    SideLightOff = 34,
    SideLightLast = 34,
    SeniorKey = 40,
};

inline bool isKeyboardLight(int type) { return type >= KeyboardLightFirst && type <= KeyboardLightLast; }
inline bool isSideLight(int type) { return type >= SideLightFirst && type <= SideLightLast; }
} // namespace KeyFunctionType

#include "app/hooks/CapturedKeys.h"

namespace CapturedKeys {

namespace {

// Keypad keys arrive as navigation keys without the extended bit while NumLock is off.
int keypadKeyOf(int vk)
{
    switch (vk) {
    case 12: return 101; // Clear: keypad 5
    case 33: return 105; // Page Up: keypad 9
    case 34: return 99;  // Page Down: keypad 3
    case 35: return 97;  // End: keypad 1
    case 36: return 103; // Home: keypad 7
    case 37: return 100; // Left: keypad 4
    case 38: return 104; // Up: keypad 8
    case 39: return 102; // Right: keypad 6
    case 40: return 98;  // Down: keypad 2
    case 45: return 96;  // Insert: keypad 0
    case 46: return 110; // Delete: keypad decimal point
    default: return vk;
    }
}

} // namespace

int virtualKey(int keyCode, int flag, int hookFlag)
{
    if (flag == 0 || hookFlag == 0x80 || hookFlag == 0x81)
        return -1;
    if (keyCode == 13) {
        if (hookFlag == 0)
            return MainEnter;
        if (hookFlag == 1)
            return KeypadEnter;
        return keyCode;
    }
    if (hookFlag == 0 || hookFlag == 0x80 || hookFlag == 0x20 || hookFlag == 0xA0)
        return keypadKeyOf(keyCode);
    return keyCode;
}

} // namespace CapturedKeys

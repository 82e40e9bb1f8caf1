#pragma once
// A key event of the low-level hook as the key-assignment tab reads it: presses only, the
// two Enter keys told apart, keypad keys typed with NumLock off given back their keypad
// codes. The result is a virtual-key code of the key tables (app/keys/KeyTables), in which
// 999 is the main Enter and 998 the keypad Enter.

namespace CapturedKeys {

constexpr int MainEnter = 999;
constexpr int KeypadEnter = 998;

// The virtual-key code of a hook event, or -1 for an event that is dropped (a release, or
// the flags of one). keyCode is the virtual key, flag 0 for a release, hookFlag the raw
// flags word (0x01 extended, 0x20 Alt down, 0x80 released).
int virtualKey(int keyCode, int flag, int hookFlag);

} // namespace CapturedKeys

#pragma once
// Reports an emulated keyboard sends on its own, for the program's keyboard link:
// PC-function keys (0x20), light changes made with the keyboard's own keys (0x07, 0x08,
// 0x09), status reports (0x01) and key reports (0x04, 0x05). Each helper queues the
// report at once, as EmulatedKeyboard::inject does.

#include "EmulatedKeyboard.h"

namespace ZeblinEmu {

// 0x20: byte 9 the key's HID usage, byte 10 pressed (1) or released (0).
ZEBLINSDK_CXX Report pcFunctionKeyReport(int usage, bool pressed);
ZEBLINSDK_CXX void pressPcFunctionKey(EmulatedKeyboard &kb, int usage, bool pressed);

// The keyboard's own light keys changed the setting of target 0 (keys) or 1 (side): the
// device stores it and reports it with 0x07 or 0x08.
ZEBLINSDK_CXX void changeLightOnKeyboard(EmulatedKeyboard &kb, int target, const LightBytes &light);
// The keyboard switched to the custom light of use slot `slot` (0x09, byte 2).
ZEBLINSDK_CXX void chooseCustomLightOnKeyboard(EmulatedKeyboard &kb, int slot);

// An unasked status report (the one the handshake answers with).
ZEBLINSDK_CXX void sendStatus(EmulatedKeyboard &kb);

// 0x04 with the 8-byte keyboard report in bytes 6..13 (answered by the program with 0x03).
ZEBLINSDK_CXX void sendKeyReport(EmulatedKeyboard &kb, const std::array<uint8_t, 8> &keys);
// 0x05 full-key report: bytes 6..18 (answered by the program with 0x04).
ZEBLINSDK_CXX void sendFullKeyReport(EmulatedKeyboard &kb, const std::array<uint8_t, 13> &keys);

} // namespace ZeblinEmu

#pragma once
// One name for every command byte (byte 1) of the keyboard's 64-byte reports, for each
// direction. A byte may mean one thing asked and another answered (0x07 asks for the side
// strip's light setting and answers with the key matrix's), so the two directions have a
// list each.

#include <cstdint>

// Reports the program writes to the keyboard.
namespace ToKeyboard {
enum Command : uint8_t {
    Handshake = 0x00,             // byte 5 = 1: the I/O thread's once-a-second status request
    InquireSideLightModes = 0x01,
    KeyReportAnswer = 0x03,       // the 8-byte keyboard report answering a key report
    FullKeyAnswer = 0x04,         // bytes 6..18 of a full-key report, sent back
    InquireKeyLightConfig = 0x06, // byte 2 = 1; with byte 2 = 0 it sets the light (SetKeyLight)
    InquireSideLightConfig = 0x07, // likewise SetSideLight
    SetKeyLight = 0x06,
    SetSideLight = 0x07,
    CustomLight = 0x08,           // one of the eight packets of a custom light's key colours
    InquireKeyLightModes = 0x09,
    EnterBootloader = 0x0A,       // byte 2 = 0: restart into the bootloader (a firmware update)
    InquireLayoutCustom = 0x0D,   // does the layout support custom lights
    Settings = 0x13,              // byte 2: 0 reset / locks, 1 set sleep times, 2 ask sleep times
    LightPacket = 0x0E,           // one packet of a light-stream frame (USB)
    InquireSerialNumber = 0x14,
    WriteSerialNumber = 0x15,
    LightSync = 0x16,             // byte 6: 1 the keyboard shows the streamed frames, 0 its own
    KeyLayer = 0x17,              // one packet of a key layer's actions
    Macro = 0x18,                 // one of a macro slot's five packets
    LightFrame24G = 0x28,         // one light-stream frame through the receiver
    HallEffect = 0x29,            // Hall-effect settings and queries (byte 5 = 0x18)
    SeniorKey = 0x2A,             // one advanced key
};
} // namespace ToKeyboard

// Reports the keyboard sends to the program.
namespace FromKeyboard {
enum Command : uint8_t {
    Status = 0x01,                // with byte 5 set: battery, charging, receiver, keyboard mode
    SideLightModes = 0x02,
    KeyReport = 0x04,
    FullKeyReport = 0x05,
    KeyLightConfigAck = 0x06,     // ignored
    KeyLightConfig = 0x07,
    SideLightConfig = 0x08,
    CustomLightChosen = 0x09,
    KeyLightModes = 0x0A,
    ReceiverCount = 0x0B,
    TextReport = 0x0D,
    FnKeyMap = 0x0E,
    SettingsAnswer = 0x14,        // byte 2: 0 sleep times taken, 2 sleep times reported
    SerialNumber = 0x15,
    MacroAnswer = 0x18,
    MacroAck = 0x19,
    PcKeyFunction = 0x20,
    HallEffectReply = 0x21,
};
} // namespace FromKeyboard

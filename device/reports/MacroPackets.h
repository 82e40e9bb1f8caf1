#pragma once
// Macro packets (command 0x18, five per macro slot) and advanced-key packets (command
// 0x2A, one per store index) of the on-board download. Pure functions of the stored
// records.
//
// The keyboard's formats are bounded: a macro holds at most 62 steps (4 bytes each, 248
// bytes), a step's delay is 16 bits, the repeat count, stroke points, action cells and the
// hold time (in 10 ms) one byte each. Values beyond a bound are held at it, never wrapped;
// a macro of more events keeps its first 62.

#include "device/reports/KeyActionCode.h"

#include <array>
#include <vector>

namespace OnboardPackets {

using MacroStep = std::array<uint8_t, 4>;
using MacroPacketSet = std::array<OnboardReport, 5>;

constexpr uint8_t MacroCommand = ToKeyboard::Macro;
constexpr uint8_t MacroAckCommand = FromKeyboard::MacroAck;
constexpr uint8_t SeniorKeyCommand = ToKeyboard::SeniorKey;
constexpr int MacroPacketsPerSlot = 5;
constexpr int StepAreaSize = 248;
constexpr int MaxMacroSteps = StepAreaSize / 4;
constexpr int MaxStepDelayMs = 0xFFFF;
constexpr int MacroSlots = 10;       // slots 0..9 are cleared at the end of a download
constexpr int SeniorKeySlots = 40;   // store indices 0..39 likewise

// One event as a step; `delayAfterMs` is the delay before the next event.
MacroStep macroStep(const MacroEventItem &event, int delayAfterMs);
// The steps of the events in order, padded with zeros; `stepCount` gets the number of
// steps it holds (at most 62).
std::array<uint8_t, StepAreaSize> stepArea(const std::vector<MacroEventItem> &events, int *stepCount = nullptr);
// The five packets of a macro in slot `slot`. playMode 0..3, repeatCount as stored.
MacroPacketSet macroPackets(int slot, int playMode, int repeatCount, const std::vector<MacroEventItem> &events);
// The five packets that clear a slot.
MacroPacketSet emptyMacroPackets(int slot);

// The packet of an advanced key at a store index; a null record gives the empty packet
// that clears the index.
OnboardReport seniorKeyPacket(int storeIndex, const SeniorKeyInfo *record);

} // namespace OnboardPackets

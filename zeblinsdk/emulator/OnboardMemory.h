#pragma once
// What an emulated keyboard keeps of the on-board download: the key-layer packets
// (0x17), the macro packets (0x18, each acknowledged with 0x19) and the advanced-key
// packets (0x2A). Tests and tools read the keyboard's memory back with these helpers.

#include "EmulatedKeyboard.h"

namespace ZeblinEmu {

// The action codes of a layer (layer byte 0 Default, 2 FN, 1 heavy press): packet n's
// codes at 56 * n, as many bytes as the packets carried.
ZEBLINSDK_CXX QByteArray onboardLayerCodes(const EmulatedKeyboard &kb, int layerByte);
// The codes one key-layer packet brought (empty when it never came).
ZEBLINSDK_CXX QByteArray onboardLayerPacket(const EmulatedKeyboard &kb, int layerByte, int packet);
// Bytes 6..63 of the five packets of a macro slot, one after the other (empty when the
// slot never received a packet).
ZEBLINSDK_CXX QByteArray onboardMacroSlot(const EmulatedKeyboard &kb, int slot);
// Bytes 6..63 of one macro packet of a slot (empty when it never came).
ZEBLINSDK_CXX QByteArray onboardMacroPacket(const EmulatedKeyboard &kb, int slot, int packet);
// The advanced-key packet stored at an index (64 bytes; empty when none came).
ZEBLINSDK_CXX QByteArray onboardSeniorKey(const EmulatedKeyboard &kb, int storeIndex);
// Forgets everything downloaded.
ZEBLINSDK_CXX void clearOnboardMemory(EmulatedKeyboard &kb);

} // namespace ZeblinEmu

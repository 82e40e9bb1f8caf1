// The keyboard's side of the custom light: 0x08 packets carry the colours of the key grid
// for a use slot, 54 colour bytes (18 cells) a packet, 18 in the eighth.
#include "EmulatedKeyboard.h"

#include <algorithm>

namespace ZeblinEmu {
namespace {

constexpr int CellsPerPacket = 18;
constexpr int Packets = 8;

void onCustomLight(EmulatedKeyboard &kb, const Report &req)
{
    auto l = kb.lock();
    ++kb.customLightPackets;
    const int slot = req[2];
    const int packet = req[4];
    if (slot >= EmulatedKeyboard::CustomLightSlots || packet >= Packets)
        return;
    auto &colours = kb.customLight[size_t(slot)];
    const int offset = packet * CellsPerPacket * 3;
    const int length = std::min({int(req[5]), CellsPerPacket * 3, int(colours.size()) - offset});
    std::copy(req.begin() + 6, req.begin() + 6 + length, colours.begin() + offset);
}

} // namespace

ZEBLIN_EMULATOR_HANDLER(0x08, onCustomLight);

} // namespace ZeblinEmu

// The keyboard's side of light synchronisation: 0x16 switches it on and off, 0x0E packets
// bring the colours of a USB frame (18 LEDs a packet, keys and side strip numbered apart),
// 0x28 the compact frame through the receiver. None of them is answered.
#include "EmulatedKeyboard.h"

#include <algorithm>

namespace ZeblinEmu {
namespace {

constexpr int KeyPackets = 8;
constexpr int LedsPerPacket = 18;

void onLightSync(EmulatedKeyboard &kb, const Report &req)
{
    auto l = kb.lock();
    ++kb.lightSyncReports;
    kb.lightSync = req[6];
}

void onLightPacket(EmulatedKeyboard &kb, const Report &req)
{
    auto l = kb.lock();
    ++kb.lightPackets;
    const int target = req[2];
    if (target > 1)
        return;
    EmulatedKeyboard::LightStreamPart &part = kb.lightStream[size_t(target)];
    const int packet = req[4];
    const int packets = kb.lightStreamPackets(target);
    if (packet == 0) {
        if (part.nextPacket != 0)
            ++part.partialParts;
        part.filling.fill(0);
        part.nextPacket = 0;
    } else if (packet != part.nextPacket) {
        if (part.nextPacket != 0)
            ++part.partialParts;
        part.nextPacket = 0;
        return;
    }
    if (packet >= packets)
        return;
    const int offset = packet * LedsPerPacket * 3;
    const int length = std::min({int(req[5]), LedsPerPacket * 3, int(part.filling.size()) - offset});
    std::copy(req.begin() + 6, req.begin() + 6 + length, part.filling.begin() + offset);
    part.nextPacket = packet + 1;
    if (part.nextPacket == packets) {
        part.colours = part.filling;
        ++part.wholeParts;
        part.nextPacket = 0;
    }
}

void onLightFrame24G(EmulatedKeyboard &kb, const Report &req)
{
    auto l = kb.lock();
    ++kb.lightFrames24G;
    kb.lastLightFrame24G = req;
}

} // namespace

int EmulatedKeyboard::lightStreamPackets(int target) const
{
    return target == 0 ? KeyPackets : std::max(1, m_model.lightFramePackets - KeyPackets);
}

ZEBLIN_EMULATOR_HANDLER(0x16, onLightSync);
ZEBLIN_EMULATOR_HANDLER(0x0E, onLightPacket);
ZEBLIN_EMULATOR_HANDLER(0x28, onLightFrame24G);

} // namespace ZeblinEmu

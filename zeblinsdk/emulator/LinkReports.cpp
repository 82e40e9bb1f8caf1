#include "LinkReports.h"

namespace ZeblinEmu {

Report pcFunctionKeyReport(int usage, bool pressed)
{
    return makeReport({{0, 0x01}, {1, 0x20}, {5, 0x05}, {9, usage & 0xFF}, {10, pressed ? 1 : 0}});
}

void pressPcFunctionKey(EmulatedKeyboard &kb, int usage, bool pressed)
{
    kb.inject(pcFunctionKeyReport(usage, pressed));
}

void changeLightOnKeyboard(EmulatedKeyboard &kb, int target, const LightBytes &light)
{
    Report r = makeReport({{0, 0x01}, {1, target == 0 ? 0x07 : 0x08}, {5, 0x0E}});
    {
        auto l = kb.lock();
        (target == 0 ? kb.keyLight : kb.sideLight) = light;
    }
    for (size_t i = 0; i < light.bytes.size(); ++i)
        r[6 + i] = light.bytes[i];
    kb.inject(r);
}

void chooseCustomLightOnKeyboard(EmulatedKeyboard &kb, int slot)
{
    kb.inject(makeReport({{0, 0x01}, {1, 0x09}, {2, slot & 0xFF}, {5, 0x01}}));
}

void sendStatus(EmulatedKeyboard &kb)
{
    kb.inject(kb.statusReport());
}

void sendKeyReport(EmulatedKeyboard &kb, const std::array<uint8_t, 8> &keys)
{
    Report r = makeReport({{0, 0x01}, {1, 0x04}, {5, 0x08}});
    for (size_t i = 0; i < keys.size(); ++i)
        r[6 + i] = keys[i];
    kb.inject(r);
}

void sendFullKeyReport(EmulatedKeyboard &kb, const std::array<uint8_t, 13> &keys)
{
    Report r = makeReport({{0, 0x01}, {1, 0x05}, {5, 0x0D}});
    for (size_t i = 0; i < keys.size(); ++i)
        r[6 + i] = keys[i];
    kb.inject(r);
}

} // namespace ZeblinEmu

#include "device/reports/KeyActionCode.h"

#include "app/keyfunction/KeyFunctionTables.h"
#include "app/keyfunction/KeyFunctionType.h"
#include "app/keyfunction/KeyRecord.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace KeyAction {
namespace {

constexpr KeyActionCode code(int kind, int p1 = 0, int p2 = 0, int p3 = 0)
{
    return KeyActionCode{uint8_t(kind), uint8_t(p1), uint8_t(p2), uint8_t(p3)};
}

// Light and side-light events whose code is one kind and the option as [1].
int lightEventKind(int type)
{
    switch (type) {
    case KeyFunctionType::KeyboardLightModes: return KindLightModeList;
    case KeyFunctionType::KeyboardLightBrightness: return KindLightBrightness;
    case KeyFunctionType::KeyboardLightSpeed: return KindLightSpeed;
    case KeyFunctionType::KeyboardLightDirection: return KindLightDirection;
    case KeyFunctionType::KeyboardLightColour: return KindLightColour;
    case KeyFunctionType::KeyboardLightCustom: return KindCustomLight;
    case KeyFunctionType::SideLightModes: return KindSideModeList;
    case KeyFunctionType::SideLightBrightness: return KindSideBrightness;
    case KeyFunctionType::SideLightSpeed: return KindSideSpeed;
    case KeyFunctionType::SideLightColour: return KindSideColour;
    default: return -1;
    }
}

// A key without a stored function keeps its own action; the Fn key and four multimedia
// keys of the layouts become their keyboard actions.
KeyActionCode ownAction(int u)
{
    switch (u) {
    case FnUsage: return code(KindFn);
    case 215: return code(KindMultimedia, 0x32);
    case 127: return code(KindMultimedia, 0x12);
    case 128: return code(KindMultimedia, 0x10);
    case 129: return code(KindMultimedia, 0x11);
    default: return code(KindKey, u);
    }
}

KeyActionCode fromCombination(const QByteArray &text)
{
    return combinationCode(parseCombination(text.constData()));
}

} // namespace

int limitUsage(int usage)
{
    return qMin(usage, 255);
}

// The wire bytes of an option's row; zeros for an index without a row.
static std::array<uint8_t, 2> wireOf(const KeyOptionTable &table, int index)
{
    const KeyOptionRow *row = table.find(index);
    return row ? row->wire : std::array<uint8_t, 2>{0, 0};
}

uint8_t multimediaCode(int index)
{
    return wireOf(KeyFunctionTables::multimedia(), index)[0];
}

uint8_t isMouseWheel(int index)
{
    return wireOf(KeyFunctionTables::mouse(), index)[1];
}

uint8_t mouseCode(int index)
{
    return wireOf(KeyFunctionTables::mouse(), index)[0];
}

std::array<uint8_t, 2> shortcutToKeys(int index)
{
    return wireOf(KeyFunctionTables::shortcuts(), index);
}

Combination parseCombination(const char *text)
{
    int mask = 0;
    int usage = 0;
    KeyRecord::numberPair(QByteArray(text ? text : ""), &mask, &usage);
    Combination c;
    bool haveFirst = false;
    for (int bit = 0; bit < 8; ++bit) {
        if (!(mask & (1 << bit)))
            continue;
        if (!haveFirst) {
            c.first = uint8_t(0xE0 + bit);
            haveFirst = true;
        } else {
            c.second = uint8_t(0xE0 + bit);
        }
    }
    c.key = uint8_t(usage);
    return c;
}

KeyActionCode combinationCode(const Combination &c)
{
    if (c.second == 0)
        return code(KindCombination, c.first, c.key);
    return code(KindCombination, c.first, c.second, c.key);
}

KeyActionCode keyConfigCode(int function, const char *data, int usage)
{
    const QByteArray text(data ? data : "");
    const int a = KeyRecord::toNumber(text);
    switch (function) {
    case 0:
        return code(KindKeyConfig, 0);
    case 3: {
        // A 16-bit value, big-endian; beyond the 16 bits it is held at the bounds.
        const int v = qBound(0, a, 0xFFFF);
        return code(KindKeyConfig, 3, v >> 8, v & 0xFF);
    }
    case 11: {
        int first = 0;
        int second = 0;
        KeyRecord::numberPair(text, &first, &second);
        return code(KindKeyConfig, 11, first, second);
    }
    default:
        if (function >= 1 && function <= 10)
            return code(KindKeyConfig, function, a);
        return code(KindKey, limitUsage(usage));
    }
}

KeyActionCode keyTextCode(const char *text)
{
    const QByteArray t(text ? text : "");
    if (t.contains(','))
        return fromCombination(t);
    return code(KindKey, KeyRecord::toNumber(t));
}

KeyActionCode encode(const KeyOperateInfo &record, int usage, const SlotProvider &macroSlot,
                     const SlotProvider &seniorIndex)
{
    const int u = limitUsage(usage);
    if (u == 0)
        return code(KindKey);
    const int type = KeyRecord::number(record.type);
    const int v2 = KeyRecord::number(record.value2);
    const QByteArray dataText = KeyRecord::text(record.data);
    const int d = KeyRecord::toNumber(dataText);

    const int lightKind = lightEventKind(type);
    if (lightKind >= 0)
        return code(lightKind, d);

    switch (type) {
    case KeyFunctionType::None:
        return ownAction(u);
    case KeyFunctionType::Remap:
        if (d == -20)
            return code(KindRemapMinus20);
        if (d == FnUsage)
            return code(KindFn);
        return code(KindKey, d);
    case KeyFunctionType::Macro: // the macro goes out first, then the key names its slot
        return code(KindMacro, u, macroSlot ? macroSlot(record) : 0);
    case KeyFunctionType::Combination:
        return fromCombination(dataText);
    case KeyFunctionType::Multimedia:
        return code(KindMultimedia, multimediaCode(d));
    case KeyFunctionType::Mouse:
        return code(KindMouse, isMouseWheel(d), mouseCode(d));
    case KeyFunctionType::Disable:
        return code(KindKey);
    case KeyFunctionType::Text:
    case KeyFunctionType::SwitchProfile:
    case KeyFunctionType::LaunchApplication:
        return code(KindPcFunction, 0, 0, u);
    case KeyFunctionType::Shortcuts: {
        const std::array<uint8_t, 2> keys = shortcutToKeys(d);
        return code(KindCombination, keys[0], keys[1]);
    }
    case KeyFunctionType::KeyConfig:
        return keyConfigCode(v2, record.data, u);
    case KeyFunctionType::KeyboardLightOff:
        if (v2 == 0)
            return code(KindKeyConfig, 4, d);
        if (v2 == 1)
            return code(KindKeyConfig, 5, d);
        return code(KindKey, u);
    case KeyFunctionType::KeyboardLightRecording:
        return code(KindLightRecording);
    case KeyFunctionType::SideLightOff:
        if (v2 == 0)
            return code(KindKeyConfig, 4, d);
        if (v2 == 1)
            return code(KindKeyConfig, 6, d);
        return code(KindKey, u);
    case KeyFunctionType::SeniorKey:
        return code(KindSeniorKey, seniorIndex ? seniorIndex(record) : 0);
    default:
        return code(KindKey, u);
    }
}

OnboardReport keyLayerPacket(const KeyActionCode *codes, int count, uint8_t layerByte, int packetNumber)
{
    OnboardReport r = Reports::frame(KeyLayerCommand);
    const int n = qBound(0, count, KeysPerPacket);
    r[2] = layerByte;
    r[4] = uint8_t(packetNumber);
    r[5] = uint8_t(4 * n);
    for (int i = 0; i < n; ++i)
        std::memcpy(r.data() + 6 + 4 * i, codes[i].data(), 4);
    return r;
}

bool KeyLayerPacker::append(const KeyActionCode &c, OnboardReport *out)
{
    m_codes.push_back(c);
    if (int(m_codes.size()) < KeysPerPacket)
        return false;
    return finish(out);
}

bool KeyLayerPacker::finish(OnboardReport *out)
{
    if (m_codes.empty())
        return false;
    *out = keyLayerPacket(m_codes.data(), int(m_codes.size()), m_layerByte, m_packetNumber++);
    m_codes.clear();
    return true;
}

std::vector<OnboardReport> keyLayerPackets(const std::vector<KeyActionCode> &codes, uint8_t layerByte)
{
    std::vector<OnboardReport> out;
    KeyLayerPacker packer(layerByte);
    OnboardReport r;
    for (const KeyActionCode &c : codes) {
        if (packer.append(c, &r))
            out.push_back(r);
    }
    if (packer.finish(&r))
        out.push_back(r);
    return out;
}

} // namespace KeyAction

#include "device/reports/KeyActionCode.h"

#include "device/reports/RecordFields.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace KeyAction {
namespace {

// The two numbers of "a,b" split at the first comma; the second is 0 without a comma.
void splitPair(const QByteArray &text, int *first, int *second)
{
    const int comma = text.indexOf(',');
    *first = KeyFunctionNames::toNumber(comma < 0 ? text : text.left(comma));
    *second = comma < 0 ? 0 : KeyFunctionNames::toNumber(text.mid(comma + 1));
}

constexpr KeyActionCode code(int kind, int p1 = 0, int p2 = 0, int p3 = 0)
{
    return KeyActionCode{uint8_t(kind), uint8_t(p1), uint8_t(p2), uint8_t(p3)};
}

// Light and side-light events whose code is one kind and the option as [1].
int lightEventKind(int type)
{
    switch (type) {
    case 20: return KindLightModeList;
    case 21: return KindLightBrightness;
    case 22: return KindLightSpeed;
    case 23: return KindLightDirection;
    case 24: return KindLightColour;
    case 25: return KindCustomLight;
    case 30: return KindSideModeList;
    case 31: return KindSideBrightness;
    case 32: return KindSideSpeed;
    case 33: return KindSideColour;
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

uint8_t multimediaCode(int index)
{
    static const uint8_t table[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                                    0x30, 0x32, 0x34, 0x23, 0x20, 0x38, 0x39, 0x21};
    return index >= 0 && index < int(sizeof(table)) ? table[index] : 0x00;
}

uint8_t isMouseWheel(int index)
{
    return index == 3 || index == 4 ? 1 : 0;
}

uint8_t mouseCode(int index)
{
    static const uint8_t table[] = {0x01, 0x04, 0x02, 0x01, 0xFF, 0x10, 0x08, 0x00};
    return index >= 0 && index < int(sizeof(table)) ? table[index] : 0x00;
}

std::array<uint8_t, 2> shortcutToKeys(int index)
{
    static const std::array<uint8_t, 2> table[] = {
        {0xE2, 0x3D}, {0xE2, 0x2B}, {0xE3, 0x07}, {0xE3, 0x08}, {0xE3, 0x0F}, {0xE0, 0x06},
        {0xE0, 0x1B}, {0xE0, 0x19}, {0xE0, 0x09}, {0xE0, 0x11}, {0xE0, 0x13}, {0xE0, 0x16},
    };
    constexpr int count = int(sizeof(table) / sizeof(table[0]));
    return index >= 0 && index < count ? table[index] : std::array<uint8_t, 2>{0, 0};
}

Combination parseCombination(const char *text)
{
    int mask = 0;
    int usage = 0;
    splitPair(QByteArray(text ? text : ""), &mask, &usage);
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
    const int a = KeyFunctionNames::toNumber(text);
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
        splitPair(text, &first, &second);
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
    return code(KindKey, KeyFunctionNames::toNumber(t));
}

KeyActionCode encode(const KeyOperateInfo &record, int usage, const SlotProvider &macroSlot,
                     const SlotProvider &seniorIndex)
{
    const int u = limitUsage(usage);
    if (u == 0)
        return code(KindKey);
    const int type = RecordFields::number(record.type);
    const int v2 = RecordFields::number(record.value2);
    const QByteArray dataText = RecordFields::text(record.data);
    const int d = KeyFunctionNames::toNumber(dataText);

    const int lightKind = lightEventKind(type);
    if (lightKind >= 0)
        return code(lightKind, d);

    switch (type) {
    case -1:
        return ownAction(u);
    case 0: // remap
        if (d == -20)
            return code(KindRemapMinus20);
        if (d == FnUsage)
            return code(KindFn);
        return code(KindKey, d);
    case 1: // macro: the macro goes out first, then the key names its slot
        return code(KindMacro, u, macroSlot ? macroSlot(record) : 0);
    case 2:
        return fromCombination(dataText);
    case 3:
        return code(KindMultimedia, multimediaCode(d));
    case 4:
        return code(KindMouse, isMouseWheel(d), mouseCode(d));
    case 5:
        return code(KindKey);
    case 6:
    case 7:
    case 8:
        return code(KindPcFunction, 0, 0, u);
    case 9: {
        const std::array<uint8_t, 2> keys = shortcutToKeys(d);
        return code(KindCombination, keys[0], keys[1]);
    }
    case 19:
        return keyConfigCode(v2, record.data, u);
    case 26:
        if (v2 == 0)
            return code(KindKeyConfig, 4, d);
        if (v2 == 1)
            return code(KindKeyConfig, 5, d);
        return code(KindKey, u);
    case 27:
        return code(KindLightRecording);
    case 34:
        if (v2 == 0)
            return code(KindKeyConfig, 4, d);
        if (v2 == 1)
            return code(KindKeyConfig, 6, d);
        return code(KindKey, u);
    case 40:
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

#pragma once
// The 4-byte action every key holds on every key layer of the keyboard, and the
// key-layer packets (command 0x17) that carry a layer's actions, 14 keys a packet.
//
// Pure functions of the stored key function; the on-board download supplies the macro
// slot and advanced-key store index of keys bound to a macro or an advanced key at the
// moment the key is met (it sends the macro or the advanced key first).

#include "device/reports/Report.h"
#include "sdk/ZeblinSdkXml.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

using KeyActionCode = std::array<uint8_t, 4>;
using OnboardReport = Report;

namespace KeyAction {

// Action kinds (byte 0).
enum Kind : uint8_t {
    KindKey = 0x00,
    KindFn = 0x01,
    KindLightModeList = 0x02,
    KindLightBrightness = 0x03,
    KindLightSpeed = 0x04,
    KindLightDirection = 0x05,
    KindLightColour = 0x06,
    KindMultimedia = 0x07,
    KindCustomLight = 0x08,
    KindLightRecording = 0x09,
    KindSideModeList = 0x0A,
    KindSideBrightness = 0x0B,
    KindSideSpeed = 0x0C,
    KindSideColour = 0x0D,
    KindMacro = 0x10,
    KindKeyConfig = 0x11,
    KindMouse = 0x12,
    KindCombination = 0x13,
    KindRemapMinus20 = 0x14,
    KindPcFunction = 0x16,
    KindSeniorKey = 0x17,
};

constexpr int FnUsage = -10;
constexpr int KeysPerPacket = 14;
constexpr uint8_t KeyLayerCommand = ToKeyboard::KeyLayer;

// The slot (macro) or store index (advanced key) the download gives a bound key.
using SlotProvider = std::function<int(const KeyOperateInfo &record)>;

// First modifier, second modifier (0 when the mask has at most one) and key usage.
struct Combination
{
    uint8_t first = 0;
    uint8_t second = 0;
    uint8_t key = 0;
};

// A key usage as the code carries it: 255 and above count as 255.
int limitUsage(int usage);

// The action of one key: `record` as the store gave it (type preset to "-1"), `usage` the
// key's usage code. `macroSlot` and `seniorIndex` are called for keys bound to a macro or
// an advanced key (and only for them); a null provider counts as slot 0.
KeyActionCode encode(const KeyOperateInfo &record, int usage, const SlotProvider &macroSlot = {},
                     const SlotProvider &seniorIndex = {});

// Table look-ups by the stored option index (the record's data field).
uint8_t multimediaCode(int index);
uint8_t isMouseWheel(int index);
uint8_t mouseCode(int index);
// Modifier and key usage of a shortcut.
std::array<uint8_t, 2> shortcutToKeys(int index);

// "mask,usage" (decimal, split at the first comma): lowest- and highest-numbered modifier
// of the mask's bits 0..7 and the usage; a text without a comma gives usage 0.
Combination parseCombination(const char *text);
// 13 m1 k 00, or 13 m1 m2 k when a second modifier is set.
KeyActionCode combinationCode(const Combination &c);
// Key configuration function F with its data text; `usage` for the functions the table
// does not know.
KeyActionCode keyConfigCode(int function, const char *data, int usage);
// A key text of an advanced key: "mask,usage" by the combination rule, else 00 N 00 00.
KeyActionCode keyTextCode(const char *text);

// One 0x17 packet: `count` codes (at most 14) of the layer.
OnboardReport keyLayerPacket(const KeyActionCode *codes, int count, uint8_t layerByte, int packetNumber);

// Collects a layer's codes in key-list order and hands out a packet after every 14th
// code; finish() gives the rest (if any) as the last packet.
class KeyLayerPacker
{
public:
    explicit KeyLayerPacker(uint8_t layerByte) : m_layerByte(layerByte) {}
    // True when this code completed a packet, which is then in `out`.
    bool append(const KeyActionCode &code, OnboardReport *out);
    bool finish(OnboardReport *out);
    int packetNumber() const { return m_packetNumber; }

private:
    uint8_t m_layerByte;
    int m_packetNumber = 0;
    std::vector<KeyActionCode> m_codes;
};

// All packets of a layer at once (the same packing, for tables and tools).
std::vector<OnboardReport> keyLayerPackets(const std::vector<KeyActionCode> &codes, uint8_t layerByte);

} // namespace KeyAction

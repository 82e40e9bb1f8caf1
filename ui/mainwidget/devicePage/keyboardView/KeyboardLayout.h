#pragma once
// The keyboard layout description of one model: a JSON text (resource
// ":/images/configDir/KeyInfo_<model>.config") that places every key and side-light zone on
// the model's keyboard picture. This file holds the records read from it and the reader;
// it needs only Qt Core and cJSON, so the picture generator in tools/ reads the same way.

#include "sdk/ZeblinSdkLight.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cmath>
#include <cstdint>

// One key or side-light zone of a layout: code ("Dec" of a key, "Index" of a zone), the
// unscaled rectangle of the file, the kind and the edge of a zone (0 for a key).
struct KeyLayoutEntry
{
    int32_t code = 0;
    int32_t posX = 0;
    int32_t posY = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t kind = 0;
    int32_t side = 0;
};

enum KeyLayoutEntryKind : int32_t {
    KeyEntryKind = 999,
    SideLightEntryKind = 777,
};

// The model flags the reader keeps.
struct KeyboardLayoutInfo
{
    bool sideLightHave = false;
    bool specialEnterKey = false;
    int specialEnterKeyShape = 0;
    int hidDeviceType = 1;
    int sideOffsetX = 10;
    int sideOffsetY = 10;
};

// A key item with what the view needs besides its entry.
struct KeyLayoutItem
{
    KeyLayoutEntry entry;
    int qtDec = 0;       // Windows virtual-key code (999 main Enter, 998 keypad Enter)
    QString character;   // the "Character" value as written
    QString keyText;     // the text the key view shows for it (see keyTextOf)
    int row = 0;         // grid row 0..5
    int column = 0;      // grid column 0..21
};

struct SideLightLayoutItem
{
    KeyLayoutEntry entry;
    int validStatus = 0;
};

// Everything read from one description.
struct KeyboardLayoutDocument
{
    bool hasKeyboardObject = false;   // "Keyboard" present: its flags are handed on
    bool hasDeviceType = false;       // "hidDeviceType" present
    KeyboardLayoutInfo info;
    QVector<KeyLayoutItem> keys;      // 6 x 22 in reading order, placeholders included
    QVector<SideLightLayoutItem> zones;
};

namespace KeyboardLayout {

constexpr int FnKeyCode = -10;
constexpr int EnterKeyCode = 40;

// Reads a description. Numbers with leading zeros (00) are accepted, text after the root
// object is ignored. A text that is not JSON, a key row that is missing or does not hold
// exactly 22 items, an item without one of the members read, or a layout without any key
// (only placeholders) is refused: false, with the reason in *error.
bool parse(const QByteArray &text, KeyboardLayoutDocument *doc, QString *error);

// The resource path of a model's description.
QString resourcePath(const QString &modelName);

// Rounding of scaled positions and sizes: a fraction of 0.4 or more goes away from zero,
// less goes toward zero (12.39 -> 12, 12.4 -> 13, 31.5 -> 32, -31.5 -> -32).
inline int roundFromFourTenths(float v)
{
    const float a = std::fabs(v);
    const auto tenths = static_cast<uint32_t>(a * 10.0f);
    const int r = (tenths % 10 >= 4) ? static_cast<int>(a + 1.0f) : static_cast<int>(a);
    return v < 0 ? -r : r;
}

// value x scale as the zoom forms it: the product in double precision, narrowed to single
// precision, then rounded.
inline int scaled(int value, float scale)
{
    return roundFromFourTenths(static_cast<float>(static_cast<double>(value) * static_cast<double>(scale)));
}

} // namespace KeyboardLayout

#pragma once
// How one record of an effect frame becomes the preview colour of a key or a side zone:
// one rule per light mode, each giving a colour and an opacity. The colours are mixed in
// integers, as the keyboard would; the brightness is applied afterwards by the engine.
// Widget-free; the PC-side lighting runs the rules on the GUI thread.

#include "sdk/ZeblinSdkLight.h"

#include <QColor>

// What the preview works from, taken from a settings record by the PC-side lighting.
struct AppliedLight
{
    int mode = 0;
    int brightness = 0;
    int speedIndex = 0;
    LightRgb top{0, 0, 0};
    LightRgb bottom{0, 0, 0};
    bool fullColour = false;
};

namespace LightPreview {

constexpr int KeyOpacity = 180;
constexpr int SideOpacity = 250;
// A record's level used as an opacity is capped here.
constexpr int LevelCap = 200;

// At least one of red, green, blue is not 0.
inline bool isSet(const LightRgb &c) { return c.red != 0 || c.green != 0 || c.blue != 0; }

// The colour of the key at (row, column) in keyboard mode `mode`, into out with its
// opacity. False for a mode without a rule (13 and those outside the list): the preview
// stays as it was. The modes that follow the effect's own key colour ask the effect engine
// for it (CZeblinHid_lightColorMix).
bool keyColour(int mode, const AppliedLight &applied, const LightFrameRecord &record, int row, int column,
               QColor &out);
bool hasKeyRule(int mode);

// The colour of a side zone in side mode `mode`. darken tells whether the brightness
// applies (Close is black and transparent at any brightness). False for a mode without
// a rule.
bool sideColour(int mode, const AppliedLight &applied, const LightFrameRecord &record, QColor &out, bool &darken);
bool hasSideRule(int mode);

// QColor::darker, except that factor 100 keeps the colour exactly.
QColor darkened(const QColor &colour, int factor);

} // namespace LightPreview

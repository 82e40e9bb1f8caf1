#include "ui/mainwidget/devicePage/lightDeal/LightPreview.h"

#include "device/LightModes.h"

#include <algorithm>

namespace LightPreview {
namespace {

struct Rgb
{
    int r, g, b;
};

int channel(int value) { return std::clamp(value, 0, 255); }
Rgb first(const LightFrameRecord &x) { return {channel(x.red), channel(x.green), channel(x.blue)}; }
Rgb second(const LightFrameRecord &x) { return {channel(x.red2), channel(x.green2), channel(x.blue2)}; }
Rgb rgb(const LightRgb &c) { return {channel(c.red), channel(c.green), channel(c.blue)}; }
bool isBlack(const Rgb &c) { return c.r == 0 && c.g == 0 && c.b == 0; }

// (x * w + y * (255 - w)) / 256 per channel.
Rgb blend(const Rgb &x, const Rgb &y, int w)
{
    return {(x.r * w + y.r * (255 - w)) / 256, (x.g * w + y.g * (255 - w)) / 256, (x.b * w + y.b * (255 - w)) / 256};
}

Rgb scale(const Rgb &x, int w) { return {x.r * w / 256, x.g * w / 256, x.b * w / 256}; }

QColor make(const Rgb &c, int alpha) { return QColor(c.r, c.g, c.b, std::clamp(alpha, 0, 255)); }

// The shared data of one record under one target's applied values.
struct Cell
{
    Rgb r;
    int level;  // L
    int capped; // L'
    bool fresh; // stage 1..9
    Rgb top, bottom;
    bool topSet, bottomSet, full;

    Cell(const AppliedLight &a, const LightFrameRecord &x)
        : r(first(x)), level(channel(x.level)), capped(std::min(channel(x.level), LevelCap)),
          fresh(x.stage >= 1 && x.stage <= 9), top(rgb(a.top)), bottom(rgb(a.bottom)), topSet(isSet(a.top)),
          bottomSet(isSet(a.bottom)), full(a.fullColour)
    {
    }
};

} // namespace

bool hasKeyRule(int mode)
{
    return mode >= LightStatic && mode <= LightFireworks && mode != LightCustom && mode != LightDpi;
}

bool keyColour(int mode, const AppliedLight &applied, const LightFrameRecord &record, int row, int column,
               QColor &out)
{
    const Cell c(applied, record);
    const int o = KeyOpacity;
    auto mix = [&] { return rgb(CZeblinHid_lightColorMix(row, column)); };
    switch (mode) {
    case LightStatic:
        out = make(c.r, c.topSet ? o : 0);
        return true;
    case LightBreath: {
        const Rgb s = scale(c.r, c.level);
        out = make(s, c.topSet ? c.capped : (isBlack(s) ? 0 : c.capped));
        return true;
    }
    case LightWave:
        out = c.full ? make(c.r, o) : make(blend(c.top, c.bottom, c.level), c.topSet ? o : c.capped);
        return true;
    case LightNeon:
        out = c.full ? make(c.r, o) : make(blend(c.r, c.bottom, c.level), c.topSet ? o : c.capped);
        return true;
    case LightRadar:
        out = c.full ? make(c.r, o) : make(blend(c.top, c.bottom, c.level), c.bottomSet ? o : c.capped);
        return true;
    case LightSnake:
        out = c.full ? make(mix(), c.bottomSet || c.fresh ? o : c.capped)
                     : make(blend(c.r, c.bottom, c.level), c.bottomSet ? o : c.capped);
        return true;
    case LightReactive:
    case LightAurora:
    case LightCross:
    case LightStriation:
    case LightFireworks:
        out = make(mix(), c.bottomSet || (c.full && c.fresh) ? o : c.capped);
        return true;
    case LightRipple:
    case LightSpeedRespond:
    case LightAutoRipple:
        out = make(mix(), c.bottomSet ? o : c.capped);
        return true;
    case LightTwinkle:
        out = c.bottomSet ? make(blend(c.r, c.bottom, c.level), o) : make(scale(c.r, c.capped), c.capped);
        return true;
    default:
        return false;
    }
}

bool hasSideRule(int mode) { return mode >= SideStatic && mode <= SideClose; }

bool sideColour(int mode, const AppliedLight &applied, const LightFrameRecord &record, QColor &out, bool &darken)
{
    const Cell c(applied, record);
    const int o = SideOpacity;
    darken = true;
    switch (mode) {
    case SideStatic:
        out = make(c.r, c.topSet ? o : 0);
        return true;
    case SideBreath: {
        const Rgb s = scale(c.r, c.level);
        out = make(s, c.bottomSet ? c.capped : (isBlack(s) ? 0 : c.capped));
        return true;
    }
    case SideWave:
        out = c.full ? make(c.r, o) : make(blend(c.top, c.bottom, c.level), c.bottomSet ? o : c.capped);
        return true;
    case SideCollision:
        out = c.full ? make(blend(c.r, second(record), c.level), c.bottomSet || c.fresh ? o : c.capped)
                     : make(blend(c.r, c.bottom, c.level), c.bottomSet ? o : c.capped);
        return true;
    case SideNeon:
        out = c.full ? make(c.r, o) : make(blend(c.r, c.bottom, c.level), c.bottomSet ? o : c.capped);
        return true;
    case SideClose:
        out = QColor(0, 0, 0, 0);
        darken = false;
        return true;
    default:
        return false;
    }
}

QColor darkened(const QColor &colour, int factor) { return factor == 100 ? colour : colour.darker(factor); }

} // namespace LightPreview

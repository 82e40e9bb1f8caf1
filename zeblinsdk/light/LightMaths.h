#pragma once
// Small integer helpers of the effect engine: colours, the shape of a cycle, where a cell
// lies on the key grid, and the generator of the random effects.
#include "ZeblinSdkLight.h"

#include <cstdint>

namespace zeblinlight {

inline int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// A triangle over one cycle of 256: 0 at 0, 255 at 128, back to 0.
inline int triangle(int phase)
{
    phase &= 255;
    return phase < 128 ? phase * 2 : 511 - phase * 2;
}

// A smooth pulse for breathing: the triangle, squared.
inline int pulse(int phase)
{
    const int t = triangle(phase);
    return t * t / 255;
}

// Fully saturated colour on a colour wheel of 256 steps (0 red, 85 green, 170 blue).
LightRgb hueColour(int hue);

inline LightRgb rgb(int r, int g, int b) { return LightRgb{clampByte(r), clampByte(g), clampByte(b)}; }
inline bool isBlack(const LightRgb &c) { return c.red == 0 && c.green == 0 && c.blue == 0; }

// a weighted by w (0..255) over b.
inline LightRgb mixColours(const LightRgb &a, const LightRgb &b, int w)
{
    w = clampByte(w);
    return LightRgb{(a.red * w + b.red * (255 - w)) / 255, (a.green * w + b.green * (255 - w)) / 255,
                    (a.blue * w + b.blue * (255 - w)) / 255};
}

inline LightRgb scaleColour(const LightRgb &a, int w) { return mixColours(a, LightRgb{0, 0, 0}, w); }

inline void setColour(LightFrameRecord &r, const LightRgb &c)
{
    r.red = c.red;
    r.green = c.green;
    r.blue = c.blue;
}

inline void setSecondColour(LightFrameRecord &r, const LightRgb &c)
{
    r.red2 = c.red;
    r.green2 = c.green;
    r.blue2 = c.blue;
}

// Key grid geometry, in sixteenths of a key pitch. The centre lies between columns 10
// and 11 and rows 2 and 3.
struct GridGeometry
{
    int centreDistance[ZeblinLightKeyRecords]; // from the centre, sixteenths
    int angle[ZeblinLightKeyRecords];          // clockwise from straight up, 0..255
    int maxCentreDistance;
    // Distance between two cells, sixteenths.
    int distance(int cellA, int cellB) const;
};
const GridGeometry &gridGeometry();

// Where a cell comes in the order of a direction, 0..255: Right orders by column, Left by
// the reversed column, Up from the bottom row, Down from the top row, Dispersion from the
// centre out, Gather from the edge in, CW and UnCW by the angle round the centre. Unknown
// directions order as Right.
int directionOrder(int direction, int row, int column);

// xorshift32: the generator of every random choice; seeded by a Set call.
struct Generator
{
    uint32_t state = 1;
    void seed(uint32_t s) { state = s ? s : 0x6d2b79f5u; }
    uint32_t next()
    {
        uint32_t x = state;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        state = x;
        return x;
    }
    int below(int n) { return n > 0 ? int(next() % uint32_t(n)) : 0; }
};

// A settings record with its colours clamped to 0..255.
struct EffectSettings
{
    int mode = -1;
    int direction = 0;
    bool fullColour = false;
    LightRgb top{0, 0, 0};
    LightRgb bottom{0, 0, 0};
    void take(const colorInfoData &data);
};

// The records of the effects that keys and side zones share, for one LED at a phase of
// its cycle (0..255).
// Wave: in full colour the colour wheel; otherwise the level, between top and bottom.
void waveRecord(LightFrameRecord &r, int phase, const EffectSettings &s);
// Neon: in full colour the colour wheel; otherwise the top colour with the level.
void neonRecord(LightFrameRecord &r, int phase, const EffectSettings &s);
// Breath at a step: one breath every 128 steps, the next colour each breath in full colour.
void breathRecord(LightFrameRecord &r, uint32_t step, const EffectSettings &s);

} // namespace zeblinlight

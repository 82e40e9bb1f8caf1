#include "LightMaths.h"

#include <cmath>
#include <cstdlib>

namespace zeblinlight {

LightRgb hueColour(int hue)
{
    hue &= 255;
    // Six sectors of 256/6 steps: the rising and falling channel run 0..255 in each.
    const int sector = hue * 6 / 256;
    const int up = hue * 6 - sector * 256;
    const int down = 255 - up;
    switch (sector) {
    case 0: return LightRgb{255, up, 0};
    case 1: return LightRgb{down, 255, 0};
    case 2: return LightRgb{0, 255, up};
    case 3: return LightRgb{0, down, 255};
    case 4: return LightRgb{up, 0, 255};
    default: return LightRgb{255, 0, down};
    }
}

namespace {

int isqrt(int v)
{
    int r = int(std::sqrt(double(v)));
    while (r * r > v)
        --r;
    while ((r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

GridGeometry makeGeometry()
{
    GridGeometry g {};
    const double pi = std::acos(-1.0);
    g.maxCentreDistance = 1;
    for (int row = 0; row < ZeblinLightRows; ++row) {
        for (int column = 0; column < ZeblinLightColumns; ++column) {
            const int cell = row * ZeblinLightColumns + column;
            const double dx = column - (ZeblinLightColumns - 1) / 2.0;
            const double dy = row - (ZeblinLightRows - 1) / 2.0;
            g.centreDistance[cell] = int(std::lround(std::sqrt(dx * dx + dy * dy) * 16));
            if (g.centreDistance[cell] > g.maxCentreDistance)
                g.maxCentreDistance = g.centreDistance[cell];
            // Screen rows grow downwards: straight up is -dy.
            double a = std::atan2(dx, -dy) / (2 * pi);
            if (a < 0)
                a += 1;
            g.angle[cell] = int(a * 256) & 255;
        }
    }
    return g;
}

} // namespace

int GridGeometry::distance(int cellA, int cellB) const
{
    const int dx = cellA % ZeblinLightColumns - cellB % ZeblinLightColumns;
    const int dy = cellA / ZeblinLightColumns - cellB / ZeblinLightColumns;
    // Sixteenths: sqrt(256 (dx^2 + dy^2)); at most 16 * sqrt(21^2 + 5^2), about 345.
    static const struct Table
    {
        int v[ZeblinLightColumns * ZeblinLightColumns + ZeblinLightRows * ZeblinLightRows];
        Table()
        {
            for (int i = 0; i < int(sizeof(v) / sizeof(v[0])); ++i)
                v[i] = isqrt(i * 256);
        }
    } table;
    return table.v[dx * dx + dy * dy];
}

const GridGeometry &gridGeometry()
{
    static const GridGeometry geometry = makeGeometry();
    return geometry;
}

int directionOrder(int direction, int row, int column)
{
    const GridGeometry &g = gridGeometry();
    const int cell = row * ZeblinLightColumns + column;
    switch (direction) {
    case 1: return (ZeblinLightColumns - 1 - column) * 255 / (ZeblinLightColumns - 1);
    case 2: return (ZeblinLightRows - 1 - row) * 255 / (ZeblinLightRows - 1);
    case 3: return row * 255 / (ZeblinLightRows - 1);
    case 4: return g.centreDistance[cell] * 255 / g.maxCentreDistance;
    case 5: return 255 - g.centreDistance[cell] * 255 / g.maxCentreDistance;
    case 6: return g.angle[cell];
    case 7: return (256 - g.angle[cell]) & 255;
    default: return column * 255 / (ZeblinLightColumns - 1);
    }
}

void waveRecord(LightFrameRecord &r, int phase, const EffectSettings &s)
{
    if (s.fullColour) {
        setColour(r, hueColour(phase));
        r.level = 255;
    } else {
        r.level = triangle(phase);
        setColour(r, mixColours(s.top, s.bottom, r.level));
    }
}

void neonRecord(LightFrameRecord &r, int phase, const EffectSettings &s)
{
    if (s.fullColour) {
        setColour(r, hueColour(phase));
        r.level = 255;
    } else {
        setColour(r, s.top);
        r.level = triangle(phase);
    }
}

void breathRecord(LightFrameRecord &r, uint32_t step, const EffectSettings &s)
{
    setColour(r, s.fullColour ? hueColour(int(step / 128) * 48) : s.top);
    r.level = pulse(int(step) * 2);
}

void EffectSettings::take(const colorInfoData &data)
{
    mode = data.ledType;
    direction = data.ledDirection;
    fullColour = data.fullColorMode == 1;
    top = rgb(data.topColorR, data.topColorG, data.topColorB);
    bottom = rgb(data.bottomColorR, data.bottomColorG, data.bottomColorB);
}

} // namespace zeblinlight

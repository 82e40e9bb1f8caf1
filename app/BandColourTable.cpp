#include "BandColourTable.h"

namespace BandColourTable {

namespace {
struct Rgb
{
    int r, g, b;
};
const Rgb kRainbow[Size] = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {128, 255, 0},
                            {0, 255, 0},   {0, 255, 128}, {0, 255, 255}, {0, 128, 255},
                            {0, 0, 255},   {128, 0, 255}, {255, 0, 255}};
const Rgb kPrimaryFirst[Size] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 0, 255},
                                 {255, 128, 0}, {255, 255, 0}, {128, 255, 0}, {0, 255, 128},
                                 {0, 255, 255}, {0, 128, 255}, {128, 0, 255}};
} // namespace

QColor colour(Table table, int index)
{
    if (index < 0 || index >= Size)
        return QColor();
    const Rgb &c = (table == PrimaryFirst ? kPrimaryFirst : kRainbow)[index];
    return QColor(c.r, c.g, c.b, 255);
}

} // namespace BandColourTable

#pragma once
// The two colour tables of the music mode: eleven colours each, alpha 255.

#include <QColor>

namespace BandColourTable {

enum Table {
    Rainbow = 0,      // around the hue circle by 30 degrees, red to magenta
    PrimaryFirst = 1, // the same colours, red, green, blue and magenta first
};

constexpr int Size = 11;

// The colour at index 0..10 of a table; an invalid QColor outside that range.
QColor colour(Table table, int index);

} // namespace BandColourTable

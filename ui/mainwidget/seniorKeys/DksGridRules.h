#pragma once
// The rules of the DKS action grid, without widgets: what a click on a held bar leaves of
// its row, how a bar dragged to a width changes the row, and which bars are drawn joined.
// A row holds the four stage columns of one bound key.

#include <array>
#include <cstddef>

// The value of one grid cell.
enum DksCellState : int {
    DksNoAction = 0,   // nothing at this stage
    DksSingle = 1,     // one action at this stage
    DksHeld = 2,       // held to the next stage; continues a hold that ends here
    DksHeldAnew = 3,   // held to the next stage as a hold of its own, never joined to the one before
};

// The stage columns, in grid order: two on the way down, two on the way up.
enum DksStage : int {
    DksStageDown1 = 0,
    DksStageDown2 = 1,
    DksStageUp1 = 2,
    DksStageUp2 = 3,
};

namespace DksGridRules {

using Row = std::array<int, 4>;

inline bool isHeld(int value)
{
    return value == DksHeld || value == DksHeldAnew;
}

// The row after a click on the held cell of column k: the whole hold of that segment goes,
// and a hold that began where it ended becomes a plain one. Column 3 never changes; a
// click in column 3 or on a cell that is not held changes nothing.
Row barClick(const Row &row, int k);

// Applies a dragged bar of width w, anchored in column `anchor`, to the edited row
// (`last`: the width applied before; P the column pitch). Returns true when the row counts
// as changed (every width above 10 px that differs from the last one). Column 3 is never
// written.
bool applyBarWidth(Row *row, int anchor, int w, int last, int P);

// The joined bar drawn over a row: start column and number of pitches, false when none.
bool joinedBar(const Row &row, int *start, int *pitches);

// 1 plus the number of consecutive cells right of the anchor that hold no action: the
// pitches a bar dragged from the anchor may cover.
int freeColumns(const Row &row, int anchor);

} // namespace DksGridRules

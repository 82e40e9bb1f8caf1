#include "ui/mainwidget/seniorKeys/DksGridRules.h"

namespace DksGridRules {

Row barClick(const Row &row, int k)
{
    if (k < 0 || k > 2 || !isHeld(row[std::size_t(k)]))
        return row;
    const int a = row[0], b = row[1], c = row[2];
    Row out = row;
    auto set = [&out](int v0, int v1, int v2) {
        out[0] = v0;
        out[1] = v1;
        out[2] = v2;
    };
    if (a == 2 && b == 2 && c == 2) {
        set(0, 0, 0);
    } else if (a == 2 && b == 2 && c == 3) {
        k == 2 ? set(2, 2, 0) : set(0, 0, 2);
    } else if (a == 2 && b == 3 && c == 2) {
        k == 0 ? set(0, 2, 2) : set(2, 0, 0);
    } else if (a == 2 && b == 3 && c == 3) {
        k == 0 ? set(0, 2, 3) : k == 1 ? set(2, 0, 2) : set(2, 3, 0);
    } else if (a == 2 && b == 2 && !isHeld(c)) {
        set(0, 0, c);
    } else if (a != 2 && isHeld(b) && c == 2) {
        set(a, 0, 0);
    } else {
        out[std::size_t(k)] = 0;
        if (k < 2 && out[std::size_t(k + 1)] == DksHeldAnew)
            out[std::size_t(k + 1)] = DksHeld;
    }
    return out;
}

bool applyBarWidth(Row *row, int anchor, int w, int last, int P)
{
    if (w == last || w <= 10)
        return false;
    Row &t = *row;
    const int h = P / 2 + 5;
    if (w > last) {
        if (h < w && w < P) {
            if (anchor == 0) {
                t[0] = 2;
                if (t[1] == 2)
                    t[1] = 3;
            } else if (anchor == 1) {
                if (t[0] == 2 || t[2] == 2 || t[2] == 1) {
                    t[1] = 3;
                    if (t[2] == 2)
                        t[2] = 3;
                } else {
                    t[1] = 2;
                }
            } else if (anchor == 2) {
                t[2] = isHeld(t[1]) ? 3 : 2;
            }
        } else if (P + h < w && w < 2 * P) {
            if (anchor == 0) {
                t[1] = 2;
                if (t[2] == 2)
                    t[2] = 3;
            } else if (anchor == 1) {
                t[2] = 2;
            }
        } else if (w > 2 * P + h) {
            if (anchor == 0 && t[2] == 0)
                t[2] = 2;
        }
    } else {
        if (anchor == 0) {
            if (P + h < w && w < 2 * P + h)
                t[2] = 0;
            else if (h < w && w < P + h)
                t[1] = 0;
            else if (w < h)
                t[0] = 1;
        } else if (anchor == 1) {
            // Two pitches right of this anchor is column 3, which holds no segment: a
            // single action there stays.
            if (h < w && w < P + h)
                t[2] = 0;
            else if (w < h)
                t[1] = 1;
        } else if (anchor == 2) {
            if (w < h)
                t[2] = 1;
        }
    }
    return true;
}

bool joinedBar(const Row &row, int *start, int *pitches)
{
    if (row[0] == 2 && row[1] == 2 && row[2] == 2) {
        *start = 0;
        *pitches = 3;
    } else if (row[0] == 2 && row[1] == 2) {
        *start = 0;
        *pitches = 2;
    } else if (isHeld(row[1]) && row[2] == 2) {
        *start = 1;
        *pitches = 2;
    } else {
        return false;
    }
    return true;
}

int freeColumns(const Row &row, int anchor)
{
    int free = 1;
    for (int c = anchor + 1; c < 4; ++c) {
        const int v = row[std::size_t(c)];
        if (v == 1 || v == 2 || v == 3)
            break;
        ++free;
    }
    return free;
}

} // namespace DksGridRules

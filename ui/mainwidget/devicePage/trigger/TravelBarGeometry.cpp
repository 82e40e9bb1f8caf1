#include "TravelBarGeometry.h"

#include <QtGlobal>

void TravelBarGeometry::setAreaSize(int width, int height)
{
    m_areaWidth = width;
    m_areaHeight = height;
}

void TravelBarGeometry::setLevelCount(int n)
{
    m_levelCount = n;
    m_boundaries.clear();
    m_cellHeight = n > 0 ? m_areaHeight / n - kCellGap : 0;
    for (int i = 1; i < n; ++i)
        m_boundaries.append(cellTop(i));
}

int TravelBarGeometry::clampLevel(int level) const
{
    if (!hasBoundaries())
        return 0;
    return qBound(1, level, int(m_boundaries.size()));
}

int TravelBarGeometry::boundaryY(int level) const
{
    if (!hasBoundaries())
        return 0;
    return m_boundaries.at(clampLevel(level) - 1);
}

TravelBarGeometry::Match TravelBarGeometry::matchLevel(int y) const
{
    if (!hasBoundaries())
        return {0, y};
    const int last = int(m_boundaries.size());
    if (y <= m_boundaries.first())
        return {1, m_boundaries.first()};
    if (y >= m_boundaries.last())
        return {last, m_boundaries.last()};
    for (int i = 1; i < last; ++i) {
        const int below = m_boundaries.at(i);
        if (below <= y)
            continue;
        const int above = m_boundaries.at(i - 1);
        const int down = below - y;
        const int up = y - above;
        if (down > up)
            return {i, above};
        return {i + 1, below};
    }
    return {last, m_boundaries.last()};
}

TravelBarGeometry::Zone TravelBarGeometry::zoneAt(int x) const
{
    if (x > barLeft() - kZoneWidth && x < barLeft())
        return PressZone;
    if (x > barRight() && x < barRight() + kZoneWidth)
        return ReleaseZone;
    return NoZone;
}

int TravelBarGeometry::handleX(Zone zone) const
{
    return zone == PressZone ? barLeft() - kHandleInset : barRight() + kHandleInset;
}

bool TravelBarGeometry::hitsHandle(Zone zone, int x, int y, int markerY) const
{
    if (zone == NoZone)
        return false;
    const int hx = handleX(zone);
    return x > hx - kHandleHalf && x < hx + kHandleHalf && y - kHandleHalf < markerY && markerY < y + kHandleHalf;
}

#pragma once
// Where the travel bar of the trigger page puts its cells, boundaries and marker zones, and
// how a pointer position snaps to a travel level. Plain numbers, no widgets.
//
// The column holds n cells of 0.1 mm each, 5 pixels below the top; level L (1 .. n - 1) is
// the boundary below the first L cells. The last cell is laid out but not drawn, so the
// lowest level sits at the bottom edge of the visible column.

#include <QVector>

class TravelBarGeometry
{
public:
    static constexpr int kTop = 5;
    static constexpr int kCellGap = 2;
    static constexpr int kZoneWidth = 20;   // the marker zones left and right of the column
    static constexpr int kHandleInset = 15; // handle centre from the column's edge
    static constexpr int kHandleHalf = 7;   // half the handle's hit box, both ways

    enum Zone { NoZone = -1, PressZone = 0, ReleaseZone = 2 };

    void setAreaSize(int width, int height);
    // Recomputes the cell height and the boundaries from the area height.
    void setLevelCount(int n);
    void setBarWidth(int width) { m_barWidth = width; }

    int areaWidth() const { return m_areaWidth; }
    int areaHeight() const { return m_areaHeight; }
    int levelCount() const { return m_levelCount; }
    int cellHeight() const { return m_cellHeight; }
    int barWidth() const { return m_barWidth; }
    const QVector<int> &boundaries() const { return m_boundaries; }

    // Markers need at least one boundary (n >= 2).
    bool hasBoundaries() const { return !m_boundaries.isEmpty(); }
    // The nearest level the markers may take: 1 .. n - 1 (0 while there is none).
    int clampLevel(int level) const;
    // The boundary of a level held to 1 .. n - 1 (0 while there is none).
    int boundaryY(int level) const;
    // Top of cell i (0 .. n - 1).
    int cellTop(int i) const { return kTop + i * (m_cellHeight + kCellGap); }

    // The level a pointer at y snaps to, and its boundary: above the first boundary level 1,
    // below the last n - 1, otherwise the nearer boundary, the lower one on a tie. Level 0
    // and y unchanged while there is no boundary.
    struct Match
    {
        int level = 0;
        int y = 0;
    };
    Match matchLevel(int y) const;

    int centreX() const { return m_areaWidth / 2; }
    int barLeft() const { return centreX() - m_barWidth / 2; }
    int barRight() const { return centreX() + m_barWidth / 2; }
    // The zone beside the column that x falls into (both bounds exclusive).
    Zone zoneAt(int x) const;
    int handleX(Zone zone) const;
    // Whether (x, y) hits the handle of a side marker last drawn at markerY.
    bool hitsHandle(Zone zone, int x, int y, int markerY) const;

private:
    int m_areaWidth = 0;
    int m_areaHeight = 0;
    int m_levelCount = 10;
    int m_cellHeight = 0;
    int m_barWidth = 100;
    QVector<int> m_boundaries;
};

#pragma once
// The painted travel bar of the trigger page: a column of rounded cells, one per 0.1 mm of
// key travel, with one common marker (plain mode) or a press marker left and a release
// marker right of it (secondary-sensitivity mode). The markers are dragged with the mouse
// and snap to the cell boundaries; each paint reports the level under every marker it drew.
// The top cells can be filled with a gradient showing a pressed key's live travel.
// From the keyboard the keys step the travel the marker's text shows (the release marker's
// counts from the bottom): Up raises it by 0.1 mm and Down lowers it, Page Up and Page Down
// by five, Home and End to the least and the most; with one marker Right and Left step it
// as Up and Down, with two Left takes the press marker and Right the release marker. A
// marker moved by a key lands where a drag to that level puts it, with the same reports.
// A screen reader meets a spin box that says the marker's name and its travel in mm.
//
// The setters that only place things do not repaint; the caller repaints when it is done.

#include "TravelBarGeometry.h"
#include "app/widgets/AccessibleControls.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class DSensitivityShowWidget : public QWidget, public AccessibleControls::ValueSource
{
    Q_OBJECT
public:
    enum Marker { PressMarker = 0, CommonMarker = 1, ReleaseMarker = 2 };
    // The marker texts' family, and the installed one of the same metrics used where it
    // is missing (a wider stand-in would not fit beside the column).
    static constexpr const char *kFamily = "Microsoft YaHei";
    static constexpr const char *kFallbackFamily = "WenQuanYi Micro Hei";
    // The travel Page Up and Page Down step, in levels of 0.1 mm.
    static constexpr int kPageStep = 5;

    explicit DSensitivityShowWidget(QWidget *parent = nullptr);

    void setShowAreaSize(int width, int height);
    void setLevelCount(int n);
    void setShowColors(QColor cell, QColor live, QColor third, QColor markerText, QColor background);
    void setBarWidth(int width);
    // Marker levels are held to 1 .. n - 1.
    void setStrengthNum_C(int level);
    void setStrengthNum_L(int level);
    void setStrengthNum_R(int level);
    // Cells filled from the top, held to 0 .. n; repaints when the fill is shown and the
    // number changed.
    void setDynamicDisplayNum(int levels);
    void setSecondarySensitivity(int on);
    void setDynamicDisplayShow(bool on);
    // While on, the release marker stays strictly above the press marker.
    void setQuickTriggerMode(bool on);

    const TravelBarGeometry &geometryTable() const { return m_geometry; }
    int levelCount() const { return m_geometry.levelCount(); }
    int secondarySensitivity() const { return m_nSecondarySensitivity; }
    bool isQuickTriggerMode() const { return m_bQuickTriggerMode; }
    bool isDynamicDisplayShown() const { return m_bDynamicDisplayShow; }
    int dynamicDisplayNum() const { return m_nDynamicDisplayNum; }
    // The levels of the last match of each marker.
    int currentLevel(Marker marker) const;
    // The colour of the live fill in cell i.
    QColor liveColour(int i) const;

    // The marker the keys move: the common one with one marker, else the press or the
    // release marker, whichever was taken last (the press marker at first).
    Marker keyMarker() const;
    // What a screen reader calls each marker.
    void setMarkerNames(const QString &common, const QString &press, const QString &release);
    // The key marker's travel as its text shows it (the release marker counts from the bottom).
    int accessibleValue() const override;
    int accessibleMinimum() const override { return 1; }
    int accessibleMaximum() const override { return qMax(1, m_geometry.levelCount() - 1); }
    void setAccessibleValue(int value) override;
    QString accessibleValueText() const override;
    QString accessibleCurrentName() const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::SpinBox; }

signals:
    void sigCurrentStrengthNumBack(int whereData, int StrengthNum);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The level a marker's pointer snaps to now.
    int pointerLevel(Marker marker) const;
    void moveKeyMarker(int level);
    int match(Marker marker, int y);
    void drawMarkerText(QPainter &painter, const QColor &colour, int x, int y, int level);

    TravelBarGeometry m_geometry;
    QColor m_cellColour{92, 92, 126};
    QColor m_liveColour{255, 143, 31};
    QColor m_thirdColour{70, 70, 70};
    QColor m_markerTextColour{255, 143, 31};
    QColor m_backgroundColour{26, 27, 49};
    int m_nDynamicDisplayNum = 0;
    int m_nSecondarySensitivity = 0;
    bool m_bDynamicDisplayShow = true;
    bool m_bQuickTriggerMode = false;
    bool m_bDragging = false;
    int m_nPointerY_C = 0;
    int m_nPointerY_L = 0;
    int m_nPointerY_R = 0;
    int m_nActiveMarker = CommonMarker;
    QPixmap m_pixCommon;
    QPixmap m_pixPress;
    QPixmap m_pixRelease;
    int m_nLastDrawnY_L = -1;
    int m_nLastDrawnY_R = -1;
    int m_nRed = 0, m_nGreen = 0, m_nBlue = 0;
    int m_nRedStep = 0, m_nGreenStep = 0, m_nBlueStep = 0;
    int m_nLevel_C = 0;
    int m_nLevel_L = 0;
    int m_nLevel_R = 0;
    int m_nSavedLevel_L = 0;
    int m_nSavedLevel_R = 0;
    QString m_markerNames[3];
};

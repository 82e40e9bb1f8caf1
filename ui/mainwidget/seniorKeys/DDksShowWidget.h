#pragma once
// The action grid of one DKS record: four rows (the bound keys K1 to K4) by four stage
// columns. A click on a node sets or clears a single action (reported at the press); from
// the handle right of a node holding one, a drag grows or shrinks a held bar; a click on
// a bar removes its hold (both reported at the release). The widget edits its own copy of
// the record and never calls the store.
//
// From the keyboard the arrows move a cursor over the nodes; Space or Enter acts on the
// cursor's cell as a click on it; Shift+Right and Shift+Left grow and shrink a held bar from
// a node holding one action, one stage a press, as a drag from its handle does, and the row
// is reported when Shift is let go.
//
// A screen reader meets a grid named by its accessible name when the focus comes; once a
// key moved the cursor or changed a cell it is named by the cursor's cell (its row's key,
// its stage with its travel, what it holds) and says each new one.

#include "app/widgets/AccessibleControls.h"
#include "sdk/ZeblinSdkXml.h"
#include "ui/mainwidget/seniorKeys/DksGridRules.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class DDksShowWidget : public QWidget, public AccessibleControls::ValueSource
{
    Q_OBJECT
public:
    explicit DDksShowWidget(QWidget *parent = nullptr);

    // Stores the size and places the grid lines (the host passes its container's size).
    void setGeometryGrid(int width, int height);
    // Takes a copy of the record and repaints; emits nothing.
    void setSeniorKeyInfo(SeniorKeyInfo info);
    SeniorKeyInfo getSeniorKeyInfo() const { return m_seniorKeyInfo; }

    // Geometry, for the host and the tests.
    int columnPitch() const { return m_columnPitch; }
    int rowPitch() const { return m_rowPitch; }
    QPoint nodeCentre(int column, int row) const;
    bool isDragArmed() const { return m_dragArmed; }
    int cursorRow() const { return m_keyRow; }
    int cursorColumn() const { return m_keyColumn; }

    // What the rows and columns are called after their number and stage ("A", "1.5mm"),
    // for a screen reader; none where empty.
    void setRowKeys(const QStringList &keys);
    void setStageTravels(const QStringList &travels);
    // The cursor's cell as a screen reader reads it: "Key 1 A, Light Press 1.5mm: Held".
    QString cellText() const;

    // The cursor's cell: its state (DksCellState) and how a screen reader reads it.
    int accessibleValue() const override;
    int accessibleMinimum() const override { return DksNoAction; }
    int accessibleMaximum() const override { return DksHeldAnew; }
    // Sets or clears the single action of the cursor's cell as a click does; a held cell
    // is left alone.
    void setAccessibleValue(int value) override;
    QString accessibleValueText() const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::Table; }
    QString accessibleCurrentName() const override;

signals:
    void sigDksPageMouseMovePointXY(int posX, int posY);
    void sigTheSeniorKeyInfoStuNeedUpdate_DKS();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // A click on a node (set or clear its single action, reported now) or on a held bar
    // (its hold goes, reported at the release).
    void clickNode(int row, int column);
    void clickBar(int row, int column);
    void reportEditedRow();
    void keyDrag(int step);
    void endKeyDrag();
    // Tells a screen reader the cursor's cell changed: by the grid's new name once it is
    // named by its cell, else as a new value.
    void tellCell();
    int cellValue(int row, int column) const;
    void copyGridFromRecord();
    void hoverScan(const QPoint &pos);
    void dragTo(const QPoint &pos);
    void paintCells(class QPainter &painter) const;
    void paintDragPreview(QPainter &painter) const;

    int m_accentRed = 0;
    int m_accentGreen = 0;
    int m_accentBlue = 0;
    bool m_hasSeniorKeyInfo = false;
    SeniorKeyInfo m_seniorKeyInfo;
    bool m_mousePressed = false;
    int m_width = 0;
    int m_height = 0;
    int m_columnCount = 4;
    int m_rowCount = 4;
    QList<int> m_columnXs;
    QList<int> m_rowYs;
    QList<int> m_columnMids;
    int m_columnPitch = 0;
    int m_rowPitch = 0;
    QPixmap m_nodePixmap;
    QPixmap m_nodeSelPixmap;
    bool m_hoverActive = false;
    int m_hoverX = 0;
    int m_hoverY = 0;
    int m_hoverColumn = 0;
    int m_hoverRow = 0;
    int m_mousePressPosX = 0;
    int m_mousePressPosY = 0;
    bool m_dragArmed = false;
    int m_dragPosX = 0;
    int m_dragPosY = 0;
    bool m_dragStarted = false;
    int m_lastDragWidth = 0;
    bool m_passedMidpoint = false;
    int m_maxColumnsRight = 0;
    int m_freeColumns = 0;
    int m_gridRowMajor[16] = {};
    int m_gridColumnMajor[16] = {};
    DksGridRules::Row m_OneHorizontalKeysTypeTemp = {};
    // The row m_OneHorizontalKeysTypeTemp belongs to: the clicked bar's or the drag anchor's.
    int m_editedRow = 0;
    bool m_rowChanged = false;
    int m_keyRow = 0;
    int m_keyColumn = 0;
    // A bar grown or shrunk with Shift and the arrows, from the cursor's node.
    bool m_keyDragActive = false;
    int m_keyDragPitches = 0;
    // Named by the cursor's cell (after a key since the focus came).
    bool m_namedByCell = false;
    QStringList m_rowKeys;
    QStringList m_stageTravels;
};

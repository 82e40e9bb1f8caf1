// The DKS action grid: node toggles at the press, bar clicks and drags applied at the
// release, the drag handle, what the grid paints, and the same edits from the keyboard.

#include "ZeblinTestMain.h"

#include "tests/widgets/WidgetShots.h"
#include "app/DDataManager.h"
#include "app/keyfunction/SeniorKeyRecord.h"
#include "ui/mainwidget/seniorKeys/DDksShowWidget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSignalSpy>

using Row = DksGridRules::Row;
Q_DECLARE_METATYPE(Row)

namespace {

// 400 x 200: pitch 100 x 50, column lines at 20, 120, 220, 320, row lines at 15, 65, 115, 165.
constexpr int Width = 400;
constexpr int Height = 200;

struct Grid
{
    Grid()
    {
        widget.resize(Width, Height);
        widget.setGeometryGrid(Width, Height);
    }
    void setRows(const QList<Row> &rows)
    {
        SeniorKeyInfo record = SeniorKeyRecord::newRecord(SeniorKeyDks, 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 4; ++c)
                record.dksGrid[r * 4 + c] = rows.at(r)[size_t(c)];
        widget.setSeniorKeyInfo(record);
    }
    Row row(int r) const
    {
        const SeniorKeyInfo record = widget.getSeniorKeyInfo();
        return {record.dksGrid[r * 4], record.dksGrid[r * 4 + 1], record.dksGrid[r * 4 + 2], record.dksGrid[r * 4 + 3]};
    }
    void send(QEvent::Type type, QPoint pos, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, widget.mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
    void move(QPoint pos, bool held = false) { send(QEvent::MouseMove, pos, held ? Qt::LeftButton : Qt::NoButton); }
    void press(QPoint pos) { send(QEvent::MouseButtonPress, pos, Qt::LeftButton); }
    void release(QPoint pos) { send(QEvent::MouseButtonRelease, pos, Qt::NoButton); }
    // A click as the pointer gives it: a move there, the press, the release.
    void click(QPoint pos)
    {
        move(pos);
        press(pos);
        release(pos);
    }
    QPoint node(int column, int row) const { return widget.nodeCentre(column, row); }
    // A key as it comes while Shift may be held: no Shift press or release of its own.
    void key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(&widget, &event);
    }
    void tap(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        key(QEvent::KeyPress, k, modifiers);
        key(QEvent::KeyRelease, k, modifiers);
    }
    // The cursor to a node with the arrows, from wherever it is.
    void cursorTo(int column, int row)
    {
        while (widget.cursorColumn() < column)
            tap(Qt::Key_Right);
        while (widget.cursorColumn() > column)
            tap(Qt::Key_Left);
        while (widget.cursorRow() < row)
            tap(Qt::Key_Down);
        while (widget.cursorRow() > row)
            tap(Qt::Key_Up);
    }

    DDksShowWidget widget;
};

QList<int> steadily(int from, int to)
{
    QList<int> offsets;
    for (int dx = from; from <= to ? dx <= to : dx >= to; dx += from <= to ? 5 : -5)
        offsets << dx;
    return offsets;
}

// What the grid tells the accessibility bus, while recorded.
QList<QAccessible::Event> s_told;
void recordAccessibleEvent(QAccessibleEvent *event)
{
    s_told.append(event->type());
}

QColor accent()
{
    const QColor c = ThemeColourRecord::colour(DDataManager::getInstance()->getThemeColors().TextCheckedColor);
    return QColor(c.red(), c.green(), c.blue());
}

} // namespace

class DksGridTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DDataManager::getInstance()->loadTheme(0); }
    void barClick_data();
    void barClick();
    void toggleAtThePress();
    void dragHandle_data();
    void dragHandle();
    void drags_data();
    void drags();
    void setRecordIsSilent();
    void paints();
    void keysClickNodesAndBars();
    void keysGrowBarsAsADrag_data();
    void keysGrowBarsAsADrag();
    void screenReaderReadsTheCursorCell();
    void screenReaderHearsEachCellReached();
};

void DksGridTest::barClick_data()
{
    QTest::addColumn<Row>("before");
    QTest::addColumn<int>("column");
    QTest::addColumn<Row>("after");
    // Column 3 holds 1 throughout: no bar click changes it.
    const auto add = [](const char *name, Row before, int k, Row after) {
        before[3] = 1;
        after[3] = 1;
        QTest::newRow(name) << before << k << after;
    };
    add("2,2,2 k0", {2, 2, 2}, 0, {0, 0, 0});
    add("2,2,2 k1", {2, 2, 2}, 1, {0, 0, 0});
    add("2,2,2 k2", {2, 2, 2}, 2, {0, 0, 0});
    add("2,2,3 k0", {2, 2, 3}, 0, {0, 0, 2});
    add("2,2,3 k1", {2, 2, 3}, 1, {0, 0, 2});
    add("2,2,3 k2", {2, 2, 3}, 2, {2, 2, 0});
    add("2,3,2 k0", {2, 3, 2}, 0, {0, 2, 2});
    add("2,3,2 k1", {2, 3, 2}, 1, {2, 0, 0});
    add("2,3,2 k2", {2, 3, 2}, 2, {2, 0, 0});
    add("2,3,3 k0", {2, 3, 3}, 0, {0, 2, 3});
    add("2,3,3 k1", {2, 3, 3}, 1, {2, 0, 2});
    add("2,3,3 k2", {2, 3, 3}, 2, {2, 3, 0});
    add("2,2,x k0", {2, 2, 1}, 0, {0, 0, 1});
    add("2,2,x k1", {2, 2, 0}, 1, {0, 0, 0});
    add("y,2,2 k1", {1, 2, 2}, 1, {1, 0, 0});
    add("y,2,2 k2", {0, 2, 2}, 2, {0, 0, 0});
    add("y,3,2 k1", {0, 3, 2}, 1, {0, 0, 0});
    add("y,3,2 k2", {1, 3, 2}, 2, {1, 0, 0});
    add("y,3,2 k0 (y = 3)", {3, 3, 2}, 0, {3, 0, 0});
    add("other k0", {2, 1, 0}, 0, {0, 1, 0});
    add("other k0, 3 after", {2, 3, 1}, 0, {0, 2, 1});
    add("other k1, 3 after", {1, 3, 3}, 1, {1, 0, 2});
    add("other k1", {1, 2, 1}, 1, {1, 0, 1});
    add("other k2", {1, 3, 3}, 2, {1, 3, 0});
    add("other k2 alone", {0, 0, 2}, 2, {0, 0, 0});
    add("not held: no change", {1, 0, 1}, 1, {1, 0, 1});
    // A held cell in column 3 (never produced here) is no bar.
    QTest::newRow("column 3 held") << Row{0, 0, 0, 2} << 3 << Row{0, 0, 0, 2};
}

void DksGridTest::barClick()
{
    QFETCH(Row, before);
    QFETCH(int, column);
    QFETCH(Row, after);
    Grid grid;
    grid.setRows({{1, 0, 0, 0}, before});
    QSignalSpy updates(&grid.widget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    // Half-way along the bar of that column, off every node.
    const QPoint at = grid.node(column, 1) + QPoint(45, 0);
    grid.move(at);
    grid.press(at);
    QCOMPARE(updates.size(), 0);
    QCOMPARE(grid.row(1), before);
    grid.release(at);
    QCOMPARE(grid.row(1), after);
    QCOMPARE(updates.size(), after == before ? 0 : 1);
    QCOMPARE(grid.row(0), (Row{1, 0, 0, 0}));
}

void DksGridTest::toggleAtThePress()
{
    Grid grid;
    grid.setRows({});
    QSignalSpy updates(&grid.widget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    const QPoint at = grid.node(2, 3);
    grid.move(at);
    grid.press(at);
    QCOMPARE(updates.size(), 1);
    QCOMPARE(grid.row(3), (Row{0, 0, 1, 0}));
    grid.release(at);
    QCOMPARE(updates.size(), 1);
    grid.click(at + QPoint(-7, 7));
    QCOMPARE(updates.size(), 2);
    QCOMPARE(grid.row(3), (Row{0, 0, 0, 0}));
    // Just outside the node: a press on an empty line changes nothing.
    grid.click(at + QPoint(-8, 0));
    QCOMPARE(updates.size(), 2);
    // The last column toggles like any other.
    grid.click(grid.node(3, 0));
    QCOMPARE(grid.row(0), (Row{0, 0, 0, 1}));
}

void DksGridTest::dragHandle_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("armed");
    for (int dx = 3; dx <= 9; ++dx)
        QTest::addRow("single in column 0, +%d px", dx) << Row{1, 0, 0, 0} << 0 << dx << (dx >= 5 && dx <= 7);
    QTest::newRow("single in column 2") << Row{0, 0, 1, 0} << 2 << 6 << true;
    QTest::newRow("single in column 3") << Row{0, 0, 0, 1} << 3 << 6 << false;
    QTest::newRow("empty node") << Row{0, 0, 0, 0} << 1 << 6 << false;
    QTest::newRow("held node") << Row{2, 0, 0, 0} << 0 << 6 << false;
    QTest::newRow("held anew") << Row{2, 3, 0, 0} << 1 << 6 << false;
}

void DksGridTest::dragHandle()
{
    QFETCH(Row, row);
    QFETCH(int, column);
    QFETCH(int, dx);
    QFETCH(bool, armed);
    Grid grid;
    grid.setRows({{}, row});
    const QPoint at = grid.node(column, 1) + QPoint(dx, 0);
    grid.move(at);
    QCOMPARE(grid.widget.isDragArmed(), armed);
    QCOMPARE(grid.widget.cursor().shape(), armed ? Qt::SizeHorCursor : Qt::ArrowCursor);
    if (armed) {
        // A press on the handle does not toggle the node.
        QSignalSpy updates(&grid.widget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
        grid.press(at);
        grid.release(at);
        QCOMPARE(updates.size(), 0);
        QCOMPARE(grid.row(1), row);
    }
}

void DksGridTest::drags_data()
{
    QTest::addColumn<Row>("before");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<Row>("after");
    QTest::newRow("column 0 over an empty row") << Row{1, 0, 0, 1} << 0 << steadily(6, 400) << Row{2, 2, 2, 1};
    QTest::newRow("one pitch from column 0") << Row{1, 0, 0, 0} << 0 << steadily(6, 70) << Row{2, 0, 0, 0};
    QTest::newRow("two pitches from column 0") << Row{1, 0, 0, 0} << 0 << steadily(6, 170) << Row{2, 2, 0, 0};
    QTest::newRow("stops before a single action") << Row{1, 1, 0, 0} << 0 << steadily(6, 400) << Row{2, 1, 0, 0};
    QTest::newRow("from column 1 after a hold") << Row{2, 1, 0, 0} << 1 << steadily(6, 300) << Row{2, 3, 2, 0};
    QTest::newRow("from column 1 over an empty row") << Row{0, 1, 0, 0} << 1 << steadily(6, 300) << Row{0, 2, 2, 0};
    QTest::newRow("from column 2") << Row{0, 0, 1, 1} << 2 << steadily(6, 300) << Row{0, 0, 2, 1};
    QTest::newRow("from column 2 after a hold") << Row{0, 2, 1, 0} << 2 << steadily(6, 300) << Row{0, 2, 3, 0};
    QTest::newRow("shrunk below h") << Row{1, 0, 0, 0} << 0 << (steadily(6, 80) + steadily(75, 20)) << Row{1, 0, 0, 0};
    QTest::newRow("shrunk from three pitches to one")
        << Row{1, 0, 0, 0} << 0 << (steadily(6, 400) + steadily(290, 80)) << Row{2, 0, 0, 0};
    QTest::newRow("a jump to 10 px or less keeps") << Row{1, 0, 0, 0} << 0 << (steadily(6, 80) + QList<int>{4})
                                                   << Row{2, 0, 0, 0};
    QTest::newRow("left of the anchor keeps") << Row{1, 0, 0, 0} << 0 << (steadily(6, 80) + QList<int>{-30})
                                              << Row{2, 0, 0, 0};
    // Two pitches right of column 1 is column 3: its single action stays.
    QTest::newRow("shrunk from column 1 keeps column 3")
        << Row{0, 1, 0, 1} << 1 << (steadily(6, 300) + steadily(190, 160)) << Row{0, 2, 2, 1};
}

void DksGridTest::drags()
{
    QFETCH(Row, before);
    QFETCH(int, column);
    QFETCH(QList<int>, offsets);
    QFETCH(Row, after);
    Grid grid;
    grid.setRows({{1, 0, 1, 0}, before});
    QSignalSpy updates(&grid.widget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    const QPoint start = grid.node(column, 1) + QPoint(6, 0);
    grid.move(start);
    QVERIFY(grid.widget.isDragArmed());
    grid.press(start);
    QPoint at = start;
    for (int dx : offsets) {
        at = grid.node(column, 1) + QPoint(dx, 0);
        grid.move(at, true);
        grid.widget.grab(); // the preview is drawn while the row is pending
        QCOMPARE(grid.row(1), before);
    }
    QCOMPARE(updates.size(), 0);
    grid.release(at);
    QCOMPARE(grid.row(1), after);
    QCOMPARE(updates.size(), 1);
    QCOMPARE(grid.row(0), (Row{1, 0, 1, 0}));
    QVERIFY(!grid.widget.isDragArmed());
}

void DksGridTest::setRecordIsSilent()
{
    Grid grid;
    QSignalSpy updates(&grid.widget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    grid.setRows({{2, 2, 2, 1}, {1}, {}, {0, 0, 0, 1}});
    grid.setRows({});
    QCOMPARE(updates.size(), 0);
    // The move signal comes with every move.
    QSignalSpy moves(&grid.widget, &DDksShowWidget::sigDksPageMouseMovePointXY);
    grid.move(QPoint(33, 44));
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves.at(0).at(0).toInt(), 33);
    QCOMPARE(moves.at(0).at(1).toInt(), 44);
}

void DksGridTest::paints()
{
    for (int theme : {0, 1}) {
        DDataManager::getInstance()->loadTheme(theme);
        const QColor bar = accent();
        Grid grid;
        grid.widget.setAutoFillBackground(true);
        QPalette palette = grid.widget.palette();
        palette.setColor(QPalette::Window,
                         ThemeColourRecord::colour(DDataManager::getInstance()->getThemeColors().DeviceRightBgColor));
        grid.widget.setPalette(palette);
        // Before a record: lines and default nodes, no bar anywhere.
        const QImage empty = grid.widget.grab().toImage();
        grid.setRows({{2, 3, 2, 1}, {2, 2, 2, 1}, {1, 0, 1, 0}, {2, 3, 1, 7}});
        const QImage painted = grid.widget.grab().toImage();
        const int gap = grid.node(1, 0).x() - 9; // just left of where two pieces meet
        const auto at = [&](const QImage &image, int column, int row, int dx, int dy) {
            const QPoint p = grid.node(column, row) + QPoint(dx, dy);
            return image.pixelColor(p);
        };
        for (int row = 0; row < 4; ++row)
            QVERIFY(at(empty, 0, row, 50, 5) != bar);
        // Row 0: 2 | 3,2 joined. Row 1: one bar over three pitches. Row 3: 2 | 3 as two pieces.
        QCOMPARE(at(painted, 0, 0, 50, 5), bar);
        QCOMPARE(at(painted, 1, 0, 100, 7), bar); // the joined bar of columns 1 and 2
        QCOMPARE(at(painted, 0, 1, 100, 7), bar);
        QCOMPARE(at(painted, 0, 1, 200, 7), bar);
        QCOMPARE(painted.pixelColor(gap + 100, grid.node(0, 1).y() - 7), bar);
        QVERIFY(painted.pixelColor(gap, grid.node(0, 3).y() - 7) != bar);
        QVERIFY(painted.pixelColor(gap, grid.node(0, 0).y() - 7) != bar);
        QVERIFY(at(painted, 0, 2, 50, 5) != bar);
        QVERIFY(at(painted, 2, 3, 50, 5) != bar); // the end of a hold keeps its own value
        // A value outside 0 to 3 shows the default node, as in the empty grid.
        const QRect node(grid.node(3, 3) - QPoint(8, 8), QSize(16, 16));
        QCOMPARE(painted.copy(node), empty.copy(node));
        WidgetShots::save(&grid.widget, theme == 0 ? QStringLiteral("dks_grid") : QStringLiteral("dks_grid_theme1"));
    }
    DDataManager::getInstance()->loadTheme(0);
}

// Space and Enter on the cursor's node act as a click on it: a single action is set or
// cleared and reported at once, a held bar loses its hold as a click on the bar.
void DksGridTest::keysClickNodesAndBars()
{
    Grid grid;
    grid.setRows({{}, {}, {}, {2, 2, 0, 1}});
    QSignalSpy updates(&grid.widget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    QCOMPARE(grid.widget.focusPolicy(), Qt::StrongFocus);
    grid.cursorTo(2, 0);
    QCOMPARE(updates.size(), 0);
    grid.tap(Qt::Key_Space);
    QCOMPARE(grid.row(0), (Row{0, 0, 1, 0}));
    QCOMPARE(updates.size(), 1);
    grid.tap(Qt::Key_Return);
    QCOMPARE(grid.row(0), (Row{0, 0, 0, 0}));
    QCOMPARE(updates.size(), 2);
    // The cursor stays on the grid's edges.
    for (int i = 0; i < 6; ++i)
        grid.tap(Qt::Key_Down);
    QCOMPARE(grid.widget.cursorRow(), 3);
    grid.cursorTo(0, 3);
    grid.tap(Qt::Key_Left);
    QCOMPARE(grid.widget.cursorColumn(), 0);
    // The same bar click by the mouse and by Space.
    Grid mouse;
    mouse.setRows({{}, {}, {}, {2, 2, 0, 1}});
    mouse.click(mouse.node(0, 3) + QPoint(40, 0));
    grid.tap(Qt::Key_Space);
    QCOMPARE(grid.row(3), mouse.row(3));
    QCOMPARE(grid.row(3), (Row{0, 0, 0, 1}));
    QCOMPARE(updates.size(), 3);
}

// Shift with Right and Left grows and shrinks the bar of a node holding one action a stage
// at a time, ending where the drag of the mouse rows above ends; the row is reported once,
// when Shift is let go.
void DksGridTest::keysGrowBarsAsADrag_data()
{
    QTest::addColumn<Row>("before");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<Row>("after");
    QTest::newRow("column 0 over an empty row") << Row{1, 0, 0, 1} << 0 << QList<int>{1, 1, 1, 1} << Row{2, 2, 2, 1};
    QTest::newRow("one pitch from column 0") << Row{1, 0, 0, 0} << 0 << QList<int>{1} << Row{2, 0, 0, 0};
    QTest::newRow("two pitches from column 0") << Row{1, 0, 0, 0} << 0 << QList<int>{1, 1} << Row{2, 2, 0, 0};
    QTest::newRow("stops before a single action") << Row{1, 1, 0, 0} << 0 << QList<int>{1, 1, 1} << Row{2, 1, 0, 0};
    QTest::newRow("from column 1 after a hold") << Row{2, 1, 0, 0} << 1 << QList<int>{1, 1} << Row{2, 3, 2, 0};
    QTest::newRow("from column 1 over an empty row") << Row{0, 1, 0, 0} << 1 << QList<int>{1, 1} << Row{0, 2, 2, 0};
    QTest::newRow("from column 2") << Row{0, 0, 1, 1} << 2 << QList<int>{1, 1} << Row{0, 0, 2, 1};
    QTest::newRow("from column 2 after a hold") << Row{0, 2, 1, 0} << 2 << QList<int>{1} << Row{0, 2, 3, 0};
    QTest::newRow("grown and shrunk again") << Row{1, 0, 0, 0} << 0 << QList<int>{1, -1} << Row{1, 0, 0, 0};
    QTest::newRow("shrunk from three pitches to one") << Row{1, 0, 0, 0} << 0 << QList<int>{1, 1, 1, -1, -1}
                                                      << Row{2, 0, 0, 0};
    QTest::newRow("from column 1 keeps column 3") << Row{0, 1, 0, 1} << 1 << QList<int>{1, 1} << Row{0, 2, 2, 1};
    QTest::newRow("shrunk from column 1 keeps column 3") << Row{0, 1, 0, 1} << 1 << QList<int>{1, 1, -1}
                                                         << Row{0, 2, 0, 1};
    QTest::newRow("no bar from an empty node") << Row{0, 0, 0, 0} << 0 << QList<int>{1, 1} << Row{0, 0, 0, 0};
    QTest::newRow("none from column 3") << Row{0, 0, 0, 1} << 3 << QList<int>{1} << Row{0, 0, 0, 1};
}

void DksGridTest::keysGrowBarsAsADrag()
{
    QFETCH(Row, before);
    QFETCH(int, column);
    QFETCH(QList<int>, steps);
    QFETCH(Row, after);
    Grid grid;
    grid.setRows({{1, 0, 1, 0}, before});
    grid.cursorTo(column, 1);
    QSignalSpy updates(&grid.widget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    grid.key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    for (int step : steps) {
        grid.tap(step > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
        grid.widget.grab(); // the pending row is drawn
        QCOMPARE(grid.row(1), before);
        QCOMPARE(grid.widget.cursorColumn(), column);
    }
    QCOMPARE(updates.size(), 0);
    grid.key(QEvent::KeyRelease, Qt::Key_Shift);
    QCOMPARE(grid.row(1), after);
    // Reported once after any bar was grown, as a drag's release reports.
    QCOMPARE(updates.size(), column < 3 && before[size_t(column)] == DksSingle ? 1 : 0);
    QCOMPARE(grid.row(0), (Row{1, 0, 1, 0}));
}

// A screen reader meets a named grid whose value is the cursor's cell: its key, its stage
// and what it holds; setting the value sets or clears the cell's single action.
void DksGridTest::screenReaderReadsTheCursorCell()
{
    Grid grid;
    grid.widget.setAccessibleName(QStringLiteral("DKS actions"));
    grid.setRows({{}, {0, 2, 0, 0}});
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&grid.widget);
    QVERIFY(iface && iface->valueInterface());
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("DKS actions"));
    grid.cursorTo(1, 1);
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), int(DksHeld));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Key 2, Heavy Press: Held"));
    grid.cursorTo(3, 0);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Key 1, Fully released: No action"));
    QSignalSpy updates(&grid.widget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    iface->valueInterface()->setCurrentValue(int(DksSingle));
    QCOMPARE(grid.row(0), (Row{0, 0, 0, 1}));
    QCOMPARE(updates.size(), 1);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Key 1, Fully released: Single action"));
    // A held cell is not changed that way.
    grid.cursorTo(1, 1);
    iface->valueInterface()->setCurrentValue(int(DksNoAction));
    QCOMPARE(grid.row(1), (Row{0, 2, 0, 0}));
}

// Once a key moved the cursor or changed a cell, the grid is named by the cursor's cell (its
// row's key, its stage with its travel, what it holds) and tells each new name, which a
// screen reader says (of a grid's new value it says the grid's name alone); the focus
// coming back is heard by the grid's own name again.
void DksGridTest::screenReaderHearsEachCellReached()
{
    Grid grid;
    grid.widget.setAccessibleName(QStringLiteral("DKS actions"));
    grid.widget.setRowKeys({QStringLiteral("A"), QStringLiteral("L_CTRL+B")});
    grid.widget.setStageTravels(
        {QStringLiteral("1.0mm"), QStringLiteral("2.0mm"), QStringLiteral("3.6mm"), QStringLiteral("1.0mm")});
    grid.setRows({{}, {0, 2, 0, 0}});
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&grid.widget);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("DKS actions"));

    QAccessible::setActive(true);
    QAccessible::installUpdateHandler(&recordAccessibleEvent);
    const auto stopRecording = qScopeGuard([] {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
    });
    const std::pair<int, const char *> keys[] = {
        {Qt::Key_Right, "Key 1 A, Heavy Press 2.0mm: No action"},
        {Qt::Key_Down, "Key 2 L_CTRL+B, Heavy Press 2.0mm: Held"},
        {Qt::Key_Right, "Key 2 L_CTRL+B, Released from the bottom 3.6mm: No action"},
        {Qt::Key_Space, "Key 2 L_CTRL+B, Released from the bottom 3.6mm: Single action"},
        {Qt::Key_Down, "Key 3, Released from the bottom 3.6mm: No action"},
    };
    for (const auto &k : keys) {
        s_told.clear();
        grid.tap(k.first);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromLatin1(k.second));
        QCOMPARE(iface->text(QAccessible::Value), QString::fromLatin1(k.second));
        // (Events reach the handler only where the platform has an accessibility bridge.)
        if (QAccessible::isActive()) {
            QCOMPARE(s_told.count(QAccessible::NameChanged), 1);
            QCOMPARE(s_told.count(QAccessible::ValueChanged), 0);
        }
    }
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&grid.widget, &focusIn);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("DKS actions"));
}

ZEBLIN_TEST_MAIN(DksGridTest)
#include "tst_dksgrid.moc"

// The trigger page's travel bar: its cells and boundaries, how a pointer snaps to a level,
// the markers it paints and reports, the order lock of quick trigger and the mouse.
#include "ZeblinTestMain.h"

#include "trigger/DSensitivityShowWidget.h"
#include "trigger/TravelBarGeometry.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A bar laid out as the trigger page lays it out: 168 x 140, bar 38.
void layOut(DSensitivityShowWidget &bar, int n, int height = 140)
{
    bar.resize(168, height);
    bar.setShowAreaSize(168, height);
    bar.setLevelCount(n);
    bar.setBarWidth(38);
}

// (whereData, level) pairs the bar reported while painting once.
QList<QPair<int, int>> paintOnce(DSensitivityShowWidget &bar)
{
    QSignalSpy spy(&bar, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
    (void)bar.grab();
    QList<QPair<int, int>> out;
    for (const QList<QVariant> &args : spy)
        out << qMakePair(args.at(0).toInt(), args.at(1).toInt());
    return out;
}

void mouse(DSensitivityShowWidget &bar, QEvent::Type type, int x, int y)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(x, y), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &e);
}

} // namespace

class TravelBarTest : public QObject
{
    Q_OBJECT
private slots:
    void cellsAndBoundaries();
    void zonesAndHandles();
    void matchLevel_data();
    void matchLevel();
    void emitsPerPaintByMode();
    void orderLockUndoesCrossing();
    void mousePressAndDrag();
    void picturesBesideTheColumn();
    void liveFillAndItsLimits();
    void withoutBoundaries();
    void settersThatRepaint();
};

void TravelBarTest::cellsAndBoundaries()
{
    TravelBarGeometry g;
    g.setAreaSize(168, 140);
    g.setLevelCount(10);
    QCOMPARE(g.cellHeight(), 12);
    QCOMPARE(g.boundaries(), QVector<int>({19, 33, 47, 61, 75, 89, 103, 117, 131}));

    // Nine cells visible, the tenth laid out but transparent.
    DSensitivityShowWidget bar;
    layOut(bar, 10);
    const QColor cell(92, 92, 126), background(26, 27, 49);
    bar.setShowColors(cell, QColor(255, 143, 31), QColor(70, 70, 70), QColor(255, 143, 31), background);
    bar.setDynamicDisplayShow(false);
    const QImage img = bar.grab().toImage();
    // Left of the marker in the middle.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(img.pixelColor(70, g.cellTop(i) + 6), cell);
    QCOMPARE(img.pixelColor(70, g.cellTop(9) + 6), background);
    QCOMPARE(img.pixelColor(70, g.cellTop(1) - 1), background); // the gap
}

void TravelBarTest::zonesAndHandles()
{
    TravelBarGeometry g;
    g.setAreaSize(168, 140);
    g.setLevelCount(10);
    g.setBarWidth(38);
    QCOMPARE(g.barLeft(), 65);
    QCOMPARE(g.barRight(), 103);
    QCOMPARE(g.centreX(), 84);
    QCOMPARE(g.zoneAt(45), TravelBarGeometry::NoZone);
    QCOMPARE(g.zoneAt(46), TravelBarGeometry::PressZone);
    QCOMPARE(g.zoneAt(64), TravelBarGeometry::PressZone);
    QCOMPARE(g.zoneAt(65), TravelBarGeometry::NoZone);
    QCOMPARE(g.zoneAt(103), TravelBarGeometry::NoZone);
    QCOMPARE(g.zoneAt(104), TravelBarGeometry::ReleaseZone);
    QCOMPARE(g.zoneAt(122), TravelBarGeometry::ReleaseZone);
    QCOMPARE(g.zoneAt(123), TravelBarGeometry::NoZone);
    QCOMPARE(g.handleX(TravelBarGeometry::PressZone), 50);
    QCOMPARE(g.handleX(TravelBarGeometry::ReleaseZone), 118);
    QVERIFY(g.hitsHandle(TravelBarGeometry::PressZone, 44, 61, 55));
    QVERIFY(!g.hitsHandle(TravelBarGeometry::PressZone, 43, 61, 61));
    QVERIFY(!g.hitsHandle(TravelBarGeometry::ReleaseZone, 118, 61, 68));
    QVERIFY(g.hitsHandle(TravelBarGeometry::ReleaseZone, 124, 61, 67));
}

void TravelBarTest::matchLevel_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("boundary");
    QTest::newRow("above the first") << 0 << 1 << 19;
    QTest::newRow("on the first") << 19 << 1 << 19;
    QTest::newRow("below the last") << 139 << 9 << 131;
    QTest::newRow("nearer the upper") << 25 << 1 << 19;
    QTest::newRow("nearer the lower") << 27 << 2 << 33;
    QTest::newRow("halfway takes the lower boundary") << 26 << 2 << 33;
    QTest::newRow("on a middle boundary") << 75 << 5 << 75;
}

void TravelBarTest::matchLevel()
{
    QFETCH(int, y);
    QFETCH(int, level);
    QFETCH(int, boundary);
    TravelBarGeometry g;
    g.setAreaSize(168, 140);
    g.setLevelCount(10);
    const TravelBarGeometry::Match m = g.matchLevel(y);
    QCOMPARE(m.level, level);
    QCOMPARE(m.y, boundary);
}

void TravelBarTest::emitsPerPaintByMode()
{
    DSensitivityShowWidget bar;
    layOut(bar, 10);
    bar.setStrengthNum_C(4);
    bar.setStrengthNum_L(6);
    bar.setStrengthNum_R(3);
    using P = QList<QPair<int, int>>;
    QCOMPARE(paintOnce(bar), P({{1, 4}}));
    bar.setSecondarySensitivity(1);
    QCOMPARE(paintOnce(bar), P({{0, 6}, {2, 3}}));
    QCOMPARE(paintOnce(bar), P({{0, 6}, {2, 3}}));
    // Levels outside the bar are held to 1 .. n - 1.
    bar.setStrengthNum_L(0);
    bar.setStrengthNum_R(40);
    QCOMPARE(paintOnce(bar), P({{0, 1}, {2, 9}}));
}

void TravelBarTest::orderLockUndoesCrossing()
{
    for (bool locked : {true, false}) {
        DSensitivityShowWidget bar;
        layOut(bar, 10);
        bar.setSecondarySensitivity(1);
        bar.setQuickTriggerMode(locked);
        bar.setStrengthNum_L(6); // y 89
        bar.setStrengthNum_R(3); // y 47
        (void)paintOnce(bar);
        // The press handle dragged up past the release marker.
        mouse(bar, QEvent::MouseButtonPress, 50, 89);
        mouse(bar, QEvent::MouseMove, 50, 38);
        const QList<QPair<int, int>> afterPress = paintOnce(bar);
        mouse(bar, QEvent::MouseButtonRelease, 50, 38);
        // The release handle dragged down past the press marker.
        mouse(bar, QEvent::MouseButtonPress, 118, bar.currentLevel(DSensitivityShowWidget::ReleaseMarker) * 14 + 5);
        mouse(bar, QEvent::MouseMove, 118, 130);
        const QList<QPair<int, int>> afterRelease = paintOnce(bar);
        mouse(bar, QEvent::MouseButtonRelease, 118, 130);
        if (locked) {
            QCOMPARE(afterPress.value(0), qMakePair(0, 6));
            QCOMPARE(afterRelease.value(1), qMakePair(2, 3));
        } else {
            QCOMPARE(afterPress.value(0), qMakePair(0, 2));
            QCOMPARE(afterRelease.value(1), qMakePair(2, 9));
        }
    }
}

void TravelBarTest::mousePressAndDrag()
{
    DSensitivityShowWidget bar;
    layOut(bar, 10);
    bar.setStrengthNum_C(5);
    // Plain mode: a press anywhere moves the common marker, a held move drags it.
    mouse(bar, QEvent::MouseButtonPress, 10, 20);
    QCOMPARE(paintOnce(bar).value(0), qMakePair(1, 1));
    mouse(bar, QEvent::MouseMove, 10, 100);
    QCOMPARE(paintOnce(bar).value(0), qMakePair(1, 7));
    mouse(bar, QEvent::MouseButtonRelease, 10, 100);
    mouse(bar, QEvent::MouseMove, 10, 20);
    QCOMPARE(paintOnce(bar).value(0), qMakePair(1, 7));

    bar.setSecondarySensitivity(1);
    bar.setStrengthNum_L(5);
    bar.setStrengthNum_R(5);
    (void)paintOnce(bar);
    // A press on the column itself changes nothing.
    mouse(bar, QEvent::MouseButtonPress, 84, 20);
    mouse(bar, QEvent::MouseMove, 84, 120);
    QCOMPARE(paintOnce(bar), (QList<QPair<int, int>>{{0, 5}, {2, 5}}));
    mouse(bar, QEvent::MouseButtonRelease, 84, 120);
    // A press in the press zone away from the handle moves the marker, without a drag.
    mouse(bar, QEvent::MouseButtonPress, 60, 33);
    QCOMPARE(paintOnce(bar).value(0), qMakePair(0, 2));
    mouse(bar, QEvent::MouseMove, 60, 117);
    QCOMPARE(paintOnce(bar).value(0), qMakePair(0, 2));
    mouse(bar, QEvent::MouseButtonRelease, 60, 117);
    // On the release handle it drags.
    mouse(bar, QEvent::MouseButtonPress, 118, 77);
    mouse(bar, QEvent::MouseMove, 118, 117);
    QCOMPARE(paintOnce(bar).value(1), qMakePair(2, 8));
}

void TravelBarTest::picturesBesideTheColumn()
{
    DSensitivityShowWidget bar;
    layOut(bar, 10);
    const QColor background(26, 27, 49);
    bar.setShowColors(QColor(92, 92, 126), QColor(255, 143, 31), QColor(70, 70, 70), QColor(255, 143, 31), background);
    bar.setDynamicDisplayShow(false);
    bar.setStrengthNum_C(5); // y 75
    bar.setStrengthNum_L(3); // y 47
    bar.setStrengthNum_R(7); // y 103
    // Anything but the grab's own background (its bottom-left corner) counts as drawn.
    auto drawnIn = [](const QImage &img, const QRect &r) {
        const QRgb empty = img.pixel(0, img.height() - 1);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixel(x, y) != empty)
                    return true;
        return false;
    };
    QImage img = bar.grab().toImage();
    QVERIFY(drawnIn(img, QRect(107, 68, 40, 8)));  // common text
    QVERIFY(!drawnIn(img, QRect(0, 40, 60, 12)));  // no press marker in plain mode
    bar.setSecondarySensitivity(1);
    img = bar.grab().toImage();
    QVERIFY(drawnIn(img, QRect(46, 40, 10, 12)));  // press picture
    QVERIFY(drawnIn(img, QRect(1, 40, 40, 8)));    // press text
    QVERIFY(drawnIn(img, QRect(112, 96, 10, 12))); // release picture
    QVERIFY(drawnIn(img, QRect(127, 96, 35, 8)));  // release text
    QVERIFY(!drawnIn(img, QRect(107, 68, 40, 8))); // the common marker is gone
}

void TravelBarTest::liveFillAndItsLimits()
{
    DSensitivityShowWidget bar;
    layOut(bar, 10);
    // The default live colour with n = 10 runs from (255, 143, 31) down in steps 12, 7, 1.
    bar.setShowColors(QColor(92, 92, 126), QColor(255, 143, 31), QColor(70, 70, 70), QColor(255, 143, 31),
                      QColor(26, 27, 49));
    QCOMPARE(bar.liveColour(0), QColor(255, 143, 31));
    QCOMPARE(bar.liveColour(9), QColor(147, 80, 22));
    QCOMPARE(bar.liveColour(40), QColor(0, 0, 0)); // no channel below 0

    bar.setDynamicDisplayNum(3);
    QImage img = bar.grab().toImage();
    QCOMPARE(img.pixelColor(70, 5 + 2 * 14 + 6), bar.liveColour(2));
    QCOMPARE(img.pixelColor(70, 5 + 3 * 14 + 6), QColor(92, 92, 126));
    bar.setDynamicDisplayNum(500);
    QCOMPARE(bar.dynamicDisplayNum(), 10);
    bar.setDynamicDisplayNum(-4);
    QCOMPARE(bar.dynamicDisplayNum(), 0);
    // Not drawn while the fill is off.
    bar.setDynamicDisplayNum(3);
    bar.setDynamicDisplayShow(false);
    img = bar.grab().toImage();
    QCOMPARE(img.pixelColor(70, 5 + 6), QColor(92, 92, 126));

    // A column too short for its levels: no cells, the markers still report.
    DSensitivityShowWidget flat;
    layOut(flat, 100, 140);
    QVERIFY(flat.geometryTable().cellHeight() <= 0);
    flat.setStrengthNum_C(50);
    QCOMPARE(paintOnce(flat).size(), 1);
}

void TravelBarTest::withoutBoundaries()
{
    for (int n : {0, 1}) {
        DSensitivityShowWidget bar;
        layOut(bar, n);
        bar.setStrengthNum_C(0);
        bar.setStrengthNum_L(-1);
        bar.setStrengthNum_R(5);
        QVERIFY(paintOnce(bar).isEmpty());
        bar.setSecondarySensitivity(1);
        QVERIFY(paintOnce(bar).isEmpty());
        mouse(bar, QEvent::MouseButtonPress, 50, 50);
        mouse(bar, QEvent::MouseMove, 50, 90);
        QVERIFY(paintOnce(bar).isEmpty());
    }
}

void TravelBarTest::settersThatRepaint()
{
    DSensitivityShowWidget bar;
    layOut(bar, 10);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
    auto paintsAfter = [&](const std::function<void()> &call) {
        QTest::qWait(20);
        spy.clear();
        call();
        QTest::qWait(50);
        return spy.size();
    };
    QCOMPARE(paintsAfter([&] { bar.setStrengthNum_C(3); }), 0);
    QCOMPARE(paintsAfter([&] { bar.setQuickTriggerMode(true); }), 0);
    QCOMPARE(paintsAfter([&] { bar.setLevelCount(12); }), 0);
    QCOMPARE(paintsAfter([&] { bar.setBarWidth(30); }), 0);
    QVERIFY(paintsAfter([&] { bar.setDynamicDisplayNum(2); }) > 0);
    QCOMPARE(paintsAfter([&] { bar.setDynamicDisplayNum(2); }), 0); // the same again
    QVERIFY(paintsAfter([&] { bar.setDynamicDisplayShow(false); }) > 0);
    QCOMPARE(paintsAfter([&] { bar.setDynamicDisplayNum(6); }), 0); // stored, not drawn
    bar.setDynamicDisplayShow(true);
    QCOMPARE((bar.grab(), bar.dynamicDisplayNum()), 6);
    QVERIFY(paintsAfter([&] { bar.setSecondarySensitivity(0); }) > 0);
    QVERIFY(!bar.hasMouseTracking());
}

ZEBLIN_TEST_MAIN(TravelBarTest)
#include "tst_travelbar.moc"

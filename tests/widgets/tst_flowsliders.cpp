// The flow layout, the slider with a hit zone around its handle and the tick slider.

#include "FlowLayout.h"
#include "MySlider.h"
#include "WidgetShots.h"
#include "ZeblinTestMain.h"
#include "sliderCustomWidget.h"

#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

QWidget *fixedWidget(QWidget *parent, int w, int h)
{
    auto *widget = new QWidget(parent);
    widget->setFixedSize(w, h);
    return widget;
}

// A parent that counts the "press accepted" events of its slider.
class SliderHost : public QWidget
{
public:
    int accepted = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Type(MySlider::PressAcceptedEvent))
            ++accepted;
        return QWidget::event(event);
    }
};

void press(QWidget *widget, int x, int y = 10)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void moveWithButton(QWidget *widget, int x)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

class TestFlowSliders : public QObject
{
    Q_OBJECT
private slots:
    void flowWrapsLines();
    void flowFirstItemNeverWraps();
    void flowIndexOutOfRange();
    void flowMinimumSize_data();
    void flowMinimumSize();
    void flowStyleSpacing();
    void sliderHitZone_data();
    void sliderHitZone();
    void sliderMaximumZero_data();
    void sliderMaximumZero();
    void sliderIgnoresWheel();
    void tickPositions_data();
    void tickPositions();
    void tickWidgetSize();
    void tickPress_data();
    void tickPress();
    void tickMoveEmitsInZone();
    void tickWithoutSteps();
    void shots();
};

void TestFlowSliders::flowWrapsLines()
{
    QWidget host;
    auto *flow = new FlowLayout(&host, 0, 6, 4);
    QWidget *a = fixedWidget(&host, 40, 20);
    QWidget *b = fixedWidget(&host, 40, 20);
    QWidget *c = fixedWidget(&host, 40, 20);
    flow->addWidget(a);
    flow->addWidget(b);
    flow->addWidget(c);
    QCOMPARE(flow->count(), 3);
    QVERIFY(flow->hasHeightForWidth());
    QCOMPARE(flow->expandingDirections(), Qt::Orientations());
    QCOMPARE(flow->heightForWidth(100), 44);
    flow->setGeometry(QRect(0, 0, 100, 200));
    QCOMPARE(a->pos(), QPoint(0, 0));
    QCOMPARE(b->pos(), QPoint(46, 0));
    QCOMPARE(c->pos(), QPoint(0, 24));
    // Room for all three on one line: the third ends exactly at the right edge.
    QCOMPARE(flow->heightForWidth(132), 20);
    QCOMPARE(flow->heightForWidth(131), 44);
    // Margins shift everything and count at the bottom.
    flow->setContentsMargins(5, 5, 5, 5);
    QCOMPARE(flow->heightForWidth(110), 54);
    flow->setGeometry(QRect(0, 0, 110, 200));
    QCOMPARE(b->pos(), QPoint(51, 5));
    QCOMPARE(c->pos(), QPoint(5, 29));
}

void TestFlowSliders::flowFirstItemNeverWraps()
{
    QWidget host;
    auto *flow = new FlowLayout(&host, 0, 6, 4);
    QWidget *a = fixedWidget(&host, 40, 20);
    QWidget *b = fixedWidget(&host, 40, 20);
    flow->addWidget(a);
    flow->addWidget(b);
    flow->setGeometry(QRect(0, 0, 30, 200));
    QCOMPARE(a->pos(), QPoint(0, 0));
    QCOMPARE(b->pos(), QPoint(0, 24));
}

void TestFlowSliders::flowIndexOutOfRange()
{
    QWidget host;
    auto *flow = new FlowLayout(&host);
    flow->addWidget(fixedWidget(&host, 10, 10));
    QVERIFY(!flow->itemAt(-1));
    QVERIFY(!flow->itemAt(flow->count()));
    QVERIFY(!flow->takeAt(flow->count()));
    QVERIFY(!flow->takeAt(-1));
    QCOMPARE(flow->count(), 1);
    QLayoutItem *item = flow->takeAt(0);
    QVERIFY(item);
    delete item;
    QCOMPARE(flow->count(), 0);
}

void TestFlowSliders::flowMinimumSize_data()
{
    QTest::addColumn<QList<int>>("margins"); // left, top, right, bottom
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("equal margins") << QList<int>{5, 5, 5, 5} << QSize(40 + 10, 35 + 10);
    QTest::newRow("no margins") << QList<int>{0, 0, 0, 0} << QSize(40, 35);
    QTest::newRow("unequal margins count as -1") << QList<int>{1, 2, 3, 4} << QSize(40 - 2, 35 - 2);
}

void TestFlowSliders::flowMinimumSize()
{
    QFETCH(QList<int>, margins);
    QFETCH(QSize, minimum);
    QWidget host;
    auto *flow = new FlowLayout(&host, 0, 6, 4);
    flow->addWidget(fixedWidget(&host, 40, 20));
    flow->addWidget(fixedWidget(&host, 30, 35));
    flow->setContentsMargins(margins[0], margins[1], margins[2], margins[3]);
    QCOMPARE(flow->minimumSize(), minimum);
    QCOMPARE(flow->sizeHint(), minimum);
}

void TestFlowSliders::flowStyleSpacing()
{
    FlowLayout orphan(nullptr, -1, -1, -1);
    QCOMPARE(orphan.effectiveHorizontalSpacing(), -1);
    QCOMPARE(orphan.effectiveVerticalSpacing(), -1);

    QWidget host;
    auto *flow = new FlowLayout(&host, -1, -1, 7);
    QCOMPARE(flow->effectiveHorizontalSpacing(), host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host));
    QCOMPARE(flow->effectiveVerticalSpacing(), 7);

    QWidget outerHost;
    auto *outer = new QVBoxLayout(&outerHost);
    outer->setSpacing(9);
    auto *nested = new FlowLayout(nullptr, -1, -1, -1);
    outer->addLayout(nested);
    QCOMPARE(nested->effectiveHorizontalSpacing(), 9);
    QCOMPARE(nested->effectiveVerticalSpacing(), 9);
}

void TestFlowSliders::sliderHitZone_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("89 left of the zone") << 89 << false;
    QTest::newRow("90 zone start") << 90 << true;
    QTest::newRow("100 handle") << 100 << true;
    QTest::newRow("105 zone end") << 105 << true;
    QTest::newRow("106 right of the zone") << 106 << false;
    QTest::newRow("10 far left") << 10 << false;
}

void TestFlowSliders::sliderHitZone()
{
    QFETCH(int, x);
    QFETCH(bool, accepted);
    SliderHost host;
    auto *slider = new MySlider(&host);
    slider->setOrientation(Qt::Horizontal);
    slider->setFixedSize(200, 20);
    slider->setRange(0, 20);
    slider->setValue(10);
    slider->setHandleHitZone(10, 5);
    QCOMPARE(slider->handlePosition(), 100);
    press(slider, x);
    QCOMPARE(host.accepted, accepted ? 1 : 0);
    QCOMPARE(slider->value(), 10); // a press never jumps the value
}

void TestFlowSliders::sliderMaximumZero_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0..0 at the start") << 0 << 0 << 3 << true;
    QTest::newRow("0..0 far right") << 0 << 0 << 150 << false;
    QTest::newRow("-10..-5 at the start") << -10 << -5 << 0 << true;
}

void TestFlowSliders::sliderMaximumZero()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, x);
    QFETCH(bool, accepted);
    SliderHost host;
    auto *slider = new MySlider(&host);
    slider->setOrientation(Qt::Horizontal);
    slider->setFixedSize(200, 20);
    slider->setRange(minimum, maximum);
    QCOMPARE(slider->handlePosition(), 0);
    press(slider, x);
    QCOMPARE(host.accepted, accepted ? 1 : 0);
}

void TestFlowSliders::sliderIgnoresWheel()
{
    MySlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setValue(50);
    QWheelEvent wheel(QPointF(10, 5), QPointF(10, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&slider, &wheel);
    QVERIFY(wheel.isAccepted());
    QCOMPARE(slider.value(), 50);
}

void TestFlowSliders::tickPositions_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<int>("lineEnd");
    QTest::newRow("5 steps") << 5 << QList<int>{10, 32, 54, 76, 98, 120} << 120;
    QTest::newRow("4 steps") << 4 << QList<int>{10, 37, 64, 91, 118} << 118;
    QTest::newRow("1 step") << 1 << QList<int>{10, 120} << 120;
}

void TestFlowSliders::tickPositions()
{
    QFETCH(int, steps);
    QFETCH(QList<int>, ticks);
    QFETCH(int, lineEnd);
    sliderCustomWidget slider;
    QCOMPARE(slider.size(), QSize(130, 30));
    slider.setSteps(steps);
    QCOMPARE(slider.steps(), steps);
    QCOMPARE(slider.tickPositions(), ticks);
    QCOMPARE(slider.lineEndX(), lineEnd);
    // 0 leaves everything as it was.
    slider.setSteps(0);
    QCOMPARE(slider.steps(), steps);
    QCOMPARE(slider.tickPositions(), ticks);
    QCOMPARE(slider.lineEndX(), lineEnd);
    // The knob goes to a tick by index, without a signal.
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    slider.setCurrentPosition(steps);
    QCOMPARE(slider.knobX(), ticks.last());
    QCOMPARE(spy.count(), 0);
}

void TestFlowSliders::tickWidgetSize()
{
    sliderCustomWidget slider;
    slider.setWidgetSize(200, 40);
    QCOMPARE(slider.size(), QSize(200, 40));
    QCOMPARE(slider.lineEndX(), 190);
    QCOMPARE(slider.lineY(), 20);
    QCOMPARE(slider.knobY(), 19);
    QVERIFY(slider.tickPositions().isEmpty()); // not recomputed
    slider.setMargin(20);
    QCOMPARE(slider.lineEndX(), 190);
    slider.setSteps(4);
    QCOMPARE(slider.tickPositions(), (QList<int>{20, 60, 100, 140, 180}));
}

void TestFlowSliders::tickPress_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("signalled");
    QTest::newRow("3 px right of tick 2") << 0 << 57 << 2 << true;
    QTest::newRow("4 px left of tick 3") << 0 << 72 << 3 << true;
    QTest::newRow("5 px right of tick 2 is outside") << 0 << 59 << 1 << true;
    QTest::newRow("50 px right of the knob at tick 0") << 0 << 60 << 1 << true;
    QTest::newRow("far left of the knob at tick 3") << 3 << 20 << 2 << true;
    QTest::newRow("right of the last tick: nowhere to go") << 5 << 128 << 5 << false;
}

void TestFlowSliders::tickPress()
{
    QFETCH(int, start);
    QFETCH(int, x);
    QFETCH(int, index);
    QFETCH(bool, signalled);
    sliderCustomWidget slider;
    slider.setSteps(5);
    slider.setCurrentPosition(start);
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    press(&slider, x);
    QCOMPARE(slider.knobX(), slider.tickPositions().at(index));
    QCOMPARE(spy.count(), signalled ? 1 : 0);
    if (signalled)
        QCOMPARE(spy.at(0).at(0).toInt(), index);
}

void TestFlowSliders::tickMoveEmitsInZone()
{
    sliderCustomWidget slider;
    slider.setSteps(5);
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    moveWithButton(&slider, 43); // between ticks: nothing
    QCOMPARE(spy.count(), 0);
    moveWithButton(&slider, 52);
    moveWithButton(&slider, 55);
    QCOMPARE(spy.count(), 2); // again with the same index
    QCOMPARE(spy.at(1).at(0).toInt(), 2);
    QCOMPARE(slider.knobX(), 54);
}

void TestFlowSliders::tickWithoutSteps()
{
    sliderCustomWidget slider;
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    press(&slider, 60);
    press(&slider, 10);
    moveWithButton(&slider, 10);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(slider.knobX(), 10);
    slider.grab(); // painting without ticks
}

void TestFlowSliders::shots()
{
    QWidget panel;
    panel.setFixedSize(260, 110);
    panel.setStyleSheet(QStringLiteral("background: rgb(34, 34, 58);"));
    auto *slider = new MySlider(&panel);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 20);
    slider->setValue(10);
    slider->setGeometry(20, 15, 220, 24);
    auto *ticks = new sliderCustomWidget(&panel);
    ticks->move(20, 60);
    ticks->setSteps(5);
    ticks->setCurrentPosition(2);
    auto *wide = new sliderCustomWidget(&panel);
    wide->setWidgetSize(200, 30);
    wide->move(20, 78);
    wide->setSteps(4);
    wide->setCurrentPosition(4);
    const QImage image = WidgetShots::render(&panel);
    // The knob of the tick slider is drawn in its colour at its centre.
    const QColor knob(image.pixel(20 + 54, 60 + 14));
    QVERIFY2(knob.red() > 200 && knob.blue() < 120, qPrintable(knob.name()));
    WidgetShots::save(image, QStringLiteral("sliders"));
}

ZEBLIN_TEST_MAIN(TestFlowSliders)
#include "tst_flowsliders.moc"

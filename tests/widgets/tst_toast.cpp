// The toast: size and position of a message, the hold-and-fade animation (checked through
// its animation values, not the clock), clicks and the interface cast.

#include "CbNotice.h"
#include "WidgetShots.h"
#include "ZeblinTestMain.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSignalSpy>

namespace {

// An owner window that counts the presses it receives.
class Owner : public QWidget
{
public:
    Owner()
    {
        resize(400, 300);
        setStyleSheet(QStringLiteral("background: rgb(34, 34, 58);"));
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

QPropertyAnimation *animationOf(CbNotice *notice)
{
    return notice->findChild<QPropertyAnimation *>();
}

qreal opacityOf(CbNotice *notice)
{
    return static_cast<QGraphicsOpacityEffect *>(notice->graphicsEffect())->opacity();
}

} // namespace

class TestToast : public QObject
{
    Q_OBJECT
private slots:
    void constructionDefaults();
    void topLevelToast();
    void sizeAndPosition_data();
    void sizeAndPosition();
    void nullPointUsesDefaultCentre();
    void holdThenFade_data();
    void holdThenFade();
    void fadeEndHidesAndSignals();
    void newShowRestarts();
    void clicks_data();
    void clicks();
    void interfaceCast();
    void looks();
};

void TestToast::constructionDefaults()
{
    Owner owner;
    CbNotice notice(&owner);
    QVERIFY(notice.isHidden());
    QCOMPARE(notice.font().family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(notice.font().pixelSize(), 20);
    QCOMPARE(notice.defaultCentre(), QPoint(200, 200));
    QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(notice.graphicsEffect()));
    QCOMPARE(opacityOf(&notice), 1.0);
    QCOMPARE(animationOf(&notice)->easingCurve().type(), QEasingCurve::Linear);
    QCOMPARE(animationOf(&notice)->propertyName(), QByteArray("opacity"));
}

void TestToast::topLevelToast()
{
    CbNotice notice;
    QVERIFY(notice.isWindow());
    QVERIFY(notice.windowFlags().testFlag(Qt::Tool));
    QVERIFY(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(notice.testAttribute(Qt::WA_TranslucentBackground));
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect g = screen->geometry();
    QCOMPARE(notice.defaultCentre(), QPoint(g.width() / 2, g.height() * 2 / 3) + screen->virtualGeometry().topLeft());
}

void TestToast::sizeAndPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("short") << QStringLiteral("Saved");
    // Wider than the 400 px owner: neither wrapped nor shortened.
    QTest::newRow("wider than the owner") << QStringLiteral("Please select a macro first, then choose the key that should play it");
}

void TestToast::sizeAndPosition()
{
    QFETCH(QString, text);
    Owner owner;
    CbNotice notice(&owner);
    notice.showNotice(text, QPoint(201, 40));
    const int width = notice.fontMetrics().horizontalAdvance(text) + 36;
    QCOMPARE(notice.size(), QSize(width, 40));
    QCOMPARE(notice.minimumSize(), notice.maximumSize());
    QCOMPARE(notice.pos(), QPoint(201 - width / 2, 40 - 20));
    QVERIFY(!notice.isHidden());
    QCOMPARE(notice.text(), text);
    if (text.isEmpty())
        QCOMPARE(notice.size(), QSize(36, 40));
}

void TestToast::nullPointUsesDefaultCentre()
{
    Owner owner;
    CbNotice notice(&owner);
    notice.showNoticeText(QStringLiteral("Hello"));
    QCOMPARE(notice.pos(), QPoint(200 - notice.width() / 2, 200 - 20));
    notice.showNotice(QStringLiteral("Hi"), QPoint());
    QCOMPARE(notice.pos(), QPoint(200 - notice.width() / 2, 180));
    // Again: the current text at the default centre.
    notice.hide();
    notice.showNoticeAgain();
    QVERIFY(!notice.isHidden());
    QCOMPARE(notice.text(), QStringLiteral("Hi"));
    QCOMPARE(notice.pos(), QPoint(200 - notice.width() / 2, 180));
}

void TestToast::holdThenFade_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("start") << 0 << 1.0;
    QTest::newRow("holding") << 650 << 1.0;
    QTest::newRow("end of hold") << 1300 << 1.0;
    QTest::newRow("half faded") << 1800 << 0.5;
    QTest::newRow("nearly gone") << 2200 << 0.1;
}

void TestToast::holdThenFade()
{
    QFETCH(int, ms);
    QFETCH(qreal, opacity);
    Owner owner;
    CbNotice notice(&owner);
    notice.showNotice(QStringLiteral("Saved"), QPoint(200, 40));
    QPropertyAnimation *animation = animationOf(&notice);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->startValue().toDouble(), 2.3);
    QCOMPARE(animation->endValue().toDouble(), 0.0);
    QCOMPARE(animation->duration(), 2300);
    animation->setCurrentTime(ms);
    QVERIFY(qAbs(opacityOf(&notice) - opacity) < 1e-6);
    QVERIFY(!notice.isHidden());
}

void TestToast::fadeEndHidesAndSignals()
{
    Owner owner;
    CbNotice notice(&owner);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("Saved"), QPoint(200, 40));
    animationOf(&notice)->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
    QVERIFY(notice.isHidden());
    QCOMPARE(animationOf(&notice)->state(), QAbstractAnimation::Stopped);
    // The animation object is kept and can run again.
    notice.onActiveHideAnimation();
    QCOMPARE(animationOf(&notice)->state(), QAbstractAnimation::Running);
}

void TestToast::newShowRestarts()
{
    Owner owner;
    CbNotice notice(&owner);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("First"), QPoint(200, 40));
    QPropertyAnimation *animation = animationOf(&notice);
    animation->setCurrentTime(1800);
    notice.showNotice(QStringLiteral("Second message"), QPoint(100, 100));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(notice.text(), QStringLiteral("Second message"));
    QCOMPARE(animation->currentTime(), 0);
    QCOMPARE(opacityOf(&notice), 1.0);
    // The second text stays for the whole 2.3 s from its own start.
    animation->setCurrentTime(2299);
    QVERIFY(!notice.isHidden());
    animation->setCurrentTime(2300);
    QVERIFY(notice.isHidden());
    QCOMPARE(finished.count(), 1);
}

void TestToast::clicks_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("ownerPresses");
    QTest::newRow("2 px from the left edge") << 2 << 0;
    QTest::newRow("5 px") << 5 << 0;
    QTest::newRow("6 px") << 6 << 1;
    QTest::newRow("middle") << -1 << 1;
}

void TestToast::clicks()
{
    QFETCH(int, x);
    QFETCH(int, ownerPresses);
    Owner owner;
    owner.show();
    CbNotice notice(&owner);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("Click me"), QPoint(200, 100));
    const QPoint at(x < 0 ? notice.width() / 2 : x, 20);
    QTest::mousePress(&notice, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(notice.isHidden());
    QCOMPARE(owner.presses, ownerPresses);
    // The fade runs on after a click and still reports its end.
    QCOMPARE(animationOf(&notice)->state(), QAbstractAnimation::Running);
    animationOf(&notice)->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
}

void TestToast::interfaceCast()
{
    Owner owner;
    CbNotice notice(&owner);
    QObject *object = &notice;
    CbNoticeInterface *toast = qobject_cast<CbNoticeInterface *>(object);
    QVERIFY(toast);
    QVERIFY(object->qt_metacast("CbNoticeInterface"));
    toast->showNotice(QStringLiteral("Through the interface"), QPoint(200, 40));
    QCOMPARE(notice.text(), QStringLiteral("Through the interface"));
    QVERIFY(!notice.isHidden());
}

void TestToast::looks()
{
    Owner owner;
    owner.resize(420, 120);
    CbNotice notice(&owner);
    notice.setFontPixelSize(14);
    QCOMPARE(notice.font().pixelSize(), 14);
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(14);
    notice.setTextFont(font);
    notice.setBackgroundColor(QColor(42, 42, 70, 200));
    notice.setTextColor(QColor(205, 205, 205));
    owner.show();
    notice.showNotice(QStringLiteral("Please select a macro first"), QPoint(210, 40));

    const QImage image = WidgetShots::render(&owner);
    // The pill: background colour in the middle, the owner's colour beyond its rounded ends.
    const QRect g = notice.geometry();
    QCOMPARE(QColor(image.pixel(g.left() + 1, g.top() + 1)), QColor(34, 34, 58));
    const QColor middle(image.pixel(g.left() + 20, g.top() + 3));
    QVERIFY2(middle != QColor(34, 34, 58), qPrintable(middle.name()));
    WidgetShots::save(image, QStringLiteral("toast"));
}

ZEBLIN_TEST_MAIN(TestToast)
#include "tst_toast.moc"

// The arrow pop-up, the two tips and the marquee.

#include "ArrowWidget.h"
#include "DCustomEventTipExplain.h"
#include "DDataManager.h"
#include "DToolTipExplain.h"
#include "TextMoveWidget.h"
#include "WidgetShots.h"
#include "ZeblinTestMain.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

namespace {

// A text of exactly `width` pixels in the font, built from wide and narrow letters;
// empty when no such text exists in that font.
QString textOfWidth(const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    for (int wide = 0; wide < 40; ++wide) {
        for (int narrow = 0; narrow < 80; ++narrow) {
            const QString text = QString(wide, QLatin1Char('m')) + QString(narrow, QLatin1Char('i'));
            const int w = metrics.horizontalAdvance(text);
            if (w == width)
                return text;
            if (w > width)
                break;
        }
    }
    return QString();
}

void tick(TextMoveWidget *marquee)
{
    QVERIFY(QMetaObject::invokeMethod(marquee, "updatePos"));
}

QList<int> ticks(TextMoveWidget *marquee, int count)
{
    QList<int> xs;
    for (int i = 0; i < count; ++i) {
        tick(marquee);
        xs << marquee->labelPos().x();
    }
    return xs;
}

// A marquee whose own timer stays out of the way: the tests move it tick by tick.
TextMoveWidget *makeMarquee(QWidget *parent, int width, const QString &text)
{
    auto *marquee = new TextMoveWidget(parent);
    marquee->setInterval(1000000);
    marquee->resize(width, 30);
    marquee->setText(text);
    parent->resize(width, 30);
    parent->show(); // delivers the resize that places the label vertically
    return marquee;
}

} // namespace

class TestPopups : public QObject
{
    Q_OBJECT
private slots:
    void arrowGeometry_data();
    void arrowGeometry();
    void arrowPaintsBoxAndArrow();
    void arrowContentMargins_data();
    void arrowContentMargins();
    void arrowThemeBackground();
    void arrowHidesOnDeactivation();
    void arrowEnterLeave();
    void toolTipText();
    void explainHighlight_data();
    void explainHighlight();
    void explainElision_data();
    void explainElision();
    void keyTipShot();
    void marqueeShortTextBounces();
    void marqueeLongTextTurnsAtMargins();
    void marqueeRoundStyles();
    void marqueeStopsOnHover();
    void marqueeStepsOnlyWhileShown();
    void marqueeTurnsAtTheWidthOfItsFont();
    void marqueeDrawsItsCurrentText();
    void marqueeScreenMatchesItsDrawing_data();
    void marqueeScreenMatchesItsDrawing();
};

void TestPopups::arrowGeometry_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QPolygonF>("arrow");
    QTest::newRow("bottom") << 1 << QRectF(15, 15, 220, 40)
                            << QPolygonF({QPointF(30, 55), QPointF(37, 70), QPointF(45, 55)});
    QTest::newRow("top") << 0 << QRectF(15, 25, 220, 30)
                         << QPolygonF({QPointF(30, 25), QPointF(37, 15), QPointF(45, 25)});
    QTest::newRow("none") << 2 << QRectF(15, 15, 220, 40) << QPolygonF();
}

void TestPopups::arrowGeometry()
{
    QFETCH(int, side);
    QFETCH(QRectF, box);
    QFETCH(QPolygonF, arrow);
    ArrowWidget popup(side);
    popup.setWidgetSize(250, 70);
    popup.setArrowStartX(30);
    QCOMPARE(popup.size(), QSize(250, 70));
    QCOMPARE(popup.boxRect(), box);
    QCOMPARE(popup.arrowPolygon(), arrow);
    QVERIFY(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(popup.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QCOMPARE(popup.windowType(), Qt::ToolTip);
    QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(popup.windowOpacity(), 1.0); // opaque: readable over anything behind it
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(popup.graphicsEffect()));
    // The owner's flag.
    QVERIFY(!popup.isPopupShown());
    popup.setPopupShown(true);
    QVERIFY(popup.isPopupShown());
}

void TestPopups::arrowPaintsBoxAndArrow()
{
    ArrowWidget popup(1);
    popup.setWidgetSize(250, 70);
    popup.setArrowStartX(30);
    popup.setBackgroundColor(42, 42, 70);
    auto *tip = new DToolTipExplain;
    popup.setCenterWidget(tip);
    tip->setText(QStringLiteral("Hold to record a macro"));
    const QImage image = WidgetShots::render(&popup, QColor(255, 255, 255));
    const QColor box(42, 42, 70);
    QCOMPARE(QColor(image.pixel(20, 20)), box);     // inside the box, near its top-left
    QCOMPARE(QColor(image.pixel(37, 66)), box);     // inside the arrow, near its tip
    QVERIFY(QColor(image.pixel(37, 8)) != box);     // above the box
    QVERIFY(QColor(image.pixel(100, 66)) != box);   // beside the arrow, below the box
    WidgetShots::save(&popup, QStringLiteral("arrow-popup"));
}

void TestPopups::arrowContentMargins_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("top");
    QTest::newRow("arrow on top") << 0 << 25;
    QTest::newRow("arrow at the bottom") << 1 << 15;
}

void TestPopups::arrowContentMargins()
{
    QFETCH(int, side);
    QFETCH(int, top);
    ArrowWidget popup(side);
    auto *content = new QLabel(QStringLiteral("x"));
    popup.setCenterWidget(content);
    auto *layout = qobject_cast<QHBoxLayout *>(popup.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(15, top, 15, 15));
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(content->parentWidget(), &popup);
}

void TestPopups::arrowThemeBackground()
{
    const QStringList parts = DDataManager::getInstance()->getThemeColors().AllBgColor.split(QLatin1Char(','));
    ArrowWidget popup(1);
    if (parts.size() >= 3)
        QCOMPARE(popup.backgroundColor(), QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
    QCOMPARE(popup.backgroundColor().alpha(), 255);
    popup.setBackgroundColor(1, 2, 3);
    QCOMPARE(popup.backgroundColor(), QColor(1, 2, 3, 255));
}

void TestPopups::arrowHidesOnDeactivation()
{
    QWidget other;
    other.resize(200, 200);
    other.show();
    ArrowWidget popup(1);
    popup.setWidgetSize(250, 70);
    QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);
    popup.show();
    popup.activateWindow();
    QTRY_VERIFY(popup.isActiveWindow());
    // The user clicks elsewhere: another window becomes active.
    other.activateWindow();
    QTRY_VERIFY(popup.isHidden());
    QCOMPARE(hidden.count(), 1);
    QTest::qWait(20);
    QCOMPARE(hidden.count(), 1);
}

void TestPopups::arrowEnterLeave()
{
    ArrowWidget popup(0);
    QSignalSpy entered(&popup, &ArrowWidget::sigArrowWidgetMouseEnter);
    QSignalSpy left(&popup, &ArrowWidget::sigArrowWidgetMouseLeave);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&popup, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&popup, &leave);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
}

void TestPopups::toolTipText()
{
    DToolTipExplain tip;
    QCOMPARE(tip.text(), QStringLiteral("ABC66666666666"));
    tip.setText(QStringLiteral("Profile 2"));
    QCOMPARE(tip.text(), QStringLiteral("Profile 2"));
    auto *label = tip.findChild<QLabel *>();
    QCOMPARE(label->minimumHeight(), 40);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
}

void TestPopups::explainHighlight_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<bool>("normal");
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("Fn, remappable") << "Fn" << true << true;
    QTest::newRow("fn") << "fn" << true << true;
    QTest::newRow("FN") << "FN" << true << true;
    QTest::newRow("fN is a plain key") << "fN" << true << false;
    QTest::newRow("A, not remappable") << "A" << false << true;
    QTest::newRow("A, remappable") << "A" << true << false;
}

void TestPopups::explainHighlight()
{
    QFETCH(QString, keyName);
    QFETCH(bool, normal);
    QFETCH(bool, highlighted);
    DCustomEventTipExplain tip;
    const QString titleStyle = tip.titleLabel()->styleSheet();
    tip.setExplainInfo(keyName, QStringLiteral("Macro"), QStringLiteral("Macro 1"), normal);
    const QString expected = QStringLiteral("color: rgb(%1); font: 12pt \"Microsoft YaHei\";")
                                 .arg(highlighted ? "255,143,31" : "245,245,245");
    QCOMPARE(tip.keyNameLabel()->styleSheet(), expected);
    QCOMPARE(tip.detailLabel()->styleSheet(), expected);
    QCOMPARE(tip.titleLabel()->styleSheet(), titleStyle);
    QCOMPARE(tip.keyNameLabel()->text(), keyName);
    QCOMPARE(tip.titleLabel()->text(), QStringLiteral("Macro"));
    QCOMPARE(tip.detailLabel()->text(), QStringLiteral("Macro 1"));
}

void TestPopups::explainElision_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("214 px shown whole") << 214 << false;
    QTest::newRow("215 px shortened") << 215 << true;
    QTest::newRow("300 px shortened") << 300 << true;
}

void TestPopups::explainElision()
{
    QFETCH(int, width);
    QFETCH(bool, shortened);
    const QFont font = DCustomEventTipExplain::detailFont();
    QCOMPARE(font.family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(font.pointSize(), 12);
    const QString detail = textOfWidth(font, width);
    if (detail.isEmpty())
        QSKIP("the fallback font has no text of that exact width");
    DCustomEventTipExplain tip;
    tip.setExplainInfo(QStringLiteral("A"), QStringLiteral("Text"), detail, true);
    const QString shown = tip.detailLabel()->text();
    if (shortened) {
        QVERIFY(shown != detail);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(font).horizontalAdvance(shown) <= 215);
    } else {
        QCOMPARE(shown, detail);
    }
}

void TestPopups::keyTipShot()
{
    ArrowWidget popup(1);
    popup.setWidgetSize(260, 140);
    popup.setArrowStartX(123);
    popup.setBackgroundColor(42, 42, 70);
    auto *tip = new DCustomEventTipExplain;
    popup.setCenterWidget(tip);
    const QString detail = QStringLiteral("L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+A");
    tip->setExplainInfo(QStringLiteral("Fn"), QStringLiteral("Key Combination"), detail, true);
    QVERIFY(tip->detailLabel()->text().endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(DCustomEventTipExplain::detailFont()).horizontalAdvance(tip->detailLabel()->text()) <= 215);
    WidgetShots::save(&popup, QStringLiteral("key-tip"));
}

void TestPopups::marqueeShortTextBounces()
{
    QWidget parent;
    TextMoveWidget *marquee = makeMarquee(&parent, 100, QStringLiteral("abc"));
    const int tw = marquee->fontMetrics().horizontalAdvance(QStringLiteral("abc"));
    QVERIFY(tw < 100);
    const QList<int> xs = ticks(marquee, 400);
    QCOMPARE(xs.mid(0, 3), (QList<int>{2, 4, 6}));
    // Moves in steps of 2; turns left once its right end has passed the right edge, and
    // right again at x <= 0.
    int turnsRight = 0;
    int turnsLeft = 0;
    QCOMPARE(qAbs(xs[0]), 2);
    for (int i = 1; i < xs.size(); ++i) {
        QCOMPARE(qAbs(xs[i] - xs[i - 1]), 2);
        if (i < 2 || (xs[i] - xs[i - 1]) == (xs[i - 1] - xs[i - 2]))
            continue;
        const int peak = xs[i - 1];
        if (xs[i] < peak) {
            ++turnsLeft;
            QVERIFY(peak + tw > 100);
            QVERIFY(peak - 2 + tw <= 100);
        } else {
            ++turnsRight;
            QVERIFY(peak <= 0);
            QVERIFY(peak + 2 > 0);
        }
    }
    QVERIFY(turnsLeft >= 2);
    QVERIFY(turnsRight >= 2);
    QCOMPARE(marquee->labelPos().y(), (30 - marquee->fontMetrics().height()) / 2);
}

void TestPopups::marqueeLongTextTurnsAtMargins()
{
    QWidget parent;
    const QString text = QStringLiteral("All keys calibration in progress ...");
    TextMoveWidget *marquee = makeMarquee(&parent, 60, text);
    const int tw = marquee->fontMetrics().horizontalAdvance(text);
    QVERIFY(tw > 60);
    marquee->setStep(3);
    const QList<int> xs = ticks(marquee, 5);
    // x 12 counts as having reached 10.
    QCOMPARE(xs, (QList<int>{3, 6, 9, 12, 9}));
    // Then left until the end is 10 px (or less) from the right edge, then right again.
    QList<int> more = ticks(marquee, 200);
    int lowest = 12;
    for (int x : more)
        lowest = qMin(lowest, x);
    QVERIFY(lowest <= 60 - tw - 10);
    QVERIFY(lowest > 60 - tw - 10 - 3 - 3);
}

void TestPopups::marqueeRoundStyles()
{
    QWidget parent;
    TextMoveWidget *marquee = makeMarquee(&parent, 100, QStringLiteral("abc"));
    const int tw = marquee->fontMetrics().horizontalAdvance(QStringLiteral("abc"));

    marquee->setMoveStyle(TextMoveWidget::MoveLeftToRight);
    marquee->setText(QStringLiteral("abc"));
    QList<int> xs = ticks(marquee, 2);
    QCOMPARE(xs.at(1) - xs.at(0), 2);
    xs = ticks(marquee, 200);
    QVERIFY(xs.contains(-tw + 2)); // wrapped round to the left

    marquee->setMoveStyle(TextMoveWidget::MoveRightToLeft);
    marquee->setText(QStringLiteral("abc"));
    xs = ticks(marquee, 1);
    QCOMPARE(xs.at(0), 98);
    xs = ticks(marquee, 200);
    QVERIFY(xs.contains(98)); // wrapped round to the right

    marquee->setMoveStyle(TextMoveWidget::MoveStyle(7));
    const QPoint before = marquee->labelPos();
    ticks(marquee, 3);
    QCOMPARE(marquee->labelPos(), before);
}

void TestPopups::marqueeStopsOnHover()
{
    QWidget parent;
    TextMoveWidget *marquee = makeMarquee(&parent, 100, QStringLiteral("abc"));
    marquee->setMouseHoverStop(true);
    ticks(marquee, 3);
    const QPoint at = marquee->labelPos();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(marquee, &enter);
    ticks(marquee, 5);
    QCOMPARE(marquee->labelPos(), at);
    auto *label = marquee->findChild<QLabel *>();
    QVERIFY(label->font().underline());
    QCOMPARE(marquee->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(marquee, &leave);
    QVERIFY(!label->font().underline());
    QCOMPARE(marquee->cursor().shape(), Qt::ArrowCursor);
    tick(marquee);
    QCOMPARE(marquee->labelPos().x(), at.x() + 2);

    // Without stop on hover the pointer changes nothing.
    marquee->setMouseHoverStop(false);
    QCoreApplication::sendEvent(marquee, &enter);
    tick(marquee);
    QCOMPARE(marquee->labelPos().x(), at.x() + 4);
}

// A hidden strip has nothing to move: its timer sleeps until the strip shows again, and
// then the text moves on from where it stood.
void TestPopups::marqueeStepsOnlyWhileShown()
{
    QWidget parent;
    TextMoveWidget *marquee = makeMarquee(&parent, 100, QStringLiteral("abc"));
    auto *timer = marquee->findChild<QTimer *>();
    QVERIFY(timer);
    marquee->setInterval(5);
    QVERIFY(timer->isActive());
    QTRY_VERIFY(marquee->labelPos().x() > 0);
    marquee->hide();
    QVERIFY(!timer->isActive());
    parent.show();
    QVERIFY(!timer->isActive()); // still hidden itself
    const QPoint at = marquee->labelPos();
    marquee->show();
    QVERIFY(timer->isActive());
    QTRY_VERIFY(marquee->labelPos() != at);
    parent.hide();
    QVERIFY(!timer->isActive());

    TextMoveWidget unshown;
    QVERIFY(!unshown.findChild<QTimer *>()->isActive());
}

// The strip turns where the text ends in the strip's current font, also after a change
// of font or text.
void TestPopups::marqueeTurnsAtTheWidthOfItsFont()
{
    QWidget parent;
    TextMoveWidget *marquee = makeMarquee(&parent, 300, QStringLiteral("abc"));
    marquee->setTextFont(marquee->font().family(), 30);
    marquee->setText(QStringLiteral("abcdef"));
    const int tw = marquee->fontMetrics().horizontalAdvance(QStringLiteral("abcdef"));
    QVERIFY(tw < 300);
    QList<int> xs = ticks(marquee, 300);
    const int peak = *std::max_element(xs.cbegin(), xs.cend());
    QVERIFY(peak + tw > 300);
    QVERIFY(peak - 2 + tw <= 300);

    QFont small = marquee->font();
    small.setPointSize(8);
    marquee->setFont(small);
    const int smallWidth = marquee->fontMetrics().horizontalAdvance(QStringLiteral("abcdef"));
    QVERIFY(smallWidth < tw);
    xs = ticks(marquee, 400);
    const int smallPeak = *std::max_element(xs.cbegin(), xs.cend());
    QVERIFY(smallPeak + smallWidth > 300);
    QVERIFY(smallPeak - 2 + smallWidth <= 300);
}

// The moving text is drawn once and then copied at every step: what it shows follows every
// change of text and colour.
void TestPopups::marqueeDrawsItsCurrentText()
{
    QWidget parent;
    TextMoveWidget *marquee = makeMarquee(&parent, 300, QStringLiteral("abc"));
    auto *label = marquee->findChild<QLabel *>();
    const auto inkedRight = [](const QImage &image, const QColor &colour) {
        int right = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 128 && qAbs(c.red() - colour.red()) < 60 && qAbs(c.green() - colour.green()) < 60
                    && qAbs(c.blue() - colour.blue()) < 60)
                    right = qMax(right, x);
            }
        }
        return right;
    };
    // What a label paints, on nothing.
    const auto painted = [](QWidget *w) {
        QImage image(w->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    };
    const auto shown = [&painted, label] { return painted(label); };

    marquee->setForeground(QColor(255, 0, 0));
    const int redRight = inkedRight(shown(), QColor(255, 0, 0));
    QVERIFY(redRight > 0);
    marquee->setForeground(QColor(0, 0, 255));
    QCOMPARE(inkedRight(shown(), QColor(255, 0, 0)), -1);
    QCOMPARE(inkedRight(shown(), QColor(0, 0, 255)), redRight);
    marquee->setText(QStringLiteral("abcabcabc"));
    QVERIFY(inkedRight(shown(), QColor(0, 0, 255)) > redRight + 10);
}

// A step on an opaque strip copies the text already on screen and paints only what it
// uncovers; on a see-through strip it paints what lies beneath anew. Either way, what the
// screen shows after steps both ways and out past both edges is what a fresh drawing shows:
// no trail of the text is left behind, and a see-through strip draws no box round it.
void TestPopups::marqueeScreenMatchesItsDrawing_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::newRow("opaque, short") << QColor(40, 40, 70) << QStringLiteral("Do not unplug") << int(TextMoveWidget::MoveBackAndForth);
    QTest::newRow("opaque, long")
        << QColor(40, 40, 70) << QStringLiteral("If the firmware is being updated, do not unplug the device!")
        << int(TextMoveWidget::MoveBackAndForth);
    QTest::newRow("opaque, round") << QColor(40, 40, 70) << QStringLiteral("Do not unplug")
                                   << int(TextMoveWidget::MoveRightToLeft);
    QTest::newRow("see-through") << QColor(0, 0, 0, 1) << QStringLiteral("All keys calibration in progress ...")
                                 << int(TextMoveWidget::MoveBackAndForth);
}

void TestPopups::marqueeScreenMatchesItsDrawing()
{
    QFETCH(QColor, background);
    QFETCH(QString, text);
    QFETCH(int, style);
    QWidget window;
    window.setObjectName(QStringLiteral("under"));
    window.setStyleSheet(QStringLiteral("QWidget#under{background-color: rgb(0, 160, 0);}"));
    window.setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(20, 10, 20, 10);
    auto *marquee = new TextMoveWidget(&window);
    marquee->setInterval(1000000);
    marquee->setStep(3);
    marquee->setMoveStyle(TextMoveWidget::MoveStyle(style));
    marquee->setBackground(background);
    marquee->setForeground(QColor(255, 50, 0));
    marquee->setTextFont(marquee->font().family(), 14);
    marquee->setText(text);
    layout->addWidget(marquee);
    window.resize(260, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto onScreen = [&window] {
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto drawn = [&window] { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QTRY_COMPARE(onScreen(), drawn());
    const int tw = marquee->fontMetrics().horizontalAdvance(text);
    int left = marquee->labelPos().x(), right = left;
    for (int i = 0; i < 2 * (tw + marquee->width()) / 3; ++i) {
        tick(marquee);
        left = qMin(left, marquee->labelPos().x());
        right = qMax(right, marquee->labelPos().x());
        if (i % 17 == 0)
            QCOMPARE(onScreen(), drawn());
    }
    QCOMPARE(onScreen(), drawn());
    QVERIFY(left < 0 || right + tw > marquee->width()); // it went past an edge
    // The strip's own colour where the text is not, or what lies beneath a see-through strip.
    // Also in the text's own top row, above its letters: the text brings no box of its own.
    const QImage shot = onScreen();
    const QColor expected = background.alpha() == 255 ? background : QColor(0, 160, 0);
    const int textX = qBound(1, marquee->labelPos().x() + 1, marquee->width() - 2);
    for (const QPoint &at : {QPoint(1, 1), QPoint(textX, marquee->labelPos().y())}) {
        const QColor seen = shot.pixelColor(marquee->mapTo(&window, at));
        QVERIFY2(qAbs(seen.red() - expected.red()) <= 1 && qAbs(seen.green() - expected.green()) <= 1
                     && qAbs(seen.blue() - expected.blue()) <= 1,
                 qPrintable(seen.name()));
    }
}

ZEBLIN_TEST_MAIN(TestPopups)
#include "tst_popups.moc"

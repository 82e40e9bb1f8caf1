// The colour picker offscreen: what a press picks on the disc, where the ring turns to,
// drags, the signals in their order and the colour texts.
#include "ZeblinTestMain.h"

#include "ui/mainwidget/devicePage/lightDeal/SVColorArea.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

void mouse(SVColorArea &picker, QEvent::Type type, QPointF at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, picker.mapToGlobal(at.toPoint()), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&picker, &event);
}

// The picker's signals by name, in the order they came.
struct SignalLog
{
    QStringList names;
    explicit SignalLog(SVColorArea &p)
    {
        QObject::connect(&p, &SVColorArea::svChangedSignal, [this] { names << "sv"; });
        QObject::connect(&p, &SVColorArea::sigGetRGB, [this] { names << "rgb"; });
        QObject::connect(&p, &SVColorArea::sigGetHexRGB, [this] { names << "hex"; });
        QObject::connect(&p, &SVColorArea::sigMoveingStatus, [this] { names << "status"; });
        QObject::connect(&p, &SVColorArea::sigMouseIsPress, [this](bool down) { names << (down ? "press" : "release"); });
    }
};

} // namespace

class ColorPickerTest : public QObject
{
    Q_OBJECT
private slots:
    void firstPaint();
    void press_data();
    void press();
    void discClickPicksWhatItShows();
    void drags();
    void texts();
};

void ColorPickerTest::firstPaint()
{
    SVColorArea picker;
    QCOMPARE(picker.size(), QSize(120, 120));
    QSignalSpy status(&picker, &SVColorArea::sigMoveingStatus);
    picker.grab();
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), 0);
    QCOMPARE(status.at(0).at(1).toInt(), 0);
}

void ColorPickerTest::press_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("disc");
    QTest::addColumn<int>("ring");
    QTest::newRow("centre") << QPointF(60, 60) << true << 0;
    QTest::newRow("39.9 out: the disc") << QPointF(99.9, 60) << true << 0;
    QTest::newRow("40 out: the ring") << QPointF(60, 100) << false << 50;
    QTest::newRow("ring below") << QPointF(59, 109) << false << 50;
    QTest::newRow("ring right") << QPointF(109, 59) << false << 75;
    QTest::newRow("ring left") << QPointF(9, 59) << false << 25;
    QTest::newRow("corner") << QPointF(119, 119) << false << 62; // 45 degrees right of down
}

// A press on the disc picks a colour and puts the knob back; one on the ring turns it.
void ColorPickerTest::press()
{
    QFETCH(QPointF, at);
    QFETCH(bool, disc);
    QFETCH(int, ring);
    SVColorArea picker;
    mouse(picker, QEvent::MouseButtonPress, QPointF(9, 59)); // knob away from 0 first
    mouse(picker, QEvent::MouseButtonRelease, QPointF(9, 59));
    QSignalSpy rgb(&picker, &SVColorArea::sigGetRGB);
    QSignalSpy sv(&picker, &SVColorArea::svChangedSignal);
    mouse(picker, QEvent::MouseButtonPress, at);
    QCOMPARE(picker.isDiscPressed(), disc);
    QCOMPARE(rgb.size(), disc ? 1 : 0);
    QCOMPARE(sv.size(), disc ? 1 : 0);
    QCOMPARE(int(picker.ringValue()), ring);
    if (disc) {
        QCOMPARE(picker.saturation(), int(at.x()));
        QCOMPARE(picker.value(), 255 - int(at.y()));
    }
}

// The centre shows the white glow; elsewhere the picked colour is the pixel the picker
// draws there; the signals come in their order and the next repaint reports the knob at 0.
void ColorPickerTest::discClickPicksWhatItShows()
{
    SVColorArea picker;
    const QImage shown = picker.grab().toImage();
    SignalLog log(picker);
    QSignalSpy rgb(&picker, &SVColorArea::sigGetRGB);
    QSignalSpy hex(&picker, &SVColorArea::sigGetHexRGB);
    mouse(picker, QEvent::MouseButtonPress, QPointF(60, 60));
    mouse(picker, QEvent::MouseButtonRelease, QPointF(60, 60));
    QCOMPARE(rgb.at(0), (QList<QVariant>{255, 255, 255}));
    QCOMPARE(hex.at(0).at(0).toString(), QStringLiteral("#FFFFFF"));
    QCOMPARE(log.names, (QStringList{"press", "sv", "rgb", "hex", "release"}));
    picker.grab();
    QCOMPARE(log.names.last(), QStringLiteral("status"));

    mouse(picker, QEvent::MouseButtonPress, QPointF(30, 62));
    const QColor expected = shown.pixelColor(30, 62);
    QCOMPARE(rgb.last(), (QList<QVariant>{expected.red(), expected.green(), expected.blue()}));
    QVERIFY(expected.saturation() > 100); // the hue wheel, not the glow
    QCOMPARE(hex.last().at(0).toString(), SVColorArea::hexText(expected.red(), expected.green(), expected.blue()));
}

void ColorPickerTest::drags()
{
    SVColorArea picker;
    QSignalSpy rgb(&picker, &SVColorArea::sigGetRGB);
    // From the ring below across the disc: the knob follows the pointer.
    mouse(picker, QEvent::MouseButtonPress, QPointF(59, 109));
    mouse(picker, QEvent::MouseMove, QPointF(59, 70));
    QCOMPARE(int(picker.ringValue()), 50);
    mouse(picker, QEvent::MouseMove, QPointF(30, 59));
    QCOMPARE(int(picker.ringValue()), 25);
    mouse(picker, QEvent::MouseMove, QPointF(59, 20));
    QCOMPARE(int(picker.ringValue()), 100);
    mouse(picker, QEvent::MouseButtonRelease, QPointF(59, 20));
    QCOMPARE(rgb.size(), 0);
    // A drag that starts on the disc changes nothing.
    mouse(picker, QEvent::MouseButtonPress, QPointF(60, 60));
    mouse(picker, QEvent::MouseMove, QPointF(109, 59));
    mouse(picker, QEvent::MouseMove, QPointF(9, 59));
    QCOMPARE(picker.ringValue(), 0.0);
    QCOMPARE(rgb.size(), 1);
    // The knob's turn is reported with the ring value.
    picker.resetValueRing();
    mouse(picker, QEvent::MouseButtonPress, QPointF(9, 59));
    QSignalSpy status(&picker, &SVColorArea::sigMoveingStatus);
    picker.grab();
    QCOMPARE(status.last(), (QList<QVariant>{25, -90}));
    picker.resetValueRing();
    QCOMPARE(picker.ringValue(), 0.0);
}

void ColorPickerTest::texts()
{
    QCOMPARE(SVColorArea::hexText(10, 0, 255), QStringLiteral("#0A00FF"));
    QCOMPARE(SVColorArea::hexText(0, 0, 0), QStringLiteral("#000000"));
    QCOMPARE(SVColorArea::hexText(171, 205, 239), QStringLiteral("#ABCDEF"));
}

ZEBLIN_TEST_MAIN(ColorPickerTest)
#include "tst_colorpicker.moc"

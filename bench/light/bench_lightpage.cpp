// How fast the lighting page's reports reach the keyboard through the real I/O thread and
// the emulated keyboard:
//  1. a mode click to its 0x06 on the wire;
//  2. a custom light (eight 0x08 and the closing 0x06) to its ninth report;
//  3. a preset checked into use to its ninth report (two store writes, then the light);
//  4. a drag of the colour picker's value ring: the time of one move.
// Beside each the protocol's floor: every report costs one write turn and one read turn
// of 1 ms, and a custom light adds its 5 ms pause.
#include "MainHidInterFace.h"
#include "ZeblinTestMain.h"
#include "sdk/ZeblinSdkXml.h"
#include "ui/mainwidget/devicePage/lightDeal/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/SVColorArea.h"
#include "ui/mainwidget/devicePage/profiles/DKeyboardProfiles.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using ZeblinEmu::EmulatorHub;
using ZeblinEmu::WireEntry;

namespace {

constexpr double TurnMs = 1.0;

struct Session
{
    QTemporaryDir dir;
    QByteArray path;
    ZeblinEmu::DevicePtr kb;
    MainHidInterFace io;
    CurrentKeyboard current;
    DLightsConfigPage page;

    Session() : kb(EmulatorHub::instance().plug(QStringLiteral("ZK98S"))), io(1, QStringLiteral("ZK98S"))
    {
        path = QFile::encodeName(dir.filePath(QStringLiteral("appProfile_Default.xml")));
        CZeblinXML_CreateXMLFile(path.constData());
        CZeblinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
        io.openDevice(kb->path());
        io.start();
        QTest::qWait(50); // the serial-number request has gone
        LightTypeSupport keys;
        keys.lightTypeList = {0, 1, 2, 10};
        keys.speedMax = keys.brightnessMax = 4;
        current.select(&io, hidStructInfoAll {});
        current.setLightSupport(keys, LightTypeSupport());
        current.setProfile(path, 1);
        page.setCurrentKeyboard(&current);
    }
    ~Session()
    {
        io.closeDevice();
        EmulatorHub::instance().unplug(kb);
    }
    QList<WireEntry> received(int command) const
    {
        QList<WireEntry> out;
        for (const WireEntry &e : kb->wireLog()) {
            if (e.direction == ZeblinEmu::Direction::Received && e.command() == command)
                out << e;
        }
        return out;
    }
    // Waits until the keyboard has taken `count` reports of the command; the time of the
    // last one, in emulator nanoseconds, or -1.
    qint64 waitFor(int command, int count) const
    {
        for (int i = 0; i < 2000; ++i) {
            const QList<WireEntry> r = received(command);
            if (r.size() >= count)
                return r.at(count - 1).timeNs;
            QTest::qWait(1);
        }
        return -1;
    }
};

void summary(const char *what, std::vector<double> ms, double floorMs)
{
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    const double mean = sum / double(ms.size());
    std::printf("%s: %zu runs, mean %.3f ms, median %.3f ms, worst %.3f ms; floor %.1f ms, mean/floor %.3f\n", what,
                ms.size(), mean, ms[ms.size() / 2], ms.back(), floorMs, mean / floorMs);
}

} // namespace

class BenchLightPage : public QObject
{
    Q_OBJECT
private slots:
    void modeClickToReport();
    void customLightToNinthReport();
    void presetCheckToNinthReport();
    void pickerDrag();
};

void BenchLightPage::modeClickToReport()
{
    Session s;
    QAbstractButton *buttons[] = {s.page.findChild<QAbstractButton *>("toolButton_Breath"),
                                  s.page.findChild<QAbstractButton *>("toolButton_Wave")};
    s.page.loadLightConfig();
    int sent = s.received(0x06).size();
    std::vector<double> ms;
    for (int i = 0; i < 200; ++i) {
        QTest::qWait(3); // a click finds the loop at any point of its turns
        const qint64 start = EmulatorHub::instance().nowNs();
        buttons[i % 2]->click();
        const qint64 on = s.waitFor(0x06, ++sent);
        QVERIFY(on >= 0);
        ms.push_back(double(on - start) / 1e6);
    }
    summary("mode click to its 0x06", ms, 2 * TurnMs);
}

void BenchLightPage::customLightToNinthReport()
{
    Session s;
    s.page.findChild<QAbstractButton *>("toolButton_CustomLed")->click();
    int packets = 0;
    int closings = s.waitFor(0x06, 1) >= 0 ? 1 : 0;
    std::vector<double> ms;
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(3);
        const qint64 start = EmulatorHub::instance().nowNs();
        s.page.sendCustomLight(0);
        packets += 8;
        const qint64 on = s.waitFor(0x06, ++closings);
        QVERIFY(on >= 0);
        QCOMPARE(s.received(0x08).size(), packets);
        ms.push_back(double(on - start) / 1e6);
    }
    summary("custom light to its ninth report", ms, 9 * 2 * TurnMs + 5);
}

void BenchLightPage::presetCheckToNinthReport()
{
    Session s;
    QVERIFY(DKeyboardProfiles::writeDefaultCustomLightNodes(s.path, 1, QStringLiteral("customLightDefaultConfig.xml")));
    s.page.findChild<QAbstractButton *>("toolButton_CustomLed")->click();
    QCOMPARE(s.page.customLightRows().size(), 5);
    int packets = 0;
    int closings = s.waitFor(0x06, 1) >= 0 ? 1 : 0;
    std::vector<double> ms;
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(3);
        // Presets 2, 3 and 4 take slot 0 in turn from the one that holds it.
        DCustomLightListItem *row = s.page.customLightRows().at(2 + i % 3);
        const qint64 start = EmulatorHub::instance().nowNs();
        QTest::mouseClick(row->findChild<QCheckBox *>("checkBox"), Qt::LeftButton);
        packets += 8;
        const qint64 on = s.waitFor(0x06, ++closings);
        QVERIFY(on >= 0);
        QCOMPARE(s.received(0x08).size(), packets);
        ms.push_back(double(on - start) / 1e6);
    }
    summary("preset checked to its ninth report", ms, 9 * 2 * TurnMs + 5);
}

void BenchLightPage::pickerDrag()
{
    Session s;
    s.page.findChild<QAbstractButton *>("toolButton_Wave")->click();
    s.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.page));
    SVColorArea *picker = s.page.colorPicker();
    const auto send = [&](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, picker->mapToGlobal(at.toPoint()), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picker, &event);
    };
    std::vector<double> ms;
    send(QEvent::MouseButtonPress, QPointF(59, 109));
    QElapsedTimer timer;
    for (int i = 0; i < 500; ++i) {
        const double a = double(i) * 2 * M_PI / 250.0;
        timer.start();
        send(QEvent::MouseMove, QPointF(59 + 50 * std::sin(a), 59 + 50 * std::cos(a)));
        QCoreApplication::processEvents(); // the repaint and whatever follows it
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    send(QEvent::MouseButtonRelease, QPointF(59, 109));
    summary("picker drag, one move", ms, 2.0);
}

ZEBLIN_TEST_MAIN(BenchLightPage)
#include "bench_lightpage.moc"

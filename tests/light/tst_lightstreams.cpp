// The light preview and the light synchronisation streams: hand-made effect frames through
// the lighting's frame handlers into preview colours, and the streams to an emulated keyboard
// behind the real I/O thread: whole 0x0E frames over USB, one 0x28 a tick through the
// receiver, the 0x16 switch and the custom slot 2.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "MainHidInterFace.h"
#include "keyboardView/keyboardButCustom.h"
#include "keyboardView/sideLightButtonCustom.h"
#include "sdk/ZeblinModelCatalog.h"
#include "sdk/ZeblinSdkCore.h"
#include "ui/mainwidget/devicePage/lightDeal/LightTickers.h"
#include "device/CurrentKeyboard.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using ZeblinEmu::DevicePtr;
using ZeblinEmu::EmulatorHub;
using ZeblinEmu::Report;

namespace {

constexpr int Cells = 132;

LightTypeSupport support(QList<int> modes)
{
    LightTypeSupport s;
    s.lightTypeList = modes;
    s.speedMax = 4;
    s.brightnessMax = 4; // brightness 5 leaves the colour as it is
    return s;
}

const QList<int> AllSideModes = {0, 1, 2, 3, 4, 5};

colorInfoData settings(int target, int mode, bool full, LightRgb top, LightRgb bottom, int brightness = 5)
{
    colorInfoData d {};
    d.hidType = target;
    d.ledType = mode;
    d.ledBrightness = brightness;
    d.ledSpeed = 3;
    d.topColorR = top.red;
    d.topColorG = top.green;
    d.topColorB = top.blue;
    d.bottomColorR = bottom.red;
    d.bottomColorG = bottom.green;
    d.bottomColorB = bottom.blue;
    d.fullColorMode = full ? 1 : 0;
    return d;
}

struct Rec
{
    int r, g, b, r2, g2, b2, level, stage;
};

LightFrameRecord record(const Rec &x)
{
    LightFrameRecord out {};
    out.red = x.r;
    out.green = x.g;
    out.blue = x.b;
    out.red2 = x.r2;
    out.green2 = x.g2;
    out.blue2 = x.b2;
    out.level = x.level;
    out.stage = x.stage;
    return out;
}

std::vector<LightFrameRecord> frameOf(const LightFrameRecord &r, int count = Cells)
{
    return std::vector<LightFrameRecord>(size_t(count), r);
}

QString rgba(const QColor &c)
{
    return QStringLiteral("(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// The effect engine's own key colour (what the modes that follow the effect show): its
// last key frame, made here a Static frame of this colour.
const LightRgb MixColour{11, 22, 33};
void makeMixColour()
{
    CZeblinHid_SetKeyboardColorInfoDataStu(settings(0, 0, false, MixColour, {0, 0, 0}), 104, "ZK87", 0);
    CZeblinHid_keyboardLightColorRuning([](LightFrameRecord *) {});
}

hidStructInfoAll deviceRecord(const QString &model, bool through24G)
{
    hidStructInfoAll info {};
    const QByteArray name = model.toUtf8();
    hidRecordSetText(info.modelName, name.constData(), size_t(name.size()));
    const ModelEntry *entry = ModelCatalog::instance().find(model);
    info.layoutNumber = entry ? entry->layoutNumber : 0;
    info.is24G = through24G ? 1 : 0;
    info.isConnected = 1;
    return info;
}

// An emulated keyboard (or its receiver) behind a running I/O thread, and an engine on it.
struct Stream
{
    DevicePtr kb;
    std::unique_ptr<MainHidInterFace> io;
    CurrentKeyboard current;
    std::unique_ptr<lightDealMain> engine;
    QWidget holder;
    QList<sideLightButtonCustom *> zones;

    explicit Stream(const QString &model, bool receiver = false)
    {
        kb = EmulatorHub::instance().plug(model, QByteArray(), receiver);
        io.reset(new MainHidInterFace(1, model));
        if (!kb || io->openDevice(kb->path()) != 0)
            return;
        io->start(QThread::InheritPriority);
        engine.reset(new lightDealMain());
        const ModelEntry *entry = ModelCatalog::instance().find(model);
        const bool side = entry && !entry->sideLightModes.isEmpty();
        const hidStructInfoAll record = deviceRecord(model, receiver);
        current.select(io.get(), record);
        current.setLightSupport(support({0, 1, 2}), support(side ? AllSideModes : QList<int>()));
        for (int i = 0; side && i < entry->sideLightCount; ++i) {
            auto *zone = new sideLightButtonCustom(&holder);
            zone->setZoneInfo(i, 1);
            zones << zone;
        }
        engine->setSideLightButtons(zones);
        engine->setCurrentKeyboard(&current);
        engine->loadProfileLightConfig();
    }
    ~Stream()
    {
        if (engine)
            engine->setLightSyncRunning(false);
        engine.reset();
        io->closeDevice();
        EmulatorHub::instance().unplugAll();
    }
    bool ok() const { return engine != nullptr; }

    QList<Report> received(int command) const
    {
        QList<Report> out;
        for (const Report &r : kb->receivedReports()) {
            if (r[1] == command)
                out << r;
        }
        return out;
    }
    // Waits until the I/O thread has written everything queued so far.
    bool drain()
    {
        static int round = 0;
        const Report marker = ZeblinEmu::makeReport({{0, 0x01}, {1, 0x13}, {2, 0x02}, {10, 0x5A}, {11, ++round}});
        io->queueCommand(marker.data());
        return QTest::qWaitFor([&] { return kb->receivedReports().contains(marker); }, 15000);
    }
    void tick() { QMetaObject::invokeMethod(engine.get(), "onDviceUpdateAllKeyColorSendKeyboardHid"); }
};

// A key frame of distinct colours: cell i is (i, 255 - i, 7) at full level.
std::vector<LightFrameRecord> numberedFrame()
{
    std::vector<LightFrameRecord> frame(Cells);
    for (int i = 0; i < Cells; ++i)
        frame[size_t(i)] = record({i, 255 - i, 7, 0, 0, 0, 255, 0});
    return frame;
}

} // namespace

class LightStreamsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("PULSE_SERVER", "unix:/nonexistent/zeblin-no-server"); }
    void init() { CZeblinLight_Init(); }
    void cleanup() { EmulatorHub::instance().unplugAll(); }
    void previewRules_data();
    void previewRules();
    void unknownModeKeepsThePreview();
    void noSideLightsNoSidePreview();
    void customKeysFromTheWidgets();
    void speedRespondMap();
    void catalogueFramesFitTheQueue();
    void usbFrames_data();
    void usbFrames();
    void usbFrameLayout();
    void staticIsOneColour_data();
    void staticIsOneColour();
    void syncOffEndsTheStream();
    void lateTickAfterSyncOff();
    void receiverFrames();
    void rippleOriginOnlyThroughTheReceiver();
    void musicPayload_data();
    void musicPayload();
    void customSlotTwo();
    void unpluggedMidStream();
    void previewRestsWhileThePictureIsAway();
};

void LightStreamsTest::previewRules_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QList<int>>("rec"); // r, g, b, r2, g2, b2, level, stage
    QTest::addColumn<QColor>("expected");
    const QColor black(0, 0, 0);
    const QColor red(200, 0, 0);
    const QColor blue(0, 0, 100);
    const QColor mix(MixColour.red, MixColour.green, MixColour.blue);
    auto alpha = [](QColor c, int a) { c.setAlpha(a); return c; };
    // Keys (opacity 180).
    QTest::newRow("static, black top: transparent") << 0 << 0 << false << black << black << 5
                                                    << QList<int>{100, 50, 25, 0, 0, 0, 255, 0} << QColor(100, 50, 25, 0);
    QTest::newRow("static, top set") << 0 << 0 << true << red << black << 5 << QList<int>{100, 50, 25, 0, 0, 0, 90, 0}
                                     << QColor(100, 50, 25, 180);
    QTest::newRow("breath, black top, lit") << 0 << 1 << false << black << black << 5
                                            << QList<int>{100, 50, 25, 0, 0, 0, 128, 0} << QColor(50, 25, 12, 128);
    QTest::newRow("breath, black top, scaled to black") << 0 << 1 << false << black << black << 5
                                                        << QList<int>{1, 1, 1, 0, 0, 0, 100, 0} << QColor(0, 0, 0, 0);
    QTest::newRow("breath, top set, level capped") << 0 << 1 << false << red << black << 5
                                                   << QList<int>{0, 0, 0, 0, 0, 0, 230, 0} << QColor(0, 0, 0, 200);
    QTest::newRow("wave, top over bottom") << 0 << 2 << false << red << blue << 5
                                           << QList<int>{9, 9, 9, 0, 0, 0, 255, 0} << QColor(199, 0, 0, 180);
    QTest::newRow("wave, full colour") << 0 << 2 << true << black << black << 5 << QList<int>{9, 8, 7, 0, 0, 0, 3, 0}
                                       << QColor(9, 8, 7, 180);
    QTest::newRow("neon, level 255: 254 and 200") << 0 << 3 << false << black << black << 5
                                                  << QList<int>{255, 255, 255, 0, 0, 0, 255, 0} << QColor(254, 254, 254, 200);
    QTest::newRow("radar, bottom set") << 0 << 4 << false << red << blue << 5 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0}
                                       << QColor(0, 0, 99, 180);
    QTest::newRow("snake, full colour, fresh") << 0 << 5 << true << black << black << 5
                                               << QList<int>{1, 2, 3, 0, 0, 0, 30, 4} << alpha(mix, 180);
    QTest::newRow("snake, blend with bottom") << 0 << 5 << false << black << blue << 5
                                              << QList<int>{200, 0, 0, 0, 0, 0, 128, 0} << QColor(100, 0, 49, 180);
    QTest::newRow("reactive, full, stage 1 stays 180") << 0 << 6 << true << black << black << 5
                                                       << QList<int>{0, 0, 0, 0, 0, 0, 30, 1} << alpha(mix, 180);
    QTest::newRow("reactive, full, stage 9 stays 180") << 0 << 6 << true << black << black << 5
                                                       << QList<int>{0, 0, 0, 0, 0, 0, 30, 9} << alpha(mix, 180);
    QTest::newRow("reactive, full, stage 0: level") << 0 << 6 << true << black << black << 5
                                                    << QList<int>{0, 0, 0, 0, 0, 0, 30, 0} << alpha(mix, 30);
    QTest::newRow("reactive, full, stage 10: level capped") << 0 << 6 << true << black << black << 5
                                                            << QList<int>{0, 0, 0, 0, 0, 0, 250, 10} << alpha(mix, 200);
    QTest::newRow("reactive, not full, stage 5: level") << 0 << 6 << false << black << black << 5
                                                        << QList<int>{0, 0, 0, 0, 0, 0, 30, 5} << alpha(mix, 30);
    QTest::newRow("fireworks, bottom set") << 0 << 16 << false << black << blue << 5
                                           << QList<int>{0, 0, 0, 0, 0, 0, 30, 0} << alpha(mix, 180);
    QTest::newRow("ripple, black bottom") << 0 << 8 << true << black << black << 5
                                          << QList<int>{0, 0, 0, 0, 0, 0, 77, 3} << alpha(mix, 77);
    QTest::newRow("twinkle, black bottom: scaled by L'") << 0 << 9 << false << black << black << 5
                                                          << QList<int>{200, 100, 50, 0, 0, 0, 255, 0}
                                                          << QColor(156, 78, 39, 200);
    QTest::newRow("twinkle, bottom set") << 0 << 9 << false << black << blue << 5
                                         << QList<int>{200, 100, 50, 0, 0, 0, 128, 0} << QColor(100, 50, 74, 180);
    QTest::newRow("brightness 4: one step darker") << 0 << 0 << false << red << black << 4
                                                   << QList<int>{200, 100, 50, 0, 0, 0, 255, 0}
                                                   << QColor(200, 100, 50, 180).darker(140);
    QTest::newRow("brightness 1: four steps darker") << 0 << 0 << false << red << black << 1
                                                     << QList<int>{200, 100, 50, 0, 0, 0, 255, 0}
                                                     << QColor(200, 100, 50, 180).darker(260);
    // Side strip (opacity 250).
    QTest::newRow("side static") << 1 << 0 << false << red << black << 5 << QList<int>{10, 20, 30, 0, 0, 0, 1, 0}
                                 << QColor(10, 20, 30, 250);
    QTest::newRow("side breath, bottom set: level") << 1 << 1 << false << black << blue << 5
                                                    << QList<int>{100, 50, 25, 0, 0, 0, 128, 0} << QColor(50, 25, 12, 128);
    QTest::newRow("side wave, black bottom") << 1 << 2 << false << red << black << 5
                                             << QList<int>{0, 0, 0, 0, 0, 0, 128, 0} << QColor(100, 0, 0, 128);
    QTest::newRow("side collision, full, fresh") << 1 << 3 << true << black << black << 5
                                                 << QList<int>{200, 0, 0, 0, 0, 200, 128, 3} << QColor(100, 0, 99, 250);
    QTest::newRow("side neon, bottom set") << 1 << 4 << false << black << blue << 5
                                           << QList<int>{200, 0, 0, 0, 0, 0, 128, 0} << QColor(100, 0, 49, 250);
    QTest::newRow("side close, full brightness") << 1 << 5 << false << red << blue << 5
                                                 << QList<int>{200, 100, 50, 0, 0, 0, 255, 0} << QColor(0, 0, 0, 0);
    QTest::newRow("side close, lowest brightness") << 1 << 5 << false << red << blue << 1
                                                   << QList<int>{200, 100, 50, 0, 0, 0, 255, 0} << QColor(0, 0, 0, 0);
}

void LightStreamsTest::previewRules()
{
    QFETCH(int, target);
    QFETCH(int, mode);
    QFETCH(bool, full);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    QFETCH(int, brightness);
    QFETCH(QList<int>, rec);
    QFETCH(QColor, expected);

    Stream s(QStringLiteral("ZK98S"));
    QVERIFY(s.ok());
    lightDealMain &engine = *s.engine;
    const colorInfoData d = settings(target, mode, full, {top.red(), top.green(), top.blue()},
                                     {bottom.red(), bottom.green(), bottom.blue()}, brightness);
    if (target == 0)
        engine.selectKeyboardLightMode(d);
    else
        engine.selectSideLightMode(d);
    makeMixColour();
    const LightFrameRecord r = record({rec[0], rec[1], rec[2], rec[3], rec[4], rec[5], rec[6], rec[7]});
    if (target == 0) {
        engine.onKeyboardLightFrame(frameOf(r).data());
        QCOMPARE(rgba(engine.keyPreview(0)), rgba(expected));
        QCOMPARE(rgba(engine.keyPreview(Cells - 1)), rgba(expected));
    } else {
        engine.onSideLightFrame(frameOf(r, lightDealMain::SideZones).data());
        QCOMPARE(rgba(engine.sidePreview(0)), rgba(expected));
        QCOMPARE(rgba(engine.sidePreview(44)), rgba(expected));
        QCOMPARE(engine.sidePreview(45), QColor(0, 0, 0, 255)); // beyond the strip: as loaded
    }

    // Over USB the keyboard gets the preview colours without their opacity.
    engine.setLightSyncRunning(true);
    engine.sendColorFrameUsb();
    QVERIFY(s.drain());
    QTRY_VERIFY(s.kb->lightStream[size_t(target)].wholeParts > 0);
    const auto &colours = s.kb->lightStream[size_t(target)].colours;
    QCOMPARE(QColor(colours[0], colours[1], colours[2]), QColor(expected.red(), expected.green(), expected.blue()));
}

void LightStreamsTest::unknownModeKeepsThePreview()
{
    Stream s(QStringLiteral("ZK87"));
    QVERIFY(s.ok());
    for (int mode : {13, 42}) {
        s.engine->selectKeyboardLightMode(settings(0, 0, false, {200, 0, 0}, {0, 0, 0}));
        s.engine->onKeyboardLightFrame(frameOf(record({1, 2, 3, 0, 0, 0, 255, 0})).data());
        s.engine->selectKeyboardLightMode(settings(0, mode, false, {200, 0, 0}, {0, 0, 0}));
        s.engine->onKeyboardLightFrame(frameOf(record({90, 90, 90, 0, 0, 0, 255, 0})).data());
        QCOMPARE(rgba(s.engine->keyPreview(7)), rgba(QColor(1, 2, 3, 180)));
        QCOMPARE(s.engine->keyFrame(0, 7).red, 90); // the records are kept all the same
    }
}

void LightStreamsTest::noSideLightsNoSidePreview()
{
    Stream s(QStringLiteral("ZK87"));
    QVERIFY(s.ok());
    QVERIFY(!s.engine->hasSide());
    QVERIFY(s.engine->sideValidList().isEmpty());
    s.engine->selectSideLightMode(settings(1, 0, false, {200, 0, 0}, {0, 0, 0}));
    s.engine->onSideLightFrame(frameOf(record({50, 60, 70, 0, 0, 0, 255, 0}), lightDealMain::SideZones).data());
    QCOMPARE(s.engine->sidePreview(0), QColor(0, 0, 0, 255));
}

// Custom: the key frame is made from the colours stored on the key widgets (a cell whose
// widget left the grid is black), and every key frame stores them back on the widgets.
void LightStreamsTest::customKeysFromTheWidgets()
{
    Stream s(QStringLiteral("ZK87"));
    QVERIFY(s.ok());
    lightDealMain &engine = *s.engine;
    QWidget holder;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 22; ++c) {
            auto *key = new keyboardButCustom(&holder);
            key->setKeyLightColor(QColor(r * 40, c * 10, 5));
            engine.setKeyButton(r, c, key);
        }
    }
    engine.keyButton(0, 0)->setKeyLightColor(QColor(0, 0, 0));
    engine.setKeyButton(2, 3, nullptr);
    engine.selectKeyboardLightMode(settings(0, LightCustom, false, {0, 0, 0}, {0, 0, 0}, 4));
    engine.writeCustomLed(1, 0);
    QCOMPARE(engine.keyFrame(1, 4).red, 40);
    QCOMPARE(engine.keyFrame(1, 4).green, 40);
    QCOMPARE(engine.keyFrame(1, 4).level, 255);
    QCOMPARE(engine.keyFrame(2, 3).red + engine.keyFrame(2, 3).green + engine.keyFrame(2, 3).blue, 0);

    // The key's stored colour changed behind the lighting's back: the next frame stores the
    // frame's colour again, whatever the effect engine sent.
    engine.keyButton(1, 4)->setKeyLightColor(QColor(1, 1, 1));
    engine.onKeyboardLightFrame(frameOf(record({99, 99, 99, 0, 0, 0, 255, 0})).data());
    QCOMPARE(engine.keyButton(1, 4)->getKeyLightColor(), QColor(40, 40, 5));
    QCOMPARE(rgba(engine.keyPreview(1 * 22 + 4)), rgba(QColor(40, 40, 5, 180).darker(140)));
    QCOMPARE(engine.keyPreview(0).alpha(), 0); // black: transparent
    QCOMPARE(engine.keyPreview(2 * 22 + 3).alpha(), 0);
}

void LightStreamsTest::speedRespondMap()
{
    Stream s(QStringLiteral("ZK75W"), true);
    QVERIFY(s.ok());
    lightDealMain &engine = *s.engine;
    engine.selectKeyboardLightMode(settings(0, LightSpeedRespond, false, {0, 0, 0}, {0, 0, 0}));
    std::vector<LightFrameRecord> frame = frameOf(record({0, 0, 0, 0, 0, 0, 0, 0}));
    auto rowStart = [&](int row, int value, int level) {
        frame[size_t(row * 22)].effectValue = value;
        frame[size_t(row * 22)].level = level;
    };
    rowStart(0, 3, 120);
    rowStart(1, 5, 250); // stored as 200 with a black bottom colour
    rowStart(2, 4, 0);   // unlit: adds nothing
    frame[size_t(3 * 22 + 1)].effectValue = 6; // not the row's first key
    frame[size_t(3 * 22 + 1)].level = 99;
    engine.onKeyboardLightFrame(frame.data());
    QCOMPARE(engine.speedRespondMap(), (QMap<int, int>{{3, 120}, {5, 200}}));

    engine.setLightSyncRunning(true);
    engine.sendColorFrame24G();
    QVERIFY(s.drain());
    const Report last = s.kb->lastLightFrame24G;
    QCOMPARE(int(last[4]), 12);
    QCOMPARE(int(last[5]), 5);
    QCOMPARE(int(last[6]), 200);
    QCOMPARE(int(last[34]), 0); // no side lights: no side mode
}

// Every model's USB frame (8 key packets and its side part) is the frame the I/O thread's
// light queue lets through whole.
void LightStreamsTest::catalogueFramesFitTheQueue()
{
    const ModelCatalog &catalogue = ModelCatalog::instance();
    QVERIFY(!catalogue.models().isEmpty());
    for (const ModelEntry &m : catalogue.models()) {
        const int side = m.usbSideLedCount();
        QVERIFY2(side > 0 && side <= 54, qPrintable(m.name));
        QVERIFY2(m.lightFramePackets == 8 + (side + 17) / 18, qPrintable(m.name));
        QCOMPARE(m.usbSideLedCount(), m.sideLightCount > 0 ? m.sideLightCount : 33);
    }
}

void LightStreamsTest::usbFrames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("sideBytes");
    QTest::newRow("33 side LEDs") << QStringLiteral("ZK87") << QList<int>{54, 45};
    QTest::newRow("45 side LEDs") << QStringLiteral("ZK98S") << QList<int>{54, 54, 27};
}

void LightStreamsTest::usbFrames()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, sideBytes);
    Stream s(model);
    QVERIFY(s.ok());
    lightDealMain &engine = *s.engine;
    engine.selectKeyboardLightMode(settings(0, 0, false, {1, 1, 1}, {0, 0, 0}));
    engine.selectSideLightMode(settings(1, 0, false, {1, 1, 1}, {0, 0, 0}));
    engine.onKeyboardLightFrame(numberedFrame().data());
    std::vector<LightFrameRecord> side(lightDealMain::SideZones);
    for (int i = 0; i < lightDealMain::SideZones; ++i)
        side[size_t(i)] = record({i + 100, i, 3, 0, 0, 0, 255, 0});
    engine.onSideLightFrame(side.data());

    // Turned on: 0x16 with byte 6 = 1, then a frame every send tick.
    engine.setLightSyncRunning(true);
    QTRY_VERIFY(s.kb->lightStream[0].wholeParts >= 3 && s.kb->lightStream[1].wholeParts >= 3);
    QCOMPARE(s.kb->lightSync, 1);
    QCOMPARE(s.received(0x16).first(), ZeblinEmu::makeReport({{0, 1}, {1, 0x16}, {5, 1}, {6, 1}}));

    // Packets in frame order: keys 0..7 (54 bytes, the last 18), then the side part.
    QList<int> order, lengths;
    for (const Report &r : s.received(0x0E)) {
        order << r[2] * 100 + r[4];
        lengths << r[5];
    }
    QList<int> oneFrame{0, 1, 2, 3, 4, 5, 6, 7}, oneLengths{54, 54, 54, 54, 54, 54, 54, 18};
    for (int p = 0; p < sideBytes.size(); ++p) {
        oneFrame << 100 + p;
        oneLengths << sideBytes[p];
    }
    QCOMPARE(oneFrame.size(), s.io->lightFramePackets());
    const int frames = order.size() / oneFrame.size();
    QVERIFY(frames >= 3);
    QList<int> repeated;
    for (int f = 0; f < frames; ++f)
        repeated << oneFrame;
    QCOMPARE(order.mid(0, frames * oneFrame.size()), repeated);
    QCOMPARE(lengths.mid(0, oneLengths.size()), oneLengths);
    QCOMPARE(s.kb->lightStream[0].partialParts + s.kb->lightStream[1].partialParts, 0);

    // LED order: key cells row by row, side zones in the strip's order (none: black).
    const auto &keys = s.kb->lightStream[0].colours;
    for (int i : {0, 17, 18, 125, 126, 131})
        QCOMPARE(QColor(keys[size_t(3 * i)], keys[size_t(3 * i + 1)], keys[size_t(3 * i + 2)]), QColor(i, 255 - i, 7));
    const auto &strip = s.kb->lightStream[1].colours;
    const int leds = engine.usbSideLedCount();
    QCOMPARE(leds, model == QLatin1String("ZK87") ? 33 : 45);
    const QColor lastLed(strip[size_t(3 * leds - 3)], strip[size_t(3 * leds - 2)], strip[size_t(3 * leds - 1)]);
    QCOMPARE(lastLed, engine.hasSide() ? QColor(leds - 1 + 100, leds - 1, 3) : QColor(0, 0, 0));

    // The stream keeps the frame it built only while the colours stay: a new key frame
    // reaches the keyboard with the following ticks.
    const std::vector<LightFrameRecord> next(size_t(Cells), record({9, 8, 7, 0, 0, 0, 255, 0}));
    engine.onKeyboardLightFrame(next.data());
    QTRY_COMPARE(QColor(keys[0], keys[1], keys[2]), QColor(9, 8, 7));
    QTRY_COMPARE(QColor(keys[3 * 131], keys[3 * 131 + 1], keys[3 * 131 + 2]), QColor(9, 8, 7));
}

// The packets of a USB frame for side parts of any length, into a buffer that held a
// longer frame before: 18 LEDs a packet, the rest in the last one, nothing left over.
void LightStreamsTest::usbFrameLayout()
{
    std::vector<uint8_t> keys(size_t(3 * Cells)), side(3 * 40);
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = uint8_t(i);
    for (size_t i = 0; i < side.size(); ++i)
        side[i] = uint8_t(200 + i % 50);
    std::vector<Report> out(20, ZeblinEmu::makeReport({{1, 0x55}}));
    const struct
    {
        int leds;
        QList<int> sideLengths;
    } cases[] = {{40, {54, 54, 12}}, {0, {}}, {1, {3}}, {18, {54}}, {36, {54, 54}}, {33, {54, 45}}};
    for (const auto &c : cases) {
        LightStreamReports::usbFrame(keys.data(), side.data(), c.leds, out);
        const QByteArray what = QByteArray::number(c.leds);
        QVERIFY2(int(out.size()) == 8 + c.sideLengths.size(), what.constData());
        for (int p = 0; p < int(out.size()); ++p) {
            const Report &r = out[size_t(p)];
            const bool isSide = p >= 8;
            const int number = isSide ? p - 8 : p;
            const int length = isSide ? c.sideLengths[number] : (p == 7 ? 18 : 54);
            QVERIFY2(r[1] == 0x0E && r[2] == (isSide ? 1 : 0) && r[4] == number && r[5] == length, what.constData());
            const std::vector<uint8_t> &from = isSide ? side : keys;
            QVERIFY2(std::equal(r.begin() + 6, r.begin() + 6 + length, from.begin() + number * 54), what.constData());
            QVERIFY2(std::all_of(r.begin() + 6 + length, r.end(), [](uint8_t b) { return b == 0; }), what.constData());
        }
    }
}

// Static with a red top colour streams red in every key cell at every brightness, also
// with the full-colour flag that a fresh profile's Static record keeps.
void LightStreamsTest::staticIsOneColour_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<bool>("full");
    for (int brightness = 1; brightness <= 5; ++brightness) {
        QTest::addRow("brightness %d, full-colour flag", brightness) << brightness << true;
        QTest::addRow("brightness %d", brightness) << brightness << false;
    }
}

void LightStreamsTest::staticIsOneColour()
{
    QFETCH(int, brightness);
    QFETCH(bool, full);
    Stream s(QStringLiteral("ZK87"));
    QVERIFY(s.ok());
    s.engine->selectKeyboardLightMode(settings(0, 0, full, {255, 0, 0}, {0, 0, 0}, brightness));
    QMetaObject::invokeMethod(s.engine.get(), "onDviceUpdateAllKeyColor");
    s.engine->setLightSyncRunning(true);
    QTRY_VERIFY(s.kb->lightStream[0].wholeParts >= 2);
    const auto &keys = s.kb->lightStream[0].colours;
    QCOMPARE(int(keys.size()), 3 * Cells);
    int red = -1;
    for (int cell = 0; cell < Cells; ++cell) {
        const QColor c(keys[size_t(3 * cell)], keys[size_t(3 * cell + 1)], keys[size_t(3 * cell + 2)]);
        QVERIFY2(c.red() > 0 && c.green() == 0 && c.blue() == 0,
                 qPrintable(QStringLiteral("cell %1: %2").arg(cell).arg(rgba(c))));
        if (red < 0)
            red = c.red();
        QCOMPARE(c.red(), red); // one colour, darkened alike
    }
}

// Switched off: 0x16 with byte 6 = 0, and no 0x0E after it, also from packets offered
// directly.
void LightStreamsTest::syncOffEndsTheStream()
{
    Stream s(QStringLiteral("ZK87"));
    QVERIFY(s.ok());
    s.engine->setLightSyncRunning(true);
    QTRY_VERIFY(s.kb->lightStream[0].wholeParts >= 1);
    s.engine->setLightSyncRunning(false);
    s.engine->sendColorFrameUsb();
    s.engine->sendColorPacketUsb(0, 0, QByteArray(54, char(9)));
    s.tick();
    QTest::qWait(100);
    QVERIFY(s.drain());
    QCOMPARE(s.kb->lightSync, 0);
    const QList<Report> all = s.kb->receivedReports();
    int off = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (all[i][1] == 0x16 && all[i][6] == 0)
            off = i;
    }
    QVERIFY(off > 0);
    for (int i = off + 1; i < all.size(); ++i)
        QVERIFY(all[i][1] != 0x0E);
    QCOMPARE(s.received(0x16).size(), 2);
}

// A send tick already queued when synchronisation is switched off arrives afterwards:
// through the receiver it must not put a 0x28 behind the 0x16 that ended it.
void LightStreamsTest::lateTickAfterSyncOff()
{
    Stream s(QStringLiteral("ZK75W"), true);
    QVERIFY(s.ok());
    s.engine->setLightSyncRunning(true);
    QTRY_VERIFY(s.kb->lightFrames24G >= 1);
    QMetaObject::invokeMethod(s.engine.get(), "onDviceUpdateAllKeyColorSendKeyboardHid", Qt::QueuedConnection);
    s.engine->setLightSyncRunning(false);
    QCoreApplication::processEvents();
    QVERIFY(s.drain());
    const QList<Report> all = s.kb->receivedReports();
    int off = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (all[i][1] == 0x16 && all[i][6] == 0)
            off = i;
    }
    QVERIFY(off > 0);
    for (int i = off + 1; i < all.size(); ++i)
        QVERIFY(all[i][1] != 0x28);
}

// Through the receiver: one 0x28 a tick with the time stamp, the mode and its payload; no
// 0x0E at all.
void LightStreamsTest::receiverFrames()
{
    Stream s(QStringLiteral("ZK75W"), true);
    QVERIFY(s.ok());
    lightDealMain &engine = *s.engine;
    engine.selectKeyboardLightMode(settings(0, 0, false, {200, 0, 0}, {0, 0, 0}));
    engine.onKeyboardLightFrame(frameOf(record({10, 20, 30, 0, 0, 0, 255, 0})).data());
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    engine.setLightSyncRunning(true);
    QTRY_VERIFY(s.kb->lightFrames24G >= 3);
    engine.setLightSyncRunning(false);
    QVERIFY(s.drain());
    const Report first = s.received(0x28).first();
    QCOMPARE(int(first[4]), 0);
    QCOMPARE(QColor(first[5], first[6], first[7]), QColor(10, 20, 30));
    QCOMPARE(int(first[8]) + int(first[34]) + int(first[35]), 0);
    const int stamp = first[2] << 8 | first[3];
    QVERIFY(((stamp - int(before & 0xFFFF)) & 0xFFFF) < 5000);
    QVERIFY(s.received(0x0E).isEmpty());
    QCOMPARE(s.kb->lightSync, 0);
}

// A key press in Ripple through the receiver goes out in exactly one 0x28; over USB a
// press leaves no origin.
void LightStreamsTest::rippleOriginOnlyThroughTheReceiver()
{
    {
        Stream usb(QStringLiteral("ZK87"));
        QVERIFY(usb.ok());
        usb.engine->setRippleOrigin(2, 5);
        QVERIFY(!usb.engine->hasRippleOrigin());
    }
    Stream s(QStringLiteral("ZK75W"), true);
    QVERIFY(s.ok());
    lightDealMain &engine = *s.engine;
    engine.selectKeyboardLightMode(settings(0, 8, false, {0, 200, 0}, {0, 0, 0}));
    engine.setLightSyncRunning(true);
    CZeblinHid_keyClickedSendXY(2, 5);
    CZeblinHid_keyboardLightColorRuning([](LightFrameRecord *) {});
    const LightRgb ripple = CZeblinHid_GetCurrentRippleLightColor();
    QVERIFY(LightPreview::isSet(ripple));
    engine.setRippleOrigin(2, 5);
    QVERIFY(engine.hasRippleOrigin());
    engine.sendColorFrame24G();
    engine.sendColorFrame24G();
    engine.sendColorFrame24G();
    QVERIFY(s.drain());
    QList<Report> frames = s.received(0x28);
    QVERIFY(frames.size() >= 3);
    int carried = 0;
    for (const Report &r : frames) {
        QCOMPARE(int(r[4]), 8);
        if (r[5] == 2 && r[6] == 5) {
            ++carried;
            QCOMPARE(QColor(r[7], r[8], r[9]), QColor(ripple.red, ripple.green, ripple.blue));
        } else {
            QCOMPARE(int(r[5]) + r[6] + r[7] + r[8] + r[9], 0);
        }
    }
    QCOMPARE(carried, 1);
    QVERIFY(!engine.hasRippleOrigin());
}

void LightStreamsTest::musicPayload_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QList<int>>("lastColumn"); // per band; -1: the band owns no column
    // The ZK75W lights one column a band whatever the layout's width (its catalogue entry
    // says so, and the engine reads the current keyboard's model); how a wider layout's
    // columns are shared among the bands is the levels' own test.
    QTest::newRow("22 columns, one a band") << 104 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("7 columns, one a band") << 34 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void LightStreamsTest::musicPayload()
{
    QFETCH(int, layout);
    QFETCH(QList<int>, lastColumn);
    Stream s(QStringLiteral("ZK75W"), true);
    QVERIFY(s.ok());
    lightDealMain &engine = *s.engine;
    engine.initMusicalRhythm(layout, 11, 30.0, 930.0);
    engine.selectKeyboardLightMode(settings(0, LightMusicalRhythm, false, {0, 0, 200}, {0, 0, 0}));
    // Column c: its bar reaches band level c % 5 + 1 at intensity 100 + c.
    std::vector<LightFrameRecord> frame(Cells);
    for (int c = 0; c < 22; ++c) {
        LightFrameRecord &top = frame[size_t(2 * 22 + c)];
        top.effectValue = c % 5 + 1;
        top.level = 100 + c;
    }
    engine.onKeyboardLightFrame(frame.data());
    engine.stepMusicFrame();
    engine.setLightSyncRunning(true);
    engine.sendColorFrame24G();
    QVERIFY(s.drain());
    const Report last = s.kb->lastLightFrame24G;
    QCOMPARE(int(last[4]), 0x64);
    for (int b = 0; b < 11; ++b) {
        const int c = lastColumn[b];
        QCOMPARE(int(last[size_t(5 + b)]), c < 0 ? 0 : c % 5 + 1);
        QCOMPARE(int(last[size_t(16 + b)]), c < 0 ? 0 : 100 + c);
    }
}

// Custom slot 2 gets the stored key colours only through the receiver, for a preset just
// chosen or for painted keys of a preset without a use slot.
void LightStreamsTest::customSlotTwo()
{
    struct Case
    {
        const char *model;
        bool receiver;
        int from, flagIndex;
        bool written;
    };
    const Case cases[] = {
        {"ZK75W", true, 0, 1, true},    {"ZK75W", true, 1, -1, true}, {"ZK75W", true, 1, 0, false},
        {"ZK75W", true, 1, 1, false},   {"ZK87", false, 0, 1, false}, {"ZK87", false, 1, -1, false},
    };
    for (const Case &c : cases) {
        Stream s(QString::fromLatin1(c.model), c.receiver);
        QVERIFY(s.ok());
        QWidget holder;
        for (int r = 0; r < 6; ++r) {
            for (int col = 0; col < 22; ++col) {
                auto *key = new keyboardButCustom(&holder);
                key->setKeyLightColor(QColor(r, col, 200));
                key->setShowLightColor(QColor(9, 9, 9)); // shown, not stored: not sent
                s.engine->setKeyButton(r, col, key);
            }
        }
        s.engine->setKeyButton(5, 21, nullptr);
        s.engine->writeCustomLed(c.from, c.flagIndex);
        QVERIFY(s.drain());
        const QByteArray what = QStringLiteral("%1 from %2 slot %3").arg(c.model).arg(c.from).arg(c.flagIndex).toLatin1();
        const QList<Report> packets = s.received(0x08);
        QVERIFY2(packets.size() == (c.written ? 8 : 0), what.constData());
        if (!c.written)
            continue;
        for (int p = 0; p < 8; ++p) {
            QCOMPARE(int(packets[p][2]), 2);
            QCOMPARE(int(packets[p][4]), p);
            QCOMPARE(int(packets[p][5]), p < 7 ? 54 : 18);
        }
        const auto &slot = s.kb->customLight[2];
        QCOMPARE(QColor(slot[3 * 23], slot[3 * 23 + 1], slot[3 * 23 + 2]), QColor(1, 1, 200));
        QCOMPARE(QColor(slot[3 * 131], slot[3 * 131 + 1], slot[3 * 131 + 2]), QColor(0, 0, 0));
        QVERIFY(s.received(0x06).isEmpty()); // nothing follows the eighth packet
    }
}

// The keyboard unplugged while streaming: the queue refuses, the debug line is written,
// the ticks go on.
void LightStreamsTest::unpluggedMidStream()
{
    Stream s(QStringLiteral("ZK87"));
    QVERIFY(s.ok());
    s.engine->setLightSyncRunning(true);
    QTRY_VERIFY(s.kb->lightStream[0].wholeParts >= 1);
    EmulatorHub::instance().unplug(s.kb);
    s.io->closeDevice();
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        lines << m;
    });
    s.engine->sendColorFrameUsb();
    QCOMPARE(lines.count(QStringLiteral("USB serial port [Write keyboard Color] Failed ... USB")), 10);
    int ticks = 0;
    connect(s.engine->sendTicker(), &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this,
            [&] { ++ticks; });
    QTRY_VERIFY(ticks >= 2);
    QVERIFY(lines.count(QStringLiteral("USB serial port [Write keyboard Color] Failed ... USB")) >= 20);
    s.engine->setLightSyncRunning(false);
    qInstallMessageHandler(previous);
    QCOMPARE(lines.count(QStringLiteral("USB serial port [ Into Light Synchronous ] Failed ...")), 1);
    QVERIFY(!s.engine->isLightSyncRunning());
}

// While the keyboard picture is not on screen (its window hidden in the tray, or
// minimised) nothing is set on it and the preview ticker arms no timer, while the stream
// goes on with the frames of the current light. Shown again, the picture shows the current
// preview at once. A colour set on a key from outside goes back to the preview at the next
// tick, though the preview itself did not change.
void LightStreamsTest::previewRestsWhileThePictureIsAway()
{
    Stream s(QStringLiteral("ZK87"));
    QVERIFY(s.ok());
    lightDealMain &engine = *s.engine;
    QWidget window;
    window.resize(200, 120);
    auto *picture = new QWidget(&window);
    picture->resize(200, 120);
    auto *key = new keyboardButCustom(picture);
    key->setLightColorVisible(true);
    engine.setKeyButton(0, 0, key);
    engine.setPreviewPicture(picture);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(engine.isPreviewShown());
    engine.selectKeyboardLightMode(settings(0, LightStatic, false, {200, 0, 0}, {0, 0, 0}));
    engine.setPreviewEnabled(true);
    engine.setFrameThreadsRunning(true);
    engine.setLightSyncRunning(true);
    QTRY_VERIFY(engine.keyPreview(0).red() > 0);
    const QColor red = engine.keyPreview(0);
    QTRY_COMPARE(rgba(key->getShowLightColor()), rgba(red));
    key->setShowLightColor(QColor(1, 2, 3));
    QTRY_COMPARE(rgba(key->getShowLightColor()), rgba(red));

    auto *previewTimer = engine.previewTicker()->findChild<QTimer *>();
    QVERIFY(previewTimer);
    auto streamedKey = [&s] {
        const auto &keys = s.kb->lightStream[0].colours;
        return QColor(keys[0], keys[1], keys[2]);
    };
    const auto away = [&](const char *how) {
        QVERIFY2(!engine.isPreviewShown(), how);
        QVERIFY2(engine.previewTicker()->isRunning() && !previewTimer->isActive(), how);
        const int parts = s.kb->lightStream[0].wholeParts;
        engine.changeKeyboardLightConfig(settings(0, LightStatic, false, {0, 200, 0}, {0, 0, 0}));
        QTRY_VERIFY2(streamedKey().green() > 0 && s.kb->lightStream[0].wholeParts > parts + 1, how);
        QVERIFY2(engine.keyPreview(0).green() > 0, how);
        QCOMPARE(rgba(key->getShowLightColor()), rgba(red)); // the picture was left as it was
    };
    const auto back = [&](const char *how) {
        QVERIFY2(QTest::qWaitForWindowExposed(&window), how);
        QVERIFY2(engine.isPreviewShown(), how);
        QCOMPARE(rgba(key->getShowLightColor()), rgba(engine.keyPreview(0)));
        // The preview ticks on its own again only without the stream.
        QVERIFY2(engine.previewTicker()->isRunning() && !previewTimer->isActive(), how);
        engine.changeKeyboardLightConfig(settings(0, LightStatic, false, {200, 0, 0}, {0, 0, 0}));
        QTRY_COMPARE(rgba(key->getShowLightColor()), rgba(red));
    };

    window.hide();
    away("in the tray");
    window.show();
    back("from the tray");

    window.showMinimized();
    QTRY_VERIFY(!engine.isPreviewShown());
    away("minimised");
    window.showNormal();
    back("from minimised");

    engine.setLightSyncRunning(false);
    QVERIFY(previewTimer->isActive());
    // The picture goes while it is away: the lighting without a picture counts it as shown.
    {
        QWidget other;
        auto *gone = new QWidget(&other);
        engine.setPreviewPicture(gone);
        QVERIFY(!engine.isPreviewShown());
    }
    engine.setPreviewPicture(nullptr);
    QVERIFY(engine.isPreviewShown());
    QVERIFY(previewTimer->isActive());
    engine.setPreviewPicture(picture);
    window.hide();
    QVERIFY(!previewTimer->isActive());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(previewTimer->isActive());
    engine.setFrameThreadsRunning(false);
}

ZEBLIN_TEST_MAIN(LightStreamsTest)
#include "tst_lightstreams.moc"

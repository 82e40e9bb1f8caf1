// The PC-side lighting of the device page: the speed tables and brightness steps it takes
// from the keyboard, the settings it applies and hands to the effect engine, its tickers
// and light synchronisation, music mode's capture switch, and clean starts, stops,
// unplugs and destruction while it ticks.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "MainHidInterFace.h"
#include "sdk/ZeblinSdkCore.h"
#include "sdk/ZeblinSdkXml.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/lightDeal/LightTickers.h"
#include "device/CurrentKeyboard.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

LightTypeSupport support(int speedMax, int brightnessMax, QList<int> modes = {0, 1, 2})
{
    LightTypeSupport s;
    s.lightTypeList = modes;
    s.speedMax = speedMax;
    s.brightnessMax = brightnessMax;
    return s;
}

colorInfoData record(int target, int mode, int speed = 3, int brightness = 3, int r = 255, int g = 0, int b = 0)
{
    colorInfoData d {};
    d.hidType = target;
    d.ledType = mode;
    d.ledBrightness = brightness;
    d.ledSpeed = speed;
    d.topColorR = r;
    d.topColorG = g;
    d.topColorB = b;
    d.fullColorMode = 0;
    return d;
}

bool sameRecord(const colorInfoData &a, const colorInfoData &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

class LightEngineTest : public QObject
{
    Q_OBJECT
private slots:
    // Music mode here runs without a sound server (the capture itself is tested with one).
    void initTestCase() { qputenv("PULSE_SERVER", "unix:/nonexistent/zeblin-no-server"); }
    void init() { CZeblinLight_Init(); }
    void speedPicksTheTable();
    void brightnessSteps();
    void sideWithoutSideLights();
    void profileLoadAppliesAndPushes();
    void staticRedReachesTheFrame();
    void syncSwitchesOnlyOnChange();
    void framesComeWithThePreviewAndSendTicks();
    void musicModeSwitchesTheCapture();
    void stepFade();
    void startStopRestartUnplugAndDestroy();
};

void LightEngineTest::speedPicksTheTable()
{
    // {keyboard speed count, side speed count, ledSpeed, key interval, side interval}
    const int cases[][5] = {
        {4, 4, 1, 28, 28},   {4, 4, 5, 8, 8},     {4, 4, 3, 16, 16},   {0, 3, 3, 16, 24},
        {3, 5, 4, 12, 22},   {5, 4, 3, 24, 16},   {9, 9, 10, 8, 8},    {9, 9, 1, 28, 28},
        {9, 9, 6, 17, 17},   {4, 9, 5, 8, 20},
        // out of the table: the nearest entry
        {4, 9, 0, 28, 28},   {4, 9, 99, 8, 8},    {9, 4, -7, 28, 28},
    };
    for (const auto &c : cases) {
        CurrentKeyboard current;
        lightDealMain engine;
        engine.setCurrentKeyboard(&current);
        QCOMPARE(engine.keyTickerInterval(), 12);
        QCOMPARE(engine.sideTickerInterval(), 15);
        current.setLightSupport(support(c[0], 4), support(c[1], 4));
        engine.selectKeyboardLightMode(record(0, 2, c[2]));
        engine.selectSideLightMode(record(1, 2, c[2]));
        const QByteArray what = QStringLiteral("counts %1/%2 speed %3").arg(c[0]).arg(c[1]).arg(c[2]).toLatin1();
        QVERIFY2(engine.keyTickerInterval() == c[3], what.constData());
        QVERIFY2(engine.sideTickerInterval() == c[4], what.constData());
        QCOMPARE(engine.appliedKeyboard().speedIndex, c[2] - 1);
    }
}

void LightEngineTest::brightnessSteps()
{
    struct Case
    {
        int brightnessMax;
        int step;
        QList<QPair<int, int>> factors; // brightness -> darker factor
    };
    const QList<Case> cases = {
        {4, 40, {{5, 100}, {4, 140}, {3, 180}, {2, 220}, {1, 260}}},
        {0, 160, {{2, 100}, {1, 260}}},
        {3, 53, {{4, 100}, {3, 153}, {2, 206}, {1, 259}}},
        // a brightness outside 1..N+1 counts as the nearest end
        {3, 53, {{0, 259}, {-4, 259}, {9, 100}}},
    };
    for (const Case &c : cases) {
        CurrentKeyboard current;
        lightDealMain engine;
        engine.setCurrentKeyboard(&current);
        current.setLightSupport(support(4, c.brightnessMax), support(4, c.brightnessMax));
        for (int target : {0, 1}) {
            QCOMPARE(engine.darkerStep(target), c.step);
            for (const auto &f : c.factors)
                QCOMPARE(engine.darkerFactor(target, f.first), f.second);
        }
    }
}

void LightEngineTest::sideWithoutSideLights()
{
    CurrentKeyboard current;
    lightDealMain engine;
    engine.setCurrentKeyboard(&current);
    current.setLightSupport(support(4, 4), support(4, 4, {}));
    QVERIFY(!engine.hasSide());
    const colorInfoData side = record(1, 3, 5, 2);
    engine.selectSideLightMode(side);
    QVERIFY(sameRecord(engine.sideSettings(), side));
    QCOMPARE(engine.appliedSide().mode, 0);
    QCOMPARE(engine.appliedSide().brightness, 0);
    QCOMPARE(engine.sideTickerInterval(), 15);
    // Side lights the keyboard tells of later: the side setting chosen before is applied.
    current.setLightSupport(support(4, 4), support(4, 4, {0, 3}));
    QCOMPARE(engine.appliedSide().mode, 3);
    QCOMPARE(engine.sideTickerInterval(), 8);
    engine.selectSideLightMode(side);
    QCOMPARE(engine.appliedSide().mode, 3);
    QCOMPARE(engine.sideTickerInterval(), 8);
}

void LightEngineTest::profileLoadAppliesAndPushes()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("appProfile_Default.xml")));
    CZeblinXML_CreateXMLFile(path.constData());
    CZeblinXML_CreateProFileXmlParentNode(path.constData(), "2", "Profile2", 0);
    colorInfoData keys = record(0, 0, 2, 4, 0, 0, 255);
    colorInfoData side = record(1, 0, 2, 1, 0, 255, 0);
    QVERIFY(CZeblinXML_AddProFileLightInfoItem(path.constData(), "2", keys) & 0xff);
    QVERIFY(CZeblinXML_AddProFileLightInfoItem(path.constData(), "2", side) & 0xff);
    QVERIFY(CZeblinXML_ModifyProFileMouseLightUsingIndex(path.constData(), "2", 0, 0) & 0xff);
    QVERIFY(CZeblinXML_ModifyProFileMouseLightUsingIndex(path.constData(), "2", 1, 0) & 0xff);
    CurrentKeyboard current;
    current.setProfile(path, 2);

    lightDealMain engine;
    engine.setCurrentKeyboard(&current);
    current.setLightSupport(support(4, 4), support(4, 4, {0}));
    engine.loadProfileLightConfig();
    QVERIFY(sameRecord(engine.keyboardSettings(), keys));
    QVERIFY(sameRecord(engine.sideSettings(), side));
    QCOMPARE(engine.appliedKeyboard().top.blue, 255);
    QCOMPARE(engine.appliedSide().brightness, 1);
    QCOMPARE(engine.keyTickerInterval(), 24);
    QCOMPARE(engine.keyPreview(0), QColor(0, 0, 0, 255));
    QCOMPARE(engine.sidePreview(59), QColor(0, 0, 0, 255));

    // Pushed to the effect engine: the next key frame is the profile's blue.
    LightFrameRecord first {};
    static LightFrameRecord *seen = nullptr;
    seen = &first;
    CZeblinHid_keyboardLightColorRuning([](LightFrameRecord *r) { *seen = r[0]; });
    QCOMPARE(first.blue, 255);
    QCOMPARE(first.red, 0);

    // A profile without a record for the active mode leaves the settings as they were,
    // and the keyboard configuration is pushed all the same.
    QVERIFY(CZeblinXML_ModifyProFileMouseLightUsingIndex(path.constData(), "2", 0, 7) & 0xff);
    CZeblinLight_Init();
    engine.loadProfileLightConfig();
    QVERIFY(sameRecord(engine.keyboardSettings(), keys));
    CZeblinHid_keyboardLightColorRuning([](LightFrameRecord *r) { *seen = r[0]; });
    QCOMPARE(first.blue, 255);
}

void LightEngineTest::staticRedReachesTheFrame()
{
    CurrentKeyboard current;
    lightDealMain engine;
    engine.setCurrentKeyboard(&current);
    current.setLightSupport(support(4, 4), support(4, 4));
    engine.setFrameThreadsRunning(true);
    QVERIFY(engine.isKeyFrameThreadRunning());
    QVERIFY(engine.isSideFrameThreadRunning());
    engine.selectKeyboardLightMode(record(0, 0, 3, 3, 255, 0, 0));
    QTRY_COMPARE(engine.keyFrame(3, 7).red, 255);
    QCOMPARE(engine.keyFrame(3, 7).level, 255);
    QCOMPARE(engine.keyFrame(5, 21).red, 255);
    // Another value of the running mode arrives with the next frames.
    engine.changeKeyboardLightConfig(record(0, 0, 3, 3, 0, 90, 0));
    QCOMPARE(engine.keyPreview(5), QColor(0, 0, 0, 255));
    QTRY_COMPARE(engine.keyFrame(0, 0).green, 90);
    // Custom: the effect engine's (black) frames are not taken. This connection comes
    // after the lighting's own, so two ticks counted here are two ticks the lighting handled.
    engine.selectKeyboardLightMode(record(0, 10));
    int ticks = 0;
    connect(engine.keyTicker(), &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&] { ++ticks; });
    QTRY_VERIFY(ticks >= 2);
    QCOMPARE(engine.keyFrame(0, 0).green, 90);
    engine.setFrameThreadsRunning(false);
    QVERIFY(!engine.isKeyFrameThreadRunning());
    QVERIFY(!engine.keyTicker()->isRunning() && !engine.sideTicker()->isRunning());
    QVERIFY(!engine.previewTicker()->isRunning());
}

namespace {
std::atomic<qint64> g_frameClock{0};
qint64 frameClock() { return g_frameClock.load(); }
} // namespace

// The key and side tickers arm no timer: the frames due by the clock are made at each tick
// of the preview, or of the stream when the preview does not run.
void LightEngineTest::framesComeWithThePreviewAndSendTicks()
{
    CurrentKeyboard current;
    lightDealMain engine;
    engine.setCurrentKeyboard(&current);
    current.setLightSupport(support(4, 4), support(4, 4));
    int keyTicks = 0;
    int sideTicks = 0;
    connect(engine.keyTicker(), &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&] { ++keyTicks; });
    connect(engine.sideTicker(), &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, this, [&] { ++sideTicks; });
    const qint64 base = 1765000000000LL % 1000000 + 1000;
    g_frameClock = base;
    engine.keyTicker()->setClock(frameClock);
    engine.sideTicker()->setClock(frameClock);
    engine.setFrameThreadsRunning(true);
    QVERIFY(engine.keyTicker()->isRunning() && engine.sideTicker()->isRunning());
    QVERIFY(!engine.keyTicker()->findChild<QTimer *>()->isActive());
    QVERIFY(!engine.sideTicker()->findChild<QTimer *>()->isActive());
    QTRY_COMPARE(keyTicks, 1);
    QCOMPARE(sideTicks, 1);
    // 12 and 15 ms: 60 ms later five and four ticks more.
    g_frameClock = base + 60;
    QTRY_COMPARE(keyTicks, 6);
    QCOMPARE(sideTicks, 5);

    // Without the preview the stream's ticks bring the frames.
    engine.previewTicker()->stopAndWait();
    engine.setLightSyncRunning(true);
    g_frameClock = base + 60 + 24;
    QTRY_COMPARE(keyTicks, 8);
    QCOMPARE(sideTicks, 6);
    engine.setLightSyncRunning(false);
    engine.setFrameThreadsRunning(false);
    QVERIFY(!engine.keyTicker()->isRunning() && !engine.sideTicker()->isRunning());
}

void LightEngineTest::syncSwitchesOnlyOnChange()
{
    lightDealMain engine;
    // Off while stopped changes nothing.
    engine.setLightSyncRunning(false);
    QVERIFY(!engine.isLightSyncRunning());
    QVERIFY(!engine.sendTicker()->isRunning());
    engine.setLightSyncRunning(true);
    QVERIFY(engine.isLightSyncRunning());
    QVERIFY(engine.sendTicker()->isRunning());
    QCOMPARE(engine.sendTicker()->owner(), &engine);
    // On while running changes nothing either.
    engine.setLightSyncRunning(true);
    QVERIFY(engine.sendTicker()->isRunning());
    engine.setLightSyncRunning(false);
    QVERIFY(!engine.isLightSyncRunning());
    QVERIFY(!engine.sendTicker()->isRunning());
}

void LightEngineTest::musicModeSwitchesTheCapture()
{
    CurrentKeyboard current;
    lightDealMain engine;
    engine.setCurrentKeyboard(&current);
    current.setLightSupport(support(4, 4), support(4, 4));
    DSoundCardAudioCapture *capture = engine.music().soundCapture();
    engine.selectKeyboardLightMode(record(0, 100));
    QVERIFY(engine.music().isOn());
    QCOMPARE(capture->startCount(), 1);
    QVERIFY(!capture->isCaptureRunning()); // no server: the start fails
    QCOMPARE(engine.keyPreview(7), QColor(0, 0, 0, 128));
    engine.selectKeyboardLightMode(record(0, 2));
    QVERIFY(!engine.music().isOn());
    QCOMPARE(capture->stopCount(), 0); // nothing ran, nothing to stop
    QCOMPARE(capture->startCount(), 1);
}

void LightEngineTest::stepFade()
{
    // {value, step, direction, value after, result}
    const int cases[][5] = {
        {100, 25, 1, 125, 0}, {230, 25, 1, 255, 0}, {231, 25, 1, 255, 1}, {255, 25, 1, 255, 1},
        {100, 25, 2, 75, 0},  {25, 25, 2, 0, 0},    {24, 25, 2, 0, 2},    {0, 25, 2, 0, 2},
        {100, 25, 0, 100, 0}, {100, 25, 7, 100, 0},
    };
    for (const auto &c : cases) {
        int value = c[0];
        QCOMPARE(int(MusicLevels::stepFade(value, quint8(c[1]), quint8(c[2]))), c[4]);
        QCOMPARE(value, c[3]);
    }
}

void LightEngineTest::startStopRestartUnplugAndDestroy()
{
    ZeblinEmu::DevicePtr kb = ZeblinEmu::EmulatorHub::instance().plug(QStringLiteral("ZK87"));
    QVERIFY(kb);
    std::unique_ptr<MainHidInterFace> io(new MainHidInterFace(3, QStringLiteral("ZK87")));
    QCOMPARE(io->openDevice(kb->path()), 0);
    io->start(QThread::InheritPriority);

    std::unique_ptr<lightDealMain> engine(new lightDealMain());
    CurrentKeyboard current;
    current.select(io.get(), hidStructInfoAll {});
    current.setLightSupport(support(4, 4), support(4, 4, {0}));
    engine->setCurrentKeyboard(&current);
    engine->selectKeyboardLightMode(record(0, 2, 5));
    engine->selectSideLightMode(record(1, 2, 5));
    for (int round = 0; round < 3; ++round) {
        engine->setPreviewEnabled(true);
        engine->setFrameThreadsRunning(true);
        engine->setLightSyncRunning(true);
        const int before = engine->keyFrame(0, 0).level + engine->keyFrame(0, 21).level * 1000;
        QTRY_VERIFY(engine->keyFrame(0, 0).level + engine->keyFrame(0, 21).level * 1000 != before);
        engine->setLightSyncRunning(false);
        engine->setPreviewEnabled(false);
        engine->setFrameThreadsRunning(false);
        QVERIFY(!engine->isKeyFrameThreadRunning() && !engine->isSideFrameThreadRunning());
    }
    // Unplugged while running: the engine goes on with a link whose device is gone.
    engine->setFrameThreadsRunning(true);
    engine->setLightSyncRunning(true);
    ZeblinEmu::EmulatorHub::instance().unplug(kb);
    io->closeDevice();
    const int before = engine->keyFrame(0, 0).level;
    QTRY_VERIFY(engine->keyFrame(0, 0).level != before);
    current.clear();
    io.reset();
    // Destroyed while every ticker runs, with ticks still queued.
    QThread::msleep(20);
    engine.reset();
    QCoreApplication::processEvents();
    // The frame callbacks no longer reach an engine.
    CZeblinHid_keyboardLightColorRuning(nullptr);
}

ZEBLIN_TEST_MAIN(LightEngineTest)
#include "tst_lightengine.moc"

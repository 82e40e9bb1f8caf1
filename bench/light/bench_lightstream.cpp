// Speed of the light preview and of the light synchronisation streams: USB frames through
// the real I/O thread and send ticker to the emulated keyboard (with and without a custom
// light written every second), the 2.4 GHz frame through the receiver, the key rules of one
// frame and a preview tick with its repaint. Prints each figure beside its target.

#include "BenchTiming.h"
#include "MainHidInterFace.h"
#include "device/CurrentKeyboard.h"
#include "device/reports/LightReports.h"
#include "keyboardView/keyboardButCustom.h"
#include "keyboardView/sideLightButtonCustom.h"
#include "sdk/ZeblinModelCatalog.h"
#include "sdk/ZeblinSdkCore.h"
#include "ui/mainwidget/devicePage/lightDeal/LightTickers.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using Bench::Clock;
using Bench::meanMs;
using Bench::msBetween;
using ZeblinEmu::EmulatorHub;

bool atMost(const char *what, double value, double target, const char *unit)
{
    const bool ok = value <= target;
    std::printf("%-58s %9.4f %s   target <= %g %s   %s\n", what, value, unit, target, unit, ok ? "ok" : "OVER");
    return ok;
}

bool atLeast(const char *what, double value, double target, const char *unit)
{
    const bool ok = value >= target;
    std::printf("%-58s %9.4f %s   target >= %g %s   %s\n", what, value, unit, target, unit, ok ? "ok" : "UNDER");
    return ok;
}

// Runs the event loop as the program does (QTest::qWait sleeps 10 ms between its turns).
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

colorInfoData settings(int target, int mode, int full, int brightness = 3)
{
    colorInfoData d {};
    d.hidType = target;
    d.ledType = mode;
    d.ledBrightness = brightness;
    d.ledSpeed = 3;
    d.topColorR = 255;
    d.bottomColorB = 60;
    d.ledDirection = 6;
    d.fullColorMode = full;
    return d;
}

LightTypeSupport support(bool any)
{
    LightTypeSupport s;
    if (any)
        s.lightTypeList = {0, 1, 2, 3, 4, 5};
    s.speedMax = 4;
    s.brightnessMax = 4;
    return s;
}

// An emulated keyboard (or receiver) behind its I/O thread, and a running engine on it.
struct Rig
{
    ZeblinEmu::DevicePtr kb;
    std::unique_ptr<MainHidInterFace> io;
    CurrentKeyboard current;
    std::unique_ptr<lightDealMain> engine;
    QWidget holder;

    Rig(const QString &model, bool receiver)
    {
        kb = EmulatorHub::instance().plug(model, QByteArray(), receiver);
        io.reset(new MainHidInterFace(1, model));
        io->openDevice(kb->path());
        io->start(QThread::InheritPriority);
        runFor(20);
        engine.reset(new lightDealMain());
        const ModelEntry *entry = ModelCatalog::instance().find(model);
        hidStructInfoAll info {};
        const QByteArray name = model.toUtf8();
        hidRecordSetText(info.modelName, name.constData(), size_t(name.size()));
        info.layoutNumber = entry->layoutNumber;
        info.is24G = receiver ? 1 : 0;
        const bool side = !entry->sideLightModes.isEmpty();
        current.select(io.get(), info);
        current.setLightSupport(support(true), support(side));
        QList<sideLightButtonCustom *> zones;
        for (int i = 0; side && i < entry->sideLightCount; ++i) {
            auto *zone = new sideLightButtonCustom(&holder);
            zone->setZoneInfo(i, 1);
            zones << zone;
        }
        engine->setSideLightButtons(zones);
        engine->setCurrentKeyboard(&current);
        engine->loadProfileLightConfig();
        engine->selectKeyboardLightMode(settings(0, 2, 1));
        engine->selectSideLightMode(settings(1, 2, 1));
    }
    ~Rig()
    {
        engine->setLightSyncRunning(false);
        engine->setFrameThreadsRunning(false);
        engine.reset();
        io->closeDevice();
        EmulatorHub::instance().unplugAll();
    }
};

bool usbStream(const QString &model, bool withCustomLight, int seconds)
{
    Rig rig(model, false);
    const int packets = rig.io->lightFramePackets();
    int ticks = 0;
    // Connected after the engine: counts the ticks the engine handled.
    QObject::connect(rig.engine->sendTicker(), &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid,
                     [&] { ++ticks; });
    QTimer custom;
    int customWrites = 0;
    QObject::connect(&custom, &QTimer::timeout, [&] {
        std::array<uint8_t, LightReports::CustomLightColourBytes> colours {};
        colours.fill(uint8_t(customWrites * 37));
        for (const Report &p : LightReports::customLightPackets(0, colours))
            rig.io->queueCommand(p.data());
        rig.io->queueCommand(LightReports::customLightClosingReport(settings(0, 10, 0)).data());
        ++customWrites;
    });
    rig.engine->setPreviewEnabled(true);
    rig.engine->setFrameThreadsRunning(true);
    rig.engine->setLightSyncRunning(true);
    if (withCustomLight)
        custom.start(1000);
    runFor(seconds * 1000);
    custom.stop();
    rig.engine->setLightSyncRunning(false);
    runFor(100);

    const auto &keys = rig.kb->lightStream[0];
    const auto &side = rig.kb->lightStream[1];
    const int whole = std::min(keys.wholeParts, side.wholeParts);
    const int partial = keys.partialParts + side.partialParts;
    const double share = ticks ? 100.0 * whole / ticks : 0;
    std::printf("USB %s, %d packets a frame%s: %d send ticks, %d frames whole on the wire, %d partial parts\n",
                qPrintable(model), packets, withCustomLight ? ", custom light (9 reports) every second" : "", ticks,
                whole, partial);
    char what[96];
    std::snprintf(what, sizeof what, "  %s%s: share of ticks whose frame arrived whole", qPrintable(model),
                  withCustomLight ? " + custom" : "");
    bool ok = withCustomLight ? true : atLeast(what, share, 95.0, "%");
    if (withCustomLight)
        std::printf("%-58s %9.4f %%   (no target: frames may be dropped, whole)\n", what, share);
    std::snprintf(what, sizeof what, "  %s%s: partial frame parts", qPrintable(model),
                  withCustomLight ? " + custom" : "");
    ok = atMost(what, partial, 0, "") && ok;
    return ok;
}

bool receiverStream(int seconds)
{
    Rig rig(QStringLiteral("ZK75W"), true);
    std::mutex lock;
    std::vector<qint64> tickNs;
    // The moment each tick leaves the send ticker (in its own thread).
    QObject::connect(
        rig.engine->sendTicker(), &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid,
        rig.engine->sendTicker(),
        [&] {
            std::lock_guard<std::mutex> l(lock);
            tickNs.push_back(EmulatorHub::instance().nowNs());
        },
        Qt::DirectConnection);
    rig.engine->setPreviewEnabled(true);
    rig.engine->setFrameThreadsRunning(true);
    rig.kb->clearWireLog();
    rig.engine->setLightSyncRunning(true);
    runFor(seconds * 1000);
    rig.engine->setLightSyncRunning(false);
    runFor(100);
    std::vector<qint64> wireNs;
    for (const ZeblinEmu::WireEntry &e : rig.kb->wireLog()) {
        if (e.direction == ZeblinEmu::Direction::Received && e.command() == 0x28)
            wireNs.push_back(e.timeNs);
    }
    std::lock_guard<std::mutex> l(lock);
    const size_t n = std::min(tickNs.size(), wireNs.size());
    int within = 0;
    std::vector<double> delays;
    for (size_t i = 0; i < n; ++i) {
        const double ms = double(wireNs[i] - tickNs[i]) / 1e6;
        delays.push_back(ms);
        within += ms <= 5.0 ? 1 : 0;
    }
    std::sort(delays.begin(), delays.end());
    const double p50 = delays.empty() ? 0 : delays[delays.size() / 2];
    const double p99 = delays.empty() ? 0 : delays[delays.size() * 99 / 100];
    std::printf("2.4 GHz ZK75W: %zu send ticks, %zu 0x28 on the wire; tick to wire median %.3f ms, p99 %.3f ms\n",
                tickNs.size(), wireNs.size(), p50, p99);
    bool ok = atLeast("  one 0x28 per tick (0x28 / ticks)", tickNs.empty() ? 0 : 100.0 * wireNs.size() / tickNs.size(),
                      95.0, "%");
    ok = atLeast("  share of 0x28 on the wire within 5 ms of the tick", n ? 100.0 * within / tickNs.size() : 0, 95.0,
                 "%") && ok;
    return ok;
}

bool previewFigures()
{
    bool ok = true;
    CurrentKeyboard keyboard;
    lightDealMain engine;
    engine.setCurrentKeyboard(&keyboard);
    keyboard.setLightSupport(support(true), support(true));
    std::vector<LightFrameRecord> frame(ZeblinLightKeyRecords);
    for (int i = 0; i < ZeblinLightKeyRecords; ++i)
        frame[size_t(i)] = LightFrameRecord{i, 255 - i, 90, 0, 0, 0, (i * 7) % 256, 0, i % 11, i % 6, 0};
    for (int mode : {0, 2, 6, 12, 16}) {
        engine.selectKeyboardLightMode(settings(0, mode, 1, 3)); // brightness 3: darker on every key
        CZeblinHid_keyboardLightColorRuning([](LightFrameRecord *) {});
        const double ms = meanMs(2000, [&](int) { engine.onKeyboardLightFrame(frame.data()); });
        char what[64];
        std::snprintf(what, sizeof what, "key rules of one frame, mode %d", mode);
        ok = atMost(what, ms, 0.5, "ms") && ok;
    }

    // A preview tick with its repaint: 132 keys and 45 side zones on a shown picture.
    QWidget picture;
    picture.resize(22 * 42, 6 * 42 + 60);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 22; ++c) {
            auto *key = new keyboardButCustom(&picture);
            key->setKeySize(40, 40);
            key->setKeyPosition(c * 42, r * 42);
            key->move(c * 42, r * 42);
            key->setLightColorVisible(true);
            engine.setKeyButton(r, c, key);
        }
    }
    QList<sideLightButtonCustom *> zones;
    for (int z = 0; z < 45; ++z) {
        auto *zone = new sideLightButtonCustom(&picture);
        zone->setZoneSize(20, 20);
        zone->move(z * 20, 6 * 42 + 20);
        zone->setZoneInfo(z, 1);
        zones << zone;
    }
    engine.setSideLightButtons(zones);
    engine.loadProfileLightConfig();
    engine.selectKeyboardLightMode(settings(0, 2, 1, 3));
    engine.selectSideLightMode(settings(1, 2, 1, 3));
    picture.show();
    runFor(50);
    engine.setPreviewEnabled(true);
    engine.setFrameThreadsRunning(true); // the tickers' flags; their ticks wait in the queue
    const double ms = meanMs(200, [&](int i) {
        for (LightFrameRecord &r : frame)
            r.red = (r.red + 17 + i) % 256;
        engine.onKeyboardLightFrame(frame.data());
        QMetaObject::invokeMethod(&engine, "onDviceUpdateAllKeyColorUI", Qt::DirectConnection);
        QMetaObject::invokeMethod(&engine, "onDviceUpdateAllSideLightColorUI", Qt::DirectConnection);
        picture.repaint();
    });
    engine.setFrameThreadsRunning(false);
    ok = atMost("preview tick with its repaint (132 keys, 45 zones)", ms, 5.0, "ms") && ok;
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PULSE_SERVER", "unix:/nonexistent/zeblin-no-server");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zeblin*.debug=false"));
    CZeblinLight_Init();
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    bool ok = true;
    std::printf("-- light preview\n");
    ok = previewFigures() && ok;
    std::printf("-- USB light stream, %d s each\n", seconds);
    for (const char *model : {"ZK87", "ZK98S"}) {
        ok = usbStream(QString::fromLatin1(model), false, seconds) && ok;
        ok = usbStream(QString::fromLatin1(model), true, seconds) && ok;
    }
    std::printf("-- 2.4 GHz light stream, %d s\n", seconds);
    ok = receiverStream(seconds) && ok;
    std::printf("%s\n", ok ? "all figures within their targets" : "some figures are over their targets");
    return ok ? 0 : 1;
}

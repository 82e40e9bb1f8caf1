// Speed of the PC-side lighting: the effect engine's key and side frames in every mode,
// the lighting's key tick with its callback, the ticker periods, and the CPU the key and
// side tickers take beside two bare 1 ms sleepers. Prints each figure beside its target.

#include "BenchTiming.h"
#include "sdk/ZeblinSdkCore.h"
#include "sdk/ZeblinSdkLight.h"
#include "ui/mainwidget/devicePage/lightDeal/LightTickers.h"
#include "device/CurrentKeyboard.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <thread>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <list>
#include <vector>

namespace {

using Bench::Clock;
using Bench::meanMs;
using Bench::msBetween;

volatile int g_sink = 0;
void sinkCallback(LightFrameRecord *records) { g_sink += records[0].red; }

colorInfoData settings(int target, int mode, int full)
{
    colorInfoData d {};
    d.hidType = target;
    d.ledType = mode;
    d.ledBrightness = 3;
    d.ledSpeed = 3;
    d.topColorR = 255;
    d.bottomColorB = 60;
    d.ledDirection = mode == 7 ? 4 : 6;
    d.fullColorMode = full;
    return d;
}

bool line(const char *what, double value, double target, const char *unit)
{
    const bool ok = value <= target;
    std::printf("%-46s %9.4f %s   target < %g %s   %s\n", what, value, unit, target, unit, ok ? "ok" : "OVER");
    return ok;
}

double processCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs the event loop for a while, as the program does between ticks.
void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Periods between ticks, measured where they are delivered.
template <typename Ticker, typename Signal>
void periods(Ticker &ticker, Signal signal, double target, int seconds, bool &ok)
{
    std::vector<Clock::time_point> at;
    at.reserve(std::size_t(seconds * 1000 / 8 + 16));
    QObject::connect(&ticker, signal, &ticker, [&] { at.push_back(Clock::now()); }, Qt::DirectConnection);
    ticker.setRunning(true);
    ticker.start();
    runEvents(seconds * 1000);
    ticker.stopAndWait();
    QObject::disconnect(&ticker, signal, nullptr, nullptr);
    std::vector<double> gaps;
    for (std::size_t i = 2; i < at.size(); ++i) // the first tick comes at once
        gaps.push_back(msBetween(at[i - 1], at[i]));
    double sum = 0;
    for (double g : gaps)
        sum += g;
    const double mean = gaps.empty() ? 0 : sum / double(gaps.size());
    std::sort(gaps.begin(), gaps.end());
    const double p99 = gaps.empty() ? 0 : gaps[gaps.size() * 99 / 100];
    const bool within = std::abs(mean - target) <= target * 0.1;
    ok = ok && within;
    std::printf("ticker %4.0f ms: mean period %7.3f ms (target %4.0f +-10%%)  p99 %7.3f ms  %zu ticks   %s\n",
                target, mean, target, p99, gaps.size(), within ? "ok" : "OFF");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CZeblinLight_Init();
    bool ok = true;

    std::printf("-- effect engine, one frame (mean of 2000 steps with a press every 10th)\n");
    const int keyModes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 100};
    for (int full : {0, 1}) {
        for (int mode : keyModes) {
            CZeblinHid_SetKeyboardColorInfoDataStu(settings(0, mode, full), 87, "ZK87", 1);
            const double ms = meanMs(2000, [](int i) {
                if (i % 10 == 0)
                    CZeblinHid_keyClickedSendXY(i % 6, i % 22);
                CZeblinHid_keyboardLightColorRuning(sinkCallback);
            });
            char what[64];
            std::snprintf(what, sizeof what, "key frame, mode %d, full colour %d", mode, full);
            ok = line(what, ms, 0.1, "ms") && ok;
        }
        for (int mode : {0, 1, 2, 3, 4, 5}) {
            CZeblinHid_SetSideColorInfoDataStu(settings(1, mode, full), 60, std::list<int>(60, 1));
            const double ms = meanMs(2000, [](int) { CZeblinHid_sideLightColorRuning(sinkCallback); });
            char what[64];
            std::snprintf(what, sizeof what, "side frame (60 zones), mode %d, full colour %d", mode, full);
            ok = line(what, ms, 0.05, "ms") && ok;
        }
    }

    std::printf("-- PC-side lighting, key tick with its frame callback\n");
    {
        CurrentKeyboard keyboard;
        lightDealMain engine;
        engine.setCurrentKeyboard(&keyboard);
        LightTypeSupport s;
        s.lightTypeList = {0, 1, 2};
        s.speedMax = 4;
        s.brightnessMax = 4;
        keyboard.setLightSupport(s, s);
        for (int mode : {2, 8, 16}) {
            engine.selectKeyboardLightMode(settings(0, mode, 1));
            const double ms = meanMs(2000, [&](int i) {
                if (i % 10 == 0)
                    CZeblinHid_keyClickedSendXY(i % 6, i % 22);
                QMetaObject::invokeMethod(&engine, "onDviceUpdateAllKeyColor", Qt::DirectConnection);
            });
            char what[64];
            std::snprintf(what, sizeof what, "lighting key tick, mode %d", mode);
            ok = line(what, ms, 0.5, "ms") && ok;
        }
    }

    std::printf("-- tickers (3 s each)\n");
    {
        updateLightMainThread keys;
        for (int interval : {8, 12, 28}) {
            keys.setInterval(interval);
            periods(keys, &updateLightMainThread::sigDviceUpdateAllKeyColor, interval, 3, ok);
        }
        updateLightMainThreadUI preview;
        periods(preview, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, 30, 3, ok);

        // What two bare threads that only sleep 1 ms at a time cost on this machine.
        {
            std::atomic<bool> run{true};
            auto sleeper = [&] {
                while (run.load())
                    QThread::msleep(1);
            };
            const double cpuStart = processCpuSeconds();
            const auto wallStart = Clock::now();
            std::thread a(sleeper);
            std::thread b(sleeper);
            QThread::sleep(5);
            run = false;
            a.join();
            b.join();
            const double share = (processCpuSeconds() - cpuStart) / (msBetween(wallStart, Clock::now()) / 1000) * 100;
            std::printf("(two bare 1 ms sleepers on this machine: %.2f %% of one core)\n", share);
        }
        updateLightMainThreadSide side;
        keys.setInterval(8);
        side.setInterval(8);
        keys.setRunning(true);
        side.setRunning(true);
        const double cpuStart = processCpuSeconds();
        const auto wallStart = Clock::now();
        keys.start();
        side.start();
        runEvents(5000);
        keys.stopAndWait();
        side.stopAndWait();
        const double share = (processCpuSeconds() - cpuStart) / (msBetween(wallStart, Clock::now()) / 1000) * 100;
        ok = line("key and side tickers at 8 ms, share of one core", share, 2.0, "%") && ok;
    }
    QCoreApplication::processEvents();
    std::printf("%s\n", ok ? "all figures within their targets" : "some figures are over their targets");
    return ok ? 0 : 1;
}

// Speed of music mode: one block analysis (window, FFT, 2047 logarithms), one music frame,
// the CPU the capture takes while sound plays, the CPU of the lighting in music mode beside
// a plain effect, and the time from a tone's first sample
// written into the default sink (through a playback stream of the benchmark's own) to its
// band's columns lit on the key widgets (20 onsets), with the sound server's share of it.
// Prints each figure beside its target. Run it where a sound server runs (./test.sh
// starts one for the tests; `pulseaudio` with a null sink will do).

#include "BenchThreads.h"
#include "BenchTiming.h"
#include "MusicTestSupport.h"
#include "TonePlayer.h"

#include "keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/MusicLevels.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Bench::Clock;
using Bench::meanMs;
using Bench::msBetween;

double cpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void analysis()
{
    SpectrumAnalyser analyser;
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleSize(16);
    const QByteArray block = MusicTest::sine(MusicTest::binFrequency(37), 0.5, MusicTest::Points);
    volatile double sink = 0;
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&](FrequencySpectrum s) { sink = sink + s[37].amplitude; });
    const double ms = meanMs(200, [&](int) { analyser.calculate(block, format); });
    std::printf("analysis (window, FFT, logarithms): %.4f ms   target < 0.5 ms\n", ms);
}

void musicFrame()
{
    MusicLevels levels;
    levels.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
    MusicLevels::Cells cells = {};
    static QColor preview[132];
    levels.initMusicColours(cells, preview, true, LightRgb{0, 0, 0});
    const double ms = meanMs(5000, [&](int i) {
        if (i % 12 == 0)
            for (int band = 0; band < 11; ++band)
                levels.fillColumnLevels(cells, (i / 12 + band) % 6, band * 2, 2);
        levels.stepMusicFrame(cells, preview, LightRgb{0, 0, 40}, 140);
    });
    std::printf("music frame: %.5f ms   target < 0.1 ms\n", ms);
}

bool haveServer(QString *sink)
{
    return DSoundCardAudioCapture::defaultOutputName(sink, 2000) && !sink->isEmpty();
}

// Runs the event loop for a while, as the program does between ticks.
void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void captureCpu(const QString &sink)
{
    MusicTest::Tone tone(sink, MusicTest::binFrequency(37), 0.5, 20);
    DSoundCardAudioCapture capture;
    int packets = 0;
    QObject::connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, [&](QByteArray, int) { ++packets; });
    if (capture.startCapture() != 0) {
        std::printf("capture CPU: no capture\n");
        return;
    }
    if (!QTest::qWaitFor([&] { return packets > 10; }, 10000)) {
        std::printf("capture CPU: no packets\n");
        return;
    }
    const double cpu0 = cpuSeconds();
    const auto wall0 = Clock::now();
    const int packets0 = packets;
    runEvents(5000);
    const double share = (cpuSeconds() - cpu0) / (msBetween(wall0, Clock::now()) / 1000.0) * 100.0;
    capture.stopCapture();
    std::printf("capture CPU (packets to an empty slot, whole process): %.2f %% of a core, %d packets in 5 s   "
                "target < 1 %%\n",
                share, packets - packets0);
}

// Key widgets with their light colour shown, in the lighting's grid.
std::vector<std::unique_ptr<keyboardButCustom>> keyWidgetsOf(lightDealMain &engine)
{
    std::vector<std::unique_ptr<keyboardButCustom>> keys;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 22; ++column) {
            keys.emplace_back(new keyboardButCustom);
            keys.back()->setLightColorVisible(true);
            engine.setKeyButton(row, column, keys.back().get());
        }
    }
    return keys;
}

// The whole process's CPU while the lighting runs with its preview on key widgets: in a
// plain effect (Wave) and in music mode while a tone plays; music mode may take at most
// twice the other.
void lightingCpu(const QString &sink)
{
    MusicTest::Tone tone(sink, MusicTest::binFrequency(37), 0.5, 20);
    auto owner = MusicTest::musicEngine();
    lightDealMain &engine = *owner;
    const std::vector<std::unique_ptr<keyboardButCustom>> keys = keyWidgetsOf(engine);
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    engine.setPreviewEnabled(true);
    engine.setFrameThreadsRunning(true);
    QList<QPair<QString, double>> threads[2];
    auto share = [&](int mode, QList<QPair<QString, double>> &perThread) {
        engine.selectKeyboardLightMode(MusicTest::musicRecord(mode));
        runEvents(2000); // a fresh monitor takes about 2 s to deliver
        const QMap<int, Bench::ThreadSample> before = Bench::sampleThreads(getpid());
        const double cpu0 = cpuSeconds();
        const auto wall0 = Clock::now();
        runEvents(5000);
        const double wallMs = msBetween(wall0, Clock::now());
        const double percent = (cpuSeconds() - cpu0) / (wallMs / 1000.0) * 100.0;
        perThread = Bench::threadShares(before, Bench::sampleThreads(getpid()), wallMs * 1e6);
        return percent;
    };
    const double effect = share(2, threads[0]);
    const double music = share(100, threads[1]);
    const bool captured = engine.music().soundCapture()->isCaptureRunning();
    engine.setFrameThreadsRunning(false);
    if (!captured) {
        std::printf("lighting CPU: no capture\n");
        return;
    }
    std::printf("lighting CPU (whole process, 5 s each): Wave %.2f %% of a core, music mode %.2f %%, ratio %.2f   "
                "target ratio <= 2\n",
                effect, music, effect > 0 ? music / effect : 0.0);
    // The GUI thread carries the program's name; the capture runs on the sound library's
    // main loop thread.
    for (int i = 0; i < 2; ++i) {
        std::printf("  %s by thread:", i == 0 ? "Wave" : "music mode");
        for (const auto &t : qAsConst(threads[i]))
            if (t.second >= 0.005)
                std::printf("  %s %.2f %%", qPrintable(t.first), t.second);
        std::printf("\n");
    }
}

void toneToLit(const QString &sink)
{
    // Written on the capture thread: declared before the engine so that they outlive it.
    std::atomic<Clock::rep> heardAt {0};
    std::atomic<bool> listening {false};
    auto owner = MusicTest::musicEngine();
    lightDealMain &engine = *owner;
    const std::vector<std::unique_ptr<keyboardButCustom>> keys = keyWidgetsOf(engine);
    engine.initMusicalRhythm(104, 11, 30.0, 930.0); // after the key buttons are in place
    engine.selectKeyboardLightMode(MusicTest::musicRecord(100));
    engine.setPreviewEnabled(true);
    engine.setFrameThreadsRunning(true);
    if (!engine.music().soundCapture()->isCaptureRunning()) {
        std::printf("tone to lit: no capture\n");
        return;
    }
    keyboardButCustom *band4 = engine.keyButton(5, 8);
    MusicTest::TonePlayer player(sink);
    if (!player.isPlaying())
        return;
    // When the capture thread first got a packet holding the tone, for the share of the
    // sound server (sink, monitor, record stream) in the whole.
    QObject::connect(engine.music().soundCapture(), &DSoundCardAudioCapture::sigSendCaptureAudioData,
                     [&](const QByteArray &data, int) {
                         if (!listening || heardAt != 0)
                             return;
                         for (int i = 0; i + 1 < data.size(); i += 4) {
                             if (std::abs(int(qFromLittleEndian<qint16>(data.constData() + i))) > 2000) {
                                 heardAt = Clock::now().time_since_epoch().count();
                                 return;
                             }
                         }
                     });
    QTest::qWait(3000); // a fresh monitor takes about 2 s to deliver
    std::vector<double> latencies;
    std::vector<double> server;
    for (int onset = 0; onset < 20; ++onset) {
        (void)QTest::qWaitFor([&] { return band4->getShowLightColor().alpha() == 0; }, 3000);
        QTest::qWait(300);
        player.resetOnset();
        heardAt = 0;
        listening = true;
        player.setTone(true);
        QElapsedTimer limit;
        limit.start();
        while (band4->getShowLightColor().alpha() == 0 && limit.elapsed() < 3000)
            QTest::qWait(1);
        const auto lit = Clock::now();
        listening = false;
        Clock::time_point written;
        if (player.toneWritten(&written) && band4->getShowLightColor().alpha() > 0) {
            latencies.push_back(msBetween(written, lit));
            if (heardAt != 0)
                server.push_back(msBetween(written, Clock::time_point(Clock::duration(heardAt.load()))));
        }
        QTest::qWait(400);
        player.setTone(false);
    }
    engine.setFrameThreadsRunning(false);
    if (latencies.empty()) {
        std::printf("tone to lit: never lit\n");
        return;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("tone to lit over %zu onsets: median %.0f ms, worst %.0f ms, best %.0f ms   targets median < 300, "
                "worst < 400 ms\n",
                latencies.size(), latencies[latencies.size() / 2], latencies.back(), latencies.front());
    if (!server.empty()) {
        std::sort(server.begin(), server.end());
        std::printf("  of which tone written to its first captured packet: median %.0f ms, worst %.0f ms\n",
                    server[server.size() / 2], server.back());
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Measured as the program runs: debug and info lines off (QT_LOGGING_RULES still decides).
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    analysis();
    musicFrame();
    QString sink;
    if (!haveServer(&sink)) {
        std::printf("no sound server: capture CPU and tone to lit not measured\n");
        return 0;
    }
    captureCpu(sink);
    lightingCpu(sink);
    toneToLit(sink);
    return 0;
}

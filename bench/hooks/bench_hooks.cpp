// Latency of the low-level hooks: from XTestFakeKeyEvent + XFlush on a client connection
// to the hook's forwarded key signal, for 1,000 keys typed 1 ms apart, in the capture
// mode (keyboard grabbed) and the interactive-light mode (keys passed on), next to the
// round trip of an XSync on the same connection. Also checks that every press and
// release arrived, in order. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" build/bench/bench_hooks
#include "app/hooks/WindowsHookInterface.h"
#include "ZeblinTestMain.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "XTestInjector.h" // last: Xlib's macros

namespace {

constexpr int kKeys = 1000;
constexpr qint64 kGapNs = 1000000;

double percentile(std::vector<qint64> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return double(values[at]) / 1e6;
}

} // namespace

class BenchHooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
        QVERIFY(m_in.isValid());
    }

    void roundTrip()
    {
        std::vector<qint64> trips;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kKeys; ++i) {
            const qint64 t0 = clock.nsecsElapsed();
            XSync(m_in.display(), False);
            trips.push_back(clock.nsecsElapsed() - t0);
        }
        m_syncP50 = percentile(trips, 0.5);
        m_syncP99 = percentile(trips, 0.99);
        std::printf("XSync round trip: p50 %.3f ms, p99 %.3f ms\n", m_syncP50, m_syncP99);
    }

    void keyLatency_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("capture (mode 2)") << int(RemapCapture);
        QTest::newRow("interactive lights (mode 5)") << int(InteractLights);
    }
    void keyLatency()
    {
        QFETCH(int, mode);
        // A to Z in turn, none held twice in a row.
        const int keycodes[] = {38, 56, 54, 40, 26, 41, 42, 43, 31, 44, 45, 46, 58, 57, 32, 33,
                                24, 27, 39, 28, 30, 55, 25, 53, 29, 52};
        const int letters = int(sizeof keycodes / sizeof keycodes[0]);
        WindowsHookInterface hook;
        QElapsedTimer clock;
        std::vector<qint64> sent(kKeys, 0), latency;
        std::vector<int> arrivedVk, arrivedDown;
        latency.reserve(kKeys);
        int presses = 0;
        connect(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
                [&](int vk, int, int down, int) {
                    arrivedVk.push_back(vk);
                    arrivedDown.push_back(down);
                    if (down && presses < kKeys)
                        latency.push_back(clock.nsecsElapsed() - sent[size_t(presses++)]);
                });
        QVERIFY(hook.setHookMode(mode));
        clock.start();
        for (int i = 0; i < kKeys; ++i) {
            while (clock.nsecsElapsed() < qint64(i) * kGapNs)
                QCoreApplication::processEvents();
            const int keycode = keycodes[i % letters];
            sent[size_t(i)] = clock.nsecsElapsed();
            XTestFakeKeyEvent(m_in.display(), unsigned(keycode), True, CurrentTime);
            XTestFakeKeyEvent(m_in.display(), unsigned(keycode), False, CurrentTime);
            XFlush(m_in.display());
            QCoreApplication::processEvents();
        }
        QElapsedTimer waited;
        waited.start();
        while (arrivedVk.size() < size_t(2 * kKeys) && waited.elapsed() < 10000)
            QCoreApplication::processEvents();
        hook.removeHooks();

        // The key codes above are A to Z: press and release of each, in the order sent.
        int reordered = 0;
        for (size_t k = 0; k < arrivedVk.size(); ++k) {
            const int expectedVk = 'A' + int((k / 2) % size_t(letters));
            if (arrivedVk[k] != expectedVk || arrivedDown[k] != int(k % 2 == 0))
                ++reordered;
        }
        const int lost = 2 * kKeys - int(arrivedVk.size());
        const double p50 = percentile(latency, 0.5);
        const double p99 = percentile(latency, 0.99);
        std::printf("%s: p50 %.3f ms, p99 %.3f ms (target p99 < 5 ms and < 3 x XSync p99 %.3f ms = %.3f ms); "
                    "lost %d, out of order %d\n",
                    QTest::currentDataTag(), p50, p99, m_syncP99, 3 * m_syncP99, lost, reordered);
        QCOMPARE(lost, 0);
        QCOMPARE(reordered, 0);
    }

private:
    XTestInjector m_in;
    double m_syncP50 = 0;
    double m_syncP99 = 0;
};

ZEBLIN_TEST_MAIN(BenchHooks)
#include "bench_hooks.moc"

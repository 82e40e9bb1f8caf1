// The GUI thread's longest stall while a keyboard floods the program with reports nobody
// asked for, through the real I/O thread and the main window: 2,000 key-light settings
// (0x07), 2,000 side-light settings (0x08), 10,000 reports of random bytes. Target: no
// flood stalls the GUI thread for more than 100 ms (release build).
//
// The stall is the longest gap between two runs of a 2 ms timer on the GUI thread, from
// the first report until the last one has been read and handled; beside it, how much of
// that gap the GUI thread spent on the CPU (the rest is a busy machine's scheduling).
#include "DDeviceKeyboardLink.h"
#include "WindowSession.h"
#include "ZeblinTestMain.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <ctime>

using ZeblinEmu::Report;

namespace {

constexpr int TargetMs = 100;

qint64 threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

Report lightSetting(int command, int i)
{
    // Mode, brightness, speed and colours change from one report to the next.
    return ZeblinEmu::makeReport({{0, 0x01},
                                  {1, uint8_t(command)},
                                  {6, uint8_t(1 + i % 9)},
                                  {7, uint8_t(i % 5)},
                                  {8, uint8_t(i % 5)},
                                  {9, uint8_t(i * 7)},
                                  {10, uint8_t(i * 13)},
                                  {11, uint8_t(i * 29)}});
}

Report randomReport(quint32 &seed)
{
    Report r {};
    for (auto &byte : r) {
        seed = seed * 1664525u + 1013904223u;
        byte = uint8_t(seed >> 24);
    }
    return r;
}

} // namespace

class BenchReportFloods : public QObject
{
    Q_OBJECT
private slots:
    void flood_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::newRow("0x07 key-light settings") << "0x07" << 2000;
        QTest::newRow("0x08 side-light settings") << "0x08" << 2000;
        QTest::newRow("random reports") << "random" << 10000;
    }
    void flood()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        ZeblinTest::WindowSession s(QStringLiteral("ZK98S"), ZeblinTest::serialOfTest(kind.toLatin1()));
        QVERIFY(s.waitLinked(30000));
        QVERIFY(QTest::qWaitFor([&] { return s.page->getCurrentHidLink()->isReady(); }, 15000));
        QTest::qWait(2000); // the start-up exchange is over

        qint64 longest = 0;
        qint64 longestCpu = 0;
        QElapsedTimer clock;
        clock.start();
        qint64 last = clock.elapsed();
        qint64 lastCpu = threadCpuMs();
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            const qint64 cpu = threadCpuMs();
            if (now - last > longest) {
                longest = now - last;
                longestCpu = cpu - lastCpu;
            }
            last = now;
            lastCpu = cpu;
        });

        quint32 seed = 12345;
        for (int i = 0; i < count; ++i)
            s.kb->inject(kind == "random" ? randomReport(seed) : lightSetting(kind == "0x07" ? 0x07 : 0x08, i));
        QElapsedTimer flood;
        flood.start();
        last = clock.elapsed();
        lastCpu = threadCpuMs();
        probe.start(2);
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (s.kb->pendingReplies() == 0 || flood.elapsed() > 300000)
                loop.quit();
        });
        check.start(20);
        loop.exec();
        // What was read is handled, and whatever the flood started has settled.
        QTimer::singleShot(1500, &loop, &QEventLoop::quit);
        loop.exec();
        probe.stop();
        std::printf("%-26s %6d reports in %6.1f s: longest GUI stall %5lld ms, %lld ms of it on the CPU "
                    "(target %d ms)\n",
                    qPrintable(QString::fromLatin1(QTest::currentDataTag())), count, flood.elapsed() / 1000.0,
                    longest, longestCpu, TargetMs);
        std::fflush(stdout);
        QCOMPARE(s.kb->pendingReplies(), 0);
    }
};

ZEBLIN_TEST_MAIN(BenchReportFloods)
#include "bench_report_floods.moc"

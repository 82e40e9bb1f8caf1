// Throughput of the real I/O thread against the emulated keyboard:
//  1. reports written per second with a full command queue (ideal: one write turn and
//     one read turn of 1 ms each, 500 reports/s);
//  2. light frames per second with the lighting engine's 30 ms rhythm, for frames of 10
//     and 11 packets, and whether every frame went out whole.
#include "MainHidInterFace.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"
#include "ZeblinTestMain.h"
#include "BenchThreads.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <cstdio>

using ZeblinEmu::Report;

namespace {

// CPU time of this process's I/O thread so far (ns; -1 when it is not found).
qint64 ioThreadCpuNs()
{
    for (const Bench::ThreadSample &t : Bench::sampleThreads(QCoreApplication::applicationPid())) {
        if (t.name.startsWith(QLatin1String("MainHidInterFac")))
            return t.ns;
    }
    return -1;
}

struct Session
{
    ZeblinEmu::DevicePtr kb;
    MainHidInterFace io;
    explicit Session(const QString &model) : kb(ZeblinEmu::EmulatorHub::instance().plug(model)), io(1, model)
    {
        io.openDevice(kb->path());
        io.start();
        QTest::qWait(20); // the serial-number request has gone
    }
    ~Session()
    {
        io.closeDevice();
        ZeblinEmu::EmulatorHub::instance().unplug(kb);
    }
    int count(int command) const
    {
        int n = 0;
        for (const Report &r : kb->receivedReports())
            n += (r[1] == command);
        return n;
    }
};

} // namespace

class BenchDeviceIo : public QObject
{
    Q_OBJECT
private slots:
    void commandQueueThroughput();
    void lightFrames_data();
    void lightFrames();
};

void BenchDeviceIo::commandQueueThroughput()
{
    Session s(QStringLiteral("ZK87"));
    const int total = 2000;
    const Report cmd = ZeblinEmu::makeReport({{0, 0x01}, {1, 0x13}, {2, 0x07}});
    for (int i = 0; i < total; ++i)
        s.io.queueCommand(cmd.data());
    QElapsedTimer t;
    t.start();
    while (s.count(0x13) < total && t.elapsed() < 60000)
        QTest::qWait(5);
    const double seconds = t.nsecsElapsed() / 1e9;
    const double perSecond = s.count(0x13) / seconds;
    std::printf("command queue: %d reports in %.3f s = %.1f reports/s, %.3f of the ideal 500/s\n",
                s.count(0x13), seconds, perSecond, perSecond / 500.0);
    QCOMPARE(s.count(0x13), total);
}

void BenchDeviceIo::lightFrames_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("10 packets") << QStringLiteral("ZK87");
    QTest::newRow("11 packets") << QStringLiteral("ZK98S");
}

void BenchDeviceIo::lightFrames()
{
    QFETCH(QString, model);
    Session s(model);
    const int frame = s.io.lightFramePackets();
    s.io.setLightSendingEnabled(true);
    int offered = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        for (int p = 0; p < frame; ++p) {
            const Report r = ZeblinEmu::makeReport({{0, 0x01}, {1, 0x0E}, {2, offered & 0xFF}, {4, p}});
            s.io.queueLightPacket(r.data());
        }
        ++offered;
    });
    QElapsedTimer t;
    t.start();
    const qint64 cpuBefore = ioThreadCpuNs();
    ticker.start(30);
    QTest::qWait(3000);
    ticker.stop();
    QTest::qWait(100);
    const qint64 cpuAfter = ioThreadCpuNs();
    const double seconds = t.nsecsElapsed() / 1e9;

    // Whole frames: packets 0..frame-1 of one frame number, in order.
    int whole = 0, broken = 0, expect = 0, current = -1;
    for (const Report &r : s.kb->receivedReports()) {
        if (r[1] != 0x0E)
            continue;
        if (r[4] == 0) {
            if (expect != 0)
                ++broken;
            current = r[2];
            expect = 1;
        } else if (r[4] == expect && r[2] == current) {
            ++expect;
        } else {
            ++broken;
            expect = 0;
        }
        if (expect == frame) {
            ++whole;
            expect = 0;
        }
    }
    QList<int> sentFrames;
    for (const Report &r : s.kb->receivedReports()) {
        if (r[1] == 0x0E && r[4] == 0)
            sentFrames << r[2];
    }
    QStringList lost;
    for (int i = 0; i < offered; ++i) {
        if (!sentFrames.contains(i & 0xFF))
            lost << QString::number(i);
    }
    std::printf("light frames of %d packets (%s): %d offered, %d sent whole, %d broken, %.1f frames/s; "
                "dropped because the previous frame was still draining: [%s]\n",
                frame, qPrintable(model), offered, whole, broken, whole / seconds, qPrintable(lost.join(',')));
    int packets = 0;
    for (const Report &r : s.kb->receivedReports())
        packets += (r[1] == 0x0E);
    if (cpuBefore >= 0 && cpuAfter >= cpuBefore && packets > 0)
        std::printf("  I/O thread: %.1f us of CPU per light packet, %.2f %% of a core\n",
                    (cpuAfter - cpuBefore) / 1e3 / packets, (cpuAfter - cpuBefore) / seconds / 1e7);
    QCOMPARE(broken, 0);
}

ZEBLIN_TEST_MAIN_CORE(BenchDeviceIo)
#include "bench_device_io.moc"

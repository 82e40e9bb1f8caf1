// Flashing 256 KB (ZK87) and 512 KB (ZK75W's receiver) into the emulated bootloader through
// the SDK, beside the protocol's floor (one acknowledged WRITE per 1 ms pacing period plus
// the ERASE; target within 10 %), and the engine's side of a 256 KB update: progress
// progressSignals reaching the window (target at most 101) and the GUI thread's longest stall
// while the worker writes (target 16 ms).
#include "BootloaderFixture.h"
#include "ZeblinTestMain.h"

#include "firmware/FirmwareFlasher.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace BootTest;

class BenchFlashing : public QObject
{
    Q_OBJECT

private slots:
    void sdkAgainstFloor_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("receiver");
        QTest::newRow("256 KB") << "ZK87" << false;
        QTest::newRow("512 KB") << "ZK75W" << true;
    }
    void sdkAgainstFloor()
    {
        QFETCH(QString, model);
        QFETCH(bool, receiver);
        QTemporaryDir dir;
        const QByteArray bytes = image(model, receiver);
        const QString path = writeFile(dir, model + ".bin", bytes);
        const ZeblinEmu::DevicePtr kb = hub().plug(model, {}, receiver);
        QVERIFY(enterBootloader(kb));
        QVERIFY(QTest::qWaitFor([&] { return bootloaderPresent(kb); }, 5000));
        const int h = CZeblinHid_OpenPath(ZeblinEmu::bootloaderOf(kb)->path().toLatin1().constData());
        QElapsedTimer t;
        t.start();
        QCOMPARE(CZeblinHid_FirmwareUpgrade(h, QFile::encodeName(path).constData(), 0x40000, 0, receiver, nullptr), 0);
        const double ms = t.nsecsElapsed() / 1e6;
        CZeblinHid_Close(h);
        const int chunks = (bytes.size() + ZeblinBoot::ChunkSize - 1) / ZeblinBoot::ChunkSize;
        const double floorMs = chunks * 1.0 + 20.0; // WRITEs at 1 ms, the emulated ERASE
        std::printf("%-8s %5d chunks  %8.1f ms  floor %8.1f ms  (+%.1f %%, target 10 %%)\n", qPrintable(model),
                    chunks, ms, floorMs, (ms / floorMs - 1.0) * 100.0);
        hub().unplugAll();
    }

    void engineProgressAndStall()
    {
        const ZeblinEmu::DevicePtr kb = hub().plug("ZK87");
        FirmwareFlasher flasher(nullptr);
        int progressSignals = 0;
        bool done = false;
        connect(&flasher, &FirmwareFlasher::progress, [&] { ++progressSignals; });
        connect(&flasher, &FirmwareFlasher::succeeded, [&] { done = true; });
        connect(&flasher, &FirmwareFlasher::failed, [&] { done = true; });
        QVERIFY(enterBootloader(kb));
        QVERIFY(QTest::qWaitFor([&] { return bootloaderPresent(kb); }, 5000));
        flasher.start("ZK87", 0);
        QElapsedTimer gap;
        gap.start();
        qint64 longest = 0;
        while (!done) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            longest = qMax(longest, gap.nsecsElapsed());
            gap.restart();
        }
        std::printf("engine: %d progress signals (target <= 101), longest GUI stall %.2f ms (target 16 ms)\n",
                    progressSignals, longest / 1e6);
        hub().unplugAll();
    }
};

ZEBLIN_TEST_MAIN(BenchFlashing)
#include "bench_flashing.moc"

// A full on-board download of a heavy-press keyboard against the emulated keyboard,
// through the real link and I/O thread: three layers of 132 keys, 10 macro keys (five
// packets each, acknowledged one by one) and 40 advanced keys.
//
// Floor: every report costs one write turn and one read turn of the I/O thread (1 ms
// each), and the download pauses 400 ms after the layers and 400 ms before the advanced
// keys are cleared. The time is taken from the start of the download until the keyboard
// has taken the last report. The I/O thread keeps writing what is queued while the GUI
// thread pauses, so only the reports up to the last acknowledged macro packet lie on the
// critical path; that tighter floor is printed too.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DownloadFixture.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace DownloadTest;

class BenchDownload : public QObject
{
    Q_OBJECT
private slots:
    void fullDownload()
    {
        DDataManager::getInstance();
        ProfileFolder profiles;
        const QList<int> keys = keyUsages();
        // 10 macro keys (5 Default, 5 FN) on even places of the key list, 40 advanced keys
        // over the three layers on odd places.
        QList<int> free;
        for (int i = 0; i < keys.size(); ++i) {
            if (keys[i] != 0)
                free << i;
        }
        for (int m = 0; m < 10; ++m)
            profiles.bindMacro(m < 5 ? 0 : 1, keys[free[m * 12]], m + 1, 8);
        for (int a = 0; a < 40; ++a) {
            profiles.addSeniorKey(a + 1, 4 + a);
            profiles.bindSeniorKey(a % 3, keys[free[1 + a * 2]], a + 1);
        }

        OnboardDownload download;
        LinkedKeyboard kb(QStringLiteral("ZM68HE"), 1);
        QVERIFY(kb.waitReady());
        const int expectedReports = 3 * 10 + 10 * 5 + 40;
        const double floorMs = expectedReports * 2.0 + 2 * OnboardDownload::PauseMs;

        QList<double> runs;
        int criticalReports = 0;
        for (int i = 0; i < 5; ++i) {
            kb.kb->clearWireLog();
            const qint64 startNs = EmulatorHub::instance().nowNs();
            QElapsedTimer wall;
            wall.start();
            QCOMPARE(download.run(profiles.target(&kb.keyboard, true)), OnboardDownload::Result::Succeeded);
            const double runMs = wall.nsecsElapsed() / 1e6;
            QTRY_COMPARE(kb.downloadReports().size(), expectedReports);
            QCOMPARE(kb.count(0x18), 50); // every slot carries a macro: nothing to clear
            qint64 lastNs = startNs;
            for (const ZeblinEmu::WireEntry &e : kb.kb->wireLog()) {
                if (e.direction == ZeblinEmu::Direction::Received && e.command() != 0x00)
                    lastNs = std::max(lastNs, e.timeNs);
            }
            const double doneMs = std::max(runMs, (lastNs - startNs) / 1e6);
            const QList<Report> order = kb.downloadReports();
            for (int r = 0; r < order.size(); ++r) {
                if (order[r][1] == 0x18)
                    criticalReports = r + 1;
            }
            runs << doneMs;
            std::printf("run %d: %.1f ms (run() returned after %.1f ms)\n", i + 1, doneMs, runMs);
        }
        std::sort(runs.begin(), runs.end());
        const double median = runs[runs.size() / 2];
        std::printf("full download, %d reports (30 key-layer, 50 macro, 40 advanced-key):\n"
                    "  median %.1f ms, best %.1f ms; floor %.1f ms (%d reports x 2 ms + 2 x %d ms pauses); "
                    "median / floor = %.3f\n",
                    expectedReports, median, runs.first(), floorMs, expectedReports, OnboardDownload::PauseMs,
                    median / floorMs);
        const double criticalMs = criticalReports * 2.0 + 2 * OnboardDownload::PauseMs;
        std::printf("  critical-path floor %.1f ms (%d reports up to the last macro packet x 2 ms + pauses); "
                    "median / critical-path floor = %.3f\n",
                    criticalMs, criticalReports, median / criticalMs);
    }
};

ZEBLIN_TEST_MAIN_CORE(BenchDownload)
#include "bench_download.moc"

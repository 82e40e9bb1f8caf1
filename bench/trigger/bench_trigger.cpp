// Trigger page speed. Prints, in milliseconds unless said otherwise:
// - one paint of the travel bar (a grab) at 41 and at 256 levels, plain and with separate
//   press and release markers: median and worst of 500 (target <= 1 ms);
// - the shown trigger page of a device page while the emulated magnetic keyboard streams the
//   live travel of the selected key at 500 reports/s for 10 s: reports, bar paints per second
//   (coalesced: never more than the reports) and the GUI thread's busy share, its CPU time
//   over the wall time (target <= 10%); once as the page is (live fill off: the travel is
//   stored, nothing repaints), once with the live fill switched on;
// - loadInitData: median and worst of 500 (target <= 5 ms).
#include "ZeblinTestMain.h"

#include "tests/trigger/TriggerFixture.h"
#include "trigger/DSensitivityShowWidget.h"
#include "trigger/DTriggerSettingPage.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Figures
{
    double median = 0, p99 = 0, worst = 0;
};

qint64 threadCpuNs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

Figures timeRuns(int runs, const std::function<void()> &run)
{
    std::vector<double> ms;
    ms.reserve(size_t(runs));
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        run();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back()};
}

} // namespace

class BenchTrigger : public QObject
{
    Q_OBJECT
private slots:
    void barPaint();
    void pageUnderLiveTravel();
};

void BenchTrigger::barPaint()
{
    for (int n : {41, 256}) {
        for (int secondary : {0, 1}) {
            DSensitivityShowWidget bar;
            bar.resize(168, 140);
            bar.setShowAreaSize(168, 140);
            bar.setLevelCount(n);
            bar.setBarWidth(38);
            bar.setStrengthNum_C(n / 2);
            bar.setStrengthNum_L(n / 2);
            bar.setStrengthNum_R(n / 2 - 1);
            bar.setSecondarySensitivity(secondary);
            bar.setDynamicDisplayNum(n / 3);
            (void)bar.grab();
            const Figures f = timeRuns(500, [&] { (void)bar.grab(); });
            std::printf("bar paint, n = %d, %s%s: median %.3f ms, 99th percentile %.3f ms, worst %.3f ms "
                        "(target <= 1)\n",
                        n, secondary ? "press and release" : "plain",
                        bar.geometryTable().cellHeight() > 0 ? "" : " (no room for cells: markers only)", f.median,
                        f.p99, f.worst);
        }
    }
}

void BenchTrigger::pageUnderLiveTravel()
{
    using namespace TriggerTest;
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    showPage(*page, DDevicePage::PageTrigger);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    QVERIFY(clickKey(*page, page->keyAt(2, 3)));
    QTest::qWait(300);

    const Figures load = timeRuns(500, [&] { trigger->loadInitData(); });

    int paints = 0;
    connect(trigger->sensitivityShowWidget(), &DSensitivityShowWidget::sigCurrentStrengthNumBack, this,
            [&](int, int) { ++paints; });
    int travel = 0;
    connect(DDataManager::getInstance(), &DDataManager::sigBackDynamicDisplaySensitivityNum, this,
            [&](int, int, int) { ++travel; });
    int sent = 0;
    for (bool fill : {false, true}) {
        trigger->sensitivityShowWidget()->setDynamicDisplayShow(fill);
        QTest::qWait(50);
        paints = travel = 0;
        QElapsedTimer wall;
        wall.start();
        const qint64 cpuStart = threadCpuNs();
        ZeblinEmu::streamKeyTravel(*kb, 2, 3, 2000000);
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        ZeblinEmu::stopKeyTravel(*kb);
        const qint64 cpuNs = threadCpuNs() - cpuStart;
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        sent = kb->streamedReports();
        std::printf("live travel for %.1f s, live fill %s: %d reports sent, %d reached the page, %d bar paints "
                    "(%.1f/s, %s the reports), GUI thread busy %.1f%% (target <= 10%%)\n",
                    seconds, fill ? "on" : "off (as the page is)", sent, travel, paints, paints / seconds,
                    paints <= travel ? "not more than" : "MORE than", 100.0 * double(cpuNs) / double(wall.nsecsElapsed()));
        QTest::qWait(100);
    }
    std::printf("loadInitData: median %.3f ms, 99th percentile %.3f ms, worst %.3f ms (target <= 5)\n", load.median,
                load.p99, load.worst);
    QVERIFY(sent > 0);
    hub().unplug(kb);
}

ZEBLIN_TEST_MAIN(BenchTrigger)
#include "bench_trigger.moc"

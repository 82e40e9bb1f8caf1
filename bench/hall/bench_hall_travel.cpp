// Live travel of one held key, streamed by the emulated magnetic keyboard at the I/O
// loop's read ceiling (one read turn every 2 ms: 500 reports/s) for 10 s, through the real
// I/O thread, the keyboard link and the Hall-effect router to the data manager's
// sigBackDynamicDisplaySensitivityNum. Prints the reports sent and the signals received,
// their ratio (target >= 0.99) with the largest backlog seen (the keyboard holds only its
// latest reading: a loop that lost a turn finds a newer one), and the latency from the
// moment a report was ready at the keyboard to its signal (target: median <= 3 ms,
// 99th percentile <= 20 ms).
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "HallEffectRouter.h"
#include "ZeblinTestMain.h"
#include "hidStructInfoAll.h"
#include "zeblinsdk/emulator/HallEffectKeyboard.h"

#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

class BenchHallTravel : public QObject
{
    Q_OBJECT
private slots:
    void heldKeyStream();
};

void BenchHallTravel::heldKeyStream()
{
    ZeblinEmu::EmulatorHub &hub = ZeblinEmu::EmulatorHub::instance();
    ZeblinEmu::DevicePtr kb = hub.plug(QStringLiteral("ZM68HE"));
    hidStructInfoAll record {};
    std::strncpy(record.modelName, "ZM68HE", sizeof record.modelName - 1);
    std::strncpy(record.hidPath, kb->path().toLatin1().constData(), sizeof record.hidPath - 1);

    DDeviceKeyboardLink link;
    HallEffectRouter router;
    router.addLink(&link);
    router.setCurrentLink(&link);
    link.openHid(1, record);
    QVERIFY(QTest::qWaitFor([&] { return link.isReady(); }, 5000));
    {
        auto l = kb->lock(); // the trigger page is shown with the key (2, 3) selected
        ZeblinEmu::hallState(*kb).pageShown = true;
        ZeblinEmu::hallState(*kb).selection[3] = 0x04;
    }

    const qint64 periodNs = 2000000;
    std::vector<qint64> arrivals;
    arrivals.reserve(6000);
    QObject::connect(DDataManager::getInstance(), &DDataManager::sigBackDynamicDisplaySensitivityNum, this,
                     [&](int, int, int) { arrivals.push_back(hub.nowNs()); });
    int maxBacklog = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { maxBacklog = std::max(maxBacklog, kb->pendingReplies()); });
    sampler.start(50);

    ZeblinEmu::streamKeyTravel(*kb, 2, 3, periodNs);
    // A plain event loop: QTest::qWait would hand out queued signals in 10 ms batches.
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ZeblinEmu::stopKeyTravel(*kb);
    const int sent = kb->streamedReports();
    const bool drained = QTest::qWaitFor([&] { return int(arrivals.size()) >= sent; }, 2000);
    sampler.stop();

    // The k-th live-travel report the keyboard handed out is the k-th signal.
    std::vector<qint64> due;
    for (const ZeblinEmu::WireEntry &e : kb->wireLog()) {
        if (e.direction == ZeblinEmu::Direction::Sent && e.bytes[1] == 0x21 && e.bytes[6] == 1)
            due.push_back(e.dueNs);
    }
    std::vector<double> latencyMs;
    for (size_t k = 0; k < arrivals.size() && k < due.size(); ++k)
        latencyMs.push_back(double(arrivals[k] - due[k]) / 1e6);
    std::sort(latencyMs.begin(), latencyMs.end());
    auto at = [&](double q) { return latencyMs.empty() ? 0.0 : latencyMs[size_t(q * double(latencyMs.size() - 1))]; };
    const double ratio = sent ? double(arrivals.size()) / sent : 0.0;
    std::printf("held key for 10 s: %d reports sent (%.1f/s), %d signals received, ratio %.4f (target >= 0.99), "
                "largest backlog %d reports, %d readings superseded before the loop read them\n",
                sent, sent / 10.0, int(arrivals.size()), ratio, maxBacklog, kb->streamSkipped());
    std::printf("due-to-signal latency: median %.2f ms (target <= 3), 99th percentile %.2f ms (target <= 20), "
                "worst %.2f ms\n",
                at(0.5), at(0.99), latencyMs.empty() ? 0.0 : latencyMs.back());
    QVERIFY(sent > 0);
    QVERIFY(drained);
    hub.unplug(kb);
}

ZEBLIN_TEST_MAIN(BenchHallTravel)
#include "bench_hall_travel.moc"

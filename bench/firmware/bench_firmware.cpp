// How long the firmware check holds the GUI thread over four emulated devices (ZK87, ZK75W,
// its receiver, ZM68HE; targets: 100 ms for the check, the largest stall of the event loop
// reported beside it), and the firmware information dialog's load (target 20 ms).
#include "BenchTiming.h"
#include "DDeviceKeyboardLink.h"
#include "DMainWidget.h"
#include "ZeblinTestMain.h"
#include "devicePage/DDevicePage.h"
#include "firmware/DFirwareInfoShow.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using ZeblinEmu::EmulatorHub;

namespace {

constexpr int Runs = 20;

} // namespace

class BenchFirmware : public QObject
{
    Q_OBJECT

private slots:
    void checkAndInfo()
    {
        DMainWidget::setExitFunction([](int) {});
        EmulatorHub &hub = EmulatorHub::instance();
        hub.plug(QStringLiteral("ZK87"));
        hub.plug(QStringLiteral("ZK75W"));
        hub.plug(QStringLiteral("ZK75W"), QByteArray(), true);
        hub.plug(QStringLiteral("ZM68HE"));
        DMainWidget window;
        DDevicePage *page = window.devicePage();
        QVERIFY(QTest::qWaitFor([&] { return page->getHidLinkMap().size() == 4; }, 15000));
        QTest::qWait(500);

        // The largest stall of the event loop while checks run from a timer beside a 1 ms
        // ticker (as the page's own timers would see it); done within the second before
        // the first check's window opens.
        double stall = 0;
        QElapsedTimer gap, clock;
        gap.start();
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            stall = std::max(stall, gap.nsecsElapsed() / 1e6);
            gap.restart();
        });
        ticker.start(1);
        for (int i = 0; i < Runs; ++i) {
            QTimer::singleShot(0, &window, [&] { window.checkFirmwareUpgrades(false); });
            QTest::qWait(20);
        }
        ticker.stop();
        std::printf("%-44s %7.2f ms\n", "largest event-loop stall during checks", stall);

        // The check itself (the window it opens comes a second later, on its own timer).
        std::vector<double> check;
        for (int i = 0; i < Runs; ++i) {
            clock.start();
            QVERIFY(window.checkFirmwareUpgrades(false));
            check.push_back(clock.nsecsElapsed() / 1e6);
            QCOMPARE(window.upgradeList().size(), 4);
        }
        Bench::report("check over 4 devices (GUI thread)", check, 100);

        // Opening the update window with its four rows (1000 ms after an automatic check).
        QTRY_VERIFY_WITH_TIMEOUT(window.updateFirmwareDia(), 3000);
        std::vector<double> open;
        for (int i = 0; i < 5; ++i) {
            window.updateFirmwareDia()->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            clock.start();
            window.onUpdateFirmwareWindowOpen();
            open.push_back(clock.nsecsElapsed() / 1e6);
            QTest::qWait(50);
        }
        Bench::report("update window opening, 4 rows", open, 100);

        DFirwareInfoShow dialog;
        std::vector<double> load;
        for (int i = 0; i < Runs; ++i) {
            clock.start();
            QMetaObject::invokeMethod(&dialog, "onLoadingFirmwareInfo", Qt::DirectConnection);
            load.push_back(clock.nsecsElapsed() / 1e6);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(dialog.rowItems().size(), 4);
        Bench::report("information dialog load (4 devices)", load, 20);
    }
};

ZEBLIN_TEST_MAIN(BenchFirmware)
#include "bench_firmware.moc"

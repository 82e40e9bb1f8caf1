// The automatic firmware check on the first start of a new version (a fresh user folder):
// 2000 ms after the device page's first enumeration, its window 1000 ms later over the
// dimming overlay.

#include "FirmwareFixture.h"
#include "ZeblinTestMain.h"

#include "firmware/DUpdateFirmwareDia.h"

using namespace FirmwareTest;

class TestFirmwareAuto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(DDataManager::getInstance()->isVersionChanged());
        DMainWidget::setExitFunction([](int) {});
    }

    void automaticCheck()
    {
        hub().plug("ZK87");
        QElapsedTimer clock;
        clock.start();
        Window w(1);
        QVERIFY(QTest::qWaitFor([&] { return !w.window->upgradeList().isEmpty(); }, 15000));
        const qint64 checkedAt = clock.elapsed();
        QVERIFY2(checkedAt >= 2000, qPrintable(QString::number(checkedAt)));
        // Checked, but the window comes a second later.
        QVERIFY(!w.window->updateFirmwareDia());
        QTRY_VERIFY_WITH_TIMEOUT(w.window->updateFirmwareDia() != nullptr, 15000);
        QVERIFY(clock.elapsed() - checkedAt >= 900);
        QVERIFY(!w.window->firmwareOverlay()->isHidden());
        QCOMPARE(w.window->updateFirmwareDia()->items().size(), 1);
    }
};

ZEBLIN_TEST_MAIN_FIRST_START(TestFirmwareAuto)
#include "tst_firmwareauto.moc"

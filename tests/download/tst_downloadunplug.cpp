// A keyboard that goes away in the middle of its on-board download, or stops being the
// current one: the download stops at once as failed, touches no freed object and sends
// nothing more, neither to the keyboard that left nor to another one. Runs under the sanitizers (label "device").
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DownloadFixture.h"

using namespace DownloadTest;

Q_DECLARE_METATYPE(OnboardDownload::Result)

class TestDownloadUnplug : public QObject
{
    Q_OBJECT
private slots:
    void init() { DDataManager::getInstance(); }

    void keyboardLeaves_data()
    {
        QTest::addColumn<bool>("duringMacroWait"); // else: during the key-layer packets
        QTest::addColumn<bool>("deleteAtOnce");    // else: closed, then deleted later
        QTest::addColumn<bool>("teardown");        // false: unplugged, the link not told
        // Not unplugged: the CurrentKeyboard the download writes through makes the other one
        // current.
        QTest::addColumn<bool>("otherMadeCurrent");
        QTest::addColumn<OnboardDownload::Result>("result");
        QTest::addColumn<int>("attempts");
        QTest::newRow("layer packets, link closed and deleted later")
            << false << false << true << false << OnboardDownload::Result::DeviceLost << 1;
        QTest::newRow("macro wait, link closed and deleted later")
            << true << false << true << false << OnboardDownload::Result::DeviceLost << 1;
        QTest::newRow("macro wait, link deleted at once")
            << true << true << true << false << OnboardDownload::Result::DeviceLost << 1;
        // The writes fail; the download runs out through its time-outs.
        QTest::newRow("unplugged only") << true << false << false << false << OnboardDownload::Result::Failed << 2;
        QTest::newRow("macro wait, another keyboard made current")
            << true << false << true << true << OnboardDownload::Result::DeviceLost << 1;
    }
    void keyboardLeaves()
    {
        QFETCH(bool, duringMacroWait);
        QFETCH(bool, deleteAtOnce);
        QFETCH(bool, teardown);
        QFETCH(bool, otherMadeCurrent);
        QFETCH(OnboardDownload::Result, result);
        QFETCH(int, attempts);
        OnboardDownload download;
        if (teardown) // else the download runs out through its waits
            download.setAckWaitMs(PatientAckWaitMs);
        ProfileFolder profiles;
        const QList<int> keys = keyUsages();
        profiles.bindMacro(1, keys[40], 1, 2);
        LinkedKeyboard a(QStringLiteral("ZK87"), 1);
        LinkedKeyboard b(QStringLiteral("ZK87"), 2);
        QVERIFY(a.waitReady());
        QVERIFY(b.waitReady());
        if (duringMacroWait)
            a.kb->setReplyFilter([](Report &r) { return r[1] != 0x19; });

        // The keyboard leaves when it takes the chosen report; the page tears the link
        // down on the GUI thread, as the device registry does.
        qint64 goneAtNs = -1;
        QObject guiThread;
        DevicePtr kb = a.kb;
        QPointer<DDeviceKeyboardLink> link = a.link;
        auto leave = [&] {
            goneAtNs = EmulatorHub::instance().nowNs();
            if (otherMadeCurrent) {
                a.keyboard.select(b.link);
                return;
            }
            EmulatorHub::instance().unplug(kb);
            if (!teardown || !link)
                return;
            if (deleteAtOnce) {
                delete link.data();
            } else {
                link->getHidInterface()->closeDevice();
                link->deleteLater();
            }
        };
        a.kb->setReceiveObserver([&, fired = false](const Report &r) mutable {
            const bool hit = duringMacroWait ? r[1] == 0x18 : (r[1] == 0x17 && r[2] == 2 && r[4] == 3);
            if (hit && !fired) {
                fired = true;
                QMetaObject::invokeMethod(&guiThread, leave, Qt::QueuedConnection);
            }
        });

        QCOMPARE(download.run(profiles.target(&a.keyboard, false)), result);
        QCOMPARE(download.attemptsMade(), attempts);
        QVERIFY(goneAtNs >= 0);
        QVERIFY(!download.isRunning());
        QTest::qWait(50);
        kb->setReceiveObserver(nullptr);
        for (const ZeblinEmu::WireEntry &e : kb->wireLog()) {
            if (e.timeNs > goneAtNs)
                QVERIFY2(e.direction != ZeblinEmu::Direction::Received, qPrintable(ZeblinEmu::toHex(e.bytes)));
        }
        QVERIFY(b.downloadReports().isEmpty());
        // A later download of the other keyboard runs normally.
        // A busy machine may need the second attempt; each sends all the key-layer packets.
        QCOMPARE(download.run(profiles.target(&b.keyboard, false)), OnboardDownload::Result::Succeeded);
        QTRY_COMPARE(b.countInLastAttempt(0x17), 20);
        QCOMPARE(a.count(0x2A), 0);
    }
};

ZEBLIN_TEST_MAIN(TestDownloadUnplug)
#include "tst_downloadunplug.moc"

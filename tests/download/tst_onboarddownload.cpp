// The on-board download against emulated keyboards through real keyboard links and I/O
// threads, asserted on what the keyboards received: order of macro, advanced-key and
// key-layer packets, slot clearing, acknowledgements, retries, unreadable profiles and
// keyboards that must not take part.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DownloadFixture.h"
#include "device/reports/KeyActionCode.h"
#include "ui/mainwidget/seniorKeys/DAllKeysItemKey.h"
#include "ui/mainwidget/seniorKeys/DAllKeysShowPage.h"
#include "ui/mainwidget/seniorKeys/DSeniorKeysPage.h"

#include <QPointer>
#include <QThread>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <atomic>

using namespace DownloadTest;

Q_DECLARE_METATYPE(OnboardDownload::Result)

namespace {

// "cc/bb/nn": command, byte 2 (layer, slot or store index), byte 4 (packet number).
QString tag(const Report &r)
{
    return QStringLiteral("%1/%2/%3").arg(r[1], 2, 16, QLatin1Char('0')).arg(r[2]).arg(r[4]);
}

QStringList tags(const QList<Report> &reports)
{
    QStringList out;
    for (const Report &r : reports)
        out << tag(r);
    return out;
}

struct Expected
{
    QStringList list;
    void macro(int slot)
    {
        for (int p = 0; p < 5; ++p)
            list << QStringLiteral("18/%1/%2").arg(slot).arg(p);
    }
    void layerPacket(int layerByte, int number) { list << QStringLiteral("17/%1/%2").arg(layerByte).arg(number); }
    void layerPackets(int layerByte, int from, int to)
    {
        for (int n = from; n <= to; ++n)
            layerPacket(layerByte, n);
    }
    void senior(int index) { list << QStringLiteral("2a/%1/0").arg(index); }
};

QByteArray codeAt(const QByteArray &codes, int key)
{
    return codes.mid(4 * key, 4).toHex(' ');
}

QByteArray code(int b0, int b1, int b2 = 0, int b3 = 0)
{
    const char c[4] = {char(b0), char(b1), char(b2), char(b3)};
    return QByteArray(c, 4).toHex(' ');
}

// Drops every macro acknowledgement (0x19) of a keyboard.
void dropAcks(const DevicePtr &kb)
{
    kb->setReplyFilter([](Report &r) { return r[1] != 0x19; });
}

} // namespace

class TestOnboardDownload : public QObject
{
    Q_OBJECT
private slots:
    void init() { DDataManager::getInstance(); }

    // Three macro keys: slots 0 to 2 leave (five packets each) just before the key-layer
    // packet that carries their key, in the order the keys are met; slots 3 to 9 are
    // cleared after the layers. No heavy-press layer, no advanced keys, one attempt.
    void macroKeysBeforeTheirPacket()
    {
        OnboardDownload download;
        download.setAckWaitMs(PatientAckWaitMs);
        ProfileFolder profiles;
        const QList<int> keys = keyUsages();
        profiles.bindMacro(0, keys[30], 7, 2); // Default, packet 2 -> slot 1
        profiles.bindMacro(0, keys[2], 3, 2);  // Default, packet 0 -> slot 0
        profiles.bindMacro(1, keys[16], 3, 1); // FN, packet 1 -> slot 2 (the same macro again)
        profiles.setKey(0, keys[0], 2, 1, 1, "3,4");
        LinkedKeyboard a(QStringLiteral("ZK87"), 1);
        LinkedKeyboard b(QStringLiteral("ZK87"), 2);
        QVERIFY(a.waitReady());
        QVERIFY(b.waitReady());
        // The keyboard reports a download status meanwhile: recorded, not judged.
        a.kb->setReceiveObserver([kb = a.kb.get()](const Report &r) {
            if (r[1] == 0x17 && r[2] == 2 && r[4] == 0) {
                Report status = kb->statusReport();
                status[13] = 9;
                kb->inject(status);
            }
        });

        const OnboardDownload::Result result = download.run(profiles.target(&a.keyboard, false));
        a.kb->setReceiveObserver(nullptr);
        QCOMPARE(result, OnboardDownload::Result::Succeeded);
        QCOMPARE(download.attemptsMade(), 1);
        QVERIFY(!download.isRunning());

        Expected e;
        e.macro(0);
        e.layerPackets(0, 0, 1);
        e.macro(1);
        e.layerPackets(0, 2, 9);
        e.layerPacket(2, 0);
        e.macro(2);
        e.layerPackets(2, 1, 9);
        for (int slot = 3; slot < 10; ++slot)
            e.macro(slot);
        QTRY_COMPARE(tags(a.downloadReports()), e.list); // the last packets may still be queued
        QVERIFY(b.downloadReports().isEmpty());
        QTRY_COMPARE(download.downloadStatus(), 9);

        const QByteArray layer0 = ZeblinEmu::onboardLayerCodes(*a.kb, 0);
        const QByteArray layer2 = ZeblinEmu::onboardLayerCodes(*a.kb, 2);
        QCOMPARE(layer0.size(), 4 * kKeyCount);
        QCOMPARE(layer2.size(), 4 * kKeyCount);
        QCOMPARE(codeAt(layer0, 0), code(0x13, 0xE0, 0xE1, 0x04));
        QCOMPARE(codeAt(layer0, 1), code(0x00, keys[1]));
        QCOMPARE(codeAt(layer0, 2), code(0x10, keys[2], 0));
        QCOMPARE(codeAt(layer0, 10), code(0, 0)); // placeholder
        QCOMPARE(codeAt(layer0, 30), code(0x10, keys[30], 1));
        QCOMPARE(codeAt(layer2, 16), code(0x10, keys[16], 2));
        QCOMPARE(codeAt(layer2, 2), code(0x00, keys[2]));

        // Slot 0: macro 3 of the Default file, four events; slot 2: its FN copy, two.
        const QByteArray slot0 = ZeblinEmu::onboardMacroSlot(*a.kb, 0);
        QCOMPARE(slot0.left(8).toHex(' '), QByteArray("00 00 00 10 00 01 00 00"));
        QCOMPARE(slot0.mid(8, 16).toHex(' '), QByteArray("04 10 00 14 04 00 00 14 05 10 00 14 05 00 00 00"));
        QCOMPARE(int(ZeblinEmu::onboardMacroSlot(*a.kb, 2)[3]), 8);
        for (int slot = 3; slot < 10; ++slot)
            QCOMPARE(ZeblinEmu::onboardMacroSlot(*a.kb, slot), QByteArray(5 * 58, '\0'));
    }

    void acknowledgements_data()
    {
        QTest::addColumn<int>("lostAcks"); // -1: every acknowledgement lost
        QTest::addColumn<int>("ackDelayMs");
        QTest::addColumn<OnboardDownload::Result>("result");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("macroPackets");
        QTest::addColumn<int>("layerPackets");
        QTest::newRow("all acknowledged") << 0 << 0 << OnboardDownload::Result::Succeeded << 1 << 50 << 20;
        QTest::newRow("acknowledged after 30 ms") << 0 << 30 << OnboardDownload::Result::Succeeded << 1 << 50 << 20;
        QTest::newRow("two acknowledgements lost") << 2 << 0 << OnboardDownload::Result::Succeeded << 1 << 52 << 20;
        // Each attempt: the first macro packet, three resends, then nothing more at all.
        QTest::newRow("never acknowledged") << -1 << 0 << OnboardDownload::Result::Failed << 2 << 8 << 0;
    }
    void acknowledgements()
    {
        QFETCH(int, lostAcks);
        QFETCH(int, ackDelayMs);
        QFETCH(OnboardDownload::Result, result);
        QFETCH(int, attempts);
        QFETCH(int, macroPackets);
        QFETCH(int, layerPackets);
        OnboardDownload download;
        if (lostAcks >= 0)
            download.setAckWaitMs(PatientAckWaitMs);
        ProfileFolder profiles;
        profiles.bindMacro(0, keyUsages()[2], 1, 1);
        LinkedKeyboard a(QStringLiteral("ZK98S"), 1);
        QVERIFY(a.waitReady());
        auto lost = std::make_shared<int>(lostAcks);
        a.kb->setReplyFilter([lost](Report &r) {
            if (r[1] != 0x19 || *lost == 0)
                return true;
            if (*lost > 0)
                --*lost;
            return false;
        });
        a.kb->setReplyDelayMs(ackDelayMs);

        QCOMPARE(download.run(profiles.target(&a.keyboard, false)), result);
        QCOMPARE(download.attemptsMade(), attempts);
        QTRY_COMPARE(a.count(0x18), macroPackets);
        QTRY_COMPARE(a.count(0x17), layerPackets);
        QTRY_COMPARE(a.count(0x2A), 0);
        // Resends repeat the packet that waits: slot 0, packet 0.
        const QList<Report> reports = a.downloadReports();
        const int waiting = lostAcks < 0 ? 4 : lostAcks + 1;
        QVERIFY(reports.size() > waiting);
        for (int i = 0; i < waiting; ++i)
            QCOMPARE(tag(reports[i]), QStringLiteral("18/0/0"));
        QCOMPARE(tag(reports[waiting]), QString::fromLatin1(lostAcks < 0 ? "18/0/0" : "18/0/1"));
    }

    // Acknowledgements and status reports of a second keyboard do not count; nothing of the
    // download reaches it.
    void otherKeyboardIgnored()
    {
        OnboardDownload download;
        ProfileFolder profiles;
        LinkedKeyboard a(QStringLiteral("ZK87"), 1);
        LinkedKeyboard b(QStringLiteral("ZK87"), 2);
        QVERIFY(a.waitReady());
        QVERIFY(b.waitReady());
        dropAcks(a.kb);
        QTimer chatter;
        QObject::connect(&chatter, &QTimer::timeout, [kb = b.kb] {
            kb->inject(ZeblinEmu::makeReport({{0, 0x01}, {1, 0x19}, {5, 0x01}}));
            Report status = kb->statusReport();
            status[13] = 3;
            kb->inject(status);
        });
        chatter.start(5);

        QCOMPARE(download.run(profiles.target(&a.keyboard, false)), OnboardDownload::Result::Failed);
        chatter.stop();
        QCOMPARE(download.attemptsMade(), 2);
        QCOMPARE(download.downloadStatus(), -1);
        QTRY_COMPARE(a.count(0x18), 8);
        QVERIFY(b.downloadReports().isEmpty());
    }

    // Heavy-press keyboard: three passes with layer bytes 0, 2, 1; an advanced key's packet
    // leaves just before its key's packet; the heavy-press pass names a macro slot without
    // sending the macro; then slots 2..9 and store indices 2..39 are cleared.
    void heavyPressPasses()
    {
        OnboardDownload download;
        download.setAckWaitMs(PatientAckWaitMs);
        ProfileFolder profiles;
        const QList<int> keys = keyUsages();
        profiles.addSeniorKey(5, 41);
        profiles.bindMacro(0, keys[2], 1, 1);
        profiles.bindSeniorKey(1, keys[3], 5);
        profiles.setKey(2, keys[5], 1, 1, 1, "1");
        profiles.bindSeniorKey(2, keys[20], 99); // no such advanced key
        LinkedKeyboard a(QStringLiteral("ZM68HE"), 1);
        QVERIFY(a.waitReady());

        QCOMPARE(download.run(profiles.target(&a.keyboard, true)), OnboardDownload::Result::Succeeded);
        Expected e;
        e.macro(0);
        e.layerPackets(0, 0, 9);
        e.senior(0);
        e.layerPackets(2, 0, 9);
        e.layerPacket(1, 0);
        e.senior(1);
        e.layerPackets(1, 1, 9);
        for (int slot = 2; slot < 10; ++slot)
            e.macro(slot);
        for (int i = 2; i < 40; ++i)
            e.senior(i);
        QTRY_COMPARE(tags(a.downloadReports()), e.list); // the last packets may still be queued

        const QByteArray heavy = ZeblinEmu::onboardLayerCodes(*a.kb, 1);
        QCOMPARE(codeAt(heavy, 5), code(0x10, keys[5], 1));
        QCOMPARE(codeAt(heavy, 20), code(0x17, 1));
        QCOMPARE(codeAt(ZeblinEmu::onboardLayerCodes(*a.kb, 2), 3), code(0x17, 0));
        QCOMPARE(ZeblinEmu::onboardSeniorKey(*a.kb, 0).mid(6, 9).toHex(' '), QByteArray("01 0f 24 24 0f 00 29 00 00"));
        QCOMPARE(ZeblinEmu::onboardSeniorKey(*a.kb, 1).mid(6), QByteArray(58, '\0'));
        QCOMPARE(ZeblinEmu::onboardMacroSlot(*a.kb, 1), QByteArray());
    }

    // An advanced key edited in the editor dialog (K1 from 41 to A, K2 a combination) goes
    // out as the dialog stored it.
    void editedAdvancedKeyIsSent()
    {
        OnboardDownload download;
        download.setAckWaitMs(PatientAckWaitMs);
        ProfileFolder profiles;
        const QList<int> keys = keyUsages();
        profiles.addSeniorKey(5, 41);
        profiles.bindSeniorKey(1, keys[3], 5);
        DDataManager::getInstance()->setSeniorKeyXmlPath(profiles.seniorKeyFile().constData());

        auto *page = new DSeniorKeysPage;
        QPointer<DSeniorKeysPage> guard(page);
        page->show();
        QTRY_VERIFY(page->findChild<DAllKeysShowPage *>());
        const auto click = [page](int code) {
            for (DAllKeysItemKey *key : page->findChildren<DAllKeysItemKey *>()) {
                if (key->getKeyDec() == code)
                    key->click();
            }
        };
        click(4);
        page->findChild<QToolButton *>(QStringLiteral("toolButton_SeniorKey02"))->click();
        page->findChild<QRadioButton *>(QStringLiteral("radioButton_CombinationKeys"))->click();
        click(225);
        click(5);
        page->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(guard.isNull());

        LinkedKeyboard a(QStringLiteral("ZM68HE"), 1);
        QVERIFY(a.waitReady());
        QCOMPARE(download.run(profiles.target(&a.keyboard, true)), OnboardDownload::Result::Succeeded);
        QTRY_VERIFY(!ZeblinEmu::onboardSeniorKey(*a.kb, 0).isEmpty());
        QCOMPARE(ZeblinEmu::onboardSeniorKey(*a.kb, 0).mid(6, 9).toHex(' '), QByteArray("01 0f 24 24 0f 00 04 00 00"));
        // K2, the combination L_Shift+B, as the download codes the key text "2,5".
        const KeyActionCode combination = KeyAction::keyTextCode("2,5");
        QCOMPARE(ZeblinEmu::onboardSeniorKey(*a.kb, 0).mid(19, int(combination.size())),
                 QByteArray(reinterpret_cast<const char *>(combination.data()), int(combination.size())));
    }

    // A layer file whose current profile cannot be read fails the attempt at once.
    void unreadableProfile_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("layerPackets");
        QTest::newRow("Default") << 0 << 0;
        QTest::newRow("FN") << 1 << 20; // the Default layer went out in both attempts
    }
    void unreadableProfile()
    {
        QFETCH(int, layer);
        QFETCH(int, layerPackets);
        OnboardDownload download;
        download.setAckWaitMs(PatientAckWaitMs);
        ProfileFolder profiles;
        profiles.bindMacro(0, keyUsages()[2], 1, 1);
        QFile f(QFile::decodeName(profiles.file(layer)));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<not a store file");
        f.close();
        LinkedKeyboard a(QStringLiteral("ZK87"), 1);
        QVERIFY(a.waitReady());
        QCOMPARE(download.run(profiles.target(&a.keyboard, false)), OnboardDownload::Result::Failed);
        QCOMPARE(download.attemptsMade(), 2);
        QTRY_COMPARE(a.count(0x17), layerPackets);
        QTRY_COMPARE(a.count(0x18), layer == 0 ? 0 : 10);
    }

    // The acknowledgement of slot 4 packet 2 is queued for the GUI thread while that thread
    // is held up until the wait for it is due: the wait handles it before giving up, and
    // the packet is not written again.
    void acknowledgementQueuedAsTheWaitEnds()
    {
        OnboardDownload download;
        download.setAckWaitMs(PatientAckWaitMs);
        ProfileFolder profiles;
        profiles.bindMacro(0, keyUsages()[2], 1, 1);
        LinkedKeyboard a(QStringLiteral("ZK87"), 1);
        QVERIFY(a.waitReady());
        auto ackEmitted = std::make_shared<std::atomic<bool>>(false);
        QObject context;
        // On the I/O thread, as it hands the acknowledgement to the GUI thread.
        QObject::connect(a.link->getHidInterface(), &MainHidInterFace::sigHidDataArrived, &context,
                         [ackEmitted](const QByteArray &data) {
                             if (data.size() > 4 && data[1] == 0x19 && data[2] == 4 && data[4] == 2)
                                 ackEmitted->store(true);
                         },
                         Qt::DirectConnection);
        bool heldUp = false;
        // Before the keyboard answers slot 4 packet 2, the GUI thread gets a call that holds
        // it until the answer is queued for it and the wait's time is up.
        a.kb->setReceiveObserver([&context, ackEmitted, &heldUp](const Report &r) {
            if (r[1] != 0x18 || r[2] != 4 || r[4] != 2)
                return;
            QMetaObject::invokeMethod(&context, [ackEmitted, &heldUp] {
                // No events are handled here: the answer stays queued.
                for (int i = 0; i < 15000 * ZEBLIN_WAIT_SCALE && !ackEmitted->load(); ++i)
                    QThread::msleep(1);
                QThread::msleep(PatientAckWaitMs + 50);
                heldUp = ackEmitted->load();
            }, Qt::QueuedConnection);
        });

        QCOMPARE(download.run(profiles.target(&a.keyboard, false)), OnboardDownload::Result::Succeeded);
        a.kb->setReceiveObserver(nullptr);
        QVERIFY(heldUp);
        QCOMPARE(download.attemptsMade(), 1);
        QTRY_COMPARE(a.count(0x18), 50);
        QCOMPARE(tags(a.downloadReports()).count(QStringLiteral("18/4/2")), 1);
    }

    // Slot 4 packet 1 is resent because its first acknowledgement was lost; an
    // acknowledgement of packet 1 then arrives while packet 2 waits. It is not taken for
    // packet 2: packet 2 is sent again until its own acknowledgement comes, and only then
    // packet 3.
    void lateAcknowledgementNotTakenForTheNextPacket()
    {
        OnboardDownload download;
        download.setAckWaitMs(PatientAckWaitMs);
        ProfileFolder profiles;
        profiles.bindMacro(0, keyUsages()[2], 1, 1);
        LinkedKeyboard a(QStringLiteral("ZK87"), 1);
        QVERIFY(a.waitReady());
        auto answered = std::make_shared<QHash<int, int>>(); // per slot * 16 + packet
        a.kb->setReplyFilter([answered](Report &r) {
            if (r[1] != 0x19 || r[2] != 4)
                return true;
            const int n = (*answered)[r[4]]++;
            if (r[4] == 1 && n == 0)
                return false; // lost: packet 1 is resent
            if (r[4] == 2 && n == 0)
                r[4] = 1; // the late acknowledgement of packet 1
            return true;
        });

        QCOMPARE(download.run(profiles.target(&a.keyboard, false)), OnboardDownload::Result::Succeeded);
        QCOMPARE(download.attemptsMade(), 1);
        QTRY_COMPARE(a.count(0x18), 52);
        QStringList slot4;
        for (const QString &t : tags(a.downloadReports())) {
            if (t.startsWith(QLatin1String("18/4/")))
                slot4 << t;
        }
        QCOMPARE(slot4, (QStringList{"18/4/0", "18/4/1", "18/4/1", "18/4/2", "18/4/2", "18/4/3", "18/4/4"}));
    }

    // Without a keyboard nothing is sent and the download fails at once.
    void noKeyboard()
    {
        OnboardDownload download;
        ProfileFolder profiles;
        QCOMPARE(download.run(profiles.target(nullptr, false)), OnboardDownload::Result::DeviceLost);
        QCOMPARE(download.attemptsMade(), 0);
    }
};

ZEBLIN_TEST_MAIN(TestOnboardDownload)
#include "tst_onboarddownload.moc"

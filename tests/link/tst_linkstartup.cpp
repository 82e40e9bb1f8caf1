// The keyboard link against the emulated keyboard, through the real I/O thread: the
// start-up exchange, serial numbers, the ready mark, light saving and the reports the
// keyboard sends on its own.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "device/CurrentKeyboard.h"
#include "MainHidInterFace.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"
#include "zeblinsdk/emulator/LinkReports.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cstring>
#include <functional>
#include <memory>

using ZeblinEmu::DevicePtr;
using ZeblinEmu::EmulatorHub;
using ZeblinEmu::Report;

namespace {
const QByteArray kGoodSerial = "0123456789abcdef0123456789ABCDEF";
// 32 characters that would climb out of the model's folder if used as a path.
const QByteArray kPathSerial = "../../../../../../etc/x/../.y.z.";

hidStructInfoAll recordFor(const DevicePtr &kb)
{
    hidStructInfoAll info {};
    std::strncpy(info.modelName, kb->model().toUtf8().constData(), sizeof(info.modelName) - 1);
    std::strncpy(info.hidPath, kb->path().toLatin1().constData(), sizeof(info.hidPath) - 1);
    std::strcpy(info.deviceKind, "keyboard");
    return info;
}

QList<Report> sent(const DevicePtr &kb, int command)
{
    QList<Report> out;
    for (const Report &r : kb->receivedReports()) {
        if (r[1] == command && !(r[0] == 0 && r[1] == 0))
            out << r;
    }
    return out;
}

// Commands the link sent after the serial-number request, without handshakes.
QList<int> commandsSent(const DevicePtr &kb)
{
    QList<int> out;
    for (const Report &r : kb->receivedReports()) {
        if (r[0] == 0x01)
            out << r[1] * 0x100 + (r[1] == 0x29 ? r[6] : 0);
    }
    return out;
}

struct LinkedKeyboard
{
    DevicePtr kb;
    std::unique_ptr<DDeviceKeyboardLink> link;
    LinkedKeyboard(const QString &model, const QByteArray &serial)
    {
        kb = EmulatorHub::instance().plug(model, serial);
        link.reset(new DDeviceKeyboardLink);
        if (kb)
            link->openHid(3, recordFor(kb));
    }
    ~LinkedKeyboard()
    {
        link.reset();
        if (kb)
            EmulatorHub::instance().unplug(kb);
    }
    bool waitReady() { return QTest::qWaitFor([&] { return link->isReady(); }, 15000); }
    // Waits until the keyboard has taken `count` reports of `command`.
    bool waitFor(int command, int count = 1)
    {
        return QTest::qWaitFor([&] { return sent(kb, command).size() >= count; }, 15000);
    }
};

// Serial-number requests (0x14 in byte 1, byte 0 zero) the keyboard has taken.
int serialRequests(const DevicePtr &kb)
{
    int n = 0;
    for (const Report &r : kb->receivedReports())
        n += r[0] == 0x00 && r[1] == 0x14 ? 1 : 0;
    return n;
}

// A profile file in dir holding "Profile 1" at index 1.
QByteArray profileWithOneNode(const QTemporaryDir &dir)
{
    const QByteArray profile = QFile::encodeName(dir.filePath("appProfile_Default.xml"));
    CZeblinXML_CreateXMLFile(profile.constData());
    CZeblinXML_CreateProFileXmlParentNode(profile.constData(), "1", "Profile 1", 0);
    return profile;
}

// A ready link on the profile that has had its first light setting saved, so that the
// keyboard's further light reports are saved too.
bool armLightSaves(LinkedKeyboard &k, const QByteArray &profile)
{
    if (!k.waitReady())
        return false;
    k.link->setProfile(profile, 1);
    if (!QTest::qWaitFor([&] { return k.link->hasLightConfig(0); }, 15000))
        return false;
    k.link->saveLightConfigToProfile(0);
    return true;
}

bool insideFolder(const QString &folder, const QString &name)
{
    const QString child = QDir::cleanPath(folder + QLatin1Char('/') + name);
    return QFileInfo(child).absolutePath() == QDir::cleanPath(folder) && name != QLatin1String(".")
        && name != QLatin1String("..") && !name.isEmpty();
}
}

class TestLinkStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The emulator takes the serial text of ZEBLIN_EMULATE as it stands.
        qputenv("ZEBLIN_EMULATE", "ZK87:../../x,ZK87:,ZK98S:a/b.c d");
        const QList<DevicePtr> plugged = EmulatorHub::instance().pluggedDevices();
        QCOMPARE(plugged.size(), 3);
        QCOMPARE(plugged.at(0)->serial(), QByteArray("../../x"));
        QCOMPARE(plugged.at(1)->serial(), QByteArray(""));
        QCOMPARE(plugged.at(2)->serial(), QByteArray("a/b.c d"));
        EmulatorHub::instance().unplugAll();
    }

    void validSerialBecomesReady_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<bool>("side");
        QTest::newRow("no side lights") << "ZK87" << kGoodSerial << false;
        QTest::newRow("side lights") << "ZK98S" << kGoodSerial << true;
        QTest::newRow("slashes and dots") << "ZK87" << kPathSerial << false;
        // Whatever its bytes, a reply of the right length is the keyboard's serial.
        QByteArray control = kGoodSerial;
        control[0] = '\x07';
        control[20] = '\x1B';
        QTest::newRow("control bytes") << "ZK87" << control << false;
        QByteArray zero = kGoodSerial;
        zero[10] = '\0';
        QTest::newRow("embedded zero byte") << "ZK87" << zero << false;
        QByteArray high = kGoodSerial;
        high[5] = '\x7F';
        high[31] = '\xE9';
        QTest::newRow("delete and beyond ASCII") << "ZK87" << high << false;
    }
    void validSerialBecomesReady()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, serial);
        LinkedKeyboard k(model, serial);
        QVERIFY(k.kb);
        QVERIFY(k.waitReady());
        QCOMPARE(k.link->getSerialNumber(), QString::fromLatin1(serial.constData(), serial.size()));
        QVERIFY(sent(k.kb, 0x15).isEmpty());
        QCOMPARE(k.kb->serial(), serial);
        CurrentKeyboard current;
        current.select(k.link.get());
        QTEST(current.hasSideLights(), "side");
        QTEST(!k.link->getSideLightTypeSupport().lightTypeList.isEmpty(), "side");
        QVERIFY(!k.link->getKeyboardLightTypeSupport().lightTypeList.isEmpty());
        QVERIFY(k.link->getKeyboardLightTypeSupport().speedMax > 0);

        const QString modelFolder = DDataManager::getInstance()->getUserConfigPath() + "/" + model;
        const QString folderName = DDeviceKeyboardLink::profileFolderNameForSerial(k.link->getSerialNumber());
        QVERIFY2(insideFolder(modelFolder, folderName), qPrintable(folderName));
        QVERIFY(!folderName.contains(QLatin1Char('/')) && !folderName.contains(QChar(0)));
    }

    void unusableSerialIsReplaced_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("short path") << QByteArray("../../x");
        QTest::newRow("31 characters") << kGoodSerial.left(31);
    }
    void unusableSerialIsReplaced()
    {
        QFETCH(QByteArray, serial);
        LinkedKeyboard k("ZK87", serial);
        QVERIFY(k.waitReady());
        const QString sn = k.link->getSerialNumber();
        QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(sn).hasMatch(), qPrintable(sn));
        const QList<Report> writes = sent(k.kb, 0x15);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(writes.at(0).data()) + 6, 32), sn.toLatin1());
        QCOMPARE(k.kb->serial(), sn.toLatin1());
        QCOMPARE(DDeviceKeyboardLink::profileFolderNameForSerial(sn), sn);
        QVERIFY(k.link->wroteNewSerial());
        // The keyboard gave the same answer as often as it takes before its serial was replaced.
        QCOMPARE(serialRequests(k.kb), int(DDeviceKeyboardLink::SameShortSerialReplies));
    }

    // A keyboard without a serial on a line that garbles or loses some of its answers:
    // they neither count nor break the row of equal answers, and it still gets a serial.
    void unusableSerialReplacedThroughFaults()
    {
        DevicePtr kb = EmulatorHub::instance().plug("ZK87", QByteArray(""));
        int replies = 0;
        kb->setReplyFilter([&replies](Report &r) {
            if (r[1] != 0x15)
                return true;
            const int n = replies++;
            if (n == 1)
                return false; // lost
            if (n == 2)
                r[5] = 0x10; // a wrong length field
            return true;
        });
        DDeviceKeyboardLink link;
        link.openHid(3, recordFor(kb));
        QTRY_VERIFY_WITH_TIMEOUT(link.isReady(), 20000);
        QVERIFY(link.wroteNewSerial());
        QCOMPARE(sent(kb, 0x15).size(), 1);
        QCOMPARE(kb->serial(), link.getSerialNumber().toLatin1());
        QCOMPARE(serialRequests(kb), DDeviceKeyboardLink::SameShortSerialReplies + 2);
        EmulatorHub::instance().unplug(kb);
    }

    // Replies lost, refused, garbled or cut short: the serial is asked again until a
    // well-formed reply comes, and the keyboard's own serial is kept (no 0x15 write).
    void serialAskedAgain_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("requests"); // serial requests the keyboard took
        QTest::newRow("reply dropped") << "drop" << 2;
        QTest::newRow("two replies dropped") << "drop2" << 3;
        QTest::newRow("request refused") << "refuse" << 1; // the refused one is not taken
        QTest::newRow("reply garbled") << "garble" << 2;
        QTest::newRow("reply cut at 16 characters") << "cut" << 2;
        QTest::newRow("two replies cut, at 16 and 20 characters") << "cut2" << 3;
        QTest::newRow("two replies cut at 16 characters") << "cut16x2" << 3;
        QTest::newRow("length field wrong") << "length" << 2;
    }
    void serialAskedAgain()
    {
        QFETCH(QString, fault);
        DevicePtr kb = EmulatorHub::instance().plug("ZK87", kGoodSerial);
        int filtered = 0;
        auto firstSerialReply = [&filtered](Report &r, const std::function<void(Report &)> &change) {
            if (r[1] == 0x15 && filtered++ == 0)
                change(r);
            return true;
        };
        if (fault == "drop")
            kb->setReplyFilter([&filtered](Report &r) { return !(r[1] == 0x15 && filtered++ < 1); });
        else if (fault == "drop2")
            kb->setReplyFilter([&filtered](Report &r) { return !(r[1] == 0x15 && filtered++ < 2); });
        else if (fault == "refuse")
            kb->failNextWrites(1);
        else if (fault == "garble")
            kb->garbleNextReplies(1);
        else if (fault == "cut")
            kb->setReplyFilter([=](Report &r) { return firstSerialReply(r, [](Report &x) { std::memset(x.data() + 22, 0, 16); }); });
        else if (fault == "cut2" || fault == "cut16x2")
            kb->setReplyFilter([&filtered, fault](Report &r) {
                // Cut by the line after 22 bytes, then after 26 (or 22 again).
                if (r[1] == 0x15 && filtered < 2)
                    std::memset(r.data() + (filtered++ == 0 || fault == "cut16x2" ? 22 : 26), 0, 16);
                return true;
            });
        else if (fault == "length")
            kb->setReplyFilter([=](Report &r) { return firstSerialReply(r, [](Report &x) { x[5] = 0x10; }); });
        DDeviceKeyboardLink link;
        link.openHid(3, recordFor(kb));
        QTRY_COMPARE_WITH_TIMEOUT(link.getSerialNumber(), QString(kGoodSerial), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(link.isReady(), 15000);
        QVERIFY(sent(kb, 0x15).isEmpty());
        QVERIFY(!link.wroteNewSerial());
        QCOMPARE(kb->serial(), kGoodSerial);
        QTEST(serialRequests(kb), "requests");
        EmulatorHub::instance().unplug(kb);
    }

    // A keyboard that does not answer is asked on past the first tries, with a growing
    // pause, and left without a serial meanwhile (the device page keeps waiting for one).
    void serialAskedWhileTheLinkLives()
    {
        DevicePtr kb = EmulatorHub::instance().plug("ZK87", kGoodSerial);
        kb->setReplyFilter([](Report &r) { return r[1] != 0x15; });
        DDeviceKeyboardLink link;
        link.openHid(3, recordFor(kb));
        const int beyond = DDeviceKeyboardLink::SerialRequestTries + 2;
        int waitMs = 10000;
        for (int n = 1; n < beyond; ++n)
            waitMs += DDeviceKeyboardLink::serialRetryPauseMs(n);
        QTRY_COMPARE_WITH_TIMEOUT(serialRequests(kb), beyond, waitMs);
        QVERIFY(link.getSerialNumber().isEmpty());
        QVERIFY(sent(kb, 0x15).isEmpty());
        EmulatorHub::instance().unplug(kb);

        // The pause stays at the first tries' length, then doubles up to its bound.
        int previous = 0;
        for (int n = 1; n <= 40; ++n) {
            const int pause = DDeviceKeyboardLink::serialRetryPauseMs(n);
            if (n <= DDeviceKeyboardLink::SerialRequestTries)
                QCOMPARE(pause, int(DDeviceKeyboardLink::SerialRetryMs));
            else
                QCOMPARE(pause, qMin(2 * previous, int(DDeviceKeyboardLink::SerialRetryMaxMs)));
            previous = pause;
        }
        QCOMPARE(previous, int(DDeviceKeyboardLink::SerialRetryMaxMs));
    }

    // A flaky receiver: serial replies dropped, garbled, with a wrong length field and cut
    // short, each 700 ms late, for longer than the first tries last. The keyboard's own
    // serial is taken once a good reply comes, and nothing is written into it.
    void flakySerialRepliesForLong()
    {
        DevicePtr kb = EmulatorHub::instance().plug("ZK87", kGoodSerial);
        kb->setReplyDelayMs(700);
        const QStringList faults = {"drop", "garble", "drop", "length", "drop", "garble", "drop", "cut"};
        int replies = 0;
        quint32 seed = 7;
        kb->setReplyFilter([&](Report &r) {
            if (r[1] != 0x15 || replies >= faults.size())
                return true;
            const QString fault = faults.at(replies++);
            if (fault == "drop")
                return false;
            if (fault == "garble") {
                for (size_t i = 2; i < r.size(); ++i) {
                    seed = seed * 1664525u + 1013904223u;
                    r[i] = uint8_t(seed >> 24);
                }
                r[5] = 0x11;
            } else if (fault == "length") {
                r[5] = 0x10;
            } else {
                std::memset(r.data() + 22, 0, 16);
            }
            return true;
        });
        DDeviceKeyboardLink link;
        link.openHid(3, recordFor(kb));
        int waitMs = 15000;
        for (int n = 1; n <= faults.size(); ++n)
            waitMs += DDeviceKeyboardLink::serialRetryPauseMs(n);
        QTRY_COMPARE_WITH_TIMEOUT(link.getSerialNumber(), QString(kGoodSerial), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(link.isReady(), 5000);
        QVERIFY(serialRequests(kb) > DDeviceKeyboardLink::SerialRequestTries);
        QVERIFY(sent(kb, 0x15).isEmpty());
        QCOMPARE(kb->serial(), kGoodSerial);
        EmulatorHub::instance().unplug(kb);
    }

    // A flaky receiver: every serial reply cut at a random length, a quarter of them lost.
    // Run after run the keyboard keeps its serial: nothing is written into it. (The
    // sequence is fixed; in most of these runs two short replies come before a whole one.)
    void serialKeptOverAFlakyReceiver()
    {
        quint32 seed = 538;
        auto next = [&seed](int bound) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % quint32(bound));
        };
        for (int run = 0; run < 7; ++run) {
            DevicePtr kb = EmulatorHub::instance().plug("ZK87", kGoodSerial);
            kb->setReplyFilter([&next](Report &r) {
                if (r[1] != 0x15)
                    return true;
                if (next(4) == 0)
                    return false;
                const int cut = next(65); // bytes that made it over the line
                std::memset(r.data() + cut, 0, size_t(64 - cut));
                return true;
            });
            DDeviceKeyboardLink link;
            link.openHid(3, recordFor(kb));
            QTRY_COMPARE_WITH_TIMEOUT(link.getSerialNumber(), QString(kGoodSerial), 60000);
            QTRY_VERIFY_WITH_TIMEOUT(link.isReady(), 15000);
            QVERIFY2(sent(kb, 0x15).isEmpty(), qPrintable(QStringLiteral("run %1").arg(run)));
            QVERIFY(!link.wroteNewSerial());
            QCOMPARE(kb->serial(), kGoodSerial);
            kb->setReplyFilter(nullptr);
            EmulatorHub::instance().unplug(kb);
        }
    }

    // Serial replies nobody asked for are not taken, whatever they carry.
    void unaskedSerialRepliesAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::newRow("another serial") << QByteArray("ffffffffffffffffffffffffffffffff");
        QTest::newRow("short") << QByteArray("0123456789abcdef");
        QTest::newRow("empty") << QByteArray();
    }
    void unaskedSerialRepliesAreIgnored()
    {
        QFETCH(QByteArray, serial);
        LinkedKeyboard k("ZK87", kGoodSerial);
        QVERIFY(k.waitReady());
        QVERIFY(k.waitFor(0x0D));
        Report reply = ZeblinEmu::makeReport({{0, 0x01}, {1, 0x15}, {5, 0x20}});
        std::memcpy(reply.data() + 6, serial.constData(), size_t(serial.size()));
        k.kb->clearWireLog();
        k.kb->inject(reply);
        // A handshake after the injected reply shows that the link has read it.
        QSignalSpy status(k.link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QVERIFY(status.wait(15000));
        QCOMPARE(k.link->getSerialNumber(), QString(kGoodSerial));
        QCOMPARE(commandsSent(k.kb), QList<int>());
        QCOMPARE(k.kb->serial(), kGoodSerial);
    }

    void startupOrder_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("commands");
        QTest::newRow("plain") << "ZK87" << QList<int>{0x0600, 0x0700, 0x0900, 0x0100, 0x0D00};
        QTest::newRow("hall effect") << "ZM68HE"
                                     << QList<int>{0x0600, 0x0700, 0x0900, 0x2904, 0x290A, 0x2909, 0x0100, 0x0D00};
    }
    void startupOrder()
    {
        QFETCH(QString, model);
        LinkedKeyboard k(model, kGoodSerial);
        QVERIFY(k.waitReady());
        QVERIFY(k.waitFor(0x0D));
        QTEST(commandsSent(k.kb), "commands");
        QVERIFY(QTest::qWaitFor([&] { return !k.link->getFnKeyPositions().isEmpty(); }, 15000));

    }

    // Repeated special-key maps replace what the link holds; they never add to it.
    void repeatedSpecialKeyMapsReplace()
    {
        LinkedKeyboard k("ZK87", kGoodSerial);
        QVERIFY(k.waitReady());
        QVERIFY(QTest::qWaitFor([&] { return !k.link->getFnKeyPositions().isEmpty(); }, 15000));
        Report map = ZeblinEmu::makeReport({{0, 0x01}, {1, 0x0E}, {6, 0x01}, {7, 0x21}});
        const int count = 2000;
        for (int i = 0; i < count; ++i)
            k.kb->inject(map);
        QTRY_COMPARE_WITH_TIMEOUT(k.kb->pendingReplies(), 0, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(k.link->getFnKeyPositions().size(), 3, 10000);
        QSignalSpy status(k.link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QVERIFY(status.wait(15000)); // every map has been read
        const QList<FnKeyPosition> positions = k.link->getFnKeyPositions();
        QCOMPARE(positions.size(), 3);
        QCOMPARE(positions.at(0).row, 0);
        QCOMPARE(positions.at(0).column, 0);
        QCOMPARE(positions.at(1).column, 1);
        QCOMPARE(positions.at(2).row, 5);
    }

    void failedOpenNeverReady()
    {
        DDeviceKeyboardLink link;
        hidStructInfoAll info {};
        std::strcpy(info.modelName, "ZK87");
        std::strcpy(info.hidPath, "emulated:ZK87:99");
        link.openHid(0, info);
        QTest::qWait(300);
        QVERIFY(!link.isReady());
        link.resetKeyboard(); // the send operations must not fail without a device
        link.inquireLightInfo();
        QCOMPARE(link.setLockWinKeyAbout(1, 0, 0, 0), -1);
    }

    void firstLightSaveAfterArmingEmitsNothing()
    {
        LinkedKeyboard k("ZK98S", kGoodSerial);
        QSignalSpy spy(k.link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
        QVERIFY(k.waitReady());
        QTemporaryDir dir;
        const QByteArray profile = profileWithOneNode(dir);
        k.link->setProfile(profile, 1);
        // Both light settings have been reported.
        QVERIFY(QTest::qWaitFor([&] { return k.link->hasLightConfig(0) && k.link->hasLightConfig(1); }, 15000));
        k.link->saveLightConfigToProfile(0); // the first save writes, arms and emits nothing
        QCOMPARE(spy.count(), 0);
        k.link->saveLightConfigToProfile(1); // armed from now on
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        spy.clear();

        ZeblinEmu::LightBytes light;
        light.bytes = {4, 2, 1, 255, 0, 0, 0, 0, 255, 0, 1, 0};
        ZeblinEmu::changeLightOnKeyboard(*k.kb, 0, light);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 15000);
        QCOMPARE(spy.at(0), (QList<QVariant>{0, 4}));
        light.bytes[0] = 2;
        ZeblinEmu::changeLightOnKeyboard(*k.kb, 1, light);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 15000);
        QCOMPARE(spy.at(1), (QList<QVariant>{1, 2}));
        QCOMPARE(CZeblinXML_SelectProFileMouseLightTypeUsingIndex(profile.constData(), "1", 0), 4);

        QSignalSpy custom(k.link.get(), &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
        ZeblinEmu::chooseCustomLightOnKeyboard(*k.kb, 1);
        QTRY_COMPARE_WITH_TIMEOUT(custom.count(), 1, 15000);
        QCOMPARE(custom.at(0), (QList<QVariant>{0, 10, 1}));
    }

    // A keyboard that reports light settings over and over (2,000 in a row, each another
    // mode): the profile ends with the last one, written a few times, not once per report.
    void lightSettingFloodIsSavedOnce()
    {
        LinkedKeyboard k("ZK98S", kGoodSerial);
        QTemporaryDir dir;
        const QByteArray profile = profileWithOneNode(dir);
        QVERIFY(armLightSaves(k, profile));
        QSignalSpy spy(k.link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);

        const int floodSize = 2000;
        ZeblinEmu::LightBytes light;
        light.bytes = {1, 2, 1, 255, 0, 0, 0, 0, 255, 0, 1, 0};
        for (int i = 0; i < floodSize; ++i) {
            light.bytes[0] = uint8_t(1 + i % 8);
            light.bytes[3] = uint8_t(i);
            ZeblinEmu::changeLightOnKeyboard(*k.kb, 0, light);
        }
        const int lastMode = 1 + (floodSize - 1) % 8;
        QTRY_COMPARE_WITH_TIMEOUT(k.kb->pendingReplies(), 0, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last() == (QList<QVariant>{0, lastMode}), 10000);
        QCOMPARE(CZeblinXML_SelectProFileMouseLightTypeUsingIndex(profile.constData(), "1", 0), lastMode);
        QVERIFY2(spy.count() < 10, qPrintable(QString::number(spy.count())));
    }

    // A setting reported in the quiet time after a save, and the keyboard gone before that
    // time is over: the profile still ends with it.
    void lightSettingReportedJustBeforeTheLinkGoesIsSaved()
    {
        LinkedKeyboard k("ZK98S", kGoodSerial);
        QTemporaryDir dir;
        const QByteArray profile = profileWithOneNode(dir);
        QVERIFY(armLightSaves(k, profile));
        ZeblinEmu::LightBytes light;
        light.bytes = {3, 2, 1, 255, 0, 0, 0, 0, 255, 0, 1, 0};
        ZeblinEmu::changeLightOnKeyboard(*k.kb, 0, light);
        light.bytes[0] = 5;
        ZeblinEmu::changeLightOnKeyboard(*k.kb, 0, light);
        QTRY_COMPARE(int(k.link->lightConfig(0).ledType), 5);
        k.link.reset();
        QCOMPARE(CZeblinXML_SelectProFileMouseLightTypeUsingIndex(profile.constData(), "1", 0), 5);
    }

    void keyReportsAreAnswered()
    {
        LinkedKeyboard k("ZK87", kGoodSerial);
        QVERIFY(k.waitReady());
        // Key filtering on, Alt+Tab locked in the profile.
        k.kb->setReplyFilter([](Report &r) {
            if (r[1] == 0x01)
                r[6] = 1;
            return true;
        });
        QTemporaryDir dir;
        const QByteArray profile = profileWithOneNode(dir);
        CZeblinXML_AddProFileFunctionInfo(profile.constData(), "1", "1", "0", "0", "0");
        k.link->setProfile(profile, 1);
        Report filterOn = k.kb->statusReport();
        filterOn[6] = 1;
        k.kb->inject(filterOn);
        QSignalSpy status(k.link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        QVERIFY(status.wait(15000));

        ZeblinEmu::sendKeyReport(*k.kb, {0x04, 0, 0x2B, 0x04, 0, 0, 0, 0}); // left Alt + Tab + A
        QVERIFY(k.waitFor(0x03));
        Report answer = sent(k.kb, 0x03).last();
        QCOMPARE(int(answer[5]), 9);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(answer.data()) + 6, 8), QByteArray::fromHex("0400040000000000"));
        ZeblinEmu::sendKeyReport(*k.kb, {0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(k.waitFor(0x03, 2));
        answer = sent(k.kb, 0x03).last();
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(answer.data()) + 6, 8), QByteArray(8, '\0'));

        ZeblinEmu::sendFullKeyReport(*k.kb, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        QVERIFY(k.waitFor(0x04));
        const Report full = sent(k.kb, 0x04).last();
        QCOMPARE(int(full[5]), 0x15);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(full.data()) + 6, 14), QByteArray::fromHex("0102030405060708090a0b0c0d00"));
    }

    void pcFunctionKeySwitchesProfile()
    {
        LinkedKeyboard k("ZK87", kGoodSerial);
        QVERIFY(k.waitReady());
        QTemporaryDir dir;
        const QByteArray profile = QFile::encodeName(dir.filePath("appProfile_Default.xml"));
        CZeblinXML_CreateXMLFile(profile.constData());
        CZeblinXML_CreateProFileXmlParentNode(profile.constData(), "2", "Profile 2", 0);
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(profile.constData(), "2", "59", "F2", "7", "0", "0", "4") & 0xFF);
        k.link->setProfile(profile, 2);
        QSignalSpy spy(k.link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
        ZeblinEmu::pressPcFunctionKey(*k.kb, 59, true);
        ZeblinEmu::pressPcFunctionKey(*k.kb, 59, false);
        QVERIFY(spy.wait(15000));
        QTest::qWait(100);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
    }

    void keyboardSettings()
    {
        LinkedKeyboard k("ZK87", kGoodSerial);
        QVERIFY(k.waitReady());
        QTemporaryDir dir;
        const QByteArray profile = profileWithOneNode(dir);
        k.link->setProfile(profile, 1);
        {
            auto l = k.kb->lock();
            k.kb->lightSleepSeconds = 600;
            k.kb->keyboardSleepSeconds = 1799;
            k.kb->prohibitSleep = 1;
        }
        QCOMPARE(k.link->prohibitSleepStatus(), 0);
        k.link->inquireSleepTime();
        QVERIFY(QTest::qWaitFor([&] { return k.link->prohibitSleepStatus() == 1; }, 15000));
        int times[2] = {0, 0};
        QVERIFY(CZeblinXML_GetProFileIntoSleepTimeInfo(profile.constData(), "1", times) & 0xFF);
        QCOMPARE(times[0], 600);
        QCOMPARE(times[1], 29); // whole minutes

        QSignalSpy acknowledged(k.link.get(), &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
        k.link->setLightAndKeyboardSleepTime(300, 900, 0);
        QVERIFY(acknowledged.wait(15000));
        QCOMPARE(k.kb->keyboardSleepSeconds, 900);

        QCOMPARE(k.link->setLockWinKeyAbout(1, 0, 1, 0), 0);
        QVERIFY(QTest::qWaitFor([&] { return k.kb->winLock == 1; }, 15000));
        QCOMPARE(k.kb->altTabLock, 1);
        QCOMPARE(k.kb->altF4Lock, 0);
        // A reset brings the keyboard back to its factory settings.
        k.link->resetKeyboard();
        QVERIFY(QTest::qWaitFor([&] { return k.kb->resetCount == 1; }, 15000));
        QCOMPARE(k.kb->winLock, 0);
        QCOMPARE(k.kb->altTabLock, 0);
        QCOMPARE(k.kb->keyboardSleepSeconds, 1800);
    }

    // The keyboard's sleep times answer the profile that was current when they were asked
    // for: another profile made current before the answer keeps its own.
    void sleepTimesGoToTheProfileAsked()
    {
        LinkedKeyboard k("ZK87", kGoodSerial);
        QVERIFY(k.waitReady());
        QTemporaryDir dir;
        const QByteArray profile = profileWithOneNode(dir);
        CZeblinXML_CreateProFileXmlParentNode(profile.constData(), "2", "Profile 2", 0);
        QVERIFY(CZeblinXML_SetProFileIntoSleepTimeInfo(profile.constData(), "2", 300, 20) & 0xFF);
        {
            auto l = k.kb->lock();
            k.kb->lightSleepSeconds = 120;
            k.kb->keyboardSleepSeconds = 600;
            k.kb->prohibitSleep = 1;
        }
        k.link->setProfile(profile, 1);
        k.kb->setReplyDelayMs(200);
        k.link->inquireSleepTime();
        k.link->setProfile(profile, 2);
        QVERIFY(QTest::qWaitFor([&] { return k.link->prohibitSleepStatus() == 1; }, 15000));
        int times[2] = {0, 0};
        QVERIFY(CZeblinXML_GetProFileIntoSleepTimeInfo(profile.constData(), "1", times) & 0xFF);
        QCOMPARE(times[0], 120);
        QCOMPARE(times[1], 10);
        QVERIFY(CZeblinXML_GetProFileIntoSleepTimeInfo(profile.constData(), "2", times) & 0xFF);
        QCOMPARE(times[0], 300);
        QCOMPARE(times[1], 20);
    }

    void profileFolderNames_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << QString(kGoodSerial) << QString(kGoodSerial);
        QTest::newRow("empty") << "" << "_";
        QTest::newRow("dots") << ".." << "_2E_2E";
        QTest::newRow("slash") << "a/b" << "a_2Fb";
        QTest::newRow("underscore is encoded too") << "a_2Fb" << "a_5F2Fb";
        QTest::newRow("latin-1") << QString::fromLatin1("\xe9") << "_C3_A9";
        // 21 escaped characters still fit (63 characters); 22 become the digest.
        QTest::newRow("21 escaped") << QString(21, QLatin1Char('.')) << QString("_2E").repeated(21);
        const QString bytes = QString::fromLatin1(QByteArray(32, '\xff'));
        QTest::newRow("32 bytes beyond ASCII") << bytes
                                               << "sn-" + QString::fromLatin1(QCryptographicHash::hash(bytes.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
        QTest::newRow("22 escaped") << QString(22, QLatin1Char('.'))
                                    << "sn-" + QString::fromLatin1(QCryptographicHash::hash(QByteArray(22, '.'), QCryptographicHash::Sha256).toHex().left(32));
    }
    void profileFolderNames()
    {
        QFETCH(QString, serial);
        QTEST(DDeviceKeyboardLink::profileFolderNameForSerial(serial), "folder");
    }
};

ZEBLIN_TEST_MAIN(TestLinkStartup)
#include "tst_linkstartup.moc"

// The SDK's HID family: model catalogue, enumeration and identification of emulated
// keyboards named by ZEBLIN_EMULATE, the emulator's log file and fault injection, the
// waiting read and the pacing timer.
#include "ZeblinSdkHid.h"
#include "ZeblinTestMain.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"
#include "sdk/ZeblinModelCatalog.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>

#include <QThread>

#include <cstring>
#include <functional>
#include <future>

using ZeblinEmu::EmulatorHub;
using ZeblinEmu::Report;
using Bytes = QList<QPair<int, int>>;
Q_DECLARE_METATYPE(Bytes)

class TestHidSdk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void catalogue();
    void supportInfoAndModelMap();
    void environmentListsEmulatedDevices();
    void identification_data();
    void identification();
    void startupAnswers_data();
    void startupAnswers();
    void serialTexts_data();
    void serialTexts();
    void logFileHasOneLinePerReport();
    void faultInjection();
    void unplugKillsHandles();
    void waitingRead_data();
    void waitingRead();
    void pacingTimer();
    void udevRuleCoversEveryDevice();

private:
    static int readWithin(int handle, Report &out, int ms);
    QTemporaryDir m_dir;
    QString m_logPath;
};

void TestHidSdk::initTestCase()
{
    // Before the emulator exists: it reads both variables once.
    m_logPath = m_dir.filePath(QStringLiteral("wire.log"));
    qputenv("ZEBLIN_EMULATE_LOG", QFile::encodeName(m_logPath));
    qputenv("ZEBLIN_EMULATE", "ZK87:0123456789abcdef0123456789abcdef,ZK75W@receiver,ZM68HE:a/b.c,NOPE,ZK87");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown model"));
    QCOMPARE(EmulatorHub::instance().pluggedDevices().size(), 4);
}

void TestHidSdk::catalogue()
{
    const ModelCatalog &c = ModelCatalog::instance();
    QVERIFY(c.isValid());
    QCOMPARE(c.vendorId(), 0x1209);
    QSet<int> ids;
    for (const ModelEntry &m : c.models()) {
        QVERIFY(m.usb.productId >= 0x0001 && m.usb.productId <= 0x000F);
        ids << m.usb.productId;
        if (m.hasReceiver)
            ids << m.receiver.productId;
        QCOMPARE(m.firmware.size(), 13);
        QVERIFY(!m.firmware.at(6).isEmpty());
        QCOMPARE(m.fnKeyColumns.size(), 22);
    }
    QCOMPARE(ids.size(), 5); // no two devices share an id
    QCOMPARE(ModelCatalog::lightFramePackets(QStringLiteral("ZK98S")), 11);
    QCOMPARE(ModelCatalog::lightFramePackets(QStringLiteral("ZK87")), 10);
    QCOMPARE(ModelCatalog::lightFramePackets(QStringLiteral("zk98s")), 10); // exact names only
    QVERIFY(ModelCatalog::isHallEffect(QStringLiteral("ZM68HE")));
    QVERIFY(!ModelCatalog::isHallEffect(QStringLiteral("ZK87")));
    QCOMPARE(c.find(QStringLiteral("ZK87"))->deviceType, 2);
    QCOMPARE(c.find(QStringLiteral("ZK75W"))->deviceType, 3);
    QCOMPARE(c.find(QStringLiteral("ZM68HE"))->deviceType, 4);
    QCOMPARE(c.find(QStringLiteral("ZK98S"))->sideLightCount, 45);
    bool receiver = false;
    QCOMPARE(c.findUsb(0x1209, 0x0003, &receiver)->name, QStringLiteral("ZK75W"));
    QVERIFY(receiver);
}

void TestHidSdk::supportInfoAndModelMap()
{
    std::list<SupportInfo> support;
    CZeblinHid_GetSupportInfoList(support);
    QCOMPARE(int(support.size()), 5);
    QStringList pids;
    for (const SupportInfo &s : support) {
        QCOMPARE(QByteArray(s.vidText), QByteArray("1209"));
        pids << QString::fromLatin1(s.pidText);
    }
    QVERIFY(pids.contains(QStringLiteral("0003")));
    // Matched as substrings of an interface name, without regard to case.
    const QString name = EmulatorHub::interfaceName(*EmulatorHub::instance().pluggedDevices().at(1));
    QVERIFY(name.contains(QStringLiteral("1209")) && name.contains(QStringLiteral("0003")));

    std::map<std::string, SupportedModelInfo> models;
    CZeblinHid_GetHidInfoStuMapList(&models);
    QStringList names;
    for (const auto &m : models)
        names << QString::fromStdString(m.first);
    QCOMPARE(names, (QStringList{"ZK75W", "ZK87", "ZK98S", "ZM68HE"}));
    const SupportedModelInfo &zk98 = models.at("ZK98S");
    QCOMPARE(QByteArray(zk98.deviceKind), QByteArray("keyboard"));
    QCOMPARE(QByteArray(zk98.modelName), QByteArray("ZK98S"));
    QCOMPARE(zk98.layoutNumber, 98);
    QCOMPARE(QByteArray(zk98.likeName), QByteArray("ZK98S RGB"));
}

void TestHidSdk::environmentListsEmulatedDevices()
{
    std::list<std::string> paths;
    CZeblinHid_GetHidInfoList(&paths);
    QStringList got;
    for (const std::string &p : paths)
        got << QString::fromStdString(p);
    QCOMPARE(got, (QStringList{"emulated:ZK87:1", "emulated:ZK75W@receiver:1", "emulated:ZM68HE:1",
                               "emulated:ZK87:2"}));
}

void TestHidSdk::identification_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("identified");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("is24G");
    QTest::newRow("keyboard") << "emulated:ZK87:2" << true << "ZK87" << 0x0001 << 0;
    QTest::newRow("receiver") << "emulated:ZK75W@receiver:1" << true << "ZK75W" << 0x0003 << 1;
    QTest::newRow("hall") << "emulated:ZM68HE:1" << true << "ZM68HE" << 0x0004 << 0;
    QTest::newRow("unknown emulated") << "emulated:ZK98S:1" << false << "" << 0 << 0;
    QTest::newRow("no such device") << "/dev/hidraw99" << false << "" << 0 << 0;
    QTest::newRow("empty") << "" << false << "" << 0 << 0;
}

void TestHidSdk::identification()
{
    QFETCH(QString, path);
    QFETCH(bool, identified);
    ConnectedHidInfo info;
    FirmwareInfo firmware;
    std::memset(&info, 0, sizeof info);
    std::memset(&firmware, 0, sizeof firmware);
    const QByteArray latin = path.toLatin1();
    QCOMPARE(bool(CZeblinHid_GetHidAndFirmwareInfoStu(latin.constData(), &info, &firmware) & 0xFF), identified);
    if (!identified)
        return;
    QFETCH(QString, model);
    QFETCH(int, pid);
    QFETCH(int, is24G);
    QCOMPARE(QString::fromLatin1(info.modelName), model);
    QCOMPARE(QString::fromLatin1(info.hidPath), path);
    QCOMPARE(info.vid, 0x1209);
    QCOMPARE(info.pid, pid);
    QCOMPARE(info.is24G, is24G);
    const ModelEntry *m = ModelCatalog::instance().find(model);
    const QStringList &texts = is24G ? m->receiverFirmware : m->firmware;
    QCOMPARE(QString::fromUtf8(firmware.texts[6]), texts.at(6));
    QCOMPARE(QString::fromUtf8(firmware.texts[0]), texts.at(0));
}

int TestHidSdk::readWithin(int handle, Report &out, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        const int n = CZeblinHid_HidReadBuff(handle, out.data());
        if (n != 0)
            return n;
        QTest::qWait(1);
    }
    return 0;
}

void TestHidSdk::startupAnswers_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<Bytes>("request");
    QTest::addColumn<Bytes>("answer"); // every byte not listed is 0; empty: no answer

    const Bytes fullModes = [] {
        Bytes b{{0, 1}, {1, 0x0A}, {5, 20}};
        for (int m = 0; m <= 16; ++m)
            b << qMakePair(6 + m, m);
        b << qMakePair(23, 0xA5) << qMakePair(24, 4) << qMakePair(25, 4);
        return b;
    }();
    QTest::newRow("handshake: status") << "ZK87" << Bytes{{5, 1}} << Bytes{{0, 1}, {1, 0x01}, {5, 1}, {10, 100}};
    QTest::newRow("key light setting") << "ZK98S" << Bytes{{0, 1}, {1, 0x06}, {2, 1}}
                                       << Bytes{{0, 1}, {1, 0x07}, {5, 0x0E}, {6, 1}, {7, 4}, {8, 2}, {9, 255}, {14, 255}};
    QTest::newRow("side light setting") << "ZK98S" << Bytes{{0, 1}, {1, 0x07}, {2, 1}}
                                        << Bytes{{0, 1}, {1, 0x08}, {5, 0x0E}, {6, 1}, {7, 4}, {8, 2}, {10, 255}, {14, 255}};
    QTest::newRow("key mode list") << "ZK98S" << Bytes{{0, 1}, {1, 0x09}} << fullModes;
    QTest::newRow("side mode list") << "ZK98S" << Bytes{{0, 1}, {1, 0x01}}
                                    << Bytes{{0, 1}, {1, 0x02}, {5, 9}, {7, 1}, {8, 2}, {9, 3}, {10, 4}, {11, 5},
                                             {12, 0xA5}, {13, 4}, {14, 4}};
    QTest::newRow("no side lights: empty list") << "ZK87" << Bytes{{0, 1}, {1, 0x01}}
                                                << Bytes{{0, 1}, {1, 0x02}, {5, 3}, {6, 0xA5}};
    QTest::newRow("special keys") << "ZK87" << Bytes{{0, 1}, {1, 0x0D}}
                                  << Bytes{{0, 1}, {1, 0x0E}, {5, 22}, {17, 32}};
    QTest::newRow("sleep-time query") << "ZK87" << Bytes{{0, 1}, {1, 0x13}, {2, 2}, {5, 1}}
                                      << Bytes{{0, 1}, {1, 0x14}, {2, 2}, {5, 1}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}};
    QTest::newRow("sleep-time write: acknowledged") << "ZK87" << Bytes{{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {9, 1}}
                                                    << Bytes{{0, 1}, {1, 0x14}, {5, 1}};
    QTest::newRow("reset: no answer") << "ZK87" << Bytes{{0, 1}, {1, 0x13}, {5, 1}, {6, 1}} << Bytes{};
    QTest::newRow("hall trigger levels") << "ZM68HE" << Bytes{{0, 1}, {1, 0x29}, {5, 0x18}, {6, 4}}
                                         << Bytes{{0, 1}, {1, 0x21}, {5, 0x18}, {6, 4}, {7, 40}};
    QTest::newRow("hall query on a plain model: none") << "ZK87" << Bytes{{0, 1}, {1, 0x29}, {5, 0x18}, {6, 4}} << Bytes{};
    QTest::newRow("receiver status") << "ZK75W@receiver" << Bytes{{5, 1}}
                                     << Bytes{{0, 1}, {1, 0x01}, {5, 1}, {10, 100}, {11, 1}};
}

void TestHidSdk::startupAnswers()
{
    QFETCH(QString, model);
    QFETCH(Bytes, request);
    QFETCH(Bytes, answer);
    const bool receiver = model.endsWith(QStringLiteral("@receiver"));
    const ZeblinEmu::DevicePtr kb =
        EmulatorHub::instance().plug(receiver ? model.section(QLatin1Char('@'), 0, 0) : model, QByteArray(), receiver);
    QVERIFY(kb);
    const int h = CZeblinHid_OpenPath(kb->path().toLatin1().constData());
    Report req{};
    for (const auto &b : request)
        req[size_t(b.first)] = uint8_t(b.second);
    QCOMPARE(CZeblinHid_HidWriteBuff(h, req.data(), nullptr), 64);
    Report got{};
    const int n = readWithin(h, got, answer.isEmpty() ? 50 : 5000);
    if (answer.isEmpty()) {
        QCOMPARE(n, 0);
    } else {
        Report expected{};
        for (const auto &b : answer)
            expected[size_t(b.first)] = uint8_t(b.second);
        QCOMPARE(ZeblinEmu::toHex(got), ZeblinEmu::toHex(expected));
    }
    CZeblinHid_Close(h);
    EmulatorHub::instance().unplug(kb);
}

void TestHidSdk::serialTexts_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::newRow("32 digits") << QByteArray("0123456789abcdef0123456789abcdef");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("short") << QByteArray("12345");
    QTest::newRow("slashes and dots") << QByteArray("../../etc/passwd");
    QTest::newRow("too long") << QByteArray(40, 'x');
}

void TestHidSdk::serialTexts()
{
    QFETCH(QByteArray, serial);
    const ZeblinEmu::DevicePtr kb = EmulatorHub::instance().plug(QStringLiteral("ZK98S"), serial);
    QVERIFY(kb);
    const int h = CZeblinHid_OpenPath(kb->path().toLatin1().constData());
    QVERIFY(h > 0);
    QCOMPARE(CZeblinHid_SetNonblocking(h, 1), 0);
    const unsigned char request[64] = {0x00, 0x14};
    QCOMPARE(CZeblinHid_HidWriteBuff(h, request, kb->path().toLatin1().constData()), 64);
    Report reply{};
    QCOMPARE(readWithin(h, reply, 5000), 64);
    QCOMPARE(reply[1], uint8_t(0x15));
    const QByteArray sent(reinterpret_cast<const char *>(reply.data()) + 6, 32);
    QCOMPARE(sent, (serial.left(32) + QByteArray(32, '\0')).left(32));
    CZeblinHid_Close(h);
    EmulatorHub::instance().unplug(kb);
}

void TestHidSdk::logFileHasOneLinePerReport()
{
    const QString path = QStringLiteral("emulated:ZK87:1");
    const int h = CZeblinHid_OpenPath(path.toLatin1().constData());
    QVERIFY(h > 0);
    const unsigned char handshake[64] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    QCOMPARE(CZeblinHid_HidWriteBuff(h, handshake, nullptr), 64);
    Report reply{};
    QCOMPARE(readWithin(h, reply, 5000), 64);
    QCOMPARE(reply[1], uint8_t(0x01)); // the status report
    QCOMPARE(reply[10], uint8_t(100)); // battery
    CZeblinHid_Close(h);

    QFile file(m_logPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QList<QByteArray> mine;
    for (const QByteArray &l : lines) {
        if (l.contains(" emulated:ZK87:1 "))
            mine << l;
    }
    QCOMPARE(mine.size(), 2);
    const QList<QByteArray> recv = mine.at(0).split(' ');
    QCOMPARE(recv.size(), 4);
    bool ok = false;
    QVERIFY(recv.at(0).toDouble(&ok) >= 0 && ok);
    QCOMPARE(recv.at(2), QByteArray("recv"));
    QCOMPARE(recv.at(3), QByteArray("0000000000010000000000000000000000000000000000000000000000000000"
                                     "0000000000000000000000000000000000000000000000000000000000000000"));
    QCOMPARE(mine.at(1).split(' ').at(2), QByteArray("send"));
    QCOMPARE(mine.at(1).split(' ').at(3).size(), 128);
}

void TestHidSdk::faultInjection()
{
    const ZeblinEmu::DevicePtr kb = EmulatorHub::instance().plug(QStringLiteral("ZK98S"));
    const int h = CZeblinHid_OpenPath(kb->path().toLatin1().constData());
    QVERIFY(h > 0);
    const unsigned char modes[64] = {0x01, 0x09};
    Report reply{};

    // Dropped: nothing comes back.
    kb->dropNextReplies(1);
    QCOMPARE(CZeblinHid_HidWriteBuff(h, modes, nullptr), 64);
    QCOMPARE(readWithin(h, reply, 50), 0);

    // Normal: modes, marker, maxima.
    QCOMPARE(CZeblinHid_HidWriteBuff(h, modes, nullptr), 64);
    QCOMPARE(readWithin(h, reply, 5000), 64);
    QCOMPARE(reply[1], uint8_t(0x0A));
    QCOMPARE(reply[6 + 17], uint8_t(0xA5));

    // Garbled: the command byte stays, the rest changes.
    kb->garbleNextReplies(1);
    QCOMPARE(CZeblinHid_HidWriteBuff(h, modes, nullptr), 64);
    Report garbled{};
    QCOMPARE(readWithin(h, garbled, 5000), 64);
    QCOMPARE(garbled[1], uint8_t(0x0A));
    QVERIFY(garbled != reply);

    // Cut on the line, only answers of the command named: the read says how many bytes
    // came, the caller's buffer keeps the rest, and the wire log shows what crossed.
    const unsigned char handshake[64] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    kb->cutNextReplies(1, 11, 0x01);
    QCOMPARE(CZeblinHid_HidWriteBuff(h, modes, nullptr), 64);
    QCOMPARE(readWithin(h, reply, 5000), 64); // not a status answer: whole
    QCOMPARE(reply[6 + 17], uint8_t(0xA5));
    for (const int expected : {11, 64}) {
        QCOMPARE(CZeblinHid_HidWriteBuff(h, handshake, nullptr), 64);
        Report cut;
        cut.fill(0xEE);
        QCOMPARE(readWithin(h, cut, 5000), expected);
        QCOMPARE(cut[1], uint8_t(0x01));
        QCOMPARE(cut[5], uint8_t(0x01));
        QCOMPARE(cut[10], uint8_t(100)); // the last byte that came
        QCOMPARE(cut[11], uint8_t(expected == 11 ? 0xEE : 0x00));
        QCOMPARE(kb->wireLog().last().length, expected);
    }

    // Delayed: not before its time.
    kb->setReplyDelayMs(80);
    QElapsedTimer t;
    t.start();
    QCOMPARE(CZeblinHid_HidWriteBuff(h, modes, nullptr), 64);
    QCOMPARE(readWithin(h, reply, 5000), 64);
    QVERIFY(t.elapsed() >= 79);
    kb->setReplyDelayMs(0);

    // A refused write is recorded as such and answered by nothing.
    kb->failNextWrites(1);
    QCOMPARE(CZeblinHid_HidWriteBuff(h, modes, nullptr), -1);
    QCOMPARE(kb->wireLog().last().direction, ZeblinEmu::Direction::WriteFailed);
    QCOMPARE(kb->pendingReplies(), 0);

    // Unasked reports come out first-in first-out.
    kb->inject(ZeblinEmu::makeReport({{1, 0x20}, {9, 4}}));
    kb->inject(ZeblinEmu::makeReport({{1, 0x20}, {9, 5}}));
    QCOMPARE(readWithin(h, reply, 5000), 64);
    QCOMPARE(reply[9], uint8_t(4));
    QCOMPARE(readWithin(h, reply, 5000), 64);
    QCOMPARE(reply[9], uint8_t(5));
    CZeblinHid_Close(h);
    EmulatorHub::instance().unplug(kb);
}

void TestHidSdk::unplugKillsHandles()
{
    QList<QPair<bool, QString>> changes;
    EmulatorHub::instance().setChangeListener(
        [&changes](bool arrived, const QString &, const QString &name) { changes << qMakePair(arrived, name); });
    const ZeblinEmu::DevicePtr kb = EmulatorHub::instance().plug(QStringLiteral("ZK87"));
    const QByteArray path = kb->path().toLatin1();
    const int old = CZeblinHid_OpenPath(path.constData());
    QVERIFY(old > 0);
    EmulatorHub::instance().unplug(kb);
    const unsigned char r[64] = {0x01, 0x09};
    QCOMPARE(CZeblinHid_HidWriteBuff(old, r, nullptr), -1);
    QVERIFY(CZeblinHid_HidReadBuff(old, Report{}.data()) < 0);
    QCOMPARE(CZeblinHid_OpenPath(path.constData()), 0);
    ConnectedHidInfo info{};
    QVERIFY(!CZeblinHid_GetHidAndFirmwareInfoStu(path.constData(), &info, nullptr));

    EmulatorHub::instance().replug(kb);
    QCOMPARE(CZeblinHid_HidWriteBuff(old, r, nullptr), -1); // a handle from before stays dead
    const int fresh = CZeblinHid_OpenPath(path.constData());
    QVERIFY(fresh > 0 && fresh != old);
    QCOMPARE(CZeblinHid_HidWriteBuff(fresh, r, nullptr), 64);
    CZeblinHid_Close(old);
    CZeblinHid_Close(fresh);
    CZeblinHid_Close(fresh); // unknown handles are ignored
    EmulatorHub::instance().unplug(kb);
    EmulatorHub::instance().setChangeListener(nullptr);

    QCOMPARE(changes.size(), 4);
    QCOMPARE(changes.at(0).first, true);
    QCOMPARE(changes.at(1).first, false);
    QVERIFY(changes.at(0).second.contains(QStringLiteral("0003:1209:0001")));
}

using DeviceAction = std::function<void(const ZeblinEmu::DevicePtr &, int handle)>;
Q_DECLARE_METATYPE(DeviceAction)

void TestHidSdk::waitingRead_data()
{
    QTest::addColumn<DeviceAction>("during"); // done on this thread while the read waits
    QTest::addColumn<int>("result");
    QTest::addColumn<Bytes>("report"); // bytes of the report read, when one was

    QTest::newRow("an unasked report ends the wait") << DeviceAction([](const ZeblinEmu::DevicePtr &kb, int) {
        kb->inject(ZeblinEmu::makeReport({{1, 0x20}, {9, 7}}));
    }) << 64 << Bytes{{1, 0x20}, {9, 7}};
    QTest::newRow("a scheduled report, once due") << DeviceAction([](const ZeblinEmu::DevicePtr &kb, int) {
        kb->schedule(ZeblinEmu::makeReport({{1, 0x20}, {9, 8}}), 30);
    }) << 64 << Bytes{{1, 0x20}, {9, 8}};
    QTest::newRow("a delayed answer, once due") << DeviceAction([](const ZeblinEmu::DevicePtr &kb, int h) {
        kb->setReplyDelayMs(40);
        const unsigned char handshake[64] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
        CZeblinHid_HidWriteBuff(h, handshake, nullptr);
    }) << 64 << Bytes{{1, 0x01}, {10, 100}};
    QTest::newRow("a streamed report") << DeviceAction([](const ZeblinEmu::DevicePtr &kb, int) {
        kb->startStream([](Report &r) { r[1] = 0x20; r[9] = 9; return true; }, 5000000);
    }) << 64 << Bytes{{1, 0x20}, {9, 9}};
    QTest::newRow("woken") << DeviceAction([](const ZeblinEmu::DevicePtr &, int h) { CZeblinHid_WakeRead(h); })
                           << 0 << Bytes{};
    QTest::newRow("unplugged") << DeviceAction([](const ZeblinEmu::DevicePtr &kb, int) {
        EmulatorHub::instance().unplug(kb);
    }) << -1 << Bytes{};
}

void TestHidSdk::waitingRead()
{
    QFETCH(DeviceAction, during);
    QFETCH(int, result);
    QFETCH(Bytes, report);
    const ZeblinEmu::DevicePtr kb = EmulatorHub::instance().plug(QStringLiteral("ZK87"));
    const int h = CZeblinHid_OpenPath(kb->path().toLatin1().constData());
    QVERIFY(h > 0);

    // Nothing comes: the wait lasts its time and brings nothing.
    QElapsedTimer t;
    t.start();
    Report out{};
    QCOMPARE(CZeblinHid_HidReadBuffTimeout(h, out.data(), 30), 0);
    QVERIFY(t.elapsed() >= 29);

    // A minute's wait ends with what happens meanwhile (the head start only makes it
    // likelier that the read already waits; the outcome is the same either way).
    std::future<int> read = std::async(std::launch::async, [h, &out] {
        return CZeblinHid_HidReadBuffTimeout(h, out.data(), 60000);
    });
    QThread::msleep(20);
    during(kb, h);
    QVERIFY(read.wait_for(std::chrono::seconds(30)) == std::future_status::ready);
    QCOMPARE(read.get(), result);
    for (const auto &b : report)
        QCOMPARE(int(out[size_t(b.first)]), b.second);
    kb->stopStream();
    kb->setReplyDelayMs(0);
    CZeblinHid_Close(h);
    EmulatorHub::instance().unplug(kb);
}

void TestHidSdk::pacingTimer()
{
    HidTimerState state;
    CZeblinHid_highPrecisionTimerInit(&state);
    CZeblinHid_highPrecisionTimerStart(&state);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 50; ++i)
        CZeblinHid_highPrecisionTimerRuning(100, &state);
    // 100 is 1 ms: never shorter (an upper bound would measure the machine's speed).
    QVERIFY2(t.nsecsElapsed() >= 49000000, qPrintable(QString::number(t.nsecsElapsed())));
    CZeblinHid_highPrecisionTimerStop(&state);
}

void TestHidSdk::udevRuleCoversEveryDevice()
{
    QFile rules(qEnvironmentVariable("ZEBLIN_SOURCE_DIR") + QStringLiteral("/udev/70-zeblin-keyboard.rules"));
    QVERIFY(rules.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> allowed;
    const QRegularExpression rule(QStringLiteral(
        "^SUBSYSTEM==\"hidraw\".*ATTRS\\{idVendor\\}==\"([0-9a-f]{4})\", ATTRS\\{idProduct\\}==\"([0-9a-f]{4})\", TAG\\+=\"uaccess\"$"));
    for (const QString &line : QString::fromUtf8(rules.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch m = rule.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line)); // every rule is scoped to one of our ids
        allowed << m.captured(1) + QLatin1Char(':') + m.captured(2);
    }
    QSet<QString> ours;
    auto id = [](const UsbIdentity &u) {
        return QStringLiteral("%1:%2").arg(u.vendorId, 4, 16, QLatin1Char('0')).arg(u.productId, 4, 16, QLatin1Char('0'));
    };
    for (const ModelEntry &m : ModelCatalog::instance().models()) {
        ours << id(m.usb);
        if (m.hasReceiver)
            ours << id(m.receiver);
        // The bootloaders the keyboards and receivers restart into for a firmware update.
        if (m.bootloader.vendorId)
            ours << id(m.bootloader);
        if (m.hasReceiver && m.receiverBootloader.vendorId)
            ours << id(m.receiverBootloader);
    }
    QCOMPARE(allowed, ours);
}

ZEBLIN_TEST_MAIN_CORE(TestHidSdk)
#include "tst_hidsdk.moc"

// The current keyboard: what it tells of the selected keyboard, the profile it hands on,
// its one send with its one failure line, and what it tells of a report's write.
#include "CurrentKeyboard.h"
#include "DDeviceKeyboardLink.h"
#include "app/CurrentProfile.h"
#include "DeviceTestSupport.h"
#include "ZeblinTestMain.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>

#include <thread>

Q_DECLARE_METATYPE(ReportQueue)

using namespace DeviceTest;
using ZeblinEmu::WriteFault;

namespace {

hidStructInfoAll recordOf(const char *model)
{
    hidStructInfoAll r {};
    qstrncpy(r.modelName, model, sizeof r.modelName);
    qstrncpy(r.deviceKind, "keyboard", sizeof r.deviceKind);
    return r;
}

// The debug lines written while fn runs.
QStringList debugLinesOf(const std::function<void()> &fn)
{
    static QStringList *sink = nullptr;
    QStringList lines;
    sink = &lines;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtDebugMsg && sink)
            sink->append(text);
    });
    fn();
    qInstallMessageHandler(previous);
    sink = nullptr;
    return lines;
}

const char kLine[] = "USB serial port [Write Test] Failed ...";

} // namespace

class CurrentKeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    void sendReachesTheKeyboardOrWritesItsLine_data();
    void sendReachesTheKeyboardOrWritesItsLine();
    void reportedWriteToldOnce_data();
    void reportedWriteToldOnce();
    void reportedWriteLostBehindAwayReceiver();
    void wentAwayToldForTheCurrentKeyboard();
    void downloadAnswersOfTheCurrentKeyboardOnly();
    void selectionTellsTheModel_data();
    void selectionTellsTheModel();
    void changedOnlyForAnotherKeyboard();
    void profileIsHandedOnAndKept();
};

void CurrentKeyboardTest::sendReachesTheKeyboardOrWritesItsLine_data()
{
    QTest::addColumn<ReportQueue>("queue");
    QTest::newRow("command queue") << ReportQueue::Command;
    QTest::newRow("light queue") << ReportQueue::Light;
}

void CurrentKeyboardTest::sendReachesTheKeyboardOrWritesItsLine()
{
    QFETCH(ReportQueue, queue);
    CurrentKeyboard current;
    // The light queue writes whole frames only: one frame of stream packets, or one report.
    QList<Report> reports;
    if (queue == ReportQueue::Light) {
        for (int n = 0; n < 11; ++n)
            reports << lightPacket(n);
    } else {
        Report report = Reports::frame(0x29);
        report[2] = 0x05;
        report[63] = 0xA5;
        reports << report;
    }
    const Report report = reports.first();

    // No keyboard: nothing queued, nothing written.
    int result = 0;
    current.setLightSendingEnabled(true);
    QCOMPARE(debugLinesOf([&] { result = current.send(report, kLine, queue); }), QStringList());
    QCOMPARE(result, int(CurrentKeyboard::NoKeyboard));

    // A device that is not open refuses: one line, the sender's own.
    MainHidInterFace closed(2, QStringLiteral("ZK87"));
    current.select(&closed, recordOf("ZK87"));
    QCOMPARE(debugLinesOf([&] { result = current.send(report, kLine, queue); }), QStringList {QString::fromLatin1(kLine)});
    QVERIFY(result < 0);

    // An open keyboard receives the reports as they were built, and nothing is written.
    OpenKeyboard keyboard(QStringLiteral("ZK87"));
    QVERIFY(keyboard.waitForSerialRequest());
    current.select(keyboard.io.get(), recordOf("ZK87"));
    current.setLightSendingEnabled(true);
    if (queue == ReportQueue::Light)
        reports = reports.mid(0, keyboard.io->lightFramePackets());
    for (const Report &r : qAsConst(reports)) {
        QCOMPARE(debugLinesOf([&] { result = current.send(r, kLine, queue); }), QStringList());
        QVERIFY(result >= 0);
    }
    const auto arrivedInOrder = [&] {
        const QList<Report> got = received(keyboard.kb);
        const int at = got.indexOf(report);
        return at >= 0 && got.mid(at, reports.size()) == reports;
    };
    QTRY_VERIFY_WITH_TIMEOUT(arrivedInOrder(), 5000);

    // The interface going away leaves no keyboard behind.
    keyboard.io.reset();
    QVERIFY(!current.isPresent());
    QCOMPARE(current.send(report, kLine, queue), int(CurrentKeyboard::NoKeyboard));
}

void CurrentKeyboardTest::reportedWriteToldOnce_data()
{
    QTest::addColumn<QString>("event"); // what happens while the first report is being written
    QTest::addColumn<bool>("firstWritten");
    QTest::addColumn<bool>("secondWritten"); // queued behind it
    QTest::newRow("written") << "none" << true << true;
    QTest::newRow("refused") << "refused" << false << true;
    // The report being written is told by its write; the one still queued is taken out of
    // the queue, and the keyboard never gets it.
    QTest::newRow("another keyboard becomes current") << "other" << true << false;
    QTest::newRow("no keyboard becomes current") << "cleared" << true << false;
    // Closed once the write being made is over: what it left queued is never written.
    QTest::newRow("its interface deleted") << "deleted" << true << false;
}

void CurrentKeyboardTest::reportedWriteToldOnce()
{
    QFETCH(QString, event);
    QFETCH(bool, firstWritten);
    QFETCH(bool, secondWritten);
    CurrentKeyboard current;
    QSignalSpy told(&current, &CurrentKeyboard::reportWritten);
    const auto marked = [](int mark) {
        Report r = Reports::frame(0x29);
        r[63] = uint8_t(mark);
        return r;
    };
    const Report first = marked(0x5A);
    const Report second = marked(0x5B);
    const Report after = marked(0x5C); // queued plainly behind both
    const auto isFirst = [first](const Report &r) { return r == first; };

    // No keyboard, or one that is not open: nothing is queued and nothing is told.
    QCOMPARE(current.sendReported(first, kLine), CurrentKeyboard::WriteTicket(0));
    MainHidInterFace closed(2, QStringLiteral("ZK87"));
    current.select(&closed, recordOf("ZK87"));
    QCOMPARE(debugLinesOf([&] { QCOMPARE(current.sendReported(first, kLine), CurrentKeyboard::WriteTicket(0)); }),
             QStringList {QString::fromLatin1(kLine)});

    OpenKeyboard keyboard(QStringLiteral("ZK87"));
    QVERIFY(keyboard.waitForSerialRequest());
    current.select(keyboard.io.get(), recordOf("ZK87"));
    if (event == QLatin1String("refused"))
        keyboard.kb->setWriteFault([&](const Report &r) { return isFirst(r) ? WriteFault::Refused : WriteFault::None; });
    // Connected after the current keyboard: when this hears the interface's result, the
    // current keyboard has heard it too.
    int results = 0;
    QObject context;
    connect(keyboard.io.get(), &MainHidInterFace::sigCommandWritten, &context, [&results] { ++results; });
    CurrentKeyboard::WriteTicket firstTicket;
    CurrentKeyboard::WriteTicket secondTicket;
    {
        // The write of the first report is held until the keyboard changed (the gate holds
        // a taken report only: a refused one goes through).
        DeviceTest::WriteGate gate(keyboard.kb, isFirst);
        firstTicket = current.sendReported(first, kLine);
        secondTicket = current.sendReported(second, kLine);
        QVERIFY(firstTicket && secondTicket && secondTicket != firstTicket);
        QCOMPARE(keyboard.queue(after), 0);
        QCOMPARE(told.count(), 0);
        if (event == QLatin1String("other") || event == QLatin1String("cleared")) {
            QVERIFY(gate.waitReached());
            if (event == QLatin1String("other"))
                current.select(&closed, recordOf("ZK87"));
            else
                current.clear();
        } else if (event == QLatin1String("deleted")) {
            QVERIFY(gate.waitReached());
            // The write held goes on once the interface is closing: its thread ends after it.
            const MainHidInterFace *io = keyboard.io.get();
            std::thread releaser([&gate, io] {
                while (io->isOpen())
                    std::this_thread::yield();
                gate.release();
            });
            keyboard.io.reset();
            releaser.join();
        }
    }
    // Once the report queued after both is in, the queue is through.
    if (event != QLatin1String("deleted"))
        QTRY_VERIFY_WITH_TIMEOUT(received(keyboard.kb).contains(after), 5000);
    QTRY_COMPARE(told.count(), 2);
    QHash<CurrentKeyboard::WriteTicket, bool> toldOf;
    for (const QVariantList &result : qAsConst(told))
        toldOf.insert(result.at(0).value<CurrentKeyboard::WriteTicket>(), result.at(1).toBool());
    QCOMPARE(toldOf.value(firstTicket, !firstWritten), firstWritten);
    QCOMPARE(toldOf.value(secondTicket, !secondWritten), secondWritten);
    // The interface tells only what it wrote, and what was told already is not told again.
    if (event != QLatin1String("deleted"))
        QTRY_COMPARE(results, secondWritten ? 2 : 1);
    QCOMPARE(told.count(), 2);
    QCOMPARE(received(keyboard.kb).count(first), event == QLatin1String("refused") ? 0 : 1);
    QCOMPARE(received(keyboard.kb).count(second), secondWritten ? 1 : 0);
}

// A report queued after the receiver said its keyboard went out of reach, before the page
// heard of it: the receiver takes the write, the keyboard never gets it.
void CurrentKeyboardTest::reportedWriteLostBehindAwayReceiver()
{
    ZeblinEmu::DevicePtr receiver = ZeblinEmu::EmulatorHub::instance().plug(QStringLiteral("ZK75W"), QByteArray(), true);
    QVERIFY(receiver);
    const std::shared_ptr<void> unplugLast(nullptr, [receiver](void *) { ZeblinEmu::EmulatorHub::instance().unplug(receiver); });
    hidStructInfoAll record = recordOf("ZK75W");
    qstrncpy(record.hidPath, receiver->path().toLatin1().constData(), sizeof record.hidPath);
    record.is24G = 1;
    DDeviceKeyboardLink link;
    link.openHid(4, record);
    QVERIFY(QTest::qWaitFor([&] { return link.isReady(); }, 15000));
    link.setDongleTracking(true);
    QTRY_COMPARE(receiver->pendingReplies(), 0);
    CurrentKeyboard current;
    current.select(&link);
    QSignalSpy told(&current, &CurrentKeyboard::reportWritten);

    receiver->setKeyboardPresent(false);
    // The I/O thread reads the receiver's word; the page thread handles nothing meanwhile.
    QDeadlineTimer deadline(15000);
    while (receiver->pendingReplies() > 0 && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    QCOMPARE(receiver->pendingReplies(), 0);
    const CurrentKeyboard::WriteTicket ticket = current.sendReported(Reports::frame(0x29), kLine);
    QVERIFY(ticket);
    QTRY_COMPARE(told.count(), 1);
    QCOMPARE(told.first(), QVariantList({QVariant::fromValue(ticket), false}));
}

// Its device left, or its link went: told for the current keyboard, not for another one.
void CurrentKeyboardTest::wentAwayToldForTheCurrentKeyboard()
{
    auto *first = new DDeviceKeyboardLink;
    DDeviceKeyboardLink second;
    CurrentKeyboard current;
    QSignalSpy away(&current, &CurrentKeyboard::wentAway);
    current.select(first);
    second.tellDeviceLeft();
    QCOMPARE(away.count(), 0);
    first->tellDeviceLeft();
    QCOMPARE(away.count(), 1);

    current.select(&second);
    first->tellDeviceLeft();
    QCOMPARE(away.count(), 1);
    current.select(first);
    delete first;
    QCOMPARE(away.count(), 2);
}

// The keyboard's answers to an on-board download: passed on from the current keyboard's
// link, never from one that is not current (any more).
void CurrentKeyboardTest::downloadAnswersOfTheCurrentKeyboardOnly()
{
    DDeviceKeyboardLink first;
    DDeviceKeyboardLink second;
    CurrentKeyboard current;
    QSignalSpy acks(&current, &CurrentKeyboard::downloadMacroAcknowledged);
    QSignalSpy replies(&current, &CurrentKeyboard::downloadReplied);
    QSignalSpy status(&current, &CurrentKeyboard::downloadStatusReported);
    const auto answer = [](DDeviceKeyboardLink &link, int n) {
        emit link.sigRuningOnboard0x19Cmd(n, 4);
        emit link.sigRuningOnboard0x18Cmd();
        emit link.sigRuningOnboardDownloadStatus(n);
    };
    current.select(&first);
    answer(first, 1);
    answer(second, 2);
    current.select(&second);
    answer(first, 3);
    answer(second, 4);
    current.clear();
    answer(first, 5);
    answer(second, 6);
    QCOMPARE(QList<QVariantList>(acks), (QList<QVariantList>{{1, 4}, {4, 4}}));
    QCOMPARE(replies.count(), 2);
    QCOMPARE(QList<QVariantList>(status), (QList<QVariantList>{{1}, {4}}));
}

void CurrentKeyboardTest::selectionTellsTheModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("hallEffect");
    QTest::addColumn<bool>("prohibitSleep");
    QTest::addColumn<bool>("keyboardMode");
    QTest::newRow("plain") << "ZK87" << false << false << false;
    QTest::newRow("wireless") << "ZK75W" << false << true << true;
    QTest::newRow("magnetic") << "ZM68HE" << true << false << false;
    QTest::newRow("not in the catalogue") << "ZX00" << false << false << false;
}

void CurrentKeyboardTest::selectionTellsTheModel()
{
    QFETCH(QString, model);
    QFETCH(bool, hallEffect);
    QFETCH(bool, prohibitSleep);
    QFETCH(bool, keyboardMode);
    MainHidInterFace io(2, model);
    CurrentKeyboard current;
    current.select(&io, recordOf(model.toLatin1().constData()));
    QVERIFY(current.isPresent());
    QCOMPARE(current.modelName(), model);
    QCOMPARE(current.model() != nullptr, model != QLatin1String("ZX00"));
    QCOMPARE(current.isHallEffect(), hallEffect);
    QCOMPARE(current.offersProhibitSleep(), prohibitSleep);
    QCOMPARE(current.reportsKeyboardMode(), keyboardMode);
    // Without a link nothing was reported.
    QVERIFY(current.keyLightSupport().lightTypeList.isEmpty());
    QCOMPARE(current.hallEffectValues().triggerLevelCount, 0);
    // The model's key tables are the program's: what the hooks translate with.
    QCOMPARE(current.keyTables().layoutId(), KeyTables::ofModel(model).layoutId());
    QCOMPARE(KeyTables::current().layoutId(), current.keyTables().layoutId());
    QCOMPARE(KeyTables::current().keyCodeOf(65), 4);
    QCOMPARE(KeyTables::current().nameOf(4), QStringLiteral("A"));

    current.clear();
    QVERIFY(!current.isPresent());
    QVERIFY(!current.model());
    QVERIFY(!current.isHallEffect());
    QCOMPARE(current.modelName(), QString());
    QCOMPARE(KeyTables::current().layoutId(), KeyTables::ofModel(QString()).layoutId());
}

void CurrentKeyboardTest::changedOnlyForAnotherKeyboard()
{
    MainHidInterFace first(2, QStringLiteral("ZK87"));
    MainHidInterFace second(3, QStringLiteral("ZK98S"));
    CurrentKeyboard current;
    QSignalSpy changed(&current, &CurrentKeyboard::changed);
    current.clear();
    QCOMPARE(changed.count(), 0);
    current.select(&first, recordOf("ZK87"));
    current.select(&first, recordOf("ZK87"));
    QCOMPARE(changed.count(), 1);
    current.select(&second, recordOf("ZK98S"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(current.modelName(), QStringLiteral("ZK98S"));
    current.clear();
    current.clear();
    QCOMPARE(changed.count(), 3);
}

void CurrentKeyboardTest::profileIsHandedOnAndKept()
{
    MainHidInterFace io(2, QStringLiteral("ZK87"));
    CurrentKeyboard current;
    QCOMPARE(CurrentProfile::current(), &current);
    QSignalSpy profileChanged(&current, &CurrentKeyboard::profileChanged);
    QVERIFY(!current.hasProfile());
    QCOMPARE(current.profilePathData(), "");
    QCOMPARE(current.profileIndex(), 1);

    const QByteArray path("/tmp/profiles/appProfile_Default.xml");
    current.setProfile(path, 3);
    QCOMPARE(profileChanged.count(), 1);
    QVERIFY(current.hasProfile());
    QCOMPARE(current.profilePath(), path);
    QCOMPARE(current.profileIndexText(), QByteArray("3"));
    QCOMPARE(CurrentProfile::path(), path);
    QCOMPARE(CurrentProfile::index(), 3);

    // Another keyboard becoming current keeps the profile until the next one is handed over.
    current.select(&io, recordOf("ZK87"));
    QCOMPARE(current.profilePath(), path);
    current.setProfile(QByteArray(), 1);
    QVERIFY(!current.hasProfile());
    QCOMPARE(CurrentProfile::path(), QByteArray());
    QCOMPARE(profileChanged.count(), 2);
}

ZEBLIN_TEST_MAIN_CORE(CurrentKeyboardTest)
#include "tst_currentkeyboard.moc"

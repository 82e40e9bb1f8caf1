// The device I/O thread against the emulated keyboard, asserted on the emulator's
// wire log.
#include "DeviceTestSupport.h"
#include "ZeblinTestMain.h"

#include <QSemaphore>
#include <QSignalSpy>

#include <thread>

using namespace DeviceTest;

class TestHidInterface : public QObject
{
    Q_OBJECT
private slots:
    void firstReportIsSerialRequestThenHandshake();
    void serialReplyReachesOnlyItsSignal();
    void commandGoesBeforeRemainingLightPackets();
    void packetOfferedWhileFrameDrainsIsDropped();
    void writeOnItsWayLeavesTheDeviceFree();
    void wholeFrameOnly_data();
    void wholeFrameOnly();
    void packetsWhileStreamingOffAreNotQueued();
    void failedWriteIsNotRepeated();
    void writeResultsReachTheirSender();
    void closeEndsQueueingAndSecondCloseDoesNothing();
    void openFailure();
    void oneWritePerTwoTurnsAndHandshakeEverySecond();
    void answersAreReadBetweenWrites();
    void reportQueuedJustAfterALoneWriteWaitsItsTurns();
};

void TestHidInterface::firstReportIsSerialRequestThenHandshake()
{
    OpenKeyboard k(QStringLiteral("ZK87"));
    QVERIFY(k.isOpen());
    QVERIFY(k.waitForSerialRequest());
    const QList<ZeblinEmu::WireEntry> log = k.kb->wireLog();
    QVERIFY(!log.isEmpty());
    QCOMPARE(log.first().direction, ZeblinEmu::Direction::Received);
    QCOMPARE(log.first().bytes, report({{1, 0x14}}));
    // The handshake follows every 1000 ms: 00 00 00 00 00 01, the rest 0.
    QTRY_VERIFY_WITH_TIMEOUT(k.kb->receivedReports().size() >= 2, 15000);
    QCOMPARE(k.kb->receivedReports().at(1), report({{5, 0x01}}));
}

void TestHidInterface::serialReplyReachesOnlyItsSignal()
{
    // The spies listen from before the loop starts: the opening's reply may come at once.
    std::unique_ptr<QSignalSpy> snSpy, dataSpy;
    OpenKeyboard k(QStringLiteral("ZK98S"), 42, [&](ZeblinEmu::EmulatedKeyboard &kb, MainHidInterFace &io) {
        kb.setSerial("0123456789abcdef0123456789abcdef");
        snSpy.reset(new QSignalSpy(&io, &MainHidInterFace::sigHidSnGetOver));
        dataSpy.reset(new QSignalSpy(&io, &MainHidInterFace::sigHidDataArrived));
    });
    QSignalSpy &sn = *snSpy;
    QSignalSpy &data = *dataSpy;
    QTRY_COMPARE_WITH_TIMEOUT(sn.count(), 1, 15000);
    const QByteArray reply = sn.at(0).at(0).toByteArray();
    QCOMPARE(reply.size(), 64);
    QCOMPARE(uint8_t(reply[1]), uint8_t(0x15));
    QCOMPARE(reply.mid(6, 32), QByteArray("0123456789abcdef0123456789abcdef"));
    QCOMPARE(sn.at(0).at(1).toString(), QStringLiteral("ZK98S"));

    // An unasked report arrives as a copy with its length and the thread index.
    k.kb->inject(report({{0, 0x01}, {1, 0x01}, {5, 0x01}, {10, 77}}));
    QTRY_COMPARE_WITH_TIMEOUT(data.count(), 1, 15000);
    QCOMPARE(uint8_t(data.at(0).at(0).toByteArray()[10]), uint8_t(77));
    QCOMPARE(data.at(0).at(1).toInt(), 64);
    QCOMPARE(data.at(0).at(2).toInt(), 42);
    // A second 0x15 report goes the same way, never to the data signal.
    k.kb->inject(report({{0, 0x01}, {1, 0x15}}));
    QTRY_COMPARE_WITH_TIMEOUT(sn.count(), 2, 15000);
    for (const QList<QVariant> &args : data)
        QVERIFY(uint8_t(args.at(0).toByteArray()[1]) != 0x15);
}

void TestHidInterface::commandGoesBeforeRemainingLightPackets()
{
    OpenKeyboard k(QStringLiteral("ZK87"));
    QVERIFY(k.waitForSerialRequest());
    k.io->setLightSendingEnabled(true);
    WriteGate gate(k.kb, [](const Report &r) { return r[1] == 0x0E && r[4] == 2; });
    for (int i = 0; i < 10; ++i)
        QCOMPARE(k.queueLight(lightPacket(i)), 0);
    QVERIFY(gate.waitReached());
    // While packet 2 is being written, a command is queued.
    const Report command = report({{0, 0x01}, {1, 0x13}, {2, 0x02}, {5, 0x01}});
    QCOMPARE(k.queue(command), 0);
    gate.release();
    QTRY_COMPARE_WITH_TIMEOUT(receivedWithCommand(k.kb, 0x0E).size(), 10, 15000);
    QList<int> order; // light packet numbers, -1 for the command
    for (const Report &r : received(k.kb)) {
        if (r[1] == 0x0E)
            order << r[4];
        else if (r == command)
            order << -1;
    }
    QCOMPARE(order, (QList<int>{0, 1, 2, -1, 3, 4, 5, 6, 7, 8, 9}));
}

void TestHidInterface::packetOfferedWhileFrameDrainsIsDropped()
{
    OpenKeyboard k(QStringLiteral("ZK87")); // limit 9: frames of 10 packets
    QVERIFY(k.waitForSerialRequest());
    k.io->setLightSendingEnabled(true);
    {
        WriteGate gate(k.kb, [](const Report &r) { return r[1] == 0x0E; });
        for (int i = 0; i < 10; ++i)
            QCOMPARE(k.queueLight(lightPacket(i)), 0);
        QVERIFY(gate.waitReached());
        QCOMPARE(k.queueLight(lightPacket(10)), 0); // the eleventh: dropped, still 0
        gate.release();
        QTRY_COMPARE_WITH_TIMEOUT(receivedWithCommand(k.kb, 0x0E).size(), 10, 15000);
    }
    // Once the queue is empty the next packet starts a new frame.
    for (int i = 20; i < 30; ++i)
        QCOMPARE(k.queueLight(lightPacket(i)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(receivedWithCommand(k.kb, 0x0E).size(), 20, 15000);
    QList<int> numbers;
    for (const Report &r : receivedWithCommand(k.kb, 0x0E))
        numbers << r[4];
    QVERIFY(!numbers.contains(10));
    QCOMPARE(numbers.mid(0, 10), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(numbers.mid(10), (QList<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
}

// While a report is on its way the device stays free to the program's other threads, as a
// real one does: a report queued then wakes the reader without waiting for the write (a held
// write once held the GUI thread there too, and the test holding it never let it go).
void TestHidInterface::writeOnItsWayLeavesTheDeviceFree()
{
    OpenKeyboard k(QStringLiteral("ZK87"));
    QVERIFY(k.waitForSerialRequest());
    const Report held = report({{0, 0x01}, {1, 0x13}, {2, 0x33}});
    WriteGate gate(k.kb, [&held](const Report &r) { return r == held; });
    QCOMPARE(k.queue(held), 0);
    QVERIFY(gate.waitReached());
    QSemaphore woken;
    std::thread other([&] {
        ZeblinEmu::EmulatorHub::instance().wakeReader(k.kb);
        (void)k.kb->receivedReports();
        woken.release();
    });
    const bool free = woken.tryAcquire(1, 10000);
    gate.release();
    other.join();
    QVERIFY(free);
    QTRY_VERIFY_WITH_TIMEOUT(k.kb->receivedReports().contains(held), 15000);
}

void TestHidInterface::wholeFrameOnly_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("frame");
    QTest::newRow("10 packets") << QStringLiteral("ZK87") << 10;
    QTest::newRow("11 packets") << QStringLiteral("ZK98S") << 11;
}

void TestHidInterface::wholeFrameOnly()
{
    QFETCH(QString, model);
    QFETCH(int, frame);
    OpenKeyboard k(model);
    QVERIFY(k.waitForSerialRequest());
    QCOMPARE(k.io->lightFramePackets(), frame);
    k.io->setLightSendingEnabled(true);
    for (int i = 0; i < frame - 1; ++i)
        QCOMPARE(k.queueLight(lightPacket(i)), 0);
    // Commands keep going out while the partial frame waits; none of its packets does.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(k.queue(report({{0, 0x01}, {1, 0x13}, {2, 0x02}, {4, i}})), 0);
        QTRY_COMPARE_WITH_TIMEOUT(receivedWithCommand(k.kb, 0x13).size(), i + 1, 15000);
    }
    QTest::qWait(30);
    QCOMPARE(receivedWithCommand(k.kb, 0x0E).size(), 0);
    QCOMPARE(k.queueLight(lightPacket(frame - 1)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(receivedWithCommand(k.kb, 0x0E).size(), frame, 15000);
}

void TestHidInterface::packetsWhileStreamingOffAreNotQueued()
{
    OpenKeyboard k(QStringLiteral("ZK87"));
    QVERIFY(k.waitForSerialRequest());
    k.io->setLightSendingEnabled(true);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(k.queueLight(lightPacket(i)), 0);
    k.io->setLightSendingEnabled(false);
    for (int i = 50; i < 60; ++i)
        QCOMPARE(k.queueLight(lightPacket(i)), 0); // not queued
    k.io->setLightSendingEnabled(true);
    for (int i = 5; i < 10; ++i)
        QCOMPARE(k.queueLight(lightPacket(i)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(receivedWithCommand(k.kb, 0x0E).size(), 10, 15000);
    QTest::qWait(30);
    QList<int> numbers;
    for (const Report &r : receivedWithCommand(k.kb, 0x0E))
        numbers << r[4];
    QCOMPARE(numbers, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

void TestHidInterface::failedWriteIsNotRepeated()
{
    OpenKeyboard k(QStringLiteral("ZK87"));
    QVERIFY(k.waitForSerialRequest());
    const Report first = report({{0, 0x01}, {1, 0x13}, {2, 0x02}, {5, 0x01}, {6, 0xA1}});
    const Report second = report({{0, 0x01}, {1, 0x13}, {2, 0x02}, {5, 0x01}, {6, 0xB2}});
    k.kb->failNextWrites(1);
    QTest::ignoreMessage(QtDebugMsg, "-----------------------------------------****************** Send error, Cmd: 19");
    QCOMPARE(k.queue(first), 0);
    QCOMPARE(k.queue(second), 0);
    QTRY_VERIFY_WITH_TIMEOUT(received(k.kb).contains(second), 15000);
    QTest::qWait(30);
    int failed = 0;
    for (const ZeblinEmu::WireEntry &e : k.kb->wireLog()) {
        if (e.bytes == first) {
            QCOMPARE(e.direction, ZeblinEmu::Direction::WriteFailed);
            ++failed;
        }
    }
    QCOMPARE(failed, 1);
    QVERIFY(!received(k.kb).contains(first));
}

// A report queued with queueCommandReported gets one result, by its ticket, after its
// write: false when the keyboard refused it. Other reports tell nothing, refused or not.
void TestHidInterface::writeResultsReachTheirSender()
{
    OpenKeyboard k(QStringLiteral("ZK87"));
    QVERIFY(k.waitForSerialRequest());
    QSignalSpy results(k.io.get(), &MainHidInterFace::sigCommandWritten);
    const auto marked = [](int mark) { return report({{0, 0x01}, {1, 0x13}, {2, 0x02}, {5, 0x01}, {6, mark}}); };
    k.kb->setWriteFault([](const Report &r) {
        return r[1] == 0x13 && (r[6] == 1 || r[6] == 3) ? ZeblinEmu::WriteFault::Refused : ZeblinEmu::WriteFault::None;
    });
    const MainHidInterFace::WriteTicket refused = k.io->queueCommandReported(marked(1).data());
    const MainHidInterFace::WriteTicket written = k.io->queueCommandReported(marked(2).data());
    QCOMPARE(k.queue(marked(3)), 0); // refused as well, told to nobody
    QCOMPARE(k.queue(marked(4)), 0);
    // Results come in the order of the writes: once the last one is told, any result
    // of the two between would have been told before it.
    const MainHidInterFace::WriteTicket last = k.io->queueCommandReported(marked(5).data());
    QVERIFY(refused && written && last && refused != written && written != last);
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 3, 15000);
    QCOMPARE(results.at(0), (QList<QVariant>{QVariant::fromValue(refused), false}));
    QCOMPARE(results.at(1), (QList<QVariant>{QVariant::fromValue(written), true}));
    QCOMPARE(results.at(2), (QList<QVariant>{QVariant::fromValue(last), true}));
    QVERIFY(received(k.kb).contains(marked(4)));
    QVERIFY(!received(k.kb).contains(marked(3)));
    k.kb->setWriteFault(nullptr);
    k.io->closeDevice();
    QCOMPARE(k.io->queueCommandReported(marked(6).data()), MainHidInterFace::WriteTicket());
}

void TestHidInterface::closeEndsQueueingAndSecondCloseDoesNothing()
{
    OpenKeyboard k(QStringLiteral("ZK87"));
    QVERIFY(k.waitForSerialRequest());
    k.io->setLightSendingEnabled(true);
    // Close waits for the I/O thread, which ends at its next pass.
    QCOMPARE(k.io->closeDevice(), 0);
    QVERIFY(k.io->isFinished());
    const Report r = report({{0, 0x01}, {1, 0x13}});
    QCOMPARE(k.queue(r), -1);
    QCOMPARE(k.queueLight(lightPacket(0)), -1);
    const int logged = k.kb->wireLog().size();
    QCOMPARE(k.io->closeDevice(), 0);
    QCOMPARE(k.queue(r), -1);
    QTest::qWait(20);
    QCOMPARE(k.kb->wireLog().size(), logged);
}

// The pacing as seen on the wire: a full queue leaves one report per write turn and read
// turn (1 ms each), never two writes in a row; the handshake comes once a second. Only
// lower bounds are checked, so a slow machine cannot fail it.
void TestHidInterface::oneWritePerTwoTurnsAndHandshakeEverySecond()
{
    OpenKeyboard k(QStringLiteral("ZK87"));
    QVERIFY(k.waitForSerialRequest());
    const Report r = report({{0, 0x01}, {1, 0x13}, {2, 0x7F}});
    const int count = 40;
    for (int i = 0; i < count; ++i)
        QCOMPARE(k.queue(r), 0);
    auto writesOf = [&](const std::function<bool(const Report &)> &match) {
        QList<double> times;
        for (const ZeblinEmu::WireEntry &e : k.kb->wireLog()) {
            if (e.direction == ZeblinEmu::Direction::Received && match(e.bytes))
                times << e.ms();
        }
        return times;
    };
    auto isQueued = [&](const Report &x) { return x == r; };
    QTRY_COMPARE_WITH_TIMEOUT(writesOf(isQueued).size(), count, 10000);
    const QList<double> writes = writesOf(isQueued);
    const double perReport = (writes.last() - writes.first()) / (count - 1);
    QVERIFY2(perReport >= 1.9, qPrintable(QString::number(perReport)));

    // The handshake timer keeps its schedule: one handshake sent late (busy machine; Qt's
    // coarse timers also fire up to 5% either side) shortens the gap to the next. So single
    // gaps are bounded loosely (a second timer or a handshake per turn still fails) and the
    // mean gap over three shows the rate.
    QTRY_VERIFY_WITH_TIMEOUT(writesOf(isHandshake).size() >= 4, 10000);
    const QList<double> handshakes = writesOf(isHandshake);
    for (int i = 1; i < handshakes.size(); ++i)
        QVERIFY2(handshakes[i] - handshakes[i - 1] >= 500, qPrintable(QString::number(handshakes[i] - handshakes[i - 1])));
    const double meanGap = (handshakes.last() - handshakes.first()) / (handshakes.size() - 1);
    QVERIFY2(meanGap >= 900, qPrintable(QString::number(meanGap)));
}

// With more to write, the read turn between two writes listens to the device until the
// next write is due: an answer that comes then is read in that turn, before the next write.
void TestHidInterface::answersAreReadBetweenWrites()
{
    std::unique_ptr<QSignalSpy> spy;
    OpenKeyboard k(QStringLiteral("ZK87"), 7, [&](ZeblinEmu::EmulatedKeyboard &, MainHidInterFace &io) {
        spy.reset(new QSignalSpy(&io, &MainHidInterFace::sigHidSnGetOver));
    });
    QSignalSpy &serials = *spy;
    QTRY_COMPARE_WITH_TIMEOUT(serials.count(), 1, 10000); // the opening's request
    const int count = 12;
    for (int i = 0; i < count; ++i)
        QCOMPARE(k.io->requestSerialNumber(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(serials.count(), 1 + count, 10000);
    QList<ZeblinEmu::Direction> order;
    for (const ZeblinEmu::WireEntry &e : k.kb->wireLog()) {
        const bool request = e.direction == ZeblinEmu::Direction::Received && e.command() == 0x14;
        if (request || (e.direction == ZeblinEmu::Direction::Sent && e.command() == 0x15))
            order << e.direction;
    }
    QCOMPARE(order.size(), 2 * (1 + count));
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(order.at(i), i % 2 ? ZeblinEmu::Direction::Sent : ZeblinEmu::Direction::Received);
}

// A report queued just after the only one there was written ends the loop's wait on the
// device at once; it still goes out no sooner than two turns after that one.
void TestHidInterface::reportQueuedJustAfterALoneWriteWaitsItsTurns()
{
    OpenKeyboard k(QStringLiteral("ZK87"));
    QVERIFY(k.waitForSerialRequest());
    const Report first = report({{0, 0x01}, {1, 0x13}, {2, 0x11}});
    const Report second = report({{0, 0x01}, {1, 0x13}, {2, 0x22}});
    QSemaphore written;
    k.kb->setReceiveObserver([&](const Report &r) {
        if (r == first)
            written.release();
    });
    const int pairs = 10;
    for (int i = 0; i < pairs; ++i) {
        QCOMPARE(k.queue(first), 0);
        QVERIFY(written.tryAcquire(1, 10000));
        QThread::usleep(300); // the loop is waiting on the device by now
        QCOMPARE(k.queue(second), 0);
        QTest::qWait(5); // the next pair starts after a pause
    }
    k.kb->setReceiveObserver(nullptr);
    auto gapsNow = [&] {
        QList<double> gaps;
        double firstAt = -1;
        for (const ZeblinEmu::WireEntry &e : k.kb->wireLog()) {
            if (e.direction != ZeblinEmu::Direction::Received)
                continue;
            if (e.bytes == first)
                firstAt = e.ms();
            else if (e.bytes == second && firstAt >= 0)
                gaps << e.ms() - firstAt;
        }
        return gaps;
    };
    QTRY_COMPARE_WITH_TIMEOUT(gapsNow().size(), pairs, 10000);
    const QList<double> gaps = gapsNow();
    double sum = 0;
    for (double g : gaps)
        sum += g;
    QVERIFY2(sum / pairs >= 1.9, qPrintable(QString::number(sum / pairs)));
}

void TestHidInterface::openFailure()
{
    MainHidInterFace io(1, QStringLiteral("ZK87"));
    QSignalSpy opened(&io, &MainHidInterFace::sigOpenHidSuccessful);
    QTest::ignoreMessage(QtDebugMsg, "Unable to open device\n");
    QCOMPARE(io.openDevice(QStringLiteral("emulated:ZK87:999")), -1);
    QCOMPARE(opened.count(), 0);
    const Report r = report({{0, 0x01}, {1, 0x13}});
    QCOMPARE(io.queueCommand(r.data()), -1);
    QCOMPARE(io.queueLightPacket(r.data()), -1);
    QCOMPARE(io.closeDevice(), 0);
}

ZEBLIN_TEST_MAIN_CORE(TestHidInterface)
#include "tst_hidinterface.moc"

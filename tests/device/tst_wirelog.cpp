// The emulator's wire log: every report in order with its time, bounded to the latest
// entries, whatever way a report took (written, refused, answered).
#include "ZeblinTestMain.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QtTest>

using ZeblinEmu::Direction;
using ZeblinEmu::EmulatedKeyboard;
using ZeblinEmu::EmulatorHub;
using ZeblinEmu::Report;
using ZeblinEmu::WireEntry;

namespace {

// A report of a command no handler answers, numbered in bytes 2..5.
Report numbered(int n)
{
    return ZeblinEmu::makeReport({{0, 0x01}, {1, 0x7E}, {2, n & 0xFF}, {3, (n >> 8) & 0xFF},
                                  {4, (n >> 16) & 0xFF}, {5, (n >> 24) & 0xFF}});
}

int numberOf(const Report &r)
{
    return int(r[2]) | int(r[3]) << 8 | int(r[4]) << 16 | int(r[5]) << 24;
}

struct Plugged
{
    ZeblinEmu::DevicePtr kb;
    int generation = 0;
    Plugged()
    {
        kb = EmulatorHub::instance().plug(QStringLiteral("ZK87"));
        ZeblinEmu::DevicePtr opened;
        EmulatorHub::instance().openHandleFor(kb->path(), &opened, &generation);
    }
    ~Plugged() { EmulatorHub::instance().unplug(kb); }
    void write(int first, int count)
    {
        for (int n = first; n < first + count; ++n)
            QCOMPARE(EmulatorHub::instance().write(kb, generation, numbered(n)), 64);
    }
};

} // namespace

class TestWireLog : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheLatestInOrder_data();
    void keepsTheLatestInOrder();
    void everyDirectionAndClear();
};

void TestWireLog::keepsTheLatestInOrder_data()
{
    const int bound = EmulatedKeyboard::WireLogEntries;
    QTest::addColumn<int>("written");
    QTest::newRow("one") << 1;
    QTest::newRow("a few thousand") << 4097;
    QTest::newRow("up to the bound") << bound;
    QTest::newRow("past the bound") << bound + 1;
    QTest::newRow("far past the bound") << 2 * bound + 12345;
}

void TestWireLog::keepsTheLatestInOrder()
{
    QFETCH(int, written);
    Plugged p;
    p.write(0, written);
    const int kept = qMin(written, int(EmulatedKeyboard::WireLogEntries));
    const QList<WireEntry> log = p.kb->wireLog();
    const QList<Report> received = p.kb->receivedReports();
    QCOMPARE(log.size(), kept);
    QCOMPARE(received.size(), kept);
    const int first = written - kept; // the oldest ones gave way
    for (int i = 0; i < kept; ++i) {
        if (numberOf(log.at(i).bytes) != first + i || numberOf(received.at(i)) != first + i)
            QFAIL(qPrintable(QStringLiteral("entry %1 holds report %2, not %3")
                                 .arg(i).arg(numberOf(log.at(i).bytes)).arg(first + i)));
        if (i > 0 && log.at(i).timeNs < log.at(i - 1).timeNs)
            QFAIL(qPrintable(QStringLiteral("entry %1 is older than the one before it").arg(i)));
    }
    QCOMPARE(log.first().path, p.kb->path());
    QCOMPARE(log.last().path, p.kb->path());
    QCOMPARE(log.last().direction, Direction::Received);
    // The hub's log of every device holds the same entries.
    int inHub = 0;
    for (const WireEntry &e : EmulatorHub::instance().wireLog())
        inHub += (e.path == p.kb->path());
    QCOMPARE(inHub, kept);
}

void TestWireLog::everyDirectionAndClear()
{
    Plugged p;
    p.write(0, 3);
    // An answer the program reads, then a write the device refuses.
    const Report answer = ZeblinEmu::makeReport({{0, 0x01}, {1, 0x01}, {10, 55}});
    p.kb->inject(answer);
    Report read{};
    QCOMPARE(EmulatorHub::instance().read(p.kb, p.generation, read), 64);
    QCOMPARE(read, answer);
    p.kb->failNextWrites(1);
    QCOMPARE(EmulatorHub::instance().write(p.kb, p.generation, numbered(3)), -1);
    const QList<WireEntry> log = p.kb->wireLog();
    QCOMPARE(log.size(), 5);
    QCOMPARE(log.at(3).direction, Direction::Sent);
    QCOMPARE(log.at(3).bytes, answer);
    QVERIFY(log.at(3).dueNs > 0 && log.at(3).dueNs <= log.at(3).timeNs);
    QCOMPARE(log.at(4).direction, Direction::WriteFailed);
    QCOMPARE(numberOf(log.at(4).bytes), 3);
    QCOMPARE(p.kb->receivedReports().size(), 3); // refused writes are not taken

    p.kb->clearWireLog();
    QVERIFY(p.kb->wireLog().isEmpty());
    QVERIFY(p.kb->receivedReports().isEmpty());
    p.write(10, 2);
    const QList<WireEntry> after = p.kb->wireLog();
    QCOMPARE(after.size(), 2);
    QCOMPARE(numberOf(after.at(0).bytes), 10);
    QCOMPARE(numberOf(after.at(1).bytes), 11);
}

ZEBLIN_TEST_MAIN_CORE(TestWireLog)
#include "tst_wirelog.moc"

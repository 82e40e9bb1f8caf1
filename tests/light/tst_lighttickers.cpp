// The tickers of the PC-side lighting, on an injected clock: the clamped interval, the
// first tick at once, one tick per interval, ticks owed after a busy spell, the clock's
// roll-over and the stop.
#include "ZeblinTestMain.h"

#include "ui/mainwidget/devicePage/lightDeal/LightTickers.h"

#include <QTimer>
#include <QtTest>

#include <atomic>

namespace {

std::atomic<qint64> g_now{0};
std::atomic<int> g_reads{0};

qint64 fakeClock()
{
    ++g_reads;
    return g_now.load();
}

// Waits until the loop has read the clock twice more, so that whatever it did with the
// value before has been done, then delivers the queued ticks.
bool loopHasPolled()
{
    const int from = g_reads.load();
    const bool polled = QTest::qWaitFor([&] { return g_reads.load() >= from + 2; }, 15000);
    QCoreApplication::processEvents();
    return polled;
}

} // namespace

class LightTickersTest : public QObject
{
    Q_OBJECT
private slots:
    void intervalIsClamped();
    void pollTickersFollowTheClock_data();
    void pollTickersFollowTheClock();
    void busyThreadGetsTheTicksItOwes();
    void sleepTickersTickUntilStopped();
    void callerPacedTickerTicksWhenAsked();
};

void LightTickersTest::intervalIsClamped()
{
    updateLightMainThread keys;
    updateLightMainThreadSide side;
    QCOMPARE(keys.interval(), 12);
    QCOMPARE(side.interval(), 15);
    const int cases[][2] = {{5, 8}, {40, 28}, {17, 17}, {8, 8}, {28, 28}, {-3, 8}};
    for (const auto &c : cases) {
        keys.setInterval(c[0]);
        side.setInterval(c[0]);
        QCOMPARE(keys.interval(), c[1]);
        QCOMPARE(side.interval(), c[1]);
    }
}

void LightTickersTest::pollTickersFollowTheClock_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<qint64>("wrap");
    QTest::newRow("key clock, 8 digits") << false << qint64(100000000);
    QTest::newRow("side clock, 6 digits") << true << qint64(1000000);
}

void LightTickersTest::pollTickersFollowTheClock()
{
    QFETCH(bool, side);
    QFETCH(qint64, wrap);
    updateLightMainThread keyTicker;
    updateLightMainThreadSide sideTicker;
    LightPollTicker *ticker = side ? static_cast<LightPollTicker *>(&sideTicker) : &keyTicker;
    int ticks = 0;
    if (side)
        connect(&sideTicker, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, this, [&] { ++ticks; });
    else
        connect(&keyTicker, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&] { ++ticks; });
    ticker->setClock(fakeClock);
    ticker->setInterval(17);

    // The day's time lies just before the clock's digits roll over.
    const qint64 base = 1765000000000LL - 1765000000000LL % wrap + wrap - 40;
    g_now = base;
    ticker->setRunning(true);
    ticker->start();
    QTRY_COMPARE(ticks, 1); // at once
    QVERIFY(loopHasPolled());
    QCOMPARE(ticks, 1);
    g_now = base + 16;
    QVERIFY(loopHasPolled());
    QCOMPARE(ticks, 1);
    g_now = base + 17;
    QTRY_COMPARE(ticks, 2);

    // A new interval counts from the next poll.
    ticker->setInterval(9);
    g_now = base + 17 + 9;
    QTRY_COMPARE(ticks, 3);

    // The digits roll over 14 ms later: the next tick comes one interval after the wrap.
    g_now = base + 40 + 2;
    QVERIFY(loopHasPolled());
    QCOMPARE(ticks, 3);
    g_now = base + 40 + 2 + 8;
    QVERIFY(loopHasPolled());
    QCOMPARE(ticks, 3);
    g_now = base + 40 + 2 + 9;
    QTRY_COMPARE(ticks, 4);

    // Stopped: the loop has returned; a restart ticks at once again.
    ticker->stopAndWait();
    QVERIFY(!ticker->isRunning());
    QCoreApplication::processEvents();
    const int before = ticks;

    ticker->setRunning(true);
    ticker->start();
    QTRY_COMPARE(ticks, before + 1);
    ticker->stopAndWait();
}

// Ticks that fell due while the thread was busy come together, so that an effect keeps its
// speed; a stall that owes more than eight gives one tick and counts from there.
void LightTickersTest::busyThreadGetsTheTicksItOwes()
{
    updateLightMainThread ticker;
    int ticks = 0;
    connect(&ticker, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&] { ++ticks; });
    ticker.setClock(fakeClock);
    ticker.setInterval(10);
    const qint64 base = 1765000000000LL % 100000000 + 1000;
    g_now = base;
    ticker.setRunning(true);
    ticker.start();
    QTRY_COMPARE(ticks, 1);
    g_now = base + 35; // three intervals and a half
    QTRY_COMPARE(ticks, 4);
    QVERIFY(loopHasPolled());
    QCOMPARE(ticks, 4);
    g_now = base + 39; // the half counts towards the next
    QVERIFY(loopHasPolled());
    QCOMPARE(ticks, 4);
    g_now = base + 40;
    QTRY_COMPARE(ticks, 5);
    g_now = base + 40 + 90; // a long stall: nine ticks owed
    QTRY_COMPARE(ticks, 6);
    QVERIFY(loopHasPolled());
    QCOMPARE(ticks, 6);
    g_now = base + 40 + 90 + 9;
    QVERIFY(loopHasPolled());
    QCOMPARE(ticks, 6);
    g_now = base + 40 + 90 + 10;
    QTRY_COMPARE(ticks, 7);
    ticker.stopAndWait();
}

void LightTickersTest::sleepTickersTickUntilStopped()
{
    updateLightMainThreadUI preview;
    sendLightUpdataThread send(nullptr);
    int previewTicks = 0;
    int sendTicks = 0;
    connect(&preview, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this, [&] { ++previewTicks; });
    connect(&send, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this, [&] { ++sendTicks; });
    preview.setRunning(true);
    send.setRunning(true);
    preview.start();
    send.start();
    QTRY_VERIFY(previewTicks >= 2 && sendTicks >= 2);
    preview.stopAndWait();
    send.stopAndWait();
    QVERIFY(!preview.isRunning() && !send.isRunning());
}

// Paced by its caller the ticker arms no timer: catchUp gives the ticks the clock says are
// due, as the ticker's own wake-ups would have given them, and a stop ends them.
void LightTickersTest::callerPacedTickerTicksWhenAsked()
{
    updateLightMainThreadSide ticker;
    auto *timer = ticker.findChild<QTimer *>();
    QVERIFY(timer);
    int ticks = 0;
    connect(&ticker, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, this, [&] { ++ticks; });
    ticker.setClock(fakeClock);
    ticker.setInterval(10);
    ticker.setCallerPaced(true);
    ticker.catchUp(); // not started: nothing
    QCOMPARE(ticks, 0);
    const qint64 base = 1765000000000LL % 1000000 + 1000;
    g_now = base;
    ticker.setRunning(true);
    ticker.start();
    QVERIFY(ticker.isRunning());
    QVERIFY(!timer->isActive());
    QCOMPARE(ticks, 0);
    const struct
    {
        qint64 at;
        int ticks;
    } steps[] = {{0, 1}, {9, 1}, {35, 4}, {39, 4}, {40, 5}, {40 + 90, 6}, {40 + 90 + 9, 6}, {40 + 90 + 10, 7}};
    for (const auto &step : steps) {
        g_now = base + step.at;
        ticker.catchUp();
        QVERIFY2(ticks == step.ticks, qPrintable(QStringLiteral("at %1: %2 ticks").arg(step.at).arg(ticks)));
        QVERIFY(!timer->isActive());
    }
    ticker.setInterval(20); // the caller still paces it
    QVERIFY(!timer->isActive());
    // Back to its own pacing, the timer takes over.
    ticker.setCallerPaced(false);
    QVERIFY(timer->isActive());
    g_now = base + 40 + 90 + 10 + 20;
    QTRY_COMPARE(ticks, 8);
    ticker.setCallerPaced(true);
    QVERIFY(!timer->isActive());
    ticker.stopAndWait();
    g_now = base + 1000;
    ticker.catchUp();
    QCOMPARE(ticks, 8);
    QVERIFY(!ticker.isRunning());
}

ZEBLIN_TEST_MAIN_CORE(LightTickersTest)
#include "tst_lighttickers.moc"

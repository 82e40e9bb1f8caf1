#pragma once
// The four tickers that pace the PC-side lighting. Each one only emits one signal without
// arguments; all the work of a tick is done by its receiver. They are timers on the thread
// that owns them (the GUI thread), so nothing wakes while there is no tick to give and a
// tick reaches its receiver as a direct call.
//
// The key and side tickers tick once per interval (8 to 28 ms, following the light speed)
// on a millisecond clock; the preview and send tickers tick every 30 ms. The lighting lets
// the preview and send ticks pace the key and side tickers, and the send tick pace the
// preview while both run, so the thread wakes once per 30 ms.

#include <QObject>
#include <QTimer>

class lightDealMain;

// The shared timing of the key and side tickers: a tick is due when the clock (read on
// its last decimal digits) has moved on by the interval since the last tick, or at once
// after a start. The timer sleeps until the next tick is due and then reads the clock;
// ticks that fell due while the thread was busy are given together (up to MaxCatchUp).
// A ticker paced by its caller arms no timer: the ticks due are given when the caller
// asks for them (catchUp), so that one wake-up serves several tickers.
class LightPollTicker : public QObject
{
    Q_OBJECT
public:
    // Milliseconds since the epoch; tests give a clock of their own before the start.
    using Clock = qint64 (*)();
    static constexpr int MinInterval = 8;
    static constexpr int MaxInterval = 28;
    static constexpr int MaxCatchUp = 8;

    // With true the next start ticks at once (the last tick is forgotten); with false the
    // ticker stops at its next wake-up.
    void setRunning(bool on);
    bool isRunFlagSet() const { return m_bRunning; }
    // Clamped to 8..28 ms; a running ticker reads the clock again at once.
    void setInterval(int milliseconds);
    int interval() const { return m_nInterval; }
    void setClock(Clock clock) { m_clock = clock ? clock : systemClock; }
    // Starts ticking when the run flag is set.
    void start();
    // With true the ticker arms no timer of its own; the caller calls catchUp.
    void setCallerPaced(bool on);
    bool isCallerPaced() const { return m_bCallerPaced; }
    // Gives the ticks due by now (none while stopped).
    void catchUp();
    bool isRunning() const { return m_bActive; }
    // Clears the run flag and stops the timer; no tick follows.
    void stopAndWait();

    static qint64 systemClock();

protected:
    LightPollTicker(int initialInterval, qint64 clockModulus, QObject *parent);
    virtual void tick() = 0;

private:
    void poll();
    void advance(bool rearm);

    QTimer m_timer;
    bool m_bCallerPaced = false;
    bool m_bRunning = false;
    bool m_bActive = false;
    int m_nInterval;
    qint64 m_nLastTick = 0;
    const qint64 m_nClockModulus;
    Clock m_clock = systemClock;
};

// Key frames: the clock is read on its last 8 decimal digits.
class updateLightMainThread : public LightPollTicker
{
    Q_OBJECT
public:
    explicit updateLightMainThread(QObject *parent = nullptr);
signals:
    void sigDviceUpdateAllKeyColor();
protected:
    void tick() override { emit sigDviceUpdateAllKeyColor(); }
};

// Side frames: the clock is read on its last 6 decimal digits.
class updateLightMainThreadSide : public LightPollTicker
{
    Q_OBJECT
public:
    explicit updateLightMainThreadSide(QObject *parent = nullptr);
signals:
    void sigDviceUpdateAllKeyColorSide();
protected:
    void tick() override { emit sigDviceUpdateAllKeyColorSide(); }
};

// The shared timing of the preview and send tickers: one tick every 30 ms. A ticker paced
// by its caller arms no timer: it ticks when the caller asks (catchUp), so that one
// wake-up serves both.
class LightSleepTicker : public QObject
{
    Q_OBJECT
public:
    static constexpr int Period = 30;
    void setRunning(bool on);
    bool isRunFlagSet() const { return m_bRunning; }
    void start();
    bool isRunning() const { return m_bActive; }
    // Clears the run flag and stops the timer; no tick follows.
    void stopAndWait();
    // With true the ticker arms no timer of its own; with false a running ticker arms it
    // again (its next tick one period later).
    void setCallerPaced(bool on);
    bool isCallerPaced() const { return m_bCallerPaced; }
    // One tick now, when running.
    void catchUp();

protected:
    explicit LightSleepTicker(QObject *parent);
    virtual void tick() = 0;

private:
    QTimer m_timer;
    bool m_bRunning = false;
    bool m_bActive = false;
    bool m_bCallerPaced = false;
};

// Preview painting.
class updateLightMainThreadUI : public LightSleepTicker
{
    Q_OBJECT
public:
    explicit updateLightMainThreadUI(QObject *parent = nullptr) : LightSleepTicker(parent) {}
signals:
    void sigDviceUpdateAllKeyColorUI();
protected:
    void tick() override { emit sigDviceUpdateAllKeyColorUI(); }
};

// The light stream to the keyboard.
class sendLightUpdataThread : public LightSleepTicker
{
    Q_OBJECT
public:
    sendLightUpdataThread(lightDealMain *owner, QObject *parent = nullptr)
        : LightSleepTicker(parent), m_pOwner(owner) {}
    lightDealMain *owner() const { return m_pOwner; }
signals:
    void sigDviceUpdateAllKeyColorSendKeyboardHid();
protected:
    void tick() override { emit sigDviceUpdateAllKeyColorSendKeyboardHid(); }
private:
    lightDealMain *m_pOwner;
};

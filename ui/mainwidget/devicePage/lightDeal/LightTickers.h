#pragma once
// The four ticker threads that pace the lighting engine. Each loop only waits and emits
// one signal without arguments; the ticker objects live on the GUI thread, so every tick
// reaches the engine as a queued call and all work happens there.
//
// The key and side tickers poll a millisecond clock every 1 ms and tick once per interval
// (8 to 28 ms, following the light speed); the preview and send tickers tick every 30 ms.

#include <QThread>

#include <atomic>

class lightDealMain;

// The shared loop of the key and side tickers.
class LightPollTicker : public QThread
{
    Q_OBJECT
public:
    // Milliseconds since the epoch; tests give a clock of their own before the start.
    using Clock = qint64 (*)();
    static constexpr int MinInterval = 8;
    static constexpr int MaxInterval = 28;

    // With true the next loop ticks at once (the last tick is forgotten).
    void setRunning(bool on);
    bool isRunFlagSet() const { return m_bRunning.load(); }
    // Clamped to 8..28 ms; takes effect at the next poll.
    void setInterval(int milliseconds);
    int interval() const { return m_nInterval.load(); }
    void setClock(Clock clock) { m_clock = clock ? clock : systemClock; }
    // Clears the run flag and waits until the loop has returned.
    void stopAndWait();

    static qint64 systemClock();

protected:
    LightPollTicker(int initialInterval, qint64 clockModulus, QObject *parent);
    void run() override;
    virtual void tick() = 0;

private:
    std::atomic<bool> m_bRunning{false};
    std::atomic<int> m_nInterval;
    qint64 m_nLastTick = 0; // the loop's own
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

// The shared loop of the preview and send tickers: sleep 30 ms, tick.
class LightSleepTicker : public QThread
{
    Q_OBJECT
public:
    static constexpr int Period = 30;
    void setRunning(bool on) { m_bRunning.store(on); }
    bool isRunFlagSet() const { return m_bRunning.load(); }
    void stopAndWait();

protected:
    using QThread::QThread;
    void run() override;
    virtual void tick() = 0;

private:
    std::atomic<bool> m_bRunning{false};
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

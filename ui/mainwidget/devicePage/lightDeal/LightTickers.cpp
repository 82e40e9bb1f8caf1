#include "LightTickers.h"

#include <QDateTime>

#include <algorithm>

LightPollTicker::LightPollTicker(int initialInterval, qint64 clockModulus, QObject *parent)
    : QObject(parent), m_timer(this), m_nInterval(initialInterval), m_nClockModulus(clockModulus)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LightPollTicker::poll);
}

qint64 LightPollTicker::systemClock() { return QDateTime::currentMSecsSinceEpoch(); }

void LightPollTicker::setRunning(bool on)
{
    m_bRunning = on;
    if (on && !m_bActive)
        m_nLastTick = 0;
}

void LightPollTicker::setInterval(int milliseconds)
{
    const int value = std::clamp(milliseconds, int(MinInterval), int(MaxInterval));
    if (value == m_nInterval)
        return;
    m_nInterval = value;
    if (m_bActive)
        m_timer.start(1);
}

void LightPollTicker::start()
{
    if (m_bActive)
        return;
    m_bActive = true;
    m_timer.start(1);
}

void LightPollTicker::stopAndWait()
{
    m_bRunning = false;
    m_bActive = false;
    m_timer.stop();
}

void LightPollTicker::poll()
{
    if (!m_bRunning) {
        m_bActive = false;
        return;
    }
    const qint64 now = m_clock() % m_nClockModulus;
    if (now < m_nLastTick) // the clock's digits rolled over
        m_nLastTick = now;
    qint64 wait = m_nInterval - (now - m_nLastTick);
    if (wait <= 0 || m_nLastTick == 0) {
        m_nLastTick = now;
        wait = m_nInterval;
        // The receiver may stop or restart the ticker; the next wake-up is armed first.
        m_timer.start(int(wait));
        tick();
        return;
    }
    m_timer.start(int(wait));
}

updateLightMainThread::updateLightMainThread(QObject *parent)
    : LightPollTicker(12, 100000000, parent)
{
}

updateLightMainThreadSide::updateLightMainThreadSide(QObject *parent)
    : LightPollTicker(15, 1000000, parent)
{
}

LightSleepTicker::LightSleepTicker(QObject *parent) : QObject(parent), m_timer(this)
{
    m_timer.setInterval(Period);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_bRunning) {
            m_timer.stop();
            return;
        }
        tick();
    });
}

void LightSleepTicker::setRunning(bool on) { m_bRunning = on; }

void LightSleepTicker::start()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void LightSleepTicker::stopAndWait()
{
    m_bRunning = false;
    m_timer.stop();
}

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
    if (m_bActive && !m_bCallerPaced)
        m_timer.start(1);
}

void LightPollTicker::start()
{
    if (m_bActive)
        return;
    m_bActive = true;
    if (!m_bCallerPaced)
        m_timer.start(1);
}

void LightPollTicker::setCallerPaced(bool on)
{
    m_bCallerPaced = on;
    if (on)
        m_timer.stop();
    else if (m_bActive)
        m_timer.start(1);
}

void LightPollTicker::catchUp()
{
    if (m_bActive)
        advance(false);
}

void LightPollTicker::stopAndWait()
{
    m_bRunning = false;
    m_bActive = false;
    m_timer.stop();
}

void LightPollTicker::poll() { advance(true); }

void LightPollTicker::advance(bool rearm)
{
    if (!m_bRunning) {
        m_bActive = false;
        return;
    }
    const qint64 now = m_clock() % m_nClockModulus;
    if (now < m_nLastTick) // the clock's digits rolled over
        m_nLastTick = now;
    const qint64 since = now - m_nLastTick;
    if (since < m_nInterval && m_nLastTick != 0) {
        if (rearm)
            m_timer.start(int(m_nInterval - since));
        return;
    }
    // Ticks the thread was too busy to give come now, so that the effects keep their
    // speed; a long stall is not made up in full.
    int owed = 1;
    if (m_nLastTick != 0 && since / m_nInterval <= MaxCatchUp) {
        owed = int(since / m_nInterval);
        m_nLastTick += owed * qint64(m_nInterval);
    } else {
        m_nLastTick = now;
    }
    // The receiver may stop or restart the ticker: the next wake-up is armed first and
    // a stop ends the ticks owed.
    if (rearm)
        m_timer.start(int(m_nInterval - (now - m_nLastTick)));
    for (int i = 0; i < owed && m_bActive && m_bRunning; ++i)
        tick();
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
    connect(&m_timer, &QTimer::timeout, this, &LightSleepTicker::catchUp);
}

void LightSleepTicker::setRunning(bool on) { m_bRunning = on; }

void LightSleepTicker::start()
{
    if (m_bActive)
        return;
    m_bActive = true;
    if (!m_bCallerPaced)
        m_timer.start();
}

void LightSleepTicker::stopAndWait()
{
    m_bRunning = false;
    m_bActive = false;
    m_timer.stop();
}

void LightSleepTicker::setCallerPaced(bool on)
{
    if (on == m_bCallerPaced)
        return;
    m_bCallerPaced = on;
    if (on)
        m_timer.stop();
    else if (m_bActive)
        m_timer.start();
}

void LightSleepTicker::catchUp()
{
    if (!m_bActive)
        return;
    if (!m_bRunning) {
        m_bActive = false;
        m_timer.stop();
        return;
    }
    tick();
}


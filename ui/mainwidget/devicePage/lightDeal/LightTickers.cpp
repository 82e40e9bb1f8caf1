#include "LightTickers.h"

#include "app/CrashHandler.h"

#include <QDateTime>

#include <algorithm>

LightPollTicker::LightPollTicker(int initialInterval, qint64 clockModulus, QObject *parent)
    : QThread(parent), m_nInterval(initialInterval), m_nClockModulus(clockModulus)
{
}

qint64 LightPollTicker::systemClock() { return QDateTime::currentMSecsSinceEpoch(); }

void LightPollTicker::setRunning(bool on)
{
    m_bRunning.store(on);
    // Only called while the loop is not running, so the loop's member may be reset here.
    if (on)
        m_nLastTick = 0;
}

void LightPollTicker::setInterval(int milliseconds)
{
    m_nInterval.store(std::clamp(milliseconds, int(MinInterval), int(MaxInterval)));
}

void LightPollTicker::stopAndWait()
{
    m_bRunning.store(false);
    wait();
}

void LightPollTicker::run()
{
    CrashHandler::prepareThread();
    while (m_bRunning.load()) {
        QThread::msleep(1);
        const qint64 now = m_clock() % m_nClockModulus;
        if (now < m_nLastTick) // the clock's digits rolled over
            m_nLastTick = now;
        if (now - m_nLastTick >= m_nInterval.load() || m_nLastTick == 0) {
            tick();
            m_nLastTick = now;
        }
    }
}

updateLightMainThread::updateLightMainThread(QObject *parent)
    : LightPollTicker(12, 100000000, parent)
{
}

updateLightMainThreadSide::updateLightMainThreadSide(QObject *parent)
    : LightPollTicker(15, 1000000, parent)
{
}

void LightSleepTicker::stopAndWait()
{
    m_bRunning.store(false);
    wait();
}

void LightSleepTicker::run()
{
    CrashHandler::prepareThread();
    while (m_bRunning.load()) {
        QThread::msleep(Period);
        // A stop that came during the sleep ends the loop without another tick.
        if (!m_bRunning.load())
            break;
        tick();
    }
}

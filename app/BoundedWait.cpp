#include "app/BoundedWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace BoundedWait {

bool until(QElapsedTimer &timer, int ms, const std::function<bool()> &done)
{
    timer.restart();
    if (done())
        return true;
    // The wake-up timer ends the last sleep when nothing else arrives.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!done()) {
        const qint64 left = ms - timer.elapsed();
        if (left <= 0) {
            // What arrived while the last events were handled (or while the thread was
            // held up) still counts: handle what is queued once more before giving up.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            return done();
        }
        if (!wake.isActive())
            wake.start(int(left));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool until(int ms, const std::function<bool()> &done)
{
    QElapsedTimer timer;
    return until(timer, ms, done);
}

} // namespace BoundedWait

#pragma once
// The bounded waits of the GUI thread: events keep being processed (reports arrive,
// clicks and device changes are handled) until a condition holds or the time is up.

#include <QElapsedTimer>

#include <functional>

namespace BoundedWait {

// Restarts `timer` and processes events until `done` gives true or `ms` milliseconds
// have passed. Gives the last value of `done`. Sleeps between events; when the time is
// up, the events already queued are handled once more before `done` is asked the last time.
bool until(QElapsedTimer &timer, int ms, const std::function<bool()> &done);
// The same with a clock of its own.
bool until(int ms, const std::function<bool()> &done);

} // namespace BoundedWait

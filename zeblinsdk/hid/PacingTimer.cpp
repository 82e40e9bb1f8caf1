// The pacing timer of the I/O threads: absolute deadlines on the monotonic clock, one
// period of value v lasting v * 10 us (100 = 1 ms).
#include "ZeblinSdkHid.h"

#include <cerrno>
#include <ctime>

namespace {

const int64_t kNsPerUnit = 10000; // 10 us

int64_t nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

} // namespace

void CZeblinHid_highPrecisionTimerInit(HidTimerState *state)
{
    if (state)
        state->opaque = 0;
}

void CZeblinHid_highPrecisionTimerStart(HidTimerState *state)
{
    if (state)
        state->opaque = nowNs();
}

void CZeblinHid_highPrecisionTimerRuning(int period, HidTimerState *state)
{
    if (period <= 0)
        return;
    const int64_t length = int64_t(period) * kNsPerUnit;
    const int64_t now = nowNs();
    int64_t deadline = (state && state->opaque > 0) ? state->opaque + length : now + length;
    // A loop that fell behind (or was started long after the timer) starts afresh
    // rather than racing through the missed periods.
    if (deadline < now - length)
        deadline = now + length;
    if (state)
        state->opaque = deadline;
    timespec ts;
    ts.tv_sec = time_t(deadline / 1000000000);
    ts.tv_nsec = long(deadline % 1000000000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

void CZeblinHid_highPrecisionTimerStop(HidTimerState *state)
{
    if (state)
        state->opaque = 0;
}

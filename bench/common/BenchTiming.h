#pragma once
// The benchmarks' one way of timing: a call repeated over runs and one line of figures
// per measure (median, 95th and 99th percentile, the slowest run, the target); and, for
// calls too short to time one by one, the mean of many calls.

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace Bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Mean time of one call(i) over calls calls, in ms: the worst of five rounds.
template <typename F>
double meanMs(int calls, F &&call)
{
    double worst = 0;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            call(i);
        worst = std::max(worst, msBetween(start, Clock::now()) / calls);
    }
    return worst;
}

// Milliseconds of call(i) in each run; before(i) and after(i), when given, run untimed
// around it.
inline std::vector<double> timeRuns(int runs, const std::function<void(int)> &call,
                                    const std::function<void(int)> &before = {},
                                    const std::function<void(int)> &after = {})
{
    std::vector<double> ms;
    ms.reserve(std::size_t(std::max(runs, 0)));
    for (int i = 0; i < runs; ++i) {
        if (before)
            before(i);
        QElapsedTimer timer;
        timer.start();
        call(i);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (after)
            after(i);
    }
    return ms;
}

// One line for times already taken; a target of 0 or less is left out.
inline void report(const char *name, std::vector<double> ms, double targetMs = 0)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](std::size_t percent) { return ms[ms.size() * percent / 100]; };
    std::printf("%-48s median %9.4f ms   p95 %9.4f ms   p99 %9.4f ms   max %9.4f ms", name, ms[ms.size() / 2],
                at(95), at(99), ms.back());
    if (targetMs > 0)
        std::printf("   target %5.0f ms", targetMs);
    std::printf("   (%d runs)\n", int(ms.size()));
}

// A call of the run number, also of a call that takes none.
template <typename F>
std::function<void(int)> byRun(F f)
{
    if constexpr (std::is_invocable_v<F, int>)
        return f;
    else
        return [f](int) { f(); };
}

// Times call over runs (call(i), or call() when it takes no run number; before and after,
// when given, untimed around it) and reports it.
template <typename Call, typename Before = std::nullptr_t, typename After = std::nullptr_t>
void report(const char *name, int runs, double targetMs, Call call, Before before = nullptr, After after = nullptr)
{
    std::function<void(int)> b, a;
    if constexpr (!std::is_same_v<Before, std::nullptr_t>)
        b = byRun(before);
    if constexpr (!std::is_same_v<After, std::nullptr_t>)
        a = byRun(after);
    report(name, timeRuns(runs, byRun(call), b, a), targetMs);
}

} // namespace Bench

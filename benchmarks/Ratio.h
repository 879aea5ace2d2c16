#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

template <typename Function>
double secondsFor (Function&& function)
{
    const auto start = std::chrono::steady_clock::now();
    function();
    benchmark::ClobberMemory();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

/** Runs the subject and a yardstick in turns, so that both meet the same machine, and reports their medians' ratio.
    Each function returns the seconds that its measured part took.
*/
template <typename Subject, typename Yardstick>
void measureRatio (benchmark::State& state, Subject&& subject, Yardstick&& yardstick)
{
    std::vector<double> subjectTimes, yardstickTimes;

    for ([[maybe_unused]] auto iteration : state)
    {
        subjectTimes.push_back (subject());
        yardstickTimes.push_back (yardstick());
        state.SetIterationTime (subjectTimes.back());
    }

    const auto median = [] (std::vector<double>& times)
    {
        std::sort (times.begin(), times.end());
        return times[times.size() / 2];
    };

    state.counters["yardstick_ms"] = 1000.0 * median (yardstickTimes);
    state.counters["ratio"] = median (subjectTimes) / median (yardstickTimes);
}

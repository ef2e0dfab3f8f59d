// The day's times for every day of a civil year at one place, at sea level
// and seen from a height (four more suns a day).
#include <benchmark/benchmark.h>

#include <chrono>

#include "zmanim/day_times.h"

namespace {

using namespace std::chrono;

void yearOfDayTimes(benchmark::State& state, zmanim::Place place) {
    const sys_days first{year{2026} / January / 1};
    for (auto _ : state)
        for (sys_days date = first; date < first + days{365}; date += days{1})
            benchmark::DoNotOptimize(zmanim::dayTimes(date, place));
}

BENCHMARK_CAPTURE(yearOfDayTimes, newYork, zmanim::Place{40.7128, -74.0060, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(yearOfDayTimes, denver, zmanim::Place{39.7392, -104.9903, 1609})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

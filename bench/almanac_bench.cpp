// The almanac's year: computeYear, placeEvents and the whole printed
// calendar rendered into memory, for every year 1901..2099.
#include <benchmark/benchmark.h>

#include <string>

#include "grid/calendar_print.h"

namespace {

using namespace almanac;

constexpr int firstYear = 1901;
constexpr int lastYear = 2099;
// 199 years, 1901 through 2099.
constexpr int yearCount = lastYear - firstYear + 1;

void printedYears(benchmark::State& state) {
    std::string printed;
    // The space is reserved once, and clear keeps its capacity, so the buffer's growth is not part
    // of the measure.
    printed.reserve(64 * 1024);
    for (auto _ : state) {
        for (int civil = firstYear; civil <= lastYear; ++civil) {
            const AlmanacYear year = prepareAlmanacYear(civil, englishEdition);
            printed.clear();
            // The printed lines are joined with CR LF into one string.
            renderCalendar(year, Output::printer, noTimeTexts, [&](std::string_view line) {
                printed += line;
                printed += "\r\n";
            });
            // Using the printed data keeps the rendering from being optimized away.
            benchmark::DoNotOptimize(printed.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * yearCount);
    // Inverting a rate of years per second gives the time per year.
    state.counters["per_year_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * yearCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(printedYears)->Unit(benchmark::kMillisecond);

void dayTables(benchmark::State& state) {
    for (auto _ : state)
        for (int civil = firstYear; civil <= lastYear; ++civil) {
            // Measures the day tables alone: computeYear, the month table and placeEvents, with no
            // rendering.
            const calendar::HebrewYear year = calendar::computeYear(civil);
            const calendar::MonthTable months = calendar::buildMonthTable(year.leap, year.yearLength);
            benchmark::DoNotOptimize(placeEvents(year, months, civil, englishEdition));
        }
    state.SetItemsProcessed(state.iterations() * yearCount);
}
BENCHMARK(dayTables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

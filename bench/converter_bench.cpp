// Converting every day of the converter's range in both directions.
#include <benchmark/benchmark.h>

#include "converter/core.h"

namespace {

// Calls convert(facts, month, day) for every civil day from 1 January 1584
// to 28 February 2100, the facts of each civil year found once; returns the
// number of days.
template <typename Convert>
int everyCivilDay(Convert convert) {
    int days = 0;
    for (int year = converter::firstCivilYear; year <= converter::lastCivilYear + 1; ++year) {
        const converter::CivilYearFacts facts = converter::civilYearFacts(year);
        const int lastMonth = year > converter::lastCivilYear ? 2 : 12;
        for (int month = 1; month <= lastMonth; ++month)
            for (int day = 1; day <= facts.months.length[static_cast<std::size_t>(month)]; ++day) {
                convert(facts, month, day);
                ++days;
            }
    }
    return days;
}

// Every civil day of the range to its Hebrew date.
void civilToHebrewRange(benchmark::State& state) {
    int converted = 0;
    for (auto _ : state)
        converted = everyCivilDay([](const converter::CivilYearFacts& facts, int month, int day) {
            benchmark::DoNotOptimize(converter::civilToHebrew(facts, month, day));
        });
    state.counters["dates"] = converted;
}
BENCHMARK(civilToHebrewRange)->Unit(benchmark::kMillisecond);

// The same dates, each converted on its own as the dialog does, its year's
// facts found anew.
void civilToHebrewEachDate(benchmark::State& state) {
    int converted = 0;
    for (auto _ : state)
        converted = everyCivilDay([](const converter::CivilYearFacts& facts, int month, int day) {
            benchmark::DoNotOptimize(converter::civilToHebrew(facts.civilYear, month, day));
        });
    state.counters["dates"] = converted;
}
BENCHMARK(civilToHebrewEachDate)->Unit(benchmark::kMillisecond);

// Every day of the Hebrew years 5344 to 5860, to its civil date.
void hebrewToCivilRange(benchmark::State& state) {
    int converted = 0;
    for (auto _ : state) {
        converted = 0;
        for (int year = converter::firstHebrewYear; year <= converter::lastHebrewYear; ++year) {
            const converter::HebrewYearFacts facts = converter::hebrewYearFacts(year);
            for (int month = 1; month <= facts.months.monthCount; ++month)
                for (int day = 1; day <= facts.months.length[static_cast<std::size_t>(month)]; ++day) {
                    benchmark::DoNotOptimize(converter::hebrewToCivil(facts, month, day));
                    ++converted;
                }
        }
    }
    state.counters["dates"] = converted;
}
BENCHMARK(hebrewToCivilRange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

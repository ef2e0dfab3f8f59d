// The event list (export/event_formats.h) of one civil month of an almanac
// year with the times of a place: the golden month lists and their dumps.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "export/event_formats.h"
#include "times/solar_candle_times.h"
#include "test_places.h"

namespace test_almanac {

inline std::string monthList(const almanac::AlmanacYear& year, const almanac::TimeTexts& times,
                             const almanac::EventWording& wording, int civilYear, int civilMonth) {
    std::vector<almanac::YearEvent> month;
    for (almanac::YearEvent& event : almanac::yearEvents(year, times, wording)) {
        const std::chrono::year_month_day date{event.date};
        if (date.year() == std::chrono::year{civilYear} &&
            date.month() == std::chrono::month(static_cast<unsigned>(civilMonth)))
            month.push_back(std::move(event));
    }
    return almanac::eventList(month);
}

// New York by its coordinates and zone, as --geo 40.71,-74.01 --zone America/New_York gives it.
inline almanac::SolarCandleTimes newYorkTimes(const almanac::AlmanacYear& year) {
    almanac::ClockSettings clock;
    clock.zone = "America/New_York";
    return almanac::solarCandleTimesFor(year, test_places::sunPlace("New York", {40.71, -74.01}, clock));
}

}  // namespace test_almanac

// Helpers for the English almanac tests: the shared readers of an almanac
// year and its printed grid (almanac_reading.h), for the English edition.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "grid/calendar_print.h"
#include "almanac_reading.h"

namespace grid_test {

using namespace test_almanac;

inline almanac::AlmanacYear prepared(int civilYear) {
    return almanac::prepareAlmanacYear(civilYear, almanac::englishEdition);
}

inline almanac::DayEvents eventsOn(const almanac::AlmanacYear& a, std::string_view month, int day) {
    return a.days[slotOf(a, month, day)].events;
}

// Every civil year (1901..2099) whose English year satisfies the test.
inline std::vector<int> yearsWhere(const std::function<bool(const almanac::AlmanacYear&)>& test) {
    return test_almanac::yearsWhere(almanac::englishEdition, test);
}

}  // namespace grid_test

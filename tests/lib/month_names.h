// The calendar's name of a month of a year's month table, for tests that
// name Hebrew dates ("ADAR 2", 14).
#pragma once

#include <string_view>

#include "calendar/year.h"

namespace test_text {

inline std::string_view monthName(const calendar::MonthTable& months, int month) {
    return calendar::HebrewMonthNames[static_cast<std::size_t>(months.nameIndex[static_cast<std::size_t>(month)] - 1)];
}

}  // namespace test_text

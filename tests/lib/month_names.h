// The names tests give the Hebrew months ("ADAR 2", 14), in the order of
// calendar::HebrewMonth, and the name of a month of a year's month table.
#pragma once

#include <array>
#include <string_view>

#include "calendar/year.h"

namespace test_text {

inline constexpr std::array<std::string_view, calendar::hebrewMonthNameCount> hebrewMonthNames{
    "TISHRI", "CHESHVAN", "KISLEV", "TEVET", "SHVAT",  "ADAR", "ADAR 1",
    "ADAR 2", "NISAN",    "IYAR",   "SIVAN", "TAMMUZ", "AV",   "ELUL"};

inline std::string_view monthName(calendar::HebrewMonth month) {
    return hebrewMonthNames[calendar::nameIndexOf(month)];
}

inline std::string_view monthName(const calendar::MonthTable& months, int month) {
    return monthName(months.month[static_cast<std::size_t>(month)]);
}

}  // namespace test_text

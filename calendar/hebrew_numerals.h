// Hebrew numerals as UTF-8 text in reading order, for lists and calendar
// files: letters by value, 15 and 16 as 9 + 6 and 9 + 7, a geresh (U+05F3)
// after a single letter and a gershayim (U+05F4) before the last of several.
//
//   hebrewNumeral(23) == "כ״ג"   hebrewNumeral(2) == "ב׳"   hebrewNumeral(176) == "קע״ו"
//   hebrewYearNumeral(5787) == "תשפ״ז" (the thousands left out)
#pragma once

#include <string>
#include <string_view>

namespace calendar {

inline constexpr std::string_view geresh = "\u05F3";
inline constexpr std::string_view gershayim = "\u05F4";

// 1..999; an empty text for any other number.
std::string hebrewNumeral(int number);
// A year of the Hebrew count, written without its thousands.
std::string hebrewYearNumeral(int hebrewYear);

}  // namespace calendar

// The counting of the Omer: the 49 days from the second day of Passover (16
// Nisan) to the eve of Shavuot (5 Sivan), each counted on the evening that
// begins it, and the words of the count in English and in Hebrew.
#pragma once

#include <string>

#include "calendar/year.h"

namespace calendar {

inline constexpr int omerDays = 49;

// The day of the Omer of a Hebrew day, 1..49, or 0 when the day is outside
// the count. Nisan has 30 days and Iyar 29 in every year.
constexpr int omerDayOf(HebrewMonth month, int day) {
    if (month == HebrewMonth::nisan && day >= 16 && day <= 30) return day - 15;
    if (month == HebrewMonth::iyar && day >= 1 && day <= 29) return day + 15;
    if (month == HebrewMonth::sivan && day >= 1 && day <= 5) return day + 44;
    return 0;
}

// "12th day of the Omer: 1 week and 5 days"; the days before the first
// whole week have no count in weeks ("3rd day of the Omer"). Day 1..49.
std::string omerEnglish(int omerDay);
// The count in weeks and days, "1 week and 5 days", "2 weeks"; empty before
// the first whole week. Day 1..49.
std::string omerWeeksEnglish(int omerDay);
// The count as it is said, in UTF-8 and reading order, without vowels:
// "היום שנים עשר יום שהם שבוע אחד וחמשה ימים לעומר". Day 1..49.
std::string omerHebrew(int omerDay);

}  // namespace calendar

// The screen of facts about the Hebrew year: the weekdays of Rosh Hashana and
// of Pesach, the length, the places in the 19-year, 28-year and sabbatical
// cycles, and the years of the State of Israel and of Jerusalem's liberation.
#pragma once

#include "calendar/year.h"
#include "console/console.h"

namespace almanac_heb {

inline constexpr int independenceYear = 5708;
inline constexpr int jerusalemLiberationYear = 5727;

struct YearFacts {
    int hebrewYear = 0;
    int roshHashanaWeekday = 0;
    int passoverWeekday = 0;  // the first day of Pesach inside the year
    int yearLength = 0;
    int placeInLunarCycle = 0;       // 1..19
    int placeInSolarCycle = 0;       // 1..28; 1 in the year of the blessing of the sun
    int placeInSabbaticalCycle = 0;  // 1..7; 7 is the sabbatical year
    int yearsOfIndependence = 0;     // 0 before the first anniversary year
    int yearsOfJerusalem = 0;        // likewise
};

YearFacts yearFacts(const calendar::HebrewYear& year);

// Clears the screen, shows the facts, beeps and leaves three empty lines.
void showYearFacts(console::Terminal& console, const YearFacts& facts);

}  // namespace almanac_heb

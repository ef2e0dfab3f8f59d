/*
 * Builds and shows the facts screen for one Hebrew year. yearFacts copies the weekdays and length
 * from a computed calendar::HebrewYear and derives the places in three cycles from the year number
 * alone. It also derives the years since the two founding years. showYearFacts only draws a
 * YearFacts. A zero count of years hides its line, so the two functions must agree on zero meaning
 * "none yet".
 */
#include "almanac_heb/year_facts.h"

#include <string>

#include "hebrew/hebrew.h"

namespace almanac_heb {

using namespace hebrew::literals;

namespace {
// A place in a cycle counted 1..length: a remainder of 0 is the last place.
int placeInCycle(int hebrewYear, int length) {
    // For example, 5784 % 19 = 8 gives place 8, while 5782 % 7 = 0 gives place 7, the sabbatical
    // year.
    const int remainder = hebrewYear % length;
    return remainder == 0 ? length : remainder;
}

constexpr int lunarCycle = 19;
constexpr int solarCycle = 28;
constexpr int sabbaticalCycle = 7;
}  // namespace

YearFacts yearFacts(const calendar::HebrewYear& year) {
    YearFacts facts;
    facts.hebrewYear = year.hebrewYear;
    facts.roshHashanaWeekday = year.roshHashanaWeekday.number();
    facts.passoverWeekday = year.nextPassoverWeekday.number();
    facts.yearLength = year.yearLength;
    facts.placeInLunarCycle = placeInCycle(year.hebrewYear, lunarCycle);
    // 5769 % 28 = 1, so 5769 is place 1 in the solar cycle.
    facts.placeInSolarCycle = placeInCycle(year.hebrewYear, solarCycle);
    facts.placeInSabbaticalCycle = placeInCycle(year.hebrewYear, sabbaticalCycle);
    // The strict comparison leaves the count at 0 in the founding year itself; 5709 gives 1. A
    // zero count makes showYearFacts skip the line.
    if (year.hebrewYear > independenceYear) facts.yearsOfIndependence = year.hebrewYear - independenceYear;
    if (year.hebrewYear > jerusalemLiberationYear) facts.yearsOfJerusalem = year.hebrewYear - jerusalemLiberationYear;
    return facts;
}

void showYearFacts(console::Terminal& console, const YearFacts& facts) {
    // The weekday number from facts indexes the names table directly.
    const auto weekdayName = [](int weekday) {
        return hebrew::HebrewWeekdayNames.at(static_cast<std::size_t>(weekday));
    };
    console.clearScreen();
    console.locate(5, 28);
    console::Channel& out = console.screen();
    out.text(hebrew::hebrewYearNumeral(facts.hebrewYear)).text(" הנשה תודוא םיטרפ"_cp862).endLine();
    out.tab(29).text(std::string(20, '*')).endLine();
    out.endLine();
    out.tab(28).text(weekdayName(facts.roshHashanaWeekday)).text("ב לח הנשה שאר  *"_cp862).endLine();
    out.endLine();
    out.tab(31).text(weekdayName(facts.passoverWeekday)).text("ב חספ 'א  *"_cp862).endLine();
    out.endLine();
    out.tab(29).text("םימי"_cp862).number(static_cast<float>(facts.yearLength)).text(" לש הנש  *"_cp862).endLine();
    out.endLine();
    out.tab(28).text("הנש ט~י לש רוזחמב"_cp862).number(static_cast<float>(facts.placeInLunarCycle)).endLine();
    out.endLine();
    out.tab(23).text("(המח רוזחמ) ח~כ לש רוזחמב"_cp862).number(static_cast<float>(facts.placeInSolarCycle)).endLine();
    out.endLine();
    // Place 7 prints the sabbatical-year line instead of a number, so the test must use the same
    // cycle length as placeInCycle.
    if (facts.placeInSabbaticalCycle == sabbaticalCycle)
        out.tab(36).text("!הטימש תנש"_cp862).endLine();
    else
        out.tab(32).text("הטימשה רוזחמב"_cp862).number(static_cast<float>(facts.placeInSabbaticalCycle)).endLine();
    if (facts.yearsOfIndependence > 0) {
        out.endLine();
        out.tab(27)
            .text("לארשי תנידמ לש התואמצעל"_cp862)
            .number(static_cast<float>(facts.yearsOfIndependence))
            .endLine();
    }
    if (facts.yearsOfJerusalem > 0) {
        out.endLine();
        out.tab(29).text("םילשורי לש הררורחשל"_cp862).number(static_cast<float>(facts.yearsOfJerusalem)).endLine();
    }
    // The beep comes before the three closing empty lines.
    console.beep();
    out.endLine().endLine().endLine();
}

}  // namespace almanac_heb

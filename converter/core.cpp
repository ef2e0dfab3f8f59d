/*
 * Computes the converter's calendar results from civil and Hebrew year numbers, building on the
 * calendar library. civilYearFacts gathers the two Hebrew year shapes that overlap a civil year,
 * and civilToHebrew picks between them by the date's position relative to the later Rosh Hashana.
 * hebrewYearFacts derives a Hebrew year's Rosh Hashana, length and month table from the Pesach
 * before it and the Pesach inside it. hebrewToCivil then walks forward from that Rosh Hashana one
 * civil month at a time.
 */
#include "converter/core.h"

#include <algorithm>

#include "calendar/year.h"

namespace converter {

// Fills months 1..12 and sums them into the year length. Index 0 keeps its zero value.
CivilMonths fillCivilMonths(int civilYear) {
    CivilMonths months;
    months.civilYear = civilYear;
    months.civilYearLength = 0;
    for (int m = 1; m <= 12; ++m) {
        months.length[m] = calendar::civilMonthLength(civilYear, m);
        months.civilYearLength += months.length[m];
    }
    return months;
}

int classifyYear(const calendar::PassoverStep& inside, calendar::Weekday earlierPesachWeekday) {
    // The year length follows from how far the Pesach weekday moves from the earlier Pesach to
    // this one, together with whether this Pesach's remainder marks a leap year.
    const int distance = calendar::Weekday(inside.weekday) - earlierPesachWeekday;
    return calendar::yearLengthOf(distance, calendar::isLeapRemainder(inside.remainder));
}

calendar::MonthTable monthsOfYear(int yearLength) {
    // The month table depends only on the length; lengths of a leap year give the longer list of
    // months.
    return calendar::buildMonthTable(calendar::isLeapLength(yearLength), yearLength);
}

namespace {
// 1 Tishri after a Pesach, in September or October of the same civil year.
calendar::RoshHashanaDate roshHashanaAfter(const calendar::PassoverStep& pesach) {
    return calendar::roshHashanaAfter(pesach.day, pesach.weekday);
}

}  // namespace

CivilYearFacts civilYearFacts(int civilYear) {
    const int a = civilYear + calendar::springHebrewYearOffset;
    // The earlier Hebrew year holds the spring of the civil year, and the later one begins in its
    // autumn.
    return {civilYear, fillCivilMonths(civilYear), calendar::hebrewYearShape(a), calendar::hebrewYearShape(a + 1)};
}

HebrewDay civilToHebrew(const CivilYearFacts& facts, int month, int day) {
    const std::chrono::sys_days date = calendar::daysOf({facts.civilYear, month, day});
    // Dates on or after the later year's 1 Tishri belong to the later year; all earlier dates of
    // the civil year belong to the earlier one.
    const calendar::HebrewYearShape& year = date >= facts.laterYear.roshHashana ? facts.laterYear : facts.earlierYear;
    const calendar::DayOfHebrewYear found =
        calendar::dayOfHebrewYear(year, static_cast<int>((date - year.roshHashana).count()));
    return {year.hebrewYear, {found.place, found.day}, year.months.nameOf(found.place), calendar::weekdayOf(date)};
}

HebrewDay civilToHebrew(int civilYear, int month, int day) {
    return civilToHebrew(civilYearFacts(civilYear), month, day);
}

HebrewYearFacts hebrewYearFacts(int hebrewYear) {
    HebrewYearFacts facts;
    facts.hebrewYear = hebrewYear;
    facts.civilYear = hebrewYear - hebrewYearOffset;
    // The Pesach in the spring of civil year Y comes before H begins, and the Pesach of Y + 1 lies
    // inside H.
    const calendar::PassoverStep before = passoverOf(facts.civilYear);
    const calendar::PassoverStep inside = passoverOf(facts.civilYear + 1);
    facts.roshHashana = roshHashanaAfter(before);
    facts.pesachWeekday = calendar::Weekday(inside.weekday);
    facts.yearLength = classifyYear(inside, calendar::Weekday(before.weekday));
    facts.months = monthsOfYear(facts.yearLength);
    return facts;
}

CivilDay hebrewToCivil(const HebrewYearFacts& facts, int month, int day) {
    // From the day before 1 Tishri, k days on, a civil month at a time.
    int days = calendar::dayOfYear(facts.months.length, month, day);
    CivilMonths civil = fillCivilMonths(facts.civilYear);
    // The walk starts on the civil day before 1 Tishri, so that adding the day count lands on the
    // date.
    int civilMonth = facts.roshHashana.month;
    int civilDay = facts.roshHashana.day - 1;
    // The count is 1 on 1 Tishri, so the weekday advances by one less than the count.
    const calendar::Weekday weekday = facts.roshHashana.weekday + (days - 1);
    for (;;) {
        // Days from the current position to day 1 of the next civil month. For Rosh Hashana on 25
        // September the start is day 24, giving 30 - 24 + 1 = 7, and a count of 7 lands on 1
        // October. The max keeps each step at least one day.
        const int toNextMonth = std::max(1, civil.length[civilMonth] - civilDay + 1);  // to its day 1
        if (days < toNextMonth) break;
        days -= toNextMonth;
        civilDay = 1;
        // Walking past December moves into January of the next civil year and refills the month
        // lengths for that year.
        if (++civilMonth > 12) {
            civilMonth = 1;
            civil = fillCivilMonths(civil.civilYear + 1);
        }
    }
    return {{civil.civilYear, civilMonth, civilDay + days}, weekday};
}

}  // namespace converter

#include "converter/core.h"

#include <algorithm>

#include "calendar/year.h"

namespace converter {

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
    const int distance = calendar::Weekday(inside.weekday) - earlierPesachWeekday;
    return calendar::yearLengthOf(distance, calendar::isLeapRemainder(inside.remainder));
}

calendar::MonthTable monthsOfYear(int yearLength) {
    return calendar::buildMonthTable(calendar::isLeapLength(yearLength), yearLength);
}

HebrewWalk walkHebrew(const calendar::MonthTable& months, HebrewWalk at, int days) {
    at.weekday = at.weekday + days;
    while (days > 0 && at.month <= months.monthCount) {
        const int toNextMonth = std::max(1, months.length[at.month] - at.day + 1);  // to its day 1
        if (days < toNextMonth) break;
        days -= toNextMonth;
        at.day = 1;
        ++at.month;
    }
    at.day += days;
    return at;
}

namespace {
// 1 Tishri after a Pesach, in September or October of the same civil year.
calendar::RoshHashanaDate roshHashanaAfter(const calendar::PassoverStep& pesach) {
    return calendar::roshHashanaAfter(pesach.day, pesach.weekday);
}

constexpr int commonNisanPosition = 7;
constexpr int pesachDayOfMonth = 15;
constexpr int marchDays = 31;

// Day of the year of the civil date of a Pesach.
int pesachDayOfYear(const CivilMonths& months, const calendar::PassoverStep& pesach) {
    if (pesach.day > marchDays) return calendar::dayOfYear(months.length, 4, pesach.day - marchDays);
    return calendar::dayOfYear(months.length, 3, pesach.day);
}

HebrewDay hebrewDayOf(int year, const calendar::MonthTable& months, const HebrewWalk& at) {
    return {year, {at.month, at.day}, months.nameOf(at.month), at.weekday};
}
}  // namespace

CivilYearFacts civilYearFacts(int civilYear) {
    CivilYearFacts facts;
    facts.civilYear = civilYear;
    facts.months = fillCivilMonths(civilYear);
    const calendar::PassoverStep before = passoverOf(civilYear - 1);
    const calendar::PassoverStep pesach = passoverOf(civilYear);
    const calendar::PassoverStep after = passoverOf(civilYear + 1);
    facts.pesachDay = pesachDayOfYear(facts.months, pesach);
    facts.pesachWeekday = calendar::Weekday(pesach.weekday);
    const calendar::RoshHashanaDate roshHashana = roshHashanaAfter(pesach);
    facts.roshHashanaDay = calendar::dayOfYear(facts.months.length, roshHashana.month, roshHashana.day);
    facts.roshHashanaWeekday = roshHashana.weekday;
    const CivilMonths previous = fillCivilMonths(civilYear - 1);
    const calendar::RoshHashanaDate earlierRoshHashana = roshHashanaAfter(before);
    facts.earlierRoshHashanaWeekday = earlierRoshHashana.weekday;
    facts.earlierDaysBeforeJanuary =
        previous.civilYearLength -
        calendar::dayOfYear(previous.length, earlierRoshHashana.month, earlierRoshHashana.day);
    facts.earlierYear = monthsOfYear(classifyYear(pesach, calendar::Weekday(before.weekday)));
    facts.laterYear = monthsOfYear(classifyYear(after, facts.pesachWeekday));
    return facts;
}

HebrewDay civilToHebrew(const CivilYearFacts& facts, int month, int day) {
    const int n = calendar::dayOfYear(facts.months.length, month, day);
    const int a = facts.civilYear + calendar::springHebrewYearOffset;
    if (facts.pesachDay <= n && n <= facts.roshHashanaDay) {
        // Between Pesach and the next Rosh Hashana; a walk that runs past
        // Elul has reached 1 Tishri of A + 1.
        const calendar::MonthTable& own = facts.earlierYear;
        const int nisan = commonNisanPosition + (own.monthCount - 12);
        const HebrewWalk at = walkHebrew(own, {nisan, pesachDayOfMonth, facts.pesachWeekday}, n - facts.pesachDay);
        if (at.month > own.monthCount) return hebrewDayOf(a + 1, facts.laterYear, {1, 1, at.weekday});
        return hebrewDayOf(a, own, at);
    }
    if (n > facts.roshHashanaDay) {
        const HebrewWalk at = walkHebrew(facts.laterYear, {1, 1, facts.roshHashanaWeekday}, n - facts.roshHashanaDay);
        return hebrewDayOf(a + 1, facts.laterYear, at);
    }
    // Before Pesach: the year began in the autumn of the civil year before.
    const HebrewWalk at =
        walkHebrew(facts.earlierYear, {1, 1, facts.earlierRoshHashanaWeekday}, facts.earlierDaysBeforeJanuary + n);
    return hebrewDayOf(a, facts.earlierYear, at);
}

HebrewDay civilToHebrew(int civilYear, int month, int day) {
    return civilToHebrew(civilYearFacts(civilYear), month, day);
}

HebrewYearFacts hebrewYearFacts(int hebrewYear) {
    HebrewYearFacts facts;
    facts.hebrewYear = hebrewYear;
    facts.civilYear = hebrewYear - hebrewYearOffset;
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
    int civilMonth = facts.roshHashana.month;
    int civilDay = facts.roshHashana.day - 1;
    const calendar::Weekday weekday = facts.roshHashana.weekday + (days - 1);
    for (;;) {
        const int toNextMonth = std::max(1, civil.length[civilMonth] - civilDay + 1);  // to its day 1
        if (days < toNextMonth) break;
        days -= toNextMonth;
        civilDay = 1;
        if (++civilMonth > 12) {
            civilMonth = 1;
            civil = fillCivilMonths(civil.civilYear + 1);
        }
    }
    return {{civil.civilYear, civilMonth, civilDay + days}, weekday};
}

}  // namespace converter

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

int gregorianShiftOf(int civilYear) {
    // The formula's Julian date moves by one day less for each century
    // before 1900.
    if (civilYear <= 1699) return calendar::julianToGregorian - 3;
    if (civilYear <= 1799) return calendar::julianToGregorian - 2;
    if (civilYear <= 1899) return calendar::julianToGregorian - 1;
    return calendar::julianToGregorian;
}

PesachFacts pesachOf(int civilYear) {
    const calendar::PassoverStep step = calendar::passoverStep(civilYear, gregorianShiftOf(civilYear));
    return {step.day, step.weekday, step.remainder};
}

CivilDay roshHashanaOf(const PesachFacts& pesach) {
    const calendar::RoshHashanaDate date = calendar::roshHashanaAfter(pesach.pesachDay, pesach.pesachWeekday);
    return {date.month, date.day, date.weekday};
}

int classifyYear(const PesachFacts& inside, int earlierPesachWeekday) {
    int distance = inside.pesachWeekday - earlierPesachWeekday;
    if (distance < 0) distance += daysInWeek;
    return calendar::lengthCodeOf(distance, calendar::isLeapRemainder(inside.cycleRemainder));
}

int yearLengthOf(int lengthCode) { return calendar::yearLengthOf(lengthCode); }

bool isLeapCode(int lengthCode) { return lengthCode >= 60; }

YearMonths buildYearMonths(int lengthCode) {
    const calendar::MonthTable table = calendar::buildMonthTable(isLeapCode(lengthCode), yearLengthOf(lengthCode));
    YearMonths months;
    months.lengthCode = lengthCode;
    months.monthCount = table.monthCount;
    months.nameIndex = table.nameIndex;
    months.length = table.length;
    return months;
}

int weekdayOfCount(int count) {
    const int weekday = count % daysInWeek;
    return weekday == 0 ? daysInWeek : weekday;
}

HebrewWalk walkHebrew(const YearMonths& months, HebrewWalk at, int days) {
    at.weekdayCount += days;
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
constexpr int commonNisanPosition = 7;
constexpr int pesachDayOfMonth = 15;
constexpr int marchDays = 31;

// Day of the year of the civil date of a Pesach.
int pesachDayOfYear(const CivilMonths& months, const PesachFacts& pesach) {
    if (pesach.pesachDay > marchDays) return calendar::dayOfYear(months.length, 4, pesach.pesachDay - marchDays);
    return calendar::dayOfYear(months.length, 3, pesach.pesachDay);
}

HebrewDate hebrewDateOf(int year, const YearMonths& months, const HebrewWalk& at) {
    return {year, at.month, months.nameIndex[at.month], at.day, weekdayOfCount(at.weekdayCount)};
}
}  // namespace

CivilYearFacts civilYearFacts(int civilYear) {
    CivilYearFacts facts;
    facts.civilYear = civilYear;
    facts.months = fillCivilMonths(civilYear);
    const PesachFacts before = pesachOf(civilYear - 1);
    const PesachFacts pesach = pesachOf(civilYear);
    const PesachFacts after = pesachOf(civilYear + 1);
    facts.pesachDay = pesachDayOfYear(facts.months, pesach);
    facts.pesachWeekday = pesach.pesachWeekday;
    const CivilDay roshHashana = roshHashanaOf(pesach);
    facts.roshHashanaDay = calendar::dayOfYear(facts.months.length, roshHashana.month, roshHashana.day);
    facts.roshHashanaWeekday = roshHashana.weekday;
    const CivilMonths previous = fillCivilMonths(civilYear - 1);
    const CivilDay earlierRoshHashana = roshHashanaOf(before);
    facts.earlierRoshHashanaWeekday = earlierRoshHashana.weekday;
    facts.earlierDaysBeforeJanuary =
        previous.civilYearLength - calendar::dayOfYear(previous.length, earlierRoshHashana.month, earlierRoshHashana.day);
    facts.earlierYear = buildYearMonths(classifyYear(pesach, before.pesachWeekday));
    facts.laterYear = buildYearMonths(classifyYear(after, pesach.pesachWeekday));
    return facts;
}

HebrewDate civilToHebrew(const CivilYearFacts& facts, int month, int day) {
    const int n = calendar::dayOfYear(facts.months.length, month, day);
    const int a = facts.civilYear + calendar::springHebrewYearOffset;
    if (facts.pesachDay <= n && n <= facts.roshHashanaDay) {
        // Between Pesach and the next Rosh Hashana; a walk that runs past
        // Elul has reached 1 Tishri of A + 1.
        const YearMonths& own = facts.earlierYear;
        const int nisan = commonNisanPosition + (own.monthCount - 12);
        const HebrewWalk at = walkHebrew(own, {nisan, pesachDayOfMonth, facts.pesachWeekday}, n - facts.pesachDay);
        if (at.month > own.monthCount) return hebrewDateOf(a + 1, facts.laterYear, {1, 1, at.weekdayCount});
        return hebrewDateOf(a, own, at);
    }
    if (n > facts.roshHashanaDay) {
        const HebrewWalk at = walkHebrew(facts.laterYear, {1, 1, facts.roshHashanaWeekday}, n - facts.roshHashanaDay);
        return hebrewDateOf(a + 1, facts.laterYear, at);
    }
    // Before Pesach: the year began in the autumn of the civil year before.
    const HebrewWalk at = walkHebrew(facts.earlierYear, {1, 1, facts.earlierRoshHashanaWeekday},
                                     facts.earlierDaysBeforeJanuary + n);
    return hebrewDateOf(a, facts.earlierYear, at);
}

HebrewDate civilToHebrew(int civilYear, int month, int day) {
    return civilToHebrew(civilYearFacts(civilYear), month, day);
}

HebrewYearFacts hebrewYearFacts(int hebrewYear) {
    HebrewYearFacts facts;
    facts.hebrewYear = hebrewYear;
    facts.civilYear = hebrewYear - hebrewYearOffset;
    const PesachFacts before = pesachOf(facts.civilYear);
    const PesachFacts inside = pesachOf(facts.civilYear + 1);
    facts.roshHashana = roshHashanaOf(before);
    facts.pesachWeekday = inside.pesachWeekday;
    facts.lengthCode = classifyYear(inside, before.pesachWeekday);
    facts.yearLength = yearLengthOf(facts.lengthCode);
    facts.months = buildYearMonths(facts.lengthCode);
    return facts;
}

CivilDate hebrewToCivil(const HebrewYearFacts& facts, int month, int day) {
    // From the day before 1 Tishri, k days on, a civil month at a time.
    int days = calendar::dayOfYear(facts.months.length, month, day);
    CivilMonths civil = fillCivilMonths(facts.civilYear);
    int civilMonth = facts.roshHashana.month;
    int civilDay = facts.roshHashana.day - 1;
    const int weekdayCount = facts.roshHashana.weekday - 1 + days;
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
    return {civil.civilYear, civilMonth, civilDay + days, weekdayOfCount(weekdayCount)};
}

}  // namespace converter

#include "converter/core.h"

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

int dayOfYear(const CivilMonths& months, int month, int day) {
    for (int m = 1; m < month; ++m) day += months.length[m];
    return day;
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
    for (int i = 0; i < days; ++i) {
        ++at.day;
        ++at.weekdayCount;
        if (at.month <= months.monthCount && at.day > months.length[at.month]) {
            at.day = 1;
            ++at.month;
        }
    }
    return at;
}

namespace {
constexpr int hebrewYearOfSpring = 3760;  // A = civil year + 3760 has its Nisan in that spring
constexpr int commonYearCode = 30;
constexpr int commonNisanPosition = 7;
constexpr int pesachDayOfMonth = 15;
constexpr int marchDays = 31;

// Day of the year of the civil date of a Pesach.
int pesachDayOfYear(const CivilMonths& months, const PesachFacts& pesach) {
    if (pesach.pesachDay > marchDays) return dayOfYear(months, 4, pesach.pesachDay - marchDays);
    return dayOfYear(months, 3, pesach.pesachDay);
}

HebrewDate hebrewDateOf(int year, const YearMonths& months, const HebrewWalk& at) {
    return {year, at.month, months.nameIndex[at.month], at.day, weekdayOfCount(at.weekdayCount)};
}
}  // namespace

HebrewDate civilToHebrew(int civilYear, int month, int day) {
    const CivilMonths civil = fillCivilMonths(civilYear);
    const int n = dayOfYear(civil, month, day);
    const PesachFacts before = pesachOf(civilYear - 1);
    const PesachFacts pesach = pesachOf(civilYear);
    const PesachFacts after = pesachOf(civilYear + 1);
    const int p = pesachDayOfYear(civil, pesach);
    const CivilDay roshHashana = roshHashanaOf(pesach);
    const int r = dayOfYear(civil, roshHashana.month, roshHashana.day);
    const int a = civilYear + hebrewYearOfSpring;

    if (p <= n && n <= r) {
        // Between Pesach and the next Rosh Hashana: Nisan to Elul never vary,
        // so the common table serves; the position is then moved to the
        // year's own list.
        const YearMonths common = buildYearMonths(commonYearCode);
        const HebrewWalk at = walkHebrew(common, {commonNisanPosition, pesachDayOfMonth, pesach.pesachWeekday}, n - p);
        if (at.month > common.monthCount) {
            const YearMonths next = buildYearMonths(classifyYear(after, pesach.pesachWeekday));
            return hebrewDateOf(a + 1, next, {1, 1, at.weekdayCount});
        }
        const YearMonths own = buildYearMonths(classifyYear(pesach, before.pesachWeekday));
        const int leapMonthsBefore = own.monthCount - common.monthCount;
        HebrewDate date = hebrewDateOf(a, common, at);
        date.month += leapMonthsBefore;
        return date;
    }
    if (n > r) {
        const YearMonths next = buildYearMonths(classifyYear(after, pesach.pesachWeekday));
        const HebrewWalk at = walkHebrew(next, {1, 1, roshHashana.weekday}, n - r);
        return hebrewDateOf(a + 1, next, at);
    }
    // Before Pesach: the year began in the autumn of the civil year before.
    const YearMonths own = buildYearMonths(classifyYear(pesach, before.pesachWeekday));
    const CivilMonths previous = fillCivilMonths(civilYear - 1);
    const CivilDay previousRoshHashana = roshHashanaOf(before);
    const int rPrevious = dayOfYear(previous, previousRoshHashana.month, previousRoshHashana.day);
    const int days = (previous.civilYearLength - rPrevious) + n;
    const HebrewWalk at = walkHebrew(own, {1, 1, previousRoshHashana.weekday}, days);
    return hebrewDateOf(a, own, at);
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

int dayOfHebrewYear(const YearMonths& months, int month, int day) {
    for (int m = 1; m < month; ++m) day += months.length[m];
    return day;
}

CivilDate hebrewToCivil(const HebrewYearFacts& facts, int month, int day) {
    const int k = dayOfHebrewYear(facts.months, month, day);
    CivilMonths civil = fillCivilMonths(facts.civilYear);
    int civilMonth = facts.roshHashana.month;
    int civilDay = facts.roshHashana.day - 1;
    int weekdayCount = facts.roshHashana.weekday - 1;
    for (int i = 0; i < k; ++i) {
        ++civilDay;
        ++weekdayCount;
        if (civilDay > civil.length[civilMonth]) {
            civilDay = 1;
            if (++civilMonth > 12) {
                civilMonth = 1;
                civil = fillCivilMonths(civil.civilYear + 1);
            }
        }
    }
    return {civil.civilYear, civilMonth, civilDay, weekdayOfCount(weekdayCount)};
}

}  // namespace converter

/*
 * Works out a Hebrew year from a closed formula for the date of Passover. passoverStepJulian gives
 * the Julian day and weekday of Passover and the cycle remainder. passoverStep and passoverOf
 * shift that result to the Gregorian calendar. roshHashanaAfter moves on to Rosh Hashana. The
 * weekday distance to the next Passover then fixes the year's length, type and month table. The
 * civil-year list lays out every civil day so that Rosh Hashana can be found in it.
 */
#include "calendar/year.h"

#include <cmath>

namespace calendar {

PassoverStep passoverStepJulian(int civilYear) {
    const int hebrew = civilYear + springHebrewYearOffset;  // A: the Hebrew year whose Nisan falls in spring P
    const float A = static_cast<float>(hebrew);
    // a = (12A + 17) mod 19, taken from the fraction of the quotient.
    const float quotient = (12.0f * A + 17.0f) / 19.0f;
    const float fraction = quotient - std::floor(quotient);
    // Rounding fraction times 19 to the nearest whole number recovers the remainder despite the
    // float error in the quotient.
    const int a = static_cast<int>(std::floor(fraction * 19.0f + 0.5f));  // 0..18
    const int b = hebrew % 4;                                             // 0..3
    const float M =
        32.0441f + 1.55424f * static_cast<float>(a) + 0.25f * static_cast<float>(b) - 0.00317779f * A;  // about 14..61
    int d = static_cast<int>(std::floor(M));
    const float m = M - static_cast<float>(d);
    // In w, 0 is the Sabbath, 1 Sunday, 2 Monday and so on up to 6, Friday.
    int w = (d + 3 * hebrew + 5 * b + 5) % 7;  // 0..6, 0 = Sabbath
    // A Monday, Wednesday or Friday moves to the next day. Friday (6) then becomes 7, which
    // passoverStep reads as the Sabbath, the same as 0.
    if (w == 2 || w == 4 || w == 6) {
        d += 1;
        w += 1;
    } else if (w == 1 && a > 6 && m >= 0.6329f) {
        d += 2;
        w += 2;
    } else if (w == 0 && a > 11 && m >= 0.8977f) {
        d += 1;
        w += 1;
    }
    return {d, w, a};
}

int dayOfYear(std::span<const int> monthLengths, int month, int day) {
    // Adds the lengths of months 1 through month - 1. Day 5 of place 3 after months of 30 and 29
    // gives 5 + 59 = 64.
    for (int m = 1; m < month; ++m) day += monthLengths[static_cast<std::size_t>(m)];
    return day;
}

PassoverStep passoverStep(int civilYear, int gregorianShift) {
    PassoverStep step = passoverStepJulian(civilYear);
    step.day += gregorianShift;
    // fromSabbathZero turns both 0 and 7 into number 7, the Sabbath.
    step.weekday = Weekday::fromSabbathZero(step.weekday).number();
    return step;
}

int gregorianShiftOf(int civilYear) {
    // The formula's Julian date moves by one day less for each century
    // before 1900.
    if (civilYear <= 1699) return julianToGregorian - 3;
    if (civilYear <= 1799) return julianToGregorian - 2;
    if (civilYear <= 1899) return julianToGregorian - 1;
    return julianToGregorian;
}

PassoverStep passoverOf(int civilYear) { return passoverStep(civilYear, gregorianShiftOf(civilYear)); }

// Passover to the next Passover spans one Hebrew year, so the distance is the length mod 7. The
// lengths 353, 354, 355, 383, 384 and 385 give 3, 4, 5, 5, 6 and 0, and only 5 needs the leap
// flag.
int yearLengthOf(int distance, bool leap) {
    switch (distance) {
    case 0:
    case 7: return 385;
    case 6: return 384;
    case 5: return leap ? 383 : 355;
    case 4: return 354;
    default: return 353;
    }
}

// 12..18 is seven values, the seven leap years of each cycle of 19.
bool isLeapRemainder(int remainder) { return remainder >= 12; }

int yearTypeOf(const YearType& type) {
    for (std::size_t i = 0; i < YearTypes.size(); ++i)
        if (YearTypes[i] == type) return static_cast<int>(i) + 1;
    return 0;
}

RoshHashanaDate roshHashanaAfter(int passoverDay, int passoverWeekday) {
    // March d or April d - 31 is followed 163 days later by September d - 21.
    const int septemberDay = passoverDay - 21;  // 5..35
    // 163 days move the weekday two on: a Thursday (5) gives the Sabbath (7), and a Sabbath gives
    // Monday.
    const Weekday weekday = Weekday(passoverWeekday) + 2;
    if (septemberDay > 30) return {10, septemberDay - 30, weekday};
    return {9, septemberDay, weekday};
}

HebrewYear computeYear(int civilYear) {
    HebrewYear y;
    y.hebrewYear = civilYear + hebrewYearOffset;
    const PassoverStep spring = passoverStep(civilYear);
    y.passoverWeekday = Weekday(spring.weekday);

    const RoshHashanaDate roshHashana = roshHashanaAfter(spring.day, spring.weekday);
    y.roshHashanaMonth = roshHashana.month;
    y.roshHashanaDay = roshHashana.day;
    y.roshHashanaWeekday = roshHashana.weekday;
    // Steps back day - 1 days. A Rosh Hashana on Thursday the 5th puts the 1st on a Sunday.
    y.firstWeekday = y.roshHashanaWeekday + (1 - y.roshHashanaDay);

    const PassoverStep next = passoverStep(civilYear + 1);
    y.nextPassoverWeekday = Weekday(next.weekday);
    y.cycleRemainder = next.remainder;
    y.leap = isLeapRemainder(next.remainder);

    const int distance = y.nextPassoverWeekday - y.passoverWeekday;  // the year's length modulo 7
    y.yearLength = yearLengthOf(distance, y.leap);
    y.monthCount = isLeapLength(y.yearLength) ? 13 : 12;
    // A combination that is not in YearTypes gives type 0.
    y.yearType = yearTypeOf({y.roshHashanaWeekday, y.yearLength, y.nextPassoverWeekday});
    return y;
}

MonthTable buildMonthTable(bool leap, int yearLength) {
    MonthTable t;
    t.monthCount = leap ? 13 : 12;
    using enum HebrewMonth;
    static constexpr std::array<HebrewMonth, 12> commonNames{tishri, cheshvan, kislev, tevet,  shvat, adar,
                                                             nisan,  iyar,     sivan,  tammuz, av,    elul};
    static constexpr std::array<HebrewMonth, 13> leapNames{tishri, cheshvan, kislev, tevet,  shvat, adar1, adar2,
                                                           nisan,  iyar,     sivan,  tammuz, av,    elul};
    static constexpr std::array<int, 12> commonLengths{30, 29, 29, 29, 30, 29, 30, 29, 30, 29, 30, 29};
    static constexpr std::array<int, 13> leapLengths{30, 29, 29, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29};
    for (int k = 1; k <= t.monthCount; ++k) {
        t.month[k] = leap ? leapNames[k - 1] : commonNames[k - 1];
        t.length[k] = leap ? leapLengths[k - 1] : commonLengths[k - 1];
    }
    // The tables hold the shortest years, 353 and 383 days, with Cheshvan and Kislev at 29. One
    // extra day goes to Kislev, and two extra days make both months 30.
    const int daysOverShortest = yearLength - (leap ? 383 : 353);  // 0, 1 or 2
    if (daysOverShortest >= 1) t.length[3] = 30;                   // Kislev
    if (daysOverShortest == 2) t.length[2] = 30;                   // Cheshvan
    return t;
}

bool isGregorianLeap(int civilYear) { return (civilYear % 4 == 0 && civilYear % 100 != 0) || civilYear % 400 == 0; }

int civilMonthLength(int civilYear, int month) {
    static constexpr std::array<int, 13> lengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February of a leap year has 29 days. Index 0 of the table is a placeholder, so month must be
    // 1..12.
    return month == 2 && isGregorianLeap(civilYear) ? 29 : lengths[static_cast<std::size_t>(month)];
}

CivilYearList buildCivilYearAfter(int requestedYear) {
    CivilYearList list;
    list.civilYear = requestedYear + 1;
    int i = 0;
    for (int m = 1; m <= 12; ++m) {
        list.civilMonthLength[m] = civilMonthLength(list.civilYear, m);
        // The pre-increment puts 1 January at index 1, leaving index 0 unused. A leap year fills
        // up to index 366.
        for (int day = 1; day <= list.civilMonthLength[m]; ++day) list.dates[++i] = {m, day};
    }
    list.daysInCivilYear = i;
    return list;
}

int findRoshHashanaSlot(const CivilYearList& list, MonthDay roshHashana) {
    // Rosh Hashana falls in September or October, and 1 September is slot 244 or 245, so the
    // search can start at 240. It returns 0 when no day matches.
    for (int i = 240; i <= list.daysInCivilYear; ++i)
        if (list.dates[i] == roshHashana) return i;
    return 0;
}

}  // namespace calendar

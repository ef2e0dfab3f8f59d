/*
 * Checks computeYear, which for a civil year gives the Hebrew year beginning in it: Rosh Hashana's
 * weekday and civil date, the year's length, the next Passover's weekday and a type number. The
 * results are compared against hand-worked years and a sweep of 1901 to 2099. The type number is a
 * 1-based index into YearTypes, fixed by weekday, length and Passover weekday. Further tests cover
 * passoverStep, a year's month table, the day list of a civil year and Weekday arithmetic.
 */
#include "calendar/year.h"

#include <gtest/gtest.h>

#include <set>

#include "month_names.h"

using namespace calendar;

namespace {
// One hand-worked year: civil year, the Hebrew year beginning in it, Rosh Hashana's weekday, civil
// month and day, the year's length, the next Passover's weekday and the type number.
struct WorkedYear {
    int civil, hebrew;
    Weekday weekday;
    int month, day, length;
    Weekday passover;
    int type;
};
constexpr WorkedYear workedYears[] = {
    {1901, 5662, sabbath, 9, 14, 383, tuesday, 10}, {1932, 5693, sabbath, 10, 1, 355, tuesday, 7},
    {1948, 5709, monday, 10, 4, 355, thursday, 5},  {2013, 5774, thursday, 9, 5, 385, tuesday, 13},
    {2024, 5785, thursday, 10, 3, 355, sunday, 6},  {2032, 5793, monday, 9, 6, 383, thursday, 8},
    {2062, 5823, thursday, 10, 5, 354, sabbath, 4}, {2099, 5860, tuesday, 9, 15, 384, sabbath, 11},
};
}  // namespace

TEST(ComputeYear, WorkedYears) {
    for (const auto& w : workedYears) {
        SCOPED_TRACE(w.civil);
        const HebrewYear y = computeYear(w.civil);
        EXPECT_EQ(y.hebrewYear, w.hebrew);
        EXPECT_EQ(y.roshHashanaWeekday.number(), w.weekday.number());
        EXPECT_EQ(y.roshHashanaMonth, w.month);
        EXPECT_EQ(y.roshHashanaDay, w.day);
        EXPECT_EQ(y.yearLength, w.length);
        EXPECT_EQ(y.nextPassoverWeekday, w.passover);
        EXPECT_EQ(y.yearType, w.type);
        // Type minus one indexes YearTypes, whose entry must repeat the year's weekday, length and
        // Passover weekday.
        EXPECT_EQ(YearTypes[static_cast<std::size_t>(w.type - 1)], (YearType{w.weekday, w.length, w.passover}));
    }
}

TEST(PassoverStep, Of2024And2025) {
    const PassoverStep p2024 = passoverStep(2024);
    EXPECT_EQ(p2024.day, 54);  // April 23
    // passoverStep counts weekdays from the Sabbath as 0, so 3 is Tuesday, the weekday of 23 April
    // 2024, and 1 is Sunday.
    EXPECT_EQ(p2024.weekday, 3);
    EXPECT_EQ(passoverStep(2025).weekday, 1);
}

// Civil years 19 apart hold the same place in the cycle, and remainder 12 marks a leap year of 13
// months.
TEST(ComputeYear, RemainderTwelveYearsAreLeap) {
    for (int civil : {1918, 1937, 1956, 1975, 1994, 2013, 2032, 2051, 2070, 2089}) {
        SCOPED_TRACE(civil);
        const HebrewYear y = computeYear(civil);
        EXPECT_EQ(y.cycleRemainder, 12);
        EXPECT_TRUE(y.leap);
        EXPECT_EQ(y.monthCount, 13);
    }
    // Only these four are checked for 383 days; a leap year may also have 384 or 385.
    for (int civil : {1918, 2032, 2051, 2070}) EXPECT_EQ(computeYear(civil).yearLength, 383) << civil;
}

TEST(ComputeYear, OctoberFirstRoshHashana) {
    for (int civil : {1932, 1951, 1970, 2046, 2065}) {
        const HebrewYear y = computeYear(civil);
        // When Rosh Hashana is 1 October, the weekday of its civil month's first day is Rosh
        // Hashana's own.
        EXPECT_EQ(y.roshHashana(), (MonthDay{10, 1})) << civil;
        EXPECT_EQ(y.firstWeekday.number(), y.roshHashanaWeekday.number()) << civil;
    }
}

TEST(ComputeYear, SweepGivesAllFourteenTypesAndConsistentDates) {
    std::set<int> types;
    // Start past the extremes so the first year replaces both.
    MonthDay earliest{12, 31}, latest{1, 1};
    for (int civil = 1901; civil <= 2099; ++civil) {
        SCOPED_TRACE(civil);
        const HebrewYear y = computeYear(civil);
        ASSERT_GE(y.yearType, 1);
        types.insert(y.yearType);
        earliest = std::min(earliest, y.roshHashana());
        latest = std::max(latest, y.roshHashana());
        // firstWeekday is the weekday of the 1st of Rosh Hashana's civil month, and adding the day
        // minus one reaches Rosh Hashana.
        EXPECT_EQ((y.firstWeekday + (y.roshHashanaDay - 1)).number(), y.roshHashanaWeekday.number());
        if (civil == 2099) continue;  // the shift of 13 days ends in February 2100
        // The next Rosh Hashana lies yearLength days later.
        const HebrewYear next = computeYear(civil + 1);
        // Weekday addition wraps mod 7, so adding the length lands on next year's Rosh Hashana
        // weekday; for example, Thursday + 355 is Tuesday.
        EXPECT_EQ((y.roshHashanaWeekday + y.yearLength).number(), next.roshHashanaWeekday.number());
        // A Hebrew year's length equals the civil days between its two Rosh Hashanas.
        const auto dayOfYear = [](int year, MonthDay date) {
            // Day of the civil year, with 1 January as 1.
            int n = date.day;
            for (int m = 1; m < date.month; ++m) n += civilMonthLength(year, m);
            return n;
        };
        const int nextDay = dayOfYear(civil + 1, next.roshHashana());
        // Subtracting this civil year's length counts this Rosh Hashana back from next 1 January.
        // For 2024, 3 October is day 277, giving −89, and 23 September 2025 is day 266, a span of
        // 355.
        const int thisDay = dayOfYear(civil, y.roshHashana()) - (isGregorianLeap(civil) ? 366 : 365);
        EXPECT_EQ(nextDay - thisDay, y.yearLength);
    }
    // All fourteen types occur, and Rosh Hashana stays between 5 September and 5 October.
    EXPECT_EQ(types.size(), 14u);
    EXPECT_EQ(earliest, (MonthDay{9, 5}));
    EXPECT_EQ(latest, (MonthDay{10, 5}));
}

TEST(MonthTable, CommonAndLeapColumns) {
    const MonthTable common = buildMonthTable(false, 354);
    EXPECT_EQ(common.monthCount, 12);
    EXPECT_EQ(test_text::monthName(common, 6), "ADAR");
    EXPECT_EQ(test_text::monthName(common, 7), "NISAN");
    // Places are 1-based, so 2 is Cheshvan and 3 Kislev, with 29 and 30 days in a 354-day year; in
    // a 385-day year both have 30.
    EXPECT_EQ(common.length[2], 29);
    EXPECT_EQ(common.length[3], 30);
    const MonthTable leap = buildMonthTable(true, 385);
    EXPECT_EQ(test_text::monthName(leap, 6), "ADAR 1");
    EXPECT_EQ(leap.length[6], 30);
    EXPECT_EQ(test_text::monthName(leap, 7), "ADAR 2");
    EXPECT_EQ(test_text::monthName(leap, 13), "ELUL");
    EXPECT_EQ(leap.length[2], 30);
    EXPECT_EQ(leap.length[3], 30);
    for (int length : {353, 354, 355, 383, 384, 385}) {
        // Lengths above 360 are taken as leap, splitting 353–355 from 383–385, and each table's
        // months must add up to the year's length.
        const MonthTable t = buildMonthTable(length > 360, length);
        int total = 0;
        for (int k = 1; k <= t.monthCount; ++k) total += t.length[k];
        EXPECT_EQ(total, length);
    }
}

TEST(CivilYearList, LeapAndCommonYears) {
    // The list is built for the year after the one passed, and dates are indexed by 1-based day
    // slots.
    const CivilYearList of2025 = buildCivilYearAfter(2024);
    EXPECT_EQ(of2025.civilYear, 2025);
    EXPECT_EQ(of2025.daysInCivilYear, 365);
    EXPECT_EQ(of2025.dates[1], (MonthDay{1, 1}));
    EXPECT_EQ(of2025.dates[365], (MonthDay{12, 31}));
    // 3 October is slot 276 in common 2025: 273 days through September plus 3.
    EXPECT_EQ(findRoshHashanaSlot(of2025, {10, 3}), 276);
    const CivilYearList of2100 = buildCivilYearAfter(2099);
    // 2100 is a century year not divisible by 400, so it is common; 2000 is leap, so slot 60 is 29
    // February.
    EXPECT_EQ(of2100.daysInCivilYear, 365);
    EXPECT_EQ(of2100.civilMonthLength[2], 28);
    const CivilYearList of2000 = buildCivilYearAfter(1999);
    EXPECT_EQ(of2000.daysInCivilYear, 366);
    EXPECT_EQ(of2000.dates[60], (MonthDay{2, 29}));
}

TEST(Weekday, DaysLaterAndEarlierAndBothNumberings) {
    // Addition wraps in both directions.
    static_assert(sabbath + 1 == sunday && sunday + -1 == sabbath);
    static_assert(monday + 13 == sunday && friday + -8 == thursday && tuesday + 0 == tuesday);
    // 355 is 50 weeks and 5 days, so Thursday goes to Tuesday forward and to the Sabbath backward.
    static_assert(thursday + 355 == tuesday && thursday + -355 == sabbath);
    // a − b counts days forward from b to a, from 0 to 6, so tuesday − thursday is 5.
    static_assert(tuesday - thursday == 5 && thursday - tuesday == 2 && sabbath - sabbath == 0);
    // The Passover formula counts from the Sabbath as 0.
    static_assert(Weekday::fromSabbathZero(0) == sabbath && Weekday::fromSabbathZero(1) == sunday &&
                  Weekday::fromSabbathZero(6) == friday);
    // number() runs from 1 for Sunday to 7 for the Sabbath, and prefix ++ returns the new day,
    // wrapping from 7 to 1.
    for (int number = 1; number <= 7; ++number) EXPECT_EQ(Weekday(number).number(), number);
    Weekday day = friday;
    EXPECT_EQ((++day).number(), 7);
    EXPECT_EQ((++day).number(), 1);
}

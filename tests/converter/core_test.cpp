/*
 * Checks the date converter against known answers: civilToHebrew and hebrewToCivil in both
 * directions on a table of dates, hebrewYearFacts, passoverOf and gregorianShiftOf, civil month
 * lengths, a walk over every civil day of the range and an included cross-check table. Hebrew
 * months appear two ways, by position in the year's month table, which shifts in leap years, and
 * by name number, so each check states which one it compares.
 */
#include "converter/core.h"

#include <gtest/gtest.h>

using namespace converter;

namespace {
// Name indexes of the months, 1..14.
enum Name { tishri = 1, cheshvan, kislev, tevet, shvat, adar, adarI, adarII, nisan, iyar, sivan, tammuz, av, elul };
// Weekday numbers run from sunday 1 to shabbat 7, the values weekday.number() is compared with.
enum Weekday { sunday = 1, monday, tuesday, wednesday, thursday, friday, shabbat };

// Position goes into the date and name is cast to HebrewMonth, so a wrong month table is caught
// even where position and day agree.
HebrewDay hebrewDay(int year, int position, int name, int day, int weekday) {
    return {year, {position, day}, static_cast<calendar::HebrewMonth>(name), calendar::Weekday(weekday)};
}
CivilDay civilDay(int year, int month, int day, int weekday) {
    return {{year, month, day}, calendar::Weekday(weekday)};
}

struct Conversion {
    int civilYear, civilMonth, civilDay;
    int hebrewYear, position, name, hebrewDay, weekday;
};

// Both directions: the civil date gives the Hebrew date, and that Hebrew
// date (year, month position, day) gives the civil date back.
constexpr Conversion conversions[] = {
    {2023, 9, 16, 5784, 1, tishri, 1, shabbat},  // the date is the Rosh Hashana of its civil year
    {2024, 4, 23, 5784, 8, nisan, 15, tuesday},  // Nisan is month 8 in a leap year
    {2024, 3, 10, 5784, 6, adarI, 30, sunday},    {2024, 3, 11, 5784, 7, adarII, 1, monday},
    {1584, 1, 1, 5344, 4, tevet, 17, sunday},      // first day of the range
    {2099, 12, 31, 5860, 4, tevet, 19, thursday},  // last day of the civil range
    {1900, 3, 1, 5660, 6, adarI, 30, thursday},    // before the Pesach of 1900
    {1700, 4, 3, 5460, 7, nisan, 14, shabbat},     // 1700 has no February 29
    {1801, 1, 1, 5561, 4, tevet, 16, thursday},   {1901, 1, 1, 5661, 4, tevet, 10, tuesday},
    {1633, 11, 3, 5394, 3, kislev, 1, thursday},  // 383 days: only the leap test tells it from 355
    {1583, 9, 17, 5344, 1, tishri, 1, shabbat},   // before the stated validity, still right
    {2100, 2, 28, 5860, 6, adarI, 19, sunday},    {2100, 3, 1, 5860, 6, adarI, 20, monday},  // 2100 is a common year
    {2024, 10, 3, 5785, 1, tishri, 1, thursday},  {2025, 4, 13, 5785, 7, nisan, 15, sunday},
    {2025, 9, 22, 5785, 12, elul, 29, monday},  // day before Rosh Hashana, walked from Pesach
};
}  // namespace

TEST(CivilToHebrew, Examples) {
    for (const Conversion& c : conversions) {
        if (c.civilYear == 2100 && c.civilMonth > 2) continue;  // beyond the civil walk's range
        SCOPED_TRACE(testing::Message() << c.civilYear << "-" << c.civilMonth << "-" << c.civilDay);
        EXPECT_EQ(civilToHebrew(c.civilYear, c.civilMonth, c.civilDay),
                  hebrewDay(c.hebrewYear, c.position, c.name, c.hebrewDay, c.weekday));
    }
}

TEST(HebrewToCivil, Examples) {
    for (const Conversion& c : conversions) {
        SCOPED_TRACE(testing::Message() << c.hebrewYear << " " << c.position << "/" << c.hebrewDay);
        const HebrewYearFacts facts = hebrewYearFacts(c.hebrewYear);
        // Confirms the row's position points at its named month in that year, e.g. 5784 position 7
        // is adarII, before the day is converted.
        EXPECT_EQ(calendar::nameNumberOf(facts.months.month[c.position]), c.name);
        EXPECT_EQ(hebrewToCivil(facts, c.position, c.hebrewDay),
                  civilDay(c.civilYear, c.civilMonth, c.civilDay, c.weekday));
    }
}

TEST(HebrewYearFacts, YearsOfTheDialogExamples) {
    struct Expected {
        // A zero length ends the checks after Rosh Hashana, as for 5344; a zero pesachWeekday
        // skips only that check, as for 5860.
        int year, civilYear, rhMonth, rhDay, rhWeekday, length, pesachWeekday, monthCount, cheshvan, kislev;
    };
    constexpr Expected years[] = {
        {5784, 2023, 9, 16, shabbat, 383, tuesday, 13, 29, 29},
        {5785, 2024, 10, 3, thursday, 355, sunday, 12, 30, 30},
        {5344, 1583, 9, 17, shabbat, 0, 0, 0, 0, 0},
        {5860, 2099, 9, 15, tuesday, 384, 0, 13, 29, 30},
    };
    for (const Expected& e : years) {
        SCOPED_TRACE(e.year);
        const HebrewYearFacts f = hebrewYearFacts(e.year);
        EXPECT_EQ(f.civilYear, e.civilYear);
        EXPECT_EQ(f.roshHashana.month, e.rhMonth);
        EXPECT_EQ(f.roshHashana.day, e.rhDay);
        EXPECT_EQ(f.roshHashana.weekday.number(), e.rhWeekday);
        if (e.length == 0) continue;
        EXPECT_EQ(f.yearLength, e.length);
        if (e.pesachWeekday) {
            EXPECT_EQ(f.pesachWeekday.number(), e.pesachWeekday);
        }
        EXPECT_EQ(f.months.monthCount, e.monthCount);
        // Indexes 2 and 3 are Cheshvan and Kislev: both 29 in the 383-day 5784, both 30 in the
        // 355-day 5785, and 29 and 30 in 5860.
        EXPECT_EQ(f.months.length[2], e.cheshvan);
        EXPECT_EQ(f.months.length[3], e.kislev);
    }
    const calendar::MonthTable leap = hebrewYearFacts(5784).months;
    EXPECT_EQ(leap.month[6], calendar::HebrewMonth::adar1);
    EXPECT_EQ(leap.length[6], 30);
    EXPECT_EQ(leap.month[7], calendar::HebrewMonth::adar2);
    EXPECT_EQ(leap.length[7], 29);
}

TEST(HebrewYearFacts, RemainderTwelveYearsAreLeapOf383Days) {
    for (int year : {5394, 5432, 5546, 5565, 5584, 5641, 5679, 5793, 5812, 5831}) {
        SCOPED_TRACE(year);
        // passoverOf takes a civil year: 5394 - 3760 gives 1634, the civil year of that Hebrew
        // year's Pesach.
        EXPECT_EQ(passoverOf(year - 3760).remainder, 12);
        EXPECT_EQ(hebrewYearFacts(year).yearLength, 383);
    }
}

TEST(PassoverOf, CenturyShiftMovesOnlyTheDay) {
    for (int year : {1583, 1650, 1699, 1700, 1750, 1850, 1899, 1950, 2099}) {
        const calendar::PassoverStep shifted = passoverOf(year);
        const int shift = gregorianShiftOf(year);
        EXPECT_EQ(shift, year < 1700 ? 10 : year < 1800 ? 11 : year < 1900 ? 12 : 13);
        // 15 Nisan is where the civil walk lands on the Pesach day.
        const int month = shifted.day > 31 ? 4 : 3;
        // shifted.day counts on past the end of March: 54 gives April 23, while 25 stays March 25.
        const int day = shifted.day > 31 ? shifted.day - 31 : shifted.day;
        const HebrewDay date = civilToHebrew(year, month, day);
        EXPECT_EQ(date.month, calendar::HebrewMonth::nisan);
        EXPECT_EQ(date.date.day, 15);
        EXPECT_EQ(date.weekday.number(), shifted.weekday);
    }
}

TEST(CivilMonths, FebruaryOfCenturyYears) {
    for (auto [year, february] :
         {std::pair{1600, 29}, {1700, 28}, {1800, 28}, {1900, 28}, {2000, 29}, {2100, 28}, {2024, 29}, {2023, 28}}) {
        const CivilMonths months = fillCivilMonths(year);
        EXPECT_EQ(months.length[2], february) << year;
        // The 337 days outside February make 365 or 366; 1700, 1800, 1900 and 2100 are common
        // years because they are not divisible by 400.
        EXPECT_EQ(months.civilYearLength, 337 + february) << year;
    }
    // For 2024, January's 31 and February's 29 come before March 1, so 31 + 29 + 1 = 61.
    EXPECT_EQ(calendar::dayOfYear(fillCivilMonths(2024).length, 3, 1), 61);
    EXPECT_EQ(calendar::dayOfYear(fillCivilMonths(2023).length, 12, 31), 365);
}

// Every civil day of the range: the weekday and the Hebrew date each advance
// by one day, and the Hebrew date converts back to the same civil day.
TEST(Sweep, EveryCivilDayRoundTrips) {
    // Starts on 1583-09-17, Rosh Hashana of 5344, so the first expected step begins from Tishri 1.
    int year = 1583, month = 9, day = 17;
    HebrewDay previous = civilToHebrew(year, month, day);
    HebrewYearFacts facts = hebrewYearFacts(previous.year);
    int failures = 0;
    auto advanceCivil = [&] {
        const CivilMonths months = fillCivilMonths(year);
        if (++day > months.length[static_cast<std::size_t>(month)]) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    };
    for (;;) {
        advanceCivil();
        // The walk stops on reaching 2100-03-01, so 2100-02-28 is the last day converted.
        if (year == 2100 && month == 3) break;
        const HebrewDay date = civilToHebrew(year, month, day);
        // facts is refreshed only when the Hebrew year changes; it serves both the name lookup and
        // the conversion back.
        if (date.year != facts.hebrewYear) facts = hebrewYearFacts(date.year);

        HebrewDay expected = previous;
        ++expected.weekday;
        // The previous day's own year table decides the rollover: a day past the month's length
        // moves to day 1 of the next position, and past monthCount to position 1 of the next year,
        // e.g. Elul 29 5785 becomes Tishri 1 5786.
        const calendar::MonthTable& before = hebrewYearFacts(previous.year).months;
        if (++expected.date.day > before.lengthOf(expected.date.month)) {
            expected.date.day = 1;
            if (++expected.date.month > before.monthCount) {
                expected.date.month = 1;
                ++expected.year;
            }
        }
        // The name comes from the current year's table, since after a rollover the position
        // belongs to the new year.
        expected.month = facts.months.nameOf(expected.date.month);

        const CivilDay back = hebrewToCivil(facts, date.date.month, date.date.day);
        // A day fails if the Hebrew date did not advance by exactly one or the reverse conversion
        // does not land on the same civil day and weekday.
        if (date != expected || back != CivilDay{{year, month, day}, date.weekday}) {
            ADD_FAILURE() << year << "-" << month << "-" << day << ": " << date.year << " " << date.date.month << "/"
                          << date.date.day << " weekday " << date.weekday.number() << ", back " << back.date.year << "-"
                          << back.date.month << "-" << back.date.day;
            if (++failures == 10) return;
        }
        previous = date;
    }
    // The walk must end on Adar I 19 5860, the Hebrew date of 2100-02-28, a Sunday.
    EXPECT_EQ(previous, hebrewDay(5860, 6, adarI, 19, sunday));
}

namespace {
// Unlike Conversion, a row gives the month by name number only, compared through nameNumberOf.
struct CrossCheck {
    int civilYear, civilMonth, civilDay, hebrewYear, name, hebrewDay, weekday;
};
constexpr CrossCheck crossChecks[] = {
#include "crosscheck_dates.inc"
};
}  // namespace

// Dates spread over the range, compared with the independent calendar of
// @hebcal/core (table generated by tests/crosscheck/converter_dates.mjs).
TEST(CrossCheck, AgreesWithIndependentCalendar) {
    for (const CrossCheck& c : crossChecks) {
        SCOPED_TRACE(testing::Message() << c.civilYear << "-" << c.civilMonth << "-" << c.civilDay);
        const HebrewDay date = civilToHebrew(c.civilYear, c.civilMonth, c.civilDay);
        EXPECT_EQ(date.year, c.hebrewYear);
        EXPECT_EQ(calendar::nameNumberOf(date.month), c.name);
        EXPECT_EQ(date.date.day, c.hebrewDay);
        EXPECT_EQ(date.weekday.number(), c.weekday);
        EXPECT_EQ(hebrewToCivil(hebrewYearFacts(date.year), date.date.month, date.date.day),
                  civilDay(c.civilYear, c.civilMonth, c.civilDay, c.weekday));
    }
}

// Whole Hebrew dates and their civil days, the Hebrew numerals and the words
// of a date.
#include "calendar/hebrew_date.h"

#include <gtest/gtest.h>

#include "calendar/date_words.h"
#include "calendar/hebrew_numerals.h"
#include "month_names.h"

using namespace calendar;
using enum HebrewMonth;

namespace {

// The capitals are made from the names when compiled.
static_assert(calendar::EnglishMonthCapitals[0] == "TISHRI" && calendar::EnglishMonthCapitals[7] == "ADAR II" &&
              calendar::EnglishMonthCapitals[13] == "ELUL");

// From an independent calendar library.
constexpr struct {
    // The civil day, as year, month and day.
    CivilDate civil;
    // The Hebrew date published for that civil day.
    FullHebrewDate hebrew;
} publishedDates[] = {
    {{1583, 9, 17}, {5344, tishri, 1}},                                       // the first dated day
    {{1600, 3, 1}, {5360, adar, 15}},    {{1752, 9, 14}, {5513, tishri, 6}},  // the first Gregorian day in Britain
    {{1901, 9, 14}, {5662, tishri, 1}},  {{1948, 5, 14}, {5708, iyar, 5}},
    {{1995, 11, 24}, {5756, kislev, 1}}, {{2000, 1, 1}, {5760, tevet, 23}},
    {{2024, 3, 22}, {5784, adar2, 12}},  {{2026, 10, 4}, {5787, tishri, 23}},
    {{2026, 12, 14}, {5787, tevet, 4}},  {{2099, 12, 31}, {5860, tevet, 19}},
    {{2100, 10, 3}, {5860, elul, 29}},  // the last dated day
};
}  // namespace

// Checking published values in each direction catches errors a round trip alone could miss, since
// the two conversions might be wrong in matching ways.
TEST(HebrewDate, PublishedDatesBothWays) {
    for (const auto& p : publishedDates) {
        // The trace names the civil date of a failing pair.
        SCOPED_TRACE(testing::Message() << p.civil.year << '-' << p.civil.month << '-' << p.civil.day);
        EXPECT_EQ(hebrewDateOf(p.civil), p.hebrew);
        EXPECT_EQ(civilDateOf(p.hebrew), p.civil);
    }
}

// Walks about 189,000 civil days from the first to the last dated day. Each day must convert,
// convert back to itself, and have a Hebrew day that is the previous one plus 1 or the 1st of a
// month.
TEST(HebrewDate, EveryDayOfTheDatedYearsGoesBothWays) {
    const auto first = daysOf({1583, 9, 17});
    const auto last = daysOf({2100, 10, 3});
    std::optional<FullHebrewDate> previous;
    for (auto day = first; day <= last; day += std::chrono::days{1}) {
        const std::optional<FullHebrewDate> hebrew = hebrewDateOf(civilDateAt(day));
        // On failure, prints how many days past the first dated day it happened.
        ASSERT_TRUE(hebrew) << (day - first).count();
        ASSERT_EQ(civilDateOf(*hebrew), civilDateAt(day));
        if (previous) {
            ASSERT_TRUE(hebrew->day == previous->day + 1 || hebrew->day == 1);
        }
        previous = hebrew;
    }
}

// The dated days run from 17 September 1583 to 3 October 2100. The days just outside, far-off
// years and impossible civil dates all give nothing.
TEST(HebrewDate, OutsideTheDatedYearsOrTheCalendarThereIsNoDate) {
    EXPECT_FALSE(hebrewDateOf({1583, 9, 16}));
    EXPECT_FALSE(hebrewDateOf({2100, 10, 4}));
    EXPECT_FALSE(hebrewDateOf({1000, 1, 1}));
    EXPECT_FALSE(hebrewDateOf({9000, 1, 1}));
    EXPECT_FALSE(hebrewDateOf({2023, 2, 29}));
    EXPECT_FALSE(hebrewDateOf({2024, 13, 1}));
    // 29 Elul 5343 is the day before 1 Tishri 5344, the first dated day, and 1 Tishri 5861 is the
    // day after 29 Elul 5860, the last.
    EXPECT_FALSE(civilDateOf({5343, elul, 29}));
    EXPECT_FALSE(civilDateOf({5861, tishri, 1}));
}

TEST(HebrewDate, DaysAYearLacksHaveNoCivilDate) {
    // 5784: a leap year of 383 days; 5785: a common year of 355 days.
    EXPECT_EQ(hebrewYearShape(5784).length, 383);
    EXPECT_FALSE(civilDateOf({5784, cheshvan, 30}));
    EXPECT_FALSE(civilDateOf({5784, adar, 1}));
    EXPECT_TRUE(civilDateOf({5784, adar1, 30}));
    EXPECT_EQ(hebrewYearShape(5785).length, 355);
    EXPECT_TRUE(civilDateOf({5785, cheshvan, 30}));
    EXPECT_FALSE(civilDateOf({5785, adar1, 1}));
    EXPECT_FALSE(civilDateOf({5785, adar, 30}));
    // Day 0 belongs to no month.
    EXPECT_FALSE(civilDateOf({5785, nisan, 0}));
}

// Letter values add up. A single letter takes a geresh, and with several letters the gershayim
// stand before the last one: 999 is 400 + 400 + 100 + 90 + 9. 15 and 16 are written 9 + 6 and 9 +
// 7.
TEST(HebrewNumeral, MarksAndTheLettersOfFifteenAndSixteen) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {1, "א׳"},   {10, "י׳"},    {11, "י״א"},   {15, "ט״ו"}, {16, "ט״ז"},  {23, "כ״ג"},     {30, "ל׳"},
        {100, "ק׳"}, {115, "קט״ו"}, {176, "קע״ו"}, {400, "ת׳"}, {500, "ת״ק"}, {999, "תתקצ״ט"},
    };
    for (const auto& c : cases) EXPECT_EQ(hebrewNumeral(c.number), c.text) << c.number;
    // Only 1 to 999 have a numeral; 0 and 1000 give an empty string.
    EXPECT_EQ(hebrewNumeral(0), "");
    EXPECT_EQ(hebrewNumeral(1000), "");
    // Years without their thousands; a year of whole hundreds takes the gershayim too.
    EXPECT_EQ(hebrewYearNumeral(5787), "תשפ״ז");
    EXPECT_EQ(hebrewYearNumeral(5715), "תשט״ו");
    // Without its thousands 5700 is 700, written 400 + 300, and a year of whole hundreds still
    // takes the gershayim.
    EXPECT_EQ(hebrewYearNumeral(5700), "ת״ש");
    EXPECT_EQ(hebrewYearNumeral(5800), "ת״ת");
    EXPECT_EQ(hebrewYearNumeral(5760), "תש״ס");
}

// The capitals form uses the month names in upper case, and the Hebrew form writes both day and
// year as numerals.
TEST(DateWords, EnglishAndHebrew) {
    EXPECT_EQ(hebrewDateEnglish({5787, tishri, 23}), "23 Tishri 5787");
    EXPECT_EQ(hebrewDateEnglish({5787, tishri, 23}, LetterCase::capitals), "23 TISHRI 5787");
    EXPECT_EQ(hebrewDateEnglish({5784, adar2, 14}, LetterCase::capitals), "14 ADAR II 5784");
    EXPECT_EQ(hebrewDateHebrew({5787, tishri, 23}), "כ״ג תשרי תשפ״ז");
    EXPECT_EQ(hebrewDateHebrew({5784, adar1, 1}), "א׳ אדר א׳ תשפ״ד");
    EXPECT_EQ(hebrewDateHebrew({5785, cheshvan, 30}), "ל׳ חשון תשפ״ה");
}

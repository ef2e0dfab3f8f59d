// The day plan: which time mark each day carries, what a Sabbath reads and
// which month a Rosh Chodesh names, decided before the grid lays anything out.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "almanac_heb/israel_edition.h"
#include "grid_fixtures.h"

using namespace almanac;
using namespace grid_test;

namespace {

using calendar::HebrewMonth;
constexpr int sunday = 1, wednesday = 4, thursday = 5, friday = 6, sabbath = 7;

const char* markName(TimeMark mark) {
    switch (mark) {
    case TimeMark::none: return "none";
    case TimeMark::candleLighting: return "candle lighting";
    case TimeMark::havdala: return "havdala";
    }
    return "?";
}

}  // namespace

TEST(DayPlan, TimeMarksOfTheEnglishEdition) {
    const struct {
        int civilYear;
        const char* month;
        int day;
        int weekday;  // of that day in that year
        TimeMark mark;
        const char* why;
    } cases[] = {
        {2024, "TISHRI", 1, thursday, TimeMark::havdala, "a festival day"},
        {2024, "TISHRI", 2, friday, TimeMark::candleLighting, "a festival day on Friday lights the Sabbath candles"},
        {2024, "TISHRI", 3, sabbath, TimeMark::havdala, "every Sabbath"},
        {2024, "TISHRI", 10, sabbath, TimeMark::havdala, "Yom Kippur on the Sabbath"},
        {2024, "TISHRI", 21, wednesday, TimeMark::candleLighting, "Hoshana Raba is an eve"},
        {2024, "TISHRI", 22, thursday, TimeMark::havdala, "Shmini Atzeret, a first name of festival days"},
        {2024, "TISHRI", 23, friday, TimeMark::candleLighting, "Simchat Torah on Friday"},
        {2024, "TISHRI", 24, sabbath, TimeMark::havdala, "the Sabbath after"},
        {2024, "KISLEV", 24, wednesday, TimeMark::none, "the eve of Chanukah lights no festival candles"},
        {2024, "KISLEV", 26, friday, TimeMark::candleLighting, "a Friday of Chanukah"},
        {2023, "NISAN", 17, thursday, TimeMark::none, "Hol Hamoed"},
        {2023, "NISAN", 19, sabbath, TimeMark::havdala, "Hol Hamoed on the Sabbath"},
        {2023, "NISAN", 20, sunday, TimeMark::candleLighting, "Hol Hamoed before the seventh day is its eve"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.civilYear) + " " + c.month + " " + std::to_string(c.day) + ": " + c.why);
        const AlmanacYear a = prepared(c.civilYear);
        const int slot = slotOf(a, c.month, c.day);
        ASSERT_EQ(weekdayOfSlot(a, slot), c.weekday);
        EXPECT_STREQ(markName(a.plan[slot].timeMark), markName(c.mark));
    }
}

TEST(DayPlan, EveAndTheDayAfterCarryOnlyTheSabbathCandles) {
    for (int y = firstYear; y <= lastYear; ++y) {
        SCOPED_TRACE(y);
        const AlmanacYear english = prepared(y);
        EXPECT_EQ(english.plan[0].timeMark, TimeMark::candleLighting);
        const DayPlan& after = english.plan[english.days.yearLength + 1];
        EXPECT_EQ(after.timeMark, after.weekday == calendar::friday ? TimeMark::candleLighting : TimeMark::none);
        // The Israel edition lights and ends the Sabbath the same way.
        const AlmanacYear israel = prepareAlmanacYear(y, almanac_heb::israelEdition);
        EXPECT_EQ(israel.plan[0].timeMark, TimeMark::candleLighting);
        const DayPlan& israelAfter = israel.plan[israel.days.yearLength + 1];
        EXPECT_EQ(israelAfter.timeMark,
                  israelAfter.weekday == calendar::friday ? TimeMark::candleLighting : TimeMark::none);
    }
}

// A havdala time lights the candles of a festival day that follows it; the
// list names it "YOM-TOV CANDLES" from this decision.
TEST(DayPlan, AHavdalaLightsTheCandlesOfAFestivalThatFollows) {
    const AlmanacYear diaspora = prepared(2026);
    const AlmanacYear israel = prepareAlmanacYear(2026, almanac_heb::israelEdition);
    const struct {
        const AlmanacYear* year;
        const char* month;
        int day;
        bool lights;
        const char* why;
    } cases[] = {
        {&diaspora, "TISHRI", 1, true, "Rosh Hashana on the Sabbath: its second day follows"},
        {&diaspora, "TISHRI", 2, false, "the second day of Rosh Hashana ends the festival"},
        {&diaspora, "TISHRI", 8, false, "an ordinary Sabbath"},
        {&diaspora, "NISAN", 15, true, "the first day of Passover: the second follows"},
        {&diaspora, "NISAN", 21, true, "the seventh day of Passover: the eighth follows"},
        {&diaspora, "NISAN", 22, false, "the last day of Passover"},
        {&israel, "NISAN", 15, false, "a one-day festival"},
        {&israel, "NISAN", 21, false, "the last day of Passover"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.month) + " " + std::to_string(c.day) + ": " + c.why);
        const DayPlan& day = (*c.year).plan[slotOf(*c.year, c.month, c.day)];
        EXPECT_EQ(day.timeMark, TimeMark::havdala);
        EXPECT_EQ(day.lightsFestivalCandles, c.lights);
    }
}

// Each slot has its civil date and the weekday of that date; the pages show
// the eve of Rosh Hashana unless it falls in the month before (Rosh Hashana
// on October 1); the Sabbaths that announce a month carry it and its molad.
TEST(DayPlan, CivilDatesShownDaysAndAnnouncingSabbaths) {
    using namespace std::chrono;
    for (int y = firstYear; y <= lastYear; ++y) {
        SCOPED_TRACE(y);
        const AlmanacYear a = prepared(y);
        EXPECT_EQ(a.plan.firstShown, (a.year.roshHashana() == calendar::MonthDay{10, 1} ? 1 : 0));
        EXPECT_EQ(a.plan.dayAfterYear(), a.days.yearLength + 1);
        const DayEvents eveOfRoshHashana{Event::eveOf, Event::roshHashana};
        EXPECT_EQ(a.plan[0].events, eveOfRoshHashana);
        int announcing = 0;
        for (int slot = 0; slot <= a.plan.dayAfterYear(); ++slot) {
            const DayPlan& day = a.plan[slot];
            const year_month_day date{day.civilDate};
            const CivilDate civil(int(date.year()), unsigned(date.month()), unsigned(date.day()));
            ASSERT_EQ(civil, civilDateOfSlot(a, slot)) << slot;
            ASSERT_EQ(weekday{day.civilDate}.c_encoding() + 1, day.weekday.number());
            if (!day.mevarchim) continue;
            ++announcing;
            EXPECT_EQ(day.mevarchim->slot, slot);
            EXPECT_TRUE(day.events.sabbath);
        }
        EXPECT_EQ(announcing, a.months.monthCount - 1);
    }
}

TEST(DayPlan, ReadingsAndTheMonthsRoshChodeshNames) {
    const AlmanacYear a = prepared(2024);
    // 1 Cheshvan 5785 is a Sabbath that reads NOAH.
    const DayPlan& cheshvan1 = a.plan[slotOf(a, "CHESHVAN", 1)];
    ASSERT_TRUE(cheshvan1.events.sabbath);
    EXPECT_EQ(cheshvan1.reading, (PortionReading{Portion::noah}));
    EXPECT_EQ(cheshvan1.announcedMonth, HebrewMonth::cheshvan);
    // Shabbat Shuvah reads Haazinu alone; Yom Kippur on the Sabbath reads nothing.
    EXPECT_EQ(a.plan[slotOf(a, "TISHRI", 3)].reading, on(SpecialSabbath::shuvah, Portion::haazinu));
    EXPECT_FALSE(a.plan[slotOf(a, "TISHRI", 10)].reading.has_value());
    // Days that are not Sabbaths read nothing.
    EXPECT_FALSE(a.plan[slotOf(a, "TISHRI", 4)].reading.has_value());
    // The first day of a two-day Rosh Chodesh names the month that begins.
    EXPECT_EQ(a.plan[slotOf(a, "TISHRI", 30)].announcedMonth, HebrewMonth::cheshvan);
    EXPECT_EQ(a.plan[slotOf(a, "KISLEV", 30)].announcedMonth, HebrewMonth::tevet);
    EXPECT_EQ(a.plan[slotOf(a, "ELUL", 1)].announcedMonth, HebrewMonth::elul);
    EXPECT_FALSE(a.plan[slotOf(a, "TISHRI", 29)].announcedMonth.has_value());
    // A leap year names both Adars.
    const AlmanacYear leap = prepared(2023);
    ASSERT_TRUE(leap.year.leap);
    EXPECT_EQ(leap.plan[slotOf(leap, "ADAR 1", 1)].announcedMonth, HebrewMonth::adar1);
    EXPECT_EQ(leap.plan[slotOf(leap, "ADAR 1", 30)].announcedMonth, HebrewMonth::adar2);
    EXPECT_EQ(leap.plan[slotOf(leap, "ADAR 2", 1)].announcedMonth, HebrewMonth::adar2);
}

TEST(DayPlan, EverySabbathTakesOneEntryOfItsRow) {
    for (int y = firstYear; y <= lastYear; ++y) {
        const AlmanacYear a = prepared(y);
        EXPECT_EQ(a.plan.portionCounter, a.plan.portionCount + 1) << y;
        for (int slot = 1; slot <= a.days.yearLength; ++slot) {
            const DayPlan& day = a.plan[slot];
            ASSERT_EQ(day.weekday.number(), weekdayOfSlot(a, slot)) << y << ' ' << slot;
            ASSERT_EQ(day.date, a.days[slot].date);
            if (!day.events.sabbath) {
                ASSERT_FALSE(day.reading.has_value()) << y << ' ' << slot;
            }
        }
    }
}

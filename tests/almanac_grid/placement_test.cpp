// The day table: festival placement, the moves off the Sabbath and other
// weekdays, Chanukah, and the portion rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "almanac_heb/israel_edition.h"
#include "grid_fixtures.h"

// The tables here are laid out by hand, a row a line.
// clang-format off

using namespace almanac;
using namespace grid_test;

namespace {

using enum Event;

// What a day shows, by name.
constexpr DayEvents on(Event first, Event second = none) { return {first, second, false}; }
// Same as on() but with the Sabbath flag set; with no arguments it stands for a Sabbath that shows
// no named event.
constexpr DayEvents sabbathWith(Event first = none, Event second = none) { return {first, second, true}; }

// One day to check: a month name in the form slotOf takes, a day of that month, and the events
// expected there.
struct Expected {
    const char* month;
    int day;
    DayEvents events;
    bool sabbathOrNot = false;  // compare the names only, whatever the weekday
};
using calendar::friday, calendar::monday, calendar::sabbath, calendar::sunday, calendar::wednesday;
// A value-initialised weekday used as a wildcard: the year filter in MovesOffWeekdays tests
// equality with it first and then skips the weekday lookup, so a case carrying it takes every year
// in its Hebrew-year range.
constexpr calendar::Weekday anyWeekday{};

// Sets sabbathOrNot, so the day passes as long as it shows no event, whether or not it falls on a
// Sabbath; this suits cases that select years of any weekday.
constexpr Expected nothingOn(const char* month, int day) { return {month, day, nothing, true}; }

// The years a case covers are those whose Hebrew year lies in [firstHebrewYear, lastHebrewYear]
// and in which the selecting day falls on the given weekday; 0 and 9999 leave an end open.
struct MoveCase {
    const char* what;
    const char* month;  // the day whose weekday selects the years
    int day;
    calendar::Weekday weekday;  // anyWeekday for all years
    int firstHebrewYear;
    int lastHebrewYear;
    std::vector<Expected> expected;
};

// Each row names the selecting day and then the nearby days' expected events. For example, when 3
// Tishri is a Sabbath, that day shows only the Sabbath flag and the fast stands on 4 Tishri.
// Expected days are compared with the Sabbath flag unless they come from nothingOn.
const std::vector<MoveCase> moveCases = {
    {"Gedalya off the Sabbath to Sunday", "TISHRI", 3, sabbath, 0, 9999, {{"TISHRI", 3, sabbathWith()}, {"TISHRI", 4, on(fastOf, gedalya)}}},
    {"17 Tammuz off the Sabbath to Sunday", "TAMMUZ", 17, sabbath, 0, 9999, {{"TAMMUZ", 17, sabbathWith()}, {"TAMMUZ", 18, on(fastOf, tammuz)}}},
    {"Tisha B'Av off the Sabbath; the Sabbath keeps ECHA NIGHT", "AV", 9, sabbath, 0, 9999,
     {{"AV", 8, nothing}, {"AV", 9, sabbathWith(echaNight)}, {"AV", 10, on(tishaBav)}}},
    {"Tisha B'Av on Sunday stays", "AV", 9, sunday, 0, 9999, {{"AV", 8, sabbathWith(echaNight)}, {"AV", 9, on(tishaBav)}}},
    {"Fast of Esther off the Sabbath to Thursday", "ADAR*", 13, sabbath, 0, 9999,
     {{"ADAR*", 11, on(fastOf, esther)}, {"ADAR*", 13, sabbathWith()}, {"ADAR*", 14, on(purim)}}},
    {"Independence Day off Friday to Thursday", "IYAR", 5, friday, 5710, 9999, {{"IYAR", 4, on(independenceDay)}, {"IYAR", 5, nothing}}},
    {"Independence Day off the Sabbath to Thursday", "IYAR", 5, sabbath, 5710, 9999,
     {{"IYAR", 3, on(independenceDay)}, {"IYAR", 4, nothing}, {"IYAR", 5, sabbathWith()}}},
    {"Independence Day off Monday to Tuesday from 5764", "IYAR", 5, monday, 5764, 9999, {{"IYAR", 5, nothing}, {"IYAR", 6, on(independenceDay)}}},
    {"Independence Day on Monday before 5764", "IYAR", 5, monday, 5710, 5763, {{"IYAR", 5, on(independenceDay)}, {"IYAR", 6, nothing}}},
    {"Independence Day on Wednesday", "IYAR", 5, wednesday, 5710, 9999, {{"IYAR", 5, on(independenceDay)}}},
    {"Independence Day not shown before the calendar of 1949", "IYAR", 5, anyWeekday, 0, 5709,
     {nothingOn("IYAR", 3), nothingOn("IYAR", 4), nothingOn("IYAR", 5), nothingOn("IYAR", 6)}},
    {"Rosh Hashana on a Sabbath", "TISHRI", 1, sabbath, 0, 9999, {{"TISHRI", 1, sabbathWith(roshHashana)}, {"TISHRI", 2, on(roshHashana)}}},
    {"Yom Kippur on a Sabbath keeps its own names", "TISHRI", 10, sabbath, 0, 9999, {{"TISHRI", 10, sabbathWith(yomKippur, yizkor)}}},
    {"Eve of Pesach on a Sabbath", "NISAN", 14, sabbath, 0, 9999, {{"NISAN", 14, sabbathWith(firstSeder)}, {"NISAN", 15, on(pesach)}}},
};

}  // namespace

// Checks every year that matches, not only the first. The ASSERT keeps a case whose filter selects
// no year from passing with nothing checked.
TEST(PlaceEvents, MovesOffWeekdays) {
    for (const MoveCase& c : moveCases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> years = yearsWhere([&](const AlmanacYear& a) {
            return a.year.hebrewYear >= c.firstHebrewYear && a.year.hebrewYear <= c.lastHebrewYear &&
                   (c.weekday == anyWeekday || weekdayOfSlot(a, slotOf(a, c.month, c.day)) == c.weekday.number());
        });
        ASSERT_FALSE(years.empty());
        for (int y : years) {
            SCOPED_TRACE(y);
            const AlmanacYear a = prepared(y);
            for (const Expected& e : c.expected) {
                const DayEvents events = eventsOn(a, e.month, e.day);
                // For nothingOn entries, the day's events go through weekday() before the
                // comparison, the same call other tests use to compare a day's events apart from
                // its Sabbath flag.
                EXPECT_EQ(e.sabbathOrNot ? events.weekday() : events, e.events) << e.month << ' ' << e.day;
            }
        }
    }
}

// Civil year 2003 gives the calendar of Hebrew year 5764, as the ASSERT confirms. In that year 5
// Iyar is a Monday, so the day is moved to 6 Iyar.
TEST(PlaceEvents, IndependenceDayAroundTheLawOf5764) {
    // 5 Iyar 5764 (April 26, 2004) was a Monday: the first year of the move.
    const AlmanacYear first = prepared(2003);
    ASSERT_EQ(first.year.hebrewYear, 5764);
    EXPECT_EQ(eventsOn(first, "IYAR", 5), nothing);
    EXPECT_EQ(eventsOn(first, "IYAR", 6), on(independenceDay));
    // The calendar of 1949 is the first to show it; 1948's does not.
    EXPECT_EQ(std::count_if(first.days.slots.begin(), first.days.slots.end(),
                            [](const DaySlot& s) { return s.events.weekday() == on(independenceDay); }),
              1);
    // The 1948 calendar is year 5709, one below the 5710 start used in moveCases.
    const AlmanacYear before = prepared(1948);
    EXPECT_TRUE(std::none_of(before.days.slots.begin(), before.days.slots.end(),
                             [](const DaySlot& s) { return s.events.weekday() == on(independenceDay); }));
}

// Chanukah runs eight days from 25 Kislev. With 29 days, 25 to 29 Kislev are five days and 1 to 3
// Tevet are three, so 4 Tevet is empty. With 30 days, 25 to 30 Kislev are six days, so Chanukah
// ends on 2 Tevet.
TEST(PlaceEvents, ChanukahOverBothKislevLengths) {
    const struct {
        int kislevLength;
        std::vector<Expected> expected;
    } cases[] = {
        {29, {{"KISLEV", 24, on(eveOf, chanukah)}, {"KISLEV", 25, on(chanukah)}, {"KISLEV", 29, on(chanukah)},
              {"TEVET", 1, on(chanukah, roshChodesh)}, {"TEVET", 3, on(chanukah)}, {"TEVET", 4, nothing}}},
        {30, {{"KISLEV", 24, on(eveOf, chanukah)}, {"KISLEV", 25, on(chanukah)}, {"KISLEV", 30, on(chanukah, roshChodesh)},
              {"TEVET", 1, on(chanukah, roshChodesh)}, {"TEVET", 2, on(chanukah)}, {"TEVET", 3, nothing}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kislevLength);
        // Index 3 of months.length is Kislev, counting Tishri as month 1, as the date walk below
        // does.
        const std::vector<int> years = yearsWhere([&](const AlmanacYear& a) { return a.months.length[3] == c.kislevLength; });
        ASSERT_FALSE(years.empty());
        for (int y : years) {
            const AlmanacYear a = prepared(y);
            for (const Expected& e : c.expected) {
                const int slot = slotOf(a, e.month, e.day);
                DayEvents expected = e.events;
                // The tables give no weekday, so the Sabbath flag is taken from the actual day and
                // the full events can be compared.
                expected.sabbath = weekdayOfSlot(a, slot) == 7;
                EXPECT_EQ(a.days[slot].events, expected) << y << ' ' << e.month << ' ' << e.day;
            }
        }
    }
}

TEST(PlaceEvents, LeapYearAdars) {
    // In a leap year, Adar 1 holds only Rosh Chodesh on its 1st and on its 30th, which opens Adar
    // 2; Purim falls in Adar 2.
    const AlmanacYear a = prepared(2013);  // 5774, a leap year
    ASSERT_TRUE(a.year.leap);
    for (int day = 2; day <= 29; ++day) EXPECT_EQ(eventsOn(a, "ADAR 1", day).weekday(), nothing) << day;
    EXPECT_EQ(eventsOn(a, "ADAR 1", 1).weekday(), on(roshChodesh));
    EXPECT_EQ(eventsOn(a, "ADAR 1", 30).weekday(), on(roshChodesh));
    EXPECT_EQ(eventsOn(a, "ADAR 2", 14).weekday(), on(purim));
}

// Walks months 1..monthCount in order from slot 1. Each slot must carry the next Hebrew date, and
// the last slot number must equal the year length.
TEST(PlaceEvents, EveryDayHasItsHebrewDateAndTheSabbathFlagFollowsTheWeek) {
    for (int y = firstYear; y <= lastYear; ++y) {
        const AlmanacYear a = prepared(y);
        int slot = 0;
        for (int m = 1; m <= a.months.monthCount; ++m)
            for (int d = 1; d <= a.months.length[static_cast<std::size_t>(m)]; ++d) {
                ++slot;
                // ASSERT rather than EXPECT, since one misplaced slot would shift every later date
                // in that year.
                ASSERT_EQ(a.days[slot].date, (calendar::HebrewDate{m, d})) << y;
                ASSERT_EQ(a.days[slot].events.sabbath, weekdayOfSlot(a, slot) == 7) << y << ' ' << slot;
            }
        ASSERT_EQ(slot, a.year.yearLength);
        // The slot just past the year must hold no event.
        EXPECT_EQ(a.days[a.year.yearLength + 1].events, nothing) << "nothing is placed past the year";
    }
}

TEST(PortionRows, EachRowHasOneEntryPerSabbathOfItsYearType) {
    for (int y = firstYear; y <= lastYear; ++y) {
        const AlmanacYear a = prepared(y);
        const auto sabbaths = std::count_if(a.days.slots.begin(), a.days.slots.end(),
                                            [](const DaySlot& s) { return s.events.sabbath; });
        // Each year needs one row entry for each Sabbath slot, festival Sabbaths included.
        EXPECT_EQ(a.portions.count(), sabbaths) << y;
        EXPECT_EQ(a.portions.counter, 1);
    }
}

// Every portion row of both editions reads HAAZINU once and the portions
// BRESHIT to VAYELECH once each, in order.
TEST(PortionRows, PortionsOneToFiftyTwoOnceEachInOrder) {
    const std::pair<const char*, const Edition*> editions[] = {{"English", &englishEdition},
                                                               {"Israel", &almanac_heb::israelEdition}};
    for (const auto& [editionName, edition] : editions) {
        for (int type = 1; type <= 14; ++type) {
            SCOPED_TRACE(std::string(editionName) + " year type " + std::to_string(type));
            std::vector<int> read;
            // portionRows is indexed by year type 1..14.
            for (const PortionReading& reading : edition->portionRows[static_cast<std::size_t>(type)]) {
                if (reading == festivalSabbath) continue;
                read.push_back(static_cast<int>(reading.portion));
                // A joined reading stands for two portions, so both numbers are recorded. VAYAKHEL
                // & PEKUDEI, for example, adds two consecutive values.
                if (reading.joinedWithNext) read.push_back(static_cast<int>(next(reading.portion)));
            }
            std::vector<int> weekly;
            // Values 1 and 53 are set aside. The rest must be exactly 2..52 in order, 51 entries,
            // and value 1 is counted separately below.
            for (int p : read)
                if (p != 53 && p != 1) weekly.push_back(p);
            std::vector<int> expected;
            for (int p = 2; p <= 52; ++p) expected.push_back(p);
            EXPECT_EQ(weekly, expected);
            EXPECT_EQ(std::count(read.begin(), read.end(), 1), 1) << "HAAZINU once";
        }
    }
}

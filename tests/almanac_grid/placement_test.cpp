// The day table: festival placement, the moves off the Sabbath and other
// weekdays, Chanukah, and the portion rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "almanac_heb/israel_edition.h"
#include "grid_fixtures.h"

using namespace almanac;
using namespace grid_test;

namespace {

constexpr int noEvent = -1;  // 0 on a weekday, 10000 on a Sabbath

struct Expected {
    const char* month;
    int day;
    int code;
};

struct MoveCase {
    const char* what;
    const char* month;  // the day whose weekday selects the years
    int day;
    int weekday;
    int firstHebrewYear;
    int lastHebrewYear;
    std::vector<Expected> expected;
};

const std::vector<MoveCase> moveCases = {
    {"Gedalya off the Sabbath to Sunday", "TISHRI", 3, 7, 0, 9999, {{"TISHRI", 3, 10000}, {"TISHRI", 4, 304}}},
    {"17 Tammuz off the Sabbath to Sunday", "TAMMUZ", 17, 7, 0, 9999, {{"TAMMUZ", 17, 10000}, {"TAMMUZ", 18, 322}}},
    {"Tisha B'Av off the Sabbath; the Sabbath keeps ECHA NIGHT", "AV", 9, 7, 0, 9999,
     {{"AV", 8, 0}, {"AV", 9, 10023}, {"AV", 10, 24}}},
    {"Tisha B'Av on Sunday stays", "AV", 9, 1, 0, 9999, {{"AV", 8, 10023}, {"AV", 9, 24}}},
    {"Fast of Esther off the Sabbath to Thursday", "ADAR*", 13, 7, 0, 9999,
     {{"ADAR*", 11, 316}, {"ADAR*", 13, 10000}, {"ADAR*", 14, 17}}},
    {"Independence Day off Friday to Thursday", "IYAR", 5, 6, 5710, 9999, {{"IYAR", 4, 26}, {"IYAR", 5, 0}}},
    {"Independence Day off the Sabbath to Thursday", "IYAR", 5, 7, 5710, 9999,
     {{"IYAR", 3, 26}, {"IYAR", 4, 0}, {"IYAR", 5, 10000}}},
    {"Independence Day off Monday to Tuesday from 5764", "IYAR", 5, 2, 5764, 9999, {{"IYAR", 5, 0}, {"IYAR", 6, 26}}},
    {"Independence Day on Monday before 5764", "IYAR", 5, 2, 5710, 5763, {{"IYAR", 5, 26}, {"IYAR", 6, 0}}},
    {"Independence Day on Wednesday", "IYAR", 5, 4, 5710, 9999, {{"IYAR", 5, 26}}},
    {"Independence Day not shown before the calendar of 1949", "IYAR", 5, 0, 0, 5709,
     {{"IYAR", 3, noEvent}, {"IYAR", 4, noEvent}, {"IYAR", 5, noEvent}, {"IYAR", 6, noEvent}}},
    {"Rosh Hashana on a Sabbath", "TISHRI", 1, 7, 0, 9999, {{"TISHRI", 1, 10002}, {"TISHRI", 2, 2}}},
    {"Yom Kippur on a Sabbath keeps its own code", "TISHRI", 10, 7, 0, 9999, {{"TISHRI", 10, 10625}}},
    {"Eve of Pesach on a Sabbath", "NISAN", 14, 7, 0, 9999, {{"NISAN", 14, 10018}, {"NISAN", 15, 19}}},
};

}  // namespace

TEST(PlaceEvents, MovesOffWeekdays) {
    for (const MoveCase& c : moveCases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> years = yearsWhere([&](const AlmanacYear& a) {
            return a.year.hebrewYear >= c.firstHebrewYear && a.year.hebrewYear <= c.lastHebrewYear &&
                   (c.weekday == 0 || weekdayOfSlot(a, slotOf(a, c.month, c.day)) == c.weekday);
        });
        ASSERT_FALSE(years.empty());
        for (int y : years) {
            SCOPED_TRACE(y);
            const AlmanacYear a = prepared(y);
            for (const Expected& e : c.expected) {
                const int code = codeOn(a, e.month, e.day);
                EXPECT_EQ(e.code == noEvent ? code % 10000 : code, e.code == noEvent ? 0 : e.code)
                    << e.month << ' ' << e.day;
            }
        }
    }
}

TEST(PlaceEvents, IndependenceDayAroundTheLawOf5764) {
    // 5 Iyar 5764 (April 26, 2004) was a Monday: the first year of the move.
    const AlmanacYear first = prepared(2003);
    ASSERT_EQ(first.year.hebrewYear, 5764);
    EXPECT_EQ(codeOn(first, "IYAR", 5), 0);
    EXPECT_EQ(codeOn(first, "IYAR", 6), 26);
    // The calendar of 1949 is the first to show it; 1948's does not.
    EXPECT_EQ(std::count_if(first.days.slots.begin(), first.days.slots.end(),
                            [](const DaySlot& s) { return s.eventCode % 10000 == 26; }),
              1);
    const AlmanacYear before = prepared(1948);
    EXPECT_TRUE(std::none_of(before.days.slots.begin(), before.days.slots.end(),
                             [](const DaySlot& s) { return s.eventCode % 10000 == 26; }));
}

TEST(PlaceEvents, ChanukahOverBothKislevLengths) {
    const struct {
        int kislevLength;
        std::vector<Expected> expected;
    } cases[] = {
        {29, {{"KISLEV", 24, 113}, {"KISLEV", 25, 13}, {"KISLEV", 29, 13}, {"TEVET", 1, 1312}, {"TEVET", 3, 13},
              {"TEVET", 4, 0}}},
        {30, {{"KISLEV", 24, 113}, {"KISLEV", 25, 13}, {"KISLEV", 30, 1312}, {"TEVET", 1, 1312}, {"TEVET", 2, 13},
              {"TEVET", 3, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kislevLength);
        const std::vector<int> years = yearsWhere([&](const AlmanacYear& a) { return a.months.length[3] == c.kislevLength; });
        ASSERT_FALSE(years.empty());
        for (int y : years) {
            const AlmanacYear a = prepared(y);
            for (const Expected& e : c.expected) {
                const int slot = slotOf(a, e.month, e.day);
                const int flag = weekdayOfSlot(a, slot) == 7 ? 10000 : 0;
                EXPECT_EQ(a.days[slot].eventCode, e.code + flag) << y << ' ' << e.month << ' ' << e.day;
            }
        }
    }
}

TEST(PlaceEvents, LeapYearAdars) {
    const AlmanacYear a = prepared(2013);  // 5774, a leap year
    ASSERT_TRUE(a.year.leap);
    for (int day = 2; day <= 29; ++day) EXPECT_EQ(codeOn(a, "ADAR 1", day) % 10000, 0) << day;
    EXPECT_EQ(codeOn(a, "ADAR 1", 1) % 10000, 12);
    EXPECT_EQ(codeOn(a, "ADAR 1", 30) % 10000, 12);
    EXPECT_EQ(codeOn(a, "ADAR 2", 14) % 10000, 17);
}

TEST(PlaceEvents, EveryDayHasItsHebrewDateAndTheSabbathFlagFollowsTheWeek) {
    for (int y = firstYear; y <= lastYear; ++y) {
        const AlmanacYear a = prepared(y);
        int slot = 0;
        for (int m = 1; m <= a.months.monthCount; ++m)
            for (int d = 1; d <= a.months.length[static_cast<std::size_t>(m)]; ++d) {
                ++slot;
                ASSERT_EQ(a.days[slot].hebrewDate, 100 * m + d) << y;
                ASSERT_EQ(isSabbathCode(a.days[slot].eventCode), weekdayOfSlot(a, slot) == 7) << y << ' ' << slot;
            }
        ASSERT_EQ(slot, a.year.yearLength);
        EXPECT_EQ(a.days[a.year.yearLength + 1].eventCode, 0) << "nothing is placed past the year";
    }
}

TEST(PortionRows, EachRowHasOneEntryPerSabbathOfItsYearType) {
    for (int y = firstYear; y <= lastYear; ++y) {
        const AlmanacYear a = prepared(y);
        const auto sabbaths = std::count_if(a.days.slots.begin(), a.days.slots.end(),
                                            [](const DaySlot& s) { return isSabbathCode(s.eventCode); });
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
            for (int code : edition->portionRows[static_cast<std::size_t>(type)]) {
                if (code == 0) continue;
                read.push_back(portionOf(code));
                if (joinedWithNext(code)) read.push_back(portionOf(code) + 1);
            }
            std::vector<int> weekly;
            for (int p : read)
                if (p != 53 && p != 1) weekly.push_back(p);
            std::vector<int> expected;
            for (int p = 2; p <= 52; ++p) expected.push_back(p);
            EXPECT_EQ(weekly, expected);
            EXPECT_EQ(std::count(read.begin(), read.end(), 1), 1) << "HAAZINU once";
        }
    }
}

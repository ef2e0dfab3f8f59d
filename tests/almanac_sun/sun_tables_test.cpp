// The stored sun tables against dates whose values are known, and their
// layout for a 366-day year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "times/sun_tables.h"
#include "times/sun_times.h"

namespace almanac {
namespace {

// One check value for a stored entry. The entry is the 1-based day of a 365-day year, and the
// declination is in ten-thousandths, since loadSunTables divides it by 10000.
struct TellingEntry {
    int entry;
    int declination;
    float equationOfTime;
};

// The first of each month, plus September 23 and 24 on both sides of the sign change. The float
// literals must equal the stored values exactly.
constexpr TellingEntry tellingEntries[] = {
    {1, -4023, -3.5f},  {32, -3011, -13.58f}, {60, -1358, -12.42f}, {91, 756, -3.95f},    {121, 2603, 2.92f},
    {152, 3837, 2.28f}, {182, 4040, -3.73f},  {213, 3168, -6.3f},   {244, 1478, -0.05f},  {266, 23, 7.57f},
    {267, -47, 7.92f},  {274, -521, 10.27f},  {305, -2490, 16.4f},  {335, -3790, 11.05f}, {365, -4038, -2.92f},
};

// Entries count from 1 and the arrays from 0, so entry 1 reads element 0.
int declinationAt(int entry) { return storedDeclination[static_cast<std::size_t>(entry - 1)]; }
float equationAt(int entry) { return storedEquationOfTime[static_cast<std::size_t>(entry - 1)]; }

TEST(StoredSunTables, TellingEntries) {
    for (const auto& e : tellingEntries) {
        EXPECT_EQ(declinationAt(e.entry), e.declination) << "entry " << e.entry;
        EXPECT_EQ(equationAt(e.entry), e.equationOfTime) << "entry " << e.entry;
    }
}

TEST(StoredSunTables, EquinoxesAreTheOnlyChangesOfSignAndNoDeclinationIsZero) {
    EXPECT_EQ(declinationAt(79), -64);
    EXPECT_EQ(declinationAt(80), 6);
    std::vector<int> signChanges;
    for (int entry = 1; entry <= storedSunDays; ++entry) {
        EXPECT_NE(declinationAt(entry), 0) << "entry " << entry;
        // Records entry e when it and the entry before it lie on different sides of zero. For
        // example, 79 is -64 and 80 is 6, so 80 is recorded.
        if (entry > 1 && (declinationAt(entry - 1) < 0) != (declinationAt(entry) < 0)) signChanges.push_back(entry);
    }
    EXPECT_EQ(signChanges, (std::vector<int>{80, 267}));
}

TEST(StoredSunTables, Extremes) {
    const auto [lowest, highest] = std::minmax_element(storedDeclination.begin(), storedDeclination.end());
    EXPECT_EQ(*highest, 4093);
    EXPECT_EQ(*lowest, -4093);
    // Entry 173 is June 22 and entry 356 is December 22 in a common year.
    EXPECT_EQ(declinationAt(173), 4093);
    EXPECT_EQ(declinationAt(356), -4093);

    const auto [earliest, latest] = std::minmax_element(storedEquationOfTime.begin(), storedEquationOfTime.end());
    EXPECT_EQ(*earliest, -14.27f);
    EXPECT_EQ(*latest, 16.42f);
    // The equation of time stays at each extreme for three consecutive entries.
    for (int entry : {41, 42, 43}) EXPECT_EQ(equationAt(entry), -14.27f) << "entry " << entry;
    for (int entry : {306, 307, 308}) EXPECT_EQ(equationAt(entry), 16.42f) << "entry " << entry;
}

TEST(SunTableLayout, CommonYearUsesTheStoredEntriesOneToOne) {
    const SunTables tables = loadSunTables(365);
    EXPECT_EQ(tables.days, 365);
    for (int day = 1; day <= 365; ++day) {
        // Day d is element d of the loaded table and entry d of the stored one. Entry 266's stored
        // 23 becomes 0.0023.
        EXPECT_EQ(tables.declination[static_cast<std::size_t>(day)], static_cast<float>(declinationAt(day)) / 10000.0f);
        EXPECT_EQ(tables.equationOfTime[static_cast<std::size_t>(day)], equationAt(day));
    }
    EXPECT_FLOAT_EQ(tables.declination[266], 0.0023f);
}

TEST(SunTableLayout, LeapYearRepeatsFebruary28AndShiftsTheRest) {
    const SunTables leap = loadSunTables(366);
    const SunTables common = loadSunTables(365);
    EXPECT_EQ(leap.days, 366);
    for (int day = 1; day <= 59; ++day)
        EXPECT_EQ(leap.declination[static_cast<std::size_t>(day)], common.declination[static_cast<std::size_t>(day)]);
    // The leap layout gives day 60, February 29, a copy of February 28, which is common day 59.
    // From day 61 on, each day takes the common day before it, so 366 matches 365.
    EXPECT_EQ(leap.declination[60], common.declination[59]);
    EXPECT_EQ(leap.equationOfTime[60], common.equationOfTime[59]);
    for (int day = 61; day <= 366; ++day) {
        EXPECT_EQ(leap.declination[static_cast<std::size_t>(day)],
                  common.declination[static_cast<std::size_t>(day - 1)]);
        EXPECT_EQ(leap.equationOfTime[static_cast<std::size_t>(day)],
                  common.equationOfTime[static_cast<std::size_t>(day - 1)]);
    }
}

TEST(SunTableLayout, DayNumbersOfTheCheckDates) {
    const SunTables common = loadSunTables(365);
    const SunTables leap = loadSunTables(366);
    struct Case {
        int month, day, common, leap;
    };
    // Days count from January 1 as 1, and the leap layout adds one from March 1 on. For example,
    // September 23 is 266 in a common year and 267 in a leap year.
    for (const Case c : {Case{1, 1, 1, 1}, Case{2, 28, 59, 59}, Case{3, 1, 60, 61}, Case{7, 1, 182, 183},
                         Case{9, 23, 266, 267}, Case{12, 1, 335, 336}, Case{12, 31, 365, 366}}) {
        EXPECT_EQ(dayNumberOf(common, c.month, c.day), c.common) << c.month << "/" << c.day;
        EXPECT_EQ(dayNumberOf(leap, c.month, c.day), c.leap) << c.month << "/" << c.day;
    }
}

}  // namespace
}  // namespace almanac

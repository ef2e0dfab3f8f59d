// The page of Daf Yomi of a day: the cycles from 1923, Shekalim's longer
// count from the eighth cycle, and the pages of Kinnim, Tamid and Middot.
#include "learning/daf_yomi.h"

#include <gtest/gtest.h>

using namespace learning;
using calendar::CivilDate;

namespace {
// A date with no page gives the text none, so a test failure stays readable.
std::string english(const CivilDate& date) {
    const std::optional<Daf> daf = dafYomiOn(date);
    return daf ? dafEnglish(*daf) : "none";
}
}  // namespace

// From the eighth cycle on, a cycle lasts nine days longer, for Shekalim.
static_assert(cycleDays(1) == 2702 && cycleDays(7) == 2702 && cycleDays(8) == 2711);

// Kinnim, Tamid and Midot continue Meilah's page count (23, 26, 34), and Niddah then starts again
// at 2.
TEST(DafYomi, PublishedDays) {
    // From an independent calendar library.
    const struct {
        CivilDate date;
        const char* daf;
    } cases[] = {
        {{1923, 9, 11}, "Berachot 2"}, {{1969, 4, 28}, "Shekalim 13"}, {{1969, 4, 29}, "Yoma 2"},
        {{1975, 6, 23}, "Niddah 73"},  {{1975, 6, 24}, "Berachot 2"},  {{2020, 1, 4}, "Niddah 73"},
        {{2020, 1, 5}, "Berachot 2"},  {{2026, 12, 14}, "Arachin 27"}, {{2027, 3, 12}, "Meilah 22"},
        {{2027, 3, 13}, "Kinnim 23"},  {{2027, 3, 15}, "Kinnim 25"},   {{2027, 3, 16}, "Tamid 26"},
        {{2027, 3, 23}, "Tamid 33"},   {{2027, 3, 24}, "Midot 34"},    {{2027, 3, 27}, "Midot 37"},
        {{2027, 3, 28}, "Niddah 2"},   {{2027, 6, 8}, "Berachot 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(english(c.date), c.daf) << c.date.year << '-' << c.date.month << '-' << c.date.day;
}

// From cycle 13 to cycle 14 is 2711 days: 2012-08-03 plus 2711 days is 2020-01-05.
TEST(DafYomi, CyclesBeginOnTheirPublishedDays) {
    EXPECT_EQ(cycleStart(1), (CivilDate{1923, 9, 11}));
    EXPECT_EQ(cycleStart(8), (CivilDate{1975, 6, 24}));
    EXPECT_EQ(cycleStart(13), (CivilDate{2012, 8, 3}));
    EXPECT_EQ(cycleStart(14), (CivilDate{2020, 1, 5}));
    // This is the day that dafEnglish renders as Berachot 2.
    EXPECT_EQ(dafYomiOn({2020, 1, 5}), (Daf{14, 0, 2}));
}

TEST(DafYomi, NoneBeforeTheFirstCycleOrOnNoDay) {
    EXPECT_FALSE(dafYomiOn({1923, 9, 10}));
    // 2023 has no February 29, and the result is empty rather than a failure.
    EXPECT_FALSE(dafYomiOn({2023, 2, 29}));
}

// Pages are Hebrew numerals, with ׳ after a single letter and ״ before the last of two.
TEST(DafYomi, HebrewWords) {
    EXPECT_EQ(dafHebrew(*dafYomiOn({2020, 1, 5})), "ברכות ב׳");
    EXPECT_EQ(dafHebrew(*dafYomiOn({2026, 12, 14})), "ערכין כ״ז");
    EXPECT_EQ(dafHebrew(*dafYomiOn({2027, 3, 13})), "קינים כ״ג");
}

/*
 * Tests the year facts computed for a Hebrew year: its places in the 19-year, 28-year and 7-year
 * cycles, the years counted from two anniversaries, the weekdays of Rosh Hashana and Pesach, and
 * the year's length. It then tests the screen that showYearFacts draws. That screen is read back
 * from a memory console row by row, converted from code page 862 to UTF-8. Lines for a zero
 * anniversary are left off, and a sabbatical year gets its own line in place of the cycle place.
 */
#include "almanac_heb/year_facts.h"

#include <gtest/gtest.h>

#include "memory_console.h"
#include "test_text.h"

using test_text::HasSubstr;
using test_text::Not;

namespace {

using almanac_heb::YearFacts;
using console::CodePage;

// Subtracts 3761 to get the civil year in whose autumn the Hebrew year opens: 5750 − 3761 = 1989,
// the year of its Rosh Hashana.
YearFacts factsOf(int hebrewYear) { return almanac_heb::yearFacts(calendar::computeYear(hebrewYear - 3761)); }

struct FactsCase {
    int hebrewYear;
    int lunar, solar, sabbatical, independence, jerusalem;
};

TEST(YearFacts, CyclePlacesAndAnniversaries) {
    // Places run from 1 up to the cycle length, never 0. 5738 = 19 × 302 gives 19, 5740 mod 28 = 0
    // gives 28, and 5782 mod 7 = 0 gives 7. Anniversaries count from 5708 and 5727: 5750 gives 42
    // and 23.
    const FactsCase cases[] = {
        {5738, 19, 26, 5, 30, 11},                            // a multiple of 19 is the last year of its cycle
        {5739, 1, 27, 6, 31, 12},  {5740, 2, 28, 7, 32, 13},  // H mod 28 = 0: the last year of the solar cycle
        {5769, 12, 1, 1, 61, 42},                             // the blessing of the sun opens the solar cycle
        {5750, 12, 10, 3, 42, 23}, {5782, 6, 14, 7, 74, 55},  // a sabbatical year
        {5708, 8, 24, 3, 0, 0},    {5709, 9, 25, 4, 1, 0},   {5727, 8, 15, 1, 19, 0}, {5728, 9, 16, 2, 20, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hebrewYear);
        const YearFacts facts = factsOf(c.hebrewYear);
        EXPECT_EQ(facts.hebrewYear, c.hebrewYear);
        EXPECT_EQ(facts.placeInLunarCycle, c.lunar);
        EXPECT_EQ(facts.placeInSolarCycle, c.solar);
        EXPECT_EQ(facts.placeInSabbaticalCycle, c.sabbatical);
        EXPECT_EQ(facts.yearsOfIndependence, c.independence);
        EXPECT_EQ(facts.yearsOfJerusalem, c.jerusalem);
    }
}

TEST(YearFacts, WeekdaysAndLengthOf5750) {
    // 5750: Rosh Hashana on Saturday, September 30, 1989; Pesach on Tuesday,
    // April 10, 1990; 355 days.
    const YearFacts facts = factsOf(5750);
    // Weekdays are numbered 1 for Sunday to 7 for Saturday, so Saturday is 7 and Tuesday is 3.
    EXPECT_EQ(facts.roshHashanaWeekday, 7);
    EXPECT_EQ(facts.passoverWeekday, 3);
    EXPECT_EQ(facts.yearLength, 355);
}

// Reads all 25 screen rows after the drawing, each ended by "\n", so empty rows show up as bare
// line ends in the expected text.
std::string screenOf(int hebrewYear, console::MemoryConsole& memory) {
    almanac_heb::showYearFacts(memory.console(), factsOf(hebrewYear));
    std::string rows;
    for (int r = 1; r <= 25; ++r) rows += console::toUtf8(CodePage::pc862, memory.screenRow(r)) + "\n";
    return rows;
}

TEST(YearFactsScreen, LinesOf5750) {
    console::MemoryConsole memory(CodePage::pc862);
    const std::string screen = screenOf(5750, memory);
    // The three empty lines at the end scroll the screen up by two rows.
    const std::string expected =
        std::string(2, '\n') + std::string(27, ' ') + "נ~שת הנשה תודוא םיטרפ\n" + std::string(28, ' ') +
        std::string(20, '*') + "\n\n" + std::string(27, ' ') + "תבשב לח הנשה שאר  *\n\n" + std::string(30, ' ') +
        "'ג םויב חספ 'א  *\n\n" + std::string(28, ' ') + "םימי 355  לש הנש  *\n\n" + std::string(27, ' ') +
        "הנש ט~י לש רוזחמב 12\n\n" + std::string(22, ' ') + "(המח רוזחמ) ח~כ לש רוזחמב 10\n\n" + std::string(31, ' ') +
        "הטימשה רוזחמב 3\n\n" + std::string(26, ' ') + "לארשי תנידמ לש התואמצעל 42\n\n" + std::string(28, ' ') +
        "םילשורי לש הררורחשל 23\n" + std::string(5, '\n');
    EXPECT_EQ(screen, expected);
    EXPECT_EQ(memory.device().beeps, 1);
}

// Each block uses a fresh console so no screen carries over. 5782 shows the sabbatical line
// instead of its cycle place. 5708 shows neither anniversary, 5709 starts independence at 1, and
// Jerusalem's line appears from 5728 on.
TEST(YearFactsScreen, SabbaticalYearAndTheFirstAnniversaries) {
    {
        console::MemoryConsole memory(CodePage::pc862);
        const std::string screen = screenOf(5782, memory);
        EXPECT_THAT(screen, HasSubstr(std::string(35, ' ') + "!הטימש תנש\n")) << screen;
        EXPECT_THAT(screen, Not(HasSubstr("הטימשה רוזחמב")));
    }
    {
        console::MemoryConsole memory(CodePage::pc862);
        const std::string screen = screenOf(5708, memory);
        EXPECT_THAT(screen, Not(HasSubstr("התואמצעל")));
        EXPECT_THAT(screen, Not(HasSubstr("הררורחשל")));
    }
    {
        console::MemoryConsole memory(CodePage::pc862);
        const std::string screen = screenOf(5709, memory);
        EXPECT_THAT(screen, HasSubstr("לארשי תנידמ לש התואמצעל 1\n")) << screen;
        EXPECT_THAT(screen, Not(HasSubstr("הררורחשל")));
    }
    {
        console::MemoryConsole memory(CodePage::pc862);
        const std::string screen = screenOf(5727, memory);
        EXPECT_THAT(screen, Not(HasSubstr("הררורחשל")));
    }
    {
        console::MemoryConsole memory(CodePage::pc862);
        const std::string screen = screenOf(5728, memory);
        EXPECT_THAT(screen, HasSubstr("םילשורי לש הררורחשל 1\n")) << screen;
    }
}

}  // namespace

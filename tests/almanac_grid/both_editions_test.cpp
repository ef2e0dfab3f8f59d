// What both editions must do alike, one table of the two: the headings name
// the Hebrew months of their page, and a printed year matches its reviewed
// golden file (tests/golden; regenerate.sh there writes them again).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "almanac_heb/israel_edition.h"
#include "console/code_page.h"
#include "grid/calendar_print.h"
#include "memory_console.h"
#include "grid_fixtures.h"
#include "heading_months.h"

using namespace almanac;
using namespace grid_test;

namespace {

struct EditionCase {
    const char* name;
    const Edition* edition;
    console::CodePage codePage;
    int monthsColumn;  // where "MONTH / ..." can start in a heading, from 0
    int monthsWidth;
    std::vector<std::pair<int, std::string>> headings;  // civil year, heading text (UTF-8)
    int goldenYear;
    const char* goldenFile;
};

const EditionCase editions[] = {
    {"English",
     &englishEdition,
     console::CodePage::pc437,
     25,
     40,
     {{1902, "NOVEMBER / CHESHVAN"},
      {2024, "FEBRUARY / SHVAT"},
      {1907, "MAY / NISAN - IYAR - SIVAN"},
      {2024, "SEPTEMBER / ELUL - TISHRI"}},
     2024,
     "almanac-2024.prn"},
    {"Israel",
     &almanac_heb::israelEdition,
     console::CodePage::pc862,
     27,
     36,
     {{1902, "NOVEMBER / ןושח"}, {2024, "FEBRUARY / טבש"}, {1907, "MAY / ןויס - רייא - ןסינ"}},
     1989,
     "almanac-heb-1989.prn"},
};

std::string utf8(const EditionCase& c, std::string_view bytes) { return console::toUtf8(c.codePage, bytes); }

}  // namespace

// A heading names exactly the Hebrew months that have a day on its page, one,
// two or three of them (the Israel edition the later month first), on the
// printer and on the screen.
TEST(BothEditions, HeadingsNameTheHebrewMonthsOfTheirPage) {
    for (const EditionCase& c : editions) {
        SCOPED_TRACE(c.name);
        int threeNames = 0;
        int oneName = 0;
        for (int y = firstYear; y <= lastYear; ++y) {
            SCOPED_TRACE(y);
            const AlmanacYear a = prepareAlmanacYear(y, *c.edition);
            const std::vector<std::string> printed = renderLines(a, Output::printer);
            for (const std::string& fault : headingMonthFaults(printed, *c.edition)) ADD_FAILURE() << utf8(c, fault);
            const std::vector<std::string> printedHeadings = headingLines(printed);
            EXPECT_EQ(headingLines(renderLines(a, Output::screen)), printedHeadings);
            for (const std::string& heading : printedHeadings) {
                const std::string months =
                    heading.substr(static_cast<std::size_t>(c.monthsColumn), static_cast<std::size_t>(c.monthsWidth));
                const auto dashes = std::count(months.begin(), months.end(), '-');
                threeNames += dashes == 2;
                oneName += dashes == 0;
            }
        }
        EXPECT_GT(threeNames, 0);
        EXPECT_GT(oneName, 0);
        for (const auto& [civilYear, text] : c.headings) {
            std::vector<std::string> found;
            for (const std::string& line :
                 headingLines(renderLines(prepareAlmanacYear(civilYear, *c.edition), Output::printer)))
                found.push_back(utf8(c, trimmed(line.substr(static_cast<std::size_t>(c.monthsColumn),
                                                            static_cast<std::size_t>(c.monthsWidth)))));
            EXPECT_NE(std::find(found.begin(), found.end(), text), found.end()) << civilYear << " " << text;
        }
    }
}

TEST(BothEditions, PrintedYearMatchesItsGoldenFile) {
    for (const EditionCase& c : editions) {
        SCOPED_TRACE(c.name);
        console::MemoryConsole memory(c.codePage);
        printCalendar(memory.console(), memory.console(), prepareAlmanacYear(c.goldenYear, *c.edition),
                      Output::printer);
        std::ifstream golden(std::string(GOLDEN_DIR "/") + c.goldenFile, std::ios::binary);
        ASSERT_TRUE(golden) << "missing golden file";
        const std::string expected{std::istreambuf_iterator<char>(golden), std::istreambuf_iterator<char>()};
        EXPECT_EQ(memory.device().printerBytes, expected);
        EXPECT_EQ(memory.screenRow(1), "") << "printing leaves the screen alone";
    }
}

// The candle times in a whole printed calendar, through the month grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/month_grid.h"
#include "plan/english_edition.h"
#include "times/solar_candle_times.h"
#include "times/sun_candle_times.h"
#include "test_text.h"
#include "test_places.h"

using test_places::stored;
using test_places::sunPlace;

namespace almanac {
using test_text::HasSubstr;
using test_text::Not;

namespace {

const Place newYork = stored("New York", "NOAA table", 40.71f, -6.0f, {});

std::vector<std::string> printedYear(int requestedYear, const TimeTexts& times) {
    const AlmanacYear year = prepareAlmanacYear(requestedYear, englishEdition);
    std::vector<std::string> lines;
    renderCalendar(year, Output::printer, times, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

CandleTimes timesFor(int requestedYear, const Place& location) {
    return candleTimesFor(prepareAlmanacYear(requestedYear, englishEdition), location);
}

bool holds(const std::string& line, int position, std::string_view text) {
    if (line.size() < static_cast<std::size_t>(position - 1) + text.size()) return false;
    return line.compare(static_cast<std::size_t>(position - 1), text.size(), text) == 0;
}

TEST(GridTimes, EveryFridayCandlesEverySabbathHavdalaAndALegendPerPage) {
    const CandleTimes times = timesFor(2024, newYork);
    const auto lines = printedYear(2024, times);
    int pages = 0;
    int fridayTimes = 0;
    int sabbathTimes = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "\f") {
            ++pages;
            EXPECT_EQ(lines[i - 1].rfind("Times computed for New York only!      data entered by NOAA table", 0), 0u);
            continue;
        }
        if (line.find("\xA1\xA1") == std::string::npos && line.find("\x9D") == std::string::npos) continue;
        if (line.find(" = ") != std::string::npos) continue;  // a legend line
        EXPECT_EQ(line.size(), 79u);
        EXPECT_FALSE(holds(line, 59, "\x9D")) << "havdala under a Friday: " << line;
        EXPECT_FALSE(holds(line, 70, "\xA1\xA1")) << "candles under a Sabbath: " << line;
        fridayTimes += holds(line, 59, "\xA1\xA1");
        sabbathTimes += holds(line, 70, "\x9D");
    }
    EXPECT_EQ(pages, 12);  // October 2024 to September 2025
    // 51 Fridays from October 4, 2024 to September 19, 2025; 51 Sabbaths to September 20.
    EXPECT_EQ(fridayTimes, 51);
    EXPECT_EQ(sabbathTimes, 51);
}

TEST(GridTimes, EveOfRoshHashanaUsesTheDayBeforeSlotOne) {
    const CandleTimes times = timesFor(2024, newYork);
    const auto lines = printedYear(2024, times);
    // Wednesday, October 2, 2024: day 275 of 2025's layout.
    const SunTables tables = loadSunTables(365);
    const std::string expected =
        timeText(candleLightingMarker, sunsetMinutes(tables, 40.71f, -6.0f, 275, SunsetKind::Sunset) - 18);
    bool found = false;
    for (const auto& line : lines)
        if (holds(line, 11 * 4 - 7, expected)) found = true;
    EXPECT_TRUE(found) << expected;
}

TEST(GridTimes, DaylightSavingLineByHemisphereAndPage) {
    const auto pagesWithDaylightLine = [](const Place& location) {
        std::vector<bool> pages;
        bool seen = false;
        for (const auto& line : printedYear(2024, timesFor(2024, location))) {
            if (line == "Add 1 hour for daylight savings time") seen = true;
            if (line == "\f") {
                pages.push_back(seen);
                seen = false;
            }
        }
        return pages;
    };
    // Pages October 2024 .. September 2025.
    EXPECT_EQ(pagesWithDaylightLine(newYork),
              (std::vector<bool>{true, false, false, false, false, false, false, true, true, true, true, true}));
    EXPECT_EQ(pagesWithDaylightLine(stored("Buenos Aires", "NOAA table", -34.6f, 54.0f, {})),
              (std::vector<bool>{false, true, true, true, true, true, true, false, false, false, false, false}));
}

TEST(GridTimes, WithoutTimesNoTimesAndNoLegend) {
    const auto lines = printedYear(2024, CandleTimes{});
    for (const auto& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("\xA1\xA1")));
        EXPECT_THAT(line, Not(HasSubstr("Times computed")));
    }
}

}  // namespace
}  // namespace almanac

namespace almanac {
namespace {

TEST(GridTimes, TimesFromTheSunMarkTheEveningsWithoutSunsetInTheCells) {
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    const SolarCandleTimes times = solarCandleTimesFor(year, sunPlace("Tromso", {69.6492, 18.9553}, {"", 18, {}}));
    const auto lines = printedYear(2026, times);
    int marked = 0, timed = 0;
    for (const std::string& line : lines) {
        if (line.find(" = ") != std::string::npos) continue;  // a legend line
        if (holds(line, 59, "\xA1\xA1")) {
            EXPECT_EQ(line.size(), 79u) << line;
            holds(line, 59, "\xA1\xA1 --:--") ? ++marked : ++timed;
        }
    }
    // Midnight sun from about May 20 to July 22, polar night from about
    // November 27 to January 15: some 9 and 7 Fridays without sunset.
    EXPECT_GT(marked, 12);
    EXPECT_LT(marked, 20);
    EXPECT_GT(timed, 20);
    EXPECT_THAT(lines, testing::Contains("--:-- = The sun does not set, or does not sink far enough, that day"));
    EXPECT_THAT(lines,
                testing::Contains("Times computed from the sun's position at 69.65 N, 18.96 E for Tromso, in UTC+1"));
}

}  // namespace
}  // namespace almanac

namespace almanac {
namespace {

// The printed pages of a year, each as its lines, by the civil month and
// year of its heading ("APRIL 2027").
std::vector<std::vector<std::string>> printedPages(int requestedYear, const TimeTexts& times) {
    std::vector<std::vector<std::string>> pages(1);
    for (std::string& line : printedYear(requestedYear, times)) {
        if (line == formFeedLine)
            pages.emplace_back();
        else
            pages.back().push_back(std::move(line));
    }
    pages.pop_back();
    return pages;
}

// A time the twelve-hour dial leaves unclear carries a mark in its cell,
// within the cell's width, and its page's legend explains the mark; pages
// without such a time keep their legend as it was.
TEST(GridTimes, ATimeBeforeNoonOrAfterMidnightIsMarkedAndExplainedOnItsPage) {
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    const SolarCandleTimes tromso =
        solarCandleTimesFor(year, sunPlace("Tromso", {69.6351, 18.9920}, {"Europe/Oslo", 18, {}}));
    const std::string morning = "a = In the morning, before noon";
    const std::string nextDay = "+ = After midnight, early on the next day";
    const struct {
        const char* page;
        std::string cells;  // the time line of the week that shows the time
        std::vector<std::string> legend;
    } cases[] = {
        // 27 November 2026: candles at 11:27 in the morning, the sun does not set.
        {"NOVEMBER",
         "\xB3  \xA1\xA1"
         "11:27a\xB3  \x9D 2:44   \xB3",
         {morning}},
        // 24 April 2027, a Sabbath: havdala at 00:06 of the Sunday.
        {"APRIL", "\xB3  \x9D 11:33 \xB3  \xA1\xA1 9:05 \xB3  \x9D 12:06+ \xB3", {nextDay}},
        {"OCTOBER", "", {}},
    };
    const auto pages = printedPages(2026, tromso);
    for (const auto& c : cases) {
        const auto page = std::find_if(pages.begin(), pages.end(), [&](const std::vector<std::string>& lines) {
            return lines.size() > 1 && lines[1].find(c.page) != std::string::npos;
        });
        ASSERT_NE(page, pages.end()) << c.page;
        std::vector<std::string> marks;
        bool shown = c.cells.empty();
        for (const std::string& line : *page) {
            if (line == morning || line == nextDay) marks.push_back(line);
            if (line.starts_with("\xB3")) {
                EXPECT_EQ(line.size(), 79u) << line;
            }
            if (!c.cells.empty() && line.ends_with(c.cells)) shown = true;
        }
        EXPECT_TRUE(shown) << c.page << ": no line ends with " << c.cells;
        EXPECT_EQ(marks, c.legend) << c.page;
        // The marks stand before the empty line and the line naming the place.
        if (!marks.empty()) {
            EXPECT_EQ((*page)[page->size() - 3], marks.back()) << c.page;
            EXPECT_EQ((*page)[page->size() - 2], "") << c.page;
        }
    }
}

}  // namespace
}  // namespace almanac

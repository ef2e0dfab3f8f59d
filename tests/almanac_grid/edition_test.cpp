// The variation points of an edition: an edition built from the English
// tables with the other choices of each point shows them in the grid, and
// the walk itself is unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "grid_fixtures.h"

using namespace almanac;
using namespace grid_test;

namespace {

using Texts = std::vector<std::string>;

std::string reversedPair(int earlier, int later) { return std::to_string(later) + "|" + std::to_string(earlier); }
std::string plainYear(int year) { return std::to_string(year); }
std::string lettersDay(int day) { return std::string(1, static_cast<char>('A' + day - 1)) + "  "; }

constexpr std::array<EveText, 2> twoLineEve{{{1, -6, "EVE"}, {2, -8, "NEW YEAR"}}};
// Independence Day on a Sabbath to Thursday, with a second day (the
// "(YIZKOR)" mark stands in for a Memorial Day) on the Wednesday and the
// Friday cleared. The fasts keep the English moves.
constexpr DayEvents independence{Event::independenceDay};
constexpr DayEvents memorial{Event::yizkor};
constexpr std::array<DayMove, 6> otherMoves{{
    {.day = independence,
     .weekday = calendar::sabbath,
     .threeDaysBefore = memorial,
     .twoDaysBefore = independence,
     .dayBefore = nothing},
    english::DayMoves[3],
    english::DayMoves[4],
    english::DayMoves[5],
    english::DayMoves[6],
    english::DayMoves[7],
}};
constexpr std::array<FirstShown, 1> fromYear1948{{{Event::independenceDay, 1948}}};

Edition otherChoices() {
    Edition e = englishEdition;
    e.joinedPortions = JoinedPortions::dashOneLine;
    e.specialSabbathOpen = "<";
    e.specialSabbathClose = ">";
    e.splitOrder = SplitOrder::fromBlankFirst;
    e.timeMarks = TimeMarkRules{};
    e.headingGap = 21;
    e.nextHebrewMonthFirst = true;
    e.eveOfRoshHashana = twoLineEve;
    e.hebrewDayText = lettersDay;
    e.yearPairText = reversedPair;
    e.singleYearText = plainYear;
    e.dayMoves = otherMoves;
    e.firstShown = fromYear1948;
    return e;
}

class CountingTimes : public TimeTexts {
public:
    std::string candleLightingTime(int) const override {
        ++requests;
        return {};
    }
    std::string havdalaTime(int) const override {
        ++requests;
        return {};
    }
    mutable int requests = 0;
};

}  // namespace

TEST(Edition, EachVariationPointShowsInTheGrid) {
    const Edition edition = otherChoices();
    const AlmanacYear a = prepareAlmanacYear(2024, edition);
    CountingTimes times;
    const std::vector<std::string> lines = renderLines(a, Output::printer, times);
    EXPECT_EQ(times.requests, 0) << "an edition without time marks asks for no times";
    EXPECT_EQ(lines[1], "  2024                     OCTOBER / TISHRI - ELUL                  5785|5784");
    const auto cells = readPrintedCells(lines);
    EXPECT_EQ(cells.at({2024, 10, 2}).texts, (Texts{"EVE", "NEW YEAR"}));
    EXPECT_EQ(lines[7].substr(37, 3), "EVE");  // column 11d - 6
    EXPECT_EQ(cells.at({2024, 10, 3}).hebrewDay, "A  ");
    EXPECT_EQ(cells.at({2024, 10, 3}).texts, (Texts{"HASHANA", "ROSH"}));
    // A joined reading is one text: the next portion, a dash, the portion.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("METZORA-TAZRIA") != std::string::npos; }),
              1);
    EXPECT_EQ(cells.at({2024, 10, 5}).texts, (Texts{"HAAZINU", "<SHUVAH>"}));
}

TEST(Edition, MovesOverSeveralDaysAndFirstYears) {
    const Edition edition = otherChoices();
    // 5 Iyar 5785 (May 3, 2025) is a Sabbath.
    const AlmanacYear a = prepareAlmanacYear(2024, edition);
    EXPECT_EQ(eventsOn(a, "IYAR", 2), DayEvents{Event::yizkor});
    EXPECT_EQ(eventsOn(a, "IYAR", 3), DayEvents{Event::independenceDay});
    EXPECT_EQ(eventsOn(a, "IYAR", 4), DayEvents{});
    EXPECT_EQ(eventsOn(a, "IYAR", 5), (DayEvents{Event::none, Event::none, true}));
    // Shown from the calendar of 1948 in this edition.
    const AlmanacYear first = prepareAlmanacYear(1948, edition);
    const auto shown = std::count_if(first.days.slots.begin(), first.days.slots.end(), [](const DaySlot& s) {
        return s.events.weekday() == DayEvents{Event::independenceDay};
    });
    EXPECT_EQ(shown, 1);
}

// The month grid: frame, cells, Sabbaths and portions, page starts and ends,
// time requests and a sweep over all years. Its headings' months and its
// golden printed year are checked with the Israel edition's
// (both_editions_test.cpp).
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "memory_console.h"
#include "grid_fixtures.h"
#include "test_text.h"

using namespace almanac;
using namespace grid_test;

using test_text::HasSubstr;

namespace {

using Texts = std::vector<std::string>;

std::map<CivilDate, Cell> printedCells(const AlmanacYear& a) {
    return readPrintedCells(renderLines(a, Output::printer));
}
std::map<CivilDate, Cell> printedCells(int civilYear) { return printedCells(prepared(civilYear)); }

const Cell& cellOfSlot(const std::map<CivilDate, Cell>& cells, const AlmanacYear& a, int slot) {
    return cells.at(civilDateOfSlot(a, slot));
}

int firstYearOfType(int yearType) {
    for (int y = firstYear; y <= lastYear; ++y)
        if (prepared(y).year.yearType == yearType) return y;
    return 0;
}

// Records the time requests and answers each with a mark naming it.
class RecordingTimes : public TimeTexts {
public:
    struct Request {
        char kind;  // 'C' candle lighting, 'H' havdala
        int slot;
        friend bool operator==(const Request&, const Request&) = default;
    };
    bool active() const override { return true; }
    std::string candleLightingTime(int slot) const override {
        requests.push_back({'C', slot});
        return "C" + std::to_string(slot % 1000);
    }
    std::string havdalaTime(int slot) const override {
        requests.push_back({'H', slot});
        return "H" + std::to_string(slot % 1000);
    }
    std::vector<std::string> legendLines(int civilMonth) const override {
        return {"legend of month " + std::to_string(civilMonth)};
    }
    mutable std::vector<Request> requests;
};

}  // namespace

TEST(FrameLines, SeventyNineCharactersWithBarsBetweenTheCells) {
    const FrameLines frame = buildFrameLines(englishEdition.dayNamesLine);
    for (const std::string* line : {&frame.topBorder, &frame.dayNamesLine, &frame.headerRule, &frame.emptyRow,
                                    &frame.rowRule, &frame.bottomBorder})
        EXPECT_EQ(line->size(), 79u);
    for (int column : {1, 12, 23, 34, 45, 56, 67, 79}) {
        EXPECT_EQ(frame.emptyRow[static_cast<std::size_t>(column - 1)], '\xB3') << column;
        EXPECT_EQ(frame.rowRule[static_cast<std::size_t>(column - 1)], column == 1    ? '\xC3'
                                                                       : column == 79 ? '\xB4'
                                                                                      : '\xC5');
    }
    EXPECT_EQ(frame.topBorder.front(), '\xDA');
    EXPECT_EQ(frame.bottomBorder[11], '\xC1');
    EXPECT_EQ(frame.headerRule[66], '\xC2');
}

TEST(MonthGrid, FirstAndLastPagesOf2024) {
    const std::vector<std::string> lines = renderLines(prepared(2024), Output::printer);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "  2024                   OCTOBER / ELUL - TISHRI                 5784 /  5785");
    // October 1, 2024 is a Tuesday: the first row starts in column 3 with Elul 28.
    EXPECT_EQ(lines[5].substr(0, 34), "\xB3          \xB3          \xB3 1     2^8\xB3");
    const std::map<CivilDate, Cell> cells = readPrintedCells(lines);
    EXPECT_EQ(cells.at({2024, 10, 2}).texts, (Texts{"EVE OF", "ROSH", "HASHANA"}));
    EXPECT_EQ(cells.at({2024, 10, 3}).texts, (Texts{"ROSH", "HASHANA"}));
    // The split keeps the blank: " HASHANA" centres
    // where the eve's "HASHANA" stands, column 11d - 7.
    EXPECT_EQ(lines[9].substr(36, 7), "HASHANA");  // Wednesday, text line 3
    EXPECT_EQ(lines[8].substr(47, 7), "HASHANA");  // Thursday, text line 2
    EXPECT_EQ(lines[7].substr(36, 6), "EVE OF");   // column 37
    EXPECT_EQ(lines[8].substr(37, 4), "ROSH");     // column 38

    // The last page: September 2025, with the eve of 5786 and its first day.
    const auto heading = std::find(lines.begin(), lines.end(),
                                   "  2025                   SEPTEMBER / ELUL - TISHRI               5785 /  5786");
    ASSERT_NE(heading, lines.end());
    EXPECT_EQ(cells.at({2025, 9, 22}).texts, (Texts{"EVE OF", "ROSH", "HASHANA"}));
    EXPECT_EQ(cells.at({2025, 9, 23}).hebrewDay, " ^1");
    EXPECT_TRUE(cells.at({2025, 9, 23}).texts.empty());
    EXPECT_EQ(cells.at({2025, 9, 24}).hebrewDay, "   ");
    EXPECT_TRUE(cells.contains({2025, 9, 30}));
    EXPECT_FALSE(cells.contains({2025, 10, 1}));
    EXPECT_EQ(lines.back(), "\f");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 12);
}

TEST(MonthGrid, RoshHashanaOnOctoberFirst) {
    // 1932: the calendar starts on October 1 with Tishri 1 and no Elul day.
    {
        const std::vector<std::string> lines = renderLines(prepared(1932), Output::printer);
        EXPECT_EQ(lines[1], "  1932                   OCTOBER / TISHRI - CHESHVAN             5692 /  5693");
        const std::map<CivilDate, Cell> cells = readPrintedCells(lines);
        EXPECT_EQ(cells.at({1932, 10, 1}).hebrewDay, " ^1");
        EXPECT_EQ(cells.at({1932, 10, 1}).texts, (Texts{"ROSH", "HASHANA"}));
        EXPECT_FALSE(cells.contains({1932, 9, 30}));
    }
    // 1931: the calendar ends with an October page on which only October 1,
    // the next Rosh Hashana, has a Hebrew day. The heading names Tishri alone
    // and shows the year of the calendar alone, as on every page that does
    // not begin in Elul. The September page before it runs from Av 30 to
    // Elul 29 and names no Tishri.
    {
        const std::vector<std::string> lines = renderLines(prepared(1931), Output::printer);
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "  1932                   SEPTEMBER / AV - ELUL                           5692"),
                  lines.end());
        const auto heading = std::find(lines.begin(), lines.end(),
                                       "  1932                   OCTOBER / TISHRI                                5692");
        EXPECT_NE(heading, lines.end());
        const std::map<CivilDate, Cell> cells = readPrintedCells(lines);
        EXPECT_EQ(cells.at({1932, 9, 30}).texts, (Texts{"EVE OF", "ROSH", "HASHANA"}));
        EXPECT_EQ(cells.at({1932, 10, 1}).hebrewDay, " ^1");
        EXPECT_TRUE(cells.at({1932, 10, 1}).texts.empty());
        for (int day = 2; day <= 31; ++day) EXPECT_EQ(cells.at({1932, 10, day}).hebrewDay, "   ") << day;
    }
    // When the next Rosh Hashana is October 2..5, October 1 lies in Elul and
    // the October page carries both years.
    {
        const std::vector<std::string> lines = renderLines(prepared(2023), Output::printer);
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "  2024                   OCTOBER / ELUL - TISHRI                 5784 /  5785"),
                  lines.end());
    }
}

TEST(MonthGrid, FirstSabbathsOfTheYearTypes) {
    // Rosh Hashana on Monday (type 1): Vayelech on 6 Tishri, Haazinu on 13,
    // Hol Hamoed without a portion on 20, Breshit on 27.
    {
        const AlmanacYear a = prepared(firstYearOfType(1));
        const auto cells = printedCells(a.requestedYear);
        EXPECT_EQ(cellOfSlot(cells, a, 6).texts, (Texts{"VAYELECH", "{SHUVAH}"}));
        EXPECT_EQ(cellOfSlot(cells, a, 13).texts, (Texts{"HAAZINU"}));
        EXPECT_EQ(cellOfSlot(cells, a, 20).texts, (Texts{"HOL HAMOED"}));
        EXPECT_EQ(cellOfSlot(cells, a, 27).texts, (Texts{"BRESHIT"}));
    }
    // Rosh Hashana on a Sabbath (types 2, 7, 10, 14): the first Sabbath is the
    // festival; Haazinu on Shabbat Shuvah follows on 8 Tishri.
    for (int type : {2, 7, 10, 14}) {
        SCOPED_TRACE(type);
        const AlmanacYear a = prepared(firstYearOfType(type));
        const auto cells = printedCells(a.requestedYear);
        EXPECT_EQ(cellOfSlot(cells, a, 1).texts, (Texts{"ROSH", "HASHANA"}));
        EXPECT_EQ(cellOfSlot(cells, a, 8).texts, (Texts{"HAAZINU", "{SHUVAH}"}));
        EXPECT_EQ(cellOfSlot(cells, a, 15).texts, (Texts{"SUKKOTH"}));
        EXPECT_EQ(cellOfSlot(cells, a, 22).texts, (Texts{"SHMINI", "ATZERET", "(YIZKOR)"}));
        EXPECT_EQ(cellOfSlot(cells, a, 29).texts, (Texts{"BRESHIT"}));
    }
}

TEST(MonthGrid, FastsAndMovedDaysAsShown) {
    const struct {
        const char* what;
        const char* month;
        int day;
        int weekday;
        int shownOffset;  // where the texts stand, in days from the selecting day
        Texts texts;
    } cases[] = {
        {"Gedalya on Sunday", "TISHRI", 3, 7, 1, {"FAST OF", "GEDALYA"}},
        {"Tisha B'Av: the Sabbath has ECHA NIGHT after its portion", "AV", 9, 7, 0, {"DVARIM", "ECHA NIGHT"}},
        {"Tisha B'Av: on Sunday", "AV", 9, 7, 1, {"TISHA B'AV"}},
        {"Tisha B'Av: Friday empty", "AV", 9, 7, -1, {}},
        {"Esther on Thursday 11 Adar", "ADAR*", 13, 7, -2, {"FAST OF", "ESTHER"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> years =
            yearsWhere([&](const AlmanacYear& a) { return weekdayOfSlot(a, slotOf(a, c.month, c.day)) == c.weekday; });
        ASSERT_FALSE(years.empty());
        const AlmanacYear a = prepared(years.front());
        const auto cells = printedCells(a.requestedYear);
        EXPECT_EQ(cellOfSlot(cells, a, slotOf(a, c.month, c.day) + c.shownOffset).texts, c.texts) << years.front();
    }
    // Independence Day: Tuesday 6 Iyar from 5764 on ("YOM" / "HATZMA'UT").
    const AlmanacYear a = prepared(2003);
    const auto cells = printedCells(2003);
    EXPECT_TRUE(cellOfSlot(cells, a, slotOf(a, "IYAR", 5)).texts.empty());
    EXPECT_EQ(cellOfSlot(cells, a, slotOf(a, "IYAR", 6)).texts, (Texts{"YOM", "HATZMA'UT"}));
}

TEST(MonthGrid, RoshChodeshLabels) {
    const AlmanacYear a = prepared(2024);
    const auto cells = printedCells(2024);
    EXPECT_EQ(cellOfSlot(cells, a, slotOf(a, "TISHRI", 30)).texts, (Texts{"R. CHODESH", "CHESHVAN"}));
    // 1 Cheshvan 5785 is a Sabbath: portion first, then the label.
    EXPECT_EQ(cellOfSlot(cells, a, slotOf(a, "CHESHVAN", 1)).texts, (Texts{"NOAH", "R. CHODESH", "CHESHVAN"}));
    EXPECT_EQ(cellOfSlot(cells, a, slotOf(a, "KISLEV", 30)).texts, (Texts{"CHANUKAH", "R. CHODESH", "TEVET"}));
    EXPECT_EQ(cellOfSlot(cells, a, slotOf(a, "TEVET", 1)).texts, (Texts{"CHANUKAH", "R. CHODESH", "TEVET"}));
    EXPECT_EQ(cellOfSlot(cells, a, slotOf(a, "ELUL", 1)).texts, (Texts{"R. CHODESH", "ELUL"}));
}

TEST(MonthGrid, FourTextLineCells) {
    const struct {
        const char* what;
        int yearType;
        const char* month;
        int day;
        Texts texts;
    } cases[] = {
        {"Rosh Chodesh Nisan on Shabbat Hachodesh", 4, "NISAN", 1, {"VAYIKRA", "{HACHODESH}", "R. CHODESH", "NISAN"}},
        {"the first Seder on Shabbat Hagadol", 6, "NISAN", 14, {"TZAV", "{HAGADOL}", "FIRST", "SEDER"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AlmanacYear a = prepared(firstYearOfType(c.yearType));
        const int slot = slotOf(a, c.month, c.day);
        ASSERT_EQ(weekdayOfSlot(a, slot), 7);
        const auto cells = printedCells(a.requestedYear);
        EXPECT_EQ(cellOfSlot(cells, a, slot).texts, c.texts);
    }
    // With three lines taken, the label gives way to the fourth text: a
    // joined reading (two lines) with its special Sabbath on Rosh Chodesh.
    {
        AlmanacYear a = prepared(firstYearOfType(4));
        const int slot = slotOf(a, "NISAN", 1);
        PortionReading& reading = *a.plan[slot].reading;
        reading.joinedWithNext = true;
        reading.portion = Portion::vayakhel;  // VAYAKHEL & PEKUDEI
        EXPECT_EQ(cellOfSlot(printedCells(a), a, slot).texts,
                  (Texts{"VAYAKHEL &", "PEKUDEI", "{HACHODESH}", "R. CHODESH"}));
    }

    // A Sabbath of Chanukah on Rosh Chodesh Tevet (30 Kislev; 1 Tevet is
    // never a Sabbath).
    const std::vector<int> years = yearsWhere([](const AlmanacYear& y) {
        return y.months.length[3] == 30 && weekdayOfSlot(y, slotOf(y, "KISLEV", 30)) == 7;
    });
    ASSERT_FALSE(years.empty());
    const AlmanacYear b = prepared(years.front());
    EXPECT_EQ(eventsOn(b, "KISLEV", 30), (DayEvents{Event::chanukah, Event::roshChodesh, true}));
    const Texts texts = cellOfSlot(printedCells(b.requestedYear), b, slotOf(b, "KISLEV", 30)).texts;
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(Texts(texts.begin() + 1, texts.end()), (Texts{"CHANUKAH", "R. CHODESH", "TEVET"}));
}

TEST(MonthGrid, ScreenShowsAtMostThreeTextLinesAndNoEmptyTimeLine) {
    const AlmanacYear a = prepared(firstYearOfType(4));
    auto rowOfRoshChodeshNisan = [](const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i + 3 < lines.size(); ++i)
            if (lines[i].size() == 79 && lines[i + 1].size() == 79 && trimmed(lines[i].substr(67, 11)) == "VAYIKRA" &&
                trimmed(lines[i + 1].substr(67, 11)) == "{HACHODESH}")
                return i;
        return lines.size();
    };
    const std::vector<std::string> printed = renderLines(a, Output::printer);
    const std::size_t onPaper = rowOfRoshChodeshNisan(printed);
    ASSERT_LT(onPaper, printed.size());
    EXPECT_EQ(trimmed(printed[onPaper + 3].substr(67, 11)), "NISAN");
    EXPECT_EQ(printed[onPaper + 4], buildFrameLines(englishEdition.dayNamesLine).emptyRow) << "the time line";

    const std::vector<std::string> screen = renderLines(a, Output::screen);
    const std::size_t onScreen = rowOfRoshChodeshNisan(screen);
    ASSERT_LT(onScreen, screen.size());
    EXPECT_EQ(trimmed(screen[onScreen + 2].substr(67, 11)), "R. CHODESH");
    EXPECT_TRUE(screen[onScreen + 3].starts_with("\xC3\xC4") || screen[onScreen + 3].starts_with("\xC0\xC4"))
        << "no fourth text line and no time line on the screen";
}

TEST(MonthGrid, TimeRequests) {
    const AlmanacYear a = prepared(2024);
    RecordingTimes times;
    const std::vector<std::string> lines = renderLines(a, Output::printer, times);
    std::set<std::pair<char, int>> asked;
    for (const auto& r : times.requests) {
        const int weekday = weekdayOfSlot(a, r.slot);
        EXPECT_FALSE(r.kind == 'C' && weekday == 7) << "no candle lighting on a Sabbath, slot " << r.slot;
        EXPECT_FALSE(r.kind == 'H' && weekday == 6) << "no havdala on a Friday, slot " << r.slot;
        asked.insert({r.kind, r.slot});
    }
    // The eve of Rosh Hashana (slot 0, Wednesday October 2).
    EXPECT_EQ(times.requests.front(), (RecordingTimes::Request{'C', 0}));
    EXPECT_EQ(weekdayOfSlot(a, 0), 4);
    for (int slot = 1; slot <= a.days.yearLength; ++slot) {
        const int weekday = weekdayOfSlot(a, slot);
        if (weekday == 6) {
            EXPECT_TRUE(asked.contains({'C', slot})) << "Friday " << slot;
        } else if (weekday == 7) {
            EXPECT_TRUE(asked.contains({'H', slot})) << "Sabbath " << slot;
        }
    }
    for (const auto& [month, day, kind] : std::vector<std::tuple<const char*, int, char>>{{"TISHRI", 9, 'C'},
                                                                                          {"TISHRI", 10, 'H'},
                                                                                          {"TISHRI", 14, 'C'},
                                                                                          {"TISHRI", 21, 'C'},
                                                                                          {"NISAN", 15, 'H'},
                                                                                          {"NISAN", 20, 'C'},
                                                                                          {"SIVAN", 5, 'C'},
                                                                                          {"SIVAN", 6, 'H'}})
        EXPECT_TRUE(asked.contains({kind, slotOf(a, month, day)})) << month << ' ' << day << ' ' << kind;
    EXPECT_FALSE(asked.contains({'C', slotOf(a, "KISLEV", 24)})) << "no candles for the eve of Chanukah";
    // The marks land in the time line under their day; the legend under each page.
    const auto eve = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.find("C0 ") != std::string::npos; });
    ASSERT_NE(eve, lines.end());
    EXPECT_EQ(eve->find("C0 "), static_cast<std::size_t>(cell::timeColumn(4) - 1));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "legend of month 10"), lines.end());
    const auto legend = std::find(lines.begin(), lines.end(), "legend of month 10");
    EXPECT_EQ(*(legend + 1), "\f");
}

TEST(MonthGrid, SabbathEveOfAFestivalKeepsItsHavdalaTime) {
    // The eve of Pesach or of Shavuot on a Sabbath: candles are lit after the
    // Sabbath, so the Sabbath asks for havdala and never for candle lighting.
    for (const auto& [month, day] : std::vector<std::pair<const char*, int>>{{"NISAN", 14}, {"SIVAN", 5}}) {
        SCOPED_TRACE(month);
        const std::vector<int> years =
            yearsWhere([&](const AlmanacYear& y) { return weekdayOfSlot(y, slotOf(y, month, day)) == 7; });
        ASSERT_FALSE(years.empty());
        const AlmanacYear a = prepared(years.front());
        RecordingTimes times;
        renderLines(a, Output::printer, times);
        const int slot = slotOf(a, month, day);
        std::vector<char> kinds;
        for (const auto& r : times.requests)
            if (r.slot == slot) kinds.push_back(r.kind);
        EXPECT_EQ(kinds, std::vector<char>{'H'});
    }
}

TEST(MonthGrid, WithoutTimesNothingIsWrittenInTheTimeLine) {
    const AlmanacYear a = prepared(2024);
    const std::vector<std::string> printed = renderLines(a, Output::printer);
    const FrameLines frame = buildFrameLines(englishEdition.dayNamesLine);
    // The seventh line of every printed row is the empty time line.
    for (std::size_t i = 1; i + 6 < printed.size(); ++i)
        if (printed[i - 1].starts_with("\xC3\xC4")) {
            EXPECT_EQ(printed[i + 6], frame.emptyRow) << i;
        }
}

TEST(MonthGrid, SweepOverAllYears) {
    for (int y = firstYear; y <= lastYear; ++y) {
        SCOPED_TRACE(y);
        const AlmanacYear a = prepared(y);
        GridSummary summary;
        const std::vector<std::string> printed = renderLines(a, Output::printer, noTimeTexts, &summary);
        const std::vector<std::string> shapeFaults = printedYearShapeFaults(printed, summary);
        ASSERT_TRUE(shapeFaults.empty()) << shapeFaults.front();
        const auto cells = readPrintedCells(printed);
        for (int slot = 1; slot <= a.days.yearLength; ++slot) {
            if (weekdayOfSlot(a, slot) != 7) continue;
            const Cell& cell = cellOfSlot(cells, a, slot);
            ASSERT_FALSE(cell.texts.empty()) << "slot " << slot;
            EXPECT_FALSE(cell.texts.front().empty()) << "slot " << slot;
        }
        GridSummary screenSummary;
        for (const std::string& line : renderLines(a, Output::screen, noTimeTexts, &screenSummary))
            ASSERT_TRUE(line.size() == 79 || line.size() == 77 || line.empty()) << line;
        EXPECT_EQ(screenSummary.portionCounter, summary.portionCounter);
    }
}

TEST(PrintCalendar, ScreenScrollsToTheLastMonth) {
    console::MemoryConsole memory;
    printCalendar(memory.console(), memory.console(), prepared(2024), Output::screen);
    EXPECT_TRUE(memory.device().printerBytes.empty());
    // The last month stays on the screen, its bottom border and two empty lines last.
    EXPECT_TRUE(memory.console().rowText(21).starts_with("\xC0\xC4"));
    EXPECT_THAT(memory.device().transcript, HasSubstr("SEPTEMBER / ELUL - TISHRI"));
}

// The walk alone: every slot of the year stands in exactly one cell, in
// order, on the civil date of that slot; the eve of Rosh Hashana comes once,
// before slot 1; and each page is one civil month, its rows of seven cells
// but for the first and the last.
TEST(GridWalk, EverySlotOnceOnItsCivilDate) {
    for (int y = firstYear; y <= lastYear; ++y) {
        SCOPED_TRACE(y);
        const AlmanacYear a = prepared(y);
        const std::vector<GridPage> pages = walkCalendar(a);
        int nextSlot = 1;
        int eves = 0;
        for (const GridPage& page : pages) {
            ASSERT_FALSE(page.rows.empty());
            EXPECT_TRUE(page.rows.back().monthEnds);
            int civilDay = 0;
            for (const GridRow& row : page.rows) {
                for (const GridCell& cell : row.cells) {
                    EXPECT_EQ(cell.civilDay, ++civilDay);
                    if (cell.kind == GridCell::Kind::eveOfRoshHashana) {
                        ++eves;
                        EXPECT_EQ(nextSlot, 1);
                        EXPECT_EQ(civilDateOfSlot(a, 0), CivilDate(page.civilYear, page.civilMonth, cell.civilDay));
                    }
                    if (cell.kind != GridCell::Kind::day) continue;
                    EXPECT_EQ(cell.slot, nextSlot++);
                    EXPECT_EQ(cell.weekday, weekdayOfSlot(a, cell.slot));
                    EXPECT_EQ(civilDateOfSlot(a, cell.slot), CivilDate(page.civilYear, page.civilMonth, cell.civilDay));
                }
                if (&row != &page.rows.front() && &row != &page.rows.back()) {
                    EXPECT_EQ(row.cells.size(), 7u);
                }
            }
        }
        EXPECT_EQ(nextSlot, a.days.yearLength + 1);
        EXPECT_EQ(eves, (a.year.roshHashana() == calendar::MonthDay{10, 1} ? 0 : 1));
    }
}

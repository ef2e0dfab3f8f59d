// The Israel month grid: Sabbaths of the year types whose Israel rows differ
// from the diaspora ones, the seventh day of Pesach on a Sabbath, cell texts
// and positions, the year texts of the headings and a sweep over every year.
// Its headings' months and its golden printed year are checked with the
// English edition's (almanac_grid/both_editions_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "almanac_heb/israel_edition.h"
#include "console/code_page.h"
#include "grid/calendar_print.h"
#include "hebrew/hebrew.h"
#include "almanac_reading.h"
#include "heading_months.h"

namespace {

using namespace almanac;
using Texts = std::vector<std::string>;

using namespace test_almanac;

AlmanacYear prepared(int civilYear) { return prepareAlmanacYear(civilYear, almanac_heb::israelEdition); }

std::string utf8(std::string_view bytes) { return console::toUtf8(console::CodePage::pc862, bytes); }

std::vector<int> yearsWhere(const std::function<bool(const AlmanacYear&)>& test) {
    return test_almanac::yearsWhere(almanac_heb::israelEdition, test);
}

int firstYearOfType(int yearType) {
    const std::vector<int> years = yearsWhere([&](const AlmanacYear& a) { return a.year.yearType == yearType; });
    return years.empty() ? 0 : years.front();
}

// The printed cells, their texts in UTF-8 (visual order).
std::map<CivilDate, Cell> readPrintedCells(const std::vector<std::string>& lines) {
    return test_almanac::readPrintedCells(lines, utf8);
}

struct PrintedYear {
    AlmanacYear year;
    std::vector<std::string> lines;
    std::map<CivilDate, Cell> cells;

    explicit PrintedYear(int civilYear)
        : year(prepared(civilYear)), lines(renderLines(year, Output::printer)), cells(readPrintedCells(lines)) {}

    const Cell& cellOf(int slot) const { return cells.at(civilDateOfSlot(year, slot)); }
    const Cell& cellOf(std::string_view month, int day) const { return cellOf(slotOf(year, month, day)); }
    // The Sabbath `weeks` weeks after the Sabbath on or after a Hebrew date.
    const Cell& sabbathFrom(std::string_view month, int day, int weeks = 0) const {
        int slot = slotOf(year, month, day);
        while (weekdayOfSlot(year, slot) != 7) ++slot;
        return cellOf(slot + 7 * weeks);
    }
};

// ---- Sabbaths of the year types whose Israel rows differ ----

TEST(IsraelSabbaths, YearTypeOneFromRoshHashanaToNachamu) {
    const PrintedYear p(firstYearOfType(1));
    SCOPED_TRACE(p.year.requestedYear);
    const struct {
        const char* month;
        int day;
        Texts texts;
    } cases[] = {
        {"TISHRI", 6, {"ךליו", "<הבוש 'ש>"}}, {"TISHRI", 13, {"וניזאה"}},
        {"TISHRI", 20, {"דעומה לוח"}},  // the Sabbath of Chol HaMoed reads no portion
        {"TISHRI", 27, {"תישארב"}},           {"AV", 6, {"םירבד", "<ןוזח 'ש>"}},
        {"AV", 13, {"ןנחתאו", "<ומחנ 'ש>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.month) + " " + std::to_string(c.day));
        ASSERT_EQ(weekdayOfSlot(p.year, slotOf(p.year, c.month, c.day)), 7);
        EXPECT_EQ(p.cellOf(c.month, c.day).texts, c.texts);
    }
    EXPECT_EQ(p.cellOf("AV", 8).texts, Texts{"'הכיא` ליל"});
    EXPECT_EQ(p.cellOf("AV", 9).texts, Texts{"באב העשת"});
}

TEST(IsraelSabbaths, OrdinarySabbathsWhereTheDiasporaKeepsAFestival) {
    // Type 3: the second day of Shavuot is a Sabbath abroad; in Israel it
    // reads Naso, and Chukat and Balak fall on two Sabbaths.
    {
        const PrintedYear p(firstYearOfType(3));
        SCOPED_TRACE(p.year.requestedYear);
        ASSERT_EQ(weekdayOfSlot(p.year, slotOf(p.year, "SIVAN", 7)), 7);
        EXPECT_EQ(p.cellOf("SIVAN", 6).texts, Texts{"תועובש"});
        EXPECT_EQ(p.cellOf("SIVAN", 7).texts, Texts{"אשנ"});
        const Texts sabbaths[] = {{"ךתולעהב"}, {"ךל חלש"}, {"חרק"}, {"תקח"}, {"קלב"}, {"סחנפ"}, {"יעסמ-תוטמ"}};
        for (int week = 0; week < 7; ++week)
            EXPECT_EQ(p.sabbathFrom("SIVAN", 7, week + 1).texts, sabbaths[week]) << week;
    }
    // Type 4: Pesach begins on a Sabbath; its eighth day, a Sabbath abroad,
    // reads Shemini in Israel, and Behar and Bechukotai are read apart. The
    // Sabbath of Rosh Chodesh Nisan fills all four text lines.
    {
        const PrintedYear p(firstYearOfType(4));
        SCOPED_TRACE(p.year.requestedYear);
        const struct {
            const char* month;
            int day;
            Texts texts;
        } cases[] = {
            {"NISAN", 1, {"ארקיו", "<שדוחה 'ש>", "שדוח שאר", "ןסינ"}},
            {"NISAN", 8, {"וצ", "<לודגה 'ש>"}},
            {"NISAN", 15, {"חספ"}},
            {"NISAN", 22, {"ינימש"}},
            {"IYAR", 20, {"רהב"}},
            {"IYAR", 27, {"יתוקחב"}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.month) + " " + std::to_string(c.day));
            ASSERT_EQ(weekdayOfSlot(p.year, slotOf(p.year, c.month, c.day)), 7);
            EXPECT_EQ(p.cellOf(c.month, c.day).texts, c.texts);
        }
        EXPECT_EQ(p.cellOf("NISAN", 21).texts, Texts{"חספ לש 'ז"});
    }
}

TEST(IsraelSabbaths, SeventhDayOfPesachOnASabbath) {
    std::set<int> types;
    for (const int y : yearsWhere([](const AlmanacYear& a) { return weekdayOfSlot(a, slotOf(a, "NISAN", 21)) == 7; }))
        types.insert(prepared(y).year.yearType);
    EXPECT_EQ(types, (std::set<int>{2, 6, 9}));
    // The festival alone; its row entry is taken unseen, so the Sabbaths
    // before and after it show their own portions.
    const struct {
        int yearType;
        Texts eveOfPesach, afterPesach;
    } cases[] = {
        {2, {"וצ", "<לודגה 'ש>", "רדסה ליל"}, {"ינימש"}},
        {6, {"וצ", "<לודגה 'ש>", "רדסה ליל"}, {"ינימש"}},
        {9, {"ירחא", "<לודגה 'ש>", "רדסה ליל"}, {"םישודק"}},  // a leap year
    };
    for (const auto& c : cases) {
        const PrintedYear p(firstYearOfType(c.yearType));
        SCOPED_TRACE("type " + std::to_string(c.yearType) + ", " + std::to_string(p.year.requestedYear));
        EXPECT_EQ(p.cellOf("NISAN", 21).texts, Texts{"חספ לש 'ז"});
        EXPECT_EQ(p.cellOf("NISAN", 14).texts, c.eveOfPesach);
        EXPECT_EQ(p.cellOf("NISAN", 28).texts, c.afterPesach);
        EXPECT_EQ(p.cellOf("NISAN", 15).texts, Texts{"חספ"});
    }
}

// ---- Cells ----

TEST(IsraelCells, TextsOfMovedAndLongDays) {
    const struct {
        const char* what;
        const char* month;
        int day;
        int weekday;      // of the selecting day
        int shownOffset;  // where the texts stand, in days from it
        Texts texts;
    } cases[] = {
        {"the Fast of Esther of 10 characters on one line, Thursday 11 Adar", "ADAR*", 13, 7, -2, {"רתסא תינעת"}},
        {"Shushan Purim on a Sabbath: the portion, then the day", "ADAR*", 15, 7, 0, {"הוצת", "םירופ ןשוש"}},
        {"Gedaliah on Sunday", "TISHRI", 3, 7, 1, {"םוצ", "ה'ילדג"}},
        {"the 17th of Tammuz on Sunday", "TAMMUZ", 17, 7, 1, {"םוצ", "זומתב ז~י"}},
        {"Holocaust Day split: the part read first on the first line", "NISAN", 27, 3, 0, {"האושה םוי", "הרובגהו"}},
        {"Yom Kippur split", "TISHRI", 10, 2, 0, {"םוי", "םירופכה"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> years = yearsWhere([&](const AlmanacYear& a) {
            return a.requestedYear >= 1949 && weekdayOfSlot(a, slotOf(a, c.month, c.day)) == c.weekday;
        });
        ASSERT_FALSE(years.empty());
        const PrintedYear p(years.front());
        EXPECT_EQ(p.cellOf(slotOf(p.year, c.month, c.day) + c.shownOffset).texts, c.texts) << years.front();
    }
}

TEST(IsraelCells, DayNumbersOfTheSundayAndSabbathCells) {
    // 1989: Sunday, October 1 is 2 Tishri; Saturday, October 7 is 8 Tishri.
    const std::vector<std::string> lines = renderLines(prepared(1989), Output::printer);
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.size() == 77 && line.find("OCTOBER") != std::string::npos;
    });
    ASSERT_NE(heading, lines.end());
    const std::string& dateLine = *(heading + 4);    // after the frame, the day names and the rule
    EXPECT_EQ(dateLine.substr(1, 2), " 1");          // columns 2 and 3
    EXPECT_EQ(utf8(dateLine.substr(8, 3)), " 'ב");   // columns 9 to 11
    EXPECT_EQ(dateLine.substr(67, 2), " 7");         // columns 68 and 69
    EXPECT_EQ(utf8(dateLine.substr(75, 3)), " 'ח");  // columns 76 to 78
}

// ---- Headings ----

TEST(IsraelHeadings, YearTexts) {
    auto headings = [](int civilYear) {
        std::vector<std::string> found;
        for (const std::string& line : grid_test::headingLines(renderLines(prepared(civilYear), Output::printer)))
            found.push_back(utf8(line));
        return found;
    };
    // 1989: September 1989 spans 5749 and 5750, September 1990 5750 and 5751.
    {
        const std::vector<std::string> h = headings(1989);
        ASSERT_EQ(h.size(), 13u);
        EXPECT_EQ(h.front(),
                  "  1989" + std::string(21, ' ') + "SEPTEMBER / ירשת - לולא" + std::string(15, ' ') + "נ~שת / ט~משת");
        EXPECT_TRUE(h[1].ends_with(std::string(25, ' ') + "נ~שת")) << h[1];
        EXPECT_TRUE(h.back().ends_with("א~נשת / נ~שת")) << h.back();
    }
    // 1931: the next Rosh Hashana is October 1, 1932; no month begins in
    // Elul after the first, so the last page shows 5692 alone. On it only
    // October 1 has a Hebrew day: the heading names Tishri alone.
    {
        const std::vector<std::string> h = headings(1931);
        EXPECT_TRUE(h.back().find("OCTOBER / ירשת ") != std::string::npos) << h.back();
        for (std::size_t i = 1; i < h.size(); ++i) EXPECT_TRUE(h[i].ends_with("  ב~צרת")) << h[i];
    }
    // 2023: the next Rosh Hashana is October 3, 2024; October 1 lies in
    // Elul, so the October page carries both years.
    {
        const std::vector<std::string> h = headings(2023);
        EXPECT_TRUE(h.back().find("OCTOBER / ירשת - לולא") != std::string::npos) << h.back();
        EXPECT_TRUE(h.back().ends_with("ה~פשת / ד~פשת")) << h.back();
    }
}

// ---- Every year ----

TEST(IsraelGrid, SweepOverAllYears) {
    const FrameLines frame = buildFrameLines(almanac_heb::israelEdition.dayNamesLine);
    for (int y = firstYear; y <= lastYear; ++y) {
        SCOPED_TRACE(y);
        const AlmanacYear a = prepared(y);
        GridSummary summary;
        const std::vector<std::string> printed = renderLines(a, Output::printer, noTimeTexts, &summary);
        const std::vector<std::string> shapeFaults = test_almanac::printedYearShapeFaults(printed, summary);
        ASSERT_TRUE(shapeFaults.empty()) << shapeFaults.front();
        EXPECT_EQ(std::count(printed.begin(), printed.end(), frame.dayNamesLine),
                  std::count(printed.begin(), printed.end(), std::string(formFeedLine)));

        // Every Sabbath from Rosh Hashana to the eve of the next shows a
        // portion or a festival, and a Sabbath takes a festival entry of its row
        // exactly when it is a festival Sabbath.
        const std::map<CivilDate, Cell> cells = readPrintedCells(printed);
        PortionList portions = a.portions;
        for (int slot = 1; slot <= a.days.yearLength; ++slot) {
            if (weekdayOfSlot(a, slot) != 7) continue;
            const DayEvents events = a.days[slot].events;
            ASSERT_TRUE(events.sabbath) << slot;
            const bool festival = portions.take() == festivalSabbath;
            EXPECT_EQ(festival, !showsWeeklyPortion(events, almanac_heb::israelEdition))
                << "slot " << slot << " first name " << static_cast<int>(events.first);
            const Cell& cell = cells.at(civilDateOfSlot(a, slot));
            ASSERT_FALSE(cell.texts.empty()) << "slot " << slot;
            EXPECT_FALSE(cell.texts.front().empty()) << "slot " << slot;
        }

        // Every Rosh Chodesh label names the month that begins: the month of
        // its own 1st day, or the next month on a 30th.
        const std::string roshChodesh = utf8(almanac_heb::EventNames[static_cast<std::size_t>(Event::roshChodesh)]);
        for (int slot = 1; slot <= a.days.yearLength; ++slot) {
            const Texts& texts = cells.at(civilDateOfSlot(a, slot)).texts;
            const auto label = std::find(texts.begin(), texts.end(), roshChodesh);
            if (label == texts.end()) continue;
            const calendar::HebrewDate date = a.days[slot].date;
            const int month = date.day == 1 ? date.month : date.month + 1;
            const calendar::HebrewMonth begins = a.months.month[static_cast<std::size_t>(month)];
            ASSERT_NE(label + 1, texts.end()) << "slot " << slot;
            EXPECT_EQ(*(label + 1), utf8(almanac_heb::HebrewMonthNames[calendar::nameIndexOf(begins)]))
                << "slot " << slot;
        }

        GridSummary screenSummary;
        for (const std::string& line : renderLines(a, Output::screen, noTimeTexts, &screenSummary))
            ASSERT_TRUE(line.size() == 79 || line.size() == 77 || line.empty()) << utf8(line);
        EXPECT_EQ(screenSummary.portionCounter, summary.portionCounter);
        EXPECT_EQ(screenSummary.droppedTexts, 0);
    }
}

}  // namespace

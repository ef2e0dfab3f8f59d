// Reading an almanac year back in tests: slots by Hebrew date, the civil date
// and weekday of a slot, the lines of a rendered calendar, and the cells of a
// printed grid by civil date. For both editions.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "grid/calendar_print.h"
#include "month_names.h"

namespace test_almanac {

inline constexpr int firstYear = 1901;
inline constexpr int lastYear = 2099;

// Month number in the year's month table of a name; "ADAR*" is the month of
// Purim (ADAR, or ADAR 2 in a leap year).
inline int monthNumber(const almanac::AlmanacYear& a, std::string_view name) {
    if (name == "ADAR*") name = a.year.leap ? "ADAR 2" : "ADAR";
    for (int m = 1; m <= a.months.monthCount; ++m)
        if (test_text::monthName(a.months, m) == name) return m;
    return 0;
}

inline int slotOf(const almanac::AlmanacYear& a, std::string_view month, int day) {
    const calendar::HebrewDate date{monthNumber(a, month), day};
    for (int s = 1; s <= a.days.yearLength; ++s)
        if (a.days[s].date == date) return s;
    return 0;
}

// The weekday of a slot as the grid numbers its columns: 1 = Sunday .. 7 = Sabbath.
inline int weekdayOfSlot(const almanac::AlmanacYear& a, int slot) {
    return (a.year.roshHashanaWeekday + (slot - 1)).number();
}

using CivilDate = std::tuple<int, int, int>;  // year, month, day

// The civil date of a slot (slot 0 is the eve of Rosh Hashana).
inline CivilDate civilDateOfSlot(const almanac::AlmanacYear& a, int slot) {
    using namespace std::chrono;
    const sys_days roshHashana{year{a.requestedYear} / static_cast<unsigned>(a.year.roshHashanaMonth) /
                               static_cast<unsigned>(a.year.roshHashanaDay)};
    const year_month_day date{roshHashana + days{slot - 1}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Every civil year (1901..2099) whose year in the edition satisfies the test.
inline std::vector<int> yearsWhere(const almanac::Edition& edition,
                                   const std::function<bool(const almanac::AlmanacYear&)>& test) {
    std::vector<int> years;
    for (int y = firstYear; y <= lastYear; ++y)
        if (test(almanac::prepareAlmanacYear(y, edition))) years.push_back(y);
    return years;
}

inline std::vector<std::string> renderLines(const almanac::AlmanacYear& a, almanac::Output output,
                                            const almanac::TimeTexts& times = almanac::noTimeTexts,
                                            almanac::GridSummary* summary = nullptr) {
    std::vector<std::string> lines;
    const almanac::GridSummary s =
        almanac::renderCalendar(a, output, times, [&](std::string_view line) { lines.emplace_back(line); });
    if (summary != nullptr) *summary = s;
    return lines;
}

// What is wrong with the shape of a printed year, whatever its edition: the
// portion counter must end one past its row, no cell may need a fifth text
// line, and every line is a grid line (79), a heading (77), empty or a form
// feed. Empty when all holds; only the first odd line is named.
inline std::vector<std::string> printedYearShapeFaults(const std::vector<std::string>& printed,
                                                       const almanac::GridSummary& summary) {
    std::vector<std::string> faults;
    if (summary.portionCounter != summary.portionCount + 1)
        faults.push_back("the counter ends at " + std::to_string(summary.portionCounter) +
                         ", not one past its row of " + std::to_string(summary.portionCount));
    if (summary.droppedTexts != 0)
        faults.push_back(std::to_string(summary.droppedTexts) + " cells need a fifth text line");
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const std::string& line = printed[i];
        if (line.size() != 79 && line.size() != 77 && !line.empty() && line != "\f") {
            faults.push_back("line " + std::to_string(i + 1) + " has " + std::to_string(line.size()) + " bytes");
            break;
        }
    }
    return faults;
}

inline std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// One day's cell of a printed calendar.
struct Cell {
    std::string hebrewDay;           // the three characters, blank before the calendar starts or after it ends
    std::vector<std::string> texts;  // text lines 1..4, trimmed, without empty lines at the end
    std::string time;                // the time line's text, trimmed
    int weekday = 0;
};

// The part of a line inside the cell of a weekday.
inline std::string cellPart(const std::string& line, int weekday) {
    return line.substr(static_cast<std::size_t>(almanac::cell::firstColumn(weekday) - 1),
                       static_cast<std::size_t>(almanac::cell::widthOf(weekday)));
}

// Reads the cells back from printed lines: a heading names the civil year and
// month, and each week row is seven lines after a rule. `shown` turns the
// bytes of a Hebrew day and of a text into what the test compares (UTF-8 for
// the Israel edition).
inline std::map<CivilDate, Cell> readPrintedCells(
    const std::vector<std::string>& lines, const std::function<std::string(std::string_view)>& shown =
                                               [](std::string_view bytes) { return std::string(bytes); }) {
    static constexpr std::string_view monthNames[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                      "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                      "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    std::map<CivilDate, Cell> cells;
    int year = 0;
    int month = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() == almanac::headingWidth) {
            year = std::stoi(line.substr(1, 5));
            for (int m = 0; m < 12; ++m)
                if (line.find(" " + std::string(monthNames[m]) + " / ") != std::string::npos) month = m + 1;
            continue;
        }
        const bool rowStarts = i > 0 && lines[i - 1].starts_with("\xC3\xC4");
        if (!rowStarts || i + 6 >= lines.size()) continue;
        for (int d = 1; d <= 7; ++d) {
            const std::string dayText =
                trimmed(line.substr(static_cast<std::size_t>(almanac::cell::firstColumn(d) - 1), 2));
            if (dayText.empty()) continue;
            Cell cell;
            cell.weekday = d;
            cell.hebrewDay = shown(line.substr(static_cast<std::size_t>(almanac::cell::hebrewDayColumn(d) - 1), 3));
            for (int t = 0; t < 4; ++t)
                cell.texts.push_back(shown(trimmed(cellPart(lines[i + 2 + static_cast<std::size_t>(t)], d))));
            while (!cell.texts.empty() && cell.texts.back().empty()) cell.texts.pop_back();
            cell.time = shown(trimmed(cellPart(lines[i + 6], d)));
            cells[{year, month, std::stoi(dayText)}] = cell;
        }
    }
    return cells;
}

}  // namespace test_almanac

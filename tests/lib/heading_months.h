// The check for the month headings of a printed calendar: each
// heading names exactly the Hebrew months that have a day on its page, found
// apart from the grid walk with the converter's civil-to-Hebrew conversion.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "converter/core.h"
#include "grid/month_grid.h"
#include "plan/edition.h"

namespace grid_test {

// The month headings among rendered calendar lines: the only lines of 77
// characters.
inline std::vector<std::string> headingLines(const std::vector<std::string>& lines) {
    std::vector<std::string> headings;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(headings),
                 [](const std::string& line) { return line.size() == 77; });
    return headings;
}

// Every disagreement between the headings of a printed calendar and the
// Hebrew months of the days that bear a Hebrew day number on their page,
// joined by " - " in calendar order (reversed for an edition that writes the
// later month first). Empty when all agree.
inline std::vector<std::string> headingMonthFaults(const std::vector<std::string>& lines,
                                                   const almanac::Edition& edition) {
    std::vector<std::string> faults;
    int pages = 0;
    std::string heading;
    int year = 0;
    int month = 0;
    std::vector<int> nameIndexes;  // of the page's days with a Hebrew day, in order, each once
    const auto closePage = [&] {
        if (heading.empty()) return;
        ++pages;
        std::vector<int> names = nameIndexes;
        if (edition.nextHebrewMonthFirst) std::reverse(names.begin(), names.end());
        std::string expected;
        for (std::size_t i = 0; i < names.size(); ++i)
            expected +=
                (i == 0 ? "" : " - ") + std::string(edition.hebrewMonthNames[static_cast<std::size_t>(names[i] - 1)]);
        // The names stand after the civil month's " / " and end at the first two blanks.
        const std::size_t from = heading.find(" / ", 6) + 3;
        const std::string shown = heading.substr(from, heading.find("  ", from) - from);
        if (names.empty() || names.size() > 3 || shown != expected)
            faults.push_back(std::to_string(year) + "-" + std::to_string(month) + ": [" + shown + "], expected [" +
                             expected + "]");
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() == almanac::headingWidth) {
            closePage();
            heading = line;
            nameIndexes.clear();
            year = std::stoi(line.substr(1, 5));
            month = 0;
            for (int m = 1; m <= 12; ++m) {
                const std::string name = std::string(edition.civilMonthNames[static_cast<std::size_t>(m - 1)]) + " / ";
                if (line.find(" " + name) != std::string::npos) month = m;
            }
            continue;
        }
        // A date line follows a rule; it holds the civil and the Hebrew day of each cell.
        if (i == 0 || !lines[i - 1].starts_with("\xC3\xC4") || line.size() != almanac::gridWidth) continue;
        for (int d = 1; d <= 7; ++d) {
            const std::string civilDay = line.substr(static_cast<std::size_t>(almanac::cell::firstColumn(d) - 1), 2);
            const std::string hebrewDay =
                line.substr(static_cast<std::size_t>(almanac::cell::hebrewDayColumn(d) - 1), 3);
            if (civilDay == "  " || hebrewDay == "   ") continue;
            const int nameIndex =
                calendar::nameNumberOf(converter::civilToHebrew(year, month, std::stoi(civilDay)).month);
            if (nameIndexes.empty() || nameIndexes.back() != nameIndex) nameIndexes.push_back(nameIndex);
        }
    }
    closePage();
    if (pages < 12) faults.push_back("only " + std::to_string(pages) + " pages");
    return faults;
}

}  // namespace grid_test

// Dumps what the English almanac shows, for comparison with an independent
// calendar or for looking at by eye.
//   almanac_grid_dump days FIRST LAST   festival days and Sabbath portions (days_listing.h)
//   almanac_grid_dump print YEAR        the printed calendar, as the printer receives it
//   almanac_grid_dump screen YEAR       the screen lines
//   almanac_grid_dump list YEAR MONTH   the event list of one civil month of the calendar of
//                                       YEAR, with New York's times (month_list.h)
#include <iostream>
#include <string>

#include "export/english_wording.h"
#include "grid/calendar_print.h"
#include "days_listing.h"
#include "month_list.h"

using namespace almanac;

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "days" && argc == 4) {
        crosscheck_dump::writeDays(std::cout, englishEdition, std::stoi(argv[2]), std::stoi(argv[3]),
                                   [](std::string_view name) { return std::string(name); });
        return 0;
    }
    if ((mode == "print" || mode == "screen") && argc == 3) {
        const AlmanacYear a = prepareAlmanacYear(std::stoi(argv[2]), englishEdition);
        renderCalendar(a, mode == "print" ? Output::printer : Output::screen, noTimeTexts,
                       [](std::string_view line) { std::cout << line << "\r\n"; });
        return 0;
    }
    if (mode == "list" && argc == 4) {
        const AlmanacYear a = prepareAlmanacYear(std::stoi(argv[2]), englishEdition);
        const int month = std::stoi(argv[3]);
        const int civilYear = month >= a.year.roshHashanaMonth ? a.requestedYear : a.requestedYear + 1;
        std::cout << test_almanac::monthList(a, test_almanac::newYorkTimes(a), englishWording, civilYear, month);
        return 0;
    }
    std::cerr << "usage: almanac_grid_dump days FIRST LAST | print YEAR | screen YEAR | list YEAR MONTH\n";
    return 2;
}

// Dumps what the Israel almanac shows, for comparison with an independent
// calendar or for reading by eye.
//   almanac_heb_dump days FIRST LAST   festival days and Sabbath portions (days_listing.h), the
//                                      event texts in UTF-8, visual order
//   almanac_heb_dump facts FIRST LAST  the year facts, one line per year:
//       F YEAR HEBREWYEAR ROSHHASHANAWEEKDAY PESACHWEEKDAY LENGTH LUNAR SOLAR SABBATICAL
//   almanac_heb_dump pages FIRST LAST  the printed calendars in UTF-8, each led by a line "= YEAR"
//   almanac_heb_dump print YEAR        the printed calendar, the bytes the printer receives
//   almanac_heb_dump screen YEAR       the screen lines, in UTF-8
//   almanac_heb_dump jerusalem YEAR MONTH  the printed page of one civil month with
//                                      Jerusalem's candle and havdala times
//   almanac_heb_dump list YEAR MONTH   the event list of that month, with the same times
#include <iostream>
#include <string>
#include <string_view>

#include "almanac_heb/israel_edition.h"
#include "almanac_heb/israel_wording.h"
#include "almanac_heb/year_facts.h"
#include "console/code_page.h"
#include "grid/calendar_print.h"
#include "memory_console.h"
#include "days_listing.h"
#include "jerusalem_page.h"
#include "month_list.h"

namespace {

using namespace almanac;

std::string utf8(std::string_view bytes) { return console::toUtf8(console::CodePage::pc862, bytes); }

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "days" && argc == 4) {
        crosscheck_dump::writeDays(std::cout, almanac_heb::israelEdition, std::stoi(argv[2]), std::stoi(argv[3]), utf8);
        return 0;
    }
    if (mode == "facts" && argc == 4) {
        for (int civil = std::stoi(argv[2]); civil <= std::stoi(argv[3]); ++civil) {
            const almanac_heb::YearFacts f = almanac_heb::yearFacts(calendar::computeYear(civil));
            std::cout << "F " << civil << ' ' << f.hebrewYear << ' ' << f.roshHashanaWeekday << ' ' << f.passoverWeekday
                      << ' ' << f.yearLength << ' ' << f.placeInLunarCycle << ' ' << f.placeInSolarCycle << ' '
                      << f.placeInSabbaticalCycle << '\n';
        }
        return 0;
    }
    if (mode == "pages" && argc == 4) {
        for (int civil = std::stoi(argv[2]); civil <= std::stoi(argv[3]); ++civil) {
            std::cout << "= " << civil << '\n';
            renderCalendar(prepareAlmanacYear(civil, almanac_heb::israelEdition), Output::printer, noTimeTexts,
                           [](std::string_view line) { std::cout << utf8(line) << '\n'; });
        }
        return 0;
    }
    if (mode == "print" && argc == 3) {
        console::MemoryConsole memory(console::CodePage::pc862);
        printCalendar(memory.console(), memory.console(),
                      prepareAlmanacYear(std::stoi(argv[2]), almanac_heb::israelEdition), Output::printer);
        std::cout << memory.device().printerBytes;
        return 0;
    }
    if (mode == "screen" && argc == 3) {
        renderCalendar(prepareAlmanacYear(std::stoi(argv[2]), almanac_heb::israelEdition), Output::screen, noTimeTexts,
                       [](std::string_view line) { std::cout << utf8(line) << '\n'; });
        return 0;
    }
    if (mode == "jerusalem" && argc == 4) {
        std::cout << test_israel_times::printedPage(std::stoi(argv[2]), std::stoi(argv[3]),
                                                    test_israel_times::jerusalem);
        return 0;
    }
    if (mode == "list" && argc == 4) {
        const AlmanacYear a = prepareAlmanacYear(std::stoi(argv[2]), almanac_heb::israelEdition);
        const CandleTimes candles = candleTimesFor(a, test_israel_times::jerusalem);
        const int month = std::stoi(argv[3]);
        const int civilYear = month >= a.year.roshHashanaMonth ? a.requestedYear : a.requestedYear + 1;
        std::cout << test_almanac::monthList(a, almanac_heb::IsraelTimeTexts(candles), almanac_heb::israelWording,
                                             civilYear, month);
        return 0;
    }
    std::cerr
        << "usage: almanac_heb_dump days FIRST LAST | facts FIRST LAST | pages FIRST LAST | print YEAR | screen YEAR | jerusalem YEAR MONTH | list YEAR MONTH\n";
    return 2;
}

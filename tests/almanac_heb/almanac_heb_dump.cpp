// Dumps what the Israel almanac shows, for comparison with an independent
// calendar or for reading by eye.
//   almanac_heb_dump days FIRST LAST   festival days and Sabbath portions, one line each:
//       D yyyy-mm-dd NAME[+NAME]       a day with event texts (UTF-8, visual order, unsplit)
//       S yyyy-mm-dd CODE              a Sabbath: the portion code it shows, "-" for a festival
//                                      Sabbath that takes its entry unseen
//       E YEAR COUNTER ENTRIES         the end of a civil year's calendar
//   almanac_heb_dump facts FIRST LAST  the year facts, one line per year:
//       F YEAR HEBREWYEAR ROSHHASHANAWEEKDAY PESACHWEEKDAY LENGTH LUNAR SOLAR SABBATICAL
//   almanac_heb_dump pages FIRST LAST  the printed calendars in UTF-8, each led by a line "= YEAR"
//   almanac_heb_dump print YEAR        the printed calendar, the bytes the printer receives
//   almanac_heb_dump screen YEAR       the screen lines, in UTF-8
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "almanac/calendar_print.h"
#include "almanac_heb/israel_edition.h"
#include "almanac_heb/year_facts.h"
#include "console/code_page.h"
#include "console/memory_console.h"

namespace {

using namespace almanac;

std::string isoDate(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

std::string nameOf(int index) {
    return console::toUtf8(console::CodePage::pc862,
                           almanac_heb::israelEdition.eventNames[static_cast<std::size_t>(index)]);
}

void dumpDays(int first, int last) {
    const Edition& edition = almanac_heb::israelEdition;
    for (int civil = first; civil <= last; ++civil) {
        const AlmanacYear a = prepareAlmanacYear(civil, edition);
        const std::chrono::sys_days roshHashana{std::chrono::year{civil} /
                                                static_cast<unsigned>(a.year.roshHashanaMonth) /
                                                static_cast<unsigned>(a.year.roshHashanaDay)};
        PortionList portions = a.portions;
        for (int slot = 1; slot <= a.days.yearLength; ++slot) {
            const std::string date = isoDate(roshHashana + std::chrono::days{slot - 1});
            int code = a.days[slot].eventCode;
            if (isSabbathCode(code)) {
                const int entry = portions.take();
                std::cout << "S " << date << ' ';
                if (showsWeeklyPortion(code, edition))
                    std::cout << entry << '\n';
                else
                    std::cout << "-\n";
                code -= sabbathFlag;
            }
            if (code == 0) continue;
            std::cout << "D " << date << ' ';
            if (isTwoNameCode(code))
                std::cout << nameOf(code / 100) << '+' << nameOf(code % 100);
            else
                std::cout << nameOf(code);
            std::cout << '\n';
        }
        std::cout << "E " << civil << ' ' << portions.counter << ' ' << portions.count() << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "days" && argc == 4) {
        dumpDays(std::stoi(argv[2]), std::stoi(argv[3]));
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
                           [](std::string_view line) {
                               std::cout << console::toUtf8(console::CodePage::pc862, line) << '\n';
                           });
        }
        return 0;
    }
    if (mode == "print" && argc == 3) {
        console::MemoryConsole memory(console::CodePage::pc862);
        printCalendar(memory.console(), prepareAlmanacYear(std::stoi(argv[2]), almanac_heb::israelEdition), false);
        std::cout << memory.device().printerBytes;
        return 0;
    }
    if (mode == "screen" && argc == 3) {
        renderCalendar(prepareAlmanacYear(std::stoi(argv[2]), almanac_heb::israelEdition), Output::screen,
                       noTimeTexts, [](std::string_view line) {
                           std::cout << console::toUtf8(console::CodePage::pc862, line) << '\n';
                       });
        return 0;
    }
    std::cerr << "usage: almanac_heb_dump days FIRST LAST | facts FIRST LAST | pages FIRST LAST | print YEAR | screen YEAR\n";
    return 2;
}

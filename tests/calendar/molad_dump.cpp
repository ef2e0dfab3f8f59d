// Dumps the molad of every month and the Sabbaths that announce the new
// months, for comparison with an independent calendar.
//   molad_dump molad FIRST LAST   the Hebrew years that begin in the civil years FIRST..LAST:
//     M HEBREW_YEAR PLACE MONTH WEEKDAY HOUR MINUTE CHALAKIM   each month (MONTH: 1 = Tishri .. 14 = Elul
//                                                              in the order of the month names, WEEKDAY 1 = Sunday)
//     B yyyy-mm-dd HEBREW_YEAR PLACE MONTH                     each Sabbath that announces a month
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "calendar/molad.h"

using namespace calendar;

namespace {

std::string isoDate(std::chrono::sys_days day) {
    const std::chrono::year_month_day d{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return text;
}

void writeYear(std::ostream& out, int civilYear) {
    const HebrewYear year = computeYear(civilYear);
    const MonthTable months = buildMonthTable(year.leap, year.yearLength);
    for (int place = 1; place <= months.monthCount; ++place) {
        const Molad m = moladOfPlace(year.hebrewYear, place);
        out << "M " << year.hebrewYear << ' ' << place << ' ' << nameNumberOf(months.nameOf(place)) << ' '
            << m.weekday.number() << ' ' << m.hour << ' ' << m.minute << ' ' << m.chalakim << '\n';
    }
    const std::chrono::sys_days roshHashana{std::chrono::year{civilYear} /
                                            static_cast<unsigned>(year.roshHashanaMonth) /
                                            static_cast<unsigned>(year.roshHashanaDay)};
    for (const MevarchimSabbath& s : mevarchimSabbaths(year, months))
        out << "B " << isoDate(roshHashana + std::chrono::days{s.slot - 1}) << ' ' << year.hebrewYear << ' ' << s.place
            << ' ' << nameNumberOf(s.month) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "molad") {
        for (int civil = std::stoi(argv[2]); civil <= std::stoi(argv[3]); ++civil) writeYear(std::cout, civil);
        return 0;
    }
    std::cerr << "usage: molad_dump molad FIRST LAST\n";
    return 2;
}

// What the dump programs of the sun's cross-checks share: the days of the
// civil year asked for on the command line (`PROGRAM YEAR [ignored...]`, as
// crosscheck/run.sh calls them) and a date as "YYYY-MM-DD".
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_civil_year {

// Every day of the year asked for, or none after a usage line on stderr.
inline std::vector<std::chrono::sys_days> daysAsked(int argc, char** argv) {
    using namespace std::chrono;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s YEAR\n", argv[0]);
        return {};
    }
    const year asked{std::atoi(argv[1])};
    std::vector<sys_days> days;
    for (sys_days date{asked / January / 1}; date <= sys_days{asked / December / 31}; date += std::chrono::days{1})
        days.push_back(date);
    return days;
}

inline std::string iso(std::chrono::sys_days date) {
    const std::chrono::year_month_day ymd{date};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

}  // namespace test_civil_year

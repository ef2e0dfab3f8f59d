// Prints the candle-lighting time of every Friday and the havdala time of
// every Sabbath of the luach of one typed year for the shipped locations,
// with their settings from "luset", as minutes after noon of the clock:
//   name,latitude,longitude,zone,date,kind,minutes,candleMinutes,havdalaDegrees
// kind is "candle" or "havdala"; zone is "-" for standard time.
// Usage: luach_clock_times data/lupar data/luset YEAR
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "locations/location_clocks.h"
#include "plan/english_edition.h"
#include "times/sun_candle_times.h"
#include "shipped_locations.h"

namespace {

std::string contents(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string isoDate(const std::chrono::year_month_day& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: luach_clock_times <lupar file> <luset file> <year>\n";
        return 2;
    }
    const auto table = almanac::readLocations(contents(argv[1]));
    const auto clocks = almanac::readClockSettings(contents(argv[2]), table, almanac::zoneFolder());
    for (const auto& problem : clocks.problems) std::cerr << problem << "\n";
    const auto year = almanac::prepareAlmanacYear(std::stoi(argv[3]), almanac::englishEdition);
    using namespace std::chrono;
    for (const auto& place : almanac::shipped::locations) {
        const auto& record = table.slot(place.slot);
        const almanac::Place location =
            almanac::storedPlace(place.slot, record, clocks.slot(place.slot).value_or(almanac::ClockSettings{}));
        const auto times = almanac::candleTimesFor(year, location);
        const calendar::MonthDay rh = year.year.roshHashana();
        const sys_days eve = sys_days{std::chrono::year{year.requestedYear} / rh.month / rh.day} - days{1};
        for (int slot = 0; slot <= year.year.yearLength; ++slot) {  // slot 0: the eve of Rosh Hashana
            const sys_days day = eve + days{slot};
            const weekday weekday{day};
            if (weekday != Friday && weekday != Saturday) continue;
            const bool friday = weekday == Friday;
            std::cout << record.location << ',' << record.latitude << ',' << place.longitude << ','
                      << (location.clock.zone.empty() ? "-" : location.clock.zone) << ','
                      << isoDate(year_month_day{day}) << ',' << (friday ? "candle" : "havdala") << ','
                      << (friday ? times.candleLightingMinutes(slot) : times.havdalaMinutes(slot)) << ','
                      << location.clock.candleMinutes << ',' << location.clock.havdala.degrees << '\n';
        }
    }
}

// The day's times, the bounds of each kind of fast and the weekday Chanukah
// lighting for a table of places on every day of a civil year, for
// crosscheck/compare_zmanim.js:
//   zmanim_dump YEAR [ignored...]
// One line per place, day and time:
//   name,latitude,longitude,elevation,YYYY-MM-DD,key,moment
// where key is a time's key (zmanim/names.h), "<fast>-begins" or
// "<fast>-ends" for the fast kept on that day (minor, firstborn, tishabav,
// yomkippur), or "chanukah" for the lighting on that evening as a weekday
// evening; moment is the UTC instant in milliseconds since 1970, or "-" for
// none.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "civil_year.h"
#include "zmanim/day_times.h"
#include "zmanim/names.h"

namespace {

struct NamedPlace {
    const char* name;
    zmanim::Place place;
};

constexpr NamedPlace places[] = {
    {"New York", {40.7128, -74.0060, 0}},      {"Jerusalem", {31.7683, 35.2137, 0}},
    {"London", {51.5074, -0.1278, 0}},         {"Sydney", {-33.8688, 151.2093, 0}},
    {"Buenos Aires", {-34.6037, -58.3816, 0}}, {"Reykjavik", {64.1466, -21.9426, 0}},
    {"Tromso", {69.6492, 18.9553, 0}},         {"Apia", {-13.8333, -171.7667, 0}},
    {"Denver", {39.7392, -104.9903, 1609}},
};

struct NamedFast {
    const char* name;
    zmanim::Fast fast;
};

constexpr NamedFast fasts[] = {{"minor", zmanim::Fast::minor},
                               {"firstborn", zmanim::Fast::firstborn},
                               {"tishabav", zmanim::Fast::tishaBav},
                               {"yomkippur", zmanim::Fast::yomKippur}};

}  // namespace

int main(int argc, char** argv) {
    const auto days = test_civil_year::daysAsked(argc, argv);
    if (days.empty()) return 2;
    for (const auto& [name, place] : places)
        for (const std::chrono::sys_days date : days) {
            char prefix[128];
            std::snprintf(prefix, sizeof prefix, "%s,%.4f,%.4f,%.0f,%s", name, place.latitude, place.longitude,
                          place.elevation, test_civil_year::iso(date).c_str());
            const auto line = [&](const std::string& key, std::optional<zmanim::Instant> moment) {
                const std::string value = moment ? std::to_string(moment->time_since_epoch().count()) : "-";
                std::printf("%s,%s,%s\n", prefix, key.c_str(), value.c_str());
            };
            const zmanim::DayTimes times = zmanim::dayTimes(date, place);
            for (const auto& definition : zmanim::definitions)
                line(std::string(zmanim::namesOf(definition.time).key), times[definition.time]);
            for (const auto& [fastName, fast] : fasts) {
                const zmanim::FastTimes bounds = zmanim::fastTimes(fast, date, place);
                line(std::string(fastName) + "-begins", bounds.begins);
                line(std::string(fastName) + "-ends", bounds.ends);
            }
            line("chanukah", zmanim::chanukahLighting(date, place, std::nullopt, std::nullopt));
        }
    return 0;
}

// Sunset and the sun 7.085 and 8.5 degrees below the horizon for a table of
// places on every day of a civil year, for crosscheck/compare_sun.js:
//   solar_moments YEAR [ignored...]
// One line per place, day and kind: name,latitude,longitude,YYYY-MM-DD,kind,moment
// where kind is "sunset" or the depression in degrees, and moment the UTC
// instant in milliseconds since 1970, "up" (the sun stays above that line
// all day) or "down" (it stays below).
#include <chrono>
#include <cstdio>
#include <string>
#include <variant>

#include "civil_year.h"
#include "solar/noaa.h"

namespace {

struct NamedPlace {
    const char* name;
    solar::Place place;
};

constexpr NamedPlace places[] = {
    {"New York", {40.7128, -74.0060}},
    {"Jerusalem", {31.7683, 35.2137}},
    {"London", {51.5074, -0.1278}},
    {"Sydney", {-33.8688, 151.2093}},
    {"Buenos Aires", {-34.6037, -58.3816}},
    {"Reykjavik", {64.1466, -21.9426}},
    {"Tromso", {69.6492, 18.9553}},
    {"Auckland", {-36.8485, 174.7633}},
    {"Apia", {-13.8333, -171.7667}},
    {"60 S", {-60.0, -45.0}},
    {"66 N", {66.0, 25.0}},
};

struct Kind {
    const char* name;
    double zenith;
};
constexpr Kind kinds[] = {{"sunset", solar::sunsetZenith}, {"7.085", 97.085}, {"8.5", 98.5}};

}  // namespace

int main(int argc, char** argv) {
    const auto days = test_civil_year::daysAsked(argc, argv);
    if (days.empty()) return 2;
    for (const auto& [name, place] : places)
        for (const std::chrono::sys_days date : days) {
            const std::string iso = test_civil_year::iso(date);
            for (const auto& kind : kinds) {
                const solar::Moment moment = solar::eveningAtZenith(date, place, kind.zenith);
                std::string value;
                if (const auto* none = std::get_if<solar::NoEvent>(&moment))
                    value = *none == solar::NoEvent::SunStaysUp ? "up" : "down";
                else
                    value = std::to_string(std::get<0>(moment).time_since_epoch().count());
                std::printf("%s,%.4f,%.4f,%s,%s,%s\n", name, place.latitude, place.longitude, iso.c_str(), kind.name,
                            value.c_str());
            }
        }
    return 0;
}

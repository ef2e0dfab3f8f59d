// The times of a civil day at a place by which prayers, fasts and the
// Chanukah lights are reckoned: dawn, misheyakir, sunrise, the latest times
// of the morning Shema and prayer, midday, the afternoon times, sunset and
// nightfall, as UTC instants to the millisecond, or nothing on a day the sun
// does not reach the line that defines one. Pure functions over the NOAA
// sun (solar/noaa.h), in double precision for the reason given there; no
// input or output. The words for each time are in zmanim/names.h.
//
// The definitions are the common ones of the independent calendar software
// this code is checked against:
// - times set by the sun's depression (dawn 16.1 degrees, misheyakir 11.5,
//   nightfall 8.5, the Magen Avraham's day from 16.1 to 16.1) measure the
//   light in the sky and ignore the place's height;
// - sunrise and sunset, and the Gra's proportional hours between them, are
//   seen from the place's height (the horizon dips below it);
// - midday is the middle of the day from sea-level sunrise to sea-level
//   sunset.
// A proportional hour is a twelfth of the day it belongs to.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zmanim {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

struct Place {
    double latitude = 0;   // degrees, north-positive, -90..90
    double longitude = 0;  // degrees, east-positive, -180..180
    double elevation = 0;  // metres above the horizon, taken to lie at sea level; 0 or less: none
};

// The day's times in the order of the day.
enum class Time : std::uint8_t {
    dawn,        // alot hashachar
    misheyakir,  // earliest tallit and tefillin
    sunrise,
    latestShemaMagenAvraham,
    latestShemaGra,
    latestPrayerMagenAvraham,  // latest morning prayer
    latestPrayerGra,
    midday,        // chatzot
    minchaGedola,  // earliest afternoon prayer
    minchaKetana,
    plagHamincha,
    sunset,
    nightfall,  // tzeit hakochavim
};
inline constexpr std::size_t timeCount = 13;

// How a time is reckoned.
enum class Reckoning : std::uint8_t {
    morningDepression,  // the sun's centre `amount` degrees below the horizon before sunrise
    eveningDepression,  // ... after sunset
    sunrise,            // the sun's upper limb at the horizon seen from the place's height
    sunset,
    graHours,           // `amount` proportional hours into the day from sunrise to sunset (the place's height)
    seaLevelHours,      // ... from sea-level sunrise to sea-level sunset
    magenAvrahamHours,  // ... from dawn to the sun's centre as far below the horizon in the evening
};

struct Definition {
    Time time;
    Reckoning reckoning;
    double amount;  // degrees or proportional hours (whole quarters); unused for sunrise and sunset
};

inline constexpr double dawnDepression = 16.1;
inline constexpr double nightfallDepression = 8.5;

inline constexpr std::array<Definition, timeCount> definitions{{
    {Time::dawn, Reckoning::morningDepression, dawnDepression},
    {Time::misheyakir, Reckoning::morningDepression, 11.5},
    {Time::sunrise, Reckoning::sunrise, 0},
    {Time::latestShemaMagenAvraham, Reckoning::magenAvrahamHours, 3},
    {Time::latestShemaGra, Reckoning::graHours, 3},
    {Time::latestPrayerMagenAvraham, Reckoning::magenAvrahamHours, 4},
    {Time::latestPrayerGra, Reckoning::graHours, 4},
    {Time::midday, Reckoning::seaLevelHours, 6},
    {Time::minchaGedola, Reckoning::graHours, 6.5},
    {Time::minchaKetana, Reckoning::graHours, 9.5},
    {Time::plagHamincha, Reckoning::graHours, 10.75},
    {Time::sunset, Reckoning::sunset, 0},
    {Time::nightfall, Reckoning::eveningDepression, nightfallDepression},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < definitions.size(); ++i) {
            const Definition& definition = definitions[i];
            if (static_cast<std::size_t>(definition.time) != i) return false;
            const bool hours = definition.reckoning == Reckoning::graHours ||
                               definition.reckoning == Reckoning::seaLevelHours ||
                               definition.reckoning == Reckoning::magenAvrahamHours;
            if (hours && definition.amount * 4 != static_cast<double>(static_cast<long long>(definition.amount * 4)))
                return false;
        }
        return true;
    }(),
    "definitions are listed in the order of Time, and hours in whole quarters");

// The moment `hours` (in whole quarters) proportional hours into the day
// from `start` to `end`, or nothing without either end.
constexpr std::optional<Instant> proportionalHours(std::optional<Instant> start, std::optional<Instant> end,
                                                   double hours) {
    if (!start || !end) return std::nullopt;
    const auto quarters = static_cast<long long>(hours * 4);
    return *start + (*end - *start) * quarters / 48;
}

class DayTimes {
public:
    constexpr std::optional<Instant> operator[](Time time) const { return times_[static_cast<std::size_t>(time)]; }
    constexpr std::optional<Instant>& operator[](Time time) { return times_[static_cast<std::size_t>(time)]; }

private:
    std::array<std::optional<Instant>, timeCount> times_{};
};

// The times of the solar day of `date` at `place` (far east or west of
// Greenwich some fall on the UTC day before or after).
DayTimes dayTimes(std::chrono::sys_days date, Place place);

// Sunrise and sunset on `date` seen from the place's height.
std::optional<Instant> sunriseAt(std::chrono::sys_days date, Place place);
std::optional<Instant> sunsetAt(std::chrono::sys_days date, Place place);

// The sun's centre `depression` degrees below the horizon on the morning or
// the evening of `date` (the place's height does not count).
std::optional<Instant> morningDepressionAt(std::chrono::sys_days date, Place place, double depression);
std::optional<Instant> eveningDepressionAt(std::chrono::sys_days date, Place place, double depression);

// --- Fasts and the Chanukah lights, as rules over the day's times. Which
// day is a fast or a night of Chanukah is the calendar's to say.

// The depression of the end of a fast and of the Chanukah lights' reckoning:
// three medium stars, 7 degrees 5 minutes.
inline constexpr double mediumStarsDepression = 7.0 + 5.0 / 60.0;

enum class Fast : std::uint8_t {
    minor,      // dawn to the medium stars of its day; on a Friday the Sabbath ends it: no end time
    firstborn,  // the firstborn's fast on the eve of Pesach: from dawn; the festival's evening follows, no end time
    tishaBav,   // sunset of the eve (the place's height) to the medium stars of its day
    yomKippur,  // sunset of the eve (the place's height) to nightfall (8.5 degrees) of its day
};

struct FastTimes {
    std::optional<Instant> begins;
    std::optional<Instant> ends;
};

// The beginning and end of a fast kept on `day` (the fast's own day, not
// the eve it may begin on).
FastTimes fastTimes(Fast fast, std::chrono::sys_days day, Place place);
// The same on the solar day `day` of a place whose clock calls that day a
// `weekday` (near the date line the clock's date can be the next or the
// previous one).
FastTimes fastTimes(Fast fast, std::chrono::sys_days day, Place place, std::chrono::weekday weekday);

// Bein hashmashot of Chanukah: 13.5 minutes before the medium stars.
inline constexpr std::chrono::milliseconds chanukahBeforeStars{13 * 60 * 1000 + 30 * 1000};

// Bein hashmashot on the evening of `date`: the lighting of a weekday
// evening.
std::optional<Instant> chanukahWeekdayLighting(std::chrono::sys_days date, Place place);

// The time to light the Chanukah candles on the evening of `date`: on a
// weekday evening bein hashmashot; on a Friday the Sabbath candle time
// `sabbathCandles`, before the Sabbath; on a Saturday evening the havdala
// time `havdala`, after the Sabbath ends. Nothing where that time is none.
std::optional<Instant> chanukahLighting(std::chrono::sys_days date, Place place, std::optional<Instant> sabbathCandles,
                                        std::optional<Instant> havdala);

}  // namespace zmanim

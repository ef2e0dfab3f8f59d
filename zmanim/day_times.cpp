/*
 * Computes the day's zmanim, the bounds of fasts and the Chanukah lighting from the solar module's
 * sunrise, sunset and depression moments, each converted to an optional Instant. dayTimes computes
 * one SolarDay and fills every slot of DayTimes by walking the definitions table, sharing the
 * sunrise, sunset and dawn moments among the proportional-hour reckonings. The fast and Chanukah
 * rules build on the single-moment helpers sunsetAt and the depression functions.
 */
#include "zmanim/day_times.h"

#include <variant>

#include "solar/noaa.h"

namespace zmanim {
namespace {

std::optional<Instant> instant(const solar::Moment& moment) {
    // Only a moment that holds an Instant gives a time; any other alternative of the variant gives
    // nothing.
    if (const auto* at = std::get_if<Instant>(&moment)) return *at;
    return std::nullopt;
}

// Elevation is dropped here; only sunrise and sunset take it, through the zenith.
solar::Place onTheMap(Place place) { return {place.latitude, place.longitude}; }

}  // namespace

std::optional<Instant> sunriseAt(std::chrono::sys_days date, Place place) {
    // The zenith for the place's height sets the horizon, so a higher place sees sunrise earlier.
    return instant(solar::morningAtZenith(date, onTheMap(place), solar::sunsetZenithAt(place.elevation)));
}

std::optional<Instant> sunsetAt(std::chrono::sys_days date, Place place) {
    return instant(solar::eveningAtZenith(date, onTheMap(place), solar::sunsetZenithAt(place.elevation)));
}

std::optional<Instant> morningDepressionAt(std::chrono::sys_days date, Place place, double depression) {
    // The depression is passed as given, so the place's height never moves these times.
    return instant(solar::sunBelowHorizonBeforeSunrise(date, onTheMap(place), depression));
}

std::optional<Instant> eveningDepressionAt(std::chrono::sys_days date, Place place, double depression) {
    return instant(solar::sunBelowHorizon(date, onTheMap(place), depression));
}

DayTimes dayTimes(std::chrono::sys_days date, Place place) {
    // One solar day for all of the day's moments.
    const solar::SolarDay sun(date, onTheMap(place));
    // This horizon follows the place's height and is used for sunrise, sunset and the Gra's hours.
    const double horizon = solar::sunsetZenithAt(place.elevation);
    const std::optional<Instant> sunrise = instant(sun.morning(horizon));
    const std::optional<Instant> sunset = instant(sun.evening(horizon));
    // Without a height the horizon is the sea's: the same moments.
    const bool high = place.elevation > 0;
    // An elevation of zero or less reuses the moments already found instead of asking the solar
    // day again.
    const std::optional<Instant> seaLevelSunrise = high ? instant(sun.morning(solar::sunsetZenith)) : sunrise;
    const std::optional<Instant> seaLevelSunset = high ? instant(sun.evening(solar::sunsetZenith)) : sunset;
    // The Magen Avraham's day runs from dawn to the sun as far below the
    // horizon in the evening.
    const std::optional<Instant> dawn = instant(sun.morning(90.0 + dawnDepression));
    const std::optional<Instant> dawnsEvening = instant(sun.evening(90.0 + dawnDepression));
    DayTimes times;
    // The static_assert keeps definitions in Time order with hours in whole quarters, so every
    // slot of times is written once.
    for (const Definition& definition : definitions) {
        std::optional<Instant>& time = times[definition.time];
        switch (definition.reckoning) {
        case Reckoning::morningDepression:
            // Dawn is computed once above, and an entry with the dawn depression reuses it.
            time = definition.amount == dawnDepression ? dawn : instant(sun.morning(90.0 + definition.amount));
            break;
        case Reckoning::eveningDepression: time = instant(sun.evening(90.0 + definition.amount)); break;
        case Reckoning::sunrise: time = sunrise; break;
        case Reckoning::sunset: time = sunset; break;
        // Plag hamincha at 10.75 hours is 43 quarters, that is 43/48 of the way from sunrise to
        // sunset; a missing sunrise or sunset leaves it empty.
        case Reckoning::graHours: time = proportionalHours(sunrise, sunset, definition.amount); break;
        case Reckoning::seaLevelHours:
            time = proportionalHours(seaLevelSunrise, seaLevelSunset, definition.amount);
            break;
        // With 3 hours this is 12/48, a quarter of the way from dawn to dawnsEvening.
        case Reckoning::magenAvrahamHours: time = proportionalHours(dawn, dawnsEvening, definition.amount); break;
        }
    }
    return times;
}

FastTimes fastTimes(Fast fast, std::chrono::sys_days day, Place place) {
    // The weekday is taken from the UTC date itself; the other overload lets callers give the
    // local clock's weekday instead.
    return fastTimes(fast, day, place, std::chrono::weekday{day});
}

FastTimes fastTimes(Fast fast, std::chrono::sys_days day, Place place, std::chrono::weekday weekday) {
    // Tisha Bav and Yom Kippur begin at sunset of the day before the fast's own day.
    const std::chrono::sys_days eve = day - std::chrono::days{1};
    switch (fast) {
    case Fast::minor:
        return {morningDepressionAt(day, place, dawnDepression),
                weekday == std::chrono::Friday ? std::nullopt : eveningDepressionAt(day, place, mediumStarsDepression)};
    case Fast::firstborn: return {morningDepressionAt(day, place, dawnDepression), std::nullopt};
    case Fast::tishaBav: return {sunsetAt(eve, place), eveningDepressionAt(day, place, mediumStarsDepression)};
    case Fast::yomKippur: return {sunsetAt(eve, place), eveningDepressionAt(day, place, nightfallDepression)};
    }
    return {};
}

std::optional<Instant> chanukahLighting(std::chrono::sys_days date, Place place, std::optional<Instant> sabbathCandles,
                                        std::optional<Instant> havdala) {
    const std::chrono::weekday day{date};
    // The weekday comes from the UTC date, as in the three-argument fastTimes. On a Friday or a
    // Saturday the given time is returned as it is, even when it is empty.
    if (day == std::chrono::Friday) return sabbathCandles;
    if (day == std::chrono::Saturday) return havdala;
    return chanukahWeekdayLighting(date, place);
}

std::optional<Instant> chanukahWeekdayLighting(std::chrono::sys_days date, Place place) {
    const std::optional<Instant> stars = eveningDepressionAt(date, place, mediumStarsDepression);
    if (!stars) return std::nullopt;
    // A missing medium-stars moment also leaves the lighting empty; otherwise the lighting is 13.5
    // minutes earlier.
    return *stars - chanukahBeforeStars;
}

}  // namespace zmanim

/*
 * Computes candle-lighting and havdala times for a place given only by coordinates, from the sun's
 * computed position rather than from stored tables. The constructor does all the work once for
 * `slots` consecutive dates from the eve of Rosh Hashana. It finds each evening's UTC moment,
 * reads the clock offset in force at that moment from a named zone or from the longitude, and
 * moves an evening whose clock date falls on another day back onto the slot's date. It then stores
 * whole minutes after local noon. The accessors and the legend only read those stored vectors,
 * plus the flags `anyMissing_` and `keepsSummerTime_` set on the way.
 */
#include "almanac/solar_candle_times.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <variant>

#include "almanac/clock_zone.h"
#include "almanac/sun_candle_times.h"
#include "almanac/sun_times.h"

namespace almanac {
namespace {

using std::chrono::days;
using std::chrono::minutes;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

constexpr double minutesPerDay = 24 * 60;

// An evening moment as minutes after 00:00 UTC of the date, or nothing.
std::optional<double> eveningUtc(sys_days date, solar::Place place, double zenith) {
    const auto found = solar::eveningMinutesUtc(date, place, zenith);
    // A NoEvent result, where the sun does not reach that zenith distance on that date, becomes an
    // empty value that the caller turns into a missing time.
    if (std::holds_alternative<solar::NoEvent>(found)) return std::nullopt;
    return std::get<double>(found);
}

// What a time of the day is asked of the sun: the sun at a zenith distance,
// plus whole minutes.
struct Evening {
    double zenith;
    int minutesAfter;
};

}  // namespace

SolarCandleTimes::SolarCandleTimes(std::string placeName, solar::Place place, ClockSettings clock, sys_days eve,
                                   int slots)
    : placeName_(std::move(placeName)), place_(place), clock_(std::move(clock)) {
    std::optional<ClockZone> zone;
    // With no zone named, offsets come from the longitude alone through timesClock(), and
    // `keepsSummerTime_` keeps its initial value.
    if (!clock_.zone.empty()) {
        auto file = zoneFile(clock_.zone, zoneFolder());
        // An unknown zone name fails the whole construction instead of silently falling back to
        // the longitude offset.
        if (file.empty()) throw std::invalid_argument("unknown time zone " + clock_.zone);
        zone.emplace(std::move(file));
        // Set once for the whole span from the eve through `slots` days, so the legend can tell
        // whether the clock changes anywhere in the year.
        keepsSummerTime_ = zone->changesClocks(eve, eve + days(slots));
    }
    // The longitude offset in whole hours, used for every slot when there is no zone; for example
    // longitude -74 gives lround(-4.93) = -5, so -300 minutes.
    const int fixedOffset = *timesClock().utcOffsetMinutes;

    const Evening sunset{solar::sunsetZenith, 0};
    // A minutes rule waits those minutes after sunset; a degrees rule waits for the sun to sink to
    // 90 + degrees of zenith distance and then adds one minute.
    const Evening havdala = clock_.havdala.minutes
                                ? Evening{solar::sunsetZenith, *clock_.havdala.minutes}
                                : Evening{90.0 + static_cast<double>(clock_.havdala.degrees), 1};
    // Each evening first as UTC minutes of the date's solar day, then the
    // solar day is moved where the place's clock puts the moment on another
    // date (near the date line), so that every time is of the slot's own date.
    auto moments = [&](const Evening& evening, std::vector<std::optional<double>>& utc) {
        for (int slot = 0; slot < slots; ++slot) utc.push_back(eveningUtc(eve + days(slot), place_, evening.zenith));
    };
    std::vector<std::optional<double>> sunsetUtc, havdalaUtc;
    moments(sunset, sunsetUtc);
    moments(havdala, havdalaUtc);

    auto offsetsOf = [&](const std::vector<std::optional<double>>& utc) {
        std::vector<sys_seconds> instants;
        for (int slot = 0; slot < slots; ++slot) {
            // A missing evening is looked up as 18:00 UTC (three quarters of 1440 minutes), so the
            // offsets vector keeps one entry per slot and stays aligned with `utc`.
            const double at = utc[static_cast<std::size_t>(slot)].value_or(minutesPerDay * 3 / 4);
            instants.push_back(sys_seconds{eve + days(slot)} + std::chrono::seconds(std::llround(at * 60)));
        }
        return zone ? zone->offsetMinutesAt(instants) : std::vector<int>(instants.size(), fixedOffset);
    };
    // Minutes after 12:00 of the slot's date on the place's clock.
    auto clockTimes = [&](const Evening& evening, const std::vector<std::optional<double>>& utc, bool roundUp) {
        const std::vector<int> offsets = offsetsOf(utc);
        std::vector<std::optional<int>> times;
        for (int slot = 0; slot < slots; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            std::optional<double> local;
            if (utc[at]) {
                local = *utc[at] + offsets[at];
                // The clock's date differs from the solar day's: take the
                // evening of the solar day that falls on the slot's date.
                const double dayShift = std::floor((*local - minutesPerDay / 4) / minutesPerDay);
                if (dayShift != 0) {
                    const auto other = eveningUtc(eve + days(slot) - days(static_cast<int>(dayShift)), place_,
                                                  evening.zenith);
                    // The offset of the first moment is reused for the substituted evening; if
                    // that day has no such evening either, the slot's time is missing.
                    local = other ? std::optional(*other - dayShift * minutesPerDay + offsets[at]) : std::nullopt;
                }
            }
            if (!local) {
                // Recorded so the legend explains the no-sun mark; any missing evening of either
                // kind sets it.
                anyMissing_ = true;
                times.emplace_back();
                continue;
            }
            // Minutes relative to 12:00; candle times round down and havdala times round up, so
            // neither is later or earlier than the sun allows.
            const double afterNoon = *local - minutesPerDay / 2;
            times.emplace_back(static_cast<int>(roundUp ? std::ceil(afterNoon) : std::floor(afterNoon)));
        }
        return times;
    };
    candles_ = clockTimes(sunset, sunsetUtc, false);
    // The candle-lighting minutes are subtracted after the rounding, so they move the time by
    // whole minutes.
    for (auto& time : candles_)
        if (time) *time -= clock_.candleMinutes;
    havdalas_ = clockTimes(havdala, havdalaUtc, true);
    // Adds the rule's minutes, or the single extra minute of a degrees rule.
    for (auto& time : havdalas_)
        if (time) *time += havdala.minutesAfter;
}

std::optional<int> SolarCandleTimes::candleLightingMinutes(int slot) const {
    return candles_.at(static_cast<std::size_t>(slot));
}

std::optional<int> SolarCandleTimes::havdalaMinutes(int slot) const {
    return havdalas_.at(static_cast<std::size_t>(slot));
}

std::string SolarCandleTimes::candleLightingTime(int slot) const {
    const auto time = candleLightingMinutes(slot);
    return time ? timeText(candleLightingMarker, *time) : std::string(candleLightingMarker) + " " + std::string(noSunTime);
}

std::string SolarCandleTimes::havdalaTime(int slot) const {
    const auto time = havdalaMinutes(slot);
    return time ? timeText(havdalaMarker, *time) : std::string(havdalaMarker) + " " + std::string(noSunTime);
}

TimesClock SolarCandleTimes::timesClock() const {
    // Hours east of Greenwich, rounded, in minutes; the zone name, when set, takes precedence for
    // callers that can read it.
    return {clock_.zone, static_cast<int>(std::lround(place_.longitude / 15.0)) * 60};
}

std::vector<std::string> SolarCandleTimes::legendLines(int civilMonth) const {
    std::vector<std::string> marks;
    if (anyMissing_)
        marks.push_back(std::string(noSunTime) + " = The sun does not set, or does not sink far enough, that day");
    std::string closing = "Times computed from the sun's position at " + coordinatesText(place_) + " for " + placeName_;
    if (clock_.zone.empty()) {
        const long hours = std::lround(place_.longitude / 15.0);
        // Names the fixed offset only when there is no zone; longitude -74 gives ", in UTC-5"
        // because to_string already writes the minus sign, and 0 gives plain ", in UTC".
        closing += hours == 0 ? ", in UTC" : ", in UTC" + std::string(hours > 0 ? "+" : "") + std::to_string(hours);
    }
    return almanac::legendLines(clock_, static_cast<float>(place_.latitude), civilMonth, keepsSummerTime_, marks,
                                std::move(closing));
}

SolarCandleTimes solarCandleTimesFor(const AlmanacYear& year, std::string placeName, solar::Place place,
                                     ClockSettings clock) {
    // One slot for the eve plus one for each day of the Hebrew year.
    return SolarCandleTimes(std::move(placeName), place, std::move(clock), eveOfRoshHashana(year),
                            year.year.yearLength + 1);
}

std::string coordinatesText(solar::Place place) {
    char text[40];
    // Two decimals with a hemisphere letter; latitude 40.7128 and longitude -74.006 give "40.71 N,
    // 74.01 W".
    std::snprintf(text, sizeof text, "%.2f %c, %.2f %c", std::fabs(place.latitude), place.latitude < 0 ? 'S' : 'N',
                  std::fabs(place.longitude), place.longitude < 0 ? 'W' : 'E');
    return text;
}

}  // namespace almanac

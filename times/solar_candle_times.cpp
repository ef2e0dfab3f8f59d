#include "times/solar_candle_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <variant>

#include "times/sun_candle_times.h"
#include "times/sun_times.h"
#include "zones/clock_zone.h"

namespace almanac {
namespace {

// Whether the sun reaches `zenith` (degrees from the zenith, above 90) on
// every evening of every year at this latitude: it does where it sinks that
// far at midnight of midsummer, with a degree to spare over the greatest
// declination of the sun in 1901..2099 (23.45 degrees).
bool everyEveningReaches(double latitude, double zenith) { return std::fabs(latitude) + 23.45 + 1.0 < 180.0 - zenith; }

// The offset from UTC of a place's standard time without a zone.
int standardHours(solar::Place place) { return static_cast<int>(std::lround(place.longitude / 15.0)); }

using std::chrono::days;
using std::chrono::minutes;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

constexpr double minutesPerDay = 24 * 60;

// An evening moment as minutes after 00:00 UTC of the date, or nothing.
std::optional<double> eveningUtc(sys_days date, solar::Place place, double zenith) {
    const auto found = solar::eveningMinutesUtc(date, place, zenith);
    if (std::holds_alternative<solar::NoEvent>(found)) return std::nullopt;
    return std::get<double>(found);
}

// What a time of the day is asked of the sun: the sun at a zenith distance,
// plus whole minutes.
struct Evening {
    double zenith;
    int minutesAfter;
};

// The clock's offset from UTC, in minutes (with their seconds), at a moment
// given as minutes after 00:00 UTC of a date.
using OffsetAt = std::function<double(sys_days date, double utcMinutes)>;

// Where the place's clock puts an evening moment.
struct OnTheClock {
    std::optional<double> local;  // minutes after 00:00 of the date asked for
    bool dateSkipped = false;     // the clock never shows that date
};

// The number of days from `date` to the date the clock shows at `local`
// minutes after its midnight (an evening is between 06:00 and 06:00 of the
// next day).
double daysAway(double local) { return std::floor((local - minutesPerDay / 4) / minutesPerDay); }

// An evening moment of `date` (minutes after 00:00 UTC, or nothing) on the
// place's clock, as minutes after 00:00 of that date. Where the clock puts
// the moment on another date (near the date line), the evening taken is that
// of the solar day that falls on `date` by the clock, at the clock's offset
// of its own moment; where none does (a date the zone leaves out when it
// moves across the date line) the date has no time.
OnTheClock onItsDate(std::optional<double> utc, double offset, sys_days date, solar::Place place, double zenith,
                     const OffsetAt& offsetAt) {
    if (!utc) return {};
    const double local = *utc + offset;
    const double dayShift = daysAway(local);
    if (dayShift == 0) return {local};
    const sys_days solarDay = date - days(static_cast<int>(dayShift));
    const auto other = eveningUtc(solarDay, place, zenith);
    if (!other) return {};
    const double otherLocal = *other - dayShift * minutesPerDay + offsetAt(solarDay, *other);
    if (daysAway(otherLocal) != 0) return {std::nullopt, true};
    return {otherLocal};
}

}  // namespace

SolarCandleTimes::SolarCandleTimes(Place place, sys_days eve, int slots, const AskedSlots& asked)
    : place_(std::move(place)), placeName_(printedName(place_)) {
    const ClockSettings& clock = place_.clock;
    const solar::Place position = place_.coordinates();
    std::optional<ClockZone> zone;
    std::optional<ClockZone::InForce> zoneInForce;  // one reading of the zone for all its queries
    if (!clock.zone.empty()) {
        auto file = knownZoneFile(clock.zone);
        zoneInForce.emplace(file);
        zone.emplace(std::move(file));
        keepsSummerTime_ = zone->changesClocks(eve, eve + days(slots));
    }
    const int fixedOffset = standardHours(position) * 60;
    const OffsetAt offsetAt = [&](sys_days date, double utcMinutes) {
        if (!zone) return static_cast<double>(fixedOffset);
        const sys_seconds instant{sys_seconds{date} + std::chrono::seconds(std::llround(utcMinutes * 60))};
        return static_cast<double>(zone->offsetsAt({&instant, 1}).front().count()) / 60;
    };
    skippedDates_.assign(static_cast<std::size_t>(slots), false);

    const Evening sunset{solar::sunsetZenith, 0};
    const Evening havdala = clock.havdala.minutes ? Evening{solar::sunsetZenith, *clock.havdala.minutes}
                                                  : Evening{90.0 + static_cast<double>(clock.havdala.degrees), 1};
    // Each evening first as UTC minutes of the date's solar day, then the
    // solar day is moved where the place's clock puts the moment on another
    // date (near the date line), so that every time is of the slot's own date.
    // Where every evening of the year has both moments, only the slots
    // asked for are worked out; elsewhere all are, as the legend's line for
    // a missing moment depends on every slot.
    const bool everyEveningHasThem = everyEveningReaches(position.latitude, std::max(sunset.zenith, havdala.zenith));
    const auto wanted = [&](const std::vector<bool>& slotsAsked, int slot) {
        return !everyEveningHasThem || slotsAsked.empty() || slotsAsked[static_cast<std::size_t>(slot)];
    };
    auto moments = [&](const Evening& evening, const std::vector<bool>& slotsAsked,
                       std::vector<std::optional<double>>& utc) {
        for (int slot = 0; slot < slots; ++slot)
            utc.push_back(wanted(slotsAsked, slot) ? eveningUtc(eve + days(slot), position, evening.zenith)
                                                   : std::nullopt);
    };
    std::vector<std::optional<double>> sunsetUtc, havdalaUtc;
    moments(sunset, asked.candles, sunsetUtc);
    moments(havdala, asked.havdalas, havdalaUtc);

    // The clock's offset at each moment worked out, both evenings in one
    // reading of the zone.
    std::vector<sys_seconds> instants;
    auto addInstants = [&](const std::vector<bool>& slotsAsked, const std::vector<std::optional<double>>& utc) {
        for (int slot = 0; slot < slots; ++slot) {
            if (!wanted(slotsAsked, slot)) continue;
            const double at = utc[static_cast<std::size_t>(slot)].value_or(minutesPerDay * 3 / 4);
            instants.push_back(sys_seconds{eve + days(slot)} + std::chrono::seconds(std::llround(at * 60)));
        }
    };
    addInstants(asked.candles, sunsetUtc);
    addInstants(asked.havdalas, havdalaUtc);
    std::vector<double> offsets(instants.size(), fixedOffset);
    if (zone) {
        const std::vector<std::chrono::seconds> exact = zone->offsetsAt(instants);
        std::transform(exact.begin(), exact.end(), offsets.begin(),
                       [](std::chrono::seconds offset) { return static_cast<double>(offset.count()) / 60; });
    }
    auto nextOffset = offsets.begin();
    // Minutes after 12:00 of the slot's date on the place's clock.
    auto clockTimes = [&](const Evening& evening, const std::vector<bool>& slotsAsked,
                          const std::vector<std::optional<double>>& utc, bool roundUp) {
        std::vector<std::optional<int>> times;
        for (int slot = 0; slot < slots; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            if (!wanted(slotsAsked, slot)) {
                times.emplace_back();
                continue;
            }
            const OnTheClock onClock =
                onItsDate(utc[at], *nextOffset++, eve + days(slot), position, evening.zenith, offsetAt);
            if (!onClock.local) {
                if (onClock.dateSkipped)
                    skippedDates_[at] = true;
                else
                    anyMissing_ = true;
                times.emplace_back();
                continue;
            }
            const double afterNoon = *onClock.local - minutesPerDay / 2;
            times.emplace_back(static_cast<int>(roundUp ? std::ceil(afterNoon) : std::floor(afterNoon)));
        }
        return times;
    };
    candles_ = clockTimes(sunset, asked.candles, sunsetUtc, false);
    for (auto& time : candles_)
        if (time) *time -= clock.candleMinutes;
    havdalas_ = clockTimes(havdala, asked.havdalas, havdalaUtc, true);
    for (auto& time : havdalas_)
        if (time) *time += havdala.minutesAfter;

    // The legend's last line. Coordinates given alone are not named twice; a
    // long place name takes the short wording, so that the line keeps within
    // the page.
    std::string where = coordinatesText(position);
    if (placeName_ != where) where += " for " + placeName_;
    if (clock.zone.empty()) where += ", in " + standardTimeText(position);
    closingLine_ = "Times computed from the sun's position at " + where;
    if (closingLine_.size() > static_cast<std::size_t>(pageWidth)) closingLine_ = "From the sun at " + where;
}

std::optional<int> SolarCandleTimes::candleLightingMinutes(int slot) const {
    return candles_.at(static_cast<std::size_t>(slot));
}

std::optional<int> SolarCandleTimes::havdalaMinutes(int slot) const {
    return havdalas_.at(static_cast<std::size_t>(slot));
}

std::optional<int> SolarCandleTimes::fastEndsMinutesAt(int slot) const {
    const auto at = static_cast<std::size_t>(slot);
    return slot >= 0 && at < fastEnds_.size() ? fastEnds_[at] : std::nullopt;
}

bool SolarCandleTimes::dateSkipped(int slot) const { return skippedDates_.at(static_cast<std::size_t>(slot)); }

std::string SolarCandleTimes::candleLightingTime(int slot) const {
    if (dateSkipped(slot)) return {};
    const auto time = candleLightingMinutes(slot);
    return time ? timeText(candleLightingMarker, *time)
                : std::string(candleLightingMarker) + " " + std::string(noSunTime);
}

std::string SolarCandleTimes::havdalaTime(int slot) const {
    if (dateSkipped(slot)) return {};
    const auto time = havdalaMinutes(slot);
    return time ? timeText(havdalaMarker, *time) : std::string(havdalaMarker) + " " + std::string(noSunTime);
}

TimesClock SolarCandleTimes::timesClock() const {
    return {place_.clock.zone, standardHours(place_.coordinates()) * 60};
}

std::vector<std::string> SolarCandleTimes::legendLines(int civilMonth) const {
    std::vector<std::string> marks;
    if (anyMissing_)
        marks.push_back(std::string(noSunTime) + " = The sun does not set, or does not sink far enough, that day");
    return almanac::legendLines(place_, civilMonth, keepsSummerTime_, marks, closingLine_);
}

SolarCandleTimes solarCandleTimesFor(const AlmanacYear& year, Place place, Slots slots) {
    return SolarCandleTimes(std::move(place), eveOfRoshHashana(year), year.year.yearLength + 1,
                            askedSlots(year, slots));
}

std::string standardTimeText(solar::Place place) {
    const int hours = standardHours(place);
    return hours == 0 ? "UTC" : "UTC" + std::string(hours > 0 ? "+" : "") + std::to_string(hours);
}

}  // namespace almanac

#include "times/sun_candle_times.h"

#include <utility>

namespace almanac {

CandleTimes::CandleTimes(Place place, int daysInCivilYear, std::vector<int> sunsetDayNumbers, std::chrono::sys_days eve)
    : withTimes_(true),
      place_(std::move(place)),
      tables_(loadSunTables(daysInCivilYear)),
      sunsetDayNumbers_(std::move(sunsetDayNumbers)),
      eve_(eve) {
    if (place_.clock.zone.empty()) return;
    auto file = knownZoneFile(place_.clock.zone);
    const ClockZone::InForce inForce(file);  // one reading of the zone for its three queries
    const ClockZone zone(std::move(file));
    const auto slots = static_cast<int>(sunsetDayNumbers_.size());
    keepsSummerTime_ = zone.changesClocks(eve_, eve_ + std::chrono::days(slots));
    std::vector<ClockZone::StandardMoment> candles, havdalas;
    for (int slot = 0; slot < slots; ++slot) {
        const auto date = eve_ + std::chrono::days(slot);
        candles.push_back({date, standardCandleMinutes(slot)});
        havdalas.push_back({date, standardHavdalaMinutes(slot)});
    }
    clockCandleMinutes_ = zone.summerMinutesAtStandardTimes(candles);
    clockHavdalaMinutes_ = zone.summerMinutesAtStandardTimes(havdalas);
    for (int slot = 0; slot < slots; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        clockCandleMinutes_[at] += candles[at].minutesAfterNoon;
        clockHavdalaMinutes_[at] += havdalas[at].minutesAfterNoon;
    }
}

int CandleTimes::dayNumber(int slot) const { return sunsetDayNumbers_.at(static_cast<std::size_t>(slot)); }

int CandleTimes::standardSunset(int slot, SunsetKind kind, float degrees) const {
    const float differential = place_.calibration ? place_.calibration->differential : 0.0f;
    return sunsetMinutes(tables_, static_cast<float>(place_.latitude), differential, dayNumber(slot), kind, degrees);
}

int CandleTimes::standardCandleMinutes(int slot) const {
    return standardSunset(slot, SunsetKind::Sunset) - place_.clock.candleMinutes;
}

int CandleTimes::standardHavdalaMinutes(int slot) const {
    const HavdalaRule& rule = place_.clock.havdala;
    if (rule.minutes) return standardSunset(slot, SunsetKind::Sunset) + *rule.minutes;
    return standardSunset(slot, SunsetKind::Havdala, rule.degrees);
}

int CandleTimes::candleLightingMinutes(int slot) const {
    if (clockCandleMinutes_.empty()) return standardCandleMinutes(slot);
    return clockCandleMinutes_.at(static_cast<std::size_t>(slot));
}

int CandleTimes::havdalaMinutes(int slot) const {
    if (clockHavdalaMinutes_.empty()) return standardHavdalaMinutes(slot);
    return clockHavdalaMinutes_.at(static_cast<std::size_t>(slot));
}

std::optional<int> CandleTimes::candleLightingMinutesAt(int slot) const {
    if (!withTimes_) return std::nullopt;
    return candleLightingMinutes(slot);
}

std::optional<int> CandleTimes::havdalaMinutesAt(int slot) const {
    if (!withTimes_) return std::nullopt;
    return havdalaMinutes(slot);
}

std::string CandleTimes::candleLightingTime(int slot) const {
    if (!withTimes_) return {};
    return timeText(candleLightingMarker, candleLightingMinutes(slot));
}

std::string CandleTimes::havdalaTime(int slot) const {
    if (!withTimes_) return {};
    return timeText(havdalaMarker, havdalaMinutes(slot));
}

std::vector<std::string> CandleTimes::legendLines(int civilMonth) const {
    if (!withTimes_) return {};
    return almanac::legendLines(place_, civilMonth, keepsSummerTime_);
}

CandleTimes candleTimesFor(const AlmanacYear& year, Place place) {
    return CandleTimes(
        std::move(place), year.civil.daysInCivilYear,
        buildSunsetDayNumbers(year.civil.roshHashanaSlot, year.year.yearLength, year.civil.daysInCivilYear),
        eveOfRoshHashana(year));
}

std::vector<std::string> legendLines(const Place& place, int civilMonth, bool keepsSummerTime,
                                     std::span<const std::string> markLines, std::string closingLine) {
    const ClockSettings& clock = place.clock;
    std::vector<std::string> lines;
    if (!clock.zone.empty())
        lines.push_back(clockTimesLine(clock, keepsSummerTime));
    else if (daylightSavingMonth(static_cast<float>(place.latitude), civilMonth))
        lines.emplace_back(daylightSavingLine);
    if (clock.candleMinutes != defaultCandleMinutes) lines.push_back(candleMinutesLine(clock.candleMinutes));
    if (!clock.havdala.isDefault()) lines.push_back(havdalaRuleLine(clock.havdala));
    lines.push_back(std::string(candleLightingMarker) + " = Light candles no later than this time");
    lines.push_back(std::string(havdalaMarker) + " = Havdala or Yom-Tov Candles not earlier than this time");
    lines.insert(lines.end(), markLines.begin(), markLines.end());
    lines.emplace_back();
    lines.push_back(std::move(closingLine));
    return lines;
}

std::vector<std::string> legendLines(const Place& place, int civilMonth, bool keepsSummerTime) {
    return legendLines(place, civilMonth, keepsSummerTime, {},
                       "Times computed for " + place.name + " only!" + std::string(6, ' ') + "data entered by " +
                           (place.calibration ? place.calibration->enterer : std::string()));
}

}  // namespace almanac

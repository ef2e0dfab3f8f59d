/*
 * Gives candle-lighting and havdala times for a stored location, read from sun tables by sun-table
 * day number and turned into clock minutes. candleTimesFor derives the eve of Rosh Hashana and the
 * per-slot day numbers from an AlmanacYear and builds the object. The constructor loads the tables
 * and an optional time zone. Each time query then looks up the sunset for the slot's day number
 * and adds the zone's summer minutes at that slot's date.
 */
#include "almanac/sun_candle_times.h"

#include <stdexcept>
#include <utility>

namespace almanac {

CandleTimes::CandleTimes(ActiveLocation location, int daysInCivilYear, std::vector<int> sunsetDayNumbers,
                         std::chrono::sys_days eve)
    : withTimes_(true),
      location_(std::move(location)),
      tables_(loadSunTables(daysInCivilYear)),
      sunsetDayNumbers_(std::move(sunsetDayNumbers)),
      eve_(eve) {
    // A zone is loaded only when the clock names one. `keepsSummerTime_` then samples the eve and
    // every fourteenth day after it up to the slot count, and stops at the first sample that shows
    // summer minutes.
    if (!location_.clock.zone.empty()) {
        auto file = zoneFile(location_.clock.zone, zoneFolder());
        if (file.empty()) throw std::invalid_argument("unknown time zone " + location_.clock.zone);
        zone_.emplace(std::move(file));
        // Every fortnight of the year, at noon.
        for (int day = 0; day <= static_cast<int>(sunsetDayNumbers_.size()) && !keepsSummerTime_; day += 14)
            keepsSummerTime_ = zone_->summerMinutesAtStandardTime(eve_ + std::chrono::days(day), 0) != 0;
    }
}

// Checked access: a slot outside the built day numbers throws instead of reading past the vector.
int CandleTimes::dayNumber(int slot) const { return sunsetDayNumbers_.at(static_cast<std::size_t>(slot)); }

int CandleTimes::clockMinutes(int slot, int standardMinutes) const {
    if (!zone_) return standardMinutes;
    // Summer minutes are asked for the slot's own date at the standard-time minute, so a change of
    // clocks is applied on the date it takes effect.
    return standardMinutes + zone_->summerMinutesAtStandardTime(eve_ + std::chrono::days(slot), standardMinutes);
}

int CandleTimes::candleLightingMinutes(int slot) const {
    const int sunset =
        sunsetMinutes(tables_, location_.latitude, location_.differential, dayNumber(slot), SunsetKind::Sunset);
    // The candle minutes are taken off the standard-time sunset before the clock is applied; for
    // example, sunset 1110 with 18 minutes gives 1092.
    return clockMinutes(slot, sunset - location_.clock.candleMinutes);
}

int CandleTimes::havdalaMinutes(int slot) const {
    const HavdalaRule& rule = location_.clock.havdala;
    // A minutes rule counts from the ordinary sunset; otherwise the tables give the havdala sunset
    // for the rule's degrees.
    if (rule.minutes) {
        const int sunset =
            sunsetMinutes(tables_, location_.latitude, location_.differential, dayNumber(slot), SunsetKind::Sunset);
        return clockMinutes(slot, sunset + *rule.minutes);
    }
    return clockMinutes(slot, sunsetMinutes(tables_, location_.latitude, location_.differential, dayNumber(slot),
                                            SunsetKind::Havdala, rule.degrees));
}

std::string CandleTimes::candleLightingTime(int slot) const {
    // A default-built object returns empty texts, which the grid treats as "no time".
    if (!withTimes_) return {};
    return timeText(candleLightingMarker, candleLightingMinutes(slot));
}

std::string CandleTimes::havdalaTime(int slot) const {
    if (!withTimes_) return {};
    return timeText(havdalaMarker, havdalaMinutes(slot));
}

std::vector<std::string> CandleTimes::legendLines(int civilMonth) const {
    if (!withTimes_) return {};
    return almanac::legendLines(location_, civilMonth, keepsSummerTime_);
}

CandleTimes candleTimesFor(const AlmanacYear& year, ActiveLocation location) {
    // The civil day code of the Rosh Hashana slot is read as month times 100 plus day, so 925 is
    // 25 September of the requested year, and the eve is the day before.
    const int code = year.civil.civilDayCode.at(static_cast<std::size_t>(year.civil.roshHashanaSlot));
    const std::chrono::year_month_day roshHashana{std::chrono::year{year.requestedYear},
                                                  std::chrono::month{static_cast<unsigned>(code / 100)},
                                                  std::chrono::day{static_cast<unsigned>(code % 100)}};
    return CandleTimes(std::move(location), year.civil.daysInCivilYear,
                       buildSunsetDayNumbers(year.civil.roshHashanaSlot, year.year.yearLength, year.civil.daysInCivilYear),
                       std::chrono::sys_days{roshHashana} - std::chrono::days{1});
}

std::vector<std::string> legendLines(const ActiveLocation& location, int civilMonth, bool keepsSummerTime) {
    std::vector<std::string> lines;
    const ClockSettings& clock = location.clock;
    // With a zone, the zone's line replaces the daylight-saving hint; without one, the hint
    // appears only in months where daylight saving applies at that latitude.
    if (!clock.zone.empty()) lines.push_back(clockTimesLine(clock, keepsSummerTime));
    else if (daylightSavingMonth(location.latitude, civilMonth)) lines.emplace_back("Add 1 hour for daylight savings time");
    // Candle and havdala rules are named only when they differ from the defaults.
    if (clock.candleMinutes != defaultCandleMinutes) lines.push_back(candleMinutesLine(clock.candleMinutes));
    if (!clock.havdala.isDefault()) lines.push_back(havdalaRuleLine(clock.havdala));
    lines.push_back(std::string(candleLightingMarker) + " = Light candles no later than this time");
    lines.push_back(std::string(havdalaMarker) + " = Havdala or Yom-Tov Candles not earlier than this time");
    lines.emplace_back();
    // The empty line above separates the marker explanations from the location line, which is
    // padded with six spaces.
    lines.push_back("Times computed for " + location.location + " only!" + std::string(6, ' ') + "data entered by " +
                    location.enterer);
    return lines;
}

}  // namespace almanac

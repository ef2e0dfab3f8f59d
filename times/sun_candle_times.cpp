/*
 * Turns precomputed sun tables into candle-lighting and havdala times for each slot of the almanac
 * year, as minutes after 12:00 in standard time, shifted by the zone's summer-time minutes where
 * the place has a zone. The constructor works out the clock times of the asked slots in one
 * batched zone query. The minute getters use those results and fall back to a single-moment query
 * for slots not asked. The text and legend methods build on the getters, and legendLines assembles
 * the legend in a fixed order, ending with a blank line and a closing line.
 */
#include "times/sun_candle_times.h"

#include <utility>

namespace almanac {

CandleTimes::CandleTimes(Place place, int daysInCivilYear, std::vector<int> sunsetDayNumbers, std::chrono::sys_days eve,
                         const AskedSlots& asked)
    : withTimes_(true),
      place_(std::move(place)),
      tables_(loadSunTables(daysInCivilYear)),
      sunsetDayNumbers_(std::move(sunsetDayNumbers)),
      eve_(eve) {
    // Without a zone the clock vectors stay empty and every getter returns standard-time minutes,
    // so no zone file is read.
    if (place_.clock.zone.empty()) return;
    auto file = knownZoneFile(place_.clock.zone);
    // This reading is held for the rest of the constructor, so the changesClocks check and the
    // batched query both read the zone's offsets only once.
    const ClockZone::InForce inForce(file);  // one reading of the zone for its queries
    zone_.emplace(std::move(file));
    const auto slots = static_cast<int>(sunsetDayNumbers_.size());
    keepsSummerTime_ = zone_->changesClocks(eve_, eve_ + std::chrono::days(slots));
    const auto isAsked = [](const std::vector<bool>& which, int slot) {
        return which.empty() || which[static_cast<std::size_t>(slot)];
    };
    // The candle and havdala times in one query, which reads the zone's
    // offsets once for both.
    std::vector<ClockZone::StandardMoment> moments;
    // Each pointer matches the moment at the same index, so summer[i] lands in the slot and
    // evening it was asked for.
    std::vector<std::optional<int>*> clockTimes;
    // Both vectors are sized before any pointer into them is taken; resizing them afterwards would
    // invalidate the pointers in clockTimes.
    clockCandleMinutes_.resize(static_cast<std::size_t>(slots));
    clockHavdalaMinutes_.resize(static_cast<std::size_t>(slots));
    for (int slot = 0; slot < slots; ++slot) {
        const auto date = eve_ + std::chrono::days(slot);
        const auto at = static_cast<std::size_t>(slot);
        if (isAsked(asked.candles, slot)) {
            moments.push_back({date, standardCandleMinutes(slot)});
            clockTimes.push_back(&clockCandleMinutes_[at]);
        }
        if (isAsked(asked.havdalas, slot)) {
            moments.push_back({date, standardHavdalaMinutes(slot)});
            clockTimes.push_back(&clockHavdalaMinutes_[at]);
        }
    }
    const std::vector<int> summer = zone_->summerMinutesAtStandardTimes(moments);
    // Clock time is the standard minutes plus that moment's summer minutes: for example, 420
    // standard minutes with 60 summer minutes gives 480, which is 20:00.
    for (std::size_t i = 0; i < moments.size(); ++i) *clockTimes[i] = moments[i].minutesAfterNoon + summer[i];
}

int CandleTimes::clockMinutes(int slot, int standardMinutes) const {
    // This is called only when zone_ holds a zone, and it serves the slots that the batched query
    // skipped.
    return standardMinutes + zone_->summerMinutesAtStandardTime(eve_ + std::chrono::days(slot), standardMinutes);
}

int CandleTimes::dayNumber(int slot) const { return sunsetDayNumbers_.at(static_cast<std::size_t>(slot)); }

int CandleTimes::standardSunset(int slot, SunsetKind kind, float degrees) const {
    // A place without a calibration uses a differential of 0.
    const float differential = place_.calibration ? place_.calibration->differential : 0.0f;
    return sunsetMinutes(tables_, static_cast<float>(place_.latitude), differential, dayNumber(slot), kind, degrees);
}

int CandleTimes::standardCandleMinutes(int slot) const {
    return standardSunset(slot, SunsetKind::Sunset) - place_.clock.candleMinutes;
}

int CandleTimes::standardHavdalaMinutes(int slot) const {
    const HavdalaRule& rule = place_.clock.havdala;
    // A fixed-minutes rule adds its minutes to plain sunset; otherwise the tables are read for the
    // sun at the rule's degrees.
    if (rule.minutes) return standardSunset(slot, SunsetKind::Sunset) + *rule.minutes;
    return standardSunset(slot, SunsetKind::Havdala, rule.degrees);
}

int CandleTimes::candleLightingMinutes(int slot) const {
    if (!zone_) return standardCandleMinutes(slot);
    const auto& known = clockCandleMinutes_.at(static_cast<std::size_t>(slot));
    // Slots that were not asked have no stored value, so they are worked out on demand with a
    // single zone query.
    return known ? *known : clockMinutes(slot, standardCandleMinutes(slot));
}

int CandleTimes::havdalaMinutes(int slot) const {
    if (!zone_) return standardHavdalaMinutes(slot);
    const auto& known = clockHavdalaMinutes_.at(static_cast<std::size_t>(slot));
    return known ? *known : clockMinutes(slot, standardHavdalaMinutes(slot));
}

std::optional<int> CandleTimes::candleLightingMinutesAt(int slot) const {
    // When withTimes_ is false, the minutes, texts and legend of every slot come back empty.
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

CandleTimes candleTimesFor(const AlmanacYear& year, Place place, Slots slots) {
    // The sunset day numbers map each slot to its day in the civil year's tables, built from the
    // Rosh Hashana slot and the year's length.
    return CandleTimes(
        std::move(place), year.civil.daysInCivilYear,
        buildSunsetDayNumbers(year.civil.roshHashanaSlot, year.year.yearLength, year.civil.daysInCivilYear),
        eveOfRoshHashana(year), askedSlots(year, slots));
}

std::vector<std::string> legendLines(const Place& place, int civilMonth, bool keepsSummerTime,
                                     std::span<const std::string> markLines, std::string closingLine) {
    const ClockSettings& clock = place.clock;
    std::vector<std::string> lines;
    constexpr std::size_t mostOwnLines = 7;  // the clock, candles, havdala, both marks, a blank, the closing line
    lines.reserve(mostOwnLines + markLines.size());
    // A zoned place gets its clock line; a place without a zone gets the daylight-saving note only
    // in the months daylightSavingMonth picks for its latitude.
    if (!clock.zone.empty())
        lines.push_back(clockTimesLine(clock, keepsSummerTime));
    else if (daylightSavingMonth(static_cast<float>(place.latitude), civilMonth))
        lines.emplace_back(daylightSavingLine);
    // The candle-minute and havdala-rule lines appear only where they differ from the defaults.
    if (clock.candleMinutes != defaultCandleMinutes) lines.push_back(candleMinutesLine(clock.candleMinutes));
    if (!clock.havdala.isDefault()) lines.push_back(havdalaRuleLine(clock.havdala));
    lines.push_back(std::string(candleLightingMarker) + " = Light candles no later than this time");
    lines.push_back(std::string(havdalaMarker) + " = Havdala or Yom-Tov Candles not earlier than this time");
    lines.insert(lines.end(), markLines.begin(), markLines.end());
    // A blank line separates the marks from the closing line.
    lines.emplace_back();
    lines.push_back(std::move(closingLine));
    return lines;
}

std::vector<std::string> legendLines(const Place& place, int civilMonth, bool keepsSummerTime) {
    // The closing line names the place and whoever entered its calibration; without a calibration,
    // nothing follows "data entered by".
    return legendLines(place, civilMonth, keepsSummerTime, {},
                       "Times computed for " + place.name + " only!" + std::string(6, ' ') + "data entered by " +
                           (place.calibration ? place.calibration->enterer : std::string()));
}

}  // namespace almanac

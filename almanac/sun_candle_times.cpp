#include "almanac/sun_candle_times.h"

#include <utility>

namespace almanac {

CandleTimes::CandleTimes(ActiveLocation location, int daysInCivilYear, std::vector<int> sunsetDayNumbers)
    : withTimes_(true),
      location_(std::move(location)),
      tables_(loadSunTables(daysInCivilYear)),
      sunsetDayNumbers_(std::move(sunsetDayNumbers)) {}

std::string CandleTimes::candleLightingTime(int slot) const {
    if (!withTimes_) return {};
    const int dayNumber = sunsetDayNumbers_.at(static_cast<std::size_t>(slot));
    const int minutes = sunsetMinutes(tables_, location_.latitude, location_.differential, dayNumber,
                                      SunsetKind::Sunset) - candleLightingLead;
    return timeText(candleLightingMarker, minutes);
}

std::string CandleTimes::havdalaTime(int slot) const {
    if (!withTimes_) return {};
    const int dayNumber = sunsetDayNumbers_.at(static_cast<std::size_t>(slot));
    const int minutes =
        sunsetMinutes(tables_, location_.latitude, location_.differential, dayNumber, SunsetKind::Havdala);
    return timeText(havdalaMarker, minutes);
}

std::vector<std::string> CandleTimes::legendLines(int civilMonth) const {
    if (!withTimes_) return {};
    return almanac::legendLines(location_, civilMonth);
}

std::vector<std::string> legendLines(const ActiveLocation& location, int civilMonth) {
    std::vector<std::string> lines;
    if (daylightSavingMonth(location.latitude, civilMonth)) lines.emplace_back("Add 1 hour for daylight savings time");
    lines.push_back(std::string(candleLightingMarker) + " = Light candles no later than this time");
    lines.push_back(std::string(havdalaMarker) + " = Havdala or Yom-Tov Candles not earlier than this time");
    lines.emplace_back();
    lines.push_back("Times computed for " + location.location + " only!" + std::string(6, ' ') + "data entered by " +
                    location.enterer);
    return lines;
}

}  // namespace almanac

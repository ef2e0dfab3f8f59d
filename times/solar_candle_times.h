// Candle-lighting and havdala times of any place from the sun's true
// position (solar/noaa.h) at its coordinates, as the month grid's TimeTexts:
// in the clock time of the place's zone (summer time included), or without a
// zone in the standard time of its longitude's whole hour.
//
//   SolarCandleTimes times(cityPlace(newYork), eveOfRoshHashana(year), year.year.yearLength + 1);
//
// Candle times are rounded down and havdala times up to the minute: they
// are "no later than" and "not earlier than" times. Where the sun does not
// set that day, or (for a havdala by degrees) does not sink that far, the
// cell shows noSunTime (time_texts.h), which a legend line explains. A date
// the zone's clock skips (Pacific/Apia's 2011-12-30) has no time and no text.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "locations/clock_settings.h"
#include "locations/place.h"
#include "plan/almanac_year.h"
#include "solar/noaa.h"
#include "times/time_texts.h"

namespace almanac {

class SolarCandleTimes final : public TimeTexts {
public:
    // `eve` is the civil date of slot 0, the eve of Rosh Hashana; slot s is s
    // days later; `slots` dates in all. A zone the tz database does not know
    // is refused with std::invalid_argument. The place's latitude and
    // longitude are in -90..90 and -180..180 (checked by the caller); a
    // calibration it has is not used.
    // `asked`: the slots whose candle and havdala times will be asked
    // (empty: every slot); the times of other slots may be missing.
    using AskedSlots = almanac::AskedSlots;
    SolarCandleTimes(Place place, std::chrono::sys_days eve, int slots, const AskedSlots& asked = {});

    bool active() const override { return true; }
    std::string candleLightingTime(int slot) const override;
    std::string havdalaTime(int slot) const override;
    std::vector<std::string> legendLines(int civilMonth) const override;

    // The clock times as minutes after 12:00 of the slot's date, or nothing
    // where the sun does not set or does not sink far enough.
    std::optional<int> candleLightingMinutes(int slot) const;
    std::optional<int> havdalaMinutes(int slot) const;
    std::optional<int> candleLightingMinutesAt(int slot) const override { return candleLightingMinutes(slot); }
    std::optional<int> havdalaMinutesAt(int slot) const override { return havdalaMinutes(slot); }
    // The fasts' ends to show in their cells, as minutes after 12:00 of the
    // slot's date, by slot (the day's hours compute them).
    void showFastEnds(std::vector<std::optional<int>> bySlot) { fastEnds_ = std::move(bySlot); }
    std::optional<int> fastEndsMinutesAt(int slot) const override;
    // Whether the place's clock never shows the slot's date.
    bool dateSkipped(int slot) const;
    // The zone, or without one the standard time of the longitude's whole hour.
    TimesClock timesClock() const override;

    const Place& place() const { return place_; }
    // The name printed for the place (place.h).
    const std::string& placeName() const { return placeName_; }

private:
    Place place_;
    std::string placeName_;
    bool keepsSummerTime_ = false;
    bool anyMissing_ = false;
    std::string closingLine_;  // the legend's last line, naming where the times are for
    std::vector<bool> skippedDates_;
    std::vector<std::optional<int>> candles_;
    std::vector<std::optional<int>> havdalas_;
    std::vector<std::optional<int>> fastEnds_;
};

// The times of a place for the whole year of the almanac (slot 0 ..
// yearLength): of every slot, or of the slots the year's grid marks.
SolarCandleTimes solarCandleTimesFor(const AlmanacYear& year, Place place, Slots slots = Slots::every);

// The standard time of a place without a zone, that of its longitude's
// whole hour: "UTC-5", "UTC".
std::string standardTimeText(solar::Place place);

}  // namespace almanac

// What the month grid and the program flow need for candle-lighting times.
//
// The flow, once per run:
//   std::optional<Place> chosen = chooseLocation(console, list.daysInCivilYear);   // location_records.h
//       (empty: the user ended the program from the entry dialog)
//   CandleTimes times = candleTimesFor(year, *chosen);  // or CandleTimes{} without times
//   ... and hand `times` to the grid as its TimeTexts (time_texts.h).
//
// The grid, for each week row:
//   times.candleLightingTime(slot);  // Fridays, festival eves, slot 0 = eve of Rosh Hashana
//   times.havdalaTime(slot);         // Sabbaths and festivals
// and under each printed month, when times.active():
//   for (const auto& line : times.legendLines(civilMonth)) printer.text(line).endLine();
//
// The times are computed as standard time through the stored place's
// calibrated differential; with a zone they are then the zone's clock time on that date:
// the summer minutes in force at that moment are added (clock_zone.h).
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "locations/place.h"
#include "plan/almanac_year.h"
#include "times/sun_times.h"
#include "times/time_texts.h"
#include "zones/clock_zone.h"

namespace almanac {

class CandleTimes final : public TimeTexts {
public:
    // A run without candle-lighting times: the text calls do nothing and
    // there are no legend lines.
    CandleTimes() = default;
    // `eve` is the civil date of slot 0, the eve of Rosh Hashana; slot s is
    // s days later. A zone the tz database does not know is a fault of the
    // caller (names are checked where they are read). The place is a stored
    // slot's (with its calibration).
    // `asked`: the slots whose candle and havdala times are worked out at
    // once (empty: every slot); with a zone, those of other slots are worked
    // out when asked, each reading the zone afresh.
    using AskedSlots = almanac::AskedSlots;
    CandleTimes(Place place, int daysInCivilYear, std::vector<int> sunsetDayNumbers, std::chrono::sys_days eve,
                const AskedSlots& asked = {});

    bool active() const override { return withTimes_; }
    const Place& place() const { return place_; }

    // Sunset less the candle minutes for the day of the slot (slot 0: the day
    // before slot 1), as "\xA1\xA1 h:mm".
    std::string candleLightingTime(int slot) const override;
    // The havdala or Yom-Tov candle time of the slot's day, as "\x9D h:mm".
    std::string havdalaTime(int slot) const override;
    // The same as minutes after 12:00 of that day's clock.
    int candleLightingMinutes(int slot) const;
    int havdalaMinutes(int slot) const;
    std::optional<int> candleLightingMinutesAt(int slot) const override;
    std::optional<int> havdalaMinutesAt(int slot) const override;
    // The location's zone; without one, its standard time (no fixed offset known).
    TimesClock timesClock() const override { return {place_.clock.zone, std::nullopt}; }

    // The lines under a printed month (1..12).
    std::vector<std::string> legendLines(int civilMonth) const override;

private:
    int dayNumber(int slot) const;
    // The sunset (or havdala) of the tables for the place, in standard time.
    int standardSunset(int slot, SunsetKind kind, float degrees = defaultHavdalaDepression) const;
    int standardCandleMinutes(int slot) const;
    int standardHavdalaMinutes(int slot) const;

    bool withTimes_ = false;
    Place place_;
    SunTables tables_;
    std::vector<int> sunsetDayNumbers_;
    std::chrono::sys_days eve_{};
    bool keepsSummerTime_ = false;  // the zone changes its clocks in the year
    // With a zone, the clock times of the slots asked, worked out at once.
    std::optional<ClockZone> zone_;
    std::vector<std::optional<int>> clockCandleMinutes_;
    std::vector<std::optional<int>> clockHavdalaMinutes_;
    // The clock time of a standard time of the slot's date.
    int clockMinutes(int slot, int standardMinutes) const;
};

// The candle times of a stored place for the year of the almanac: its day
// numbers and the date of its first slot; the times of every slot, or of the
// slots the year's grid marks.
CandleTimes candleTimesFor(const AlmanacYear& year, Place place, Slots slots = Slots::every);

// The legend lines for a stored place and a civil month: the line saying what
// the times are (with a zone: clock times of the zone, whether it keeps
// summer time in the year of the page or not; without: the
// daylight-saving line of the month rule, when it applies), the candle
// minutes and the havdala rule where they are not the defaults, the two
// marker explanations, an empty line and the line naming the location and
// the enterer.
std::vector<std::string> legendLines(const Place& place, int civilMonth, bool keepsSummerTime = true);
// The same for any place and source of times: `markLines` explain further
// marks (after the two marker lines), `closingLine` says where the times come
// from.
std::vector<std::string> legendLines(const Place& place, int civilMonth, bool keepsSummerTime,
                                     std::span<const std::string> markLines, std::string closingLine);

}  // namespace almanac

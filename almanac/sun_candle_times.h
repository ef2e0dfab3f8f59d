// What the month grid and the program flow need for candle-lighting times.
//
// The flow, once per run:
//   std::optional<ActiveLocation> chosen = chooseLocation(console, list.daysInCivilYear);   // location_records.h
//       (empty: the user ended the program from the entry dialog)
//   std::vector<int> dayNumbers = buildSunsetDayNumbers(list.roshHashanaSlot, year.yearLength,
//                                                       list.daysInCivilYear);             // sun_times.h
//   CandleTimes times(*chosen, list.daysInCivilYear, dayNumbers);  // or CandleTimes{} without times
//   ... and hand `times` to the grid as its TimeTexts (time_texts.h).
//
// The grid, for each week row:
//   times.candleLightingTime(slot);  // Fridays, festival eves, slot 0 = eve of Rosh Hashana
//   times.havdalaTime(slot);         // Sabbaths and festivals
// and under each printed month, when times.active():
//   for (const auto& line : times.legendLines(civilMonth)) printer.text(line).endLine();
#pragma once

#include <string>
#include <vector>

#include "almanac/location_records.h"
#include "almanac/sun_times.h"
#include "almanac/time_texts.h"

namespace almanac {

class CandleTimes final : public TimeTexts {
public:
    // A run without candle-lighting times: the text calls do nothing and
    // there are no legend lines.
    CandleTimes() = default;
    CandleTimes(ActiveLocation location, int daysInCivilYear, std::vector<int> sunsetDayNumbers);

    bool active() const override { return withTimes_; }
    const ActiveLocation& location() const { return location_; }

    // Sunset less 18 minutes for the day of the slot (slot 0: the day before
    // slot 1), as "\xA1\xA1 h:mm".
    std::string candleLightingTime(int slot) const override;
    // The havdala or Yom-Tov candle time of the slot's day, as "\x9D h:mm".
    std::string havdalaTime(int slot) const override;

    // The lines under a printed month, daylight-saving line first when it
    // applies to that civil month (1..12).
    std::vector<std::string> legendLines(int civilMonth) const override;

private:
    bool withTimes_ = false;
    ActiveLocation location_;
    SunTables tables_;
    std::vector<int> sunsetDayNumbers_;
};

// The legend lines for a location and a civil month: the daylight-saving
// line when it applies, the two marker explanations, an empty line and the
// line naming the location and the enterer.
std::vector<std::string> legendLines(const ActiveLocation& location, int civilMonth);

}  // namespace almanac

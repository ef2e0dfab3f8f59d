// The candle-lighting and havdala times of the month grid. The grid decides
// on which days a time is wanted and asks through this interface; what the
// times are, and whether the run has them at all, is up to the realisation.
// The default has no times: it writes nothing and the time line stays empty
// (on paper it is still printed, empty; on the screen it is left out).
#pragma once

#include <string>
#include <vector>

namespace almanac {

class TimeTexts {
public:
    virtual ~TimeTexts() = default;

    // True when the run shows times: the screen then prints each week row's
    // time line, and the printer puts the legend lines under each month.
    virtual bool active() const { return false; }

    // "Light candles no later than this time", for the day in column
    // `weekday` (1 = Sunday .. 6 = Friday) of the current week row.
    //   slot:     the day-table slot of that day, 1 = 1 Tishri ... yearLength;
    //             0 is the eve of Rosh Hashana before slot 1 (its sun-table
    //             day number is that of slot 1 minus 1).
    //   timeLine: the row's 79-character time line; the text goes in from
    //             character 11 * weekday - 7 (1-based), replacing characters
    //             and keeping the length.
    // Asked for every Friday from the eve of Rosh Hashana on (slot of that
    // Friday), the eve of Rosh Hashana (slot 0), and festival eves. Never asked
    // for a Sabbath column (weekday 7): festival candles lit when a Sabbath
    // ends are the Sabbath's havdala time.
    virtual void candleLightingText(int /*slot*/, int /*weekday*/, std::string& /*timeLine*/) const {}

    // "Havdala or Yom-Tov candles not earlier than this time", same arguments,
    // for every Sabbath and the festival days. Never asked for a Friday
    // column (weekday 6).
    virtual void havdalaText(int /*slot*/, int /*weekday*/, std::string& /*timeLine*/) const {}

    // Printed under each month page when active(), after the bottom border
    // and its two empty lines and before the form feed. `civilMonth` is the
    // page's month, 1..12 (the daylight-saving line depends on it).
    virtual std::vector<std::string> legendLines(int /*civilMonth*/) const { return {}; }
};

// A run without times.
inline const TimeTexts noTimeTexts{};

}  // namespace almanac

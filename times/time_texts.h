// The candle-lighting and havdala times of the days of the year's plan
// (day_plan.h), by their slots. The plan decides on which days a time is
// wanted; the month grid asks through this interface and places the answer
// in the week row's time line, and the list of the year's events writes it
// with its instant in UTC. What the times are, and whether the run has them
// at all, is up to the realisation. The default has no times: every answer
// is empty and the time line stays empty (on paper it is still printed,
// empty; on the screen it is left out).
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace almanac {

// The width of a printed page's lines: the grid's and the legend's under it.
inline constexpr int pageWidth = 79;

// The marks after a time that the grid's twelve-hour dial leaves unclear: a
// time before noon ("11:27a"), and one after midnight, early on the next
// day's date ("12:06+"). A page that shows one explains it in its legend.
enum class ClockMark { none, morning, nextDay };
inline constexpr std::array<std::string_view, 3> clockMarkTexts{"", "a", "+"};
inline constexpr std::array<std::string_view, 3> clockMarkMeanings{"", " = In the morning, before noon",
                                                                   " = After midnight, early on the next day"};

// The mark of a time given as minutes after 12:00 of its date.
constexpr ClockMark clockMarkOf(int minutesAfterNoon) {
    constexpr int midnight = 12 * 60;
    return minutesAfterNoon < 0           ? ClockMark::morning
           : minutesAfterNoon >= midnight ? ClockMark::nextDay
                                          : ClockMark::none;
}

// Stands for the time of a day whose evening has no such moment: a time
// text with no minute behind it.
inline constexpr std::string_view noSunTime = "--:--";

// The clock of a run's times: a zone of the tz database, a fixed offset from
// UTC, or neither (the local standard time of a location without zone).
struct TimesClock {
    std::string zone;
    std::optional<int> utcOffsetMinutes;
};

class TimeTexts {
public:
    virtual ~TimeTexts() = default;

    // True when the run shows times: the screen then prints each week row's
    // time line, and the printer puts the legend lines under each month.
    virtual bool active() const { return false; }

    // "Light candles no later than this time": the marker and the time of the
    // day of a day-table slot (1 = 1 Tishri ... yearLength; 0 is the eve of
    // Rosh Hashana before slot 1, whose sun-table day number is that of slot 1
    // minus 1), or empty. Asked for every Friday from the eve of Rosh Hashana
    // on, the eve of Rosh Hashana (slot 0), and festival eves; never for a
    // Sabbath, whose festival candles are its havdala time.
    virtual std::string candleLightingTime(int /*slot*/) const { return {}; }

    // "Havdala or Yom-Tov candles not earlier than this time", the same way,
    // for every Sabbath and the festival days; never for a Friday.
    virtual std::string havdalaTime(int /*slot*/) const { return {}; }

    // Printed under each month page when active(), after the bottom border
    // and its two empty lines and before the form feed. `civilMonth` is the
    // page's month, 1..12 (the daylight-saving line depends on it).
    virtual std::vector<std::string> legendLines(int /*civilMonth*/) const { return {}; }

    // The minute the two texts above print, as minutes after 12:00 of the
    // slot's date on the times' clock; nothing where they print no time.
    virtual std::optional<int> candleLightingMinutesAt(int /*slot*/) const { return std::nullopt; }
    virtual std::optional<int> havdalaMinutesAt(int /*slot*/) const { return std::nullopt; }

    // The end of a fast on the slot's day, as minutes after 12:00 of its
    // date, where the run shows it in the fast's cell (the day's hours were
    // asked for); nothing elsewhere.
    virtual std::optional<int> fastEndsMinutesAt(int /*slot*/) const { return std::nullopt; }

    // That end as a line of the cell ("ENDS 7:40"), or empty; a time the
    // dial would have to mark (before noon, after midnight) is not shown.
    virtual std::string fastEndsTime(int slot) const;

    // The clock of the times.
    virtual TimesClock timesClock() const { return {}; }

    // The legend line explaining a mark of the time texts.
    virtual std::string clockMarkLine(ClockMark mark) const {
        const auto at = static_cast<std::size_t>(mark);
        return std::string(clockMarkTexts.at(at)) + std::string(clockMarkMeanings.at(at));
    }
};

// The instants in UTC of moments on a times' clock, each given as its local
// date and time read as if it were UTC; nothing where the clock's offset is
// unknown. A zone the tz database does not know is refused with
// std::invalid_argument.
std::optional<std::vector<std::chrono::sys_seconds>> utcInstants(const TimesClock& clock,
                                                                 std::span<const std::chrono::sys_seconds> local);

// The offsets from UTC of a times' clock at instants, to the second;
// nothing where the clock's offset is unknown. A zone the tz database does
// not know is refused with std::invalid_argument.
std::optional<std::vector<std::chrono::seconds>> clockOffsets(const TimesClock& clock,
                                                              std::span<const std::chrono::sys_seconds> utc);

// A run without times.
inline const TimeTexts noTimeTexts{};

}  // namespace almanac

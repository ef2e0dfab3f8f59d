// The day's hours of a place as events of its year (year_events.h): the
// beginning and end of each fast, the Chanukah lights of each night and,
// when asked, the day's times from dawn to nightfall (zmanim/day_times.h),
// each at its minute on the place's clock and in UTC.
//
//   events = withDayHours(std::move(events), year, place, englishDayHours, true);
//
// A minor fast begins at dawn and ends at the medium stars (none on a
// Friday: the Sabbath ends it); Tisha B'Av and Yom Kippur begin at sunset on
// the eve. The Chanukah lights of a weekday evening are at bein hashmashot;
// on a Friday at the candle-lighting time the year's events print, before
// the Sabbath; on a Saturday evening at their havdala time, after it. A
// moment the sun does not give on that day has no event.
//
// Beginnings are rounded down to the minute, ends up, the rest to the
// nearest minute. Each time goes on the date the place's clock shows for its
// solar day (near the date line the clock's date is the next or the previous
// one), counted from that date's midnight as the candle times are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/year_events.h"
#include "times/time_texts.h"
#include "zmanim/day_times.h"
#include "zmanim/names.h"

namespace almanac {

// How the day's times go into a calendar file: one all-day event a day
// whose description holds them (a phone's day stays one line), or a timed
// event each. A list always has a line for each.
enum class ZmanimEvents : std::uint8_t { none, day, each };

// An edition's words for the day's hours.
struct DayHoursWording {
    std::string_view zmanim::Names::*words;   // which of zmanim/names.h's words: &Names::capitals
    std::string (*chanukahNight)(int night);  // the lights of a night, 1..8: "CHANUKAH: 3 CANDLES"
    std::string_view dayTimes;                // the all-day event of a day's times: "ZMANIM"
};

extern const DayHoursWording englishDayHours;

// Where the day's hours are reckoned and read.
struct DayHoursPlace {
    zmanim::Place at;
    TimesClock clock;  // a zone, or a fixed offset from UTC
};

// The day's hours of the days of the year's plan, in date order: the fasts'
// bounds, the Chanukah lights (on the Sabbath's edges from the candle and
// havdala events of `printed`) and, with `withZmanim`, a `zman` event for
// each of the day's times.
std::vector<YearEvent> dayHourEvents(const AlmanacYear& year, const std::vector<YearEvent>& printed,
                                     const DayHoursPlace& place, const DayHoursWording& wording, bool withZmanim);

// The year's events with the day's hours among them: each on its clock's
// date after that date's day events and after the times no later than its
// own; the Friday's Chanukah lights before the candle lighting of the same
// minute. The order of `events` is kept.
std::vector<YearEvent> withDayHours(std::vector<YearEvent> events, std::vector<YearEvent> added);
// The same with the day's hours of dayHourEvents, made straight into place.
std::vector<YearEvent> withDayHours(std::vector<YearEvent> events, const AlmanacYear& year, const DayHoursPlace& place,
                                    const DayHoursWording& wording, bool withZmanim);

// The `zman` events of each date as one all-day `zmanim` event, in the place
// of the first, its description a line for each time.
std::vector<YearEvent> zmanimByDay(std::vector<YearEvent> events, const DayHoursWording& wording);

}  // namespace almanac

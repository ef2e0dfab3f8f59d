// The day plan of an almanac year: for each day what its cell shows, decided
// here once so that the month grid only lays it out. From the placed days
// (day_table.h), the portion row (portions.h) and the edition's time-mark
// rules, each day gets its events, the reading of a Sabbath, the month that a
// Rosh Chodesh announces and the time mark its time line carries.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "almanac/day_table.h"
#include "almanac/edition.h"
#include "almanac/events.h"
#include "almanac/portions.h"
#include "calendar/year.h"

namespace almanac {

// The time a day carries in its week row's time line: "light candles no
// later than" or "havdala or Yom-Tov candles not earlier than" (time_texts.h).
enum class TimeMark : std::uint8_t { none, candleLighting, havdala };

struct DayPlan {
    calendar::Weekday weekday;
    calendar::HebrewDate date;  // not set on the eve and the day after the year
    DayEvents events;
    std::optional<PortionReading> reading;                // a Sabbath that reads its weekly portion
    std::optional<calendar::HebrewMonth> announcedMonth;  // named under a Rosh Chodesh
    TimeMark timeMark = TimeMark::none;
};

// Slot 0 is the eve of Rosh Hashana, slots 1..yearLength the days of the
// year, and slot yearLength + 1 the day after it, the last the grid shows a
// Hebrew day number (and a Friday candle time) on.
struct DayPlans {
    std::vector<DayPlan> slots;
    int portionCounter = 0;  // where the portion counter stands after the year
    int portionCount = 0;    // entries of the year's portion row

    const DayPlan& operator[](int slot) const { return slots[static_cast<std::size_t>(slot)]; }
    DayPlan& operator[](int slot) { return slots[static_cast<std::size_t>(slot)]; }
};

// The mark a day asks for by its names (`own`, without the Sabbath flag),
// before its weekday has its say: Hol Hamoed is an eve when `nextDay` is the
// last festival day.
TimeMark festivalTimeMark(const TimeMarkRules& rules, const DayEvents& own, const DayEvents& nextDay);

DayPlans planDays(const calendar::HebrewYear& year, const calendar::MonthTable& months, const DayTable& days,
                  PortionList portions, const Edition& edition);

}  // namespace almanac

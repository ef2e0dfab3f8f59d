// The day plan of an almanac year: for each day what it shows, decided here
// once so that the month grid only lays it out and the list of the year's
// events only writes it down. From the placed days (day_table.h), the portion
// row (portions.h) and the edition's time-mark rules, each day gets its civil
// date, its events, the reading of a Sabbath, the month that a Rosh Chodesh
// announces and the time mark its time line carries.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/molad.h"
#include "calendar/year.h"
#include "plan/day_table.h"
#include "plan/edition.h"
#include "plan/events.h"
#include "plan/portions.h"

namespace almanac {

// The time a day carries in its week row's time line: "light candles no
// later than" or "havdala or Yom-Tov candles not earlier than" (time_texts.h).
enum class TimeMark : std::uint8_t { none, candleLighting, havdala };

struct DayPlan {
    std::chrono::sys_days civilDate;
    calendar::Weekday weekday;
    calendar::HebrewDate date;                            // not set on the eve and the day after the year
    DayEvents events;                                     // the eve of Rosh Hashana: "EVE OF" "ROSH HASHANA"
    std::optional<PortionReading> reading;                // a Sabbath that reads its weekly portion
    std::optional<calendar::HebrewMonth> announcedMonth;  // named under a Rosh Chodesh
    std::optional<calendar::MevarchimSabbath> mevarchim;  // a Sabbath that announces a month, and its molad
    TimeMark timeMark = TimeMark::none;
    // A havdala mark whose time also lights the candles of the festival day
    // that follows ("YOM-TOV CANDLES" rather than "HAVDALA").
    bool lightsFestivalCandles = false;
};

// Slot 0 is the eve of Rosh Hashana, slots 1..yearLength the days of the
// year, and slot yearLength + 1 the day after it, the last the grid shows a
// Hebrew day number (and a Friday candle time) on.
struct DayPlans {
    std::vector<DayPlan> slots;
    // The first slot the year's pages show: the first page is the civil
    // month of Rosh Hashana, which holds the eve (slot 0) unless Rosh
    // Hashana is the month's first day. The pages show every slot from here
    // to the day after the year.
    int firstShown = 0;
    int portionCounter = 0;  // where the portion counter stands after the year
    int portionCount = 0;    // entries of the year's portion row

    const DayPlan& operator[](int slot) const { return slots[static_cast<std::size_t>(slot)]; }
    DayPlan& operator[](int slot) { return slots[static_cast<std::size_t>(slot)]; }
    int dayAfterYear() const { return static_cast<int>(slots.size()) - 1; }
};

// The plan of the Hebrew year that begins in the autumn of its civil year
// (year.hebrewYear - calendar::hebrewYearOffset).
DayPlans planDays(const calendar::HebrewYear& year, const calendar::MonthTable& months, const DayTable& days,
                  PortionList portions, const Edition& edition);

}  // namespace almanac

// The day table of a Hebrew year: one slot per day from 1 Tishri (slot 1) to
// the last day of Elul, each with its Hebrew date and what the day shows.
#pragma once

#include <array>
#include <cstdint>

#include "calendar/year.h"
#include "plan/edition.h"

namespace almanac {

inline constexpr int chanukahDays = 8;

inline constexpr int maxYearLength = 385;

struct DaySlot {
    calendar::HebrewDate date;
    DayEvents events;
    std::int16_t sunsetDayNumber = 0;  // sun-table day number, filled by the candle-time code
    friend bool operator==(const DaySlot&, const DaySlot&) = default;
};

struct DayTable {
    int yearLength = 0;
    // Slots 1..yearLength; slot 0 and the one after the last stay empty.
    std::array<DaySlot, maxYearLength + 2> slots{};

    DaySlot& operator[](int slot) { return slots[static_cast<std::size_t>(slot)]; }
    const DaySlot& operator[](int slot) const { return slots[static_cast<std::size_t>(slot)]; }
    friend bool operator==(const DayTable&, const DayTable&) = default;
};

// The row of an edition's event rows (from 0: Tishri .. Adar, Adar 1, Nisan
// .. Elul) that a month takes.
std::size_t eventRowOf(calendar::HebrewMonth month);

// Places the festivals of the edition's rows on the days of the Hebrew year
// that begins in the autumn of requestedYear, with the edition's moves off
// the Sabbath and other weekdays, the eight days of Chanukah and the Sabbath
// flag.
DayTable placeEvents(const calendar::HebrewYear& year, const calendar::MonthTable& months, int requestedYear,
                     const Edition& edition);

}  // namespace almanac

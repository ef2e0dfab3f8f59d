// Everything the month grid and the list of events read about one year of
// the almanac.
#pragma once

#include <chrono>
#include <vector>

#include "calendar/year.h"
#include "plan/day_plan.h"
#include "plan/day_table.h"
#include "plan/edition.h"
#include "plan/portions.h"

namespace almanac {

struct AlmanacYear {
    const Edition* edition = nullptr;
    int requestedYear = 0;      // the civil year asked for; the calendar starts in its autumn
    calendar::HebrewYear year;  // the Hebrew year beginning at that Rosh Hashana
    calendar::MonthTable months;
    calendar::CivilYearList civil;  // the civil year after, with roshHashanaSlot found
    DayTable days;
    PortionList portions;  // counter at the first entry
    DayPlans plan;         // what each day shows
};

// computeYear, loadPortionRow, buildCivilYearAfter, buildMonthTable, placeEvents,
// findRoshHashanaSlot and planDays for one civil year (1901..2099). The
// sun-table day numbers of the day table are left at 0 for the candle-time code.
AlmanacYear prepareAlmanacYear(int requestedYear, const Edition& edition);

// The civil date of the eve of the year's Rosh Hashana: the day-table slot 0.
std::chrono::sys_days eveOfRoshHashana(const AlmanacYear& year);

// Which slots' times are worked out: every slot's, or only those the year's
// grid marks (a printed year asks for no others).
enum class Slots { every, marked };
// The slots whose candle and havdala times are asked, each 0..yearLength
// (both empty: every slot).
struct AskedSlots {
    std::vector<bool> candles;
    std::vector<bool> havdalas;
};
// Those of `slots`: none named for every slot, else the ones the grid marks.
inline AskedSlots askedSlots(const AlmanacYear& year, Slots slots) {
    AskedSlots asked;
    if (slots == Slots::every) return asked;
    for (int slot = 0; slot <= year.year.yearLength; ++slot) {
        asked.candles.push_back(year.plan[slot].timeMark == TimeMark::candleLighting);
        asked.havdalas.push_back(year.plan[slot].timeMark == TimeMark::havdala);
    }
    return asked;
}

}  // namespace almanac

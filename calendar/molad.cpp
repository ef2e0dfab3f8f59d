/*
 * Finds, for each month after Tishri, the day its Rosh Chodesh begins and the last Sabbath
 * strictly before that day. It records that Sabbath with the month's molad.
 */
#include "calendar/molad.h"

namespace calendar {

int roshChodeshSlot(const MonthTable& months, int place) {
    const int slot = dayOfYear(months.length, place, 1);
    // A month after one of 30 days begins its Rosh Chodesh on that 30th.
    return months.lengthOf(place - 1) == 30 ? slot - 1 : slot;
}

MevarchimSabbaths mevarchimSabbaths(const HebrewYear& year, const MonthTable& months) {
    MevarchimSabbaths result;
    // Slot 1 falls on Rosh Hashana's weekday, so slot s lies s - 1 days after it.
    const auto weekdayOf = [&](int slot) { return year.roshHashanaWeekday + (slot - 1); };
    for (int place = 2; place <= months.monthCount; ++place) {
        const int dayBefore = roshChodeshSlot(months, place) - 1;
        // Steps back by the days since the Sabbath. For a Wednesday (4), 4 - 7 wraps to 4 days
        // back; a Sabbath itself gives 0 and is kept.
        const int slot = dayBefore - (weekdayOf(dayBefore) - sabbath);
        result.sabbath[static_cast<std::size_t>(result.count++)] =
            MevarchimSabbath{slot, place, months.nameOf(place), moladOfPlace(year.hebrewYear, place)};
    }
    return result;
}

}  // namespace calendar

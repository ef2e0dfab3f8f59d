// The molad (the mean new moon) of each month of a Hebrew year, and the
// Sabbaths on which a new month is announced. Integer arithmetic in chalakim
// (parts of 1/1080 hour) from the start of the first week of the count; for
// display only: the almanac's year itself comes from the Passover formula.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "calendar/year.h"

namespace calendar {

inline constexpr std::int64_t chalakimPerMinute = 18;
inline constexpr std::int64_t chalakimPerHour = 1080;
inline constexpr std::int64_t chalakimPerDay = 24 * chalakimPerHour;
// A mean lunar month: 29 days 12 hours 793 parts.
inline constexpr std::int64_t lunarMonthChalakim = 29 * chalakimPerDay + 12 * chalakimPerHour + 793;
// The count starts at 6 pm of a Saturday evening, when the first Sunday
// begins; the molad of Tishri of year 1 ("BaHaRaD") is day 2, 5 hours, 204
// parts into it.
inline constexpr std::int64_t firstMoladChalakim = 1 * chalakimPerDay + 5 * chalakimPerHour + 204;
// The hours from the start of a Hebrew day (6 pm) to the following midnight.
inline constexpr std::int64_t eveningHours = 6;

// Seven leap years in each cycle of 19: years 3, 6, 8, 11, 14, 17 and 19.
constexpr bool isHebrewLeapYear(int hebrewYear) { return (7 * hebrewYear + 1) % 19 < 7; }
constexpr int monthsInHebrewYear(int hebrewYear) { return isHebrewLeapYear(hebrewYear) ? 13 : 12; }

// The months from Tishri of year 1 to Tishri of `hebrewYear`.
constexpr std::int64_t monthsBeforeYear(int hebrewYear) { return (235 * std::int64_t{hebrewYear} - 234) / 19; }

// A month's place in its year, 1 = Tishri .. 12 or 13 = Elul. In a common
// year every Adar is place 6; in a leap year Adar and Adar 1 are place 6 and
// Adar 2 place 7.
constexpr int placeInYear(HebrewMonth month, bool leap) {
    const int number = nameNumberOf(month);  // 1 = Tishri .. 14 = Elul, Adar 1 and Adar 2 at 7 and 8
    if (number <= nameNumberOf(HebrewMonth::adar)) return number;
    if (month == HebrewMonth::adar1) return nameNumberOf(HebrewMonth::adar);
    if (month == HebrewMonth::adar2) return leap ? 7 : 6;
    return number - (leap ? 1 : 2);  // Nisan .. Elul
}

// The chalakim from the start of the count to the molad of the month at
// `place` (1 = Tishri) of `hebrewYear`.
constexpr std::int64_t moladChalakim(int hebrewYear, int place) {
    return firstMoladChalakim + (monthsBeforeYear(hebrewYear) + place - 1) * lunarMonthChalakim;
}

// A molad as it is announced: on a clock from midnight, with the weekday of
// that civil day (a molad between 6 pm and midnight falls on the civil day
// before the Hebrew day it belongs to).
struct Molad {
    Weekday weekday;
    int hour = 0;      // 0..23
    int minute = 0;    // 0..59
    int chalakim = 0;  // 0..17: the parts left over after whole minutes
    friend constexpr bool operator==(const Molad&, const Molad&) = default;
};

// The molad at `chalakim` from the start of the count.
constexpr Molad moladAt(std::int64_t chalakim) {
    const std::int64_t fromSundayMidnight = chalakim - eveningHours * chalakimPerHour;
    const std::int64_t day = fromSundayMidnight / chalakimPerDay;
    const std::int64_t inDay = fromSundayMidnight % chalakimPerDay;
    const std::int64_t inHour = inDay % chalakimPerHour;
    return Molad{Weekday(static_cast<int>(day % daysInWeek) + 1), static_cast<int>(inDay / chalakimPerHour),
                 static_cast<int>(inHour / chalakimPerMinute), static_cast<int>(inHour % chalakimPerMinute)};
}

// The molad of the month at `place` (1 = Tishri .. 12 or 13) of `hebrewYear`.
constexpr Molad moladOfPlace(int hebrewYear, int place) { return moladAt(moladChalakim(hebrewYear, place)); }

// The molad of a month of `hebrewYear` by its name (see placeInYear for Adar).
constexpr Molad moladOf(int hebrewYear, HebrewMonth month) {
    return moladOfPlace(hebrewYear, placeInYear(month, isHebrewLeapYear(hebrewYear)));
}

// ---- Shabbat Mevarchim ----

// A Sabbath that announces the coming month: the last Sabbath strictly
// before the first day of its Rosh Chodesh (the 30th of the month before,
// when that month has 30 days). None announces Tishri.
struct MevarchimSabbath {
    int slot = 0;   // the day of the Hebrew year, 1 = 1 Tishri
    int place = 0;  // the announced month's place in the year, 2 .. the year's month count
    HebrewMonth month{};
    Molad molad;
    friend constexpr bool operator==(const MevarchimSabbath&, const MevarchimSabbath&) = default;
};

// The Sabbaths of one year, in date order: one for each month after Tishri.
struct MevarchimSabbaths {
    int count = 0;
    std::array<MevarchimSabbath, 12> sabbath{};

    // A view into this value: not to be taken from a temporary (loop over the
    // temporary itself instead, through begin and end).
    std::span<const MevarchimSabbath> all() const& { return {sabbath.data(), static_cast<std::size_t>(count)}; }
    std::span<const MevarchimSabbath> all() const&& = delete;
    const MevarchimSabbath* begin() const { return sabbath.data(); }
    const MevarchimSabbath* end() const { return sabbath.data() + count; }
};

// The day of the year (1 = 1 Tishri) on which the Rosh Chodesh of the month
// at `place` (2 ..) begins.
int roshChodeshSlot(const MonthTable& months, int place);

MevarchimSabbaths mevarchimSabbaths(const HebrewYear& year, const MonthTable& months);

}  // namespace calendar

/*
 * Converts between civil dates and FullHebrewDate through the shape of one Hebrew year.
 * hebrewYearShape takes the Passover of the civil spring before the year and the Passover inside
 * it, sets 1 Tishri 163 days after the first, and takes the length from the weekday distance
 * between the two and the leap flag of the second. Its month table then maps places to names and
 * lengths. civilDateOf adds a date's day of the year to 1 Tishri. hebrewDateOf subtracts 1 Tishri
 * from the civil day and walks the month table.
 */
#include "calendar/hebrew_date.h"

#include <algorithm>

namespace calendar {

int HebrewYearShape::placeOf(HebrewMonth month) const {
    for (int place = 1; place <= months.monthCount; ++place)
        if (months.nameOf(place) == month) return place;
    return 0;
}

int HebrewYearShape::lengthOf(HebrewMonth month) const {
    const int place = placeOf(month);
    return place == 0 ? 0 : months.lengthOf(place);
}

HebrewYearShape hebrewYearShape(int hebrewYear) {
    // The year begins after the Passover of the spring before it and holds
    // the Passover of the spring after.
    const int civilYear = hebrewYear - hebrewYearOffset;
    const PassoverStep before = passoverOf(civilYear);
    const PassoverStep inside = passoverOf(civilYear + 1);
    const RoshHashanaDate roshHashana = roshHashanaAfter(before.day, before.weekday);
    HebrewYearShape shape;
    shape.hebrewYear = hebrewYear;
    shape.roshHashana = daysOf({civilYear, roshHashana.month, roshHashana.day});
    const bool leap = isLeapRemainder(inside.remainder);
    // The distance gives the length. A Thursday (5) followed by a Tuesday (3) is (3 - 5) mod 7 =
    // 5, which gives 355 in a common year and 383 in a leap year.
    shape.length = yearLengthOf(Weekday(inside.weekday) - Weekday(before.weekday), leap);
    shape.months = buildMonthTable(leap, shape.length);
    return shape;
}

DayOfHebrewYear dayOfHebrewYear(const HebrewYearShape& year, int daysAfterRoshHashana) {
    int place = 1;
    while (daysAfterRoshHashana >= year.months.lengthOf(place)) daysAfterRoshHashana -= year.months.lengthOf(place++);
    return {place, daysAfterRoshHashana + 1};
}

std::optional<CivilDate> civilDateOf(const FullHebrewDate& date) {
    if (date.year < firstDatedHebrewYear || date.year > lastDatedHebrewYear) return std::nullopt;
    const HebrewYearShape shape = hebrewYearShape(date.year);
    const int place = shape.placeOf(date.month);
    // Rejects a name the year lacks, where placeOf gives 0, and any day beyond the month, such as
    // 30 Cheshvan when Cheshvan has 29.
    if (place == 0 || date.day < 1 || date.day > shape.months.lengthOf(place)) return std::nullopt;
    // dayOfYear counts 1 Tishri as 1, hence the - 1 before adding to roshHashana.
    return civilDateAt(shape.roshHashana + std::chrono::days{dayOfYear(shape.months.length, place, date.day) - 1});
}

std::optional<FullHebrewDate> hebrewDateOf(const CivilDate& date) {
    if (!isCivilDate(date)) return std::nullopt;
    const std::chrono::sys_days day = daysOf(date);
    // The Hebrew year that begins in the civil year's autumn, or the one before.
    int hebrewYear = date.year + hebrewYearOffset;
    // One year past the last is let through, because a civil date before that year's autumn still
    // belongs to the last dated year.
    if (hebrewYear < firstDatedHebrewYear || hebrewYear > lastDatedHebrewYear + 1) return std::nullopt;
    // The clamped shape already is the previous year when the year is past the last, so stepping
    // back there needs no second shape.
    HebrewYearShape shape = hebrewYearShape(std::min(hebrewYear, lastDatedHebrewYear));
    if (hebrewYear > lastDatedHebrewYear || day < shape.roshHashana) {
        if (--hebrewYear < firstDatedHebrewYear) return std::nullopt;
        if (shape.hebrewYear != hebrewYear) shape = hebrewYearShape(hebrewYear);
    }
    const int rest = static_cast<int>((day - shape.roshHashana).count());  // days after 1 Tishri
    // This can only happen after stepping back from the year past the last one, for a civil day
    // after 5860 has ended.
    if (rest >= shape.length) return std::nullopt;                         // after the last dated year
    const DayOfHebrewYear found = dayOfHebrewYear(shape, rest);
    return FullHebrewDate{hebrewYear, shape.months.nameOf(found.place), found.day};
}

}  // namespace calendar

// Whole Hebrew dates, with their year, and the civil dates they fall on:
// the shape of a Hebrew year from the Passover formula (its first day, its
// length and its months) and the conversions both ways between the first
// day of Hebrew year 5344 (autumn 1583) and the last of 5860 (autumn 2100).
// Pure functions over plain values.
#pragma once

#include <chrono>
#include <optional>

#include "calendar/year.h"

namespace calendar {

inline constexpr int firstDatedHebrewYear = 5344;
inline constexpr int lastDatedHebrewYear = 5860;

// A Hebrew date with its year, the month by its name (Adar in a common year,
// Adar 1 and Adar 2 in a leap year).
struct FullHebrewDate {
    int year = 0;
    HebrewMonth month{};
    int day = 0;
    friend constexpr bool operator==(const FullHebrewDate&, const FullHebrewDate&) = default;
};

// One Hebrew year laid on the civil calendar.
struct HebrewYearShape {
    int hebrewYear = 0;
    std::chrono::sys_days roshHashana;  // 1 Tishri
    int length = 0;                     // 353..355 or 383..385
    MonthTable months;

    bool leap() const { return months.monthCount == 13; }
    // The month's place in this year (1 = Tishri), 0 when the year has no such month.
    int placeOf(HebrewMonth month) const;
    // The days of the month, 0 when the year has no such month.
    int lengthOf(HebrewMonth month) const;
};

// firstDatedHebrewYear..lastDatedHebrewYear.
HebrewYearShape hebrewYearShape(int hebrewYear);

// A day of the year: its place among the year's months (1 = Tishri) and its
// day in the month.
struct DayOfHebrewYear {
    int place = 0;
    int day = 0;
};
// The day `daysAfterRoshHashana` (0..length - 1) of the year.
DayOfHebrewYear dayOfHebrewYear(const HebrewYearShape& year, int daysAfterRoshHashana);

// The civil date of a Hebrew one; none when the date does not exist (30
// Cheshvan in a year without it, Adar 1 in a common year) or lies outside
// the dated years.
std::optional<CivilDate> civilDateOf(const FullHebrewDate& date);
// The Hebrew date of a civil day; none for a civil date that does not exist
// or lies outside the dated years.
std::optional<FullHebrewDate> hebrewDateOf(const CivilDate& date);

// A civil date as a count of days and back.
constexpr std::chrono::sys_days daysOf(const CivilDate& date) {
    return std::chrono::sys_days{std::chrono::year{date.year} / date.month / date.day};
}
constexpr CivilDate civilDateAt(std::chrono::sys_days day) {
    const std::chrono::year_month_day d{day};
    return {static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
            static_cast<int>(static_cast<unsigned>(d.day()))};
}
constexpr Weekday weekdayOf(std::chrono::sys_days day) {
    return Weekday(static_cast<int>(std::chrono::weekday(day).c_encoding()) + 1);
}
constexpr bool isCivilDate(const CivilDate& date) {
    return std::chrono::year_month_day{std::chrono::year{date.year} / date.month / date.day}.ok();
}

}  // namespace calendar

// The Hebrew year that begins at Rosh Hashana in the autumn of a civil year,
// found from a closed formula for the date of Passover rather than from the
// molad. Pure functions over plain values, in single precision as the
// results depend on it; valid for the civil years 1901..2099 (and, with a
// century shift, for the converters' wider range).
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>

namespace calendar {

inline constexpr int daysInWeek = 7;

// A day of the week. Its number is 1 = Sunday .. 6 = Friday, 7 = Sabbath, the
// numbering of the grid's columns and the tables; the Passover formula counts
// 0 = Sabbath .. 6 = Friday instead.
class Weekday {
public:
    constexpr Weekday() = default;
    constexpr explicit Weekday(int number) : number_(number) {}
    static constexpr Weekday fromSabbathZero(int count) { return Weekday(count == 0 ? daysInWeek : count); }

    constexpr int number() const { return number_; }
    // The weekday `days` later (earlier when negative).
    constexpr Weekday operator+(int days) const {
        return Weekday(((number_ - 1 + days) % daysInWeek + daysInWeek) % daysInWeek + 1);
    }
    constexpr Weekday& operator++() { return *this = *this + 1; }
    // The days from `earlier` forward to this weekday, 0..6.
    constexpr int operator-(Weekday earlier) const {
        return ((number_ - earlier.number_) % daysInWeek + daysInWeek) % daysInWeek;
    }
    friend constexpr bool operator==(Weekday, Weekday) = default;

private:
    int number_ = 0;  // 0: not a day yet
};

inline constexpr Weekday sunday{1};
inline constexpr Weekday monday{2};
inline constexpr Weekday tuesday{3};
inline constexpr Weekday wednesday{4};
inline constexpr Weekday thursday{5};
inline constexpr Weekday friday{6};
inline constexpr Weekday sabbath{7};

// A civil (Gregorian) date.
struct CivilDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;
    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

// A day of a civil year: its month 1..12 and its day.
struct MonthDay {
    int month = 0;
    int day = 0;
    friend constexpr auto operator<=>(const MonthDay&, const MonthDay&) = default;
};

// Hebrew year H begins in the autumn of civil year H - 3761, and has its
// Nisan in the spring of civil year H - 3760.
inline constexpr int hebrewYearOffset = 3761;
inline constexpr int springHebrewYearOffset = 3760;

// The day of the year of day `day` of month `month`: the day plus the
// lengths of the months before it (months counted from 1, index 0 unused).
int dayOfYear(std::span<const int> monthLengths, int month, int day);

// Passover (15 Nisan) of one civil year, Gregorian from March 1900 on.
struct PassoverStep {
    int day = 0;        // counted from the end of February: March day, or April day - 31 when above 31
    int weekday = 0;    // 1, 3, 5 or 7
    int remainder = 0;  // a = (12A + 17) mod 19, 0..18; 12..18 mark the leap years of the cycle
};

// Gregorian days to add to the Julian result: 13 from March 1900 to February 2100.
inline constexpr int julianToGregorian = 13;

// The formula for civil year P, before the Julian-to-Gregorian shift: day may
// be 0 or more beyond March 31 in the same count, weekday 0..6 (0 = Sabbath).
PassoverStep passoverStepJulian(int civilYear);
// The same with the shift and the weekday as 1..7.
PassoverStep passoverStep(int civilYear, int gregorianShift = julianToGregorian);

// The Julian-to-Gregorian days for the Passover of a civil year: 10 up to
// 1699, 11, 12 and 13 for the 1700s, 1800s and from 1900 on.
int gregorianShiftOf(int civilYear);
// Passover (15 Nisan) of a civil year over 1583..2100, Gregorian.
PassoverStep passoverOf(int civilYear);

// Rosh Hashana after a Passover: 163 days later (23 weeks and 2 days), in
// September or October of the same civil year.
struct RoshHashanaDate {
    int month = 0;  // 9 or 10
    int day = 0;    // 1..30
    Weekday weekday;
};
RoshHashanaDate roshHashanaAfter(int passoverDay, int passoverWeekday);

struct HebrewYear {
    int hebrewYear = 0;           // civil year + hebrewYearOffset
    int roshHashanaMonth = 0;     // 9 or 10 of the civil year
    int roshHashanaDay = 0;       // 1..30
    Weekday roshHashanaWeekday;   // Monday, Tuesday, Thursday or the Sabbath
    Weekday firstWeekday;         // of day 1 of the civil month of Rosh Hashana
    Weekday passoverWeekday;      // Passover in the spring of the civil year
    Weekday nextPassoverWeekday;  // Passover in the spring after, inside the Hebrew year
    int cycleRemainder = 0;       // the remainder of that next Passover, 0..18
    bool leap = false;
    int yearLength = 0;  // 353, 354, 355, 383, 384 or 385
    int monthCount = 0;  // 12 or 13
    int yearType = 0;    // 1..14

    constexpr MonthDay roshHashana() const { return {roshHashanaMonth, roshHashanaDay}; }
};

// What sets a year's calendar apart: the weekday of its Rosh Hashana, its
// length and the weekday of its Passover.
struct YearType {
    Weekday roshHashana;
    int length = 0;
    Weekday passover;
    friend constexpr bool operator==(const YearType&, const YearType&) = default;
};

// The 14 year types, in the order of their numbers 1..14.
inline constexpr std::array<YearType, 14> YearTypes{{
    {monday, 353, tuesday},
    {sabbath, 353, sunday},
    {tuesday, 354, thursday},
    {thursday, 354, sabbath},
    {monday, 355, thursday},
    {thursday, 355, sunday},
    {sabbath, 355, tuesday},
    {monday, 383, thursday},
    {thursday, 383, sunday},
    {sabbath, 383, tuesday},
    {tuesday, 384, sabbath},
    {monday, 385, sabbath},
    {thursday, 385, tuesday},
    {sabbath, 385, thursday},
}};

// The year's length from the weekday distance of two Passovers (0..7) and the leap flag.
int yearLengthOf(int passoverDistance, bool leap);
bool isLeapRemainder(int remainder);  // remainder >= 12
constexpr bool isLeapLength(int yearLength) { return yearLength > 355; }
int yearTypeOf(const YearType& type);  // 1..14, 0 when not in the table

HebrewYear computeYear(int civilYear);

// ---- Months of the Hebrew year ----

// The months by name: a common year has Adar, a leap year Adar 1 and Adar 2
// in its place. An edition's table of month names follows this order.
enum class HebrewMonth : std::uint8_t {
    tishri = 1,
    cheshvan,
    kislev,
    tevet,
    shvat,
    adar,
    adar1,
    adar2,
    nisan,
    iyar,
    sivan,
    tammuz,
    av,
    elul,
};
inline constexpr int hebrewMonthNameCount = 14;
// Where a month's name stands in a table of the 14 names: from 0, and from 1.
constexpr std::size_t nameIndexOf(HebrewMonth month) { return static_cast<std::size_t>(month) - 1; }
constexpr int nameNumberOf(HebrewMonth month) { return static_cast<int>(month); }

// A day of the Hebrew year: its month by its place in the year (1 = Tishri
// .. the year's month count) and its day.
struct HebrewDate {
    int month = 0;
    int day = 0;
    friend constexpr bool operator==(const HebrewDate&, const HebrewDate&) = default;
};

// The months of one year, numbered from Tishri.
struct MonthTable {
    int monthCount = 0;
    std::array<HebrewMonth, 14> month{};  // months 1..monthCount by name (index 0 unused)
    std::array<int, 14> length{};         // days of months 1..monthCount (index 0 unused)

    HebrewMonth nameOf(int place) const { return month[static_cast<std::size_t>(place)]; }
    int lengthOf(int place) const { return length[static_cast<std::size_t>(place)]; }
};

MonthTable buildMonthTable(bool leap, int yearLength);

// ---- The civil year over which the calendar is laid out ----

struct CivilYearList {
    int civilYear = 0;
    std::array<int, 13> civilMonthLength{};  // months 1..12
    int daysInCivilYear = 0;                 // 365 or 366
    std::array<MonthDay, 367> dates{};       // of day i, i = 1..daysInCivilYear
    int roshHashanaSlot = 0;
};

bool isGregorianLeap(int civilYear);
int civilMonthLength(int civilYear, int month);

// The list of civil year requestedYear + 1, the year after the one that was
// asked for (the year the calendar's Hebrew year mostly lies in).
CivilYearList buildCivilYearAfter(int requestedYear);
// The index of Rosh Hashana in the list, searched from day 240 on.
int findRoshHashanaSlot(const CivilYearList& list, MonthDay roshHashana);

}  // namespace calendar

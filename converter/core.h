// The converter's calendar core: civil month tables, the Pesach of a civil
// year over 1583..2100, Rosh Hashana, the length of a Hebrew year and its
// months, a civil day's Hebrew date (through the calendar's whole dates,
// calendar/hebrew_date.h) and the walk from 1 Tishri to a Hebrew day's civil
// date. Pure functions over plain values, no I/O.
#pragma once

#include <array>

#include "calendar/hebrew_date.h"
#include "calendar/year.h"

namespace converter {

// The validity range of the dialogs.
inline constexpr int firstCivilYear = 1584;
inline constexpr int lastCivilYear = 2099;
inline constexpr int firstHebrewYear = 5344;
inline constexpr int lastHebrewYear = 5860;
// Hebrew year H begins in the autumn of civil year H - hebrewYearOffset.
using calendar::hebrewYearOffset;

// The month lengths of one civil year (months 1..12; index 0 unused).
struct CivilMonths {
    int civilYear = 0;
    std::array<int, 13> length{};
    int civilYearLength = 0;  // 365 or 366
};

CivilMonths fillCivilMonths(int civilYear);

// Pesach (15 Nisan) of a civil year over 1583..2100, Gregorian, and the
// century shift it takes.
using calendar::gregorianShiftOf;
using calendar::passoverOf;

// The length (353, 354, 355, 383, 384 or 385 days) of the Hebrew year that
// holds the Pesach `inside`, from the weekday of the Pesach a year earlier.
int classifyYear(const calendar::PassoverStep& inside, calendar::Weekday earlierPesachWeekday);

// The months of a Hebrew year of this length, positions 1..monthCount from Tishri.
calendar::MonthTable monthsOfYear(int yearLength);

// What a conversion finds on the Hebrew side: the year, the date in it (the
// month by its place in the year's own list: Nisan is 8 in a leap year), the
// month's name and the weekday.
struct HebrewDay {
    int year = 0;
    calendar::HebrewDate date;
    calendar::HebrewMonth month{};
    calendar::Weekday weekday;
    friend bool operator==(const HebrewDay&, const HebrewDay&) = default;
};

// What a conversion finds on the civil side.
struct CivilDay {
    calendar::CivilDate date;
    calendar::Weekday weekday;
    friend bool operator==(const CivilDay&, const CivilDay&) = default;
};

// The facts of civil year Y that its conversions need, found once for all
// its days: its months, and the Hebrew years A = Y + 3760, whose Pesach is in
// Y, and A + 1, which begins in the autumn of Y.
struct CivilYearFacts {
    int civilYear = 0;
    CivilMonths months;
    calendar::HebrewYearShape earlierYear;  // A
    calendar::HebrewYearShape laterYear;    // A + 1
};

CivilYearFacts civilYearFacts(int civilYear);

// Converts a civil date of 1583-09-17 .. 2100-02-28.
HebrewDay civilToHebrew(const CivilYearFacts& facts, int month, int day);
HebrewDay civilToHebrew(int civilYear, int month, int day);

// The facts of Hebrew year H that its dialog shows and its conversion needs.
struct HebrewYearFacts {
    int hebrewYear = 0;
    int civilYear = 0;  // Y = H - hebrewYearOffset, in whose autumn H begins
    calendar::RoshHashanaDate roshHashana;
    calendar::Weekday pesachWeekday;  // the Pesach inside H
    int yearLength = 0;
    calendar::MonthTable months;
};

HebrewYearFacts hebrewYearFacts(int hebrewYear);

// Converts a day of Hebrew year H (month position, day) to the civil date,
// walking from 1 Tishri.
CivilDay hebrewToCivil(const HebrewYearFacts& facts, int month, int day);

}  // namespace converter

// The converter's calendar core: civil month tables, the Pesach of a civil
// year over 1583..2100, Rosh Hashana, the length of a Hebrew year and its
// months, and the day-by-day walks between the two calendars from a nearby
// anchor (15 Nisan on the civil date of Pesach, or 1 Tishri on the civil date
// of Rosh Hashana). Pure functions over plain values, no I/O.
#pragma once

#include <array>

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

// A place in a Hebrew year during a walk: month position, day and weekday.
struct HebrewWalk {
    int month = 0;
    int day = 0;
    calendar::Weekday weekday;
};

// Walks forward the given number of days, a month at a time; past the last
// month the month position runs on beyond monthCount with day 1 (the next
// year's Tishri) and the days add up there.
HebrewWalk walkHebrew(const calendar::MonthTable& months, HebrewWalk start, int days);

// The facts of civil year Y that its conversions need, found once for all
// its days: its months, the days of the year of its Pesach (15 Nisan of
// Hebrew year A = Y + 3760) and of the Rosh Hashana after it (1 Tishri of
// A + 1), and the months of A and of A + 1.
struct CivilYearFacts {
    int civilYear = 0;
    CivilMonths months;
    int pesachDay = 0;  // day of the year, 1 for January 1
    calendar::Weekday pesachWeekday;
    int roshHashanaDay = 0;
    calendar::Weekday roshHashanaWeekday;
    calendar::Weekday earlierRoshHashanaWeekday;  // 1 Tishri of A, in the autumn of Y - 1
    int earlierDaysBeforeJanuary = 0;             // days of A from its 1 Tishri to the end of Y - 1, 1 Tishri included
    calendar::MonthTable earlierYear;             // A
    calendar::MonthTable laterYear;               // A + 1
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

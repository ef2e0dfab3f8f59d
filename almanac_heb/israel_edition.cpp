#include "almanac_heb/israel_edition.h"

#include <algorithm>

#include "plan/day_table.h"
#include "plan/english_edition.h"

namespace almanac_heb {

namespace {

using almanac::DayMove;
using almanac::FirstShown;
using almanac::nothing;

using calendar::friday;
using calendar::monday;
using calendar::sunday;

// Independence Day is first shown in the calendar of 1948 (its first
// anniversary), Memorial Day and Holocaust Day from 1949, Jerusalem Day from 1967.
constexpr std::array<FirstShown, 4> firstShown{{
    {independenceDay, 1948},
    {memorialDay, 1949},
    {holocaustDay, 1949},
    {jerusalemDay, 1967},
}};

// The law moved Memorial Day and Independence Day off a Sunday evening start
// from 5764 (as the English edition has it), and Holocaust Day off the Sunday
// from 5757.
constexpr int mondayIndependenceLawYear = almanac::english::independenceMondayMoveFrom;
constexpr int sundayHolocaustLawYear = 5757;

using almanac::english::independence;
constexpr almanac::DayEvents memorial{memorialDay};
constexpr almanac::DayEvents holocaust{holocaustDay};
constexpr almanac::DayEvents fastOfEsther{esther};

// The moves that differ from the English edition's: the national days with
// Memorial Day before them, Holocaust Day, and the Fast of Esther under its
// own name. The fasts move as in the English edition.
constexpr std::array<DayMove, 10> dayMoves = almanac::joinMoves(
    std::array<DayMove, 6>{{
        // Off the Friday: the national days a day earlier, the Friday empty.
        {.day = independence, .weekday = friday, .twoDaysBefore = memorial, .dayBefore = independence},
        {.day = holocaust, .weekday = friday, .dayBefore = holocaust},
        // Off the Sabbath: to Thursday, the Friday before emptied of Memorial Day.
        {.day = fastOfEsther, .weekday = calendar::sabbath, .twoDaysBefore = fastOfEsther},
        {.day = independence,
         .weekday = calendar::sabbath,
         .threeDaysBefore = memorial,
         .twoDaysBefore = independence,
         .dayBefore = nothing},
        // 5 Iyar on a Monday: Memorial Day on the Monday, Independence Day on
        // Tuesday 6 Iyar, Sunday 4 Iyar empty.
        {.day = independence,
         .weekday = monday,
         .firstHebrewYear = mondayIndependenceLawYear,
         .dayBefore = nothing,
         .sameDay = memorial,
         .nextDay = independence},
        // 27 Nisan on a Sunday: Holocaust Day on Monday 28 Nisan.
        {.day = holocaust, .weekday = sunday, .firstHebrewYear = sundayHolocaustLawYear, .nextDay = holocaust},
    }},
    almanac::english::FastMoves);

// The festivals whose Sabbath shows the festival instead of the portion:
// those of every edition and the seventh day of Pesach, a name of its own here.
constexpr auto festivalFirstNames = [] {
    std::array<almanac::Event, almanac::festivalsOverSabbath.size() + 1> events{};
    std::copy(almanac::festivalsOverSabbath.begin(), almanac::festivalsOverSabbath.end(), events.begin());
    events.back() = seventhDayOfPesach;
    return events;
}();

static_assert(almanac::namesEveryPlacedEvent(EventNames, EventRows, dayMoves));
static_assert(PortionNames.size() == almanac::portionCount);

// The time marks by the festivals of Israel: one festival day each at the
// start of Sukkot, Pesach and Shavuot, Shmini Atzeret with Simchat Torah,
// and the seventh day of Pesach, whose eve is the Hol Hamoed before it.
// Rosh Hashana keeps its two days.
using almanac::english::CandleLightingEvents;
using almanac::english::CandleLightingFirstNames;
using almanac::english::HavdalaFirstNames;
using almanac::english::NoCandleLightingDays;
constexpr almanac::Event havdalaEvents[] = {roshHashana, yomKippur, sukkot, pesach, seventhDayOfPesach, shavuot};

constexpr std::array<almanac::EveText, 2> eveOfRoshHashana{{
    {1, -6, "ברע"_cp862},
    {2, -8, "הנשה שאר"_cp862},
}};

constexpr std::string_view dayNamesLine =
    "│  ןושאר       ינש       ישילש      יעיבר      ישימח        ישש       תבש     │"_cp862;
static_assert(dayNamesLine.size() == 79);

// The heading of months that span two years reads the earlier year first from the right.
std::string yearPair(int earlier, int later) {
    return hebrew::hebrewYearNumeral(later) + " / " + hebrew::hebrewYearNumeral(earlier);
}

}  // namespace

const almanac::Edition israelEdition{
    .eventNames = EventNames,
    .portionNames = PortionNames,
    .specialSabbathNames = SpecialSabbathNames,
    .hebrewMonthNames = HebrewMonthNames,
    .civilMonthNames = almanac::english::CivilMonthNames,
    .eventRows = EventRows,
    .portionRows = PortionRows,
    .firstShown = firstShown,
    .dayMoves = dayMoves,
    .festivalFirstNames = festivalFirstNames,
    .joinedPortions = almanac::JoinedPortions::dashOneLine,
    .specialSabbathOpen = "<",
    .specialSabbathClose = ">",
    .splitOrder = almanac::SplitOrder::fromBlankFirst,
    .timeMarks =
        {
            .candleLightingEvents = CandleLightingEvents,
            .havdalaEvents = havdalaEvents,
            .intermediateDay = holHamoed,
            .lastFestivalDay = seventhDayOfPesach,
            .candleLightingFirstNames = CandleLightingFirstNames,
            .noCandleLightingDays = NoCandleLightingDays,
            .havdalaFirstNames = HavdalaFirstNames,
            .sabbathTimes = true,
        },
    .dayNamesLine = dayNamesLine,
    .headingGap = 21,
    .nextHebrewMonthFirst = true,
    .eveOfRoshHashana = eveOfRoshHashana,
    .hebrewDayText = hebrew::hebrewDayNumeral,
    .yearPairText = yearPair,
    .singleYearText = hebrew::hebrewYearNumeral,
};

}  // namespace almanac_heb

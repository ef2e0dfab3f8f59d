// An edition of the almanac: everything in which the English (diaspora) and
// the Israel calendars differ. The placement of the festivals, the portion
// walk and the month grid are written once and read their names, rows and the
// few rule differences from an Edition. All texts are bytes of the edition's
// code page (437 for English, 862 with visual-order Hebrew for Israel).
//
// To add an edition: fill one constexpr Edition with its own tables (see
// english_edition.h for a complete example) and pass it to prepareAlmanacYear.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/year.h"
#include "plan/events.h"

namespace almanac {

// One stored month row of what the days show: entry j is day j of the month
// (index 0 unused). Days not listed show nothing.
using EventRow = std::array<DayEvents, 31>;

struct DayEntry {
    int day;
    DayEvents events;
};

// Builds a row from the days that show something:
// eventRow({{1, {Event::roshChodesh}}, {15, {Event::tuBishvat}}}).
template <std::size_t N>
constexpr EventRow eventRow(const DayEntry (&entries)[N]) {
    EventRow row{};
    for (const DayEntry& entry : entries) row[static_cast<std::size_t>(entry.day)] = entry.events;
    return row;
}

// A one-name day that is not shown before a civil year (a national day
// before its first year).
struct FirstShown {
    Event event;
    int firstCivilYear;
};

// A move of a day off its weekday. When a day shows `day`, falls on `weekday`
// and the Hebrew year is at least `firstHebrewYear`, the day itself shows
// `sameDay` instead, each day before it that the move names is overwritten
// with what the move gives it, and `nextDay`, when given, is shown on the
// next day, which is then taken at once (its own row entry is dropped).
struct DayMove {
    DayEvents day{};
    calendar::Weekday weekday{};
    int firstHebrewYear = 0;
    std::optional<DayEvents> threeDaysBefore{};
    std::optional<DayEvents> twoDaysBefore{};
    std::optional<DayEvents> dayBefore{};
    DayEvents sameDay{};
    std::optional<DayEvents> nextDay{};
};

// Two lists of moves as one, for an edition that shares some with another.
template <std::size_t A, std::size_t B>
constexpr std::array<DayMove, A + B> joinMoves(const std::array<DayMove, A>& first,
                                               const std::array<DayMove, B>& second) {
    std::array<DayMove, A + B> moves{};
    for (std::size_t i = 0; i < A; ++i) moves[i] = first[i];
    for (std::size_t i = 0; i < B; ++i) moves[A + i] = second[i];
    return moves;
}

// The time marks a festival day requests (candle lighting before, havdala or
// Yom-Tov candles after). An edition without times leaves all lists empty.
struct TimeMarkRules {
    std::span<const Event> candleLightingEvents;      // one-name days that are eves
    std::span<const Event> havdalaEvents;             // one-name days that are festival days
    Event intermediateDay = Event::none;              // Hol Hamoed: an eve when the next day is...
    Event lastFestivalDay = Event::none;              // ...this one on a weekday
    std::span<const Event> candleLightingFirstNames;  // first names of two-name eves
    std::span<const DayEvents> noCandleLightingDays;  // two-name eves without candles
    std::span<const Event> havdalaFirstNames;         // first names of two-name festival days
    bool sabbathTimes = false;  // every Friday and the eve of Rosh Hashana light candles, every Sabbath has havdala
};

// How a portion read together with the next one is written.
enum class JoinedPortions {
    ampersandTwoLines,  // "TAZRIA &" then "METZORA"
    dashOneLine,        // one text: the next name, "-", the name (visual order)
};

// Which part of a split event text comes first on the cell's lines.
enum class SplitOrder {
    beforeBlankFirst,  // "ROSH" then " HASHANA"
    fromBlankFirst,    // the part from the blank on, then the part before it
};

// A text of the eve of Rosh Hashana, placed at column 11 * weekday + offset.
struct EveText {
    int textLine;
    int columnOffset;
    std::string_view text;
};

struct Edition {
    // Names of the event identities, indexed by identity.
    std::span<const std::string_view, eventCount> eventNames;
    std::span<const std::string_view> portionNames;
    std::span<const std::string_view> specialSabbathNames;
    // The 14 Hebrew month names in the order of calendar::HebrewMonth.
    std::span<const std::string_view> hebrewMonthNames;
    std::span<const std::string_view> civilMonthNames;  // 12, January first

    // Rows 1..13 of what the days show (index 0 holds row 1).
    std::span<const EventRow> eventRows;
    // One portion row per year type 1..14 (index 0 unused).
    std::span<const std::span<const PortionReading>> portionRows;

    // Placement rules.
    std::span<const FirstShown> firstShown;
    std::span<const DayMove> dayMoves;

    // A Sabbath whose first name is one of these is a festival Sabbath:
    // its portion entry is skipped and the festival shown instead.
    std::span<const Event> festivalFirstNames;
    JoinedPortions joinedPortions;
    std::string_view specialSabbathOpen;
    std::string_view specialSabbathClose;

    SplitOrder splitOrder;
    TimeMarkRules timeMarks;

    // The grid.
    std::string_view dayNamesLine;  // 79 characters, Sunday at the left
    int headingGap;                 // blanks between the civil year and the month names
    bool nextHebrewMonthFirst;      // heading order "next - current" instead of "current - next"
    std::span<const EveText> eveOfRoshHashana;
    std::string (*hebrewDayText)(int day);                // three characters
    std::string (*yearPairText)(int earlier, int later);  // heading text spanning two years
    std::string (*singleYearText)(int year);              // heading text of one year

    std::string_view nameOf(Event event) const { return eventNames[static_cast<std::size_t>(event)]; }
};

// Whether the edition has a name for every identity its rows and moves place.
constexpr bool namesEveryPlacedEvent(const EventNameTable& names, std::span<const EventRow> rows,
                                     std::span<const DayMove> moves) {
    const auto named = [&](const std::optional<DayEvents>& events) { return !events || namesOf(names, *events); };
    for (const EventRow& row : rows)
        for (const DayEvents& events : row)
            if (!namesOf(names, events)) return false;
    for (const DayMove& move : moves)
        if (!namesOf(names, move.day) || !named(move.threeDaysBefore) || !named(move.twoDaysBefore) ||
            !named(move.dayBefore) || !namesOf(names, move.sameDay) || !named(move.nextDay))
            return false;
    return true;
}

}  // namespace almanac

#include "plan/day_table.h"

#include <algorithm>

namespace almanac {

std::size_t eventRowOf(calendar::HebrewMonth month) {
    using enum calendar::HebrewMonth;
    if (month == adar2) return eventRowOf(adar);  // Adar 2 keeps the Adar festivals
    return calendar::nameIndexOf(month) - (month > adar2 ? 1 : 0);
}

namespace {

constexpr DayEvents chanukahEve{Event::eveOf, Event::chanukah};
constexpr DayEvents chanukah{Event::chanukah};

// A day of Chanukah that has a name of its own shows "CHANUKAH" first:
// Rosh Chodesh becomes CHANUKAH + R. CHODESH. Only one-name days fall in
// Chanukah.
constexpr DayEvents withChanukah(const DayEvents& own) { return {Event::chanukah, own.first}; }

bool shownInYear(const Edition& edition, const DayEvents& events, int requestedYear) {
    return std::none_of(edition.firstShown.begin(), edition.firstShown.end(), [&](const FirstShown& rule) {
        return events == DayEvents{rule.event} && requestedYear < rule.firstCivilYear;
    });
}

const DayMove* moveFor(const Edition& edition, const DayEvents& events, calendar::Weekday weekday, int hebrewYear) {
    for (const DayMove& move : edition.dayMoves)
        if (move.day == events && move.weekday == weekday && hebrewYear >= move.firstHebrewYear) return &move;
    return nullptr;
}

}  // namespace

DayTable placeEvents(const calendar::HebrewYear& year, const calendar::MonthTable& months, int requestedYear,
                     const Edition& edition) {
    DayTable table;
    table.yearLength = year.yearLength;
    // Every day on a Sabbath carries the flag, whatever placed it there.
    auto store = [&](int slot, DayEvents events) {
        // The rows never move a day before slot 1 or past the end of the year.
        if (slot < 1 || slot > year.yearLength) return;
        events.sabbath = year.roshHashanaWeekday + (slot - 1) == calendar::sabbath;
        table[slot].events = events;
    };

    // Most days show nothing; whether such a day is hidden or moved is the
    // same on each, so it is asked once.
    const bool nothingShown = shownInYear(edition, nothing, requestedYear);
    const bool nothingMoves = std::any_of(edition.dayMoves.begin(), edition.dayMoves.end(),
                                          [](const DayMove& move) { return move.day == nothing; });

    calendar::Weekday weekday = year.roshHashanaWeekday;
    int slot = 0;
    bool inChanukah = false;
    int chanukahDay = 0;

    for (int month = 1; month <= year.monthCount; ++month) {
        const EventRow& row = edition.eventRows[eventRowOf(months.nameOf(month))];
        const int monthLength = months.lengthOf(month);
        for (int day = 1; day <= monthLength; ++day) {
            ++slot;
            table[slot].date = {month, day};
            DayEvents events = row[static_cast<std::size_t>(day)];
            if (events == nothing ? !nothingShown : !shownInYear(edition, events, requestedYear)) events = nothing;

            bool chanukahStartsHere = false;
            if (events == chanukahEve) {
                inChanukah = true;
                chanukahStartsHere = true;
            } else if (inChanukah && events == chanukah) {
                chanukahDay = 1;
                chanukahStartsHere = true;
            } else if (inChanukah) {
                events = events == nothing ? chanukah : withChanukah(events);
                if (++chanukahDay >= chanukahDays) inChanukah = false;
            }

            const DayMove* move = chanukahStartsHere || (events == nothing && !nothingMoves)
                                      ? nullptr
                                      : moveFor(edition, events, weekday, year.hebrewYear);
            if (move == nullptr) {
                store(slot, events);
                ++weekday;
                continue;
            }

            if (move->threeDaysBefore) store(slot - 3, *move->threeDaysBefore);
            if (move->twoDaysBefore) store(slot - 2, *move->twoDaysBefore);
            if (move->dayBefore) store(slot - 1, *move->dayBefore);
            store(slot, move->sameDay);
            ++weekday;
            if (move->nextDay && day < monthLength) {
                // The next day is taken at once; its own row entry is dropped.
                ++day;
                ++slot;
                table[slot].date = {month, day};
                store(slot, *move->nextDay);
                ++weekday;
            }
        }
    }
    return table;
}

}  // namespace almanac

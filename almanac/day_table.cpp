/*
 * Builds the year's day table from the edition's tables. The months are walked in order; each day
 * gets its month and day and the code from the month's event row. A code is dropped when the
 * edition does not show it yet in the requested civil year. Days after the Chanukah start are
 * tagged as Chanukah, and Sabbaths get the Sabbath flag. Where the edition moves a code for a
 * weekday, the move's codes are written to the days around instead.
 */
#include "almanac/day_table.h"

#include <algorithm>

namespace almanac {

// The edition has 13 event rows for 14 month names. Adar 2 reuses the Adar row, and every name
// after Adar 2 takes the row index one less than its name index, so Nisan follows Adar 1's row.
std::size_t eventRowOf(calendar::HebrewMonth month) {
    using enum calendar::HebrewMonth;
    if (month == adar2) return eventRowOf(adar);  // Adar 2 keeps the Adar festivals
    return calendar::nameIndexOf(month) - (month > adar2 ? 1 : 0);
}

namespace {

constexpr std::int16_t chanukahCode = code(Event::chanukah);
constexpr std::int16_t chanukahEveCode = code(Event::eveOf, Event::chanukah);

// A day of Chanukah that has a name of its own shows "CHANUKAH" first:
// Rosh Chodesh becomes CHANUKAH + R. CHODESH.
constexpr int withChanukah(int dayCode) { return 100 * chanukahCode + dayCode; }

// A code is hidden only when a rule for exactly this code starts in a later civil year. It is
// checked on the raw row code, before any Sabbath flag or Chanukah prefix is added.
bool shownInYear(const Edition& edition, int code, int requestedYear) {
    return std::none_of(edition.firstShown.begin(), edition.firstShown.end(), [&](const FirstShown& rule) {
        return rule.code == code && requestedYear < rule.firstCivilYear;
    });
}

// The first matching move in edition order wins. A move applies only on its weekday and from its
// first Hebrew year on (compared with the Hebrew year, unlike the civil year of shownInYear).
const DayMove* moveFor(const Edition& edition, int code, calendar::Weekday weekday, int hebrewYear) {
    for (const DayMove& move : edition.dayMoves)
        if (move.code == code && move.weekday == weekday && hebrewYear >= move.firstHebrewYear) return &move;
    return nullptr;
}

}  // namespace

DayTable placeEvents(const calendar::HebrewYear& year, const calendar::MonthTable& months, int requestedYear,
                     const Edition& edition) {
    DayTable table;
    table.yearLength = year.yearLength;
    auto store = [&](int slot, int code) {
        // The rows never move a day before slot 1 or past the end of the year.
        if (slot >= 1 && slot <= year.yearLength) table[slot].eventCode = static_cast<std::int16_t>(code);
    };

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
            int code = row[static_cast<std::size_t>(day)];
            if (!shownInYear(edition, code, requestedYear)) code = 0;

            bool chanukahStartsHere = false;
            // The eve only opens Chanukah; the day with the Chanukah code starts the count at 1.
            // Each later day adds one, and the count ends after chanukahDays days. On those days
            // an empty code becomes CHANUKAH and a named day such as Rosh Chodesh gets CHANUKAH in
            // front of it.
            if (code == chanukahEveCode) {
                inChanukah = true;
                chanukahStartsHere = true;
            } else if (inChanukah && code == chanukahCode) {
                chanukahDay = 1;
                chanukahStartsHere = true;
            } else if (inChanukah) {
                code = code == 0 ? chanukahCode : withChanukah(code);
                if (++chanukahDay >= chanukahDays) inChanukah = false;
            }

            // A day that opens Chanukah is never moved.
            const DayMove* move = chanukahStartsHere ? nullptr : moveFor(edition, code, weekday, year.hebrewYear);
            if (move == nullptr) {
                store(slot, weekday == calendar::sabbath ? code + sabbathFlag : code);
                ++weekday;
                continue;
            }

            // Move codes are stored as given, without the Sabbath flag. Offsets of zero or less
            // are written at once, clamped to the year by store. A positive offset is remembered,
            // and only the last such one is kept.
            int forwardCode = -1;
            for (int i = 0; i < move->storeCount; ++i) {
                const SlotStore& s = move->stores[static_cast<std::size_t>(i)];
                if (s.offset > 0)
                    forwardCode = s.code;
                else
                    store(slot + s.offset, s.code);
            }
            ++weekday;
            // On the last day of a month no forward store is made. The next day taken here skips
            // its row entry, the shown-year check, the Chanukah tagging and the Sabbath flag.
            if (forwardCode >= 0 && day < monthLength) {
                // The next day is taken at once; its own row entry is dropped.
                ++day;
                ++slot;
                table[slot].date = {month, day};
                store(slot, forwardCode);
                ++weekday;
            }
        }
    }
    return table;
}

}  // namespace almanac

// What a day of the almanac can show: one list of event identities for every
// edition. An edition names the identities it uses (its own words, in its own
// code page) and places them in its rows; an edition differs from another by
// these tables, never by giving a number another meaning.
//
// The edition tables write a day compactly as a code built from identities:
// 0 for nothing, the identity's number for one name, 100 * first + second for
// two names ("FAST OF" + "GEDALYA"), and sabbathFlag more on a Sabbath.
// decode() turns a code into the DayEvents that everything else reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace almanac {

enum class Event : std::int16_t {
    none = 0,
    eveOf,  // the first name of an eve: "EVE OF" + the festival
    roshHashana,
    fastOf,  // the first name of a fast: "FAST OF" + the day
    gedalya,
    kolNidre,
    yomKippur,
    sukkot,
    holHamoed,
    hoshanaRaba,
    shminiAtzeret,
    simchatTorah,
    roshChodesh,
    chanukah,
    tevet,  // the Tenth of Tevet
    tuBishvat,
    esther,  // the Fast of Esther
    purim,
    firstSeder,
    pesach,
    lagBaomer,
    shavuot,
    tammuz,  // the Seventeenth of Tammuz
    echaNight,
    tishaBav,
    yizkor,  // the memorial prayer, a second name of a festival day
    independenceDay,
    memorialDay,
    shushanPurim,
    seventhDayOfPesach,
    holocaustDay,
    jerusalemDay,
};

inline constexpr std::size_t eventCount = static_cast<std::size_t>(Event::jerusalemDay) + 1;
static_assert(eventCount <= 100, "a two-name code keeps the second name in its last two digits");

inline constexpr std::int16_t sabbathFlag = 10000;

// The code of a day with one name or with two.
constexpr std::int16_t code(Event event) { return static_cast<std::int16_t>(event); }
constexpr std::int16_t code(Event first, Event second) {
    return static_cast<std::int16_t>(100 * code(first) + code(second));
}

// What a day shows, decoded from its code: up to two names, in the order
// they are shown, and whether the day is a Sabbath.
struct DayEvents {
    Event first = Event::none;
    Event second = Event::none;
    bool sabbath = false;

    constexpr bool has(Event event) const { return event != Event::none && (first == event || second == event); }
    // The same names on a day that is not a Sabbath.
    constexpr DayEvents weekday() const { return {first, second, false}; }
    friend constexpr bool operator==(const DayEvents&, const DayEvents&) = default;
};

constexpr DayEvents decode(int dayCode) {
    const int own = dayCode % sabbathFlag;
    const bool twoNames = own >= 100;
    return {static_cast<Event>(twoNames ? own / 100 : own), static_cast<Event>(twoNames ? own % 100 : 0),
            dayCode >= sabbathFlag};
}

// The festivals whose Sabbath reads no weekly portion in every edition: the
// festival is shown instead.
inline constexpr std::array<Event, 8> festivalsOverSabbath{
    Event::roshHashana,   Event::yomKippur,    Event::sukkot, Event::holHamoed,
    Event::shminiAtzeret, Event::simchatTorah, Event::pesach, Event::shavuot};

// An edition's names of the identities, indexed by identity; identities the
// edition does not use stay empty.
using EventNameTable = std::array<std::string_view, eventCount>;

struct EventName {
    Event event;
    std::string_view name;
};

template <std::size_t N>
constexpr EventNameTable eventNames(const EventName (&names)[N]) {
    EventNameTable table{};
    for (const EventName& entry : names) table[static_cast<std::size_t>(entry.event)] = entry.name;
    return table;
}

// Whether a day code (with or without the Sabbath flag) names only identities
// the edition has a name for.
constexpr bool namesOf(const EventNameTable& names, int dayCode) {
    const DayEvents events = decode(dayCode);
    const auto named = [&](Event event) {
        const auto identity = static_cast<std::size_t>(event);
        return event == Event::none || (identity < eventCount && !names[identity].empty());
    };
    return named(events.first) && named(events.second) && (events.second == Event::none || events.first != Event::none);
}

}  // namespace almanac

// What a day of the almanac can show: one list of event identities for every
// edition. An edition names the identities it uses (its own words, in its own
// code page) and places them in its rows; an edition differs from another by
// these tables, never by giving a number another meaning.
//
// A day's code is built from identities: 0 for nothing, the identity's number
// for one name, 100 * first + second for two names ("FAST OF" + "GEDALYA"),
// and sabbathFlag more on a Sabbath.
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

inline constexpr bool isSabbathCode(int code) { return code >= sabbathFlag; }
inline constexpr bool isTwoNameCode(int code) { return code >= 100; }
// The first (or only) name of a code without the Sabbath flag.
inline constexpr int firstNameOf(int code) { return code >= 100 ? code / 100 : code; }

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
    const int own = dayCode % sabbathFlag;
    if (own == 0) return true;
    const auto named = [&](int identity) {
        return identity > 0 && identity < static_cast<int>(eventCount) &&
               !names[static_cast<std::size_t>(identity)].empty();
    };
    return isTwoNameCode(own) ? named(own / 100) && named(own % 100) : named(own);
}

}  // namespace almanac

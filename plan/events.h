// What a day of the almanac can show: one list of event identities, one of
// weekly portions and one of special Sabbaths for every edition. An edition
// names the identities it uses (its own words, in its own code page) and
// places them in its rows; an edition differs from another by these tables,
// never by giving a number another meaning.
//
// The edition tables write a day as the names it shows: {roshHashana} for one
// name, {fastOf, gedalya} for two ("FAST OF" + "GEDALYA"), {} for nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The tables here are laid out by hand, a row a line.
// clang-format off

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

// What a day shows: up to two names, in the order they are shown, and whether
// the day is a Sabbath. The edition tables leave `sabbath` false: the day
// table sets it from the day's weekday.
struct DayEvents {
    Event first = Event::none;
    Event second = Event::none;
    bool sabbath = false;

    constexpr bool has(Event event) const { return event != Event::none && (first == event || second == event); }
    // The same names on a day that is not a Sabbath.
    constexpr DayEvents weekday() const { return {first, second, false}; }
    friend constexpr bool operator==(const DayEvents&, const DayEvents&) = default;
};

// A day that shows nothing.
inline constexpr DayEvents nothing{};

// The festivals whose Sabbath reads no weekly portion in every edition: the
// festival is shown instead.
inline constexpr std::array<Event, 8> festivalsOverSabbath{
    Event::roshHashana,   Event::yomKippur,    Event::sukkot, Event::holHamoed,
    Event::shminiAtzeret, Event::simchatTorah, Event::pesach, Event::shavuot};

// The weekly portions, Haazinu first, then Breshit to Vayelech: an edition's
// table of portion names follows this order, its entry 0 an empty name.
enum class Portion : std::uint8_t {
    none, haazinu, breshit, noah, lechLecha, vayera, chayeSarah, toldot, vayetze, vayishlach, vayeshev, miketz,
    vayigash, vayechi, shmot, vaera, bo, beshalach, yitro, mishpatim, trumah, tetzave, kiTisa, vayakhel,
    pekudei, vayikra, tzav, shmini, tazria, metzora, achare, kedoshim, emor, behar, bechukotai, bamidbar, naso,
    behaalotcha, shlach, korach, chukat, balak, pinchas, matot, massei, dvarim, vaetchanan, ekev, reeh, shoftim,
    kiTetze, kiTavo, nitzavim, vayelech,
};
inline constexpr std::size_t portionCount = static_cast<std::size_t>(Portion::vayelech) + 1;
// The portion read after this one.
constexpr Portion next(Portion portion) { return static_cast<Portion>(static_cast<int>(portion) + 1); }

// The special Sabbaths, in the order of an edition's table of their names
// (an edition without Chazon and Nachamu ends its table before them).
enum class SpecialSabbath : std::uint8_t {
    ordinary,  // not a special Sabbath
    shuvah, shirah, shkalim, zachor, parah, hachodesh, hagadol, chazon, nachamu,
};

// What a Sabbath reads: a portion, alone or with the next one, and the
// special Sabbath it is. A portion alone converts, so that a row of readings
// is written as {haazinu, doubled(tazria), on(shuvah, vayelech), ...}.
struct PortionReading {
    Portion portion = Portion::none;
    bool joinedWithNext = false;
    SpecialSabbath specialSabbath = SpecialSabbath::ordinary;

    constexpr PortionReading() = default;
    constexpr PortionReading(Portion read, bool joined = false, SpecialSabbath special = SpecialSabbath::ordinary)
        : portion(read), joinedWithNext(joined), specialSabbath(special) {}
    friend constexpr bool operator==(const PortionReading&, const PortionReading&) = default;
};

// The entry of a Sabbath whose festival is read instead of the portion.
inline constexpr PortionReading festivalSabbath{};
// A portion read with the next one ("TAZRIA &" + "METZORA").
constexpr PortionReading doubled(Portion first) { return {first, true}; }
// A reading on a special Sabbath.
constexpr PortionReading on(SpecialSabbath sabbath, PortionReading reading) {
    reading.specialSabbath = sabbath;
    return reading;
}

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

// Whether a day names only identities the edition has a name for, and a
// second name only after a first.
constexpr bool namesOf(const EventNameTable& names, const DayEvents& events) {
    const auto named = [&](Event event) {
        const auto identity = static_cast<std::size_t>(event);
        return event == Event::none || (identity < eventCount && !names[identity].empty());
    };
    return named(events.first) && named(events.second) && (events.second == Event::none || events.first != Event::none);
}

}  // namespace almanac

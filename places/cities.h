// The city list shipped with the programs, and the tz database's zone cities
// as a fallback: a place's name, country, coordinates and IANA zone, found
// by a name as a user types it.
//
// A name is matched without regard to case, accents (Zürich, Zurich,
// zurich), hyphens and the marks ' ` . ; a unique prefix of a name is
// accepted, and a whole name wins over longer names it begins ("York" over
// "Yorkton"). A name that several cities share names the most populous of
// them ("London": London, GB). Text after a comma narrows the choice by
// country code or region: "Portland, US", "Portland, Oregon", "London, CA".
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace places {

struct City {
    std::string name;
    std::string country;           // ISO 3166 alpha-2 code ("" for none)
    std::string region;            // may be empty
    double latitude = 0;           // degrees north
    double longitude = 0;          // degrees east
    std::string zone;              // IANA zone name
    std::uint32_t population = 0;  // 0 where unknown (the zone cities)

    friend bool operator==(const City&, const City&) = default;
};

struct CityMatch {
    // tooLong: the name is longer than every shipped name (longestName()),
    // refused before any search.
    enum class Outcome { found, ambiguous, unknown, tooLong };
    Outcome outcome = Outcome::unknown;
    City city;               // when found
    std::vector<City> near;  // when ambiguous or unknown: up to five near names
    // When found under a name that other cities share too: those, the most
    // populous first.
    std::vector<City> sameName;
};

// How many near names an ambiguous or unknown name gets at most.
inline constexpr std::size_t kNearNames = 5;

// A name folded for matching: Latin letters without accents, lower case, "-"
// as a blank, "'", "`" and "." left out, blanks collapsed and trimmed.
std::string foldName(std::string_view name);

// A name in ASCII for a printed page, whose code page lacks most accented
// letters: accents dropped ("Tromsø" -> "Tromso"), a letter that begins a
// word in capitals ("Ålesund" -> "Alesund"); a character with no such
// letter becomes "?".
std::string asciiName(std::string_view name);

// The length of the longest shipped name, folded.
std::size_t longestName();

// The shipped city named by `text`: the one whole name or, without one, the
// one name it begins; of cities that share that name, the most populous
// (ambiguous when two are equally so); ambiguous when it begins several names.
CityMatch findCity(std::string_view text);

// The same, then, when the shipped list does not know the name, the zone
// cities of a zone1970.tab file (a missing or unreadable file is no list;
// their populations are unknown). The system's is
// `almanac::zoneFolder() / "zone1970.tab"`. A name too long for the shipped
// list is too long for the zone cities too, whose names are shorter.
CityMatch findCity(std::string_view text, const std::filesystem::path& zone1970);

// What to type for a shipped city to be the one findCity takes: its name and
// country ("London, CA") or else its name and region ("Portland, Maine");
// empty when neither names it (two cities of one name in one region).
std::string namingText(const City& city);

// The zone cities of a zone1970.tab file: the last part of each zone's name
// ("America/New_York": "New York"), its first country, its coordinates.
std::vector<City> readZoneCities(const std::filesystem::path& zone1970);

// Every shipped city a word of whose name begins as `text` ("york": York
// and New York; all cities for an empty text), narrowed by a country or
// region after a comma, in the list's order.
std::vector<City> matchingCities(std::string_view text);

// The cities that --cities [TEXT] lists: the shipped ones that match, else
// the zone cities of `zone1970` that match the same way.
std::vector<City> listedCities(std::string_view text, const std::filesystem::path& zone1970);

// One line describing a city, as --cities lists it:
//   Zürich, CH (Zürich)  47.3800 N  8.5500 E  Europe/Zurich
std::string describeCity(const City& city);

// For --help: what --city NAME and --cities [TEXT] do.
inline constexpr std::string_view kCityOptionHelp =
    "the times of a city by name or unique beginning (jerus); a country or region after a comma "
    "chooses: \"London, CA\"";
inline constexpr std::string_view kCitiesOptionHelp =
    "list the cities a word of whose name begins with TEXT (all without it), with their coordinates and zones";

}  // namespace places

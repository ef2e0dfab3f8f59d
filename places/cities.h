// The city list shipped with the programs, and the tz database's zone cities
// as a fallback: a place's name, country, coordinates and IANA zone, found
// by a name as a user types it.
//
// A name is matched without regard to case, accents (Zürich, Zurich,
// zurich), hyphens and the marks ' ` . ; a unique prefix of a name is
// accepted, and a whole name wins over longer names it begins ("York" over
// "Yorkton"). Text after a comma narrows the choice by country code or
// region: "Portland, US", "Portland, Oregon", "London, GB".
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace places {

struct City {
    std::string name;
    std::string country;  // ISO 3166 alpha-2 code ("" for none)
    std::string region;   // may be empty
    double latitude = 0;  // degrees north
    double longitude = 0; // degrees east
    std::string zone;     // IANA zone name

    friend bool operator==(const City&, const City&) = default;
};

struct CityMatch {
    enum class Outcome { found, ambiguous, unknown };
    Outcome outcome = Outcome::unknown;
    City city;               // when found
    std::vector<City> near;  // when ambiguous or unknown: up to five near names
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

// The shipped city named by `text`.
CityMatch findCity(std::string_view text);

// The same, then, when the shipped list does not know the name, the zone
// cities of a zone1970.tab file (a missing or unreadable file is no list).
// The system's is `almanac::zoneFolder() / "zone1970.tab"`.
CityMatch findCity(std::string_view text, const std::filesystem::path& zone1970);

// The zone cities of a zone1970.tab file: the last part of each zone's name
// ("America/New_York": "New York"), its first country, its coordinates.
std::vector<City> readZoneCities(const std::filesystem::path& zone1970);

// Every shipped city whose name begins as `text` (all cities for an empty
// text), narrowed by a country or region after a comma, in the list's order.
std::vector<City> matchingCities(std::string_view text);

// The list that --cities [TEXT] prints: each matching city on a line,
//   Zürich, CH (Zürich)  47.3800 N  8.5500 E  Europe/Zurich
// the zone cities of `zone1970` that match when no shipped city does, and
// when none does, a line saying so and the near names. Returns the number
// of cities listed.
std::size_t listCities(std::string_view text, std::ostream& out, const std::filesystem::path& zone1970);

// One line describing a city, as listCities writes it (without the newline).
std::string describeCity(const City& city);

// For --help, in the style of console::ValueOption's help (each line after
// the option's column): --city NAME and --cities [TEXT].
inline constexpr std::string_view kCityOptionHelp =
    "            the city NAME of the shipped list or of the tz database's zone\n"
    "            cities, without regard to case or accents; a unique beginning is\n"
    "            enough (jerus); a country code or region after a comma chooses\n"
    "            among cities of one name: --city \"Portland, US\", \"Portland, Oregon\"\n";
inline constexpr std::string_view kCitiesOptionHelp =
    "            list the cities whose names begin with TEXT (all without it), with\n"
    "            their coordinates and zones: --cities york, --cities \"london, gb\"\n";

}  // namespace places

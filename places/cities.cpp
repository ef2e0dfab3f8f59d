/*
 * Finds cities by a typed name, first in the shipped tables and then in a zone1970.tab file.
 * parseQuery splits the typed text at its last comma into a name and a qualifier, both folded by
 * foldName. matchesOf walks a sorted NameList from the first key not below the name, for as long
 * as keys begin with it, and takes each city once if the qualifier admits it. choose then turns
 * the whole and begun matches into a CityMatch. For the shipped list, kFirstBytes narrows the walk
 * to names that share the query's first byte, and an unknown name gets nearNames by edit distance.
 */
#include "places/cities.h"

#include "places/city_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <span>
#include <tuple>

namespace places {
namespace {

// City indices travel as std::uint16_t, in the seen lists and the kNames entries, so every kCities
// index must fit in 16 bits.
static_assert(std::size(table::kCities) <= 0xFFFF, "a city's index is 16 bits");

// The code point at `i` of UTF-8 text and its length; a byte that does not
// begin a well-formed sequence is taken alone.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    constexpr char32_t kNoLetter = 0x110000;  // folds to nothing: the byte is kept
    if (lead < 0x80) return {lead, 1};
    // Lead bytes 0x80 to 0xC1 and 0xF5 and above begin no sequence and give length 1; for example
    // 0xC3 gives 2 and 0xE2 gives 3.
    const std::size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    // A valid lead whose sequence would run past the end of the text is taken alone too, as
    // kNoLetter.
    if (length == 1 || i + length > text.size()) return {kNoLetter, 1};
    // Keeps the lead's payload bits: for length 2 the mask is 0x7F >> 2 = 0x1F, so the bytes 0xC3
    // 0xBC give (0x03 << 6) | 0x3C = 0xFC.
    char32_t letter = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {kNoLetter, 1};
        letter = (letter << 6) | (byte(i + k) & 0x3F);
    }
    return {letter, length};
}

// Uses a binary search, so kLetterFolds must be sorted by letter; an unlisted letter gives an
// empty view, which callers read as no fold.
std::string_view foldedLetter(char32_t letter) {
    const auto* end = std::end(table::kLetterFolds);
    const auto* it = std::lower_bound(std::begin(table::kLetterFolds), end, letter,
                                      [](const LetterFold& f, char32_t l) { return f.letter < l; });
    return it != end && it->letter == letter ? it->ascii : std::string_view{};
}

City toCity(const CityRow& row) {
    return City{std::string(row.name), std::string(row.country), std::string(row.region), row.latitude,
                row.longitude,         std::string(row.zone),    row.population};
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Only spaces and tabs are trimmed, and text that is all blanks gives an empty view.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A typed name: the folded name and the folded text after its last comma.
struct Query {
    std::string name;
    std::string qualifier;
};

Query parseQuery(std::string_view text) {
    // Splitting at the last comma means "a, b, c" has the folded name "a, b" (its comma kept) and
    // the qualifier "c"; text without a comma has an empty qualifier.
    const auto comma = text.rfind(',');
    if (comma == std::string_view::npos) return {foldName(text), {}};
    return {foldName(text.substr(0, comma)), foldName(trim(text.substr(comma + 1)))};
}

bool qualifies(const City& city, std::string_view qualifier) {
    // An empty qualifier admits every city. Otherwise the folded country must equal the qualifier,
    // while the folded region need only begin with it, so the qualifier "ore" admits a region
    // "Oregon".
    if (qualifier.empty()) return true;
    const std::string region = foldName(city.region);
    return foldName(city.country) == qualifier || region.starts_with(qualifier);
}

// A list of cities under sorted folded names, as findCity searches it.
struct NameList {
    std::span<const CityName> names;
    // Builds the City for an index in names and is passed context unchanged: null for the shipped
    // list, the read vector for the zone cities.
    City (*city)(std::size_t index, const void* context);
    const void* context;
};

// The shipped list needs no context, because the index points straight into kCities.
City shippedCity(std::size_t index, const void*) { return toCity(table::kCities[index]); }

// Where the shipped names that begin with each byte begin among the sorted
// names, and their end: a search reads the few pages of its first letter's
// names, not the whole list's.
constexpr std::array<std::uint16_t, 257> kFirstBytes = [] {
    std::array<std::uint16_t, 257> starts{};
    std::size_t k = 0;
    for (std::size_t byte = 0; byte < 256; ++byte) {
        while (k < std::size(table::kNames) && static_cast<unsigned char>(table::kNames[k].key[0]) < byte) ++k;
        starts[byte] = static_cast<std::uint16_t>(k);
    }
    // This end marker gives byte 255 an end at starts[256].
    starts[256] = static_cast<std::uint16_t>(std::size(table::kNames));
    return starts;
}();
static_assert(std::ranges::all_of(table::kNames, [](const CityName& name) { return !name.key.empty(); }),
              "every shipped name has a first byte");

// The shipped names that begin with the first byte of `name`.
std::span<const CityName> shippedNamesBeginning(std::string_view name) {
    // Needs a non-empty name, which findCity checks before it calls this.
    const auto byte = static_cast<unsigned char>(name.front());
    return std::span(table::kNames).subspan(kFirstBytes[byte], kFirstBytes[byte + 1] - kFirstBytes[byte]);
}

// The cities whose names begin with `name` (all whole names first, in the
// list's order), each once, that fit the qualifier.
struct Matches {
    std::vector<City> whole;
    std::vector<City> begun;
};

Matches matchesOf(const NameList& list, const Query& query) {
    Matches matches;
    std::vector<std::uint16_t> seen;
    // This search relies on names sorted by key. It lands on the first key not below the query,
    // and every key that begins with the query follows it without a gap.
    const auto first = std::lower_bound(list.names.begin(), list.names.end(), std::string_view(query.name),
                                        [](const CityName& n, std::string_view key) { return n.key < key; });
    for (auto it = first; it != list.names.end() && it->key.starts_with(query.name); ++it) {
        // A city reached through several keys counts once, at its first key in sorted order. It is
        // marked seen before the qualifier test, so a city the qualifier rejects is not built
        // again.
        if (std::find(seen.begin(), seen.end(), it->city) != seen.end()) continue;
        seen.push_back(it->city);
        City city = list.city(it->city, list.context);
        if (!qualifies(city, query.qualifier)) continue;
        (it->key == query.name ? matches.whole : matches.begun).push_back(std::move(city));
    }
    return matches;
}

// The city of the whole names, else of the names begun: the only one, or of
// cities that share one name the most populous, the others beside it.
CityMatch choose(const Matches& matches) {
    CityMatch result;
    // Any whole match hides every begun match, so "york" chooses York even when Yorkton also
    // begins with it.
    const auto& pool = !matches.whole.empty() ? matches.whole : matches.begun;
    if (pool.empty()) return result;
    const std::string name = foldName(pool.front().name);
    // Whole matches all share the typed name. Begun matches count as one name only when each folds
    // to the same name as the first.
    const bool oneName = !matches.whole.empty() || std::all_of(pool.begin(), pool.end(), [&](const City& city) {
        return foldName(city.name) == name;
    });
    if (oneName) {
        // The most populous first, in the list's order where equal.
        std::vector<std::size_t> ranked(pool.size());
        std::iota(ranked.begin(), ranked.end(), std::size_t{0});
        std::sort(ranked.begin(), ranked.end(), [&](std::size_t a, std::size_t b) {
            return pool[a].population != pool[b].population ? pool[a].population > pool[b].population : a < b;
        });
        // Only a unique top population wins. Two cities tied at the top, such as two with
        // population 0, fall through to ambiguous.
        if (ranked.size() == 1 || pool[ranked[0]].population > pool[ranked[1]].population) {
            result.outcome = CityMatch::Outcome::found;
            result.city = pool[ranked.front()];
            for (std::size_t k = 1; k < ranked.size(); ++k) result.sameName.push_back(pool[ranked[k]]);
            return result;
        }
    }
    result.outcome = CityMatch::Outcome::ambiguous;
    // An ambiguous result shows at most kNearNames cities of the pool, in the list's order rather
    // than by population.
    const auto shown = std::min(pool.size(), kNearNames);
    result.near.assign(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(shown));
    return result;
}

// Whether a word of a folded name begins with the folded text.
bool beginsAWord(std::string_view name, std::string_view text) {
    // Tries position 0 and then the character after each blank. For "new york" and "yo", position
    // 0 fails, find gives 3, and from 4 "york" begins with "yo". An empty text matches at position
    // 0.
    for (std::size_t at = 0; at != std::string_view::npos; at = name.find(' ', at)) {
        if (at > 0) ++at;
        if (name.substr(at).starts_with(text)) return true;
    }
    return false;
}

// Levenshtein distance kept in one row: row[j] is the distance between the first i bytes of a and
// the first j bytes of b, and diagonal holds the previous row's row[j - 1]. "rom" to "roma" is 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // Takes the cheapest of deletion (from above), insertion (from the left) and
            // substitution (from the diagonal), where substitution is free when the bytes match.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Up to five shipped cities with names nearest a name nothing matched: the
// fewest edits away, then the longest shared beginning.
std::vector<City> nearNames(const Query& query) {
    std::vector<City> near;
    if (query.name.empty()) return near;
    struct Ranked {
        std::size_t edits;
        std::size_t unshared;  // characters of the typed name after the shared beginning
        std::size_t name;
        // Ties fall back to the table index, so the order of near names is fixed.
        bool operator<(const Ranked& other) const {
            return std::tie(edits, unshared, name) < std::tie(other.edits, other.unshared, other.name);
        }
    };
    std::vector<Ranked> ranked;
    ranked.reserve(std::size(table::kNames));
    // Scans every shipped name rather than the first-byte range, so a name misspelt in its first
    // letter still finds near names.
    for (std::size_t i = 0; i < std::size(table::kNames); ++i) {
        const auto key = table::kNames[i].key;
        // std::mismatch stops at the shorter range, so "zuric" against "zurich" shares 5 and
        // leaves 0 unshared.
        const auto shared = static_cast<std::size_t>(
            std::mismatch(query.name.begin(), query.name.end(), key.begin(), key.end()).first - query.name.begin());
        ranked.push_back({editDistance(query.name, key), query.name.size() - shared, i});
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::uint16_t> seen;
    for (const auto& entry : ranked) {
        if (near.size() == kNearNames) break;
        const auto city = table::kNames[entry.name].city;
        // A city reached by several names is listed once, under its best-ranked name.
        if (std::find(seen.begin(), seen.end(), city) != seen.end()) continue;
        seen.push_back(city);
        near.push_back(toCity(table::kCities[city]));
    }
    return near;
}

// ±DDMM or ±DDMMSS (degrees digits `degrees` long) as degrees; false when malformed.
bool parseAngle(std::string_view text, std::size_t degrees, double& value) {
    // Latitude (degrees 2) is 5 or 7 characters long, and longitude (degrees 3) is 6 or 8.
    if (text.size() != 1 + degrees + 2 && text.size() != 1 + degrees + 4) return false;
    if (text[0] != '+' && text[0] != '-') return false;
    double parts[3] = {0, 0, 0};
    std::size_t at = 1;
    for (std::size_t part = 0; at < text.size(); ++part) {
        const std::size_t width = part == 0 ? degrees : 2;
        for (std::size_t k = 0; k < width; ++k, ++at) {
            if (text[at] < '0' || text[at] > '9') return false;
            parts[part] = parts[part] * 10 + (text[at] - '0');
        }
    }
    // For "+404251" with degrees 2, this gives 40 + 42/60 + 51/3600, about 40.7142.
    value = (parts[0] + parts[1] / 60 + parts[2] / 3600) * (text[0] == '-' ? -1 : 1);
    return true;
}

}  // namespace

std::string foldName(std::string_view name) {
    std::string folded;
    for (std::size_t i = 0; i < name.size();) {
        const auto [letter, length] = decode(name, i);
        std::string_view piece = name.substr(i, length);
        // A non-ASCII letter with a fold is replaced by ASCII. An unfolded letter, or an invalid
        // byte decoded as kNoLetter, keeps its original bytes.
        if (letter >= 0x80) {
            if (const auto ascii = foldedLetter(letter); !ascii.empty()) piece = ascii;
        }
        i += length;
        for (const char c : piece) {
            if (c == '\'' || c == '`' || c == '.') continue;
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            const char blank = lower == '-' || lower == '\t' ? ' ' : lower;
            if (blank == ' ' && (folded.empty() || folded.back() == ' ')) continue;
            folded += blank;
        }
    }
    if (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

std::string asciiName(std::string_view name) {
    std::string ascii;
    for (std::size_t i = 0; i < name.size();) {
        const auto [letter, length] = decode(name, i);
        i += length;
        if (letter < 0x80) {
            ascii += static_cast<char>(letter);
            continue;
        }
        const std::string_view folded = foldedLetter(letter);
        // A letter with no entry in kLetterFolds becomes '?', as does any byte decoded as
        // kNoLetter.
        if (folded.empty()) {
            ascii += '?';
            continue;
        }
        // A fold that starts a word (at the start, or after a blank or hyphen) gets its first
        // letter in upper case; elsewhere the fold is kept as listed.
        const bool startsWord = ascii.empty() || ascii.back() == ' ' || ascii.back() == '-';
        const char first = folded.front();
        ascii += startsWord && first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
        ascii += folded.substr(1);
    }
    return ascii;
}

std::size_t longestName() { return table::kLongestName; }

CityMatch findCity(std::string_view text) {
    const Query query = parseQuery(text);
    // The length is checked on the folded name, before the empty test, so accents and marks do not
    // count against it.
    if (query.name.size() > table::kLongestName) return {CityMatch::Outcome::tooLong, {}, {}, {}};
    // An empty name, such as ", US" or text of blanks only, gives a default unknown result without
    // near names.
    if (query.name.empty()) return {};
    const NameList shipped{shippedNamesBeginning(query.name), shippedCity, nullptr};
    CityMatch result = choose(matchesOf(shipped, query));
    // Near names are computed only when nothing matched; an ambiguous result already holds its
    // pool there.
    if (result.outcome == CityMatch::Outcome::unknown) result.near = nearNames(query);
    return result;
}

namespace {

// The zone cities of a zone1970.tab file that a typed name matches.
Matches zoneCityMatches(std::string_view text, const std::filesystem::path& zone1970) {
    // The file is read again on every call.
    const std::vector<City> zoneCities = readZoneCities(zone1970);
    std::vector<std::string> keys;
    keys.reserve(zoneCities.size());
    for (const auto& city : zoneCities) keys.push_back(foldName(city.name));
    std::vector<CityName> names;
    // Only the first 65536 zone cities get an entry, because an index is 16 bits.
    for (std::size_t i = 0; i < zoneCities.size() && i <= 0xFFFF; ++i)
        names.push_back({keys[i], static_cast<std::uint16_t>(i)});
    // Sorted by key and then by index, as the lower_bound in matchesOf needs; equal keys keep file
    // order, so the earlier city is seen first.
    std::sort(names.begin(), names.end(), [](const CityName& a, const CityName& b) {
        return a.key < b.key || (a.key == b.key && a.city < b.city);
    });
    const NameList list{
        names,
        [](std::size_t index, const void* context) { return (*static_cast<const std::vector<City>*>(context))[index]; },
        &zoneCities};
    return matchesOf(list, parseQuery(text));
}

}  // namespace

CityMatch findCity(std::string_view text, const std::filesystem::path& zone1970) {
    CityMatch result = findCity(text);
    // A found, ambiguous or tooLong shipped result stands; only an unknown result turns to the
    // file.
    if (result.outcome != CityMatch::Outcome::unknown) return result;
    CityMatch fallback = choose(zoneCityMatches(text, zone1970));
    // When the zone cities match nothing either, the shipped result is kept, together with its
    // near names.
    return fallback.outcome == CityMatch::Outcome::unknown ? result : fallback;
}

std::string namingText(const City& city) {
    // Country is tried before region. A text is accepted only when the shipped-only findCity
    // resolves it to a City equal in every field.
    for (const std::string& qualifier : {city.country, city.region}) {
        if (qualifier.empty()) continue;
        std::string text = city.name + ", " + qualifier;
        const CityMatch match = findCity(text);
        if (match.outcome == CityMatch::Outcome::found && match.city == city) return text;
    }
    return {};
}

std::vector<City> readZoneCities(const std::filesystem::path& zone1970) {
    std::vector<City> cities;
    // A file that cannot be opened yields no lines and so an empty list.
    std::ifstream in(zone1970);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string_view> fields;
        std::string_view rest = line;
        // Splits on every tab; a trailing tab leaves an empty last field.
        while (true) {
            const auto tab = rest.find('\t');
            fields.push_back(rest.substr(0, tab));
            if (tab == std::string_view::npos) break;
            rest.remove_prefix(tab + 1);
        }
        if (fields.size() < 3) continue;
        const std::string_view coordinates = fields[1];
        // Searching from 1 skips the latitude's own sign, so the next sign starts the longitude:
        // "+4043-07400" splits at 5.
        const auto split = coordinates.find_first_of("+-", 1);
        City city;
        if (split == std::string_view::npos || !parseAngle(coordinates.substr(0, split), 2, city.latitude) ||
            !parseAngle(coordinates.substr(split), 3, city.longitude))
            continue;
        const std::string_view zone = trim(fields[2]);
        const auto slash = zone.rfind('/');
        if (zone.empty() || slash == std::string_view::npos) continue;
        city.zone = std::string(zone);
        city.name = std::string(zone.substr(slash + 1));
        std::replace(city.name.begin(), city.name.end(), '_', ' ');
        // Only the first of a comma-separated list of country codes is kept; region stays empty
        // and population 0.
        city.country = std::string(fields[0].substr(0, fields[0].find(',')));
        cities.push_back(std::move(city));
    }
    return cities;
}

std::vector<City> matchingCities(std::string_view text) {
    const Query query = parseQuery(text);
    std::vector<std::uint16_t> indices;
    // A city matches when any of its names has a word beginning with the query, so an empty query
    // matches every city. The qualifier builds a City for each name tested.
    for (const auto& name : table::kNames) {
        if (beginsAWord(name.key, query.name) && qualifies(toCity(table::kCities[name.city]), query.qualifier))
            indices.push_back(name.city);
    }
    // Sorting the indices restores table order, and unique drops cities reached through several
    // names.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    std::vector<City> cities;
    for (const auto index : indices) cities.push_back(toCity(table::kCities[index]));
    return cities;
}

std::string describeCity(const City& city) {
    std::string line = city.name;
    if (!city.country.empty()) line += ", " + city.country;
    if (!city.region.empty()) line += " (" + city.region + ")";
    char coordinates[64];
    // The hemisphere letter comes from the sign and the magnitude is printed, so -74.0 becomes
    // "74.0000 W"; snprintf never writes past the 64 bytes.
    std::snprintf(coordinates, sizeof coordinates, "  %.4f %c  %.4f %c  ", std::abs(city.latitude),
                  city.latitude < 0 ? 'S' : 'N', std::abs(city.longitude), city.longitude < 0 ? 'W' : 'E');
    return line + coordinates + city.zone;
}

std::vector<City> listedCities(std::string_view text, const std::filesystem::path& zone1970) {
    std::vector<City> cities = matchingCities(text);
    // The zone file is read only when no shipped city matches.
    if (!cities.empty()) return cities;
    const Query query = parseQuery(text);
    for (City& city : readZoneCities(zone1970))
        if (beginsAWord(foldName(city.name), query.name) && qualifies(city, query.qualifier))
            cities.push_back(std::move(city));
    return cities;
}

}  // namespace places

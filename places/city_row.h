// The row types of the compiled-in city table (places/city_table.h, written
// by tools/cities/generate.js).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace places {

// The country code sits in the padding after the name, so a row with its
// population is no larger than one without.
struct CityRow {
    std::string_view name;     // as the data spells it, UTF-8
    char country[3];           // ISO 3166 alpha-2 code
    std::string_view region;   // state, province or district; may be empty
    double latitude;           // degrees north
    double longitude;          // degrees east
    std::string_view zone;     // IANA zone name
    std::uint32_t population;  // 0 where the data has none
};

// A folded name (see foldName) and the index of its city.
struct CityName {
    std::string_view key;
    std::uint16_t city;
};

// A letter (Unicode code point) and the ASCII it folds to.
struct LetterFold {
    char32_t letter;
    std::string_view ascii;
};

}  // namespace places

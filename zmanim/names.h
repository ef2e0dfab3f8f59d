// The words for the day's times, the fast's bounds and the Chanukah lights,
// for both editions: a stable key (for files and options), the English words
// in the grid's capitals and in title case, and the Hebrew words (UTF-8, in
// logical order; "״" is U+05F4, gershayim).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "zmanim/day_times.h"

namespace zmanim {

struct Names {
    std::string_view key;
    std::string_view capitals;
    std::string_view title;
    std::string_view hebrew;
};

// In the order of Time.
inline constexpr std::array<Names, timeCount> timeNames{{
    {"dawn", "DAWN", "Dawn", "עלות השחר"},
    {"misheyakir", "MISHEYAKIR", "Misheyakir", "משיכיר"},
    {"sunrise", "SUNRISE", "Sunrise", "הנץ החמה"},
    {"shema-mga", "LATEST SHEMA (MGA)", "Latest Shema (MGA)", "סוף זמן קריאת שמע מג״א"},
    {"shema-gra", "LATEST SHEMA (GRA)", "Latest Shema (GRA)", "סוף זמן קריאת שמע גר״א"},
    {"shacharit-mga", "LATEST SHACHARIT (MGA)", "Latest Shacharit (MGA)", "סוף זמן תפילה מג״א"},
    {"shacharit-gra", "LATEST SHACHARIT (GRA)", "Latest Shacharit (GRA)", "סוף זמן תפילה גר״א"},
    {"midday", "MIDDAY", "Midday", "חצות"},
    {"mincha-gedola", "MINCHA GEDOLA", "Mincha Gedola", "מנחה גדולה"},
    {"mincha-ketana", "MINCHA KETANA", "Mincha Ketana", "מנחה קטנה"},
    {"plag-hamincha", "PLAG HAMINCHA", "Plag HaMincha", "פלג המנחה"},
    {"sunset", "SUNSET", "Sunset", "שקיעה"},
    {"nightfall", "NIGHTFALL", "Nightfall", "צאת הכוכבים"},
}};

constexpr const Names& namesOf(Time time) { return timeNames[static_cast<std::size_t>(time)]; }

inline constexpr Names fastBeginsNames{"fast-begins", "FAST BEGINS", "Fast Begins", "תחילת הצום"};
inline constexpr Names fastEndsNames{"fast-ends", "FAST ENDS", "Fast Ends", "סוף הצום"};
// Before the night's number of candles: "CHANUKAH: 3 CANDLES".
inline constexpr Names chanukahCandlesNames{"chanukah-candles", "CHANUKAH", "Chanukah", "נר חנוכה"};

}  // namespace zmanim

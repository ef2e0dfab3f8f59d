// Hebrew on a left-to-right text screen: texts in visual order as code page
// 862 bytes, the Hebrew numerals of days and years, the keys of the Hebrew
// answers, and the test and switch of the resident Hebrew display support.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "hebrew/cp862_literal.h"

namespace hebrew {

using namespace hebrew::literals;

// The letters of 1..30 without marks, in visual order ("אי" is read
// yod-alef, 11); 15 and 16 are tet-vav and tet-zayin. Entries 1..9 are also
// the units of a year numeral. Entry 0 is empty.
inline constexpr std::array<std::string_view, 31> DayLetters{
    ""_cp862,   "א"_cp862,  "ב"_cp862,  "ג"_cp862,  "ד"_cp862,  "ה"_cp862,  "ו"_cp862,  "ז"_cp862,
    "ח"_cp862,  "ט"_cp862,  "י"_cp862,  "אי"_cp862, "בי"_cp862, "גי"_cp862, "די"_cp862, "וט"_cp862,
    "זט"_cp862, "זי"_cp862, "חי"_cp862, "טי"_cp862, "כ"_cp862,  "אכ"_cp862, "בכ"_cp862, "גכ"_cp862,
    "דכ"_cp862, "הכ"_cp862, "וכ"_cp862, "זכ"_cp862, "חכ"_cp862, "טכ"_cp862, "ל"_cp862};

// The tens 10..90 (entries 1..9); entry 0 is empty.
inline constexpr std::array<std::string_view, 10> TensLetters{""_cp862,  "י"_cp862, "כ"_cp862, "ל"_cp862, "מ"_cp862,
                                                              "נ"_cp862, "ס"_cp862, "ע"_cp862, "פ"_cp862, "צ"_cp862};

// Sunday (1) to Friday (6) and the Sabbath (7); entry 0 is empty.
inline constexpr std::array<std::string_view, 8> HebrewWeekdayNames{""_cp862,       "'א םוי"_cp862, "'ב םוי"_cp862,
                                                                    "'ג םוי"_cp862, "'ד םוי"_cp862, "'ה םוי"_cp862,
                                                                    "'ו םוי"_cp862, "תבש"_cp862};

// The single mark (geresh) and the double mark (gershayim) as the texts write them.
inline constexpr char singleMark = '\'';
inline constexpr char doubleMark = '~';

// Day 1..30 as three characters for a grid cell: " 'ה" for 5, "ו~ט" for 15.
std::string hebrewDayNumeral(int day);
// Hebrew year 5600..5899 in letters without the thousands, two to five
// characters: "נ~שת" for 5750, "'שת" for 5700.
std::string hebrewYearNumeral(int hebrewYear);

// ---- Keys ----

// The Hebrew letter that the standard Israeli layout puts on a Latin key
// (F or f gives כ, T gives א, G gives ע), for users without a Hebrew layout;
// any other key comes back unchanged. Digits are never changed.
std::uint8_t hebrewKeyFor(std::uint8_t key);

// One key for a single-key answer: while the display support's switch is on,
// a Latin key is read as the Hebrew letter at its place (hebrewKeyFor).
std::uint8_t readAnswerKey(console::Terminal& console);

// ---- Display support ----

inline constexpr std::string_view noHebrewSupportMessage =
    "Load hebrew support from DOS and run again. This program requires Hebrew";

bool hebrewSupportPresent(const console::Terminal& console);
bool hebrewSwitchOn(const console::Terminal& console);

// Tests for the display support. When it is missing: beep, clear the screen,
// an empty line, the English refusal message, the report's exit status 1
// (a refusal is not a success), and false; the caller then ends the program.
// When present: the switch is set, and true.
[[nodiscard]] bool hebrewSupportEngage(console::Terminal& console, console::RunReport& report);
// The switch is cleared; no test.
void hebrewSupportRelease(console::Terminal& console);

}  // namespace hebrew

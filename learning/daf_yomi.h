// Daf Yomi: a page of the Babylonian Talmud a day, through its tractates in
// order, in cycles that began on 11 September 1923. Shekalim (of the
// Jerusalem Talmud, printed with the Babylonian) was learned in 13 pages in
// the first seven cycles and in the Vilna edition's 22 from the eighth (24
// June 1975) on. The
// names follow the spelling of the common English calendars ("Berachot",
// "Rosh Hashana"); the Hebrew is UTF-8 in reading order.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/hebrew_date.h"

namespace learning {

struct Tractate {
    std::string_view english;
    std::string_view hebrew;
    int firstPage = 2;
    int lastPage = 0;
};

// The tractates in the order of the cycle. Kinnim, Tamid and Midot are
// numbered on from Meilah, as the printed volume numbers them.
inline constexpr std::array<Tractate, 40> Tractates{{
    {"Berachot", "ברכות", 2, 64},
    {"Shabbat", "שבת", 2, 157},
    {"Eruvin", "עירובין", 2, 105},
    {"Pesachim", "פסחים", 2, 121},
    {"Shekalim", "שקלים", 2, 22},
    {"Yoma", "יומא", 2, 88},
    {"Sukkah", "סוכה", 2, 56},
    {"Beitzah", "ביצה", 2, 40},
    {"Rosh Hashana", "ראש השנה", 2, 35},
    {"Taanit", "תענית", 2, 31},
    {"Megillah", "מגילה", 2, 32},
    {"Moed Katan", "מועד קטן", 2, 29},
    {"Chagigah", "חגיגה", 2, 27},
    {"Yevamot", "יבמות", 2, 122},
    {"Ketubot", "כתובות", 2, 112},
    {"Nedarim", "נדרים", 2, 91},
    {"Nazir", "נזיר", 2, 66},
    {"Sotah", "סוטה", 2, 49},
    {"Gitin", "גיטין", 2, 90},
    {"Kiddushin", "קידושין", 2, 82},
    {"Baba Kamma", "בבא קמא", 2, 119},
    {"Baba Metzia", "בבא מציעא", 2, 119},
    {"Baba Batra", "בבא בתרא", 2, 176},
    {"Sanhedrin", "סנהדרין", 2, 113},
    {"Makkot", "מכות", 2, 24},
    {"Shevuot", "שבועות", 2, 49},
    {"Avodah Zarah", "עבודה זרה", 2, 76},
    {"Horayot", "הוריות", 2, 14},
    {"Zevachim", "זבחים", 2, 120},
    {"Menachot", "מנחות", 2, 110},
    {"Chullin", "חולין", 2, 142},
    {"Bechorot", "בכורות", 2, 61},
    {"Arachin", "ערכין", 2, 34},
    {"Temurah", "תמורה", 2, 34},
    {"Keritot", "כריתות", 2, 28},
    {"Meilah", "מעילה", 2, 22},
    {"Kinnim", "קינים", 23, 25},
    {"Tamid", "תמיד", 26, 33},
    {"Midot", "מדות", 34, 37},
    {"Niddah", "נדה", 2, 73},
}};

inline constexpr std::size_t shekalim = 4;
// Shekalim's last page in the first seven cycles.
inline constexpr int shortShekalimLastPage = 13;
inline constexpr int cyclesWithShortShekalim = 7;
inline constexpr calendar::CivilDate firstCycleStart{1923, 9, 11};

// The days of a cycle: 2702 in the first seven, 2711 from the eighth on.
constexpr int cycleDays(int cycle) {
    int days = 0;
    for (const Tractate& t : Tractates) days += t.lastPage - t.firstPage + 1;
    return cycle <= cyclesWithShortShekalim ? days - (Tractates[shekalim].lastPage - shortShekalimLastPage) : days;
}

// The page of one day.
struct Daf {
    int cycle = 0;             // 1 from 11 September 1923
    std::size_t tractate = 0;  // index into Tractates
    int page = 0;
    friend constexpr bool operator==(const Daf&, const Daf&) = default;
};

// The page of a civil day; none before the first cycle or for a date that
// does not exist.
std::optional<Daf> dafYomiOn(const calendar::CivilDate& date);
// The day a cycle begins.
calendar::CivilDate cycleStart(int cycle);

// "Berachot 2"; "ברכות ב׳" (the page in Hebrew numerals).
std::string dafEnglish(const Daf& daf);
std::string dafHebrew(const Daf& daf);

}  // namespace learning

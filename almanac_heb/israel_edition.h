// The Israel edition of the almanac: Hebrew names in visual order (code page
// 862), the Israel festival rows with the national days, their moves off the
// weekend, the Israel portion rows with Chazon and Nachamu, and the Hebrew grid.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "almanac/edition.h"
#include "hebrew/hebrew.h"

namespace almanac_heb {

using namespace hebrew::literals;
using almanac::eventRow;

// Event codes of this edition that the rules and the year facts name.
namespace code {
inline constexpr std::int16_t fastOfGedaliah = 304;
inline constexpr std::int16_t tenthOfTevet = 314;
inline constexpr std::int16_t fastOfEsther = 16;
inline constexpr std::int16_t seventeenthOfTammuz = 322;
inline constexpr std::int16_t nightOfEicha = 23;
inline constexpr std::int16_t ninthOfAv = 24;
inline constexpr std::int16_t jerusalemDay = 25;
inline constexpr std::int16_t independenceDay = 26;
inline constexpr std::int16_t memorialDay = 27;
inline constexpr std::int16_t seventhDayOfPesach = 29;
inline constexpr std::int16_t holocaustDay = 30;
}  // namespace code

// Indexed as the codes count them; index 0 is the empty text.
inline constexpr std::array<std::string_view, 31> EventNames{
    ""_cp862,
    "ברע"_cp862,  // 1 eve of
    "הנשה שאר"_cp862,  // 2 Rosh Hashana
    "םוצ"_cp862,  // 3 fast of
    "ה'ילדג"_cp862,  // 4 Gedaliah
    "ירדנ לכ"_cp862,  // 5 Kol Nidre
    "םירופכה םוי"_cp862,  // 6 Yom Kippur
    "תוכוס"_cp862,  // 7 Sukkot
    "דעומה לוח"_cp862,  // 8 Chol HaMoed
    "הבר אנעשוה"_cp862,  // 9 Hoshana Rabba
    "תרצע ינימש"_cp862,  // 10 Shemini Atzeret
    "הרות תחמש-"_cp862,  // 11 - Simchat Torah
    "שדוח שאר"_cp862,  // 12 Rosh Chodesh
    "הכונח"_cp862,  // 13 Chanukah
    "תבטב 'י"_cp862,  // 14 10 Tevet
    "טבשב ו~ט"_cp862,  // 15 15 Shevat
    "רתסא תינעת"_cp862,  // 16 Fast of Esther
    "םירופ"_cp862,  // 17 Purim
    "רדסה ליל"_cp862,  // 18 Seder night
    "חספ"_cp862,  // 19 Pesach
    "רמועב ג~ל"_cp862,  // 20 Lag BaOmer
    "תועובש"_cp862,  // 21 Shavuot
    "זומתב ז~י"_cp862,  // 22 17 Tammuz
    "'הכיא` ליל"_cp862,  // 23 night of Eicha
    "באב העשת"_cp862,  // 24 9 Av
    "םילשורי םוי"_cp862,  // 25 Jerusalem Day
    "תואמצעה םוי"_cp862,  // 26 Independence Day
    "ןורכיזה םוי"_cp862,  // 27 Memorial Day
    "םירופ ןשוש"_cp862,  // 28 Shushan Purim
    "חספ לש 'ז"_cp862,  // 29 seventh day of Pesach
    "הרובגהו האושה םוי"_cp862,  // 30 Holocaust and Heroism Remembrance Day
};

// Rows 1..13, one per kind of month (row 6 is the 29-day Adar, row 7 Adar I).
inline constexpr std::array<almanac::EventRow, 13> EventRows{
    eventRow({{1, 2}, {2, 2}, {3, 304}, {9, 5}, {10, 6}, {14, 107}, {15, 7}, {16, 8}, {17, 8}, {18, 8}, {19, 8}, {20, 8}, {21, 9}, {22, 1011}, {30, 12}}),  // Tishri
    eventRow({{1, 12}, {30, 12}}),  // Cheshvan
    eventRow({{1, 12}, {24, 113}, {25, 13}, {30, 12}}),  // Kislev
    eventRow({{1, 12}, {10, 314}}),  // Tevet
    eventRow({{1, 12}, {15, 15}, {30, 12}}),  // Shevat
    eventRow({{1, 12}, {13, 16}, {14, 17}, {15, 28}}),  // Adar (29 days)
    eventRow({{1, 12}, {30, 12}}),  // Adar I (30 days)
    eventRow({{1, 12}, {14, 18}, {15, 19}, {16, 8}, {17, 8}, {18, 8}, {19, 8}, {20, 8}, {21, 29}, {27, 30}, {30, 12}}),  // Nisan
    eventRow({{1, 12}, {4, 27}, {5, 26}, {18, 20}, {28, 25}}),  // Iyar
    eventRow({{1, 12}, {5, 121}, {6, 21}, {30, 12}}),  // Sivan
    eventRow({{1, 12}, {17, 322}}),  // Tammuz
    eventRow({{1, 12}, {8, 23}, {9, 24}, {30, 12}}),  // Av
    eventRow({{1, 12}, {29, 102}}),  // Elul
};

// Weekly portions, Haazinu first, then Bereshit to Vayelech; index 0 is empty.
inline constexpr std::array<std::string_view, 54> PortionNames{
    ""_cp862,
    "וניזאה"_cp862, "תישארב"_cp862, "חנ"_cp862, "ךל ךל"_cp862, "אריו"_cp862, "הרש ייח"_cp862, "תודלות"_cp862,
    "אציו"_cp862, "חלשיו"_cp862, "בשיו"_cp862, "ץקמ"_cp862, "שגיו"_cp862, "יחיו"_cp862, "תומש"_cp862,
    "אראו"_cp862, "אב"_cp862, "חלשב"_cp862, "ורתי"_cp862, "םיטפשמ"_cp862, "המורת"_cp862, "הוצת"_cp862,
    "אשת יכ"_cp862, "להקיו"_cp862, "ידוקפ"_cp862, "ארקיו"_cp862, "וצ"_cp862, "ינימש"_cp862, "עירזת"_cp862,
    "ערוצמ"_cp862, "ירחא"_cp862, "םישודק"_cp862, "רומא"_cp862, "רהב"_cp862, "יתוקחב"_cp862, "רבדמב"_cp862,
    "אשנ"_cp862, "ךתולעהב"_cp862, "ךל חלש"_cp862, "חרק"_cp862, "תקח"_cp862, "קלב"_cp862, "סחנפ"_cp862,
    "תוטמ"_cp862, "יעסמ"_cp862, "םירבד"_cp862, "ןנחתאו"_cp862, "בקע"_cp862, "האר"_cp862, "םיטפוש"_cp862,
    "אצת יכ"_cp862, "אובת יכ"_cp862, "םיבצנ"_cp862, "ךליו"_cp862,
};

// Shuva, Shira, Shekalim, Zachor, Para, HaChodesh, HaGadol, Chazon, Nachamu.
inline constexpr std::array<std::string_view, 10> SpecialSabbathNames{
    ""_cp862, "הבוש 'ש"_cp862, "הריש 'ש"_cp862, "םילקש 'ש"_cp862, "רוכז 'ש"_cp862,
    "הרפ 'ש"_cp862, "שדוחה 'ש"_cp862, "לודגה 'ש"_cp862, "ןוזח 'ש"_cp862, "ומחנ 'ש"_cp862};

// In the order of calendar::HebrewMonthNames.
inline constexpr std::array<std::string_view, 14> HebrewMonthNames{
    "ירשת"_cp862, "ןושח"_cp862, "ולסכ"_cp862, "תבט"_cp862,   "טבש"_cp862,  "רדא"_cp862,  "'א רדא"_cp862,
    "'ב רדא"_cp862, "ןסינ"_cp862, "רייא"_cp862, "ןויס"_cp862, "זומת"_cp862, "בא"_cp862, "לולא"_cp862};

// The Israel reading schedule, one row per year type 1..14: portion in the
// units, special Sabbath in the hundreds, 1000 for a portion read with the next.
namespace portion_rows {
inline constexpr std::array<std::int16_t, 50> portionRow1{153, 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 319, 20, 421, 522, 1623, 25, 726, 0, 27, 1028, 1030, 32, 1033, 35, 36, 37, 38, 39, 40, 41, 42, 1043, 845, 946, 47, 48, 49, 50, 51, 1052};
inline constexpr std::array<std::int16_t, 51> portionRow2{0, 101, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 319, 420, 21, 522, 1623, 25, 726, 0, 27, 1028, 1030, 32, 1033, 35, 36, 37, 38, 39, 40, 41, 42, 1043, 845, 946, 47, 48, 49, 50, 51, 52};
inline constexpr std::array<std::int16_t, 50> portionRow3{153, 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 319, 20, 421, 522, 1623, 25, 726, 0, 27, 1028, 1030, 32, 1033, 35, 36, 37, 38, 39, 40, 41, 42, 1043, 845, 946, 47, 48, 49, 50, 51, 1052};
inline constexpr std::array<std::int16_t, 51> portionRow4{101, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 319, 20, 421, 22, 1523, 625, 726, 0, 27, 1028, 1030, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 1043, 845, 946, 47, 48, 49, 50, 51, 52};
inline constexpr std::array<std::int16_t, 50> portionRow5{153, 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 319, 20, 421, 522, 1623, 25, 726, 0, 27, 1028, 1030, 32, 1033, 35, 36, 37, 38, 39, 40, 41, 42, 1043, 845, 946, 47, 48, 49, 50, 51, 1052};
inline constexpr std::array<std::int16_t, 51> portionRow6{101, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 19, 320, 421, 22, 523, 624, 25, 726, 0, 27, 1028, 1030, 32, 1033, 35, 36, 37, 38, 39, 40, 41, 42, 1043, 845, 946, 47, 48, 49, 50, 51, 52};
inline constexpr std::array<std::int16_t, 51> portionRow7{0, 101, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 319, 20, 421, 522, 1623, 25, 726, 0, 27, 1028, 1030, 32, 1033, 35, 36, 37, 38, 39, 40, 41, 42, 1043, 845, 946, 47, 48, 49, 50, 51, 1052};
inline constexpr std::array<std::int16_t, 54> portionRow8{153, 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 19, 20, 21, 22, 323, 24, 425, 526, 627, 28, 729, 0, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 1043, 845, 946, 47, 48, 49, 50, 51, 1052};
inline constexpr std::array<std::int16_t, 55> portionRow9{101, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 19, 20, 21, 22, 23, 324, 425, 26, 527, 628, 29, 730, 0, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 845, 946, 47, 48, 49, 50, 51, 52};
inline constexpr std::array<std::int16_t, 55> portionRow10{0, 101, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 19, 20, 21, 22, 323, 24, 425, 526, 627, 28, 729, 0, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 1043, 845, 946, 47, 48, 49, 50, 51, 1052};
inline constexpr std::array<std::int16_t, 55> portionRow11{153, 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 19, 20, 21, 22, 323, 24, 425, 26, 527, 628, 729, 0, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 845, 946, 47, 48, 49, 50, 51, 52};
inline constexpr std::array<std::int16_t, 55> portionRow12{153, 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 19, 20, 21, 22, 323, 24, 425, 26, 527, 628, 729, 0, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 845, 946, 47, 48, 49, 50, 51, 52};
inline constexpr std::array<std::int16_t, 55> portionRow13{101, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 19, 20, 21, 22, 23, 324, 25, 426, 527, 628, 29, 730, 0, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 845, 946, 47, 48, 49, 50, 51, 1052};
inline constexpr std::array<std::int16_t, 55> portionRow14{0, 101, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 217, 18, 19, 20, 21, 22, 323, 24, 425, 526, 627, 28, 729, 0, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 1043, 845, 946, 47, 48, 49, 50, 51, 1052};
}  // namespace portion_rows

inline constexpr std::array<std::span<const std::int16_t>, 15> PortionRows{
    std::span<const std::int16_t>{},
    portion_rows::portionRow1,
    portion_rows::portionRow2,
    portion_rows::portionRow3,
    portion_rows::portionRow4,
    portion_rows::portionRow5,
    portion_rows::portionRow6,
    portion_rows::portionRow7,
    portion_rows::portionRow8,
    portion_rows::portionRow9,
    portion_rows::portionRow10,
    portion_rows::portionRow11,
    portion_rows::portionRow12,
    portion_rows::portionRow13,
    portion_rows::portionRow14,
};

// The edition for the almanac machinery.
extern const almanac::Edition israelEdition;

}  // namespace almanac_heb

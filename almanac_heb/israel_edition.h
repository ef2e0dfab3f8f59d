// The Israel edition of the almanac: Hebrew names in visual order (code page
// 862), the Israel festival rows with the national days, their moves off the
// weekend, the Israel portion rows with Chazon and Nachamu, and the Hebrew grid.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "almanac/edition.h"
#include "almanac/events.h"
#include "hebrew/hebrew.h"

namespace almanac_heb {

using namespace hebrew::literals;
using almanac::eventRow;

using enum almanac::Event;
using almanac::code;

// The names of the identities this edition shows.
inline constexpr almanac::EventNameTable EventNames = almanac::eventNames({
    {eveOf, "ברע"_cp862},
    {roshHashana, "הנשה שאר"_cp862},
    {fastOf, "םוצ"_cp862},
    {gedalya, "ה'ילדג"_cp862},
    {kolNidre, "ירדנ לכ"_cp862},
    {yomKippur, "םירופכה םוי"_cp862},
    {sukkot, "תוכוס"_cp862},
    {holHamoed, "דעומה לוח"_cp862},
    {hoshanaRaba, "הבר אנעשוה"_cp862},
    {shminiAtzeret, "תרצע ינימש"_cp862},
    {simchatTorah, "הרות תחמש-"_cp862},
    {roshChodesh, "שדוח שאר"_cp862},
    {chanukah, "הכונח"_cp862},
    {tevet, "תבטב 'י"_cp862},
    {tuBishvat, "טבשב ו~ט"_cp862},
    {esther, "רתסא תינעת"_cp862},
    {purim, "םירופ"_cp862},
    {firstSeder, "רדסה ליל"_cp862},
    {pesach, "חספ"_cp862},
    {lagBaomer, "רמועב ג~ל"_cp862},
    {shavuot, "תועובש"_cp862},
    {tammuz, "זומתב ז~י"_cp862},
    {echaNight, "'הכיא` ליל"_cp862},
    {tishaBav, "באב העשת"_cp862},
    {jerusalemDay, "םילשורי םוי"_cp862},
    {independenceDay, "תואמצעה םוי"_cp862},
    {memorialDay, "ןורכיזה םוי"_cp862},
    {shushanPurim, "םירופ ןשוש"_cp862},
    {seventhDayOfPesach, "חספ לש 'ז"_cp862},
    {holocaustDay, "הרובגהו האושה םוי"_cp862},
});

// Rows 1..13, one per kind of month (row 6 is the 29-day Adar, row 7 Adar I).
inline constexpr std::array<almanac::EventRow, 13> EventRows{
    eventRow({{1, code(roshHashana)}, {2, code(roshHashana)}, {3, code(fastOf, gedalya)}, {9, code(kolNidre)}, {10, code(yomKippur)}, {14, code(eveOf, sukkot)}, {15, code(sukkot)}, {16, code(holHamoed)}, {17, code(holHamoed)}, {18, code(holHamoed)}, {19, code(holHamoed)}, {20, code(holHamoed)}, {21, code(hoshanaRaba)}, {22, code(shminiAtzeret, simchatTorah)}, {30, code(roshChodesh)}}),  // Tishri
    eventRow({{1, code(roshChodesh)}, {30, code(roshChodesh)}}),  // Cheshvan
    eventRow({{1, code(roshChodesh)}, {24, code(eveOf, chanukah)}, {25, code(chanukah)}, {30, code(roshChodesh)}}),  // Kislev
    eventRow({{1, code(roshChodesh)}, {10, code(fastOf, tevet)}}),  // Tevet
    eventRow({{1, code(roshChodesh)}, {15, code(tuBishvat)}, {30, code(roshChodesh)}}),  // Shevat
    eventRow({{1, code(roshChodesh)}, {13, code(esther)}, {14, code(purim)}, {15, code(shushanPurim)}}),  // Adar (29 days)
    eventRow({{1, code(roshChodesh)}, {30, code(roshChodesh)}}),  // Adar I (30 days)
    eventRow({{1, code(roshChodesh)}, {14, code(firstSeder)}, {15, code(pesach)}, {16, code(holHamoed)}, {17, code(holHamoed)}, {18, code(holHamoed)}, {19, code(holHamoed)}, {20, code(holHamoed)}, {21, code(seventhDayOfPesach)}, {27, code(holocaustDay)}, {30, code(roshChodesh)}}),  // Nisan
    eventRow({{1, code(roshChodesh)}, {4, code(memorialDay)}, {5, code(independenceDay)}, {18, code(lagBaomer)}, {28, code(jerusalemDay)}}),  // Iyar
    eventRow({{1, code(roshChodesh)}, {5, code(eveOf, shavuot)}, {6, code(shavuot)}, {30, code(roshChodesh)}}),  // Sivan
    eventRow({{1, code(roshChodesh)}, {17, code(fastOf, tammuz)}}),  // Tammuz
    eventRow({{1, code(roshChodesh)}, {8, code(echaNight)}, {9, code(tishaBav)}, {30, code(roshChodesh)}}),  // Av
    eventRow({{1, code(roshChodesh)}, {29, code(eveOf, roshHashana)}}),  // Elul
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

// In the order of calendar::HebrewMonth.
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

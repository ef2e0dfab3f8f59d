// The English edition: diaspora festivals and portions, English names in
// code page 437.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "almanac/day_table.h"
#include "almanac/edition.h"

namespace almanac::english {

inline constexpr std::array<std::string_view, 27> EventNames{
    "",              "EVE OF",     "ROSH HASHANA", "FAST OF",       "GEDALYA",       "KOL NIDRE",
    "YOM KIPPUR",    "SUKKOTH",    "HOL HAMOED",   "HOSHANA RABA",  "SHMINI ATZERET", "SIMCHAT TORAH",
    "R. CHODESH",    "CHANUKAH",   "TEVET",        "TU BISHVAT",    "ESTHER",        "PURIM",
    "FIRST SEDER",   "PESACH",     "LAG BAOMER",   "SHAVUOT",       "TAMMUZ",        "ECHA NIGHT",
    "TISHA B'AV",    "(YIZKOR)",   "YOM HATZMA'UT"};

// Codes that the rules below refer to by meaning.
inline constexpr std::int16_t fastOfGedalya = 304;
inline constexpr std::int16_t fastOfTevet = 314;
inline constexpr std::int16_t fastOfEsther = 316;
inline constexpr std::int16_t fastOfTammuz = 322;
inline constexpr std::int16_t tishaBav = 24;
inline constexpr std::int16_t echaNight = 23;
inline constexpr std::int16_t echaNightSabbath = sabbathFlag + echaNight;
inline constexpr std::int16_t independenceDay = 26;
inline constexpr int independenceFirstYear = 1949;
// From this year on, 5 Iyar on a Monday is kept on Tuesday 6 Iyar.
inline constexpr int independenceMondayMoveFrom = 5764;

inline constexpr std::array<EventRow, 13> EventRows{
    // 1 Tishri
    eventRow({{1, 2}, {2, 2}, {3, 304}, {9, 5}, {10, 625}, {14, 107}, {15, 7}, {16, 7}, {17, 8}, {18, 8},
              {19, 8}, {20, 8}, {21, 9}, {22, 1025}, {23, 11}, {30, 12}}),
    eventRow({{1, 12}, {30, 12}}),                         // 2 Cheshvan
    eventRow({{1, 12}, {24, 113}, {25, 13}, {30, 12}}),    // 3 Kislev
    eventRow({{1, 12}, {10, 314}}),                        // 4 Tevet
    eventRow({{1, 12}, {15, 15}, {30, 12}}),               // 5 Shvat
    eventRow({{1, 12}, {13, 316}, {14, 17}}),              // 6 Adar (29 days)
    eventRow({{1, 12}, {30, 12}}),                         // 7 Adar 1 (30 days)
    // 8 Nisan
    eventRow({{1, 12}, {14, 18}, {15, 19}, {16, 19}, {17, 8}, {18, 8}, {19, 8}, {20, 8}, {21, 19}, {22, 1925},
              {30, 12}}),
    eventRow({{1, 12}, {5, 26}, {18, 20}}),                // 9 Iyar
    eventRow({{1, 12}, {5, 121}, {6, 21}, {7, 2125}, {30, 12}}),  // 10 Sivan
    eventRow({{1, 12}, {17, 322}}),                        // 11 Tammuz
    eventRow({{1, 12}, {8, 23}, {9, 24}, {30, 12}}),       // 12 Av
    eventRow({{1, 12}, {29, 102}}),                        // 13 Elul
};

inline constexpr std::array<FirstShown, 1> FirstShownCodes{{{independenceDay, independenceFirstYear}}};

inline constexpr std::array<DayMove, 8> DayMoves{{
    // Independence Day off Friday and the Sabbath to the Thursday before.
    {independenceDay, 6, 0, {{{-1, independenceDay}, {0, 0}}}, 2},
    {independenceDay, 7, 0, {{{-2, independenceDay}, {0, sabbathFlag}}}, 2},
    // Off Monday to Tuesday, as the law has it since 5764.
    {independenceDay, 2, independenceMondayMoveFrom, {{{0, 0}, {1, independenceDay}}}, 2},
    // The Fast of Esther off the Sabbath to Thursday.
    {fastOfEsther, 7, 0, {{{-2, fastOfEsther}, {0, sabbathFlag}}}, 2},
    // The other fasts off the Sabbath to Sunday; Tisha B'Av leaves the
    // Sabbath with "ECHA NIGHT" and takes it from the Friday.
    {fastOfGedalya, 7, 0, {{{0, sabbathFlag}, {1, fastOfGedalya}}}, 2},
    {fastOfTevet, 7, 0, {{{0, sabbathFlag}, {1, fastOfTevet}}}, 2},
    {fastOfTammuz, 7, 0, {{{0, sabbathFlag}, {1, fastOfTammuz}}}, 2},
    {tishaBav, 7, 0, {{{0, echaNightSabbath}, {-1, 0}, {1, tishaBav}}}, 3},
}};

inline constexpr std::array<std::string_view, 54> PortionNames{
    "",          "HAAZINU",  "BRESHIT",  "NOAH",       "LECH LECHA", "VAYERA",     "CHAYE SARAH",
    "TOLDOT",    "VAYETZE",  "VAYISHLACH", "VAYESHEV", "MIKETZ",     "VAYIGASH",   "VAYECHI",
    "SHMOT",     "VAERA",    "BO",       "BESHALACH",  "YITRO",      "MISHPATIM",  "TRUMAH",
    "TETZAVE",   "KI TISA",  "VAYAKHEL", "PEKUDEI",    "VAYIKRA",    "TZAV",       "SHMINI",
    "TAZRIA",    "METZORA",  "ACHARE",   "KEDOSHIM",   "EMOR",       "BEHAR",      "BECHUKOTAI",
    "BAMIDBAR",  "NASO",     "BEHAALOTCHA", "SHLACH",  "KORACH",     "CHUKAT",     "BALAK",
    "PINCHAS",   "MATOT",    "MASSEI",   "DVARIM",     "VAETCHANAN", "EKEV",       "REEH",
    "SHOFTIM",   "KI TETZE", "KI TAVO",  "NITZAVIM",   "VAYELECH"};

inline constexpr std::array<std::string_view, 8> SpecialSabbathNames{
    "", "SHUVAH", "SHIRAH", "SHKALIM", "ZACHOR", "PARAH", "HACHODESH", "HAGADOL"};

// Portion rows by year type: mod 100 the portion, hundreds the special
// Sabbath, thousands a portion read with the next; 0 a festival Sabbath.
inline constexpr std::int16_t PortionRow1[] = {
    153, 1,  0,  2,  3,    4,  5,    6,   7,  8,    9,    10, 11,   12, 13, 14, 15,
    16,  217, 18, 319, 20, 421, 522, 1623, 25, 726, 0,    27, 1028, 1030, 32, 1033, 35,
    36,  37, 38, 39, 40,   41, 42,   1043, 45, 46,   47,   48, 49,   50, 51, 1052};
inline constexpr std::int16_t PortionRow2[] = {
    0,  101, 0,  0,  2,  3,   4,  5,   6,    7,  8,   9,  10,   11,   12, 13,   14,
    15, 16,  217, 18, 319, 420, 21, 522, 1623, 25, 726, 0,  27,   1028, 1030, 32, 1033,
    35, 36,  37, 38, 39, 40,  41, 42,  1043, 45, 46,  47, 48,   49,   50, 51,   52};
inline constexpr std::int16_t PortionRow3[] = {
    153, 1,  0,  2,   3,  4,   5,   6,    7,  8,   9,  10, 11,   12,   13, 14,   15,
    16,  217, 18, 319, 20, 421, 522, 1623, 25, 726, 0,  27, 1028, 1030, 32, 1033, 35,
    0,   36, 37, 38,  39, 1040, 42, 1043, 45, 46,  47, 48, 49,   50,   51, 1052};
inline constexpr std::int16_t PortionRow4[] = {
    101, 0,  0,  2,   3,  4,   5,  6,    7,   8,   9,  10, 11,   12,   13, 14, 15,
    16,  217, 18, 319, 20, 421, 22, 1523, 625, 726, 0,  0,  27,   1028, 1030, 32, 1033,
    35,  36, 37, 38,  39, 40,  41, 42,   1043, 45, 46, 47, 48,   49,   50, 51, 52};
inline constexpr std::int16_t PortionRow5[] = {
    153, 1,  0,  2,   3,  4,   5,   6,    7,  8,   9,  10, 11,   12,   13, 14,   15,
    16,  217, 18, 319, 20, 421, 522, 1623, 25, 726, 0,  27, 1028, 1030, 32, 1033, 35,
    0,   36, 37, 38,  39, 1040, 42, 1043, 45, 46,  47, 48, 49,   50,   51, 1052};
inline constexpr std::int16_t PortionRow6[] = {
    101, 0,  0,  2,  3,  4,   5,   6,   7,   8,  9,   10, 11, 12,   13,   14, 15,
    16,  217, 18, 19, 320, 421, 22, 523, 624, 25, 726, 0,  27, 1028, 1030, 32, 1033,
    35,  36, 37, 38, 39, 40,  41,  42,  1043, 45, 46, 47, 48, 49,   50,   51, 52};
inline constexpr std::int16_t PortionRow7[] = {
    0,  101, 0,  0,  2,   3,  4,   5,   6,    7,  8,   9,  10,   11,   12, 13,   14,
    15, 16,  217, 18, 319, 20, 421, 522, 1623, 25, 726, 0,  27,   1028, 1030, 32, 1033,
    35, 36,  37, 38, 39,  40, 41,  42,  1043, 45, 46,  47, 48,   49,   50, 51,   1052};
inline constexpr std::int16_t PortionRow8[] = {
    153, 1,  0,  2,  3,  4,  5,  6,   7,  8,   9,   10,  11, 12,  13, 14, 15, 16,
    217, 18, 19, 20, 21, 22, 323, 24, 425, 526, 627, 28, 729, 0,  30, 31, 32, 33,
    34,  35, 0,  36, 37, 38, 39, 1040, 42, 1043, 45, 46, 47, 48, 49, 50, 51, 1052};
inline constexpr std::int16_t PortionRow9[] = {
    101, 0,  0,  2,  3,  4,  5,  6,  7,   8,   9,  10,  11,  12, 13,  14, 15, 16, 217,
    18,  19, 20, 21, 22, 23, 324, 425, 26, 527, 628, 29, 730, 0,  31, 32, 33, 34, 35,
    36,  37, 38, 39, 40, 41, 42, 43,  44, 45,  46,  47, 48,  49, 50,  51, 52};
inline constexpr std::int16_t PortionRow10[] = {
    0,  101, 0,  0,  2,  3,  4,   5,  6,   7,   8,   9,  10,  11, 12, 13, 14, 15, 16,
    217, 18, 19, 20, 21, 22, 323, 24, 425, 526, 627, 28, 729, 0,  30, 31, 32, 33, 34,
    35, 36,  37, 38, 39, 40, 41,  42, 1043, 45, 46, 47, 48,  49, 50, 51, 1052};
inline constexpr std::int16_t PortionRow11[] = {
    153, 1,  0,  2,  3,  4,  5,   6,  7,   8,  9,   10,  11,  12, 13, 14, 15, 16, 217,
    18,  19, 20, 21, 22, 323, 24, 425, 26, 527, 628, 729, 0,  0,  30, 31, 32, 33, 34,
    35,  36, 37, 38, 39, 40,  41, 42, 1043, 45, 46,  47, 48,  49, 50, 51, 52};
// Rows 11 and 12 are the same: both years run from Monday or Tuesday to Saturday.
inline constexpr std::span<const std::int16_t> PortionRow12 = PortionRow11;
inline constexpr std::int16_t PortionRow13[] = {
    101, 0,  0,  2,  3,  4,  5,  6,  7,   8,  9,   10,  11,  12, 13,  14, 15, 16, 217,
    18,  19, 20, 21, 22, 23, 324, 25, 426, 527, 628, 29, 730, 0,  31, 32, 33, 34, 35,
    36,  37, 38, 39, 40, 41, 42, 43, 44,  45, 46,  47,  48,  49, 50,  51, 1052};
inline constexpr std::int16_t PortionRow14[] = {
    0,  101, 0,  0,  2,  3,  4,   5,  6,   7,   8,   9,  10,  11, 12, 13, 14, 15, 16,
    217, 18, 19, 20, 21, 22, 323, 24, 425, 526, 627, 28, 729, 0,  30, 31, 32, 33, 34,
    35, 0,   36, 37, 38, 39, 1040, 42, 1043, 45, 46, 47, 48, 49, 50, 51, 1052};

inline constexpr std::array<std::span<const std::int16_t>, 15> PortionRows{
    std::span<const std::int16_t>{}, PortionRow1, PortionRow2, PortionRow3, PortionRow4, PortionRow5,
    PortionRow6, PortionRow7, PortionRow8, PortionRow9, PortionRow10, PortionRow11, PortionRow12,
    PortionRow13, PortionRow14};

// Festival first names whose Sabbath reads no weekly portion.
inline constexpr std::int16_t FestivalFirstNames[] = {2, 6, 7, 8, 10, 11, 19, 21};

inline constexpr std::int16_t CandleLightingCodes[] = {5, 9, 18};  // Kol Nidre, Hoshana Raba, First Seder
inline constexpr std::int16_t HavdalaCodes[] = {2, 6, 7, 11, 19, 21};
inline constexpr std::int16_t CandleLightingFirstNames[] = {1};    // "EVE OF"
inline constexpr std::int16_t NoCandleLightingCodes[] = {113};    // the eve of Chanukah
inline constexpr std::int16_t HavdalaFirstNames[] = {6, 10, 19, 21};

inline constexpr std::array<std::string_view, 14> HebrewMonthNames{
    "TISHRI", "CHESHVAN", "KISLEV", "TEVET", "SHVAT", "ADAR", "ADAR 1",
    "ADAR 2", "NISAN", "IYAR", "SIVAN", "TAMMUZ", "AV", "ELUL"};

inline constexpr std::array<std::string_view, 12> CivilMonthNames{
    "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE",
    "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

inline constexpr std::string_view DayNamesLine =
    "\xB3  SUNDAY     MONDAY    TUESDAY   WEDNESDAY   THURSDAY    FRIDAY     SHABBAT  \xB3";
static_assert(DayNamesLine.size() == 79);

inline constexpr std::array<EveText, 3> EveOfRoshHashana{{
    {1, -7, "EVE OF"}, {2, -6, "ROSH"}, {3, -7, "HASHANA"}}};

// The Hebrew day as tens digit (blank below 10), "^", units digit: " ^5", "2^9".
std::string hebrewDayText(int day);
// numberText(earlier) " / " numberText(later): " 5784 /  5785".
std::string yearPairText(int earlier, int later);
std::string singleYearText(int year);  // " 5785"

inline constexpr Edition edition{
    .eventNames = EventNames,
    .portionNames = PortionNames,
    .specialSabbathNames = SpecialSabbathNames,
    .hebrewMonthNames = HebrewMonthNames,
    .civilMonthNames = CivilMonthNames,
    .eventRows = EventRows,
    .portionRows = PortionRows,
    .firstShown = FirstShownCodes,
    .dayMoves = DayMoves,
    .festivalFirstNames = FestivalFirstNames,
    .joinedPortions = JoinedPortions::ampersandTwoLines,
    .specialSabbathOpen = "{",
    .specialSabbathClose = "}",
    .splitOrder = SplitOrder::beforeBlankFirst,
    .timeMarks =
        {
            .candleLightingCodes = CandleLightingCodes,
            .havdalaCodes = HavdalaCodes,
            .intermediateDayCode = 8,   // "HOL HAMOED" before...
            .lastFestivalDayCode = 19,  // ..."PESACH": the eve of the seventh day
            .candleLightingFirstNames = CandleLightingFirstNames,
            .noCandleLightingCodes = NoCandleLightingCodes,
            .havdalaFirstNames = HavdalaFirstNames,
            .sabbathTimes = true,
        },
    .dayNamesLine = DayNamesLine,
    .headingGap = 19,
    .nextHebrewMonthFirst = false,
    .eveOfRoshHashana = EveOfRoshHashana,
    .hebrewDayText = hebrewDayText,
    .yearPairText = yearPairText,
    .singleYearText = singleYearText,
};

}  // namespace almanac::english

namespace almanac {
inline constexpr const Edition& englishEdition = english::edition;
}

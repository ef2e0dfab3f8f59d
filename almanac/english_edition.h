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

using enum Event;

// Printed name of each Event; namesEveryPlacedEvent in the static_assert below checks that every
// event placed by the rows and moves has one.
inline constexpr EventNameTable EventNames = eventNames({
    {eveOf, "EVE OF"},
    {roshHashana, "ROSH HASHANA"},
    {fastOf, "FAST OF"},
    {gedalya, "GEDALYA"},
    {kolNidre, "KOL NIDRE"},
    {yomKippur, "YOM KIPPUR"},
    {sukkot, "SUKKOTH"},
    {holHamoed, "HOL HAMOED"},
    {hoshanaRaba, "HOSHANA RABA"},
    {shminiAtzeret, "SHMINI ATZERET"},
    {simchatTorah, "SIMCHAT TORAH"},
    {roshChodesh, "R. CHODESH"},
    {chanukah, "CHANUKAH"},
    {tevet, "TEVET"},
    {tuBishvat, "TU BISHVAT"},
    {esther, "ESTHER"},
    {purim, "PURIM"},
    {firstSeder, "FIRST SEDER"},
    {pesach, "PESACH"},
    {lagBaomer, "LAG BAOMER"},
    {shavuot, "SHAVUOT"},
    {tammuz, "TAMMUZ"},
    {echaNight, "ECHA NIGHT"},
    {tishaBav, "TISHA B'AV"},
    {yizkor, "(YIZKOR)"},
    {independenceDay, "YOM HATZMA'UT"},
});

// The days that the rules below move.
inline constexpr DayEvents fastOfGedalya{fastOf, gedalya};
// These DayEvents serve as the .day keys and stored contents of the moves below.
inline constexpr DayEvents fastOfTevet{fastOf, tevet};
inline constexpr DayEvents fastOfEsther{fastOf, esther};
inline constexpr DayEvents fastOfTammuz{fastOf, tammuz};
inline constexpr DayEvents ninthOfAv{tishaBav};
inline constexpr DayEvents independence{independenceDay};
// Compared with the requested civil year: for years before it Independence Day is placed as 0.
inline constexpr int independenceFirstYear = 1949;
// From this year on, 5 Iyar on a Monday is kept on Tuesday 6 Iyar.
inline constexpr int independenceMondayMoveFrom = 5764;

// One row per event row index of eventRowOf: Adar 2 uses row 6 (Adar), so Purim falls in Adar 2 of
// a leap year, and row 7 (Adar 1) only has Rosh Chodesh. Days not listed carry no events. The
// Chanukah pair on Kislev 24 and 25 drives the Chanukah tagging in placeEvents, which turns the
// Kislev 30 and Tevet 1 Rosh Chodesh into CHANUKAH + R. CHODESH.
inline constexpr std::array<EventRow, 13> EventRows{
    // 1 Tishri
    eventRow({{1, {roshHashana}}, {2, {roshHashana}}, {3, {fastOf, gedalya}}, {9, {kolNidre}}, {10, {yomKippur, yizkor}}, {14, {eveOf, sukkot}}, {15, {sukkot}}, {16, {sukkot}}, {17, {holHamoed}}, {18, {holHamoed}},
              {19, {holHamoed}}, {20, {holHamoed}}, {21, {hoshanaRaba}}, {22, {shminiAtzeret, yizkor}}, {23, {simchatTorah}}, {30, {roshChodesh}}}),
    eventRow({{1, {roshChodesh}}, {30, {roshChodesh}}}),                         // 2 Cheshvan
    eventRow({{1, {roshChodesh}}, {24, {eveOf, chanukah}}, {25, {chanukah}}, {30, {roshChodesh}}}),    // 3 Kislev
    eventRow({{1, {roshChodesh}}, {10, {fastOf, tevet}}}),                        // 4 Tevet
    eventRow({{1, {roshChodesh}}, {15, {tuBishvat}}, {30, {roshChodesh}}}),               // 5 Shvat
    eventRow({{1, {roshChodesh}}, {13, {fastOf, esther}}, {14, {purim}}}),              // 6 Adar (29 days)
    eventRow({{1, {roshChodesh}}, {30, {roshChodesh}}}),                         // 7 Adar 1 (30 days)
    // 8 Nisan
    eventRow({{1, {roshChodesh}}, {14, {firstSeder}}, {15, {pesach}}, {16, {pesach}}, {17, {holHamoed}}, {18, {holHamoed}}, {19, {holHamoed}}, {20, {holHamoed}}, {21, {pesach}}, {22, {pesach, yizkor}},
              {30, {roshChodesh}}}),
    eventRow({{1, {roshChodesh}}, {5, {independenceDay}}, {18, {lagBaomer}}}),                // 9 Iyar
    eventRow({{1, {roshChodesh}}, {5, {eveOf, shavuot}}, {6, {shavuot}}, {7, {shavuot, yizkor}}, {30, {roshChodesh}}}),  // 10 Sivan
    eventRow({{1, {roshChodesh}}, {17, {fastOf, tammuz}}}),                        // 11 Tammuz
    eventRow({{1, {roshChodesh}}, {8, {echaNight}}, {9, {tishaBav}}, {30, {roshChodesh}}}),       // 12 Av
    eventRow({{1, {roshChodesh}}, {29, {eveOf, roshHashana}}}),                        // 13 Elul
};

// The only rule that hides an event by year.
inline constexpr std::array<FirstShown, 1> FirstShownEvents{{{independenceDay, independenceFirstYear}}};

// A fast off the Sabbath to the Sunday after it.
constexpr DayMove toSunday(const DayEvents& fast) {
    // With the fast as .nextDay, placeEvents takes the Sunday at once and stores the fast there,
    // dropping the Sunday's own row entry.
    return {.day = fast, .weekday = calendar::sabbath, .nextDay = fast};
}

// The fasts off the Sabbath to Sunday; Tisha B'Av leaves the Sabbath with
// "ECHA NIGHT" and takes it from the Friday. The Israel edition moves them
// the same way.
inline constexpr std::array<DayMove, 4> FastMoves{{
    toSunday(fastOfGedalya),
    toSunday(fastOfTevet),
    toSunday(fastOfTammuz),
    {.day = ninthOfAv, .weekday = calendar::sabbath, .dayBefore = nothing, .sameDay = {echaNight}, .nextDay = ninthOfAv},
}};

// Eight moves in the order moveFor searches them. Independence Day on Friday goes to Thursday 4
// Iyar and on the Sabbath to Thursday 3 Iyar. On a Monday it stays put before 5764 and goes to
// Tuesday from then on. The Fast of Esther on the Sabbath goes to Thursday 11 Adar.
inline constexpr std::array<DayMove, 8> DayMoves = joinMoves(std::array<DayMove, 4>{{
    // Independence Day off Friday and the Sabbath to the Thursday before.
    {.day = independence, .weekday = calendar::friday, .dayBefore = independence},
    {.day = independence, .weekday = calendar::sabbath, .twoDaysBefore = independence},
    // Off Monday to Tuesday, as the law has it since 5764.
    {.day = independence, .weekday = calendar::monday, .firstHebrewYear = independenceMondayMoveFrom,
     .nextDay = independence},
    // The Fast of Esther off the Sabbath to Thursday.
    {.day = fastOfEsther, .weekday = calendar::sabbath, .twoDaysBefore = fastOfEsther},
}}, FastMoves);

// Indexed by the portion number of the rows (mod 100): 1 HAAZINU, 2 BRESHIT, up to 53 VAYELECH.
// Index 0 is empty.
inline constexpr std::array<std::string_view, 54> PortionNames{
    "",          "HAAZINU",  "BRESHIT",  "NOAH",       "LECH LECHA", "VAYERA",     "CHAYE SARAH",
    "TOLDOT",    "VAYETZE",  "VAYISHLACH", "VAYESHEV", "MIKETZ",     "VAYIGASH",   "VAYECHI",
    "SHMOT",     "VAERA",    "BO",       "BESHALACH",  "YITRO",      "MISHPATIM",  "TRUMAH",
    "TETZAVE",   "KI TISA",  "VAYAKHEL", "PEKUDEI",    "VAYIKRA",    "TZAV",       "SHMINI",
    "TAZRIA",    "METZORA",  "ACHARE",   "KEDOSHIM",   "EMOR",       "BEHAR",      "BECHUKOTAI",
    "BAMIDBAR",  "NASO",     "BEHAALOTCHA", "SHLACH",  "KORACH",     "CHUKAT",     "BALAK",
    "PINCHAS",   "MATOT",    "MASSEI",   "DVARIM",     "VAETCHANAN", "EKEV",       "REEH",
    "SHOFTIM",   "KI TETZE", "KI TAVO",  "NITZAVIM",   "VAYELECH"};

// Indexed by the hundreds digit of a row entry, 1 to 7; 0 means no special Sabbath.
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
// Here 1523 is VAYAKHEL and PEKUDEI on PARAH, and 625 is VAYIKRA on HACHODESH, unlike row 1.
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

// Index 0 is an empty span, so year types 1 to 14 index their rows directly. Row 12 is the same
// data as row 11.
inline constexpr std::array<std::span<const std::int16_t>, 15> PortionRows{
    std::span<const std::int16_t>{}, PortionRow1, PortionRow2, PortionRow3, PortionRow4, PortionRow5,
    PortionRow6, PortionRow7, PortionRow8, PortionRow9, PortionRow10, PortionRow11, PortionRow12,
    PortionRow13, PortionRow14};

// Fails compilation when a row or move places an event that EventNames leaves unnamed.
static_assert(namesEveryPlacedEvent(EventNames, EventRows, DayMoves));

// Time-mark rules handed to festivalTimeMark through edition.timeMarks.
inline constexpr Event CandleLightingEvents[] = {kolNidre, hoshanaRaba, firstSeder};
inline constexpr Event HavdalaEvents[] = {roshHashana, yomKippur, sukkot, simchatTorah, pesach, shavuot};
inline constexpr Event CandleLightingFirstNames[] = {eveOf};
// The eve of Chanukah begins with EVE OF like the candle-lighting eves, and is listed here to get
// no candle time.
inline constexpr DayEvents NoCandleLightingDays[] = {{eveOf, chanukah}};
// Yom Kippur, Shmini Atzeret and the last Pesach and Shavuot days carry (YIZKOR) after their own
// name in the rows above, so these names stand first on their days.
inline constexpr Event HavdalaFirstNames[] = {yomKippur, shminiAtzeret, pesach, shavuot};

// In the order of calendar::HebrewMonth.
inline constexpr std::array<std::string_view, calendar::hebrewMonthNameCount> HebrewMonthNames{
    "TISHRI", "CHESHVAN", "KISLEV", "TEVET", "SHVAT", "ADAR", "ADAR 1",
    "ADAR 2", "NISAN", "IYAR", "SIVAN", "TAMMUZ", "AV", "ELUL"};

// January first, in civil month order.
inline constexpr std::array<std::string_view, 12> CivilMonthNames{
    "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE",
    "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

inline constexpr std::string_view DayNamesLine =
    "\xB3  SUNDAY     MONDAY    TUESDAY   WEDNESDAY   THURSDAY    FRIDAY     SHABBAT  \xB3";
// The day-names line must stay 79 characters long, so a renamed day has to keep the spacing.
static_assert(DayNamesLine.size() == 79);

// The eve of Rosh Hashana's cell text, in three lines.
inline constexpr std::array<EveText, 3> EveOfRoshHashana{{
    {1, -7, "EVE OF"}, {2, -6, "ROSH"}, {3, -7, "HASHANA"}}};

// The Hebrew day as tens digit (blank below 10), "^", units digit: " ^5", "2^9".
std::string hebrewDayText(int day);
// numberText(earlier) " / " numberText(later): " 5784 /  5785".
std::string yearPairText(int earlier, int later);
std::string singleYearText(int year);  // " 5785"

// Designated initializers must follow the member order of Edition.
inline constexpr Edition edition{
    .eventNames = EventNames,
    .portionNames = PortionNames,
    .specialSabbathNames = SpecialSabbathNames,
    .hebrewMonthNames = HebrewMonthNames,
    .civilMonthNames = CivilMonthNames,
    .eventRows = EventRows,
    .portionRows = PortionRows,
    .firstShown = FirstShownEvents,
    .dayMoves = DayMoves,
    .festivalFirstNames = festivalsOverSabbath,
    .joinedPortions = JoinedPortions::ampersandTwoLines,
    .specialSabbathOpen = "{",
    .specialSabbathClose = "}",
    .splitOrder = SplitOrder::beforeBlankFirst,
    .timeMarks =
        {
            .candleLightingEvents = CandleLightingEvents,
            .havdalaEvents = HavdalaEvents,
            .intermediateDay = holHamoed,  // before...
            .lastFestivalDay = pesach,     // ...the seventh day of Pesach: its eve
            .candleLightingFirstNames = CandleLightingFirstNames,
            .noCandleLightingDays = NoCandleLightingDays,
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
// Lets code in namespace almanac name the English edition without the english namespace.
inline constexpr const Edition& englishEdition = english::edition;
}

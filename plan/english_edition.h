// The English edition: diaspora festivals and portions, English names in
// code page 437.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "plan/day_table.h"
#include "plan/edition.h"
#include "plan/portions.h"

// The tables here are laid out by hand, a row a line.
// clang-format off

namespace almanac::english {

using enum Event;

// Each event identity paired with its English cell text. Yom Kippur, Shmini Atzeret, the last day
// of Pesach and the second day of Shavuot carry "(YIZKOR)" as a second name. An event placed by a
// row or a move but missing here is caught by the static_assert after the portion rows, so a new
// row entry needs its line here too.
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
// A move matches only when a day's events equal its `day`, so these pairs must match the row
// entries, such as Tevet 10 {FAST OF, TEVET}, or the fast is never moved.
inline constexpr DayEvents fastOfTevet{fastOf, tevet};
inline constexpr DayEvents fastOfEsther{fastOf, esther};
inline constexpr DayEvents fastOfTammuz{fastOf, tammuz};
// Traced through its move, Av 9 on a Sabbath becomes: Friday Av 8 loses its ECHA NIGHT (dayBefore
// is nothing), the Sabbath shows ECHA NIGHT, and Sunday Av 10 shows TISHA B'AV, taking that slot
// at once.
inline constexpr DayEvents ninthOfAv{tishaBav};
// A one-name day, so FirstShownEvents and the Iyar moves match the row's Iyar 5 entry.
inline constexpr DayEvents independence{independenceDay};
// A civil year, unlike the Hebrew year 5764 below: it is compared with requestedYear, the year
// whose autumn begins the almanac.
inline constexpr int independenceFirstYear = 1949;
// From this year on, 5 Iyar on a Monday is kept on Tuesday 6 Iyar.
inline constexpr int independenceMondayMoveFrom = 5764;

// Indexed through eventRowOf: Tishri..Adar are 0..5, Adar 1 is 6 and Nisan..Elul are 7..12, while
// Adar 2 reads the Adar row, so in a leap year Esther and Purim fall in Adar 2. placeEvents reads
// entries only up to the month's length, so a day-30 entry of a 29-day Cheshvan or Kislev is never
// shown. Chanukah lists only its eve and first day; placeEvents fills the next seven, running to
// Tevet 2 after a 30-day Kislev (Tevet 3 after a 29-day one), with Tevet 1 as CHANUKAH + R.
// CHODESH.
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

// Applied in placeEvents before any move is looked up: requestedYear 1948 hides Iyar 5 (1948 <
// 1949) while 1949 shows it. No move here matches an empty day, so a hidden day is never moved.
inline constexpr std::array<FirstShown, 1> FirstShownEvents{{{independenceDay, independenceFirstYear}}};

// A fast off the Sabbath to the Sunday after it.
constexpr DayMove toSunday(const DayEvents& fast) {
    // The Sabbath keeps the default sameDay and so loses the fast, and nextDay puts it on Sunday,
    // whose own row entry is dropped: Tishri 3 on a Sabbath shows on Tishri 4. The next day is
    // only taken when the fast is not its month's last day, and none of these is.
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

// moveFor returns the first entry whose day, weekday and starting Hebrew year match; no two
// entries here share a day and weekday, so their order does not matter. Traced: Iyar 5 on a Friday
// shows on Thursday Iyar 4, on a Sabbath on Thursday Iyar 3, and on a Monday from 5764 on Tuesday
// Iyar 6. Adar 13 on a Sabbath goes to Thursday Adar 11, which is in Adar 2 in a leap year.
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

// Entry 0 is empty; the names run from HAAZINU at 1 and BRESHIT at 2 to VAYELECH at 53, 54
// entries, the count the assert below ties to portionCount.
inline constexpr std::array<std::string_view, 54> PortionNames{
    "",          "HAAZINU",  "BRESHIT",  "NOAH",       "LECH LECHA", "VAYERA",     "CHAYE SARAH",
    "TOLDOT",    "VAYETZE",  "VAYISHLACH", "VAYESHEV", "MIKETZ",     "VAYIGASH",   "VAYECHI",
    "SHMOT",     "VAERA",    "BO",       "BESHALACH",  "YITRO",      "MISHPATIM",  "TRUMAH",
    "TETZAVE",   "KI TISA",  "VAYAKHEL", "PEKUDEI",    "VAYIKRA",    "TZAV",       "SHMINI",
    "TAZRIA",    "METZORA",  "ACHARE",   "KEDOSHIM",   "EMOR",       "BEHAR",      "BECHUKOTAI",
    "BAMIDBAR",  "NASO",     "BEHAALOTCHA", "SHLACH",  "KORACH",     "CHUKAT",     "BALAK",
    "PINCHAS",   "MATOT",    "MASSEI",   "DVARIM",     "VAETCHANAN", "EKEV",       "REEH",
    "SHOFTIM",   "KI TETZE", "KI TAVO",  "NITZAVIM",   "VAYELECH"};

// Entry 0 is empty, then the seven special Sabbaths that on() names in the rows below.
inline constexpr std::array<std::string_view, 8> SpecialSabbathNames{
    "", "SHUVAH", "SHIRAH", "SHKALIM", "ZACHOR", "PARAH", "HACHODESH", "HAGADOL"};

// Portion rows by year type, one reading per Sabbath of the year: the
// portion, doubled() when read with the next one, on() a special Sabbath,
// festivalSabbath where the festival is read instead.
namespace portion_rows {

using enum Portion;
using enum SpecialSabbath;

// 50 entries. It opens with SHUVAH on VAYELECH and then HAAZINU, has festival Sabbaths only 3rd
// and 28th, and ends with NITZAVIM read with the next portion.
inline constexpr PortionReading PortionRow1[] = {
    on(shuvah, vayelech), haazinu, festivalSabbath, breshit, noah, lechLecha, vayera, chayeSarah, toldot, vayetze,
    vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo, on(shirah, beshalach), yitro,
    on(shkalim, mishpatim), trumah, on(zachor, tetzave), on(parah, kiTisa), on(hachodesh, doubled(vayakhel)),
    vayikra, on(hagadol, tzav), festivalSabbath, shmini, doubled(tazria), doubled(achare), emor, doubled(behar),
    bamidbar, naso, behaalotcha, shlach, korach, chukat, balak, pinchas, doubled(matot), dvarim, vaetchanan, ekev,
    reeh, shoftim, kiTetze, kiTavo, doubled(nitzavim)};
// 51 entries. Three festival Sabbaths, the year's first Sabbath among them, come before BRESHIT
// and one after HAGADOL; ZACHOR falls on TRUMAH, and NITZAVIM is read alone.
inline constexpr PortionReading PortionRow2[] = {
    festivalSabbath, on(shuvah, haazinu), festivalSabbath, festivalSabbath, breshit, noah, lechLecha, vayera,
    chayeSarah, toldot, vayetze, vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo,
    on(shirah, beshalach), yitro, on(shkalim, mishpatim), on(zachor, trumah), tetzave, on(parah, kiTisa),
    on(hachodesh, doubled(vayakhel)), vayikra, on(hagadol, tzav), festivalSabbath, shmini, doubled(tazria),
    doubled(achare), emor, doubled(behar), bamidbar, naso, behaalotcha, shlach, korach, chukat, balak, pinchas,
    doubled(matot), dvarim, vaetchanan, ekev, reeh, shoftim, kiTetze, kiTavo, nitzavim};
// Row 1 with a festival Sabbath after BAMIDBAR and CHUKAT doubled, which keeps the count at 50;
// row 5 points here.
inline constexpr PortionReading PortionRow3[] = {
    on(shuvah, vayelech), haazinu, festivalSabbath, breshit, noah, lechLecha, vayera, chayeSarah, toldot, vayetze,
    vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo, on(shirah, beshalach), yitro,
    on(shkalim, mishpatim), trumah, on(zachor, tetzave), on(parah, kiTisa), on(hachodesh, doubled(vayakhel)),
    vayikra, on(hagadol, tzav), festivalSabbath, shmini, doubled(tazria), doubled(achare), emor, doubled(behar),
    bamidbar, festivalSabbath, naso, behaalotcha, shlach, korach, doubled(chukat), pinchas, doubled(matot), dvarim,
    vaetchanan, ekev, reeh, shoftim, kiTetze, kiTavo, doubled(nitzavim)};
// Opens with SHUVAH on HAAZINU and two festival Sabbaths; PARAH reads VAYAKHEL doubled, HACHODESH
// reads VAYIKRA, and two festival Sabbaths follow HAGADOL.
inline constexpr PortionReading PortionRow4[] = {
    on(shuvah, haazinu), festivalSabbath, festivalSabbath, breshit, noah, lechLecha, vayera, chayeSarah, toldot,
    vayetze, vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo, on(shirah, beshalach), yitro,
    on(shkalim, mishpatim), trumah, on(zachor, tetzave), kiTisa, on(parah, doubled(vayakhel)),
    on(hachodesh, vayikra), on(hagadol, tzav), festivalSabbath, festivalSabbath, shmini, doubled(tazria),
    doubled(achare), emor, doubled(behar), bamidbar, naso, behaalotcha, shlach, korach, chukat, balak, pinchas,
    doubled(matot), dvarim, vaetchanan, ekev, reeh, shoftim, kiTetze, kiTavo, nitzavim};
// Rows 3 and 5 are the same: both common years begin on Monday or Tuesday and
// have Passover on Thursday.
inline constexpr std::span<const PortionReading> PortionRow5 = PortionRow3;
// 51 entries, the only one of rows 1..7 that reads VAYAKHEL and PEKUDEI apart (PARAH on one,
// HACHODESH on the other); SHKALIM falls on TRUMAH.
inline constexpr PortionReading PortionRow6[] = {
    on(shuvah, haazinu), festivalSabbath, festivalSabbath, breshit, noah, lechLecha, vayera, chayeSarah, toldot,
    vayetze, vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo, on(shirah, beshalach), yitro,
    mishpatim, on(shkalim, trumah), on(zachor, tetzave), kiTisa, on(parah, vayakhel), on(hachodesh, pekudei),
    vayikra, on(hagadol, tzav), festivalSabbath, shmini, doubled(tazria), doubled(achare), emor, doubled(behar),
    bamidbar, naso, behaalotcha, shlach, korach, chukat, balak, pinchas, doubled(matot), dvarim, vaetchanan, ekev,
    reeh, shoftim, kiTetze, kiTavo, nitzavim};
// Row 2 with ZACHOR on TETZAVE and NITZAVIM doubled.
inline constexpr PortionReading PortionRow7[] = {
    festivalSabbath, on(shuvah, haazinu), festivalSabbath, festivalSabbath, breshit, noah, lechLecha, vayera,
    chayeSarah, toldot, vayetze, vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo,
    on(shirah, beshalach), yitro, on(shkalim, mishpatim), trumah, on(zachor, tetzave), on(parah, kiTisa),
    on(hachodesh, doubled(vayakhel)), vayikra, on(hagadol, tzav), festivalSabbath, shmini, doubled(tazria),
    doubled(achare), emor, doubled(behar), bamidbar, naso, behaalotcha, shlach, korach, chukat, balak, pinchas,
    doubled(matot), dvarim, vaetchanan, ekev, reeh, shoftim, kiTetze, kiTavo, doubled(nitzavim)};
// Reads VAYAKHEL, PEKUDEI, TAZRIA, METZORA, ACHARE, KEDOSHIM, BEHAR and BECHUKOTAI apart, as rows
// 9..14 also do; its festival Sabbaths are the 3rd, the one after METZORA and the one after
// BAMIDBAR, and CHUKAT is doubled.
inline constexpr PortionReading PortionRow8[] = {
    on(shuvah, vayelech), haazinu, festivalSabbath, breshit, noah, lechLecha, vayera, chayeSarah, toldot, vayetze,
    vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo, on(shirah, beshalach), yitro, mishpatim,
    trumah, tetzave, kiTisa, on(shkalim, vayakhel), pekudei, on(zachor, vayikra), on(parah, tzav),
    on(hachodesh, shmini), tazria, on(hagadol, metzora), festivalSabbath, achare, kedoshim, emor, behar, bechukotai,
    bamidbar, festivalSabbath, naso, behaalotcha, shlach, korach, doubled(chukat), pinchas, doubled(matot), dvarim,
    vaetchanan, ekev, reeh, shoftim, kiTetze, kiTavo, doubled(nitzavim)};
// 55 entries. With row 13 it is the only row that reads MATOT and MASSEI apart; HAGADOL falls on
// ACHARE.
inline constexpr PortionReading PortionRow9[] = {
    on(shuvah, haazinu), festivalSabbath, festivalSabbath, breshit, noah, lechLecha, vayera, chayeSarah, toldot,
    vayetze, vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo, on(shirah, beshalach), yitro,
    mishpatim, trumah, tetzave, kiTisa, vayakhel, on(shkalim, pekudei), on(zachor, vayikra), tzav,
    on(parah, shmini), on(hachodesh, tazria), metzora, on(hagadol, achare), festivalSabbath, kedoshim, emor, behar,
    bechukotai, bamidbar, naso, behaalotcha, shlach, korach, chukat, balak, pinchas, matot, massei, dvarim,
    vaetchanan, ekev, reeh, shoftim, kiTetze, kiTavo, nitzavim};
// Opens with a festival Sabbath, has a fourth after METZORA, and doubles MATOT and NITZAVIM.
inline constexpr PortionReading PortionRow10[] = {
    festivalSabbath, on(shuvah, haazinu), festivalSabbath, festivalSabbath, breshit, noah, lechLecha, vayera,
    chayeSarah, toldot, vayetze, vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo,
    on(shirah, beshalach), yitro, mishpatim, trumah, tetzave, kiTisa, on(shkalim, vayakhel), pekudei,
    on(zachor, vayikra), on(parah, tzav), on(hachodesh, shmini), tazria, on(hagadol, metzora), festivalSabbath,
    achare, kedoshim, emor, behar, bechukotai, bamidbar, naso, behaalotcha, shlach, korach, chukat, balak, pinchas,
    doubled(matot), dvarim, vaetchanan, ekev, reeh, shoftim, kiTetze, kiTavo, doubled(nitzavim)};
// Two festival Sabbaths in a row follow HAGADOL, which falls here on METZORA; row 12 points here.
inline constexpr PortionReading PortionRow11[] = {
    on(shuvah, vayelech), haazinu, festivalSabbath, breshit, noah, lechLecha, vayera, chayeSarah, toldot, vayetze,
    vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo, on(shirah, beshalach), yitro, mishpatim,
    trumah, tetzave, kiTisa, on(shkalim, vayakhel), pekudei, on(zachor, vayikra), tzav, on(parah, shmini),
    on(hachodesh, tazria), on(hagadol, metzora), festivalSabbath, festivalSabbath, achare, kedoshim, emor, behar,
    bechukotai, bamidbar, naso, behaalotcha, shlach, korach, chukat, balak, pinchas, doubled(matot), dvarim,
    vaetchanan, ekev, reeh, shoftim, kiTetze, kiTavo, nitzavim};
// Rows 11 and 12 are the same: both years run from Monday or Tuesday to Saturday.
inline constexpr std::span<const PortionReading> PortionRow12 = PortionRow11;
// Row 9 with ZACHOR on TZAV rather than VAYIKRA and NITZAVIM doubled.
inline constexpr PortionReading PortionRow13[] = {
    on(shuvah, haazinu), festivalSabbath, festivalSabbath, breshit, noah, lechLecha, vayera, chayeSarah, toldot,
    vayetze, vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo, on(shirah, beshalach), yitro,
    mishpatim, trumah, tetzave, kiTisa, vayakhel, on(shkalim, pekudei), vayikra, on(zachor, tzav),
    on(parah, shmini), on(hachodesh, tazria), metzora, on(hagadol, achare), festivalSabbath, kedoshim, emor, behar,
    bechukotai, bamidbar, naso, behaalotcha, shlach, korach, chukat, balak, pinchas, matot, massei, dvarim,
    vaetchanan, ekev, reeh, shoftim, kiTetze, kiTavo, doubled(nitzavim)};
// 55 entries with five festival Sabbaths, the most of any row: three before BRESHIT, one after
// METZORA and one after BAMIDBAR.
inline constexpr PortionReading PortionRow14[] = {
    festivalSabbath, on(shuvah, haazinu), festivalSabbath, festivalSabbath, breshit, noah, lechLecha, vayera,
    chayeSarah, toldot, vayetze, vayishlach, vayeshev, miketz, vayigash, vayechi, shmot, vaera, bo,
    on(shirah, beshalach), yitro, mishpatim, trumah, tetzave, kiTisa, on(shkalim, vayakhel), pekudei,
    on(zachor, vayikra), on(parah, tzav), on(hachodesh, shmini), tazria, on(hagadol, metzora), festivalSabbath,
    achare, kedoshim, emor, behar, bechukotai, bamidbar, festivalSabbath, naso, behaalotcha, shlach, korach,
    doubled(chukat), pinchas, doubled(matot), dvarim, vaetchanan, ekev, reeh, shoftim, kiTetze, kiTavo,
    doubled(nitzavim)};

}  // namespace portion_rows

// Index 0 is an empty span, so a year type 1..14 indexes its row directly. planDays takes or skips
// one entry on each Sabbath in slots 1..yearLength, in order, so entry n belongs to the year's nth
// Sabbath; the rows differ in length, 50 for row 1 and 55 for rows 9 and 14. The lambda keeps the
// using-directive out of the enclosing namespace.
inline constexpr std::array<std::span<const PortionReading>, 15> PortionRows = [] {
    using namespace portion_rows;
    return std::array<std::span<const PortionReading>, 15>{
        std::span<const PortionReading>{}, PortionRow1, PortionRow2, PortionRow3, PortionRow4, PortionRow5,
        PortionRow6, PortionRow7, PortionRow8, PortionRow9, PortionRow10, PortionRow11, PortionRow12,
        PortionRow13, PortionRow14};
}();

// Evaluated at compile time, it stops the build when an event placed by a row entry or by any
// field of a move has no name in EventNames.
static_assert(namesEveryPlacedEvent(EventNames, EventRows, DayMoves));
static_assert(PortionNames.size() == portionCount);

// The one-name eves Tishri 9, Tishri 21 and Nisan 14. onWeekday drops the mark on a Sabbath, so
// Nisan 14 on a Sabbath keeps the Sabbath's havdala, which becomes Yom-Tov candles because the
// Pesach day follows.
inline constexpr Event CandleLightingEvents[] = {kolNidre, hoshanaRaba, firstSeder};
// A day here followed by another havdala day gets lightsFestivalCandles, as Tishri 15 before
// Tishri 16 does, while Tishri 16 before Hol Hamoed does not. On a Friday the havdala is dropped
// and the Sabbath candles stay.
inline constexpr Event HavdalaEvents[] = {roshHashana, yomKippur, sukkot, simchatTorah, pesach, shavuot};
// Matches Tishri 14, Kislev 24, Sivan 5 and Elul 29; slot 0's EVE OF ROSH HASHANA gets its candles
// in planDays itself.
inline constexpr Event CandleLightingFirstNames[] = {eveOf};
// Kislev 24 begins with EVE OF but lights no festival candles; on a Friday it still keeps the
// Sabbath candles.
inline constexpr DayEvents NoCandleLightingDays[] = {{eveOf, chanukah}};
// The first names of the two-name festival days Tishri 10, Tishri 22, Nisan 22 and Sivan 7; their
// second name, (YIZKOR), is not looked at.
inline constexpr Event HavdalaFirstNames[] = {yomKippur, shminiAtzeret, pesach, shavuot};

// In the order of calendar::HebrewMonth.
inline constexpr std::array<std::string_view, calendar::hebrewMonthNameCount> HebrewMonthNames{
    "TISHRI", "CHESHVAN", "KISLEV", "TEVET", "SHVAT", "ADAR", "ADAR 1",
    "ADAR 2", "NISAN", "IYAR", "SIVAN", "TAMMUZ", "AV", "ELUL"};

inline constexpr std::array<std::string_view, 12> CivilMonthNames{
    "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE",
    "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// Seven day columns of 11 characters, 77 in all, between the two end bytes make the 79 the assert
// checks; the same 11 is the column step in EveText's formula.
inline constexpr std::string_view DayNamesLine =
    "\xB3  SUNDAY     MONDAY    TUESDAY   WEDNESDAY   THURSDAY    FRIDAY     SHABBAT  \xB3";
static_assert(DayNamesLine.size() == 79);

// With the eve's weekday w, EVE OF and HASHANA start at column 11w - 7 and ROSH at 11w - 6; for w
// = 3 that is columns 26, 27 and 26.
inline constexpr std::array<EveText, 3> EveOfRoshHashana{{
    {1, -7, "EVE OF"}, {2, -6, "ROSH"}, {3, -7, "HASHANA"}}};

// The Hebrew day as tens digit (blank below 10), "^", units digit: " ^5", "2^9".
std::string hebrewDayText(int day);
// numberText(earlier) " / " numberText(later): " 5784 /  5785".
std::string yearPairText(int earlier, int later);
// Declared here and defined in english_edition.cpp; the Edition below stores all three as function
// pointers.
std::string singleYearText(int year);  // " 5785"

// Designated initializers must follow Edition's member order, and every member is given. The spans
// point at the inline constexpr tables above, which last for the whole program. The Hol Hamoed
// rule applies only to Nisan 20, the one HOL HAMOED day followed by a plain PESACH day, since
// Tishri 20 precedes HOSHANA RABA.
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
// Lets code in almanac pass the edition, as in prepareAlmanacYear(2024, englishEdition), binding a
// reference rather than copying the Edition.
inline constexpr const Edition& englishEdition = english::edition;
}

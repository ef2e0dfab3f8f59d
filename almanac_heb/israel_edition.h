// The Israel edition of the almanac: Hebrew names in visual order (code page
// 862), the Israel festival rows with the national days, their moves off the
// weekend, the Israel portion rows with Chazon and Nachamu, and the Hebrew grid.
#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

#include "hebrew/hebrew.h"
#include "plan/edition.h"
#include "plan/english_edition.h"
#include "plan/events.h"
#include "plan/portions.h"

// The tables here are laid out by hand, a row a line.
// clang-format off

namespace almanac_heb {

using namespace hebrew::literals;
using almanac::eventRow;

using enum almanac::Event;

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
// The festival rows: the English rows but for the five months whose days
// differ here (one day of Sukkot, Shmini Atzeret with Simchat Torah and no
// Yizkor; the Fast of Esther by its own name and Shushan Purim; one day of
// Pesach with its seventh day and Holocaust Day; the national days of Iyar;
// one day of Shavuot).
inline constexpr std::array<almanac::EventRow, 13> EventRows = [] {
    std::array<almanac::EventRow, 13> rows = almanac::english::EventRows;
    rows[0] = eventRow({{1, {roshHashana}}, {2, {roshHashana}}, {3, {fastOf, gedalya}}, {9, {kolNidre}}, {10, {yomKippur}}, {14, {eveOf, sukkot}}, {15, {sukkot}}, {16, {holHamoed}}, {17, {holHamoed}}, {18, {holHamoed}}, {19, {holHamoed}}, {20, {holHamoed}}, {21, {hoshanaRaba}}, {22, {shminiAtzeret, simchatTorah}}, {30, {roshChodesh}}});  // Tishri
    rows[5] = eventRow({{1, {roshChodesh}}, {13, {esther}}, {14, {purim}}, {15, {shushanPurim}}});  // Adar (29 days)
    rows[7] = eventRow({{1, {roshChodesh}}, {14, {firstSeder}}, {15, {pesach}}, {16, {holHamoed}}, {17, {holHamoed}}, {18, {holHamoed}}, {19, {holHamoed}}, {20, {holHamoed}}, {21, {seventhDayOfPesach}}, {27, {holocaustDay}}, {30, {roshChodesh}}});  // Nisan
    rows[8] = eventRow({{1, {roshChodesh}}, {4, {memorialDay}}, {5, {independenceDay}}, {18, {lagBaomer}}, {28, {jerusalemDay}}});  // Iyar
    rows[9] = eventRow({{1, {roshChodesh}}, {5, {eveOf, shavuot}}, {6, {shavuot}}, {30, {roshChodesh}}});  // Sivan
    return rows;
}();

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

// The Israel reading schedule, one row per year type 1..14, from the English
// (diaspora) one: Dvarim is read as Shabbat Chazon and Vaetchanan as Shabbat
// Nachamu. In the years whose eighth day of Pesach or second day of Shavuot
// is a Sabbath, a festival Sabbath only outside Israel, Israel reads the next
// portion on it and then reads apart the first pair the diaspora reads
// together, so that both schedules meet again.
namespace portion_rows {

using almanac::PortionReading;

// Positions in the English row: its festival Sabbath that Israel reads as a
// weekly Sabbath, and the joined pair Israel reads apart.
struct CatchUp {
    std::size_t festivalSabbath;
    std::size_t joinedPair;
};
inline constexpr CatchUp noCatchUp{~std::size_t{0}, ~std::size_t{0}};

// Evaluated at compile time, where a throw is an error: the dropped entry
// must be a festival Sabbath before the pair, and the pair joined.
template <std::size_t N>
constexpr std::array<PortionReading, N> fromEnglish(std::span<const PortionReading, N> english,
                                                    CatchUp catchUp = noCatchUp) {
    if (catchUp.festivalSabbath != noCatchUp.festivalSabbath &&
        (catchUp.festivalSabbath >= catchUp.joinedPair || catchUp.joinedPair >= N ||
         english[catchUp.festivalSabbath] != almanac::festivalSabbath || !english[catchUp.joinedPair].joinedWithNext))
        throw std::logic_error("not a festival Sabbath followed by a joined pair");
    std::array<PortionReading, N> row{};
    std::size_t out = 0;
    for (std::size_t i = 0; i < N; ++i) {
        PortionReading reading = english[i];
        if (i == catchUp.festivalSabbath) continue;
        if (i == catchUp.joinedPair) {
            row[out++] = reading.portion;
            row[out++] = almanac::next(reading.portion);
            continue;
        }
        if (reading.portion == almanac::Portion::dvarim) reading.specialSabbath = almanac::SpecialSabbath::chazon;
        if (reading.portion == almanac::Portion::vaetchanan) reading.specialSabbath = almanac::SpecialSabbath::nachamu;
        row[out++] = reading;
    }
    return row;
}

namespace english = almanac::english::portion_rows;
inline constexpr auto portionRow1 = fromEnglish(std::span(english::PortionRow1));
inline constexpr auto portionRow2 = fromEnglish(std::span(english::PortionRow2));
inline constexpr auto portionRow3 = fromEnglish(std::span(english::PortionRow3), {34, 39});
inline constexpr auto portionRow4 = fromEnglish(std::span(english::PortionRow4), {28, 33});
inline constexpr auto portionRow5 = portionRow3;
inline constexpr auto portionRow6 = fromEnglish(std::span(english::PortionRow6));
inline constexpr auto portionRow7 = fromEnglish(std::span(english::PortionRow7));
inline constexpr auto portionRow8 = fromEnglish(std::span(english::PortionRow8), {38, 43});
inline constexpr auto portionRow9 = fromEnglish(std::span(english::PortionRow9));
inline constexpr auto portionRow10 = fromEnglish(std::span(english::PortionRow10));
inline constexpr auto portionRow11 = fromEnglish(std::span(english::PortionRow11), {32, 46});
inline constexpr auto portionRow12 = portionRow11;
inline constexpr auto portionRow13 = fromEnglish(std::span(english::PortionRow13));
inline constexpr auto portionRow14 = fromEnglish(std::span(english::PortionRow14), {39, 44});

}  // namespace portion_rows

inline constexpr std::array<std::span<const almanac::PortionReading>, 15> PortionRows{
    std::span<const almanac::PortionReading>{},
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

// The one table of the words a list, a calendar file or a JSON document shows
// for the luach's events (event_names.h reads it): each row a phrase of the
// luach as the English edition writes it (its capitals) and as the Israel
// edition writes it, and that phrase in each style: title, Ashkenazi and
// Hebrew (UTF-8, reading order, geresh U+05F3 and gershayim U+05F4).
//
// A phrase is a pattern: `{}` stands for another phrase of the table, `{#}`
// for a number or a clock time ("18:53", "--:--"), `{h}` for a Hebrew numeral
// ("כ״ג", read as 23), `{*}` for any words (a name), each kept to a blank-free
// token but `{}` and `{*}`. The slots of a style's words are filled in order
// from those of the luach's words; there `{h}` writes the number as a Hebrew
// numeral (a number from 1000 on as a year, without its thousands) and `{#}`
// as digits. A row that names a kind applies only to an event of that kind:
// to its whole text, and, a row without slots, to the words in the slots of
// that kind's rows (a tractate in the page of Daf Yomi); the slots of a row
// without a kind read only rows without a kind. The first row that reads the
// whole text wins, so a longer phrase goes before a shorter one it begins with.
//
// To add words, add rows: {"SUNRISE {#}", "הנץ החמה {#}", "Sunrise {#}",
// "Sunrise {#}", "הנץ החמה {#}"}. A text no row reads keeps the luach's words
// (title and Ashkenazi with capitals made title case).
#pragma once

#include <algorithm>

#include "calendar/date_words.h"
#include "export/event_names.h"
#include "learning/daf_yomi.h"

namespace almanac {

namespace month_words {
using calendar::EnglishMonthNames;
using calendar::HebrewMonthNames;
}  // namespace month_words

namespace daf_words {
using learning::Tractates;
}  // namespace daf_words

// The rows are laid out by hand, a phrase a line.
// clang-format off
inline constexpr NameRow nameRows[] = {
    // Whole events of a kind.
    {EventKind::portion, "{}", "", "Parashat {}", "Parshas {}", "פרשת {}"},  // either edition's words

    // Times.
    {"CANDLE LIGHTING {#}", "הדלקת נרות {#}", "Candle lighting {#}", "Candle lighting {#}", "הדלקת נרות {#}"},
    {"YOM-TOV CANDLES {#}", "הדלקת נרות יום טוב {#}", "Yom Tov candles {#}", "Yom Tov candles {#}", "הדלקת נרות יום טוב {#}"},
    {"HAVDALA {#}", "הבדלה {#}", "Havdala {#}", "Havdalah {#}", "הבדלה {#}"},

    // The day's hours of a place: the fasts' bounds, the Chanukah lights and the day's times.
    {"FAST BEGINS {#}", "תחילת הצום {#}", "Fast begins {#}", "Fast begins {#}", "תחילת הצום {#}"},
    {"FAST ENDS {#}", "סוף הצום {#}", "Fast ends {#}", "Fast ends {#}", "סוף הצום {#}"},
    {"CHANUKAH: {#} CANDLE {#}", "", "Chanukah: {#} candle {#}", "Chanukah: {#} candle {#}", "נר חנוכה {h} {#}"},
    {"CHANUKAH: {#} CANDLES {#}", "נר חנוכה {h} {#}", "Chanukah: {#} candles {#}", "Chanukah: {#} candles {#}", "נר חנוכה {h} {#}"},
    {"ZMANIM", "זמני היום", "Zmanim", "Zmanim", "זמני היום"},
    {"DAWN {#}", "עלות השחר {#}", "Dawn {#}", "Alos hashachar {#}", "עלות השחר {#}"},
    {"MISHEYAKIR {#}", "משיכיר {#}", "Misheyakir {#}", "Misheyakir {#}", "משיכיר {#}"},
    {"SUNRISE {#}", "הנץ החמה {#}", "Sunrise {#}", "Sunrise {#}", "הנץ החמה {#}"},
    {"LATEST SHEMA (MGA) {#}", "סוף זמן קריאת שמע מג״א {#}", "Latest Shema (MGA) {#}", "Latest Shema (MGA) {#}", "סוף זמן קריאת שמע מג״א {#}"},
    {"LATEST SHEMA (GRA) {#}", "סוף זמן קריאת שמע גר״א {#}", "Latest Shema (GRA) {#}", "Latest Shema (GRA) {#}", "סוף זמן קריאת שמע גר״א {#}"},
    {"LATEST SHACHARIT (MGA) {#}", "סוף זמן תפילה מג״א {#}", "Latest Shacharit (MGA) {#}", "Latest Shacharis (MGA) {#}", "סוף זמן תפילה מג״א {#}"},
    {"LATEST SHACHARIT (GRA) {#}", "סוף זמן תפילה גר״א {#}", "Latest Shacharit (GRA) {#}", "Latest Shacharis (GRA) {#}", "סוף זמן תפילה גר״א {#}"},
    {"MIDDAY {#}", "חצות {#}", "Midday {#}", "Chatzos {#}", "חצות {#}"},
    {"MINCHA GEDOLA {#}", "מנחה גדולה {#}", "Mincha gedola {#}", "Mincha gedola {#}", "מנחה גדולה {#}"},
    {"MINCHA KETANA {#}", "מנחה קטנה {#}", "Mincha ketana {#}", "Mincha ketana {#}", "מנחה קטנה {#}"},
    {"PLAG HAMINCHA {#}", "פלג המנחה {#}", "Plag hamincha {#}", "Plag hamincha {#}", "פלג המנחה {#}"},
    {"SUNSET {#}", "שקיעה {#}", "Sunset {#}", "Shkiah {#}", "שקיעה {#}"},
    {"NIGHTFALL {#}", "צאת הכוכבים {#}", "Nightfall {#}", "Tzeis hakochavim {#}", "צאת הכוכבים {#}"},

    // The month announced and its molad.
    {"SHABBAT MEVARCHIM {}", "שבת מברכים {}", "Shabbat Mevarchim {}", "Shabbos Mevorchim {}", "שבת מברכים {}"},
    {"MOLAD {} {} {#} + {#} CHALAKIM", "מולד {} {} {#} + {#} חלקים",
     "Molad {}: {} {#} and {#} chalakim", "Molad {}: {} {#} and {#} chalakim", "מולד {}: {} {#} ו־{#} חלקים"},

    // Beyond the grid (year_content.h): a day's Hebrew date (the Israel
    // edition's Hebrew date and its Omer, counted in words, keep their words),
    // the Omer, Daf Yomi and the anniversaries of the user's file, whose
    // names stay as written.
    {EventKind::hebrewDate, "{#} {} {#}", "", "{#} {} {#}", "{#} {} {#}", "{h} {} {h}"},
    {EventKind::omer, "OMER DAY {#}: {#} WEEK AND {#} DAY", "", "Omer day {#}: {#} week and {#} day",
     "Omer day {#}: {#} week and {#} day", "יום {#} לעומר: שבוע {#} ויום {#}"},
    {EventKind::omer, "OMER DAY {#}: {#} WEEK AND {#} DAYS", "", "Omer day {#}: {#} week and {#} days",
     "Omer day {#}: {#} week and {#} days", "יום {#} לעומר: שבוע {#} ו־{#} ימים"},
    {EventKind::omer, "OMER DAY {#}: {#} WEEKS AND {#} DAY", "", "Omer day {#}: {#} weeks and {#} day",
     "Omer day {#}: {#} weeks and {#} day", "יום {#} לעומר: {#} שבועות ויום {#}"},
    {EventKind::omer, "OMER DAY {#}: {#} WEEKS AND {#} DAYS", "", "Omer day {#}: {#} weeks and {#} days",
     "Omer day {#}: {#} weeks and {#} days", "יום {#} לעומר: {#} שבועות ו־{#} ימים"},
    {EventKind::omer, "OMER DAY {#}: {#} WEEK", "", "Omer day {#}: {#} week", "Omer day {#}: {#} week",
     "יום {#} לעומר: שבוע {#}"},
    {EventKind::omer, "OMER DAY {#}: {#} WEEKS", "", "Omer day {#}: {#} weeks", "Omer day {#}: {#} weeks",
     "יום {#} לעומר: {#} שבועות"},
    {EventKind::omer, "OMER DAY {#}", "", "Omer day {#}", "Omer day {#}", "יום {#} לעומר"},
    // The page of Daf Yomi (the Israel edition's keeps its words), and the
    // tractates, in the order of learning::Tractates, read only within it.
    {EventKind::dafYomi, "DAF YOMI: {} {#}", "", "Daf Yomi: {} {#}", "Daf Yomi: {} {#}", "דף יומי: {} {h}"},
    {EventKind::dafYomi, "BERACHOT", "", daf_words::Tractates[0].english, daf_words::Tractates[0].english, daf_words::Tractates[0].hebrew},
    {EventKind::dafYomi, "SHABBAT", "", daf_words::Tractates[1].english, daf_words::Tractates[1].english, daf_words::Tractates[1].hebrew},
    {EventKind::dafYomi, "ERUVIN", "", daf_words::Tractates[2].english, daf_words::Tractates[2].english, daf_words::Tractates[2].hebrew},
    {EventKind::dafYomi, "PESACHIM", "", daf_words::Tractates[3].english, daf_words::Tractates[3].english, daf_words::Tractates[3].hebrew},
    {EventKind::dafYomi, "SHEKALIM", "", daf_words::Tractates[4].english, daf_words::Tractates[4].english, daf_words::Tractates[4].hebrew},
    {EventKind::dafYomi, "YOMA", "", daf_words::Tractates[5].english, daf_words::Tractates[5].english, daf_words::Tractates[5].hebrew},
    {EventKind::dafYomi, "SUKKAH", "", daf_words::Tractates[6].english, daf_words::Tractates[6].english, daf_words::Tractates[6].hebrew},
    {EventKind::dafYomi, "BEITZAH", "", daf_words::Tractates[7].english, daf_words::Tractates[7].english, daf_words::Tractates[7].hebrew},
    {EventKind::dafYomi, "ROSH HASHANA", "", daf_words::Tractates[8].english, daf_words::Tractates[8].english, daf_words::Tractates[8].hebrew},
    {EventKind::dafYomi, "TAANIT", "", daf_words::Tractates[9].english, daf_words::Tractates[9].english, daf_words::Tractates[9].hebrew},
    {EventKind::dafYomi, "MEGILLAH", "", daf_words::Tractates[10].english, daf_words::Tractates[10].english, daf_words::Tractates[10].hebrew},
    {EventKind::dafYomi, "MOED KATAN", "", daf_words::Tractates[11].english, daf_words::Tractates[11].english, daf_words::Tractates[11].hebrew},
    {EventKind::dafYomi, "CHAGIGAH", "", daf_words::Tractates[12].english, daf_words::Tractates[12].english, daf_words::Tractates[12].hebrew},
    {EventKind::dafYomi, "YEVAMOT", "", daf_words::Tractates[13].english, daf_words::Tractates[13].english, daf_words::Tractates[13].hebrew},
    {EventKind::dafYomi, "KETUBOT", "", daf_words::Tractates[14].english, daf_words::Tractates[14].english, daf_words::Tractates[14].hebrew},
    {EventKind::dafYomi, "NEDARIM", "", daf_words::Tractates[15].english, daf_words::Tractates[15].english, daf_words::Tractates[15].hebrew},
    {EventKind::dafYomi, "NAZIR", "", daf_words::Tractates[16].english, daf_words::Tractates[16].english, daf_words::Tractates[16].hebrew},
    {EventKind::dafYomi, "SOTAH", "", daf_words::Tractates[17].english, daf_words::Tractates[17].english, daf_words::Tractates[17].hebrew},
    {EventKind::dafYomi, "GITIN", "", daf_words::Tractates[18].english, daf_words::Tractates[18].english, daf_words::Tractates[18].hebrew},
    {EventKind::dafYomi, "KIDDUSHIN", "", daf_words::Tractates[19].english, daf_words::Tractates[19].english, daf_words::Tractates[19].hebrew},
    {EventKind::dafYomi, "BABA KAMMA", "", daf_words::Tractates[20].english, daf_words::Tractates[20].english, daf_words::Tractates[20].hebrew},
    {EventKind::dafYomi, "BABA METZIA", "", daf_words::Tractates[21].english, daf_words::Tractates[21].english, daf_words::Tractates[21].hebrew},
    {EventKind::dafYomi, "BABA BATRA", "", daf_words::Tractates[22].english, daf_words::Tractates[22].english, daf_words::Tractates[22].hebrew},
    {EventKind::dafYomi, "SANHEDRIN", "", daf_words::Tractates[23].english, daf_words::Tractates[23].english, daf_words::Tractates[23].hebrew},
    {EventKind::dafYomi, "MAKKOT", "", daf_words::Tractates[24].english, daf_words::Tractates[24].english, daf_words::Tractates[24].hebrew},
    {EventKind::dafYomi, "SHEVUOT", "", daf_words::Tractates[25].english, daf_words::Tractates[25].english, daf_words::Tractates[25].hebrew},
    {EventKind::dafYomi, "AVODAH ZARAH", "", daf_words::Tractates[26].english, daf_words::Tractates[26].english, daf_words::Tractates[26].hebrew},
    {EventKind::dafYomi, "HORAYOT", "", daf_words::Tractates[27].english, daf_words::Tractates[27].english, daf_words::Tractates[27].hebrew},
    {EventKind::dafYomi, "ZEVACHIM", "", daf_words::Tractates[28].english, daf_words::Tractates[28].english, daf_words::Tractates[28].hebrew},
    {EventKind::dafYomi, "MENACHOT", "", daf_words::Tractates[29].english, daf_words::Tractates[29].english, daf_words::Tractates[29].hebrew},
    {EventKind::dafYomi, "CHULLIN", "", daf_words::Tractates[30].english, daf_words::Tractates[30].english, daf_words::Tractates[30].hebrew},
    {EventKind::dafYomi, "BECHOROT", "", daf_words::Tractates[31].english, daf_words::Tractates[31].english, daf_words::Tractates[31].hebrew},
    {EventKind::dafYomi, "ARACHIN", "", daf_words::Tractates[32].english, daf_words::Tractates[32].english, daf_words::Tractates[32].hebrew},
    {EventKind::dafYomi, "TEMURAH", "", daf_words::Tractates[33].english, daf_words::Tractates[33].english, daf_words::Tractates[33].hebrew},
    {EventKind::dafYomi, "KERITOT", "", daf_words::Tractates[34].english, daf_words::Tractates[34].english, daf_words::Tractates[34].hebrew},
    {EventKind::dafYomi, "MEILAH", "", daf_words::Tractates[35].english, daf_words::Tractates[35].english, daf_words::Tractates[35].hebrew},
    {EventKind::dafYomi, "KINNIM", "", daf_words::Tractates[36].english, daf_words::Tractates[36].english, daf_words::Tractates[36].hebrew},
    {EventKind::dafYomi, "TAMID", "", daf_words::Tractates[37].english, daf_words::Tractates[37].english, daf_words::Tractates[37].hebrew},
    {EventKind::dafYomi, "MIDOT", "", daf_words::Tractates[38].english, daf_words::Tractates[38].english, daf_words::Tractates[38].hebrew},
    {EventKind::dafYomi, "NIDDAH", "", daf_words::Tractates[39].english, daf_words::Tractates[39].english, daf_words::Tractates[39].hebrew},
    {EventKind::yahrzeit, "YAHRZEIT: {*}", "יארצייט: {*}", "Yahrzeit: {*}", "Yahrzeit: {*}", "יארצייט: {*}"},
    {EventKind::birthday, "BIRTHDAY: {*}", "יום הולדת: {*}", "Birthday: {*}", "Birthday: {*}", "יום הולדת: {*}"},
    {EventKind::anniversary, "ANNIVERSARY: {*}", "יום נישואין: {*}", "Anniversary: {*}", "Anniversary: {*}",
     "יום נישואין: {*}"},

    // Two names of a day, and a day named by another's.
    {"EVE OF {}", "ערב {}", "Erev {}", "Erev {}", "ערב {}"},
    {"{} (YIZKOR)", "", "{} (Yizkor)", "{} (Yizkor)", "{} (יזכור)"},
    {"{} & {}", "{}-{}", "{}-{}", "{}-{}", "{}-{}"},
    {"R. CHODESH {}", "ראש חודש {}", "Rosh Chodesh {}", "Rosh Chodesh {}", "ראש חודש {}"},
    {"SHABBAT {}", "ש' {}", "Shabbat {}", "Shabbos {}", "שבת {}"},

    // Festivals, fasts and the other days.
    {"ROSH HASHANA", "ראש השנה", "Rosh Hashana", "Rosh Hashana", "ראש השנה"},
    {"FAST OF GEDALYA", "צום גדלי'ה", "Fast of Gedalya", "Tzom Gedalya", "צום גדליה"},
    {"KOL NIDRE", "כל נדרי", "Kol Nidre", "Kol Nidre", "כל נדרי"},
    {"YOM KIPPUR", "יום הכפורים", "Yom Kippur", "Yom Kippur", "יום הכפורים"},
    {"SUKKOTH", "סוכות", "Sukkoth", "Sukkos", "סוכות"},
    {"HOL HAMOED", "חול המועד", "Hol Hamoed", "Chol Hamoed", "חול המועד"},
    {"HOSHANA RABA", "הושענא רבה", "Hoshana Raba", "Hoshana Rabba", "הושענא רבה"},
    {"SHMINI ATZERET", "שמיני עצרת", "Shmini Atzeret", "Shemini Atzeres", "שמיני עצרת"},
    {"SIMCHAT TORAH", "שמחת תורה", "Simchat Torah", "Simchas Torah", "שמחת תורה"},
    {"CHANUKAH", "חנוכה", "Chanukah", "Chanukah", "חנוכה"},
    {"FAST OF TEVET", "צום י' בטבת", "Fast of Tevet", "Asara B'Teves", "צום י׳ בטבת"},
    {"TU BISHVAT", "ט״ו בשבט", "Tu Bishvat", "Tu B'Shvat", "ט״ו בשבט"},
    {"FAST OF ESTHER", "תענית אסתר", "Fast of Esther", "Taanis Esther", "תענית אסתר"},
    {"PURIM", "פורים", "Purim", "Purim", "פורים"},
    {"", "שושן פורים", "Shushan Purim", "Shushan Purim", "שושן פורים"},
    {"FIRST SEDER", "ליל הסדר", "First Seder", "First Seder", "ליל הסדר"},
    {"PESACH", "פסח", "Pesach", "Pesach", "פסח"},
    {"", "ז' של פסח", "Seventh day of Pesach", "Shvi'i shel Pesach", "שביעי של פסח"},
    {"", "יום השואה והגבורה", "Yom Hashoah", "Yom Hashoah", "יום השואה והגבורה"},
    {"", "יום הזיכרון", "Yom Hazikaron", "Yom Hazikaron", "יום הזיכרון"},
    {"YOM HATZMA'UT", "יום העצמאות", "Yom Hatzma'ut", "Yom Haatzmaus", "יום העצמאות"},
    {"LAG BAOMER", "ל״ג בעומר", "Lag Baomer", "Lag B'Omer", "ל״ג בעומר"},
    {"", "יום ירושלים", "Yom Yerushalayim", "Yom Yerushalayim", "יום ירושלים"},
    {"SHAVUOT", "שבועות", "Shavuot", "Shavuos", "שבועות"},
    {"FAST OF TAMMUZ", "צום י״ז בתמוז", "Fast of Tammuz", "Shiva Asar B'Tammuz", "צום י״ז בתמוז"},
    {"ECHA NIGHT", "ליל `איכה'", "Echa night", "Eicha night", "ליל איכה"},
    {"TISHA B'AV", "תשעה באב", "Tisha B'Av", "Tisha B'Av", "תשעה באב"},

    // The special Sabbaths, after "SHABBAT".
    {"SHUVAH", "שובה", "Shuvah", "Shuva", "שובה"},
    {"SHIRAH", "שירה", "Shirah", "Shira", "שירה"},
    {"SHKALIM", "שקלים", "Shkalim", "Shekalim", "שקלים"},
    {"ZACHOR", "זכור", "Zachor", "Zachor", "זכור"},
    {"PARAH", "פרה", "Parah", "Parah", "פרה"},
    {"HACHODESH", "החודש", "Hachodesh", "HaChodesh", "החודש"},
    {"HAGADOL", "הגדול", "Hagadol", "HaGadol", "הגדול"},
    {"", "חזון", "Chazon", "Chazon", "חזון"},
    {"", "נחמו", "Nachamu", "Nachamu", "נחמו"},

    // The months, in the order of calendar::HebrewMonth.
    {"TISHRI", "תשרי", month_words::EnglishMonthNames[0], "Tishrei", month_words::HebrewMonthNames[0]},
    {"CHESHVAN", "חשון", month_words::EnglishMonthNames[1], "Cheshvan", month_words::HebrewMonthNames[1]},
    {"KISLEV", "כסלו", month_words::EnglishMonthNames[2], "Kislev", month_words::HebrewMonthNames[2]},
    {"TEVET", "טבת", month_words::EnglishMonthNames[3], "Teves", month_words::HebrewMonthNames[3]},
    {"SHVAT", "שבט", month_words::EnglishMonthNames[4], "Shevat", month_words::HebrewMonthNames[4]},
    {"ADAR II", "", month_words::EnglishMonthNames[7], "Adar II", month_words::HebrewMonthNames[7]},  // of a date
    {"ADAR I", "", month_words::EnglishMonthNames[6], "Adar I", month_words::HebrewMonthNames[6]},
    {"ADAR 1", "אדר א'", month_words::EnglishMonthNames[6], "Adar I", month_words::HebrewMonthNames[6]},
    {"ADAR 2", "אדר ב'", month_words::EnglishMonthNames[7], "Adar II", month_words::HebrewMonthNames[7]},
    {"ADAR", "אדר", month_words::EnglishMonthNames[5], "Adar", month_words::HebrewMonthNames[5]},
    {"NISAN", "ניסן", month_words::EnglishMonthNames[8], "Nissan", month_words::HebrewMonthNames[8]},
    {"IYAR", "אייר", month_words::EnglishMonthNames[9], "Iyar", month_words::HebrewMonthNames[9]},
    {"SIVAN", "סיון", month_words::EnglishMonthNames[10], "Sivan", month_words::HebrewMonthNames[10]},
    {"TAMMUZ", "תמוז", month_words::EnglishMonthNames[11], "Tammuz", month_words::HebrewMonthNames[11]},
    {"AV", "אב", month_words::EnglishMonthNames[12], "Av", month_words::HebrewMonthNames[12]},
    {"ELUL", "אלול", month_words::EnglishMonthNames[13], "Elul", month_words::HebrewMonthNames[13]},

    // The weekdays.
    {"SUNDAY", "יום ראשון", "Sunday", "Sunday", "יום ראשון"},
    {"MONDAY", "יום שני", "Monday", "Monday", "יום שני"},
    {"TUESDAY", "יום שלישי", "Tuesday", "Tuesday", "יום שלישי"},
    {"WEDNESDAY", "יום רביעי", "Wednesday", "Wednesday", "יום רביעי"},
    {"THURSDAY", "יום חמישי", "Thursday", "Thursday", "יום חמישי"},
    {"FRIDAY", "יום שישי", "Friday", "Friday", "יום שישי"},
    {"SHABBAT", "שבת", "Shabbat", "Shabbos", "שבת"},

    // The weekly portions, Haazinu first, then Breshit to Vayelech.
    {"HAAZINU", "האזינו", "Haazinu", "Haazinu", "האזינו"},
    {"BRESHIT", "בראשית", "Breshit", "Bereishis", "בראשית"},
    {"NOAH", "נח", "Noah", "Noach", "נח"},
    {"LECH LECHA", "לך לך", "Lech Lecha", "Lech Lecha", "לך לך"},
    {"VAYERA", "וירא", "Vayera", "Vayeira", "וירא"},
    {"CHAYE SARAH", "חיי שרה", "Chaye Sarah", "Chayei Sarah", "חיי שרה"},
    {"TOLDOT", "תולדות", "Toldot", "Toldos", "תולדות"},
    {"VAYETZE", "ויצא", "Vayetze", "Vayeitzei", "ויצא"},
    {"VAYISHLACH", "וישלח", "Vayishlach", "Vayishlach", "וישלח"},
    {"VAYESHEV", "וישב", "Vayeshev", "Vayeishev", "וישב"},
    {"MIKETZ", "מקץ", "Miketz", "Mikeitz", "מקץ"},
    {"VAYIGASH", "ויגש", "Vayigash", "Vayigash", "ויגש"},
    {"VAYECHI", "ויחי", "Vayechi", "Vayechi", "ויחי"},
    {"SHMOT", "שמות", "Shmot", "Shemos", "שמות"},
    {"VAERA", "וארא", "Vaera", "Va'eira", "וארא"},
    {"BO", "בא", "Bo", "Bo", "בא"},
    {"BESHALACH", "בשלח", "Beshalach", "Beshalach", "בשלח"},
    {"YITRO", "יתרו", "Yitro", "Yisro", "יתרו"},
    {"MISHPATIM", "משפטים", "Mishpatim", "Mishpatim", "משפטים"},
    {"TRUMAH", "תרומה", "Trumah", "Terumah", "תרומה"},
    {"TETZAVE", "תצוה", "Tetzave", "Tetzaveh", "תצוה"},
    {"KI TISA", "כי תשא", "Ki Tisa", "Ki Sisa", "כי תשא"},
    {"VAYAKHEL", "ויקהל", "Vayakhel", "Vayakhel", "ויקהל"},
    {"PEKUDEI", "פקודי", "Pekudei", "Pekudei", "פקודי"},
    {"VAYIKRA", "ויקרא", "Vayikra", "Vayikra", "ויקרא"},
    {"TZAV", "צו", "Tzav", "Tzav", "צו"},
    {"SHMINI", "שמיני", "Shmini", "Shemini", "שמיני"},
    {"TAZRIA", "תזריע", "Tazria", "Tazria", "תזריע"},
    {"METZORA", "מצורע", "Metzora", "Metzora", "מצורע"},
    {"ACHARE", "אחרי", "Achare", "Acharei Mos", "אחרי מות"},
    {"KEDOSHIM", "קדושים", "Kedoshim", "Kedoshim", "קדושים"},
    {"EMOR", "אמור", "Emor", "Emor", "אמור"},
    {"BEHAR", "בהר", "Behar", "Behar", "בהר"},
    {"BECHUKOTAI", "בחקותי", "Bechukotai", "Bechukosai", "בחקותי"},
    {"BAMIDBAR", "במדבר", "Bamidbar", "Bamidbar", "במדבר"},
    {"NASO", "נשא", "Naso", "Nasso", "נשא"},
    {"BEHAALOTCHA", "בהעלותך", "Behaalotcha", "Beha'aloscha", "בהעלותך"},
    {"SHLACH", "שלח לך", "Shlach", "Shelach", "שלח לך"},
    {"KORACH", "קרח", "Korach", "Korach", "קרח"},
    {"CHUKAT", "חקת", "Chukat", "Chukas", "חקת"},
    {"BALAK", "בלק", "Balak", "Balak", "בלק"},
    {"PINCHAS", "פנחס", "Pinchas", "Pinchas", "פנחס"},
    {"MATOT", "מטות", "Matot", "Matos", "מטות"},
    {"MASSEI", "מסעי", "Massei", "Masei", "מסעי"},
    {"DVARIM", "דברים", "Dvarim", "Devarim", "דברים"},
    {"VAETCHANAN", "ואתחנן", "Vaetchanan", "Va'eschanan", "ואתחנן"},
    {"EKEV", "עקב", "Ekev", "Eikev", "עקב"},
    {"REEH", "ראה", "Reeh", "Re'eh", "ראה"},
    {"SHOFTIM", "שופטים", "Shoftim", "Shoftim", "שופטים"},
    {"KI TETZE", "כי תצא", "Ki Tetze", "Ki Seitzei", "כי תצא"},
    {"KI TAVO", "כי תבוא", "Ki Tavo", "Ki Savo", "כי תבוא"},
    {"NITZAVIM", "נצבים", "Nitzavim", "Nitzavim", "נצבים"},
    {"VAYELECH", "וילך", "Vayelech", "Vayeilech", "וילך"},
};
// clang-format on

static_assert(std::all_of(std::begin(nameRows), std::end(nameRows), slotsAgree),
              "each phrase has as many slots in its words of every style as in its luach words");

}  // namespace almanac

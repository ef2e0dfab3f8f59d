/*
 * Defines the English edition's EventWording. Its texts pass through asUtf8, which reads them as
 * code page 437 bytes and converts them to UTF-8. Its dayHours points at englishDayHours, which
 * gives the day's hours their English words.
 */
#include "export/english_wording.h"

#include "console/code_page.h"
#include "export/day_hours.h"

namespace almanac {

namespace {

std::string asUtf8(std::string_view bytes) { return console::toUtf8(console::CodePage::pc437, bytes); }

}  // namespace

const EventWording englishWording{
    .text = asUtf8,
    .candleLighting = "CANDLE LIGHTING",
    .havdala = "HAVDALA",
    .yomTovCandles = "YOM-TOV CANDLES",
    .specialSabbath = "SHABBAT ",
    .mevarchim = "SHABBAT MEVARCHIM",
    .molad = "MOLAD",
    .chalakim = "CHALAKIM",
    .weekdays = {"", "SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SHABBAT"},
    .language = "EN",
    .dayHours = &englishDayHours,
};

}  // namespace almanac

// A Hebrew date in words for lists and calendar files: "23 Tishri 5787",
// "23 TISHRI 5787", and in Hebrew "כ״ג תשרי תשפ״ז" (UTF-8, reading order,
// numerals with geresh and gershayim).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calendar/hebrew_date.h"

namespace calendar {

// In the order of HebrewMonth.
inline constexpr std::array<std::string_view, hebrewMonthNameCount> EnglishMonthNames{
    "Tishri",  "Cheshvan", "Kislev", "Tevet", "Shvat",  "Adar", "Adar I",
    "Adar II", "Nisan",    "Iyar",   "Sivan", "Tammuz", "Av",   "Elul"};
inline constexpr std::array<std::string_view, hebrewMonthNameCount> HebrewMonthNames{
    "תשרי", "חשון", "כסלו", "טבת", "שבט", "אדר", "אדר א׳", "אדר ב׳", "ניסן", "אייר", "סיון", "תמוז", "אב", "אלול"};

namespace detail {
// The month names in capitals, made from EnglishMonthNames when compiled:
// their letters one after another, and where each begins.
struct MonthCapitals {
    std::array<char, 128> letters{};
    std::array<std::size_t, hebrewMonthNameCount + 1> starts{};
};
constexpr MonthCapitals monthCapitals() {
    MonthCapitals capitals;
    std::size_t at = 0;
    for (std::size_t month = 0; month < EnglishMonthNames.size(); ++month) {
        capitals.starts[month] = at;
        for (const char c : EnglishMonthNames[month])
            capitals.letters[at++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    capitals.starts[EnglishMonthNames.size()] = at;
    return capitals;
}
inline constexpr MonthCapitals monthCapitalLetters = monthCapitals();
}  // namespace detail

// The same in capitals, "TISHRI" .. "ADAR II" .. "ELUL", as the converter
// and the lists write them.
inline constexpr std::array<std::string_view, hebrewMonthNameCount> EnglishMonthCapitals = [] {
    std::array<std::string_view, hebrewMonthNameCount> names{};
    const detail::MonthCapitals& capitals = detail::monthCapitalLetters;
    for (std::size_t month = 0; month < names.size(); ++month)
        names[month] = std::string_view(capitals.letters.data() + capitals.starts[month],
                                        capitals.starts[month + 1] - capitals.starts[month]);
    return names;
}();

enum class LetterCase : std::uint8_t { title, capitals };

// The text with its ASCII letters in capitals: "Adar II" -> "ADAR II".
std::string inCapitals(std::string_view text);

std::string hebrewDateEnglish(const FullHebrewDate& date, LetterCase letters = LetterCase::title);
std::string hebrewDateHebrew(const FullHebrewDate& date);

}  // namespace calendar

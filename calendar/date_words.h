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

enum class LetterCase : std::uint8_t { title, capitals };

// The text with its ASCII letters in capitals: "Adar II" -> "ADAR II".
std::string inCapitals(std::string_view text);

std::string hebrewDateEnglish(const FullHebrewDate& date, LetterCase letters = LetterCase::title);
std::string hebrewDateHebrew(const FullHebrewDate& date);

}  // namespace calendar

/*
 * Writes a FullHebrewDate as one line of text: day, month name and year in English, in title case
 * or capitals from the header's tables, or in Hebrew letters with the Hebrew month names. Each
 * month is looked up by nameIndexOf.
 */
#include "calendar/date_words.h"

#include "calendar/hebrew_numerals.h"

namespace calendar {

std::string inCapitals(std::string_view text) {
    std::string capitals(text);
    // Only the bytes 'a'..'z' change. The bytes of multi-byte UTF-8 letters lie outside that range
    // and pass through unchanged.
    for (char& c : capitals)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return capitals;
}

std::string hebrewDateEnglish(const FullHebrewDate& date, LetterCase letters) {
    const std::string_view month =
        (letters == LetterCase::capitals ? EnglishMonthCapitals : EnglishMonthNames)[nameIndexOf(date.month)];
    return std::to_string(date.day) + " " + std::string(month) + " " + std::to_string(date.year);
}

std::string hebrewDateHebrew(const FullHebrewDate& date) {
    return hebrewNumeral(date.day) + " " + std::string(HebrewMonthNames[nameIndexOf(date.month)]) + " " +
           hebrewYearNumeral(date.year);
}

}  // namespace calendar

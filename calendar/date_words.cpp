#include "calendar/date_words.h"

#include "calendar/hebrew_numerals.h"

namespace calendar {

std::string hebrewDateEnglish(const FullHebrewDate& date, LetterCase letters) {
    std::string month(EnglishMonthNames[nameIndexOf(date.month)]);
    if (letters == LetterCase::capitals)
        for (char& c : month)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return std::to_string(date.day) + " " + month + " " + std::to_string(date.year);
}

std::string hebrewDateHebrew(const FullHebrewDate& date) {
    return hebrewNumeral(date.day) + " " + std::string(HebrewMonthNames[nameIndexOf(date.month)]) + " " +
           hebrewYearNumeral(date.year);
}

}  // namespace calendar

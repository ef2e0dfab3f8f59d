/*
 * Builds a Hebrew numeral by taking letters greedily from the largest value down. It then joins
 * them with a gershayim before the last letter, or a geresh after a lone letter.
 */
#include "calendar/hebrew_numerals.h"

#include <array>
#include <vector>

namespace calendar {

namespace {

// The letters of 1..9, 10..90 and 100..400 by value.
constexpr std::array<std::string_view, 10> units{"", "א", "ב", "ג", "ד", "ה", "ו", "ז", "ח", "ט"};
constexpr std::array<std::string_view, 10> tens{"", "י", "כ", "ל", "מ", "נ", "ס", "ע", "פ", "צ"};
constexpr std::array<std::string_view, 5> hundreds{"", "ק", "ר", "ש", "ת"};

}  // namespace

std::string hebrewNumeral(int number) {
    if (number < 1 || number > 999) return {};
    std::vector<std::string_view> letters;
    int rest = number;
    // Values over 400 repeat tav. For 900, tav is taken twice for 800 and then qof for the
    // remaining 100.
    for (int value = 400; value >= 100; value -= 100)
        while (rest >= value) {
            letters.push_back(hundreds[static_cast<std::size_t>(value / 100)]);
            rest -= value;
        }
    // 15 is written 9 + 6 and 16 is 9 + 7, so the unit taken is units[rest - 9].
    if (rest == 15 || rest == 16) {  // never the letters of the Name
        letters.push_back(units[9]);
        letters.push_back(units[static_cast<std::size_t>(rest - 9)]);
    } else {
        if (rest >= 10) letters.push_back(tens[static_cast<std::size_t>(rest / 10)]);
        if (rest % 10 != 0) letters.push_back(units[static_cast<std::size_t>(rest % 10)]);
    }
    std::string text;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // The mark is inserted just before the final letter, and only when there are at least two
        // letters.
        if (i + 1 == letters.size() && letters.size() > 1) text += gershayim;
        text += letters[i];
    }
    if (letters.size() == 1) text += geresh;
    return text;
}

// Keeps the last three digits: 5787 gives 787. A year ending in 000 gives 0, and so an empty text.
std::string hebrewYearNumeral(int hebrewYear) { return hebrewNumeral(hebrewYear % 1000); }

}  // namespace calendar

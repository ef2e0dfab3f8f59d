#include "hebrew/hebrew.h"

#include <utility>

namespace hebrew {

namespace {
constexpr int firstTwoLetterDay = 11;
constexpr int sevenHundreds = 57;
constexpr int eightHundreds = 58;

// The hundreds of a year numeral; the years handled lie in the 600s, 700s
// and 800s of the sixth thousand, any other hundreds reads as 600.
std::string_view hundredsLetters(int hundreds) {
    if (hundreds == eightHundreds) return "תת"_cp862;
    if (hundreds == sevenHundreds) return "שת"_cp862;
    return "רת"_cp862;
}

// The standard Israeli keyboard: Latin key and the Hebrew letter on it.
// Q and W carry marks, not letters, on that layout and are left alone.
constexpr std::array<std::pair<char, std::string_view>, 27> israeliLayout{{
    {'e', "ק"_cp862}, {'r', "ר"_cp862}, {'t', "א"_cp862}, {'y', "ט"_cp862}, {'u', "ו"_cp862}, {'i', "ן"_cp862},
    {'o', "ם"_cp862}, {'p', "פ"_cp862}, {'a', "ש"_cp862}, {'s', "ד"_cp862}, {'d', "ג"_cp862}, {'f', "כ"_cp862},
    {'g', "ע"_cp862}, {'h', "י"_cp862}, {'j', "ח"_cp862}, {'k', "ל"_cp862}, {'l', "ך"_cp862}, {';', "ף"_cp862},
    {'z', "ז"_cp862}, {'x', "ס"_cp862}, {'c', "ב"_cp862}, {'v', "ה"_cp862}, {'b', "נ"_cp862}, {'n', "מ"_cp862},
    {'m', "צ"_cp862}, {',', "ת"_cp862}, {'.', "ץ"_cp862},
}};
}  // namespace

std::string hebrewDayNumeral(int day) {
    const std::string_view letters = DayLetters.at(static_cast<std::size_t>(day));
    if (day < firstTwoLetterDay || day % 10 == 0) return std::string(" ") + singleMark + std::string(letters);
    return std::string{letters[0], doubleMark, letters[1]};
}

std::string hebrewYearNumeral(int hebrewYear) {
    const int hundreds = hebrewYear / 100;
    const int rest = hebrewYear - 100 * hundreds;
    const std::string_view hundredsText = hundredsLetters(hundreds);
    if (rest == 0) return singleMark + std::string(hundredsText);
    if (rest % 10 == 0)
        return std::string(TensLetters[static_cast<std::size_t>(rest / 10)]) + doubleMark + std::string(hundredsText);
    // 15 and 16 are written 9 + 6 and 9 + 7, never with the letters of the Name.
    if (rest == 15 || rest == 16) {
        const std::string_view letters = DayLetters[static_cast<std::size_t>(rest)];
        return std::string{letters[0], doubleMark, letters[1]} + std::string(hundredsText);
    }
    return std::string(DayLetters[static_cast<std::size_t>(rest % 10)]) + doubleMark +
           std::string(TensLetters[static_cast<std::size_t>(rest / 10)]) + std::string(hundredsText);
}

std::uint8_t hebrewKeyFor(std::uint8_t key) {
    char latin = static_cast<char>(key);
    if (latin >= 'A' && latin <= 'Z') latin = static_cast<char>(latin - 'A' + 'a');
    for (const auto& [place, letter] : israeliLayout)
        if (place == latin) return static_cast<std::uint8_t>(letter[0]);
    return key;
}

std::uint8_t readAnswerKey(console::Terminal& console) {
    const std::uint8_t key = console.readKey();
    return hebrewSwitchOn(console) ? hebrewKeyFor(key) : key;
}

bool hebrewSupportPresent(const console::Terminal& console) { return console.hebrewDisplay(); }

bool hebrewSwitchOn(const console::Terminal& console) { return console.hebrewDisplay() && console.hebrewSwitch(); }

bool hebrewSupportEngage(console::Terminal& console, console::RunReport& report) {
    if (!hebrewSupportPresent(console)) {
        console.beep();
        console.clearScreen();
        console.screen().endLine().text(noHebrewSupportMessage).endLine();
        report.setExitStatus(1);  // a refusal to run is not a success
        return false;
    }
    console.setHebrewSwitch(true);
    return true;
}

void hebrewSupportRelease(console::Terminal& console) { console.setHebrewSwitch(false); }

}  // namespace hebrew

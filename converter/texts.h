// The wording and layout of one edition of the converter: names, answer keys,
// files, the banner, and a writer for every line whose words, pieces or
// columns differ between editions. The dialog steps (questions, checks,
// loops, beeps) are shared and call these; an edition supplies its own table.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "converter/core.h"

namespace converter {

// One banner line below the title: the text at a column, or an empty line
// when the column is 0.
struct BannerLine {
    int column = 0;
    std::string_view text;
};

// The facts of a Hebrew year as its dialog shows them, names already chosen.
struct YearFactsView {
    int hebrewYear = 0;
    int civilYear = 0;
    std::string_view roshHashanaWeekday;
    std::string_view pesachWeekday;
    int yearLength = 0;
};

struct ConverterTexts {
    using Channel = console::Channel;

    std::array<std::string_view, 7> weekdayNames;       // Sunday .. Shabbat
    std::array<std::string_view, 12> civilMonthNames;   // January .. December
    std::array<std::string_view, 14> hebrewMonthNames;  // by name index 1..14

    // Single-key answers: each byte of the text is an accepted key.
    std::string_view yesKeys;
    std::string_view hebrewSourceKeys;
    std::string_view civilSourceKeys;
    std::string_view moreKeys;
    // Keys that end the program at the closing question; empty means every
    // key but the more keys ends it, otherwise other keys beep and ask again.
    std::string_view exitKeys;

    // Display-support hooks, each may be null: engageSupport before the
    // first instructions question and before every direction question (when
    // it returns false the program ends there), releaseSupport on the way out.
    bool (*engageSupport)(console::Console&) = nullptr;
    void (*releaseSupport)(console::Console&) = nullptr;
    // Reads the key of a single-key answer; null reads it as typed.
    std::uint8_t (*readAnswer)(console::Console&) = nullptr;

    // Banner: the title in reverse video on row 5 at titleColumn, then the lines.
    std::string_view title;
    int titleColumn = 0;
    std::vector<BannerLine> bannerLines;

    // Instructions.
    std::string_view instructionsFile;
    void (*instructionsQuestion)(Channel&) = nullptr;  // after the beep and an empty line
    void (*pagePrompt)(Channel&) = nullptr;            // after an empty line; the pager then waits for a key

    // Program flow.
    void (*directionQuestion)(Channel&) = nullptr;  // after two empty lines
    void (*closingQuestion)(Channel&) = nullptr;    // after an empty line

    // Number questions: the writer prints the question's lead, then the
    // number entry shows its prompt (which the entry repeats after a refusal)
    // and "? ".
    void (*civilYearQuestion)(Channel&) = nullptr;  // after two empty lines
    std::string_view civilYearEntry;
    void (*civilYearOutOfRange)(Channel&, float year) = nullptr;  // after the beep and an empty line
    void (*civilYearLine)(Channel&, int year, bool leap) = nullptr;  // after the cleared screen and two empty lines
    void (*civilMonthLine)(Channel&, int month, std::string_view name) = nullptr;
    void (*civilMonthQuestion)(Channel&) = nullptr;  // after an empty line; repeated alone after a refusal
    std::string_view civilMonthEntry;
    void (*civilDayQuestion)(Channel&, std::string_view monthName) = nullptr;  // after an empty line
    std::string_view civilDayEntry;
    bool emptyLineAfterCivilDay = true;
    void (*civilDayInvalid)(Channel&, float day, std::string_view monthName, int length) = nullptr;
    void (*civilConfirm)(Channel&, int year, int day, std::string_view monthName) = nullptr;  // then one key
    void (*civilResult)(Channel&, const HebrewDate& date, std::string_view monthName,
                        std::string_view weekdayName) = nullptr;

    void (*hebrewYearQuestion)(Channel&) = nullptr;  // after two empty lines
    std::string_view hebrewYearEntry;
    void (*hebrewYearOutOfRange)(Channel&, float year) = nullptr;  // the beep follows
    void (*hebrewYearFacts)(Channel&, const YearFactsView& facts) = nullptr;
    void (*hebrewMonthLine)(Channel&, int position, std::string_view name, int length) = nullptr;
    void (*hebrewMonthQuestion)(Channel&, int monthCount) = nullptr;  // after an empty line
    std::string_view hebrewMonthEntry;
    void (*hebrewDayQuestion)(Channel&, std::string_view monthName) = nullptr;  // after an empty line
    std::string_view hebrewDayEntry;
    void (*hebrewDayInvalid)(Channel&, float day, std::string_view monthName, int hebrewYear, int length) = nullptr;
    void (*hebrewConfirm)(Channel&, int hebrewYear, int day, std::string_view monthName) = nullptr;
    // Whether a refused confirmation ends the line before the month list.
    bool endLineAfterHebrewRefusal = true;
    void (*hebrewResult)(Channel&, const CivilDate& date, std::string_view monthName,
                         std::string_view weekdayName) = nullptr;
};

// The English edition.
const ConverterTexts& englishTexts();

}  // namespace converter

// The wording and layout of one edition of the converter: names, answer keys,
// files, the banner, and a writer for every line whose words, pieces or
// columns differ between editions. The dialog steps (questions, checks,
// loops, beeps) are shared and call these; an edition supplies its own table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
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

// A member that an edition must give. It has no default and refuses null, so
// an edition that leaves out a text or a writer does not compile.
template <typename T>
class Required {
public:
    constexpr Required(T value) : value_(std::move(value)) {}
    template <typename U>
    requires(std::is_convertible_v<U, T> && !std::is_null_pointer_v<U>) constexpr Required(U value)
        : value_(std::move(value)) {}
    constexpr const T& operator*() const { return value_; }
    constexpr const T* operator->() const { return &value_; }
    constexpr operator const T&() const { return value_; }

private:
    T value_;
};

// A writer or hook: a plain function (or a lambda without captures) that an
// edition must give.
template <typename Result, typename... Args>
class Required<Result (*)(Args...)> {
public:
    using Function = Result (*)(Args...);
    template <typename U>
    requires(std::is_convertible_v<U, Function> && !std::is_null_pointer_v<U>) constexpr Required(U function)
        : function_(function) {}
    Result operator()(Args... args) const { return function_(std::forward<Args>(args)...); }

private:
    Function function_;
};

// Every member is required: the editions write them all, in this order, with
// designated initializers.
struct ConverterTexts {
    using Channel = console::Channel;
    using Writer = Required<void (*)(Channel&)>;

    Required<std::array<std::string_view, 7>> weekdayNames;       // Sunday .. Shabbat
    Required<std::array<std::string_view, 12>> civilMonthNames;   // January .. December
    Required<std::array<std::string_view, 14>> hebrewMonthNames;  // by name index 1..14

    // Single-key answers: each byte of the text is an accepted key.
    Required<std::string_view> yesKeys;
    Required<std::string_view> hebrewSourceKeys;
    Required<std::string_view> civilSourceKeys;
    Required<std::string_view> moreKeys;
    // Keys that end the program at the closing question; empty means every
    // key but the more keys ends it, otherwise other keys beep and ask again.
    Required<std::string_view> exitKeys;

    // Display support: engageSupport before the first instructions question
    // and before every direction question (when it returns false the program
    // ends there), releaseSupport on the way out.
    Required<bool (*)(console::Terminal&, console::RunReport&)> engageSupport;
    Required<void (*)(console::Terminal&)> releaseSupport;
    // Reads the key of a single-key answer.
    Required<std::uint8_t (*)(console::Terminal&)> readAnswer;

    // Banner: the title in reverse video on row 5 at titleColumn, then the lines.
    Required<std::string_view> title;
    Required<int> titleColumn;
    Required<std::vector<BannerLine>> bannerLines;

    // Instructions.
    Required<std::string_view> instructionsFile;
    Writer instructionsQuestion;  // after the beep and an empty line
    Writer pagePrompt;            // after an empty line; the pager then waits for a key

    // Program flow.
    Writer directionQuestion;  // after two empty lines
    Writer closingQuestion;    // after an empty line

    // Number questions: the writer prints the question's lead, then the
    // number entry shows its prompt (which the entry repeats after a refusal)
    // and "? ".
    Writer civilYearQuestion;  // after two empty lines
    Required<std::string_view> civilYearEntry;
    Required<void (*)(Channel&, float year)> civilYearOutOfRange;     // after the beep and an empty line
    Required<void (*)(Channel&, int year, bool leap)> civilYearLine;  // after the cleared screen and two empty lines
    Required<void (*)(Channel&, int month, std::string_view name)> civilMonthLine;
    Writer civilMonthQuestion;  // after an empty line; repeated alone after a refusal
    Required<std::string_view> civilMonthEntry;
    Required<void (*)(Channel&, std::string_view monthName)> civilDayQuestion;  // after an empty line
    Required<std::string_view> civilDayEntry;
    Required<bool> emptyLineAfterCivilDay;
    Required<void (*)(Channel&, float day, std::string_view monthName, int length)> civilDayInvalid;
    Required<void (*)(Channel&, int year, int day, std::string_view monthName)> civilConfirm;  // then one key
    Required<void (*)(Channel&, const HebrewDay& found, std::string_view monthName, std::string_view weekdayName)>
        civilResult;

    Writer hebrewYearQuestion;  // after two empty lines
    Required<std::string_view> hebrewYearEntry;
    Required<void (*)(Channel&, float year)> hebrewYearOutOfRange;  // the beep follows
    Required<void (*)(Channel&, const YearFactsView& facts)> hebrewYearFacts;
    Required<void (*)(Channel&, int position, std::string_view name, int length)> hebrewMonthLine;
    Required<void (*)(Channel&, int monthCount)> hebrewMonthQuestion;  // after an empty line
    Required<std::string_view> hebrewMonthEntry;
    Required<void (*)(Channel&, std::string_view monthName)> hebrewDayQuestion;  // after an empty line
    Required<std::string_view> hebrewDayEntry;
    Required<void (*)(Channel&, float day, std::string_view monthName, int hebrewYear, int length)> hebrewDayInvalid;
    Required<void (*)(Channel&, int hebrewYear, int day, std::string_view monthName)> hebrewConfirm;
    // Whether a refused confirmation ends the line before the month list.
    Required<bool> endLineAfterHebrewRefusal;
    Required<void (*)(Channel&, const calendar::CivilDate& date, std::string_view monthName,
                      std::string_view weekdayName)>
        hebrewResult;
};

// The English edition.
const ConverterTexts& englishTexts();

}  // namespace converter

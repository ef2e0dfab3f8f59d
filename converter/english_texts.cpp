// The words and layout of the English converter.
#include "calendar/date_words.h"
#include "converter/texts.h"

namespace converter {

namespace {
using console::Channel;

// Questions print through the channel, with tab columns centring them on the 80-column screen.
void instructionsQuestion(Channel& s) {
    s.tab(10).text("Do you need instructions on how to operate this program Y/N").endLine();
}
void pagePrompt(Channel& s) { s.text("Press any key to continue......").endLine(); }
void directionQuestion(Channel& s) {
    s.tab(12).text("Source date is Jewish Calendar date (H)   Civil date (C) ").endLine();
}
void closingQuestion(Channel& s) { s.text("More (1)   Exit(2) ").endLine(); }

// Only moves to column 16. The question itself is the civilYearEntry prompt, which inputNumber
// shows.
void civilYearQuestion(Channel& s) { s.tab(16); }
void civilYearOutOfRange(Channel& s, float year) { s.number(year).text(" is out of range").endLine(); }
void civilYearLine(Channel& s, int year, bool leap) {
    // The year is printed with number, which takes a float, so the whole number is converted
    // first.
    s.number(static_cast<float>(year))
        .text(leap ? " = leap year of 366 days" : " = normal year of 365 days.")
        .endLine();
}
void civilMonthLine(Channel& s, int month, std::string_view name) {
    s.number(static_cast<float>(month)).text(" - ").text(name).endLine();
}
void civilDayQuestion(Channel& s, std::string_view monthName) {
    // The prompt text comes from the edition. No line end follows, so the entry is typed on the
    // same line.
    s.text("Which day of ").text(monthName).text(" (if after dark then enter next day) ");
}
void civilDayInvalid(Channel& s, float day, std::string_view monthName, int length) {
    s.number(day)
        .text(" is not valid. ")
        .text(monthName)
        .text(" has only ")
        .number(static_cast<float>(length))
        .text(" days! Do over.")
        .endLine();
}
void civilConfirm(Channel& s, int year, int day, std::string_view monthName) {
    // The day and the year are printed with number straight after the month name, and no
    // separating text is added here.
    s.text("Confirm ").text(monthName).number(static_cast<float>(day)).number(static_cast<float>(year)).text(" Y/N ");
}
// The Hebrew month name comes from the caller, which looks it up by the found month, not by its
// place in the year.
void civilResult(Channel& s, const HebrewDay& found, std::string_view monthName, std::string_view weekdayName) {
    s.text("Corresponds to = ")
        .text(monthName)
        .number(static_cast<float>(found.date.day))
        .number(static_cast<float>(found.year))
        .text("  ")
        .text(weekdayName);
}

void hebrewYearQuestion(Channel& s) { s.tab(10); }
// The range shown in the text is fixed wording and matches firstHebrewYear and lastHebrewYear.
void hebrewYearOutOfRange(Channel& s, float year) { s.number(year).text(" is out of range 5344-5860").endLine(); }
void hebrewYearFacts(Channel& s, const YearFactsView& f) {
    // A Hebrew year runs from the autumn of Y into Y + 1, so both civil years are shown.
    s.number(static_cast<float>(f.hebrewYear))
        .text("  = (")
        .number(static_cast<float>(f.civilYear))
        .text("/")
        .number(static_cast<float>(f.civilYear + 1))
        .text(") Rosh Hashana on ")
        .text(f.roshHashanaWeekday)
        .text(". Year =")
        .number(static_cast<float>(f.yearLength))
        .text(" days.")
        .endLine();
    s.tab(27).text("Pesach on ").text(f.pesachWeekday).endLine();
}
// The tab to column 15 lines up the month lengths after names of different widths.
void hebrewMonthLine(Channel& s, int position, std::string_view name, int length) {
    s.number(static_cast<float>(position))
        .text(" - ")
        .text(name)
        .tab(15)
        .text(" - ")
        .number(static_cast<float>(length))
        .text(" days")
        .endLine();
}
// The upper bound printed is the year's month count, which is larger in a leap year.
void hebrewMonthQuestion(Channel& s, int monthCount) {
    s.text("Which month (1 -").number(static_cast<float>(monthCount)).text(")  ");
}
void hebrewDayQuestion(Channel& s, std::string_view monthName) {
    s.text("Which day of ").text(monthName).text(" (if before midnight enter previous day) ");
}
void hebrewDayInvalid(Channel& s, float day, std::string_view monthName, int hebrewYear, int length) {
    s.number(day)
        .text(" is not valid. ")
        .text(monthName)
        .number(static_cast<float>(hebrewYear))
        .text(" only ")
        .number(static_cast<float>(length))
        .text(" days! Do over.")
        .endLine();
}
void hebrewConfirm(Channel& s, int hebrewYear, int day, std::string_view monthName) {
    s.text("Confirm ")
        .text(monthName)
        .number(static_cast<float>(day))
        .number(static_cast<float>(hebrewYear))
        .text(" Y/N ");
}
void hebrewResult(Channel& s, const calendar::CivilDate& date, std::string_view monthName,
                  std::string_view weekdayName) {
    s.text("Corresponds to = ")
        .text(monthName)
        .number(static_cast<float>(date.day))
        .number(static_cast<float>(date.year))
        .text("  ")
        .text(weekdayName);
}

// Builds the English edition. Its lambdas accept every run, release nothing and read one key per
// answer.
ConverterTexts makeEnglishTexts() {
    return {
        .weekdayNames = {{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Shabbat"}},
        .civilMonthNames = {{"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
                             "OCTOBER", "NOVEMBER", "DECEMBER"}},
        .hebrewMonthNames = calendar::EnglishMonthCapitals,
        .yesKeys = "Yy",
        .hebrewSourceKeys = "Hh",
        .civilSourceKeys = "Cc",
        .moreKeys = "1",
        .exitKeys = "",
        .engageSupport = [](console::Terminal&, console::RunReport&) { return true; },
        .releaseSupport = [](console::Terminal&) {},
        .readAnswer = [](console::Terminal& console) { return console.readKey(); },
        .title = " CALVERTA ",
        .titleColumn = 35,
        .bannerLines = {{
            {},
            {20, "Hebrew to Civil & Civil to Hebrew Calendars"},
            {},
            {20, "One date at a time, with the weekday and the year"},
            {},
            {},
            {15, "Dedicated to all who count the days"},
            {},
            {16, "of the weeks, the months and the years,"},
            {24, "from one festival"},
            {34, "to the next."},
            {},
            {},
            {},
            {12, "Valid from January 1,1584 to February 28,2100 (5344-5860)"},
        }},
        .instructionsFile = "TARINST",
        .instructionsQuestion = instructionsQuestion,
        .pagePrompt = pagePrompt,
        .directionQuestion = directionQuestion,
        .closingQuestion = closingQuestion,
        .civilYearQuestion = civilYearQuestion,
        .civilYearEntry = "Which year (1584 to 2099)",
        .civilYearOutOfRange = civilYearOutOfRange,
        .civilYearLine = civilYearLine,
        .civilMonthLine = civilMonthLine,
        .civilMonthQuestion = [](Channel&) {},
        .civilMonthEntry = "Which month (1-12) ",
        .civilDayQuestion = civilDayQuestion,
        .civilDayEntry = "",
        .emptyLineAfterCivilDay = true,
        .civilDayInvalid = civilDayInvalid,
        .civilConfirm = civilConfirm,
        .civilResult = civilResult,
        .hebrewYearQuestion = hebrewYearQuestion,
        .hebrewYearEntry = "Which Jewish year (5344 to 5860)",
        .hebrewYearOutOfRange = hebrewYearOutOfRange,
        .hebrewYearFacts = hebrewYearFacts,
        .hebrewMonthLine = hebrewMonthLine,
        .hebrewMonthQuestion = hebrewMonthQuestion,
        .hebrewMonthEntry = "",
        .hebrewDayQuestion = hebrewDayQuestion,
        .hebrewDayEntry = "",
        .hebrewDayInvalid = hebrewDayInvalid,
        .hebrewConfirm = hebrewConfirm,
        .endLineAfterHebrewRefusal = true,
        .hebrewResult = hebrewResult,
    };
}
}  // namespace

// Built on the first call and shared by every later call.
const ConverterTexts& englishTexts() {
    static const ConverterTexts texts = makeEnglishTexts();
    return texts;
}

}  // namespace converter

// The words and layout of the Hebrew converter. Every line is printed as
// pieces from left to right, so the piece read last comes first; numbers are
// in the number form (a blank before, a blank after).
#include "converter_heb/hebrew_texts.h"

#include <cstddef>

namespace converter_heb {

namespace {
using console::Channel;
using calendar::CivilDate;
using converter::HebrewDay;
using converter::YearFactsView;

// The blanks before a number entry or a key read place its "? " or cursor
// one column further on.
constexpr std::string_view blanks(std::size_t count) {
    // substr clamps its count, so a count longer than `many` gives all of it.
    constexpr std::string_view many = "                                        ";
    return many.substr(0, count);
}
constexpr std::string_view civilYearBlanks = blanks(35);
constexpr std::string_view civilMonthBlanks = blanks(33);
constexpr std::string_view civilDayBlanks = blanks(5);
constexpr std::string_view hebrewYearBlanks = blanks(40);
constexpr std::string_view hebrewMonthBlanks = blanks(40);
constexpr std::string_view hebrewDayBlanks = blanks(25);
constexpr std::string_view confirmBlanks = blanks(35);

// The month list's pointer, the character of code 27.
constexpr std::string_view leftArrow = "←"_cp862;
// "The corresponding date =", ending both result lines.
constexpr std::string_view correspondingDate = " = ליבקמה ךיראתה"_cp862;
// "in", the prefix of the month's name in a date.
constexpr std::string_view in = "ב"_cp862;

// Years, days and lengths go through the Channel's float number form.
Channel& number(Channel& s, int value) { return s.number(static_cast<float>(value)); }

void instructionsQuestion(Channel& s) { s.tab(20).text("(ל/כ) ?הלעפהה ינפל הכרדה לבקל ךנוצרב םאה"_cp862).endLine(); }
void pagePrompt(Channel& s) { s.tab(30).text(pageContinuePrompt).endLine(); }
void directionQuestion(Channel& s) {
    s.tab(11).text("(ע/א שקה) ?(ע) ירבע וא (א) יחרזא אוה ךדיבש ירוקמה ךיראתה םאה"_cp862).endLine();
}
void closingQuestion(Channel& s) { s.tab(32).text("(2) תאצל    (1) דוע"_cp862).endLine(); }

void civilYearQuestion(Channel& s) { s.tab(50).text("(2099 - 1584) הנשה תא ןייצ"_cp862).endLine(); }
void civilYearOutOfRange(Channel& s, float year) { s.tab(30).text("םוחתל ץוחמ "_cp862).number(year).endLine(); }
// The year is printed last, so it sits at the right end of the line and is read first.
void civilYearLine(Channel& s, int year, bool leap) {
    // The last word of the leap-year text is misspelt on purpose: the line is shown exactly so.
    s.tab(27).text(leap ? "םיםי 366 לש השובכ הנש = "_cp862 : "םימי 365 לש הטושפ הנש = "_cp862);
    number(s, year).endLine();
}
void civilMonthLine(Channel& s, int month, std::string_view name) {
    // The name is written first, so the month's number ends up at the right of the line.
    number(s.tab(34).text(name).text(" - "), month).endLine();
}
void civilMonthQuestion(Channel& s) { s.tab(40).text("(12-1) שדוחה 'סמ ןייצ"_cp862).endLine(); }
void civilDayQuestion(Channel& s, std::string_view monthName) {
    // The month name is placed between two fixed pieces; the piece printed last is read first.
    s.tab(6)
        .text("(31-1) ותרחומל (1+) העיקשה ירחאל םא  - "_cp862)
        .text(monthName)
        .text(" שדוחב םוי הזיא ןייצ"_cp862)
        .endLine();
}
void civilDayInvalid(Channel& s, float day, std::string_view monthName, int length) {
    // The month's length is printed before the refused day, so reading from the right the day
    // comes first and the length last.
    number(s.text("!רוזח .םוי "_cp862), length)
        .text(" ןב אוה "_cp862)
        .text(monthName)
        .text("! ףקת אל "_cp862)
        .number(day)
        .endLine();
}
void civilConfirm(Channel& s, int year, int day, std::string_view monthName) {
    // The line ends after the question and the blanks begin the next one, so the key that is then
    // read echoes at the cursor past confirmBlanks.
    number(number(s.tab(45), year), day).text(monthName).text("   (ל/כ) רשא"_cp862).endLine().text(confirmBlanks);
}
void civilResult(Channel& s, const HebrewDay& found, std::string_view monthName, std::string_view weekdayName) {
    // The result starts with endLine() so it does not continue the key's line, and it leaves its
    // own line open. Reading from the right: the date phrase, the weekday, the day, "in" with the
    // month, and then the year.
    number(number(s.endLine(), found.year).text(monthName).text(in), found.date.day)
        .text(" ")
        .text(weekdayName)
        .text(correspondingDate);
}

void hebrewYearQuestion(Channel& s) { s.tab(45).text("? (5860 - 5344) הריצי תנש ןייצ"_cp862).endLine(); }
void hebrewYearOutOfRange(Channel& s, float year) {
    s.tab(20).text("!רוזח  .(5860 - 5344) לש םוחתב אל"_cp862).number(year).endLine();
}
void hebrewYearFacts(Channel& s, const YearFactsView& f) {
    // There is no tab, so the line starts at column 0. Reading from the right: the Hebrew year,
    // the civil years civilYear/civilYear+1 (for example 2024/2025), Rosh Hashana's weekday, the
    // year's length, and Pesach's weekday.
    s.text(f.pesachWeekday).text("ב לח חספ 'א .םוי"_cp862);
    number(s, f.yearLength).text("לש הנש. "_cp862).text(f.roshHashanaWeekday).text("ב לח הנשה שאר .("_cp862);
    number(number(s, f.civilYear).text("/"), f.civilYear + 1).text(") =");
    number(s, f.hebrewYear).endLine();
}
void hebrewMonthLine(Channel& s, int position, std::string_view name, int length) {
    // tab(48) puts the month's position at the right end, with the arrow pointing left from it
    // towards the name and length.
    number(s.tab(30).text("םוי"_cp862), length).text(" = ").text(name).text(" ").text(leftArrow).tab(48);
    number(s, position).endLine();
}
void hebrewMonthQuestion(Channel& s, int monthCount) {
    // With monthCount 13 the range shows as "(13-1)" in visual order, read right to left as 1 to
    // 13.
    number(s.tab(40).text("? ("), monthCount).text("-1) שדוחה 'סמ ןייצ"_cp862).endLine();
}
void hebrewDayQuestion(Channel& s, std::string_view monthName) {
    s.tab(35).text(monthName).text("ב םוי הזיא (-1 םדוק םוי סנכה תוצח ינפלל)"_cp862).endLine();
}
// The Hebrew year is not shown in this edition, so its parameter has no name.
void hebrewDayInvalid(Channel& s, float day, std::string_view monthName, int, int length) {
    number(s.text("!רוזח .םוי"_cp862), length)
        .text("ןב אוה "_cp862)
        .text(monthName)
        .text("! ףקת אל "_cp862)
        .number(day)
        .endLine();
}
void hebrewConfirm(Channel& s, int hebrewYear, int day, std::string_view monthName) {
    // The same layout as civilConfirm: the question ends its line and confirmBlanks place the
    // cursor for the key.
    number(number(s.tab(45), hebrewYear).text(monthName).text("ב "_cp862), day)
        .text(" (ל/כ) רשא"_cp862)
        .endLine()
        .text(confirmBlanks);
}
void hebrewResult(Channel& s, const CivilDate& date, std::string_view monthName, std::string_view weekdayName) {
    number(number(s.endLine(), date.year).text(monthName).text(in), date.day)
        .text(" ")
        .text(weekdayName)
        .text(correspondingDate);
}

// Sunday .. Shabbat, without the empty entry 0 of the numbered list.
constexpr std::array<std::string_view, 7> weekdayNames() {
    // hebrew::HebrewWeekdayNames keeps entry 0 empty, so entries 1..7 shift down into slots 0..6
    // as ConverterTexts expects.
    std::array<std::string_view, 7> names{};
    for (std::size_t weekday = 1; weekday <= names.size(); ++weekday)
        names[weekday - 1] = hebrew::HebrewWeekdayNames[weekday];
    return names;
}

converter::ConverterTexts makeHebrewTexts() {
    // Designated initializers must follow the member order of ConverterTexts, and each Required
    // member has to be given.
    return {
        .weekdayNames = weekdayNames(),
        .civilMonthNames = CivilMonthNames,
        .hebrewMonthNames = HebrewMonthNames,
        .yesKeys = yesKey,
        .hebrewSourceKeys = hebrewSourceKey,
        .civilSourceKeys = civilSourceKey,
        .moreKeys = "1",
        .exitKeys = "2",
        .engageSupport = hebrew::hebrewSupportEngage,
        .releaseSupport = hebrew::hebrewSupportRelease,
        .readAnswer = hebrew::readAnswerKey,
        .title = " CALVERTA ",
        .titleColumn = 33,
        .bannerLines = {{
            {},
            {20, "ירבעל יחרזאהמ וא יחרזאל ירבעה ךיראתהמ"_cp862},
            {},
            {13, "הנשה יטרפו עובשב םויה םע ,םעפ לכב דחא ךיראת"_cp862},
            {},
            {},
            {20, "םימיה תא םינומה לכל שדקומ"_cp862},
            {},
            {13, ",םינשהו םישדוחה ,תועובשה לש"_cp862},
            {24, "דחא דעוממ"_cp862},
            {32, ".והנשמל"_cp862},
            {},
            {},
            {30, "חווטב ךיראת לכל ןוכנ"_cp862},
            {1, "  (5344-5860) ס~תת'ה ןיבו ד~מש'ה ןיב (2100 ,28 ראורבפ דע 1584 ,1 ראונימ)"_cp862},
        }},
        .instructionsFile = "HTARINST",
        .instructionsQuestion = instructionsQuestion,
        .pagePrompt = pagePrompt,
        .directionQuestion = directionQuestion,
        .closingQuestion = closingQuestion,
        .civilYearQuestion = civilYearQuestion,
        .civilYearEntry = civilYearBlanks,
        .civilYearOutOfRange = civilYearOutOfRange,
        .civilYearLine = civilYearLine,
        .civilMonthLine = civilMonthLine,
        .civilMonthQuestion = civilMonthQuestion,
        .civilMonthEntry = civilMonthBlanks,
        .civilDayQuestion = civilDayQuestion,
        .civilDayEntry = civilDayBlanks,
        .emptyLineAfterCivilDay = false,
        .civilDayInvalid = civilDayInvalid,
        .civilConfirm = civilConfirm,
        .civilResult = civilResult,
        .hebrewYearQuestion = hebrewYearQuestion,
        .hebrewYearEntry = hebrewYearBlanks,
        .hebrewYearOutOfRange = hebrewYearOutOfRange,
        .hebrewYearFacts = hebrewYearFacts,
        .hebrewMonthLine = hebrewMonthLine,
        .hebrewMonthQuestion = hebrewMonthQuestion,
        .hebrewMonthEntry = hebrewMonthBlanks,
        .hebrewDayQuestion = hebrewDayQuestion,
        .hebrewDayEntry = hebrewDayBlanks,
        .hebrewDayInvalid = hebrewDayInvalid,
        .hebrewConfirm = hebrewConfirm,
        // The month list that follows a refusal starts at column 30, left of the
        // cursor on the line of blanks, and so begins a new line by itself.
        .endLineAfterHebrewRefusal = false,
        .hebrewResult = hebrewResult,
    };
}
}  // namespace

const converter::ConverterTexts& hebrewTexts() {
    // The function-local static is built once, on the first call, and the returned reference stays
    // valid to the end of the program.
    static const converter::ConverterTexts texts = makeHebrewTexts();
    return texts;
}

}  // namespace converter_heb

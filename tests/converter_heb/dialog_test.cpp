/*
 * Drives the Hebrew edition of the converter by typing keys into an in-memory code page 862
 * console, then comparing the transcript, screen rows, cell colours, beep count and history of the
 * Hebrew switch with expected text. Every key a run needs is typed before that run starts, and
 * several tests check afterward that none were left unread. The dialog tests call runCivilToHebrew
 * and runHebrewToCivil directly. The flow and instructions tests call runConverter with the same
 * console for all three consoles. BeepMarkingDevice forwards each call to an inner MemoryDevice
 * and also writes "\a" into the transcript, so a test can see where each beep falls among the
 * lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "memory_console.h"
#include "converter/converter.h"
#include "converter_heb/hebrew_texts.h"
#include "test_text.h"

using namespace converter_heb;
using console::CodePage;

using test_text::countOf;
using test_text::HasSubstr;

namespace {

// Every run in this file uses these Hebrew texts.
const converter::ConverterTexts& texts = hebrewTexts();

// Keys typed as code page 862 bytes.
const std::string yes(yesKey);
const std::string civil(civilSourceKey);
const std::string hebrewSource(hebrewSourceKey);
// The _cp862 suffix makes this the code page byte for the letter, so it can be typed like the
// other keys.
const std::string no = std::string("ל"_cp862);

// The transcript is UTF-8, while files and name tables hold code page bytes, so those bytes are
// converted before they are compared.
std::string utf8(std::string_view bytes) { return console::toUtf8(CodePage::pc862, bytes); }
// Column positions matter in every expected line, so lines are built as a count of blanks followed
// by text.
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The questions as the transcript shows them, with the blanks before them.
const std::string instructionsQuestion = sp(19) + "(ל/כ) ?הלעפהה ינפל הכרדה לבקל ךנוצרב םאה";
const std::string directionQuestion = sp(10) + "(ע/א שקה) ?(ע) ירבע וא (א) יחרזא אוה ךדיבש ירוקמה ךיראתה םאה";
const std::string closingQuestion = sp(31) + "(2) תאצל    (1) דוע";
const std::string pagePrompt = sp(29) + ".....ךישמהל תוא לכ שקה";
// Shown in Latin letters, since it appears only when the device has no Hebrew display.
const std::string refusal = "Load hebrew support from DOS and run again. This program requires Hebrew";

// A memory console in code page 862, with short accessors for the transcript and the beep count it
// records.
struct HebrewConsole : console::MemoryConsole {
    HebrewConsole() : MemoryConsole(CodePage::pc862) {}
    const std::string& transcript() { return device().transcript; }
    int beeps() { return device().beeps; }
};

// A memory device that also marks every beep in the transcript with "\a",
// to show where a beep falls among the lines.
class BeepMarkingDevice final : public console::Device {
public:
    // Holds the queued keys, the transcript and the beep count; every override below forwards to
    // it.
    console::MemoryDevice inner{CodePage::pc862};

    void shownText(int row, int column, std::string_view bytes, std::uint8_t fg, std::uint8_t bg) override {
        inner.shownText(row, column, bytes, fg, bg);
    }
    void endedLine() override { inner.endedLine(); }
    void scrolled() override { inner.scrolled(); }
    void cleared() override { inner.cleared(); }
    void located(int row, int column) override { inner.located(row, column); }
    void beeped() override {
        inner.beeped();
        // Added right after the inner beep, so the mark stands exactly where the beep happened
        // among the written lines.
        inner.transcript += "\a";
    }
    std::uint8_t readKey() override { return inner.readKey(); }
    std::optional<std::uint8_t> pollKey() override { return inner.pollKey(); }
    void printerWrite(std::string_view bytes) override { inner.printerWrite(bytes); }
    void numLockChanged(bool on) override { inner.numLockChanged(on); }
    void hebrewSwitchChanged(bool on) override { inner.hebrewSwitchChanged(on); }
    // Always reports a Hebrew display, so the converter goes on to the dialogs.
    bool hasHebrewDisplay() const override { return true; }
};

struct BeepMarkingConsole {
    BeepMarkingDevice* device = nullptr;
    std::unique_ptr<console::Console> console;
    // Keys are queued on the inner device before the console takes ownership of it.
    explicit BeepMarkingConsole(std::string_view keys) {
        auto owned = std::make_unique<BeepMarkingDevice>();
        // The raw pointer is taken before the move; afterward it still points at the device, which
        // the console now owns.
        device = owned.get();
        for (char key : keys) device->inner.keys.push_back(static_cast<std::uint8_t>(key));
        console = std::make_unique<console::Console>(
            std::move(owned), CodePage::pc862, files::FilePlaces{std::filesystem::temp_directory_path(), {}, {}, {}});
    }
    const std::string& transcript() const { return device->inner.transcript; }
};

}  // namespace

// ---- The two dialogs, line by line ----

TEST(CivilDialog, LinesAndColumns) {
    HebrewConsole memory;
    // Year, month, day and the confirming key: a run without any refusal.
    memory.type("2023\r9\r16\r" + yes);
    converter::runCivilToHebrew(memory.console(), texts);
    std::string expected = "\n\n" + sp(49) + "(2099 - 1584) הנשה תא ןייצ\n" + sp(35) + "? 2023\n" + "\n\n" + sp(26) +
                           "םימי 365 לש הטושפ הנש =  2023 \n\n";
    const char* months[] = {"  ראוני", " ראורבפ", "    סרמ", "  לירפא", "    יאמ", "   ינוי",
                            "   ילוי", " טסוגוא", " רבמטפס", "רבוטקוא", " רבמבונ", "  רבמצד"};
    // Each month line has 33 blanks, the padded name, " - ", a blank, the number and a trailing
    // blank, for example " 9 " for month 9.
    for (int m = 1; m <= 12; ++m) expected += sp(33) + months[m - 1] + " - " + " " + std::to_string(m) + " \n";
    expected += "\n" + sp(39) + "(12-1) שדוחה 'סמ ןייצ\n" + sp(33) + "? 9\n\n" + sp(5) +
                "(31-1) ותרחומל (1+) העיקשה ירחאל םא  -  רבמטפס שדוחב םוי הזיא ןייצ\n" + sp(5) +
                "? 16\n" +  // no empty line after the day
                sp(44) + " 2023  16  רבמטפס   (ל/כ) רשא\n" + sp(35) + "\n" + " 5784   ירשתב 1  תבש = ליבקמה ךיראתה";
    EXPECT_EQ(memory.transcript(), expected);
    // The first line of the month list: the name at column 34, " - ", the number.
    EXPECT_THAT(memory.transcript(), HasSubstr("\n" + sp(33) + "  ראוני" + " - " + " 1 " + "\n"));
    // Valid input produces no beep.
    EXPECT_EQ(memory.beeps(), 0);
}

TEST(HebrewDialog, LinesAndColumns) {
    HebrewConsole memory;
    memory.type("5784\r8\r15\r" + yes);
    converter::runHebrewToCivil(memory.console(), texts);
    std::string expected = "\n\n" + sp(44) + "? (5860 - 5344) הריצי תנש ןייצ\n" + sp(40) + "? 5784\n\n" +
                           "'ג םויב לח חספ 'א .םוי 383 לש הנש. תבשב לח הנשה שאר .( 2023 / 2024 ) = 5784 \n\n";
    const char* months[] = {"  ירשת", "  ןושח", "  ולסכ", "   תבט", "   טבש", "'א רדא", "'ב רדא",
                            "  ןסינ", "  רייא", "  ןויס", "  זומת", "    בא", "  לולא"};
    // Day counts for each of the 13 positions of 5784, a leap year of 383 days as the expected
    // header states.
    const int lengths[] = {30, 29, 29, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29};
    for (int p = 1; p <= 13; ++p)
        expected += sp(29) + "םוי " + std::to_string(lengths[p - 1]) + "  = " + months[p - 1] + " ← " +
                    std::to_string(p) + " \n";
    expected += "\n" + sp(39) + "? ( 13 -1) שדוחה 'סמ ןייצ\n" + sp(40) + "? 8\n\n" + sp(34) +
                "  ןסינב םוי הזיא (-1 םדוק םוי סנכה תוצח ינפלל)\n" + sp(25) + "? 15\n\n" + sp(44) +
                " 5784   ןסינב  15  (ל/כ) רשא\n" + sp(35) + "\n" + " 2024   לירפאב 23  'ג םוי = ליבקמה ךיראתה";
    EXPECT_EQ(memory.transcript(), expected);
    // The pointer of the list is the byte 27 of the code page, in column 47.
    int arrows = 0;
    // rowText is indexed from 0, so index 46 is column 47.
    for (int row = 1; row <= 25; ++row) arrows += memory.console().rowText(row)[46] == '\x1b';
    EXPECT_GT(arrows, 0);
}

TEST(CivilDialog, RefusedConfirmationShowsTheMonthsRightBelowTheBlanks) {
    HebrewConsole memory;
    // After the refusal only the month and the day are typed again: the year is kept, and the year
    // question is expected just once.
    memory.type("2024\r4\r23\r" + no + "4\r23\r" + yes);
    converter::runCivilToHebrew(memory.console(), texts);
    EXPECT_THAT(memory.transcript(), HasSubstr("(ל/כ) רשא\n" + sp(35) + "\n" + sp(33) + "  ראוני -  1 \n"));
    EXPECT_EQ(countOf(memory.transcript(), "  ראוני -  1 "), 2);
    EXPECT_EQ(countOf(memory.transcript(), "הנשה תא ןייצ"), 1);
    EXPECT_TRUE(memory.transcript().ends_with(" 5784   ןסינב 15  'ג םוי = ליבקמה ךיראתה"));
}

TEST(HebrewDialog, RefusedConfirmationStartsTheListOnANewLine) {
    // The list's first line stands at column 30, left of the cursor on the
    // line of blanks, so it begins a new line without an empty one.
    HebrewConsole memory;
    memory.type("5785\r1\r1\r" + no + "1\r1\r" + yes);
    converter::runHebrewToCivil(memory.console(), texts);
    EXPECT_THAT(memory.transcript(), HasSubstr("(ל/כ) רשא\n" + sp(35) + "\n" + sp(29) + "םוי 30  =   ירשת ← 1 \n"));
    EXPECT_EQ(countOf(memory.transcript(), "  ירשת ← 1 "), 2);
    EXPECT_TRUE(memory.transcript().ends_with(" 2024 רבוטקואב 3  'ה םוי = ליבקמה ךיראתה"));
}

TEST(CivilDialog, YearMonthAndDayRefusals) {
    HebrewConsole memory;
    // Six refusals are typed: a non-number, years 1583 and 2100, months 13 and 0, and February 29
    // of 1900. Accepted answers follow each of them, but only four beeps are expected.
    memory.type("abc\r1583\r2100\r1900\r13\r0\r2\r29\r28\r" + yes);
    converter::runCivilToHebrew(memory.console(), texts);
    const std::string& t = memory.transcript();
    // A non-number: the entry repeats itself with its blanks.
    EXPECT_THAT(t, HasSubstr(sp(35) + "? abc\n?Redo from start\n" + sp(35) + "? 1583\n"));
    EXPECT_THAT(t, HasSubstr(sp(35) + "? 1583\n\n" + sp(29) + "םוחתל ץוחמ  1583 \n\n\n"));
    EXPECT_THAT(t, HasSubstr(sp(29) + "םוחתל ץוחמ  2100 \n"));
    EXPECT_THAT(t, HasSubstr(sp(26) + "םימי 365 לש הטושפ הנש =  1900 \n"));
    // A month out of range asks again with the question alone.
    const std::string monthQuestion = sp(39) + "(12-1) שדוחה 'סמ ןייצ\n";
    EXPECT_THAT(t, HasSubstr(monthQuestion + sp(33) + "? 13\n" + monthQuestion + sp(33) + "? 0\n" + monthQuestion +
                             sp(33) + "? 2\n\n"));
    // February 29 of 1900: the message, then the day question after an empty line.
    EXPECT_THAT(t, HasSubstr(sp(5) + "? 29\n" + "!רוזח .םוי  28  ןב אוה  ראורבפ! ףקת אל  29 \n\n" + sp(5) + "(31-1)"));
    EXPECT_EQ(memory.beeps(), 4);
    // The final answer, February 28 of 1900, converts to a day in Hebrew year 5660.
    EXPECT_TRUE(t.ends_with(" 5660 'א רדאב 29  'ד םוי = ליבקמה ךיראתה"));
}

TEST(CivilDialog, LeapYearLineKeepsItsStoredSpelling) {
    HebrewConsole memory;
    memory.type("2000\r2\r29\r" + yes);
    converter::runCivilToHebrew(memory.console(), texts);
    // The expected leap-year line is compared byte for byte with the stored text, so its spelling
    // is kept as it is stored.
    EXPECT_THAT(memory.transcript(), HasSubstr(sp(26) + "םיםי 366 לש השובכ הנש =  2000 \n"));
    EXPECT_THAT(memory.transcript(), HasSubstr(" 2000  29 " + std::string(" ראורבפ") + "   (ל/כ) רשא"));
}

TEST(HebrewDialog, MonthAndDayRefusals) {
    HebrewConsole memory;
    // Month 13 is refused in common year 5785. Position 3 is then accepted, day 31 refused and 30
    // accepted.
    memory.type("5785\r13\r3\r31\r30\r" + yes);
    converter::runHebrewToCivil(memory.console(), texts);
    const std::string& t = memory.transcript();
    // Month 13 of a common year: the beep and the whole list again.
    EXPECT_THAT(
        t, HasSubstr(sp(39) + "? ( 12 -1) שדוחה 'סמ ןייצ\n" + sp(40) + "? 13\n" + sp(29) + "םוי 30  =   ירשת ← 1 \n"));
    // Only one beep is expected, so the refused day prints its message without beeping.
    EXPECT_EQ(memory.beeps(), 1);
    EXPECT_THAT(t, HasSubstr(sp(29) + "םוי 30  =   ןושח ← 2 \n"));
    // Kislev of 5785 has 30 days: 31 is refused, 30 converts.
    EXPECT_THAT(t, HasSubstr(sp(25) + "? 31\n\n" + "!רוזח .םוי 30 ןב אוה   ולסכ! ףקת אל  31 \n\n" + sp(34) +
                             "  ולסכב םוי הזיא"));
    EXPECT_TRUE(t.ends_with(" 2024   רבמצדב 31  'ג םוי = ליבקמה ךיראתה"));
}

TEST(HebrewDialog, CheshvanOfAShortYear) {
    HebrewConsole memory;
    // In 5784, position 2 allows only 29 days, so 30 is refused and 29 converts.
    memory.type("5784\r2\r30\r29\r" + yes);
    converter::runHebrewToCivil(memory.console(), texts);
    EXPECT_THAT(memory.transcript(), HasSubstr("!רוזח .םוי 29 ןב אוה   ןושח! ףקת אל  30 \n"));
    EXPECT_TRUE(memory.transcript().ends_with(" 2023  רבמבונב 13  'ב םוי = ליבקמה ךיראתה"));
}

TEST(RangeErrors, CivilBeepsFirstHebrewBeepsAfterItsMessage) {
    // The civil dialog beeps before its range message, while the Hebrew dialog beeps after it. The
    // "\a" marks show this order.
    BeepMarkingConsole civilRun("1583\r2023\r9\r16\r" + yes);
    converter::runCivilToHebrew(*civilRun.console, texts);
    EXPECT_THAT(civilRun.transcript(), HasSubstr(sp(35) + "? 1583\n\a\n" + sp(29) + "םוחתל ץוחמ  1583 \n\n\n"))
        << civilRun.transcript();

    BeepMarkingConsole hebrewRun("5861\r5784\r1\r1\r" + yes);
    converter::runHebrewToCivil(*hebrewRun.console, texts);
    EXPECT_THAT(hebrewRun.transcript(),
                HasSubstr(sp(40) + "? 5861\n" + sp(19) + "!רוזח  .(5860 - 5344) לש םוחתב אל 5861 \n\a\n\n"))
        << hebrewRun.transcript();
}

// ---- Conversions: the same dates and weekdays as the English edition ----

namespace {
struct CrossCheck {
    int civilYear, civilMonth, civilDay, hebrewYear, name, hebrewDay, weekday;
};
// Each row holds a civil date, the matching Hebrew year, month name number and day, and the
// weekday.
constexpr CrossCheck crossChecks[] = {
#include "crosscheck_dates.inc"
#include "test_text.h"
};

// Returns the text after the last newline. Without a newline, npos plus one wraps to 0 and the
// whole transcript is returned.
std::string lastLine(const std::string& transcript) { return transcript.substr(transcript.rfind('\n') + 1); }
// weekday is used directly as the index into the table of names.
std::string weekdayName(int weekday) { return utf8(hebrew::HebrewWeekdayNames[static_cast<std::size_t>(weekday)]); }
// Pads a number with one blank on each side, as the result line shows it.
std::string number(int value) { return " " + std::to_string(value) + " "; }
const std::string corresponds = " = ליבקמה ךיראתה";
}  // namespace

// The table of dates checked against an independent calendar for the English
// edition, through both Hebrew dialogs: year, month name, day and weekday.
TEST(Conversions, SameDatesAndWeekdaysAsTheEnglishEdition) {
    HebrewConsole toHebrew;
    HebrewConsole toCivil;
    int civilRuns = 0;
    for (const CrossCheck& c : crossChecks) {
        SCOPED_TRACE(testing::Message() << c.civilYear << "-" << c.civilMonth << "-" << c.civilDay);
        // Only rows inside the civil range can be typed into the civil dialog. Every row goes
        // through the Hebrew dialog.
        if (c.civilYear >= converter::firstCivilYear && c.civilYear <= converter::lastCivilYear) {
            // The transcript is cleared so lastLine sees only this run. Beeps still add up across
            // runs and are checked once at the end.
            toHebrew.device().transcript.clear();
            toHebrew.type(std::to_string(c.civilYear) + "\r" + std::to_string(c.civilMonth) + "\r" +
                          std::to_string(c.civilDay) + "\r" + yes);
            converter::runCivilToHebrew(toHebrew.console(), texts);
            EXPECT_EQ(lastLine(toHebrew.transcript()),
                      number(c.hebrewYear) + utf8(HebrewMonthNames[static_cast<std::size_t>(c.name - 1)]) + "ב" +
                          number(c.hebrewDay) + " " + weekdayName(c.weekday) + corresponds);
            ++civilRuns;
        }

        const calendar::MonthTable months = converter::hebrewYearFacts(c.hebrewYear).months;
        int position = 1;
        while (calendar::nameNumberOf(months.month[static_cast<std::size_t>(position)]) != c.name) ++position;
        toCivil.device().transcript.clear();
        toCivil.type(std::to_string(c.hebrewYear) + "\r" + std::to_string(position) + "\r" +
                     std::to_string(c.hebrewDay) + "\r" + yes);
        converter::runHebrewToCivil(toCivil.console(), texts);
        EXPECT_EQ(lastLine(toCivil.transcript()),
                  number(c.civilYear) + utf8(CivilMonthNames[static_cast<std::size_t>(c.civilMonth - 1)]) + "ב" +
                      number(c.civilDay) + " " + weekdayName(c.weekday) + corresponds);
    }
    // More than 400 rows must fall inside the civil range, so the civil direction is really
    // exercised.
    EXPECT_GT(civilRuns, 400);
    EXPECT_EQ(toHebrew.beeps() + toCivil.beeps(), 0);
}

// ---- Program flow ----

TEST(Banner, RowsAndColumns) {
    HebrewConsole memory;
    console::Console& console = memory.console();
    converter::showConverterBanner(console, texts);
    // Columns 33 to 42 of row 5 are drawn with foreground 0 on background 7; column 43 goes back
    // to background 0.
    EXPECT_EQ(memory.screenRow(5), sp(32) + " CALVERTA");
    for (int column = 33; column <= 42; ++column) {
        EXPECT_EQ(console.cell(5, column).foreground, 0);
        EXPECT_EQ(console.cell(5, column).background, 7);
    }
    EXPECT_EQ(console.cell(5, 43).background, 0);
    EXPECT_EQ(utf8(memory.screenRow(7)), sp(19) + "ירבעל יחרזאהמ וא יחרזאל ירבעה ךיראתהמ");
    // Pairs of a row and the number of blanks before its first character.
    const std::pair<int, std::size_t> firstColumns[] = {{9, 12}, {12, 19}, {14, 12}, {15, 23}, {16, 31}};
    for (auto [row, blanks] : firstColumns) EXPECT_EQ(memory.screenRow(row).find_first_not_of(' '), blanks) << row;
    for (int row : {8, 10, 11, 13, 17, 18}) EXPECT_EQ(memory.screenRow(row), "") << row;
    EXPECT_EQ(utf8(memory.screenRow(19)), sp(29) + "חווטב ךיראת לכל ןוכנ");
    EXPECT_EQ(utf8(memory.screenRow(20)), "  (5344-5860) ס~תת'ה ןיבו ד~מש'ה ןיב (2100 ,28 ראורבפ דע 1584 ,1 ראונימ)");
    // The banner leaves the cursor on row 21.
    EXPECT_EQ(console.cursorRow(), 21);
}

TEST(Flow, WithoutDisplaySupportTheRefusalFollowsTheBanner) {
    // Built with false, the device reports no Hebrew display.
    console::MemoryConsole memory(CodePage::pc862, false);
    // No keys are typed, so the run must end without reading any.
    converter::runConverter(memory.console(), memory.console(), memory.console(), texts);  // no keys: none is read
    const std::string& t = memory.device().transcript;
    ASSERT_THAT(t, HasSubstr(" CALVERTA "));
    EXPECT_GT(t.find(refusal), t.find(" CALVERTA "));
    EXPECT_EQ(memory.screenRow(1), "");
    EXPECT_EQ(memory.screenRow(2), refusal);
    // Two clears and one beep. No question is asked and the switch is never touched.
    EXPECT_EQ(memory.device().clears, 2);
    EXPECT_EQ(memory.device().beeps, 1);
    // substr(19) drops the leading blanks and keeps only the question's text.
    EXPECT_EQ(countOf(t, utf8(instructionsQuestion.substr(19))), 0);
    EXPECT_TRUE(memory.device().hebrewSwitch.empty());
    EXPECT_EQ(memory.console().exitStatus(), 1) << "a refusal is not a success";
}

TEST(Flow, LatinLettersAreNoAnswerAtTheDirectionQuestion) {
    HebrewConsole memory;
    memory.type("x");  // not yes: no instructions
    // Four Latin letters at the direction question, each refused with a beep and the question
    // again.
    memory.type("yYHC");
    memory.type(civil + "2023\r9\r16\r" + yes + "2");
    converter::runConverter(memory.console(), memory.console(), memory.console(), texts);
    const std::string& t = memory.transcript();
    // The question is shown five times: once at first and once after each of the four letters.
    EXPECT_EQ(countOf(t, directionQuestion), 5);
    EXPECT_EQ(countOf(t, instructionsQuestion), 1);
    EXPECT_EQ(memory.beeps(), 1 + 4);  // the instructions beep and the four keys
    EXPECT_THAT(t, HasSubstr(directionQuestion + "\n\n\n" + directionQuestion + "\n"));
    EXPECT_TRUE(memory.device().keys.empty());
    // The support is engaged at the instructions question and at every
    // direction question, and released once, at the end.
    EXPECT_EQ(memory.device().hebrewSwitch, (std::vector<bool>{true, true, true, true, true, true, false}));
}

TEST(Flow, ClosingQuestionTakesOnlyOneAndTwo) {
    HebrewConsole memory;
    memory.type("x" + hebrewSource + "5784\r1\r1\r" + yes);
    // "3" and Enter are refused with a beep each, then "1" starts another conversion.
    memory.type("3\r1");  // two beeps, then another conversion
    memory.type(civil + "2024\r4\r23\r" + yes + "2");
    converter::runConverter(memory.console(), memory.console(), memory.console(), texts);
    const std::string& t = memory.transcript();
    // Four closing questions: one after each conversion and one after each refused key. A second
    // conversion also shows the banner again.
    EXPECT_EQ(countOf(t, closingQuestion), 4);
    EXPECT_EQ(countOf(t, " CALVERTA "), 2);
    EXPECT_EQ(countOf(t, instructionsQuestion), 1);
    EXPECT_EQ(memory.beeps(), 1 + 2);
    // Each repeat starts from the question's empty line.
    EXPECT_THAT(t, HasSubstr(" 2023  רבמטפסב 16  תבש = ליבקמה ךיראתה\n" + closingQuestion + "\n\n" + closingQuestion +
                             "\n\n" + closingQuestion + "\n"));
    EXPECT_TRUE(memory.device().keys.empty());
    // Released once, on the way out through "2".
    const std::vector<bool>& switches = memory.device().hebrewSwitch;
    EXPECT_EQ(std::count(switches.begin(), switches.end(), false), 1);
    EXPECT_EQ(switches.back(), false);
}

// ---- Instructions ----

namespace {
std::string shippedInstructions() {
    // Binary mode keeps the CR LF bytes exactly as stored.
    std::ifstream in(std::string(LUACH_DATA_DIR) + "/HTARINST", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(Instructions, ShippedFileIsHebrewInCrLfLinesThatFitTheScreen) {
    const std::string file = shippedInstructions();
    ASSERT_FALSE(file.empty());
    ASSERT_TRUE(file.ends_with("\r\n"));
    int lines = 0;
    bool hebrew = false;
    // Each line must end in CR LF, fit in 80 bytes and hold only printable ASCII or bytes 0x80 to
    // 0x9A. At least one such high byte must appear, and there must be more than 21 lines.
    for (std::size_t at = 0; at < file.size(); ++lines) {
        const std::size_t end = file.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = file.substr(at, end - at);
        EXPECT_LE(line.size(), 80u) << lines;
        for (char c : line) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE((byte >= 0x20 && byte < 0x7F) || (byte >= 0x80 && byte <= 0x9A)) << lines;
            hebrew = hebrew || byte >= 0x80;
        }
        // Skips the two bytes of CR LF to reach the start of the next line.
        at = end + 2;
    }
    EXPECT_TRUE(hebrew);
    EXPECT_GT(lines, 21);
}

TEST(Instructions, YesPagesTheShippedFileWithTheHebrewPrompt) {
    HebrewConsole memory;
    const std::string file = shippedInstructions();
    memory.writeFile("HTARINST", file);
    const int lines = countOf(file, "\r\n");
    // One page per full linesPerPage lines plus one more. With 45 lines and 20 per page, for
    // example, this gives 3 pages.
    const int pages = lines / converter::linesPerPage + 1;
    // One space for each page prompt, then a Hebrew-source conversion and "2" to leave.
    memory.type(yes + std::string(static_cast<std::size_t>(pages), ' ') + hebrewSource + "5784\r1\r1\r" + yes + "2");
    converter::runConverter(memory.console(), memory.console(), memory.console(), texts);
    const std::string& t = memory.transcript();
    EXPECT_EQ(countOf(t, pagePrompt), pages);
    // Searching back from size minus 3 skips the file's final CR LF and finds the one before the
    // last line.
    const std::string lastLine = file.substr(file.rfind("\r\n", file.size() - 3) + 2, std::string::npos);
    EXPECT_THAT(t, HasSubstr(utf8(lastLine.substr(0, lastLine.size() - 2)) + "\n\n" + pagePrompt + "\n\n\n" +
                             directionQuestion));
    EXPECT_TRUE(memory.device().keys.empty());
}

TEST(Instructions, LatinKeysAndEnterSkipThem) {
    for (const std::string key : {"y", "Y", "\r"}) {
        SCOPED_TRACE(key);
        // No HTARINST is written, so these keys must skip paging entirely.
        HebrewConsole memory;  // no HTARINST: paging it would fail
        memory.type(key + civil + "2023\r9\r16\r" + yes + "2");
        converter::runConverter(memory.console(), memory.console(), memory.console(), texts);
        EXPECT_EQ(countOf(memory.transcript(), pagePrompt), 0);
        EXPECT_TRUE(memory.device().keys.empty());
    }
}

TEST(Instructions, MissingFileStopsWithError53AndTheSupportLeftOn) {
    HebrewConsole memory;
    memory.type(yes);
    try {
        // yes pages the instructions, and with no HTARINST present the run must throw.
        converter::runConverter(memory.console(), memory.console(), memory.console(), texts);
        FAIL() << "no failure";
    } catch (const files::Failure& failure) {
        EXPECT_EQ(failure.number(), files::error::fileNotFound);
    }
    // The switch was engaged but never released, because the failure leaves runConverter before
    // its end.
    EXPECT_EQ(memory.device().hebrewSwitch, std::vector<bool>{true});
}

/*
 * Drives the converter's dialogs through a fresh MemoryConsole per test: keys are typed ahead, one
 * of runCivilToHebrew, runHebrewToCivil, showInstructions, showConverterBanner or runConverter
 * runs on them, and the screen rows, transcript, beep count and leftover keys are checked. Numeric
 * answers end with a carriage return, while single-key questions such as the confirmation take one
 * character without one. The static_asserts and the edition test check that ConverterTexts cannot
 * be built without its texts and writers and that its hooks change the flow.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>

#include "memory_console.h"
#include "converter/converter.h"
#include "test_text.h"

using namespace converter;

using test_text::countOf;
using test_text::HasSubstr;
using test_text::Not;

namespace {
// The fixture's console is a reference into memory, so memory must stay declared first; texts is
// the English edition the dialogs share.
class Dialog : public testing::Test {
protected:
    console::MemoryConsole memory;
    console::Console& console = memory.console();
    const ConverterTexts& texts = englishTexts();
    const std::string& transcript() { return memory.device().transcript; }
    int beeps() { return memory.device().beeps; }
    std::string lines(int from, int to) {
        std::string text;
        for (int row = from; row <= to; ++row) text += memory.screenRow(row) + "\n";
        return text;
    }
};
}  // namespace

// ---- Civil to Hebrew ----

TEST_F(Dialog, CivilDateOnTheRowsOfTheClearedScreen) {
    // Year, month and day each end with a carriage return; the lone Y answers the confirmation as
    // a single key.
    memory.type("2023\r9\r16\rY");
    runCivilToHebrew(console, texts);
    EXPECT_EQ(memory.screenRow(3), " 2023  = normal year of 365 days.");
    EXPECT_EQ(memory.screenRow(5), " 1  - JANUARY");
    EXPECT_EQ(memory.screenRow(16), " 12  - DECEMBER");
    EXPECT_EQ(memory.screenRow(18), "Which month (1-12) ? 9");
    EXPECT_EQ(memory.screenRow(20), "Which day of SEPTEMBER (if after dark then enter next day) ? 16");
    EXPECT_EQ(memory.screenRow(22), "Confirm SEPTEMBER 16  2023  Y/N Corresponds to = TISHRI 1  5784   Shabbat");
    // The cursor stays on the confirmation row, and a run without errors does not beep.
    EXPECT_EQ(console.cursorRow(), 22);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(Dialog, CivilYearRangeAndEntryErrors) {
    // 1583 and 2100 each draw a range message and a beep; abc gets only the input routine's Redo
    // from start, so there are two beeps in all.
    memory.type("1583\r2100\rabc\r2099\r12\r31\ry");
    runCivilToHebrew(console, texts);
    EXPECT_EQ(beeps(), 2);
    EXPECT_THAT(transcript(), HasSubstr("Which year (1584 to 2099)? 1583\n\n 1583  is out of range\n"));
    EXPECT_THAT(transcript(), HasSubstr(" 2100  is out of range\n"));
    EXPECT_THAT(transcript(), HasSubstr("? abc\n?Redo from start\nWhich year (1584 to 2099)? 2099\n"));
    EXPECT_THAT(transcript(), HasSubstr("Corresponds to = TEVET 19  5860   Thursday"));
}

TEST_F(Dialog, CivilMonthOutOfRangeBeepsAndAsksAlone) {
    // Months 13 and 0 beep and repeat only the question, so the month list appears once in the
    // transcript.
    memory.type("2024\r13\r0\r3\r10\ry");
    runCivilToHebrew(console, texts);
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(memory.screenRow(3), " 2024  = leap year of 366 days");
    EXPECT_EQ(countOf(transcript(), " 1  - JANUARY"), 1);
    EXPECT_THAT(transcript(), HasSubstr("Which month (1-12) ? 13\nWhich month (1-12) ? 0\nWhich month (1-12) ? 3\n"));
    EXPECT_THAT(transcript(), HasSubstr("Corresponds to = ADAR I 30  5784   Sunday"));
}

TEST_F(Dialog, FebruaryTwentyNinthOfCenturyYears) {
    const std::string refusal = " 29  is not valid. FEBRUARY has only  28  days! Do over.";
    // Only 1600 and 2000, divisible by 400, accept February 29; for the others 28 is typed after
    // the refusal.
    for (auto [year, accepted] : {std::pair{1600, true}, {1700, false}, {1800, false}, {1900, false}, {2000, true}}) {
        SCOPED_TRACE(year);
        console::MemoryConsole m;
        m.type(std::to_string(year) + "\r2\r29\r" + (accepted ? "" : "28\r") + "y");
        runCivilToHebrew(m.console(), texts);
        EXPECT_EQ(m.device().transcript.find(refusal) != std::string::npos, !accepted);
        EXPECT_THAT(m.device().transcript, HasSubstr(accepted ? "Confirm FEBRUARY 29 " : "Confirm FEBRUARY 28 "));
    }
}

TEST_F(Dialog, CivilDayOutOfMonthAsksAgain) {
    memory.type("2023\r4\r31\r0\r30\ry");
    runCivilToHebrew(console, texts);
    EXPECT_THAT(transcript(), HasSubstr(" 31  is not valid. APRIL has only  30  days! Do over.\n\nWhich day of APRIL"));
    EXPECT_THAT(transcript(), HasSubstr(" 0  is not valid. APRIL has only  30  days! Do over."));
}

TEST_F(Dialog, RefusedCivilConfirmationShowsTheMonthsAgain) {
    // The n answer returns to the month list without asking the year again, so month and day are
    // typed a second time.
    memory.type("2024\r4\r23\rn4\r23\rY");
    runCivilToHebrew(console, texts);
    EXPECT_EQ(countOf(transcript(), "Which year"), 1);
    EXPECT_EQ(countOf(transcript(), " 1  - JANUARY"), 2);
    EXPECT_THAT(transcript(), HasSubstr("Confirm APRIL 23  2024  Y/N \n 1  - JANUARY"));
    EXPECT_THAT(transcript(), HasSubstr("Corresponds to = NISAN 15  5784   Tuesday"));
}

TEST_F(Dialog, FractionalEntriesAreRefused) {
    // Each fractional entry is followed by the whole one; the transcript names 2023.5 and 16.5 in
    // their refusals, and two beeps are counted.
    memory.type("2023.5\r2023\r9.4\r9\r16.5\r16\ry");
    runCivilToHebrew(console, texts);
    EXPECT_THAT(transcript(), HasSubstr(" 2023.5  is out of range"));
    EXPECT_THAT(transcript(), HasSubstr(" 16.5  is not valid."));
    EXPECT_EQ(beeps(), 2);
    EXPECT_THAT(transcript(), HasSubstr("Corresponds to = TISHRI 1  5784   Shabbat"));
}

// ---- Hebrew to civil ----

TEST_F(Dialog, HebrewYearFactsMonthsAndResult) {
    // In the leap year 5784 Nisan is month 8 of 13, so 8 and 15 ask for 15 Nisan.
    memory.type("5784\r8\r15\rY");
    runHebrewToCivil(console, texts);
    const std::string& t = transcript();
    EXPECT_THAT(t, HasSubstr("Which Jewish year (5344 to 5860)? 5784\n\n"
                             " 5784   = ( 2023 / 2024 ) Rosh Hashana on Shabbat. Year = 383  days.\n"
                             "                          Pesach on Tuesday\n\n"
                             " 1  - TISHRI   -  30  days\n"
                             " 2  - CHESHVAN -  29  days\n"
                             " 3  - KISLEV   -  29  days\n"))
        << t;
    EXPECT_THAT(t, HasSubstr(" 6  - ADAR I   -  30  days\n 7  - ADAR II  -  29  days\n 8  - NISAN    -  30  days\n"));
    EXPECT_THAT(t, HasSubstr(" 13  - ELUL    -  29  days\n\nWhich month (1 - 13 )  ? 8\n\n"
                             "Which day of NISAN (if before midnight enter previous day) ? 15\n\n"
                             "Confirm NISAN 15  5784  Y/N Corresponds to = APRIL 23  2024   Tuesday"))
        << t;
}

TEST_F(Dialog, HebrewYearOutOfRangeMessageBeforeBeep) {
    // 5343 and 5861 lie just outside 5344 to 5860; each prints its range message and beeps, and
    // then Tishri 1 5344 is converted.
    memory.type("5343\r5861\r5344\r1\r1\ry");
    runHebrewToCivil(console, texts);
    EXPECT_EQ(beeps(), 2);
    EXPECT_THAT(transcript(), HasSubstr("? 5343\n 5343  is out of range 5344-5860\n\n\n"));
    EXPECT_THAT(transcript(), HasSubstr(" 5861  is out of range 5344-5860"));
    EXPECT_THAT(transcript(), HasSubstr("Corresponds to = SEPTEMBER 17  1583   Shabbat"));
}

TEST_F(Dialog, HebrewMonthOutOfRangeShowsTheListAgain) {
    // 5785 has 12 months, so 13 is refused with one beep and the whole month list is printed
    // again, which puts its Cheshvan line in the transcript twice.
    memory.type("5785\r13\r2\r30\ry");
    runHebrewToCivil(console, texts);
    EXPECT_EQ(beeps(), 1);
    EXPECT_THAT(transcript(), HasSubstr(" 5785   = ( 2024 / 2025 ) Rosh Hashana on Thursday. Year = 355  days."));
    EXPECT_THAT(transcript(), HasSubstr("Which month (1 - 12 )  ? 13\n 1  - TISHRI"));
    EXPECT_EQ(countOf(transcript(), " 2  - CHESHVAN -  30  days"), 2);
    EXPECT_THAT(transcript(), HasSubstr("Corresponds to = DECEMBER 1  2024   Sunday"));
}

TEST_F(Dialog, HebrewDayOutOfMonthAndRefusedConfirmation) {
    // 30 is refused because Cheshvan 5784 has 29 days; N after Cheshvan 29 goes back to the month
    // list, not to the year, and 6 and 19 (Adar I 19) give 2024-02-28.
    memory.type("5784\r2\r30\r29\rN6\r19\ry");
    runHebrewToCivil(console, texts);
    const std::string& t = transcript();
    EXPECT_THAT(t, HasSubstr(" 30  is not valid. CHESHVAN 5784  only  29  days! Do over.\n\nWhich day of CHESHVAN"));
    EXPECT_THAT(t, HasSubstr("Confirm CHESHVAN 29  5784  Y/N \n 1  - TISHRI"));
    EXPECT_EQ(countOf(t, "Which Jewish year"), 1);
    EXPECT_THAT(t, HasSubstr("Corresponds to = FEBRUARY 28  2024   Wednesday"));
}

TEST_F(Dialog, HebrewDatesAfterTheStatedValidity) {
    // Adar I 20 5860 converts to 2100-03-01, a year the civil-to-Hebrew dialog refuses.
    memory.type("5860\r6\r20\ry");
    runHebrewToCivil(console, texts);
    EXPECT_THAT(transcript(), HasSubstr("Corresponds to = MARCH 1  2100   Monday"));
}

// ---- Instructions pager ----

namespace {
// Lines end in a carriage return and line feed; the transcript shows each ending as a single
// newline.
std::string numberedLines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}
const std::string prompt = "Press any key to continue......";
}  // namespace

// After 21 lines the pager asks for a key, then asks again at the end of the file, so the two
// typed spaces are both used up.
TEST_F(Dialog, PagerTwentyOneLinesWantsTwoKeys) {
    memory.writeFile("TARINST", numberedLines(21));
    memory.type("  ");
    showInstructions(console, console, texts);
    EXPECT_TRUE(memory.device().keys.empty());
    EXPECT_THAT(transcript(), HasSubstr("line 21\n\n" + prompt + "\n\n" + prompt + "\n"));
    EXPECT_EQ(countOf(transcript(), prompt), 2);

    console::MemoryConsole oneKey;
    oneKey.writeFile("TARINST", numberedLines(21));
    oneKey.type("\r");
    // With only one key typed, the second prompt reads past the end of the keys and throws
    // files::Failure.
    EXPECT_THROW(showInstructions(oneKey.console(), oneKey.console(), texts), files::Failure);
}

TEST_F(Dialog, PagerTwentyTwoLines) {
    memory.writeFile("TARINST", numberedLines(22));
    memory.type("\r\r");
    showInstructions(console, console, texts);
    EXPECT_THAT(transcript(), HasSubstr("line 20\nline 21\n\n" + prompt + "\nline 22\n\n" + prompt + "\n"));
    EXPECT_EQ(countOf(transcript(), prompt), 2);
}

TEST_F(Dialog, PagerEmptyFile) {
    memory.writeFile("TARINST", "");
    memory.type("x");
    // An empty file still clears the screen once and shows the final prompt on row 2.
    showInstructions(console, console, texts);
    EXPECT_EQ(memory.screenRow(1), "");
    EXPECT_EQ(memory.screenRow(2), prompt);
    EXPECT_EQ(memory.screenRow(3), "");
    EXPECT_EQ(memory.device().clears, 1);
}

TEST_F(Dialog, PagerMissingFileIsError53) {
    memory.type("x");
    try {
        showInstructions(console, console, texts);
        FAIL() << "no failure";
    } catch (const files::Failure& failure) {
        // A missing TARINST raises fileNotFound rather than showing an empty page.
        EXPECT_EQ(failure.number(), files::error::fileNotFound);
    }
}

// ---- Program flow ----

namespace {
const std::string instructionsQuestion = "Do you need instructions on how to operate this program Y/N";
const std::string directionQuestion = "Source date is Jewish Calendar date (H)   Civil date (C) ";
const std::string closingQuestion = "More (1)   Exit(2) ";
}  // namespace

TEST_F(Dialog, BannerRows) {
    showConverterBanner(console, texts);
    // Row 5 holds 34 spaces and then the 10 characters of the title, so columns 35 to 44 carry it
    // in colours 0 on 7, and column 45 is back to background 0.
    EXPECT_EQ(console.rowText(5).substr(0, 44), std::string(34, ' ') + " CALVERTA ");
    for (int column = 35; column <= 44; ++column) {
        EXPECT_EQ(console.cell(5, column).foreground, 0);
        EXPECT_EQ(console.cell(5, column).background, 7);
    }
    EXPECT_EQ(console.cell(5, 45).background, 0);
    EXPECT_EQ(memory.screenRow(7), std::string(19, ' ') + "Hebrew to Civil & Civil to Hebrew Calendars");
    EXPECT_EQ(memory.screenRow(9).find_first_not_of(' '), 19u);
    EXPECT_EQ(memory.screenRow(12).find_first_not_of(' '), 14u);
    EXPECT_EQ(memory.screenRow(13), "");
    EXPECT_EQ(memory.screenRow(14).find_first_not_of(' '), 15u);
    EXPECT_EQ(memory.screenRow(15).find_first_not_of(' '), 23u);
    EXPECT_EQ(memory.screenRow(16).find_first_not_of(' '), 33u);
    EXPECT_EQ(memory.screenRow(20), std::string(11, ' ') + "Valid from January 1,1584 to February 28,2100 (5344-5860)");
    // The banner leaves the cursor on row 21, below its last line on row 20.
    EXPECT_EQ(console.cursorRow(), 21);
}

TEST_F(Dialog, InstructionsOfferedOnceAndDirectionKeys) {
    memory.writeFile("TARINST", numberedLines(3));
    // Instructions, a beeping wrong key, then a civil and a Hebrew conversion
    // with lower-case keys, ending with "2".
    memory.type("y ");
    // x is not a direction key and beeps; c starts the civil dialog, and 1 after it asks for more.
    memory.type("xc2023\r9\r16\ry1");
    // h starts the Hebrew dialog and 2 ends the program, leaving no keys.
    memory.type("h5784\r1\r1\ry2");
    runConverter(console, console, console, texts);
    const std::string& t = transcript();
    // The instructions question is asked once per run; the direction question counts three times,
    // once more for the refused x.
    EXPECT_EQ(countOf(t, instructionsQuestion), 1);
    EXPECT_EQ(countOf(t, " CALVERTA "), 2);
    EXPECT_EQ(countOf(t, "line 3"), 1);
    EXPECT_EQ(countOf(t, directionQuestion), 3);
    EXPECT_EQ(countOf(t, closingQuestion), 2);
    EXPECT_THAT(t, HasSubstr("line 3\n\n" + prompt + "\n\n\n" + std::string(11, ' ') + directionQuestion));
    EXPECT_THAT(t, HasSubstr("Corresponds to = TISHRI 1  5784   Shabbat\n" + closingQuestion + "\n"));
    EXPECT_THAT(t, HasSubstr("Corresponds to = SEPTEMBER 16  2023   Shabbat\n" + closingQuestion + "\n"));
    // The instructions beep and the wrong direction key.
    EXPECT_EQ(beeps(), 2);
    // The run leaves num lock on in the device.
    EXPECT_TRUE(memory.device().numLockOn);
    EXPECT_TRUE(memory.device().keys.empty());
    // Keys of the single-key questions are not echoed.
    EXPECT_THAT(t, Not(HasSubstr(directionQuestion + "x")));
    EXPECT_THAT(t, Not(HasSubstr(directionQuestion + "c")));
}

TEST_F(Dialog, AnyKeyButYesSkipsInstructions) {
    // Answering n skips the pager entirely; the final carriage return answers the closing question
    // and ends the run.
    memory.type("nC2023\r9\r16\ry\r");
    runConverter(console, console, console, texts);
    EXPECT_EQ(countOf(transcript(), instructionsQuestion), 1);
    EXPECT_EQ(countOf(transcript(), prompt), 0);
}

TEST_F(Dialog, ClosingKeysOtherThanOneEnd) {
    // Any closing key but 1 ends the run, leaving the closing question on the row just above the
    // cursor.
    for (const std::string key : {"2", "q", "\r"}) {
        SCOPED_TRACE(key);
        console::MemoryConsole m;
        m.type("nH5784\r1\r1\ry" + key);
        runConverter(m.console(), m.console(), m.console(), texts);
        EXPECT_TRUE(m.device().keys.empty());
        EXPECT_EQ(countOf(m.device().transcript, closingQuestion), 1);
        EXPECT_EQ(m.console().rowText(m.console().cursorRow() - 1).substr(0, 19), closingQuestion);
    }
}

TEST_F(Dialog, CivilDialogEndsWithTheClosingQuestionOnRow23) {
    memory.type("nc2023\r9\r16\ry2");
    runConverter(console, console, console, texts);
    EXPECT_EQ(memory.screenRow(22), "Confirm SEPTEMBER 16  2023  Y/N Corresponds to = TISHRI 1  5784   Shabbat");
    // Row 23 holds the closing question right under the confirmation on row 22.
    EXPECT_EQ(console.rowText(23).substr(0, 19), closingQuestion);
}

// An edition gives every text and writer: none has a default, and null is
// refused, so a missing one does not compile.
static_assert(!std::is_default_constructible_v<ConverterTexts>);
static_assert(!std::is_default_constructible_v<Required<std::string_view>>);
// A Writer can be built from a plain function taking console::Channel but not from nullptr.
static_assert(!std::is_constructible_v<ConverterTexts::Writer, std::nullptr_t>);
static_assert(std::is_constructible_v<ConverterTexts::Writer, void (*)(console::Channel&)>);

// An edition's hooks: its own answer keys, and a display check that ends
// the program after the banner when it fails.
TEST_F(Dialog, EditionHooks) {
    ConverterTexts edition = englishTexts();
    // readAnswer reads one key and maps j to y, so j confirms the date; any other key passes
    // through unchanged.
    edition.readAnswer = [](console::Terminal& c) -> std::uint8_t {
        const std::uint8_t key = c.readKey();
        return key == 'j' ? 'y' : key;
    };
    memory.type("nc2023\r9\r16\rj2");
    runConverter(console, console, console, edition);
    EXPECT_THAT(transcript(), HasSubstr("Corresponds to = TISHRI 1  5784   Shabbat"));

    // With engageSupport returning false and no keys typed, the run shows the banner and ends
    // before asking about instructions, without reading past the end of the keys.
    edition.engageSupport = [](console::Terminal&, console::RunReport&) { return false; };
    console::MemoryConsole refused;
    runConverter(refused.console(), refused.console(), refused.console(), edition);
    EXPECT_THAT(refused.device().transcript, HasSubstr(" CALVERTA "));
    EXPECT_THAT(refused.device().transcript, Not(HasSubstr("Do you need instructions")));
}

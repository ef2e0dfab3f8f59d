/*
 * Tests the interactive dialog on a memory console: the title screen's text and colours, the year
 * prompt's range check, rounding and confirmation, the paged explanation and opening texts, the
 * one-or-two questions, and a whole run up to the printer prompt. Each test types keys into a
 * MemoryConsole, calls one flow function, and reads back screen rows, cells, the transcript, and
 * the beep and clear counts. An empty key queue afterwards shows that the function read exactly
 * the keys it was given.
 */
#include "almanac/flow.h"

#include <gtest/gtest.h>

#include "almanac/pagers.h"
#include "memory_console.h"
#include "test_text.h"

using console::MemoryConsole;

using test_text::countOf;
using test_text::HasSubstr;
using test_text::Not;

namespace {
std::string numberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

}  // namespace

TEST(TitleScreen, PlacesItsLines) {
    MemoryConsole mc;
    almanac::showTitleScreen(mc.console());
    EXPECT_EQ(mc.screenRow(4), std::string(29, ' ') + "Experimental version       NUMPAD ON");
    // Columns count from 1 here: after 29 spaces, 20 letters and 7 spaces, column 57 is the N of
    // NUMPAD, shown black on white, and column 30 is the E of Experimental, on black.
    const auto& numpad = mc.console().cell(4, 57);
    EXPECT_EQ(numpad.foreground, 0);
    EXPECT_EQ(numpad.background, 7);
    EXPECT_EQ(mc.console().cell(4, 30).background, 0);
    EXPECT_EQ(mc.screenRow(6), std::string(19, ' ') + "THE KALMORA / LUACH PROGRAM :");
    EXPECT_EQ(mc.screenRow(8), std::string(11, ' ') + "(Well not quite 200 ! The range is from 1901 to 2099)");
    EXPECT_EQ(mc.screenRow(10), std::string(8, ' ') + "Enter the year ( four digits ) for which you want the LUACH.");
    EXPECT_EQ(mc.screenRow(13),
              std::string(4, ' ') + "THIS PROGRAM WILL PRINT THE JEWISH CALENDAR FOR THE YEAR YOU NOW ENTER");
    EXPECT_EQ(mc.screenRow(15),
              std::string(6, ' ') + "FROM THE HIGH-HOLIDAYS THAT YEAR UNTIL THE FOLLOWING ROSH HASHANA.");
}

TEST(YearPrompt, RangeAndConfirmation) {
    struct Case {
        const char* keys;
        int year;
        const char* shown;  // a line the dialogue must show
    };
    // The range is checked on the number as typed, and only then is it rounded: 1900.6 is refused
    // even though it would round to 1901, while 2098.6 is taken and becomes 2099. A negative
    // number is echoed with no leading space where a positive one has one.
    const Case cases[] = {
        {"1900\r1901\ry", 1901, " 1900  is out of range"},
        {"2100\r2099\rY", 2099, " 2100  is out of range"},
        {"-3\r2024\ry", 2024, "-3  is out of range"},
        {"2024\rn2025\ry", 2025, "CONFIRM  2024  PLEASE  (Y/N)"},
        {"year\r2024\ry", 2024, "?Redo from start"},
        // A fraction is rounded before it is confirmed; the range check is on the number as typed.
        {"2024.5\ry", 2025, "CONFIRM  2025  PLEASE  (Y/N)"},
        {"1900.6\r2098.6\ry", 2099, " 1900.6  is out of range"},
        {"2099.4\r1901.4\ry", 1901, " 2099.4  is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        MemoryConsole mc;
        mc.type(c.keys);
        EXPECT_EQ(almanac::askForYear(mc.console()), c.year);
        // Each expected line must end the line it is on in the transcript.
        EXPECT_THAT(mc.device().transcript, HasSubstr(std::string(c.shown) + "\n")) << mc.device().transcript;
    }
}

TEST(YearPrompt, RefusalGoesBackWithoutClearing) {
    MemoryConsole mc;
    mc.type("2024\rn2024\ry");
    almanac::askForYear(mc.console());
    // A refusal prints the question again below the old text instead of clearing the screen, with
    // one beep at each confirmation.
    EXPECT_EQ(mc.device().clears, 0);
    EXPECT_EQ(mc.device().beeps, 2);
    EXPECT_EQ(mc.device().transcript,
              "\n\n               Which year do you want (1901 to 2099)? 2024\n\n\n"
              "                     CONFIRM  2024  PLEASE  (Y/N)\n"
              "\n\n               Which year do you want (1901 to 2099)? 2024\n\n\n"
              "                     CONFIRM  2024  PLEASE  (Y/N)\n");
}

TEST(Explanations, AnyKeyButNShowsThem) {
    for (const char* key : {"Y", " ", "x", "N", "n"}) {
        SCOPED_TRACE(key);
        MemoryConsole mc;
        mc.writeFile("lu2", "Explained\r\n");
        // The trailing space is there to answer any pause that follows the shown text.
        mc.type(std::string(key) + " ");
        almanac::offerExplanations(mc.console(), mc.console());
        const bool shown = mc.device().transcript.find("Explained") != std::string::npos;
        EXPECT_EQ(shown, std::string(key) != "N" && std::string(key) != "n");
    }
}

TEST(Explanations, PauseAfterEvery21Lines) {
    struct Case {
        int lines, pauses;
    };
    // Counts of pauses: one after every 21 lines and one at the end, so 20 lines give 1, 21 give
    // 2, 42 give 3, and an empty file still gives 1.
    for (const Case c : {Case{20, 1}, Case{21, 2}, Case{22, 2}, Case{42, 3}, Case{0, 1}}) {
        SCOPED_TRACE(c.lines);
        MemoryConsole mc;
        mc.writeFile("LU2", numberedLines(c.lines));
        mc.type(std::string(static_cast<std::size_t>(c.pauses), ' '));
        almanac::showExplanations(mc.console(), mc.console());
        EXPECT_EQ(countOf(mc.device().transcript, "Press any key to continue......"), c.pauses);
        // No keys are left over, so there were exactly as many pauses as the spaces typed.
        EXPECT_TRUE(mc.device().keys.empty());
    }
    MemoryConsole mc;
    mc.writeFile("LU2", numberedLines(21));
    mc.type("  ");
    almanac::showExplanations(mc.console(), mc.console());
    EXPECT_THAT(mc.device().transcript, HasSubstr("line 21\n\nPress any key to continue......\n\n"
                                                  "Press any key to continue......\n"));
}

TEST(OpeningText, ScrollsFreelyThenPauses) {
    MemoryConsole mc;
    mc.writeFile("lu1", numberedLines(40));
    mc.type(" ");
    almanac::showOpeningText(mc.console(), mc.console());
    // Forty lines scroll with a single pause, and the screen is cleared twice, leaving row 1
    // empty.
    EXPECT_EQ(countOf(mc.device().transcript, "Press any key"), 1);
    EXPECT_EQ(mc.device().clears, 2);
    EXPECT_EQ(mc.screenRow(1), "");
}

TEST(OpeningText, MissingFileIsError53) {
    MemoryConsole mc;
    try {
        almanac::showOpeningText(mc.console(), mc.console());
        FAIL();
    } catch (const files::Failure& f) {
        EXPECT_EQ(f.number(), files::error::fileNotFound);
        // rfind at position 0 checks that the report starts with the text.
        EXPECT_EQ(files::failureReport(f).rfind("File not found at address ", 0), 0u);
    }
}

TEST(Questions, RepeatUntilOneOrTwo) {
    MemoryConsole mc;
    // Two wrong keys before the 2: the question is shown three times with three beeps, and 2
    // answers "without".
    mc.type("x32");
    EXPECT_FALSE(almanac::askWithCandles(mc.console()));
    EXPECT_EQ(mc.device().beeps, 3);
    mc.type("1");
    EXPECT_EQ(almanac::askOutput(mc.console()), almanac::Output::screen);
    EXPECT_EQ(countOf(mc.device().transcript, "Luach with candlelighting times(1)  without(2)"), 3);
}

TEST(Run, WholeDialogueToThePrinterPrompt) {
    MemoryConsole mc;
    mc.writeFile("lu1", "Opening\r\n");
    mc.writeFile("LU2", "Explained\r\n");
    // Keys: a space past the opening text, year 2024 confirmed, N to skip the explanations, then
    // the answers to the two questions. All of them are used up by the time the printer prompt is
    // shown.
    mc.type(" 2024\ryN22 ");
    almanac::runAlmanac(mc.console());
    EXPECT_TRUE(mc.device().keys.empty());
    EXPECT_TRUE(mc.device().numLockOn);
    EXPECT_TRUE(mc.console().numLock());
    EXPECT_EQ(mc.screenRow(5), std::string(19, ' ') + "Set printer to top of page.");
    EXPECT_EQ(mc.screenRow(8), std::string(19, ' ') + "Press any key to continue......");
    EXPECT_THAT(mc.device().transcript, Not(HasSubstr("Explained")));
}

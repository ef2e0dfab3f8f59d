/*
 * Tests the interactive almanac-heb flow on an in-memory console in code page 862: the refusal
 * without Hebrew display support, the paged opening text, the title screen, the year prompt with
 * its range check and its confirmation by kaf, the output question, and whole runs to printer and
 * screen with and without a place. Each test queues keys with type() before the call, then reads
 * what the device recorded: beeps, remaining keys, the transcript, screen rows, printer bytes and
 * the history of the Hebrew switch. The last test checks the shipped HLU data file.
 */
#include "almanac_heb/flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "almanac_heb/israel_edition.h"
#include "console/transcript.h"
#include "hebrew/hebrew.h"
#include "times/sun_candle_times.h"
#include "memory_console.h"
#include "test_text.h"
#include "test_places.h"

using test_places::stored;

using test_text::HasSubstr;
using test_text::Not;

namespace {

using console::CodePage;
using console::MemoryConsole;
using namespace hebrew::literals;

// The confirmation key, kaf in code page 862, typed after each year.
constexpr std::string_view yes = "כ"_cp862;

// Converts console or printer bytes to UTF-8 so that they can be compared with UTF-8 literals.
std::string utf8(std::string_view bytes) { return console::toUtf8(CodePage::pc862, bytes); }

std::string textFileOfLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

// Engages Hebrew support on construction and expects it to succeed, so the prompt tests begin with
// display support on.
struct HebrewConsole : MemoryConsole {
    HebrewConsole() : MemoryConsole(CodePage::pc862) { EXPECT_TRUE(hebrew::hebrewSupportEngage(console(), console())); }
};

TEST(AlmanacHebFlow, WithoutDisplaySupportTheProgramEndsInEnglish) {
    // Built without the display support the program needs, so the run must end at once with the
    // English message, one beep, Num Lock off and exit status 1.
    MemoryConsole memory(CodePage::pc862, false);
    almanac_heb::runAlmanacHeb(memory.console());  // no HLU, no keys: nothing else is touched
    EXPECT_EQ(memory.screenRow(2), "Load hebrew support from DOS and run again. This program requires Hebrew");
    EXPECT_EQ(memory.device().beeps, 1);
    EXPECT_FALSE(memory.device().numLockOn);
    EXPECT_EQ(memory.console().exitStatus(), 1) << "a refusal is not a success";
}

TEST(OpeningText, PausesBeforeEvery19thLine) {
    struct Case {
        int lines;
        int keysUsed;
    };
    for (const Case c : {Case{1, 1}, Case{18, 1}, Case{19, 2}, Case{37, 2}, Case{38, 3}}) {
        SCOPED_TRACE(c.lines);
        MemoryConsole memory(CodePage::pc862);
        memory.writeFile("HLU", textFileOfLines(c.lines));
        memory.type("abcd");
        almanac_heb::showOpeningText(memory.console(), memory.console());
        // Four keys are queued, so the keys left show how many the text consumed.
        EXPECT_EQ(memory.device().keys.size(), 4u - static_cast<std::size_t>(c.keysUsed));
        EXPECT_EQ(memory.screenRow(1), "");  // cleared at the end
    }
}

TEST(OpeningText, PromptAfterTheFirst18Lines) {
    MemoryConsole memory(CodePage::pc862);
    memory.writeFile("HLU", textFileOfLines(19));
    memory.type("ab");
    almanac_heb::showOpeningText(memory.console(), memory.console());
    const std::string& transcript = memory.device().transcript;
    const std::string prompt = std::string(30, ' ') + "......ךישמהל תוא שקה";
    EXPECT_THAT(transcript, HasSubstr("line 18\n\n\n" + prompt + "line 19\n\n" + prompt)) << transcript;
}

// With no HLU file written, the failure must carry the file-not-found number.
TEST(OpeningText, MissingFileIsError53) {
    MemoryConsole memory(CodePage::pc862);
    try {
        almanac_heb::showOpeningText(memory.console(), memory.console());
        FAIL() << "no failure";
    } catch (const files::Failure& failure) {
        EXPECT_EQ(failure.number(), files::error::fileNotFound);
    }
}

TEST(TitleScreen, Layout) {
    MemoryConsole memory(CodePage::pc862);
    almanac_heb::showTitleScreen(memory.console());
    auto& console = memory.console();
    // Row 4 holds the title and, from column 71 (index 70), NUMPAD ON on background 7.
    EXPECT_EQ(utf8(memory.screenRow(4)), std::string(32, ' ') + "תינויסנ הסריג" + std::string(24, ' ') + "NUMPAD ON");
    EXPECT_EQ(console.cell(4, 70).background, 7);
    EXPECT_EQ(console.cell(4, 70).byte, 'N');
    EXPECT_EQ(memory.screenRow(6).size(), 27u + 25u);
    // The dedication box: a double-line frame 57 wide from column 10.
    for (int row = 9; row <= 14; ++row) {
        const std::string line = memory.screenRow(row);
        ASSERT_EQ(line.size(), 9u + 57u) << row;
        EXPECT_EQ(line.find_first_not_of(' '), 9u) << row;
    }
    // 0xC9 and 0xBC are the double-line top-left and bottom-right corners, at the frame's first
    // and last index.
    EXPECT_EQ(memory.screenRow(9)[9], '\xC9');
    EXPECT_EQ(memory.screenRow(14)[65], '\xBC');
    EXPECT_EQ(utf8(memory.screenRow(18)),
              std::string(9, ' ') + "! אבה הנשה שארל דע הנשה שארמ איהה הנשל חול סיפדת תינכותה");
}

// ---- Year prompt ----

TEST(YearPrompt, RefusedYearsShowTheConvertedValue) {
    // Typed years above 5000 are taken as Hebrew and converted by subtracting 3761: 5661 gives
    // 1900, 5900 gives 2139. 5000 is shown unconverted, and outside 1901 to 2099 the prompt
    // refuses. A negative value takes its sign where the others have a leading space.
    const std::pair<const char*, const char*> cases[] = {
        {"1900", " 1900 "}, {"2100", " 2100 "}, {"5661", " 1900 "}, {"5001", " 1240 "},
        {"5000", " 5000 "}, {"5900", " 2139 "}, {"-3", "-3 "},
    };
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        HebrewConsole memory;
        // Each case types the refused value, then 1989, then kaf, so the prompt must ask again
        // after a refusal.
        memory.type(std::string(typed) + "\r1989\r" + std::string(yes));
        EXPECT_EQ(almanac_heb::askForYear(memory.console(), memory.console()), 1989);
        EXPECT_THAT(memory.device().transcript, HasSubstr("!םעפ דוע הסנ .םוחתל ץוחמ = " + std::string(shown) + "\n"))
            << memory.device().transcript;
        EXPECT_EQ(memory.device().beeps, 2);  // the refusal and the confirmation
    }
}

TEST(YearPrompt, AcceptedYears) {
    // The accepted bounds are 1901 and 2099, or 5662 and 5860 in Hebrew. A fraction rounds half
    // up: 1989.5 gives 1990.
    const std::pair<const char*, int> cases[] = {
        {"1901", 1901}, {"2099", 2099},   {"5662", 1901},   {"5860", 2099},
        {"5750", 1989}, {"1989.4", 1989}, {"1989.5", 1990},
    };
    for (const auto& [typed, civil] : cases) {
        SCOPED_TRACE(typed);
        HebrewConsole memory;
        memory.type(std::string(typed) + "\r" + std::string(yes));
        std::optional<int> year;
        EXPECT_NO_THROW(year = almanac_heb::askForYear(memory.console(), memory.console()));
        EXPECT_EQ(year, civil);
        // No key is left over, so an accepted year reads exactly the digits, Enter and kaf.
        EXPECT_TRUE(memory.device().keys.empty());
    }
}

TEST(YearPrompt, ConfirmationLineOf1989) {
    HebrewConsole memory;
    memory.type(std::string("1989\r") + std::string(yes));
    ASSERT_EQ(almanac_heb::askForYear(memory.console(), memory.console()), 1989);
    // The confirmation line names the civil years 1989 / 1990 that the calendar spans, indented 19
    // columns.
    const std::string expected = std::string(19, ' ') + "(ל/כ)  נ~שת =  1989 / 1990 'ל רושיא";
    EXPECT_THAT(memory.device().transcript, HasSubstr("\n\n\n" + expected + "\n")) << memory.device().transcript;
}

TEST(YearPrompt, TheAnswerStandsOnTheArrowRowEvenAtTheFootOfTheScreen) {
    HebrewConsole memory;
    // Four refusals push the prompt down the screen, so later arrows stand on lower rows.
    memory.type(std::string("1900\r1900\r1900\r1900\r1989\r") + std::string(yes));
    ASSERT_EQ(almanac_heb::askForYear(memory.console(), memory.console()), 1989);
    int arrows = 0;
    for (int row = 1; row <= 24; ++row) {
        const std::string line = memory.screenRow(row);
        // Only rows holding the 0x1B byte, the arrow of the prompt, are checked; the answer must
        // sit at indexes 34 and 35 beside it.
        if (line.find('\x1B') == std::string::npos) continue;
        ++arrows;
        EXPECT_EQ(line.substr(34, 2), "? ") << row;
    }
    EXPECT_GE(arrows, 3);
}

TEST(YearPrompt, OnlyKafConfirms) {
    HebrewConsole memory;
    // Another letter, a Latin key that is not kaf's, then F: kaf's key on
    // the Israeli layout.
    memory.type("1989\r" + std::string("ל"_cp862) + "2000\rx2001\rF");
    EXPECT_EQ(almanac_heb::askForYear(memory.console(), memory.console()), 2001);
    EXPECT_EQ(memory.device().beeps, 3);
}

TEST(YearPrompt, SwitchIsOffWhileTheConfirmationLineIsPrinted) {
    HebrewConsole memory;
    memory.type(std::string("1989\r") + "x" + "1990\r" + std::string(yes));
    ASSERT_EQ(almanac_heb::askForYear(memory.console(), memory.console()), 1990);
    // The switch goes on for typing and off for each confirmation line: two confirmations give on,
    // off, on, off and end on.
    EXPECT_EQ(memory.device().hebrewSwitch, (std::vector<bool>{true, false, true, false, true}));
}

TEST(YearPrompt, DisplaySupportLostAtTheConfirmation) {
    HebrewConsole memory;
    memory.type("1989\r");
    // The extension is gone by the time the confirmation line is printed.
    memory.device().hebrewDisplay = false;
    // Losing display support during the confirmation aborts with nullopt and the English message
    // rather than a year.
    EXPECT_EQ(almanac_heb::askForYear(memory.console(), memory.console()), std::nullopt);
    EXPECT_THAT(memory.device().transcript, HasSubstr("Load hebrew support"));
}

TEST(OutputQuestion, OtherKeysBeepAndAskAgain) {
    HebrewConsole memory;
    // "x" and "3" each beep, and then "1" answers screen; a later "2" answers printer.
    memory.type("x31");
    EXPECT_EQ(almanac_heb::askOutput(memory.console()), almanac::Output::screen);
    EXPECT_EQ(memory.device().beeps, 2);
    memory.type("2");
    EXPECT_EQ(almanac_heb::askOutput(memory.console()), almanac::Output::printer);
}

// ---- Whole runs ----

TEST(AlmanacHebRun, PrintedCalendarOf1989) {
    MemoryConsole memory(CodePage::pc862);
    memory.writeFile("HLU", textFileOfLines(3));
    // Keys in order: "k" closes the three-line opening text, 1989 and kaf choose the year, "2" the
    // printer, and the last "k" answers the prompt to set the paper.
    memory.type(std::string("k1989\r") + std::string(yes) + "2k");
    almanac_heb::runAlmanacHeb(memory.console());
    EXPECT_TRUE(memory.device().keys.empty());
    EXPECT_TRUE(memory.device().numLockOn);
    EXPECT_EQ(memory.device().hebrewSwitch, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(utf8(memory.screenRow(5)), std::string(29, ' ') + "!ףדה שארל ספדמה תא ןווכ");
    const std::string printed = console::printerTextUtf8(CodePage::pc862, memory.device().printerBytes);
    // The first heading: the year text of 5749 / 5750 ends in column 77.
    const std::size_t september = printed.find("SEPTEMBER");
    ASSERT_NE(september, std::string::npos);
    const std::size_t lineStart = printed.rfind('\n', september) + 1;
    const std::string heading = printed.substr(lineStart, printed.find("\r\n", lineStart) - lineStart);
    EXPECT_TRUE(heading.ends_with("נ~שת / ט~משת")) << heading;
    const std::string& bytes = memory.device().printerBytes;
    const std::size_t rawStart = bytes.rfind('\n', bytes.find("SEPTEMBER")) + 1;
    // The raw heading bytes, before conversion, must be exactly 77 columns.
    EXPECT_EQ(bytes.find("\r\n", rawStart) - rawStart, 77u);
    EXPECT_THAT(printed, HasSubstr("<ןוזח 'ש>"));
    EXPECT_THAT(printed, HasSubstr("<ומחנ 'ש>"));
    // Thirteen form feeds: one per printed month page.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 13);  // September 1989 to September 1990
}

TEST(AlmanacHebRun, CalendarOnTheScreen) {
    MemoryConsole memory(CodePage::pc862);
    memory.writeFile("HLU", textFileOfLines(3));
    // 5785 converts to 2024 (5785 − 3761); its last page reaches September 2025, so the last
    // heading shows 5786.
    memory.type(std::string("k5785\r") + std::string(yes) + "1");
    almanac_heb::runAlmanacHeb(memory.console());
    EXPECT_TRUE(memory.device().printerBytes.empty());
    EXPECT_THAT(memory.device().transcript, HasSubstr("ו~פשת"));  // 5786 in the last heading
    EXPECT_EQ(memory.device().hebrewSwitch.back(), false);
}

// With a place the printed pages carry the times and the Hebrew legend, and
// the screen its time lines.
TEST(AlmanacHebRun, WithAPlaceTheTimesAndTheHebrewLegend) {
    const almanac::Place jerusalem = stored("Jerusalem", "NOAA table", 31.78f, -22.0f, {"Asia/Jerusalem", 40, {}});
    MemoryConsole printer(CodePage::pc862);
    printer.writeFile("HLU", textFileOfLines(3));
    printer.type(std::string("k2025\r") + std::string(yes) + "2k");
    almanac_heb::runAlmanacHebAt(printer.console(), jerusalem);
    const std::string printed = console::printerTextUtf8(CodePage::pc862, printer.device().printerBytes);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 13);
    // The eve of Rosh Hashana 5786, Monday, September 22, 2025, lights candles.
    const almanac::CandleTimes times =
        almanac::candleTimesFor(almanac::prepareAlmanacYear(2025, almanac_heb::israelEdition), jerusalem);
    EXPECT_THAT(printed, HasSubstr(almanac::formatClockTime(times.candleLightingMinutes(0)) + " 'ה"));
    for (const std::string_view line : {"וז העשמ רחואי אל תורנ תקלדה = 'ה", "NOAA table ידיב ונזוה םינותנה"}) {
        std::size_t count = 0;
        // Counts every occurrence, so each of the 13 pages carries the legend and the source line
        // once.
        for (std::size_t at = printed.find(line); at != std::string::npos; at = printed.find(line, at + 1)) ++count;
        EXPECT_EQ(count, 13u) << line;
    }

    MemoryConsole screen(CodePage::pc862);
    screen.writeFile("HLU", textFileOfLines(3));
    screen.type(std::string("k2025\r") + std::string(yes) + "1");
    almanac_heb::runAlmanacHebAt(screen.console(), jerusalem);
    // The screen shows time lines but not the printed legend.
    EXPECT_THAT(screen.device().transcript, HasSubstr(" 'ב"));
    EXPECT_THAT(screen.device().transcript, Not(HasSubstr("תורנ תקלדה =")));
}

TEST(HluFile, ShippedTextIsLongerThanAPageOfCrLfLines) {
    // Reads the data file as shipped in binary mode, so CR LF pairs stay intact for counting.
    std::ifstream in(std::string(LUACH_DATA_DIR) + "/HLU", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream contents;
    contents << in.rdbuf();
    const std::string text = contents.str();
    int lines = 0;
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_GT(lines, 18);
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Allowed bytes are CR, LF, printable ASCII and 0x80 to 0x9A, the Hebrew letters of code
        // page 862.
        EXPECT_TRUE(byte == '\r' || byte == '\n' || (byte >= 0x20 && byte < 0x7F) || (byte >= 0x80 && byte <= 0x9A))
            << int(byte);
    }
    EXPECT_THAT(utf8(text), HasSubstr("כ םוקמב F"));  // F for kaf, for users without a Hebrew layout
}

}  // namespace

/*
 * Tests the screen and printer channels of a Console through a MemoryConsole, which shows the
 * screen's rows and records what reaches the device: beeps, printer bytes, a transcript, Num Lock
 * and the Hebrew switch. Each test builds its own MemoryConsole, so no state carries over between
 * tests. Text, numbers, tabs and zones are chained on a channel and a line is finished with
 * endLine. Screen rows and printer columns count from 1.
 */
#include <gtest/gtest.h>

#include "memory_console.h"

using namespace console;

// Each number carries a blank after it, and a blank before it where it has no minus sign: " 1900 "
// + "|" + "-3 " + "|" + " .5 " + "|" gives the second row, and 0.5f is written without its leading
// zero.
TEST(Channel, NumberItemsCarryTheirBlanks) {
    MemoryConsole mc;
    mc.console().screen().text("CONFIRM ").number(2024).text(" PLEASE  (Y/N)").endLine();
    EXPECT_EQ(mc.screenRow(1), "CONFIRM  2024  PLEASE  (Y/N)");
    mc.console().screen().number(1900).text("|").number(-3).text("|").number(0.5f).text("|").endLine();
    EXPECT_EQ(mc.screenRow(2), " 1900 |-3 | .5 |");
}

// " 10 " plus two blanks leaves the cursor at column 7, past tab(6), so X goes on a new row after
// five blanks; "ab" leaves column 3, so three blanks reach column 6 on the same row.
TEST(Channel, TabPastTheColumnStartsANewLine) {
    MemoryConsole mc;
    auto& out = mc.console().screen();
    out.number(10).text("  ").tab(6).text("X").endLine();
    EXPECT_EQ(mc.screenRow(1), " 10");
    EXPECT_EQ(mc.screenRow(2), "     X");
    out.text("ab").tab(6).text("Y").endLine();
    EXPECT_EQ(mc.screenRow(3), "ab   Y");
}

// Zones start every 14 columns (A at 1, B at 15, C at 29); after 72 dashes no zone start is left,
// so the zone moves to row 5 and Z lands at its column 1.
TEST(Channel, ZonesAndFitting) {
    MemoryConsole mc;
    auto& out = mc.console().screen();
    out.text("A").zone().text("B").zone().text("C").endLine();
    EXPECT_EQ(mc.screenRow(1), "A             B             C");
    out.text(std::string(75, '-')).text("123456").endLine();  // does not fit: a new line first
    EXPECT_EQ(mc.screenRow(2), std::string(75, '-'));
    EXPECT_EQ(mc.screenRow(3), "123456");
    out.text(std::string(72, '-')).zone().text("Z").endLine();  // no zone left on the line
    EXPECT_EQ(mc.screenRow(5), "Z");
}

TEST(Channel, ScreenScrollsRowsOneTo24AndKeepsRow25) {
    MemoryConsole mc;
    Console& c = mc.console();
    c.locate(25, 1);
    c.screen().text("FOOT");
    c.locate(1, 1);
    for (int i = 1; i <= 30; ++i) c.screen().text("line " + std::to_string(i)).endLine();
    EXPECT_EQ(c.cursorRow(), 24);
    EXPECT_EQ(mc.screenRow(23), "line 30");
    EXPECT_EQ(mc.screenRow(1), "line 8");
    EXPECT_EQ(mc.screenRow(25), "FOOT");
}

// BEL only beeps and takes no column, ESC stays in the row as a character, CR starts a new row,
// and each 0x1D moves one column left, so c overwrites a and leaves "cb".
TEST(Channel, ControlBytesOnTheScreen) {
    MemoryConsole mc;
    Console& c = mc.console();
    c.screen()
        .text(
            "a\x07"
            "b\x1b"
            "c")
        .endLine();
    EXPECT_EQ(mc.device().beeps, 1);
    EXPECT_EQ(mc.screenRow(1),
              "ab\x1b"
              "c");
    c.screen().text("x\ry").endLine();
    EXPECT_EQ(mc.screenRow(2), "x");
    EXPECT_EQ(mc.screenRow(3), "y");
    c.screen()
        .text(
            "ab\x1d\x1d"
            "c")
        .endLine();  // two columns left, then c
    EXPECT_EQ(mc.screenRow(4), "cb");
}

// tab(5) writes four blanks, endLine sends CR LF rather than LF alone, and formFeed adds a single
// form feed byte.
TEST(Channel, PrinterGetsCrLfAndFormFeed) {
    MemoryConsole mc;
    mc.console().printer().tab(5).text("X").endLine();
    mc.console().formFeed();
    EXPECT_EQ(mc.device().printerBytes, "    X\r\n\f");
}

// 200 x's break into 80 + CR LF + 80 + CR LF + 40, which is 204 bytes with the column at 41;
// substr(204) starts at endLine's CR LF, and z at column 81 forces another CR LF.
TEST(Channel, PrinterLinesBreakAfterColumn80) {
    MemoryConsole mc;
    auto& printer = mc.console().printer();
    printer.text(std::string(200, 'x'));
    EXPECT_EQ(mc.device().printerBytes,
              std::string(80, 'x') + "\r\n" + std::string(80, 'x') + "\r\n" + std::string(40, 'x'));
    EXPECT_EQ(printer.column(), 41);
    printer.endLine().text(std::string(80, 'y')).text("z");  // column 81 after the y's: z does not fit
    EXPECT_EQ(mc.device().printerBytes.substr(204), "\r\n" + std::string(80, 'y') + "\r\nz");
}

// In the transcript, locate ends the pending line and pads the next text with blanks up to its
// column; a clear ends a pending line, and a clear after endLine adds no empty line.
TEST(Channel, TranscriptOfLocateAndClear) {
    MemoryConsole mc;
    Console& c = mc.console();
    c.screen().text("ab");
    c.locate(5, 4);
    c.screen().text("X").endLine();
    c.clearScreen();
    c.screen().text("Y");
    c.clearScreen();
    EXPECT_EQ(mc.device().transcript, "ab\n   X\nY\n");
}

// Num Lock starts off; setting it shows both in the console and on the device.
TEST(Machine, NumLockSetsOnlyItsBit) {
    MemoryConsole mc;
    Console& c = mc.console();
    EXPECT_FALSE(c.numLock());
    c.setNumLock();
    EXPECT_TRUE(c.numLock());
    EXPECT_TRUE(mc.device().numLockOn);
}

// hebrewDisplay comes from the MemoryConsole's second argument; the device keeps each switch
// setting in the order it was made.
TEST(Machine, HebrewDisplaySwitch) {
    MemoryConsole with(CodePage::pc862, true);
    EXPECT_TRUE(with.console().hebrewDisplay());
    with.console().setHebrewSwitch(true);
    EXPECT_TRUE(with.console().hebrewSwitch());
    with.console().setHebrewSwitch(false);
    EXPECT_FALSE(with.console().hebrewSwitch());
    EXPECT_EQ(with.device().hebrewSwitch, (std::vector<bool>{true, false}));
    MemoryConsole without(CodePage::pc862, false);
    EXPECT_FALSE(without.console().hebrewDisplay());
}

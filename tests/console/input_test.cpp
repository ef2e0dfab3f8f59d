/*
 * Feeds typed keys into a MemoryConsole, each line ended by a carriage return, and checks what
 * inputNumber, inputText and readKey return and what the transcript and screen show: a refused
 * entry is asked for again after a message, and running out of keys throws a files::Failure.
 */
#include <gtest/gtest.h>

#include "memory_console.h"
#include "test_text.h"

using test_text::HasSubstr;

using namespace console;

TEST(InputNumber, RedoFromStartOnTextOrTwoItems) {
    MemoryConsole mc;
    mc.type("abc\r1,2\r\r42\r");
    EXPECT_EQ(mc.console().inputNumber("N"), 42.0f);
    EXPECT_EQ(mc.device().transcript,
              "N? abc\n?Redo from start\nN? 1,2\n?Redo from start\nN? \n?Redo from start\nN? 42\n");
}

TEST(InputNumber, OverflowIsAskedAgain) {
    MemoryConsole mc;
    mc.type("1E40\r7\r");
    EXPECT_EQ(mc.console().inputNumber("N"), 7.0f);
    EXPECT_EQ(mc.device().transcript, "N? 1E40\nOverflow\nN? 7\n");
}

TEST(InputNumber, BackspaceRemovesTheLastCharacter) {
    MemoryConsole mc;
    // The two backspaces take the trailing 5 and 5 off 20255, leaving 202, and then 4 makes 2024;
    // the screen row shows only the edited text.
    mc.type("20255\b\b4\r");
    EXPECT_EQ(mc.console().inputNumber("Y"), 2024.0f);
    EXPECT_EQ(mc.screenRow(1), "Y? 2024");
}

TEST(InputText, QuotesMayHoldCommas) {
    MemoryConsole mc;
    mc.type("Winnipeg, Man.\r\"Winnipeg, Man.\"\r");
    EXPECT_EQ(mc.console().inputText("City"), "Winnipeg, Man.");
    EXPECT_THAT(mc.device().transcript, HasSubstr("?Redo from start"));
}

TEST(Keys, RunningOutIsInputPastEnd) {
    MemoryConsole mc;
    try {
        mc.console().readKey();
        FAIL();
    } catch (const files::Failure& f) {
        EXPECT_EQ(f.number(), files::error::inputPastEnd);
    }
}

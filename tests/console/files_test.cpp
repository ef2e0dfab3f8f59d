/*
 * Tests TextReader's lines and comma-separated items, and the files a Console opens and writes in
 * a MemoryConsole's folder. Reading past the end throws Failure with an error number, and missing
 * files carry the name that was asked for. Writes go to a separate file and replace the old one
 * only on close.
 */
#include <gtest/gtest.h>

#include "console/memory_console.h"

using namespace console;

TEST(TextReader, LinesItemsAndMarks) {
    using namespace std::string_literals;
    // CR LF ends a line while a lone LF stays inside it; a NUL at the start of a line is skipped,
    // and 0x1A ends the text, so "ignored" is never read.
    TextReader r("one\r\ntwo\nstill two\r\n\0three\r\x1A" "ignored"s);
    EXPECT_EQ(r.readLine(), "one");
    EXPECT_EQ(r.readLine(), "two\nstill two");
    EXPECT_EQ(r.readLine(), "three");
    EXPECT_TRUE(r.atEnd());
    EXPECT_THROW(r.readLine(), Failure);
}

// A 300-character line comes back as 255 characters, then the remaining 45.
TEST(TextReader, LongLinesComeInPiecesOf255) {
    TextReader r(std::string(300, 'x') + "\r\n");
    EXPECT_EQ(r.readLine().size(), 255u);
    EXPECT_EQ(r.readLine().size(), 45u);
    EXPECT_TRUE(r.atEnd());
}

// A quoted item may hold commas, blanks around an unquoted item are trimmed, and a text where a
// number is expected reads as 0 and is consumed.
TEST(TextReader, ItemRules) {
    TextReader r("\"Winnipeg, Man.\",\"\",49.9,-17\r\n  plain text , 12 ,\"x\"\r\n\"a\",\"b\",\"text\",5\r\n");
    EXPECT_EQ(r.readTextItem(), "Winnipeg, Man.");
    EXPECT_EQ(r.readTextItem(), "");
    EXPECT_FLOAT_EQ(r.readNumberItem(), 49.9f);
    EXPECT_FLOAT_EQ(r.readNumberItem(), -17);
    EXPECT_EQ(r.readTextItem(), "plain text");
    EXPECT_FLOAT_EQ(r.readNumberItem(), 12);
    EXPECT_EQ(r.readTextItem(), "x");
    EXPECT_EQ(r.readTextItem(), "a");
    EXPECT_EQ(r.readTextItem(), "b");
    EXPECT_FLOAT_EQ(r.readNumberItem(), 0);  // a text where a number is expected
    EXPECT_FLOAT_EQ(r.readNumberItem(), 5);
    EXPECT_TRUE(r.atEnd());
    try {
        r.readTextItem();
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), error::inputPastEnd);
    }
}

TEST(Files, NamesMatchWithoutRegardToCase) {
    MemoryConsole mc;
    mc.writeFile("lu2", "hello\r\n");
    auto reader = mc.console().openForReading("LU2");
    EXPECT_EQ(reader.readLine(), "hello");
    try {
        mc.console().openForReading("lu1");
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), error::fileNotFound);
        // The detail keeps the name exactly as it was asked for, not the spelling on disk.
        EXPECT_EQ(f.detail(), "lu1");
    }
}

// Texts are written quoted and numbers plain (49.9, -17, 0); the end mark 0x1A follows the last
// line and the file is padded to whole blocks.
TEST(Files, WrittenInBlocksWithTheEndMark) {
    MemoryConsole mc;
    mc.writeFile("LUPAR", "old");
    auto writer = mc.console().openForWriting("lupar");
    writer.writeRecord({FileText{"Winnipeg, Man."}, FileText{""}, 49.9f, -17.0f});
    writer.writeRecord({FileText{""}, FileText{""}, 0.0f, 0.0f});
    EXPECT_EQ(mc.readFile("LUPAR"), "old");  // replaced only when closed
    writer.close();
    const std::string bytes = mc.readFile("LUPAR");  // the existing spelling is kept
    EXPECT_EQ(bytes.size() % blockSize, 0u);
    const std::string lines = "\"Winnipeg, Man.\",\"\",49.9,-17\r\n\"\",\"\",0,0\r\n";
    EXPECT_EQ(bytes.substr(0, lines.size() + 1), lines + "\x1A");
    // Closing leaves a single file, so no temporary remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mc.folder()), {}), 1);
}

// A writer destroyed without close leaves the old contents and no other file.
TEST(Files, AnAbandonedWriteLeavesTheOldFile) {
    MemoryConsole mc;
    mc.writeFile("lupar", "old");
    {
        auto writer = mc.console().openForWriting("lupar");
        writer.writeLine("new");
    }
    EXPECT_EQ(mc.readFile("lupar"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mc.folder()), {}), 1);
}

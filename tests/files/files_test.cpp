/*
 * Tests the stored text files. The reader splits lines and items; fileLines splits whole lines.
 * The writer fills 128-byte blocks after the end mark and replaces the old file only when closed.
 * Names match regardless of case, failures carry the file's path and the system's reason, and
 * retryInterrupted repeats only calls interrupted with EINTR.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "files/posix_io.h"

#include "memory_console.h"

using namespace console;

TEST(TextReader, LinesItemsAndMarks) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL, which a plain literal would end at. CR LF ends a line
    // and a lone LF stays in it. The NUL is dropped, a lone CR ends "three", and the 0x1A mark
    // ends the text, so "ignored" is never read.
    files::TextReader r(
        "one\r\ntwo\nstill two\r\n\0three\r\x1A"
        "ignored"s);
    EXPECT_EQ(r.readLine(), "one");
    EXPECT_EQ(r.readLine(), "two\nstill two");
    EXPECT_EQ(r.readLine(), "three");
    EXPECT_TRUE(r.atEnd());
    // A read past the end mark throws.
    EXPECT_THROW(r.readLine(), files::Failure);
}

// Whole lines of a stored file, as any editor may have saved it.
TEST(Files, LinesEndAtCrLfLfOrCrUpToTheMark) {
    using namespace std::string_literals;
    // Unlike readLine, fileLines also ends a line at a lone LF. In "o\0ne\r\0\n", the CR ends
    // "one", the NUL is dropped, and the LF ends an empty line. Empty bytes give no lines.
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\rtwo", {"one", "two"}},
        {"one\n\r\nthree\r\n\x1A"
         "ignored\r\n",
         {"one", "", "three"}},
        {"o\0ne\r\0\n"s, {"one", ""}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(files::fileLines(c.bytes), c.lines) << c.bytes;
}

TEST(TextReader, LongLinesComeInPiecesOf255) {
    // 300 characters come back as 255 and then 45; the CR LF ends only the second piece.
    files::TextReader r(std::string(300, 'x') + "\r\n");
    EXPECT_EQ(r.readLine().size(), 255u);
    EXPECT_EQ(r.readLine().size(), 45u);
    EXPECT_TRUE(r.atEnd());
}

TEST(TextReader, ItemRules) {
    // Quoted text may hold commas, an unquoted text is trimmed of surrounding spaces, and items
    // continue across line ends.
    files::TextReader r("\"Winnipeg, Man.\",\"\",49.9,-17\r\n  plain text , 12 ,\"x\"\r\n\"a\",\"b\",\"text\",5\r\n");
    EXPECT_EQ(r.readTextItem(), "Winnipeg, Man.");
    EXPECT_EQ(r.readTextItem(), "");
    EXPECT_FLOAT_EQ(r.readNumberItem(), 49.9f);
    EXPECT_FLOAT_EQ(r.readNumberItem(), -17);
    EXPECT_EQ(r.readTextItem(), "plain text");
    EXPECT_FLOAT_EQ(r.readNumberItem(), 12);
    EXPECT_EQ(r.readTextItem(), "x");
    EXPECT_EQ(r.readTextItem(), "a");
    EXPECT_EQ(r.readTextItem(), "b");
    std::string item;
    // A quoted text read where a number is expected counts as a number and gives 0.
    EXPECT_EQ(r.readCheckedNumberItem(item), 0.0f);  // a text where a number is expected
    EXPECT_FLOAT_EQ(r.readNumberItem(), 5);
    EXPECT_TRUE(r.atEnd());
    try {
        r.readTextItem();
        FAIL();
    } catch (const files::Failure& f) {
        // Past the end the failure is inputPastEnd.
        EXPECT_EQ(f.number(), files::error::inputPastEnd);
    }
}

TEST(TextReader, ANumberItemWithoutQuotesThatIsNoneIsTold) {
    // "4O.7" has a letter O, so no number is read and the item text is handed back. "12 N" gives
    // 12, and the N that follows is read as the next item, which is also not a number.
    files::TextReader r("4O.7,12 N,\"\"\r\n");
    std::string item;
    EXPECT_EQ(r.readCheckedNumberItem(item), std::nullopt);
    EXPECT_EQ(item, "4O.7");
    EXPECT_EQ(r.readCheckedNumberItem(item), 12.0f);
    EXPECT_EQ(r.readCheckedNumberItem(item), std::nullopt);
    EXPECT_EQ(item, "N");
    EXPECT_EQ(r.readCheckedNumberItem(item), 0.0f) << "a text in quotes reads as 0";
}

TEST(Files, NamesMatchWithoutRegardToCase) {
    MemoryConsole mc;
    mc.writeFile("lu2", "hello\r\n");
    auto reader = mc.console().openForReading("LU2");
    EXPECT_EQ(reader.readLine(), "hello");
    try {
        mc.console().openForReading("lu1");
        FAIL();
    } catch (const files::Failure& f) {
        EXPECT_EQ(f.number(), files::error::fileNotFound);
        EXPECT_EQ(f.detail(), "lu1");
    }
}

TEST(Files, WrittenInBlocksWithTheEndMark) {
    MemoryConsole mc;
    mc.writeFile("LUPAR", "old");
    auto writer = mc.console().openForWriting("lupar");
    // Texts are written quoted and numbers bare, -17.0f as -17, with CR LF after each record.
    writer.writeRecord({files::FileText{"Winnipeg, Man."}, files::FileText{""}, 49.9f, -17.0f});
    writer.writeRecord({files::FileText{""}, files::FileText{""}, 0.0f, 0.0f});
    EXPECT_EQ(mc.readFile("LUPAR"), "old");  // replaced only when closed
    writer.close();
    const std::string bytes = mc.readFile("LUPAR");  // the existing spelling is kept
    EXPECT_EQ(bytes.size() % files::blockSize, 0u);
    const std::string lines = "\"Winnipeg, Man.\",\"\",49.9,-17\r\n\"\",\"\",0,0\r\n";
    // The extra byte takes in the 0x1A end mark right after the last line.
    EXPECT_EQ(bytes.substr(0, lines.size() + 1), lines + "\x1A");
    // One file only: no temporary is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mc.folder()), {}), 1);
}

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

// The end mark and the filler make whole 128-byte blocks, and never a block
// of filler alone: text and mark that fill a block exactly give that block.
TEST(Files, TheLastBlockIsFilledAndNoneIsAdded) {
    const struct {
        std::size_t lineLength;  // one line, CR LF added
        std::size_t fileSize;
    } cases[] = {{124, 128}, {125, 128}, {126, 256}, {253, 256}, {254, 384}};
    for (const auto& c : cases) {
        MemoryConsole mc;
        auto writer = mc.console().openForWriting("lupar");
        writer.writeLine(std::string(c.lineLength, 'x'));
        writer.close();
        const std::string bytes = mc.readFile("lupar");
        EXPECT_EQ(bytes.size(), c.fileSize) << "a line of " << c.lineLength;
        EXPECT_EQ(bytes.substr(c.lineLength, 3), "\r\n\x1A");
    }
    MemoryConsole mc;
    mc.console().openForWriting("lupar").close();
    // An empty file is the mark and 127 NUL bytes of filler.
    EXPECT_EQ(mc.readFile("lupar"), std::string("\x1A") + std::string(127, '\0'));
}

// A file that cannot be made names itself and the system's reason.
TEST(Files, FailuresNameTheFileAndTheReason) {
    MemoryConsole mc;
    const std::filesystem::path missing = mc.folder() / "missing";
    try {
        // Creating a file in a folder that does not exist fails as deviceIoError, naming the full
        // path and strerror's text.
        files::TextWriter::create(missing, "lupar");
        FAIL() << "no failure";
    } catch (const files::Failure& f) {
        EXPECT_EQ(f.number(), files::error::deviceIoError);
        EXPECT_EQ(f.detail(), (missing / "lupar").string() + ": No such file or directory");
    }
}

// An interrupted call is made again; its result, or another failure with its
// errno, is handed back as it came.
TEST(RetryInterrupted, AgainOnlyAfterAnInterruption) {
    struct Case {
        const char* why;
        int interruptions;  // EINTR failures before the last answer
        int lastResult;
        int lastErrno;
    } const cases[] = {
        {"answered at once", 0, 7, 0},
        {"answered after two interruptions", 2, 0, 0},
        {"another failure is not retried", 0, -1, EBADF},
        {"another failure after an interruption", 1, -1, ENOSPC},
    };
    for (const Case& c : cases) {
        int calls = 0;
        // The callable fails with EINTR for the first c.interruptions calls, then sets the last
        // errno and returns the last result.
        const int result = files::retryInterrupted([&] {
            if (calls++ < c.interruptions) {
                errno = EINTR;
                return -1;
            }
            errno = c.lastErrno;
            return c.lastResult;
        });
        EXPECT_EQ(result, c.lastResult) << c.why;
        // One call more than the interruptions shows that no other failure is retried.
        EXPECT_EQ(calls, c.interruptions + 1) << c.why;
        // errno is checked only for a failure, since a success does not carry its errno to the
        // caller.
        if (c.lastResult < 0) {
            EXPECT_EQ(errno, c.lastErrno) << c.why;
        }
    }
}

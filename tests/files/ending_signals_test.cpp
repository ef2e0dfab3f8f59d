// A signal that ends the process undoes what is held: the child is ended and
// waited for, the page being appended is cut off, the temporaries are
// removed; then the signal ends the process as it would have.
#include "files/ending_signals.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "files/files.h"
#include "memory_console.h"
#include "process_gone.h"

namespace {

// In a child process: a whole page in the printer file, then half of the
// next one, held to be taken back; the child ends (status 2) if a write fails.
void printWholeAndHalf(const std::filesystem::path& printed) {
    const int file = ::open(printed.c_str(), O_RDWR | O_CREAT | O_APPEND, 0644);
    if (::write(file, "whole\f\r\n", 8) != 8) ::_exit(2);
    files::ending::holdRollback(file, 8, "half a page\f\r\n", 14);
    if (::write(file, "half a pa", 9) != 9) ::_exit(2);
}

TEST(EndingSignals, UndoWhatIsHeldThenEndTheProcess) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(::strsignal(signalNumber));
        console::MemoryConsole memory;
        const std::filesystem::path printed = memory.folder() / "PRN.TXT";
        const std::filesystem::path temporary = memory.folder() / ".out.pdf.AbCdEf";
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t process = ::fork();
        ASSERT_GE(process, 0);
        if (process == 0) {
            printWholeAndHalf(printed);
            ::close(::open(temporary.c_str(), O_WRONLY | O_CREAT, 0644));
            files::ending::holdTemporary(temporary.c_str());
            const pid_t child = ::fork();
            if (child == 0) {
                ::pause();
                ::_exit(0);
            }
            files::ending::holdChild(child);
            if (::write(report[1], &child, sizeof child) != sizeof child) ::_exit(2);
            ::raise(signalNumber);
            ::_exit(3);  // not reached
        }
        ::close(report[1]);
        pid_t child = 0;
        ASSERT_EQ(::read(report[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
        ::close(report[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(process, &status, 0), process);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signalNumber);
        EXPECT_EQ(std::filesystem::file_size(printed), 8u);
        EXPECT_FALSE(std::filesystem::exists(temporary));
        EXPECT_TRUE(test_process::gone(child));
    }
}

// A page is taken back only while the file ends with it: a page another
// program appended after it stays, and so does the part of this page before.
TEST(EndingSignals, TakeBackLeavesWhatFollowsThePage) {
    console::MemoryConsole memory;
    const std::filesystem::path printed = memory.folder() / "PRN.TXT";
    const pid_t process = ::fork();
    ASSERT_GE(process, 0);
    if (process == 0) {
        printWholeAndHalf(printed);
        const int other = ::open(printed.c_str(), O_WRONLY | O_APPEND);
        if (::write(other, "other\f\r\n", 8) != 8) ::_exit(2);
        ::raise(SIGTERM);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(process, &status, 0), process);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(memory.readFile("PRN.TXT"), "whole\f\r\nhalf a paother\f\r\n");
}

// What was released is left alone.
TEST(EndingSignals, ReleasedIsLeftAlone) {
    console::MemoryConsole memory;
    const std::filesystem::path kept = memory.folder() / "out.pdf";
    const pid_t process = ::fork();
    ASSERT_GE(process, 0);
    if (process == 0) {
        ::close(::open(kept.c_str(), O_WRONLY | O_CREAT, 0644));
        files::ending::releaseTemporary(files::ending::holdTemporary(kept.c_str()));
        ::raise(SIGTERM);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(process, &status, 0), process);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(std::filesystem::exists(kept));
}

// A text file being rewritten (the stored locations) leaves no temporary
// when a signal ends the program, and the old file stays whole.
TEST(EndingSignals, TextFileBeingWrittenLeavesNoTemporary) {
    console::MemoryConsole memory;
    memory.writeFile("lupar", "old");
    const pid_t process = ::fork();
    ASSERT_GE(process, 0);
    if (process == 0) {
        files::TextWriter writer = files::TextWriter::create(memory.folder(), "lupar");
        writer.writeLine("new");
        ::raise(SIGHUP);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(process, &status, 0), process);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(memory.readFile("lupar"), "old");
    for (const auto& entry : std::filesystem::directory_iterator(memory.folder()))
        EXPECT_EQ(entry.path().filename(), "lupar");
}

}  // namespace

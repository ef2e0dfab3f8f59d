// Running a program: every exception that leaves its body ends the run the
// same way, with a report on the screen and on standard error and status 1.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/posix_io.h"
#include "files/failure.h"
#include "files/file_in_progress.h"
#include "console_program/program.h"
#include "test_text.h"

namespace console {
namespace {

using test_text::HasSubstr;

struct Ending {
    const char* what;
    std::function<void(Console&)> body;
    std::string report;  // the start of the report line
};

TEST(RunProgram, EveryExceptionIsReportedLikeAFailure) {
    const Ending endings[] = {
        {"a failure", [](Console&) { files::fail(files::error::inputPastEnd); }, "Input past end at address "},
        {"an index out of range", [](Console&) { throw std::out_of_range("vector index 12 past its end"); },
         "Illegal function call at address "},
        {"anything else", [](Console&) { throw 42; }, "Illegal function call at address "},
    };
    const std::string details[] = {"", " (vector index 12 past its end)", " (unknown exception)"};
    char name[] = "tester";
    char* argv[] = {name, nullptr};
    const ProgramInfo info{.name = "tester", .purpose = "", .files = ""};
    for (std::size_t i = 0; i < std::size(endings); ++i) {
        SCOPED_TRACE(endings[i].what);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = runProgram(1, argv, info, endings[i].body);
        const std::string screen = testing::internal::GetCapturedStdout();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_THAT(screen, HasSubstr(endings[i].report));
        EXPECT_THAT(errors, HasSubstr("tester: " + endings[i].report));
        EXPECT_THAT(errors, HasSubstr(details[i] + "\n"));
    }
}

// A run in a child process, its standard streams set up by `prepare`:
// the exit status of runProgram and what went to standard error.
struct ChildRun {
    int status = -1;
    std::string errors;
};

ChildRun runInChild(const std::function<void()>& prepare, const std::function<void(Console&)>& body) {
    int errors[2];
    if (::pipe(errors) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(errors[0]);
        ::dup2(errors[1], 2);
        ::close(errors[1]);
        prepare();
        char name[] = "tester";
        char* argv[] = {name, nullptr};
        const ProgramInfo info{.name = "tester", .purpose = "", .files = ""};
        std::_Exit(runProgram(1, argv, info, body));
    }
    ::close(errors[1]);
    ChildRun run;
    run.errors = files::readAllBytes(errors[0]).value_or("");
    ::close(errors[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "program-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

void printLines(Console& console) {
    for (int line = 0; line < 200; ++line) console.screen().text("A line of the transcript").endLine();
}

// A transcript that cannot be written ends the run with status 1 and a
// message on standard error; a reader that went away is no reason to stop.
TEST(RunProgram, FailingTranscriptEndsTheRunUnlessItsReaderWentAway) {
    ScratchFolder scratch;
    const auto transcript = scratch.path / "transcript";
    const struct {
        const char* what;
        std::function<void()> prepare;
        int status;
        std::string message;  // the error's name, empty for none
        std::string errors;
    } cases[] = {
        {"a file that may not grow",
         [&] {
             const int file = ::open(transcript.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             ::dup2(file, 1);
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit small{64, 64};
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         1, "Disk full", "(standard output: File too large)\n"},
        {"a descriptor open for reading only",
         [&] {
             const int file = ::open(transcript.c_str(), O_RDONLY | O_CREAT, 0600);
             ::dup2(file, 1);
         },
         1, "Device I/O Error", "(standard output: Bad file descriptor)\n"},
        {"a pipe without a reader",
         [] {
             std::signal(SIGPIPE, SIG_DFL);
             int ends[2];
             if (::pipe(ends) != 0) std::_Exit(3);
             ::close(ends[0]);
             ::dup2(ends[1], 1);
         },
         0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ChildRun run = runInChild(c.prepare, printLines);
        EXPECT_EQ(run.status, c.status);
        if (c.errors.empty()) {
            EXPECT_EQ(run.errors, "");
        } else {
            EXPECT_THAT(run.errors, HasSubstr("tester: " + c.message + " at address "));
            EXPECT_THAT(run.errors, HasSubstr(c.errors));
        }
    }
}

bool sameFile(int descriptor, const std::filesystem::path& path) {
    struct stat open {
    }, named{};
    return ::fstat(descriptor, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Closed standard streams are opened on the null device (a stand-in file
// here), so that no file the program opens takes their numbers; open ones
// are left as they are.
TEST(RunProgram, ClosedStandardStreamsAreOpenedOnTheNullDevice) {
    ScratchFolder scratch;
    const auto null = scratch.path / "null";
    const auto kept = scratch.path / "kept";
    std::ofstream(null).put('\0');
    std::ofstream(kept).put('\0');
    const pid_t child = ::fork();
    if (child == 0) {
        const int keptDescriptor = ::open(kept.c_str(), O_WRONLY);
        ::dup2(keptDescriptor, 2);
        ::close(keptDescriptor);
        ::close(0);
        ::close(1);
        if (!openClosedStandardStreams(null.c_str())) std::_Exit(1);
        const bool placed = sameFile(0, null) && sameFile(1, null) && sameFile(2, kept);
        const auto mode = [](int descriptor) { return ::fcntl(descriptor, F_GETFL) & O_ACCMODE; };
        const bool modes = mode(0) == O_RDONLY && mode(1) == O_WRONLY;
        const int next = ::open(kept.c_str(), O_RDONLY);
        std::_Exit(placed && modes && next > 2 ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not opened; 2: not in place";
}

}  // namespace
}  // namespace console

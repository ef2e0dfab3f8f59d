// The stream realisation: a transcript whose reader has gone away.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "console_program/stream_device.h"

namespace console {
namespace {

// `converter < keys | head -1` must not kill the program with
// SIGPIPE. With the signal at its default action, as a shell leaves it, the
// device writes to a pipe without a reader and the run goes on to its end.
void writeWithoutReader() {
    std::signal(SIGPIPE, SIG_DFL);
    int ends[2];
    if (::pipe(ends) != 0) std::_Exit(3);
    ::close(ends[0]);  // the reader is gone before the first line
    {
        StreamDevice device(CodePage::pc437, std::filesystem::temp_directory_path(), 0, ends[1]);
        for (int line = 0; line < 1000; ++line) {
            device.shownText(1, 1, "A line of the transcript", 7, 0);
            device.endedLine();
        }
    }
    std::_Exit(0);
}

TEST(StreamDeviceDeathTest, ClosedTranscriptIsNoReasonToStop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(writeWithoutReader(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace console

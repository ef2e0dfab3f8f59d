// Running a program: every exception that leaves its body ends the run the
// same way, with a report on the screen and on standard error and status 1.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "console/failure.h"
#include "console/program.h"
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
        {"a failure", [](Console&) { fail(error::inputPastEnd); }, "Input past end at address "},
        {"an index out of range",
         [](Console&) { throw std::out_of_range("vector index 12 past its end"); },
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

}  // namespace
}  // namespace console

// Running one of the programs: the command line (--help, --version and, for
// the programs that print, --no-pdf), the
// choice of realisation (terminal when stdin and stdout are terminals, else the
// stream), the PDF copy of printouts, and the failure report with the
// terminal restored.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace console {

struct ProgramInfo {
    std::string_view name;     // "almanac"
    std::string_view purpose;  // what the program does, for --help
    std::string_view files;    // which files it reads and writes, for --help
    CodePage codePage = CodePage::pc437;
    std::vector<std::string> userFiles = {};  // the user's own files, which it rewrites (see FilePlaces)
    // For programs that print: printouts are also written as PDF files named
    // "<pdfPrefix>-<title>.pdf" unless --no-pdf is given.
    std::string_view pdfPrefix = {};
};

// Opens each of standard input, output and error that is closed on the null
// device, so that no file the program opens takes its number. False when
// one could not be opened.
bool openClosedStandardStreams(const char* nullDevice = "/dev/null");

// Runs body on a console of the right realisation and returns the exit status:
// 0 at a normal end (or the console's exit status, 1 after a refusal to run),
// 1 after a failure report, 2 for a wrong argument. Any exception out of body
// is reported like a Failure, with the terminal restored. A transcript that
// cannot be written (other than to a reader that went away) is such a
// failure, reported on standard error. Standard streams that are closed are
// first opened on the null device.
int runProgram(int argc, char** argv, const ProgramInfo& info, const std::function<void(Console&)>& body);

}  // namespace console

// Running one of the programs: the command line (--help, --version and, for
// the programs that print, --no-pdf, and the options a program declares), the
// choice of realisation (terminal when stdin and stdout are terminals, else the
// stream), the PDF copy of printouts, and the failure report with the
// terminal restored.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/options.h"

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
    // The options the program declares; each takes its value as it is read.
    // A value refused stops the program with status 2 before anything is
    // shown or written.
    std::vector<Option> options = {};
    // Programs that also run without their dialog: called with the operands
    // (the words that are not options) after the options were taken; the exit
    // status of a run without the dialog, or nothing for the dialog.
    std::function<std::optional<int>(const std::vector<std::string>& operands)> withoutDialog = {};
    std::string_view operandName = {};  // "YEAR", in the usage line and "--format needs a YEAR"
    // More --help text: after the purpose, what the operand does; after the
    // options, the examples (one command a line).
    std::string_view moreHelp = {};
    std::string_view examples = {};
};

// Opens each of standard input, output and error that is closed on the null
// device, so that no file the program opens takes its number. False when
// one could not be opened.
bool openClosedStandardStreams(const char* nullDevice = "/dev/null");

// Runs body on a console of the right realisation and returns the exit status:
// 0 at a normal end (or the console's exit status, 1 after a refusal to run),
// 1 after a failure report, 2 for a wrong argument or a refused value. Any
// exception out of body is reported like a Failure, with the terminal
// restored. A transcript that cannot be written (other than to a reader that
// went away) is such a failure, reported on standard error. Standard streams
// that are closed are first opened on the null device. The console's notes
// go to standard error after the run.
int runProgram(int argc, char** argv, ProgramInfo info, const std::function<void(Console&)>& body);

}  // namespace console

#include <fcntl.h>
#include <iostream>
#include <unistd.h>

#include "console/options.h"
#include "files/ending_signals.h"
#include "files/output_file.h"
#include "files/posix_io.h"
#include "files/shown_value.h"
#include "files/system_error.h"
#include "wall/text.h"
#include "wall/wall.h"

namespace wall {

namespace {
constexpr std::string_view programName = "luach-wall";
constexpr std::string_view usage = "Usage: luach-wall [YEAR.json] [--times] [-o OUTPUT.pdf]";
constexpr std::string_view operandName = "YEAR.json";

int refuse(std::string_view message) {
    std::cerr << programName << ": " << message << "\n";
    return 1;
}

struct Request {
    enum class Action { write, help, version, wrongArgument } action = Action::write;
    std::optional<std::string> input;
    std::optional<std::string> output;
    bool times = false;
    std::string wrong;
};

std::vector<console::Option> wallOptions(Request& request) {
    using console::OptionGroup;
    const auto asked = [&request](Request::Action action) {
        return [&request, action](const console::OptionValue&) {
            request.action = action;
            return std::string();
        };
    };
    // clang-format off
    return {
        {"--times", "", OptionGroup::output,
         "the candle-lighting and havdala times of the year on one portrait page, instead of the months",
         {}, {}, false, false,
         [&request](const console::OptionValue&) {
             request.times = true;
             return std::string();
         }},
        {"-o", "OUTPUT.pdf", OptionGroup::output,
         "write the PDF to OUTPUT.pdf, or to standard output for - (as without -o); never to a terminal",
         console::ValueRule::nonEmpty("a file name (- for standard output)"), {}, false, false,
         [&request](const console::OptionValue& value) {
             if (request.output) return std::string("one -o only");
             request.output = std::string(value.text);
             return std::string();
         }},
        {"--help", "", OptionGroup::other, "show this help", {}, {}, false, false, asked(Request::Action::help)},
        {"--version", "", OptionGroup::other, "show the version", {}, {}, false, false,
         asked(Request::Action::version)},
    };
    // clang-format on
}

Request readCommandLine(const std::vector<std::string>& words) {
    Request request;
    const console::CommandLine line =
        console::readCommandLine(words, wallOptions(request), operandName, console::LoneDash::operand);
    if (line.help || line.version) request.action = line.help ? Request::Action::help : Request::Action::version;
    std::string wrong = line.error;
    if (wrong.empty() && request.action != Request::Action::write) return {request.action, {}, {}, false, {}};
    if (wrong.empty()) wrong = line.refused;
    if (wrong.empty() && line.operands.size() > 1)
        wrong = "one " + std::string(operandName) + " only, not " + files::shownValue(line.operands[1]);
    if (!wrong.empty()) return {Request::Action::wrongArgument, {}, {}, false, wrong};
    if (!line.operands.empty()) request.input = line.operands.front();
    return request;
}

}  // namespace

std::string wallHelp() {
    Request unused;
    const std::vector<console::Option> options = wallOptions(unused);
    return std::string(usage) + "\n       luach-wall --help | --version\n\n" +
           "Draws a year of the almanacs as a calendar for the wall: a landscape page for\n"
           "each civil month of the Hebrew year on the system's paper size, a grid of the\n"
           "weeks from Sunday to the Sabbath (from the right in the Israel edition), each\n"
           "day with its Hebrew date, its festivals, fasts, Rosh Chodesh and portion, and\n"
           "its candle-lighting and havdala times with drawn marks; festival days shaded;\n"
           "the place and its rules at the foot of each page. With --times, the year's\n"
           "times on one page instead.\n\n"
           "YEAR.json (standard input without it or for -) is the year as\n"
           "`almanac --format json YEAR` writes it. The almanacs start this program for\n"
           "--format wall and --format times. The pages are drawn in Noto Sans and Noto\n"
           "Sans Hebrew (Debian package fonts-noto-core) with Pango.\n\n"
           "A regular OUTPUT.pdf is written under a temporary name beside it and replaces\n"
           "it only once complete, keeping its mode; a device or a pipe is written as it\n"
           "is.\n\n"
           "Output:\n" +
           console::groupHelp(options, console::OptionGroup::output) + "\nOther:\n" +
           console::groupHelp(options, console::OptionGroup::other) +
           console::helpLine("--", "end the options: the word after it is YEAR.json even when it starts with -") +
           "\nEnvironment:\n" +
           console::helpLine("PAPERSIZE", "the paper (a4, letter); without it the one of /etc/papersize, else A4") +
           "\nExamples:\n"
           "  almanac --city Boston --format json 2026 | luach-wall -o luach-wall-2026.pdf\n"
           "  luach-wall --times year.json -o times.pdf\n"
           "Exit status 0 when the PDF is written, 1 when the year cannot be read, a font\n"
           "is missing or the output cannot be written (no file is left), 2 for a wrong\n"
           "argument or a terminal as the output.\n";
}

int runWall(int argc, char** argv) {
    const Request request = readCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    switch (request.action) {
    case Request::Action::help:
    case Request::Action::version: {
        const std::string text = request.action == Request::Action::help
                                     ? wallHelp()
                                     : std::string(programName) + " " + LUACH_VERSION + "\n";
        if (const auto problem = files::writeOwnText(text)) return refuse(*problem);
        return 0;
    }
    case Request::Action::wrongArgument:
        std::cerr << programName << ": " << request.wrong << "\n" << usage << "\n";
        return 2;
    case Request::Action::write: break;
    }
    const bool fromFile = request.input && *request.input != "-";
    const std::string shownInput = fromFile ? *request.input : "standard input";
    int input = STDIN_FILENO;
    if (fromFile) {
        input = ::open(request.input->c_str(), O_RDONLY | O_CLOEXEC);
        if (input < 0) return refuse(files::systemReason(shownInput, errno));
    }
    const std::optional<std::string> text = files::readAllBytes(input);
    const int readError = errno;
    if (fromFile) ::close(input);
    if (!text) return refuse(files::systemReason(shownInput, readError));
    std::optional<Year> year;
    try {
        year = readYear(*text);
    } catch (const BadYear& bad) {
        return refuse(shownInput + ": " + bad.what());
    }
    if (request.times && !year->place) return refuse("the times page needs a place: the year has no times");
    const std::optional<pdf::Paper> paper = pdf::systemPaper();
    if (!paper) return refuse("the paper size set in PAPERSIZE or /etc/papersize is unknown");
    files::ending::install();
    try {
        useFonts();
        files::OutputFile file(
            request.output.value_or("-"), STDOUT_FILENO,
            request.output && *request.output != "-" ? "a PDF is not written to a terminal" : "name the PDF with -o");
        pdf::DescriptorSink output(file.descriptor());
        try {
            if (request.times)
                writeTimesPage(*year, *paper, output.sink());
            else
                writeMonthPages(*year, *paper, output.sink());
        } catch (const std::runtime_error& e) {
            if (output.writeError() == 0) return refuse(e.what());
        }
        if (!output.flush()) return refuse(files::systemReason(file.shownName(), output.writeError()));
        file.finish();
    } catch (const files::OutputRefused& refused) {
        std::cerr << programName << ": " << refused.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
    return 0;
}

}  // namespace wall

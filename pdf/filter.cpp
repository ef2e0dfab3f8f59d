#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

#include "console/options.h"
#include "files/ending_signals.h"
#include "files/output_file.h"
#include "files/posix_io.h"
#include "files/shown_value.h"
#include "files/system_error.h"
#include "pdf/pdf.h"

namespace pdf {

namespace {
constexpr std::string_view programName = "luach-pdf";
constexpr std::string_view usage = "Usage: luach-pdf [PRINTED-PAGES] [-o OUTPUT.pdf]";
constexpr std::string_view operandName = "PRINTED-PAGES";

int refuse(std::string_view message) {
    std::cerr << programName << ": " << message << "\n";
    return 1;
}

// --help's or --version's text on standard output: status 0, or 1 when it
// cannot be written.
int ownText(std::string_view text) {
    if (const auto problem = files::writeOwnText(text)) return refuse(*problem);
    return 0;
}

// The options, each declared once, taking their values into `request`.
// --help and --version are declared too: they are honoured among other
// words, not only alone.
std::vector<console::Option> filterOptions(FilterRequest& request) {
    using console::OptionGroup;
    const auto asked = [&request](FilterRequest::Action action) {
        return [&request, action](const console::OptionValue&) {
            request.action = action;
            return std::string();
        };
    };
    return {
        {"-o",
         "OUTPUT.pdf",
         OptionGroup::output,
         "write the PDF to OUTPUT.pdf, or to standard output for - (as without -o); never to a terminal",
         console::ValueRule::nonEmpty("a file name (- for standard output)"),
         {},
         false,
         false,
         [&request](const console::OptionValue& value) {
             if (request.output) return std::string("one -o only");
             request.output = std::string(value.text);
             return std::string();
         }},
        {"--help", "", OptionGroup::other, "show this help", {}, {}, false, false, asked(FilterRequest::Action::help)},
        {"--version",
         "",
         OptionGroup::other,
         "show the version",
         {},
         {},
         false,
         false,
         asked(FilterRequest::Action::version)},
    };
}

}  // namespace

FilterRequest readFilterCommandLine(const std::vector<std::string>& words) {
    FilterRequest request;
    const console::CommandLine line =
        console::readCommandLine(words, filterOptions(request), operandName, console::LoneDash::operand);
    if (line.help || line.version)
        request.action = line.help ? FilterRequest::Action::help : FilterRequest::Action::version;
    // A word not understood goes first; then --help or --version, when it
    // came before a value refused (the values are taken in the order given).
    std::string wrong = line.error;
    if (wrong.empty() && request.action != FilterRequest::Action::write) return {request.action, {}, {}, {}};
    if (wrong.empty()) wrong = line.refused;
    if (wrong.empty() && line.operands.size() > 1)
        wrong = "one " + std::string(operandName) + " only, not " + files::shownValue(line.operands[1]);
    if (!wrong.empty()) return {FilterRequest::Action::wrongArgument, {}, {}, wrong};
    if (!line.operands.empty()) request.input = line.operands.front();
    return request;
}

std::string filterHelp() {
    FilterRequest unused;
    const std::vector<console::Option> options = filterOptions(unused);
    return std::string(usage) + "\n       luach-pdf --help | --version\n\n" +
           "Writes printed pages as a PDF, one PDF page for each page of the text, on the\n"
           "paper size of the system.\n\n"
           "PRINTED-PAGES (standard input without it or for -) holds lines of UTF-8 text\n"
           "(CR LF or LF line ends, 80 columns), a line holding only a form feed ending\n"
           "each page, as the almanacs print them to PRN.TXT. The text is drawn on a fixed\n"
           "character grid in DejaVu Sans Mono with the box-drawing characters as joined\n"
           "lines. A page that is not UTF-8 text, or a last page cut short without its\n"
           "form feed (by a write that failed or was stopped), is left out with a message\n"
           "on standard error, and the other pages are written.\n\n"
           "A regular OUTPUT.pdf is written under a temporary name beside it (beside the\n"
           "file a symbolic link stands for) and replaces it only once complete, keeping\n"
           "its mode; a device or a pipe is written as it is.\n\n"
           "Output:\n" +
           console::groupHelp(options, console::OptionGroup::output) + "\nOther:\n" +
           console::groupHelp(options, console::OptionGroup::other) +
           console::helpLine("--", "end the options: the word after it is PRINTED-PAGES even when it starts with -") +
           "\nEnvironment:\n" +
           console::helpLine("PAPERSIZE", "the paper (a4, letter); without it the one of /etc/papersize, else A4") +
           "\nExamples:\n"
           "  luach-pdf PRN.TXT -o luach.pdf\n"
           "  PAPERSIZE=letter luach-pdf < PRN.TXT | lp\n"
           "Exit status 0 when the PDF is written (pages left out or not), 1 when no page\n"
           "is left to write or a file cannot be read or written, 2 for a wrong argument\n"
           "or a terminal as the output.\n";
}

namespace {

// Draws the pages into the output; a message, or nothing when all went well.
std::optional<std::string> writeTo(DescriptorSink& output, const std::vector<Page>& pages, const Paper& paper,
                                   std::string_view shownOutput) {
    try {
        writePdf(pages, paper, output.sink());
    } catch (const std::runtime_error& e) {
        if (output.writeError() == 0) return e.what();
    }
    if (output.flush()) return std::nullopt;
    return files::systemReason(shownOutput, output.writeError());
}

// Names the pages left out, on standard error.
void tellLeftOut(const PrintedPages& printed, std::string_view shownInput) {
    std::string numbers;
    for (std::size_t k = 0; k < printed.leftOut.size(); ++k) {
        if (printed.lastCut && k + 1 == printed.leftOut.size()) continue;
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(printed.leftOut[k]);
    }
    if (!numbers.empty())
        std::cerr << programName << ": " << shownInput << ": not UTF-8 text, left out: page " << numbers << "\n";
    if (printed.lastCut)
        std::cerr << programName << ": " << shownInput << ": the last page (" << printed.leftOut.back()
                  << ") is cut short, without its form feed; left out\n";
}

}  // namespace

int runFilter(int argc, char** argv) {
    const FilterRequest request =
        readFilterCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    switch (request.action) {
    case FilterRequest::Action::help: return ownText(filterHelp());
    case FilterRequest::Action::version: return ownText(std::string(programName) + " " + LUACH_VERSION + "\n");
    case FilterRequest::Action::wrongArgument:
        std::cerr << programName << ": " << request.wrong << "\n" << usage << "\n";
        return 2;
    case FilterRequest::Action::write: break;
    }
    const std::optional<std::string>& inputName = request.input;
    const std::optional<std::string>& outputName = request.output;
    const bool fromFile = inputName && *inputName != "-";
    const std::string shownInput = fromFile ? *inputName : "standard input";
    int input = STDIN_FILENO;
    if (fromFile) {
        input = ::open(inputName->c_str(), O_RDONLY | O_CLOEXEC);
        if (input < 0) return refuse(files::systemReason(shownInput, errno));
    }
    const std::optional<std::string> text = files::readAllBytes(input);
    const int readError = errno;
    if (fromFile) ::close(input);
    if (!text) return refuse(files::systemReason(shownInput, readError));
    const PrintedPages printed = readPrintedPages(*text);
    const std::vector<Page>& pages = printed.pages;
    if (pages.empty() && !printed.leftOut.empty()) return refuse(shownInput + ": not UTF-8 text");
    if (pages.empty()) return refuse(shownInput + ": no printed pages");
    const std::optional<Paper> paper = systemPaper();
    if (!paper) return refuse("the paper size set in PAPERSIZE or /etc/papersize is unknown");
    files::ending::install();
    try {
        files::OutputFile file(
            outputName.value_or("-"), STDOUT_FILENO,
            outputName && *outputName != "-" ? "a PDF is not written to a terminal" : "name the PDF with -o");
        DescriptorSink output(file.descriptor());
        if (const auto problem = writeTo(output, pages, *paper, file.shownName())) return refuse(*problem);
        file.finish();
        tellLeftOut(printed, shownInput);
    } catch (const files::OutputRefused& refused) {
        std::cerr << programName << ": " << refused.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
    return 0;
}

}  // namespace pdf

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "files/ending_signals.h"
#include "files/file_in_progress.h"
#include "files/posix_io.h"
#include "files/shown_value.h"
#include "files/system_error.h"
#include "pdf/pdf.h"

namespace pdf {

namespace {
constexpr std::string_view programName = "luach-pdf";
constexpr std::string_view usage = "Usage: luach-pdf [PRINTED-PAGES] [-o OUTPUT.pdf]";

int refuse(std::string_view message) {
    std::cerr << programName << ": " << message << "\n";
    return 1;
}

int wrongArgument(std::string_view why) {
    std::cerr << programName << ": " << why << "\n" << usage << "\n";
    return 2;
}

// --help's or --version's text on standard output: status 0, or 1 when it
// cannot be written.
int ownText(std::string_view text) {
    if (const auto problem = files::writeOwnText(text)) return refuse(*problem);
    return 0;
}

std::string helpText() {
    std::ostringstream help;
    help << usage << "\n\n"
         << "Writes printed pages as a PDF, one page for each page of the text: lines of\n"
         << "UTF-8 text (CR LF or LF line ends, 80 columns), a line holding only a form feed\n"
         << "ending each page, as the almanacs print them to PRN.TXT. The text is drawn on a\n"
         << "fixed character grid in DejaVu Sans Mono with the box-drawing characters as\n"
         << "joined lines, on the paper size of the system (PAPERSIZE, /etc/papersize; A4\n"
         << "if none is set).\n\n"
         << "Reads PRINTED-PAGES, or standard input without it or for \"-\"; writes\n"
         << "OUTPUT.pdf, or standard output without -o or for \"-o -\". A regular file is\n"
         << "written under a temporary name beside it (beside the file a symbolic link\n"
         << "stands for) and replaces it only once complete, keeping its mode; a device or\n"
         << "a pipe is written as it is; a terminal is refused. \"--\" ends the options: a\n"
         << "name after it may begin with \"-\".\n\n"
         << "A page that is not UTF-8 text, or a last page cut short without its form\n"
         << "feed (by a write that failed or was stopped), is left out with a message on\n"
         << "standard error, and the other pages are written (exit status 0). Input with\n"
         << "no page left to write is refused with exit status 1.\n";
    return help.str();
}

// The output: a sink gathering cairo's many small pieces into large writes
// to a descriptor, keeping the error of a failed write for the message.
class Output {
public:
    explicit Output(int descriptor) : descriptor_(descriptor) {}
    int writeError() const { return writeError_; }
    Sink sink() {
        return [this](std::string_view bytes) {
            buffer_.append(bytes);
            return buffer_.size() < flushSize || flush();
        };
    }
    bool flush() {
        if (writeError_ == 0 && !files::writeAllBytes(descriptor_, buffer_)) writeError_ = errno;
        buffer_.clear();
        return writeError_ == 0;
    }

private:
    static constexpr std::size_t flushSize = 1 << 16;
    int descriptor_;
    int writeError_ = 0;
    std::string buffer_;
};

// Draws the pages into the output; a message, or nothing when all went well.
std::optional<std::string> writeTo(Output& output, const std::vector<Page>& pages, const Paper& paper,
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

// Where -o sends the PDF.
struct Target {
    enum Kind { standardOutput, stream, file } kind = standardOutput;
    std::string path;  // of the stream, or of the file to replace or make
};

// A regular file, or none yet, is replaced by a new one; anything else is
// written as a stream, never replaced. The names of standard output and the
// other open descriptors stand for the descriptor, not for a file to replace.
Target targetOf(const std::string& name) {
    if (name == "-") return {};
    const std::string_view n = name;
    const bool descriptorName = n == "/dev/stdout" || n == "/dev/stderr" || n.starts_with("/dev/fd/") ||
                                n.starts_with("/proc/");
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0 && (!S_ISREG(status.st_mode) || descriptorName))
        return {Target::stream, name};
    return {Target::file, files::linkTarget(name).string()};
}
}  // namespace

int runFilter(int argc, char** argv) {
    std::optional<std::string> inputName, outputName;
    bool optionsEnded = false;  // by "--"
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!optionsEnded && argument == "--help") return ownText(helpText());
        if (!optionsEnded && argument == "--version")
            return ownText(std::string(programName) + " " + LUACH_VERSION + "\n");
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "-o") {
            if (outputName) return wrongArgument("one -o only");
            if (++i >= argc) return wrongArgument("-o needs a value");
            outputName = argv[i];
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            return wrongArgument("unknown argument " + files::shownValue(argument));
        } else {
            if (inputName) return wrongArgument("one PRINTED-PAGES only, not " + files::shownValue(argument));
            inputName = argument;
        }
    }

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
    const Target target = outputName ? targetOf(*outputName) : Target{};
    files::ending::install();
    try {
        if (target.kind == Target::file) {
            const std::filesystem::path path = target.path;
            const std::string name = path.filename().string();
            files::removeStaleTemporaries(path.parent_path(), [&](std::string_view n) { return n == name; });
            files::FileInProgress file(path);
            Output output(file.descriptor());
            if (const auto problem = writeTo(output, pages, *paper, *outputName)) return refuse(*problem);
            file.replaceIntended();
            tellLeftOut(printed, shownInput);
            return 0;
        }
        int descriptor = STDOUT_FILENO;
        const std::string shownOutput = target.kind == Target::stream ? target.path : "standard output";
        if (target.kind == Target::stream) {
            descriptor = ::open(target.path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
            if (descriptor < 0) return refuse(files::systemReason(shownOutput, errno));
        }
        if (::isatty(descriptor)) {
            if (descriptor != STDOUT_FILENO) ::close(descriptor);
            std::cerr << programName << ": " << shownOutput << " is a terminal; "
                      << (target.kind == Target::stream ? "a PDF is not written to a terminal\n"
                                                        : "name the PDF with -o\n");
            return 2;
        }
        Output output(descriptor);
        const auto problem = writeTo(output, pages, *paper, shownOutput);
        if (descriptor != STDOUT_FILENO && ::close(descriptor) != 0 && !problem)
            return refuse(files::systemReason(shownOutput, errno));
        if (problem) return refuse(*problem);
        tellLeftOut(printed, shownInput);
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
    return 0;
}

}  // namespace pdf

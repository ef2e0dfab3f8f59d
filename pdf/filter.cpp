#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

#include "console/file_in_progress.h"
#include "pdf/pdf.h"

namespace pdf {

namespace {
constexpr std::string_view programName = "luach-pdf";
constexpr std::string_view usage = "Usage: luach-pdf [PRINTED-PAGES] [-o OUTPUT.pdf]";

int refuse(std::string_view message) {
    std::cerr << programName << ": " << message << "\n";
    return 1;
}

int wrongArgument() {
    std::cerr << usage << "\n";
    return 2;
}

void printHelp() {
    std::cout << usage << "\n\n"
              << "Writes printed pages as a PDF, one page for each page of the text: lines of\n"
              << "UTF-8 text (CR LF or LF line ends, 80 columns), a line holding only a form feed\n"
              << "ending each page, as the almanacs print them to PRN.TXT. The text is drawn on a\n"
              << "fixed character grid in DejaVu Sans Mono with the box-drawing characters as\n"
              << "joined lines, on the paper size of the system (PAPERSIZE, /etc/papersize; A4\n"
              << "if none is set).\n\n"
              << "Reads PRINTED-PAGES, or standard input without it or for \"-\"; writes\n"
              << "OUTPUT.pdf (replaced only once the new one is complete), or standard output.\n"
              << "Input that is not UTF-8 text is refused with exit status 1.\n";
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
        if (writeError_ == 0 && !console::writeAllBytes(descriptor_, buffer_)) writeError_ = errno;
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
    return std::string(shownOutput) + ": " + std::strerror(output.writeError());
}
}  // namespace

int runFilter(int argc, char** argv) {
    std::optional<std::string> inputName, outputName;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            printHelp();
            return 0;
        }
        if (argument == "--version") {
            std::cout << programName << " " << LUACH_VERSION << "\n";
            return 0;
        }
        if (argument == "-o") {
            if (outputName || ++i >= argc) return wrongArgument();
            outputName = argv[i];
        } else if (argument.size() > 1 && argument[0] == '-') {
            return wrongArgument();
        } else {
            if (inputName) return wrongArgument();
            inputName = argument;
        }
    }

    const bool fromFile = inputName && *inputName != "-";
    const std::string shownInput = fromFile ? *inputName : "standard input";
    int input = STDIN_FILENO;
    if (fromFile) {
        input = ::open(inputName->c_str(), O_RDONLY | O_CLOEXEC);
        if (input < 0) return refuse(shownInput + ": " + std::strerror(errno));
    }
    const std::optional<std::string> text = console::readAllBytes(input);
    const int readError = errno;
    if (fromFile) ::close(input);
    if (!text) return refuse(shownInput + ": " + std::strerror(readError));
    const std::optional<std::vector<Page>> pages = readPages(*text);
    if (!pages) return refuse(shownInput + ": not UTF-8 text");
    if (pages->empty()) return refuse(shownInput + ": no printed pages");
    const std::optional<Paper> paper = systemPaper();
    if (!paper) return refuse("the paper size set in PAPERSIZE or /etc/papersize is unknown");
    if (!outputName && ::isatty(STDOUT_FILENO)) {
        std::cerr << programName << ": standard output is a terminal; name the PDF with -o\n";
        return 2;
    }

    try {
        if (!outputName) {
            Output output(STDOUT_FILENO);
            if (const auto problem = writeTo(output, *pages, *paper, "standard output")) return refuse(*problem);
            return 0;
        }
        console::FileInProgress file(*outputName);
        Output output(file.descriptor());
        if (const auto problem = writeTo(output, *pages, *paper, *outputName)) return refuse(*problem);
        file.replaceIntended();
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
    return 0;
}

}  // namespace pdf

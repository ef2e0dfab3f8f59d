// Printed pages as PDF: pages of text lines (UTF-8, 80 columns or more) drawn
// on a fixed character grid in a monospaced font, one character per cell,
// with the box-drawing characters drawn as vector lines that join across
// cells. Knows nothing of what the pages say; right-to-left letters are drawn
// in the order given (the text is already in visual order).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

using Line = std::u32string;
using Page = std::vector<Line>;

// Printer text as pages. Lines end at LF, a CR before it is dropped; a line
// holding only a form feed ends a page. Lines after the last form feed make a
// last page unless they are all empty. A page is left out when it is not
// UTF-8 text free of control characters other than CR, LF, form feed and
// tab; so is a last page without a form feed that ends inside a line, when
// whole pages stand before it: a page cut short by a write that failed or was
// stopped.
struct PrintedPages {
    std::vector<Page> pages;
    std::vector<std::size_t> leftOut;  // the numbers of the pages left out, from 1
    bool lastCut = false;              // the last of them is the text's last page
};
PrintedPages readPrintedPages(std::string_view text);
// The pages when none is left out.
std::optional<std::vector<Page>> readPages(std::string_view text);

struct Paper {
    std::string name;  // as the system names it: "a4", "letter"
    double width = 0;  // in points (1/72 inch)
    double height = 0;
};

inline constexpr std::string_view defaultPaperName = "a4";
// The paper of the system setting through libpaper (PAPERSIZE, then the
// papersize file); A4 when nothing is set. Nothing for an unknown name.
std::optional<Paper> systemPaper();
std::optional<Paper> paperNamed(std::string_view name);

// Where a PDF goes, a piece at a time; false when the write failed.
using Sink = std::function<bool(std::string_view bytes)>;

// The output of a drawing: a sink gathering cairo's many small pieces into
// large writes to a descriptor, keeping the error of a failed write for the
// message.
class DescriptorSink {
public:
    explicit DescriptorSink(int descriptor) : descriptor_(descriptor) {}
    int writeError() const { return writeError_; }
    Sink sink();
    // Writes what is gathered; false when a write failed, now or before.
    bool flush();

private:
    static constexpr std::size_t flushSize = 1 << 16;
    int descriptor_;
    int writeError_ = 0;
    std::string buffer_;
};

// Draws the pages, one PDF page each, all at one scale chosen so that the
// widest line and the longest page fit inside the margins. Throws
// std::runtime_error when the font is missing or the output fails.
void writePdf(const std::vector<Page>& pages, const Paper& paper, const Sink& sink);

// What the command line of a program that draws a PDF (luach-pdf,
// luach-wall) asks for: the PDF of `input` (standard input without it or for
// "-") written to `output` (standard output without it or for "-"), the
// help, the version, or nothing for a wrong argument, named in `wrong`.
struct DrawingCommand {
    enum class Action { write, help, version, wrongArgument } action = Action::write;
    std::optional<std::string> input;
    std::optional<std::string> output;
    std::string wrong;
};
using FilterRequest = DrawingCommand;
FilterRequest readFilterCommandLine(const std::vector<std::string>& words);
// luach-pdf's --help.
std::string filterHelp();

// The luach-pdf program: `luach-pdf [INPUT] [-o OUTPUT]`, standard input and
// standard output by default (or for "-o -"). A regular OUTPUT is replaced
// when complete, keeping its mode; a link's file is written so; a device or
// pipe is written as a stream. Returns the exit status: 0 done (pages cut
// short left out, with a message), 1 refused or failed (a message on
// standard error, no output file left behind), 2 a wrong argument or a
// terminal as the output.
int runFilter(int argc, char** argv);

}  // namespace pdf

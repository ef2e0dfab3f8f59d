/*
 * The luach-pdf program: it plugs its own help text into the shared drawing-program run, along
 * with three steps. They split the input into printed pages and refuse it when no page is left,
 * draw the kept pages, and finally name the pages left out. prepare stores the PrintedPages and
 * the input's shown name in locals of runFilter, and the draw and afterWrite steps read them from
 * there. That is why the three steps must run in that order within the same run.
 */
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

#include "pdf/drawing_program.h"
#include "pdf/pdf.h"

namespace pdf {

namespace {
constexpr DrawingProgram luachPdf{"luach-pdf", "Usage: luach-pdf [PRINTED-PAGES] [-o OUTPUT.pdf]", "PRINTED-PAGES"};

// Names the pages left out, on standard error.
void tellLeftOut(const PrintedPages& printed, std::string_view shownInput) {
    std::string numbers;
    for (std::size_t k = 0; k < printed.leftOut.size(); ++k) {
        // When lastCut is set, the last number is the text's last page, which gets its own message
        // below; with leftOut {2, 5} and lastCut, the first message names page 2 and the second
        // names page 5.
        if (printed.lastCut && k + 1 == printed.leftOut.size()) continue;
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(printed.leftOut[k]);
    }
    if (!numbers.empty())
        std::cerr << luachPdf.name << ": " << shownInput << ": not UTF-8 text, left out: page " << numbers << "\n";
    if (printed.lastCut)
        std::cerr << luachPdf.name << ": " << shownInput << ": the last page (" << printed.leftOut.back()
                  << ") is cut short, without its form feed; left out\n";
}
}  // namespace

FilterRequest readFilterCommandLine(const std::vector<std::string>& words) {
    FilterRequest request;
    // request is both what the option handlers write into and the command being completed, so it
    // must live until readDrawingCommand returns.
    return readDrawingCommand(luachPdf, words, drawingOptions(request), request);
}

std::string filterHelp() {
    // The option handlers need a command to bind to; this one exists only so that the option list
    // can be built for the help text.
    FilterRequest unused;
    return drawingHelp(luachPdf,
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
                       "its mode; a device or a pipe is written as it is.\n\n",
                       drawingOptions(unused),
                       "  luach-pdf PRN.TXT -o luach.pdf\n"
                       "  PAPERSIZE=letter luach-pdf < PRN.TXT | lp\n"
                       "Exit status 0 when the PDF is written (pages left out or not), 1 when no page\n"
                       "is left to write or a file cannot be read or written, 2 for a wrong argument\n"
                       "or a terminal as the output.\n");
}

int runFilter(int argc, char** argv) {
    const FilterRequest request =
        readFilterCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    PrintedPages printed;
    std::string shown;
    return runDrawing(luachPdf, request, filterHelp,
                      {[&](std::string_view text, const std::string& shownInput) -> std::optional<std::string> {
                           printed = readPrintedPages(text);
                           shown = shownInput;
                           // Every page being unreadable is told apart from having no pages at
                           // all: an empty input, or one holding only empty lines, reaches the
                           // second message.
                           if (printed.pages.empty() && !printed.leftOut.empty())
                               return shownInput + ": not UTF-8 text";
                           if (printed.pages.empty()) return shownInput + ": no printed pages";
                           return std::nullopt;
                       },
                       [&](const Paper& paper, const Sink& sink) { writePdf(printed.pages, paper, sink); },
                       [&] { tellLeftOut(printed, shown); }});
}

}  // namespace pdf

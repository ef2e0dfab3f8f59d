// Printed calendars as PDF, through the almanacs' own flows and the built
// luach-pdf: the PDF's text holds the words of every printed line, page by
// page; one PDF page per form feed; the paper of the system; a rendering that
// is neither empty nor clipped; a failed PDF step that leaves no file and the
// printer file whole. Needs poppler-utils (pdftotext, pdfinfo, pdftoppm).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/flow.h"
#include "almanac_heb/flow.h"
#include "memory_console.h"
#include "printing/pdf_printout.h"
#include "console/transcript.h"
#include "hebrew/cp862_literal.h"
#include "pdf/pdf.h"

namespace {

using namespace hebrew::literals;
using console::CodePage;
using console::MemoryConsole;

std::string dataFile(std::string_view name) {
    std::ifstream in(std::string(LUACH_DATA_DIR) + "/" + std::string(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Standard output of a shell command, nothing when it fails.
std::optional<std::string> commandOutput(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    return ::pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}

bool havePopplerTools() {
    return std::system("command -v pdftotext && command -v pdfinfo && command -v pdftoppm >/dev/null 2>&1") == 0;
}

std::u32string decoded(std::string_view utf8) {
    std::u32string out;
    console::Utf8Decoder decoder;
    for (const char c : utf8)
        if (const auto code = decoder.feed(static_cast<std::uint8_t>(c))) out.push_back(*code);
    return out;
}

std::string utf8Of(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) console::appendUtf8(out, c);
    return out;
}

bool isSeparator(char32_t c) {
    return c == U' ' || (c >= U'\u2500' && c <= U'\u257F') || c == U'\u200E' || c == U'\u200F' ||
           (c >= U'\u202A' && c <= U'\u202E');
}

std::vector<std::u32string> wordsOf(std::u32string_view line) {
    std::vector<std::u32string> words;
    std::u32string word;
    for (const char32_t c : std::u32string(line) + U' ') {
        if (!isSeparator(c)) {
            word.push_back(c);
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// A line of the PDF's text without blanks and direction marks. pdftotext
// gives right-to-left runs in reading order, so a Hebrew word of the printed
// page (visual order) stands in it reversed.
bool holdsWord(std::u32string_view joined, std::u32string word) {
    if (joined.find(word) != std::u32string_view::npos) return true;
    std::reverse(word.begin(), word.end());
    return joined.find(word) != std::u32string_view::npos;
}

std::u32string joinedWords(std::u32string_view line) {
    std::u32string joined;
    for (const std::u32string& word : wordsOf(line)) joined += word;
    return joined;
}

// Every printed line with words finds a later line of the PDF page's text
// that holds them all, in the order of the page.
void expectWordsOfEveryLine(const std::vector<pdf::Page>& printed, const std::string& pdfFile) {
    for (std::size_t p = 0; p < printed.size(); ++p) {
        const std::string number = std::to_string(p + 1);
        const std::optional<std::string> text =
            commandOutput("pdftotext -layout -f " + number + " -l " + number + " '" + pdfFile + "' -");
        ASSERT_TRUE(text) << pdfFile;
        std::vector<std::u32string> shown;
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) shown.push_back(joinedWords(decoded(line)));
        std::size_t next = 0;
        for (const pdf::Line& line : printed[p]) {
            const std::vector<std::u32string> words = wordsOf(line);
            if (words.empty()) continue;
            const auto found = std::find_if(
                shown.begin() + static_cast<std::ptrdiff_t>(next), shown.end(), [&](const std::u32string& joined) {
                    return std::all_of(words.begin(), words.end(), [&](const auto& w) { return holdsWord(joined, w); });
                });
            ASSERT_TRUE(found != shown.end())
                << "page " << p + 1 << ": no line of the PDF holds the words of \"" << utf8Of(line) << "\"";
            next = static_cast<std::size_t>(found - shown.begin()) + 1;
        }
    }
}

std::string pdfInfo(const std::string& pdfFile) { return commandOutput("pdfinfo '" + pdfFile + "'").value_or(""); }

// A grey rendering of the first page, as pdftoppm writes it (binary PGM).
struct Rendering {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    bool dark(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] < 128; }
};

Rendering renderFirstPage(const std::string& pdfFile, int dotsPerInch, const std::string& into) {
    Rendering r;
    if (!commandOutput("pdftoppm -gray -singlefile -r " + std::to_string(dotsPerInch) + " '" + pdfFile + "' '" + into +
                       "'"))
        return r;
    std::ifstream in(into + ".pgm", std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> r.width >> r.height >> maximum;
    in.get();
    r.pixels.resize(static_cast<std::size_t>(r.width) * r.height);
    in.read(reinterpret_cast<char*>(r.pixels.data()), static_cast<std::streamsize>(r.pixels.size()));
    return r;
}

// Ink on the page, and none in the half-inch margin along its edges: nothing
// runs off the paper, and a printer that cannot print near the edge loses
// nothing.
void expectInkInsideTheMargins(const Rendering& page, int dotsPerInch) {
    ASSERT_GT(page.width, 0);
    const int band = dotsPerInch / 2;
    int inside = 0, nearEdge = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            if (!page.dark(x, y)) continue;
            const bool edge = x < band || y < band || x >= page.width - band || y >= page.height - band;
            (edge ? nearEdge : inside) += 1;
        }
    EXPECT_EQ(nearEdge, 0);
    EXPECT_GT(inside, page.width * page.height / 50);  // the grid and its texts
}

// Sets or clears an environment variable for the length of a test.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnvironment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

constexpr int printedPagesOfAYear = 12;  // October 2024 to September 2025

// The English almanac: the year 2024 printed with the candle times of the
// stored New York.
void printEnglishYear(MemoryConsole& memory) {
    for (const char* name : {"lu1", "LU2", "lupar"}) memory.writeFile(name, dataFile(name));
    memory.type(" 2024\ryN122\r1 ");
    almanac::runAlmanac(memory.console());
}

// The Israel almanac: the year 2024 printed.
void printIsraelYear(MemoryConsole& memory) {
    memory.writeFile("HLU", dataFile("HLU"));
    memory.type("kkk2024\r" + std::string("כ"_cp862) + "2k");
    almanac_heb::runAlmanacHeb(memory.console());
}

// A memory console whose printouts also become PDF files in its folder.
struct PrintingConsole {
    explicit PrintingConsole(CodePage page = CodePage::pc437, std::string prefix = "luach",
                             std::filesystem::path converter = printing::besideThisProgram(printing::pdfConverterName))
        : memory(page), printout(std::move(prefix), memory.folder(), std::move(converter)) {
        memory.console().setPrintoutCopy(&printout);
    }
    std::vector<pdf::Page> printedPages() {
        const auto pages =
            pdf::readPages(console::printerTextUtf8(memory.console().codePage(), memory.device().printerBytes));
        return pages.value_or(std::vector<pdf::Page>{});
    }
    MemoryConsole memory;
    printing::PdfPrintout printout;
};

class PrintedPdf : public ::testing::Test {
protected:
    void SetUp() override {
        if (!havePopplerTools()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) not installed";
    }
    ScopedEnvironment paper_{"PAPERSIZE", "a4"};
};

TEST_F(PrintedPdf, HoldsEveryPrintedLineOfBothEditions) {
    struct Edition {
        const char* name;
        CodePage page;
        const char* prefix;
        void (*print)(MemoryConsole&);
    };
    for (const Edition e : {Edition{"English, with candle times", CodePage::pc437, "luach", printEnglishYear},
                            Edition{"Israel", CodePage::pc862, "luach-heb", printIsraelYear}}) {
        SCOPED_TRACE(e.name);
        PrintingConsole printing(e.page, e.prefix);
        e.print(printing.memory);
        const std::filesystem::path file = printing.memory.folder() / (std::string(e.prefix) + "-2024.pdf");
        ASSERT_EQ(printing.printout.lastWritten(), file);
        const std::vector<pdf::Page> printed = printing.printedPages();
        ASSERT_EQ(printed.size(), static_cast<std::size_t>(printedPagesOfAYear));
        const std::string info = pdfInfo(file);
        EXPECT_NE(info.find("Pages:           12\n"), std::string::npos) << info;
        EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
        expectWordsOfEveryLine(printed, file);
    }
}

// The Israel edition's text layer reads in reading order, as words: a
// reader's search finds the month and the festival of the first page in each
// of pdftotext's ways of reading a page.
TEST_F(PrintedPdf, HebrewWordsReadInReadingOrder) {
    PrintingConsole printing(CodePage::pc862, "luach-heb");
    printIsraelYear(printing.memory);
    const std::string file = printing.printout.lastWritten().string();
    for (const char* mode : {"-layout", "-raw", ""}) {
        SCOPED_TRACE(mode);
        const std::optional<std::string> text =
            commandOutput(std::string("pdftotext ") + mode + " -f 1 -l 1 '" + file + "' -");
        ASSERT_TRUE(text);
        EXPECT_NE(text->find("תשרי"), std::string::npos) << *text;
        EXPECT_NE(text->find("ראש השנה"), std::string::npos) << *text;
        EXPECT_NE(text->find("אלול"), std::string::npos) << *text;
    }
}

// The fullest page (a month with candle times and its legend) on both
// papers: the paper the system names, the grid inside the margins.
TEST_F(PrintedPdf, FitsA4AndLetter) {
    struct Case {
        const char* paper;
        const char* shown;
    };
    for (const Case c : {Case{"a4", "(A4)"}, Case{"letter", "(letter)"}}) {
        SCOPED_TRACE(c.paper);
        const ScopedEnvironment paper("PAPERSIZE", c.paper);
        PrintingConsole printing;
        printEnglishYear(printing.memory);
        const std::string file = printing.printout.lastWritten().string();
        EXPECT_NE(pdfInfo(file).find(c.shown), std::string::npos) << pdfInfo(file);
        constexpr int dotsPerInch = 36;
        expectInkInsideTheMargins(renderFirstPage(file, dotsPerInch, (printing.memory.folder() / "page").string()),
                                  dotsPerInch);
    }
}

TEST_F(PrintedPdf, NoPaperSetIsA4) {
    const ScopedEnvironment noVariable("PAPERSIZE", nullptr);
    const ScopedEnvironment noFile("PAPERCONF", "/nonexistent/papersize");
    const std::optional<pdf::Paper> paper = pdf::systemPaper();
    ASSERT_TRUE(paper);
    EXPECT_EQ(paper->name, "a4");
    const ScopedEnvironment letter("PAPERSIZE", "Letter");
    EXPECT_EQ(pdf::systemPaper()->name, "letter");
}

// A second printout of the same year takes the next free name and leaves the
// first PDF as it was.
TEST_F(PrintedPdf, SecondPrintoutTakesTheNextFreeName) {
    PrintingConsole printing;
    printing.memory.writeFile("luach-2024.pdf", "kept");
    printEnglishYear(printing.memory);
    EXPECT_EQ(printing.printout.lastWritten(), printing.memory.folder() / "luach-2024-2.pdf");
    EXPECT_EQ(printing.memory.readFile("luach-2024.pdf"), "kept");
}

// A converter that is missing or fails stops the program with the printer's
// errors; no PDF, no temporary file; the printer file has every page.
TEST_F(PrintedPdf, FailedPdfStepLeavesNoFile) {
    struct Case {
        const char* converter;
        int error;
    };
    for (const Case c :
         {Case{"/nonexistent/luach-pdf", files::error::deviceTimeout}, Case{"/bin/false", files::error::deviceFault}}) {
        SCOPED_TRACE(c.converter);
        PrintingConsole printing(CodePage::pc437, "luach", c.converter);
        MemoryConsole& memory = printing.memory;
        try {
            printEnglishYear(memory);
            ADD_FAILURE() << "no failure";
        } catch (const files::Failure& failure) {
            EXPECT_EQ(failure.number(), c.error);
        }
        for (const auto& entry : std::filesystem::directory_iterator(memory.folder()))
            EXPECT_EQ(entry.path().string().find("luach"), std::string::npos) << entry.path();
        EXPECT_EQ(std::count(memory.device().printerBytes.begin(), memory.device().printerBytes.end(), '\f'),
                  printedPagesOfAYear);
    }
}

}  // namespace

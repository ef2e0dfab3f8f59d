// luach-pdf's command line: the words it takes, the ones it refuses with
// their message, and the help made from the same declarations.
#include <gtest/gtest.h>

#include <sstream>

#include "pdf/pdf.h"

namespace pdf {
namespace {

using Action = FilterRequest::Action;

TEST(FilterCommandLine, TakesAndRefusesWords) {
    const struct {
        std::vector<std::string> words;
        Action action;
        std::optional<std::string> input, output;
        std::string wrong = {};
    } cases[] = {
        {{}, Action::write, {}, {}},
        {{"PRN.TXT", "-o", "luach.pdf"}, Action::write, "PRN.TXT", "luach.pdf"},
        {{"-o", "luach.pdf", "PRN.TXT"}, Action::write, "PRN.TXT", "luach.pdf"},
        {{"-o=luach.pdf"}, Action::write, {}, "luach.pdf"},
        // "-" is standard input as PRINTED-PAGES, standard output after -o.
        {{"-", "-o", "-"}, Action::write, "-", "-"},
        // A value may start with a dash; after "--" a name may too.
        {{"-o", "--", "--", "-o"}, Action::write, "-o", "--"},
        {{"--", "--help"}, Action::write, "--help", {}},
        {{"--"}, Action::write, {}, {}},
        // --help and --version among other words, and before a value refused
        // after them.
        {{"--help"}, Action::help, {}, {}},
        {{"PRN.TXT", "--help"}, Action::help, {}, {}},
        {{"--help", "-o", "a.pdf", "-o", "b.pdf"}, Action::help, {}, {}},
        {{"a.txt", "b.txt", "--version"}, Action::version, {}, {}},
        // Refused, with the message that goes before the usage line.
        {{"-x"}, Action::wrongArgument, {}, {}, "unknown argument \"-x\""},
        {{"--o"}, Action::wrongArgument, {}, {}, "unknown argument \"--o\""},
        {{"--help=yes"}, Action::wrongArgument, {}, {}, "unknown argument \"--help=yes\""},
        {{"--bad", "--help"}, Action::wrongArgument, {}, {}, "unknown argument \"--bad\""},
        {{"PRN.TXT", "-o"}, Action::wrongArgument, {}, {}, "-o needs a value"},
        {{"-o", ""}, Action::wrongArgument, {}, {}, "-o needs a file name (- for standard output)"},
        {{"-o", "a.pdf", "-o", "b.pdf", "--help"}, Action::wrongArgument, {}, {}, "one -o only"},
        {{"a.txt", "b.txt"}, Action::wrongArgument, {}, {}, "one PRINTED-PAGES only, not \"b.txt\""},
        {{"--", "a.txt", "-b"}, Action::wrongArgument, {}, {}, "one PRINTED-PAGES only, not \"-b\""},
        {{"-\x1b[2J"}, Action::wrongArgument, {}, {}, "unknown argument \"-\\e[2J\""},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& word : c.words) shown += word + " ";
        const FilterRequest request = readFilterCommandLine(c.words);
        EXPECT_EQ(request.action, c.action) << shown;
        EXPECT_EQ(request.input, c.input) << shown;
        EXPECT_EQ(request.output, c.output) << shown;
        EXPECT_EQ(request.wrong, c.wrong) << shown;
    }
}

// The usage line first (the line a wrong argument repeats), the options in
// their groups, examples; every line within 80 columns.
TEST(FilterCommandLine, HelpIsGroupedWithinEightyColumns) {
    const std::string help = filterHelp();
    EXPECT_TRUE(help.starts_with("Usage: luach-pdf [PRINTED-PAGES] [-o OUTPUT.pdf]\n"));
    for (const std::string_view heading : {"\nOutput:\n  -o OUTPUT.pdf ", "\nOther:\n  --help ", "\nExamples:\n"})
        EXPECT_NE(help.find(heading), std::string::npos) << heading;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::size_t columns = 0;
        for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(columns, 80u) << line;
    }
}

}  // namespace
}  // namespace pdf

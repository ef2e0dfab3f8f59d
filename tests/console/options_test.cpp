// Reading a program's command line: the common options, declared options
// with their values, and the words that are refused.
#include <gtest/gtest.h>

#include "console/options.h"

namespace console {
namespace {

const std::vector<ValueOption> declared{{"--zone", "ZONE", ""}, {"--candle-mins", "N", ""}};

TEST(CommandLine, DeclaredOptionsTakeTheNextWordOrTheTextAfterEquals) {
    const CommandLine line = readCommandLine({"--zone", "Asia/Jerusalem", "--no-pdf", "--candle-mins=40", "--zone="},
                                             true, declared);
    EXPECT_EQ(line.error, "");
    EXPECT_TRUE(line.noPdf);
    const std::vector<std::pair<std::string, std::string>> values{
        {"--zone", "Asia/Jerusalem"}, {"--candle-mins", "40"}, {"--zone", ""}};
    EXPECT_EQ(line.values, values);
    // A value may itself start with dashes.
    EXPECT_EQ(readCommandLine({"--candle-mins", "-1"}, true, declared).values.at(0).second, "-1");
    EXPECT_TRUE(readCommandLine({}, true, declared).error.empty());
}

TEST(CommandLine, HelpAndVersionStandAlone) {
    EXPECT_TRUE(readCommandLine({"--help"}, false, {}).help);
    EXPECT_TRUE(readCommandLine({"--version"}, true, declared).version);
    EXPECT_NE(readCommandLine({"--help", "--no-pdf"}, true, declared).error, "");
    EXPECT_NE(readCommandLine({"--zone", "x", "--version"}, true, declared).error, "");
}

TEST(CommandLine, RefusedWords) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--no-pdf"}, "unknown argument \"--no-pdf\""},  // a program that does not print
        {{"--zone"}, "--zone needs a value"},
        {{"--bogus"}, "unknown argument \"--bogus\""},
        {{"-zone", "x"}, "unknown argument \"-zone\""},
        {{"2024"}, "unknown argument \"2024\""},
        {{"--zone-x=1"}, "unknown argument \"--zone-x=1\""},
        // Shown escaped and cut.
        {{"-\x1b[2J"}, "unknown argument \"-\\e[2J\""},
        {{"-" + std::string(200, 'x')}, "unknown argument \"-" + std::string(79, 'x') + "…\""},
        // After "--" a program without operands takes no word.
        {{"--", "2024"}, "unknown argument \"2024\""},
    };
    for (const auto& [words, error] : cases) {
        const bool pdf = words.at(0) != "--no-pdf";
        EXPECT_EQ(readCommandLine(words, pdf, declared).error, error) << words.at(0);
    }
}

TEST(CommandLine, OperandsWhereTheProgramTakesThemAndShortNames) {
    const std::vector<ValueOption> withShort{{"--zone", "ZONE", ""}, {"-o", "FILE", ""}};
    const CommandLine line = readCommandLine({"-o", "-", "2026", "--zone=UTC"}, true, withShort, true);
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.operands, std::vector<std::string>{"2026"});
    const std::vector<std::pair<std::string, std::string>> values{{"-o", "-"}, {"--zone", "UTC"}};
    EXPECT_EQ(line.values, values);
    EXPECT_EQ(readCommandLine({"-x", "2026"}, true, withShort, true).error, "unknown argument \"-x\"");
    EXPECT_EQ(readCommandLine({"2026"}, true, withShort).error, "unknown argument \"2026\"");
    // "--" ends the options: every word after it is an operand.
    const CommandLine ended = readCommandLine({"--zone", "UTC", "--", "-5", "--zone", "--"}, true, withShort, true);
    EXPECT_EQ(ended.error, "");
    EXPECT_EQ(ended.operands, (std::vector<std::string>{"-5", "--zone", "--"}));
    EXPECT_EQ(ended.values.size(), 1u);
    EXPECT_EQ(readCommandLine({"--"}, true, declared).error, "");
    // A value that may be left out.
    const std::vector<ValueOption> optional{{"--cities", "[TEXT]", "", true}, {"--zone", "ZONE", ""}};
    for (const auto& [words, value] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--cities"}, ""}, {{"--cities", "--zone", "UTC"}, ""}, {{"--cities", "york"}, "york"}})
        EXPECT_EQ(readCommandLine(words, true, optional, true).values.at(0).second, value) << words.size();
}

}  // namespace
}  // namespace console

// Reading a program's command line from its declared options: the values
// taken, the words and values refused, the options that need an operand, and
// the help made from the same declarations.
#include <gtest/gtest.h>

#include "console/options.h"

// The tables here are laid out by hand, a row a line.
// clang-format off

namespace console {
namespace {

// What the declarations took, as "name=value" in the order given.
struct Taken {
    std::vector<std::string> values;
    std::function<std::string(const OptionValue&)> as(std::string_view name) {
        return [this, name](const OptionValue& value) {
            values.push_back(std::string(name) + "=" + std::string(value.text));
            return std::string();
        };
    }
};

constexpr std::string_view formats[] = {"pdf", "text"};

std::vector<Option> declaredInto(Taken& taken) {
    return {
        {"--zone", "ZONE", OptionGroup::times, "clock times of ZONE", {}, {}, false, false, taken.as("--zone")},
        {"--candle-mins", "N", OptionGroup::times, "light candles N minutes before sunset",
         ValueRule::whole(0, 120, "minutes before sunset"), "18", false, false, taken.as("--candle-mins")},
        {"--havdala-deg", "D", OptionGroup::times, "havdala at D degrees",
         ValueRule::number(0, 20, "degrees below the horizon"), {}, false, false, taken.as("--havdala-deg")},
        {"--format", "FORMAT", OptionGroup::output, "what to write", ValueRule::oneOf(formats), "pdf", false, true,
         taken.as("--format")},
        {"-o", "FILE", OptionGroup::output, "write to FILE", ValueRule::nonEmpty("a file name"), {}, false, true,
         taken.as("-o")},
        {"--cities", "[TEXT]", OptionGroup::place, "list the cities", {}, {}, true, false, taken.as("--cities")},
        {"--quiet", "", OptionGroup::output, "say nothing", {}, {}, false, false, taken.as("--quiet")},
    };
}

TEST(CommandLine, DeclarationsTakeTheirValuesInTheOrderGiven) {
    const struct {
        std::vector<std::string> words;
        std::vector<std::string> taken;
        std::vector<std::string> operands;
    } cases[] = {
        {{"--zone", "Asia/Jerusalem", "--quiet", "--candle-mins=40", "--zone="},
         {"--zone=Asia/Jerusalem", "--quiet=", "--candle-mins=40", "--zone="},
         {}},
        // A value may itself start with dashes; the limits are in range.
        {{"--zone", "-x", "--candle-mins", "0", "--candle-mins", "120", "--havdala-deg", "7.085"},
         {"--zone=-x", "--candle-mins=0", "--candle-mins=120", "--havdala-deg=7.085"},
         {}},
        {{"-o", "-", "2026", "--format=text"}, {"-o=-", "--format=text"}, {"2026"}},
        // "--" ends the options: every word after it is an operand.
        {{"--zone", "UTC", "--", "-5", "--zone", "--"}, {"--zone=UTC"}, {"-5", "--zone", "--"}},
        // A value that may be left out: not an option, nor nothing.
        {{"--cities"}, {"--cities="}, {}},
        {{"--cities", "--zone", "UTC"}, {"--cities=", "--zone=UTC"}, {}},
        {{"--cities", "york"}, {"--cities=york"}, {}},
    };
    for (const auto& c : cases) {
        Taken taken;
        const CommandLine line = readCommandLine(c.words, declaredInto(taken), "YEAR");
        EXPECT_EQ(line.error + line.refused, "") << c.words.at(0);
        EXPECT_EQ(taken.values, c.taken) << c.words.at(0);
        EXPECT_EQ(line.operands, c.operands) << c.words.at(0);
    }
}

TEST(CommandLine, RefusedWordsAndValuesNameThemselves) {
    const struct {
        std::vector<std::string> words;
        std::string error;    // a word not understood
        std::string refused;  // a value refused, or an operand missing
        bool withOperands = true;
    } cases[] = {
        {{"--zone"}, "--zone needs a value", ""},
        {{"--bogus"}, "unknown argument \"--bogus\"", ""},
        {{"-zone", "x"}, "unknown argument \"-zone\"", ""},
        {{"--zone-x=1"}, "unknown argument \"--zone-x=1\"", ""},
        {{"--quiet=yes"}, "unknown argument \"--quiet=yes\"", ""},
        {{"--help", "--quiet"}, "unknown argument \"--help\"", ""},
        {{"--zone", "x", "--version"}, "unknown argument \"--version\"", ""},
        // Shown escaped and cut.
        {{"-\x1b[2J"}, "unknown argument \"-\\e[2J\"", ""},
        {{"-" + std::string(200, 'x')}, "unknown argument \"-" + std::string(79, 'x') + "…\"", ""},
        // A program without operands takes no word, after "--" neither.
        {{"2024"}, "unknown argument \"2024\"", "", false},
        {{"--", "2024"}, "unknown argument \"2024\"", "", false},
        // A word not understood goes before a value refused.
        {{"--candle-mins", "200", "--bogus"}, "unknown argument \"--bogus\"", ""},
        // Values against their rules, named as given.
        {{"--candle-mins", "200", "2026"}, "", "--candle-mins \"200\": minutes before sunset must be a whole number from 0 to 120"},
        {{"--candle-mins=-1", "2026"}, "", "--candle-mins \"-1\": minutes before sunset must be a whole number from 0 to 120"},
        {{"--candle-mins", "18.5"}, "", "--candle-mins \"18.5\": minutes before sunset must be a whole number from 0 to 120"},
        {{"--candle-mins", ""}, "", "--candle-mins \"\": minutes before sunset must be a whole number from 0 to 120"},
        {{"--havdala-deg", "20.5"}, "", "--havdala-deg \"20.5\": degrees below the horizon must be a number from 0 to 20"},
        {{"--havdala-deg", "nan"}, "", "--havdala-deg \"nan\": degrees below the horizon must be a number from 0 to 20"},
        {{"--havdala-deg", "7deg"}, "", "--havdala-deg \"7deg\": degrees below the horizon must be a number from 0 to 20"},
        {{"--format", "html", "2026"}, "", "--format \"html\": pdf or text"},
        {{"-o", "", "2026"}, "", "-o needs a file name"},
        // The first value refused ends the reading.
        {{"--candle-mins", "500", "--format", "html"}, "", "--candle-mins \"500\": minutes before sunset must be a whole number from 0 to 120"},
        // Options that need an operand, named as given, each once.
        {{"--format", "text"}, "", "--format needs a YEAR"},
        {{"-o", "x", "--zone", "UTC", "--format", "text", "-o", "y"}, "", "-o and --format need a YEAR"},
    };
    for (const auto& c : cases) {
        Taken taken;
        const CommandLine line = readCommandLine(c.words, declaredInto(taken), c.withOperands ? "YEAR" : "");
        EXPECT_EQ(line.error, c.error) << c.words.at(0);
        EXPECT_EQ(line.refused, c.refused) << c.words.at(0);
        if (!c.error.empty()) {
            EXPECT_TRUE(taken.values.empty()) << c.words.at(0) << ": nothing taken";
        }
    }
}

// "-" alone is an unknown option, or an operand where the program reads a
// file and takes "-" for standard input.
TEST(CommandLine, LoneDashIsAnOperandWhereDeclaredSo) {
    Taken taken;
    const std::vector<Option> declared = declaredInto(taken);
    EXPECT_EQ(readCommandLine({"-"}, declared, "YEAR").error, "unknown argument \"-\"");
    const CommandLine line = readCommandLine({"-", "-o", "-"}, declared, "FILE", LoneDash::operand);
    EXPECT_EQ(line.error + line.refused, "");
    EXPECT_EQ(line.operands, std::vector<std::string>{"-"});
    EXPECT_EQ(taken.values, std::vector<std::string>{"-o=-"});
    EXPECT_EQ(readCommandLine({"-"}, declared, "", LoneDash::operand).error, "unknown argument \"-\"");
}

TEST(CommandLine, HelpAndVersionStandAlone) {
    Taken taken;
    const std::vector<Option> declared = declaredInto(taken);
    EXPECT_TRUE(readCommandLine({"--help"}, {}).help);
    EXPECT_TRUE(readCommandLine({"--version"}, declared, "YEAR").version);
    EXPECT_TRUE(readCommandLine({}, declared).error.empty());
    EXPECT_TRUE(readCommandLine({"--"}, declared).error.empty());
}

TEST(CommandLine, TakeRefusesWhatTheRuleCannotSee) {
    const std::vector<Option> declared{
        {"--zone", "ZONE", OptionGroup::times, "", {}, {}, false, false,
         [](const OptionValue& value) { return value.text == "Mars/Base" ? std::string("unknown time zone") : ""; }}};
    EXPECT_EQ(readCommandLine({"--zone", "Mars/Base"}, declared).refused, "unknown time zone");
    EXPECT_EQ(readCommandLine({"--zone", "UTC"}, declared).refused, "");
}

// The help of a group: its options in the order declared, each help after
// the option's column with the range and default of its rule, wrapped within
// 80 columns; the options of other groups left out.
TEST(OptionsHelp, ComesFromTheDeclarations) {
    Taken taken;
    const std::vector<Option> declared = declaredInto(taken);
    EXPECT_EQ(groupHelp(declared, OptionGroup::times),
              "  --zone ZONE         clock times of ZONE\n"
              "  --candle-mins N     light candles N minutes before sunset (0 to 120; default\n"
              "                      18)\n"
              "  --havdala-deg D     havdala at D degrees (0 to 20)\n");
    EXPECT_EQ(groupHelp(declared, OptionGroup::output),
              "  --format FORMAT     what to write; default pdf\n"
              "  -o FILE             write to FILE\n"
              "  --quiet             say nothing\n");
    EXPECT_EQ(groupHelp(declared, OptionGroup::other), "");
    // An option wider than its column has its help on the next line.
    EXPECT_EQ(helpLine("--a-very-long-option VALUE", "what it does"),
              "  --a-very-long-option VALUE\n                      what it does\n");
    EXPECT_EQ(rangeText(ValueRule::number(-90, 7.085, "")), "-90 to 7.085");
}

}  // namespace
}  // namespace console

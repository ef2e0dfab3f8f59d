// The command line of a program. Each option is declared once: its name, its
// value's kind and range, its default, its group and its help line; the
// reading of the words, the refusal of a value, the options that need an
// operand and the options' part of --help all come from the declarations.
// Words are "--name VALUE" or "--name=VALUE"; --help and --version stand
// alone; "--" ends the options.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// The groups of --help, in this order.
enum class OptionGroup { place, times, output, files, other };

// What a value must be. The reader refuses any other value, naming it:
//   --candle-mins "200": minutes before sunset must be a whole number from 0 to 120
struct ValueRule {
    enum class Kind {
        text,    // any text; with `what`, not empty ("-o needs a file name ...")
        whole,   // a whole number from `least` to `most`
        number,  // a number from `least` to `most`
        choice,  // one of `choices`
    } kind = Kind::text;
    double least = 0;
    double most = 0;
    std::string_view what = {};  // "minutes before sunset": the subject of a refusal
    std::span<const std::string_view> choices = {};

    static ValueRule whole(double least, double most, std::string_view what) {
        return {Kind::whole, least, most, what};
    }
    static ValueRule number(double least, double most, std::string_view what) {
        return {Kind::number, least, most, what};
    }
    static ValueRule oneOf(std::span<const std::string_view> choices) { return {Kind::choice, 0, 0, {}, choices}; }
    static ValueRule nonEmpty(std::string_view what) { return {Kind::text, 0, 0, what}; }
};

// A value that passed its rule.
struct OptionValue {
    std::string_view text;
    double number = 0;       // whole, number
    std::size_t choice = 0;  // choice: the index in the rule's choices
    int whole() const { return static_cast<int>(number); }
};

struct Option {
    std::string_view name;       // "--candle-mins", "-o"
    std::string_view valueName;  // "N"; empty for an option without a value (--no-pdf)
    OptionGroup group;
    std::string_view help;  // what it does, in a line or two; the range and the default are added
    ValueRule rule = {};
    std::string_view defaultText = {};  // "18": in --help
    bool optionalValue = false;         // "--cities [TEXT]": the next word, unless none follows or it is an option
    bool needsOperand = false;          // refused without an operand ("--format needs a YEAR")
    // Takes the value, which passed the rule: a message naming a value refused
    // for a reason the rule cannot see (an unknown zone), or empty.
    std::function<std::string(const OptionValue&)> take = {};
    // "--zmanim[=EVENTS]": a value only after "=", the rule not asked without
    // one (the option's text is then empty).
    bool valueOnlyAttached = false;
};

struct CommandLine {
    bool help = false;
    bool version = false;
    std::vector<std::string> operands;  // words that are not options, where the program takes them
    std::string error;                  // a word not understood: the usage follows it; empty when all were understood
    std::string refused;                // a value refused or an operand missing; empty when none
};

// What "-" alone is: an unknown option, or an operand (a file name that
// stands for standard input).
enum class LoneDash { unknown, operand };

// Reads the words after the program's name. Words that do not start with
// "-", "-" alone where `loneDash` says so, and every word after "--", are
// operands where `operandName` is given ("YEAR"), else unknown. The values are checked and taken in the order
// given once every word is understood; the first refused ends the reading.
// A word refused is named escaped and cut (files::shownValue).
CommandLine readCommandLine(const std::vector<std::string>& words, const std::vector<Option>& declared,
                            std::string_view operandName = {}, LoneDash loneDash = LoneDash::unknown);

// The lines of --help for the declared options of one group: each option
// and its help, after the option's column, followed by its range and
// default, in lines of at most 80 columns.
std::string groupHelp(const std::vector<Option>& declared, OptionGroup group);

// A line of --help: the option's column, then the text wrapped after it.
std::string helpLine(std::string_view option, std::string_view text);

// "0 to 120": the range of a rule, as --help and the refusals write it.
std::string rangeText(const ValueRule& rule);

}  // namespace console

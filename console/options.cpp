/*
 * Reads the words of a command line against the options' declarations and builds the options' part
 * of --help. readCommandLine works in two passes. The first sorts words into operands and (option,
 * text) pairs, stopping at the first word it cannot understand. The second checks each pair's text
 * against its ValueRule, hands a value that passes to the option's take, and gathers the options
 * that need an operand. groupHelp builds each option's text from its declaration, and helpLine and
 * wrapped set it from column 22 in lines of at most 80 columns.
 */
#include "console/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "files/shown_value.h"

namespace console {

namespace {

constexpr std::size_t helpWidth = 80;
constexpr std::size_t optionColumn = 22;  // where the help of an option starts

std::string numberText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// "a, b, c or d"
std::string listed(std::span<const std::string_view> words, std::string_view last) {
    // {"a", "b", "c"} with " or " gives "a, b or c". The first word gets no separator, so a single
    // word stands alone.
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == words.size() ? last : ", ") + std::string(words[i]);
    return text;
}

// The value read by the rule, or the refusal naming it.
std::string checked(const Option& option, std::string_view text, OptionValue& value) {
    const ValueRule& rule = option.rule;
    value.text = text;
    const std::string refusal = std::string(option.name) + " " + files::shownValue(text) + ": ";
    switch (rule.kind) {
    case ValueRule::Kind::text:
        // A text rule refuses only an empty text, and only when the rule names what the text is.
        if (!rule.what.empty() && text.empty()) return std::string(option.name) + " needs " + std::string(rule.what);
        return {};
    case ValueRule::Kind::choice: {
        const auto found = std::find(rule.choices.begin(), rule.choices.end(), text);
        if (found == rule.choices.end()) return refusal + rangeText(rule);
        value.choice = static_cast<std::size_t>(found - rule.choices.begin());
        return {};
    }
    case ValueRule::Kind::whole:
    case ValueRule::Kind::number: {
        const bool whole = rule.kind == ValueRule::Kind::whole;
        const char* end = text.data() + text.size();
        bool read = false;
        // Read as an integer, "2.5" or "1e3" stops before the end and is refused; a number out of
        // long long range is refused too. The number kind accepts such forms but refuses "inf" and
        // "nan" through isfinite.
        if (whole) {
            long long number = 0;
            const auto [at, error] = std::from_chars(text.data(), end, number);
            read = error == std::errc() && at == end;
            value.number = static_cast<double>(number);
        } else {
            const auto [at, error] = std::from_chars(text.data(), end, value.number);
            read = error == std::errc() && at == end && std::isfinite(value.number);
        }
        // For example, "200" for a whole rule from 0 to 120 reads cleanly but exceeds most, giving
        // "must be a whole number from 0 to 120".
        if (!text.empty() && read && value.number >= rule.least && value.number <= rule.most) return {};
        return refusal + std::string(rule.what) +
               (whole ? " must be a whole number from " : " must be a number from ") + rangeText(rule);
    }
    }
    return {};
}

// The words of the text, put on lines after the option's column.
std::string wrapped(std::string_view text, std::size_t column) {
    std::string out;
    while (!text.empty()) {
        const auto space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (column + 1 + word.size() > helpWidth && column > optionColumn) {
            out += "\n" + std::string(optionColumn, ' ');
            column = optionColumn;
        } else if (column > optionColumn) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    return out + "\n";
}

}  // namespace

std::string rangeText(const ValueRule& rule) {
    if (rule.kind == ValueRule::Kind::choice) return listed(rule.choices, " or ");
    return numberText(rule.least) + " to " + numberText(rule.most);
}

std::string helpLine(std::string_view option, std::string_view text) {
    std::string line = "  " + std::string(option);
    // The option and two spaces must fit before optionColumn: "  --candle-mins N" is 17
    // characters, so it is padded to 22 and the help follows on the same line. A longer option
    // puts its help on the next line.
    if (line.size() + 2 > optionColumn)
        return line + "\n" + std::string(optionColumn, ' ') + wrapped(text, optionColumn);
    line.resize(optionColumn, ' ');
    return line + wrapped(text, optionColumn);
}

std::string groupHelp(const std::vector<Option>& declared, OptionGroup group) {
    std::string text;
    for (const Option& option : declared) {
        if (option.group != group) continue;
        std::string help(option.help);
        // Only numeric rules get their range added in parentheses; choice and text options get at
        // most "; default …".
        const bool ranged = option.rule.kind == ValueRule::Kind::whole || option.rule.kind == ValueRule::Kind::number;
        // "(0 to 120; default 18)", or "; default pdf" after a help that names the choices.
        const std::string defaultText = option.defaultText.empty() ? "" : "default " + std::string(option.defaultText);
        if (ranged)
            help += " (" + rangeText(option.rule) + (defaultText.empty() ? "" : "; " + defaultText) + ")";
        else if (!defaultText.empty())
            help += "; " + defaultText;
        // The shown forms are "--no-pdf", "--zmanim[=EVENTS]" and "--candle-mins N".
        const std::string shown = option.valueName.empty() ? std::string(option.name)
                                  : option.valueOnlyAttached
                                      ? std::string(option.name) + "[=" + std::string(option.valueName) + "]"
                                      : std::string(option.name) + " " + std::string(option.valueName);
        text += helpLine(shown, help);
    }
    return text;
}

CommandLine readCommandLine(const std::vector<std::string>& words, const std::vector<Option>& declared,
                            std::string_view operandName, LoneDash loneDash) {
    CommandLine line;
    const bool withOperands = !operandName.empty();
    const auto find = [&](std::string_view name) -> const Option* {
        const auto found =
            std::find_if(declared.begin(), declared.end(), [&](const Option& o) { return o.name == name; });
        return found == declared.end() ? nullptr : &*found;
    };
    std::vector<std::pair<const Option*, std::string>> given;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // --help and --version count only as the sole word. Anywhere else they are looked up like
        // any other option.
        if ((word == "--help" || word == "--version") && words.size() == 1) {
            (word == "--help" ? line.help : line.version) = true;
            return line;
        }
        if (word == "--") {
            // The end of the options: every word after it is an operand.
            if (!withOperands && i + 1 < words.size()) {
                line.error = "unknown argument " + files::shownValue(words[i + 1]);
                return line;
            }
            line.operands.insert(line.operands.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
            break;
        }
        if (withOperands && (!word.starts_with("-") || (word == "-" && loneDash == LoneDash::operand))) {
            line.operands.push_back(word);
            continue;
        }
        const auto equals = word.find('=');
        // The name is the part before "=". A word without a leading "-" reaches this point only
        // when operands are not taken, and is then unknown.
        const Option* option = word.starts_with("-") ? find(word.substr(0, equals)) : nullptr;
        // An option that takes no value, given with "=value", is reported as unknown rather than
        // as a bad value.
        if (!option || (option->valueName.empty() && equals != std::string::npos)) {
            line.error = "unknown argument " + files::shownValue(word);
            return line;
        }
        if (option->valueName.empty() || equals != std::string::npos || option->valueOnlyAttached) {
            given.emplace_back(option, equals == std::string::npos ? std::string() : word.substr(equals + 1));
        } else if (option->optionalValue && (i + 1 == words.size() || words[i + 1].starts_with("-"))) {
            given.emplace_back(option, "");
        } else if (i + 1 < words.size()) {
            given.emplace_back(option, words[++i]);
        } else {
            line.error = std::string(option->name) + " needs a value";
            return line;
        }
    }
    std::vector<std::string_view> needing;
    for (const auto& [option, text] : given) {
        OptionValue value;
        // A valueOnlyAttached option given without "=" skips its rule, but take is still called,
        // with an empty text and default numbers.
        line.refused = option->valueOnlyAttached && text.empty() ? std::string() : checked(*option, text, value);
        if (line.refused.empty() && option->take) line.refused = option->take(value);
        if (!line.refused.empty()) return line;
        // Each name is listed once, in the order it was first given.
        if (option->needsOperand && std::find(needing.begin(), needing.end(), option->name) == needing.end())
            needing.push_back(option->name);
    }
    // needing {"--format", "--x"} with "YEAR" gives "--format and --x need a YEAR". This is
    // reached only when every value passed.
    if (line.operands.empty() && !needing.empty())
        line.refused =
            listed(needing, " and ") + (needing.size() == 1 ? " needs a " : " need a ") + std::string(operandName);
    return line;
}

}  // namespace console

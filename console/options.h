// The command line of a program: the options every program knows (--help,
// --version, and --no-pdf for those that print) and the options with a value
// that a program declares, as "--name VALUE" or "--name=VALUE". Only the
// reading of the words is done here; what a value means is the program's.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace console {

// An option with a value, as --help describes it.
struct ValueOption {
    std::string_view name;       // "--zone"
    std::string_view valueName;  // "ZONE"
    std::string_view help;       // one or more lines, each starting after the option's column
    bool optionalValue = false;  // "--cities [TEXT]": the next word, unless none follows or it is an option
};

struct CommandLine {
    bool help = false;
    bool version = false;
    bool noPdf = false;
    std::vector<std::pair<std::string, std::string>> values;  // declared options in the order given
    std::vector<std::string> operands;  // words that are not options, where the program takes them
    std::string error;  // empty when the words were understood
};

// Reads the words after the program's name. --help and --version stand
// alone; --no-pdf only where allowed; a declared option needs its value.
// A declared name may be short ("-o"). Words that do not start with "-",
// and every word after "--", are operands where `withOperands`, else unknown.
// A word refused is named escaped and cut (files::shownValue).
CommandLine readCommandLine(const std::vector<std::string>& words, bool pdfOption,
                            const std::vector<ValueOption>& declared, bool withOperands = false);

}  // namespace console

#include "console/options.h"

#include <algorithm>

#include "files/shown_value.h"

namespace console {

CommandLine readCommandLine(const std::vector<std::string>& words, bool pdfOption,
                            const std::vector<ValueOption>& declared, bool withOperands) {
    CommandLine line;
    const auto find = [&](std::string_view name) {
        return std::find_if(declared.begin(), declared.end(), [&](const ValueOption& o) { return o.name == name; });
    };
    const auto isDeclared = [&](std::string_view name) { return find(name) != declared.end(); };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if ((word == "--help" || word == "--version") && words.size() == 1) {
            (word == "--help" ? line.help : line.version) = true;
            return line;
        }
        if (word == "--") {
            // The end of the options: every word after it is an operand.
            for (std::size_t k = i + 1; k < words.size(); ++k) {
                if (!withOperands) {
                    line.error = "unknown argument " + files::shownValue(words[k]);
                    return line;
                }
                line.operands.push_back(words[k]);
            }
            return line;
        }
        if (word == "--no-pdf" && pdfOption) {
            line.noPdf = true;
            continue;
        }
        if (withOperands && !word.starts_with("-")) {
            line.operands.push_back(word);
            continue;
        }
        const auto equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (!name.starts_with("-") || !isDeclared(name)) {
            line.error = "unknown argument " + files::shownValue(word);
            return line;
        }
        if (equals != std::string::npos) {
            line.values.emplace_back(name, word.substr(equals + 1));
        } else if (find(name)->optionalValue && (i + 1 == words.size() || words[i + 1].starts_with("-"))) {
            line.values.emplace_back(name, "");
        } else if (i + 1 < words.size()) {
            line.values.emplace_back(name, words[++i]);
        } else {
            line.error = name + " needs a value";
            return line;
        }
    }
    return line;
}

}  // namespace console

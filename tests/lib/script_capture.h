// A run without the dialog (almanac/script_run.h) in a test: its standard
// output caught in a file of the memory console's folder, its status and
// its messages.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/script_run.h"
#include "memory_console.h"
#include "test_text.h"

namespace test_text {

inline almanac::ScriptPlaces scriptPlacesOf(console::MemoryConsole& mc) {
    return {mc.console().places(), mc.folder() / "no-zone1970.tab"};
}

struct ScriptRan {
    std::optional<int> status;
    std::string output;    // standard output
    std::string messages;  // standard error
};

inline ScriptRan runScript(const almanac::ScriptEdition& edition, console::MemoryConsole& mc,
                           const almanac::ScriptOptions& options, const std::vector<std::string>& operands) {
    const std::filesystem::path out = mc.folder() / "standard-output";
    almanac::ScriptPlaces where = scriptPlacesOf(mc);
    where.standardOutput = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::ostringstream messages;
    ScriptRan ran{almanac::runWithoutDialog(edition, operands, options, where, messages), "", messages.str()};
    ::close(where.standardOutput);
    ran.output = fileText(out);
    std::filesystem::remove(out);
    return ran;
}

}  // namespace test_text

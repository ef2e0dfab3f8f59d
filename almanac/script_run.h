// A run without the dialog, for scripts: the luach of one YEAR printed to a
// PDF or as the printed pages' text, with the times of a stored location, a
// city of the list or coordinates, or without times.
//
//   almanac --city "New York" --format text 2026
//
// The pages are those the dialog's print makes for the same place. A file
// written is complete or absent; what was written is named on `messages`.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/clock_settings.h"
#include "console/file_places.h"
#include "console/options.h"
#include "solar/noaa.h"

namespace almanac {

enum class PageFormat { pdf, text, list, ics };

// The PDF of a year is "luach-<year>.pdf".
inline constexpr std::string_view almanacPdfPrefix = "luach";

// The options of a run without the dialog, with the clock options.
struct ScriptOptions {
    std::optional<PageFormat> format;
    std::optional<std::string> output;  // "-": standard output
    std::optional<int> slot;            // --location, 1..10
    std::optional<std::string> cityName;
    std::optional<solar::Place> geo;
    std::optional<std::string> citiesText;  // --cities [TEXT]: list the cities, print nothing
    ClockOptions clock;
    // Whether an option only a run without the dialog takes was given.
    bool anyOfItsOwn() const { return format || output || slot || cityName || geo || citiesText; }
};

// --format, -o, --location, --city, --geo, --cities and the clock options into the
// options; a message naming a refused value, or empty.
std::string takeScriptOption(ScriptOptions& options, std::string_view name, std::string_view value);

// --format, -o, --location, --city, --geo, --cities, for --help.
const std::vector<console::ValueOption>& scriptOptions();

// "LAT,LONG" in degrees, -90..90 and -180..180.
std::optional<solar::Place> placeFrom(std::string_view text);

// The civil year of an operand, 1901..2099.
std::optional<int> yearFrom(std::string_view text);

// Where a run without the dialog reads and writes.
struct ScriptPlaces {
    console::FilePlaces files;         // "lupar", and the folder of a PDF without -o
    std::filesystem::path zone1970;    // the tz database's zone cities
    int standardOutput = 1;
    // Makes the PDF of printed pages in a folder under a free name and
    // returns that name; fails as a printer does. Without it a PDF is refused.
    std::function<std::filesystem::path(const std::filesystem::path& folder, std::string_view title,
                                        std::string_view pages)>
        writePdf = {};
};

// The whole run (with --cities, the list of the matching cities on standard
// output; status 1 when none matches): the exit status, 0, 1 after a failed write, 2 for a wrong
// operand or an option that needs a YEAR; nothing when there is no operand
// and no option of its own (the dialog then runs). Messages go to `messages`
// as "<program>: ...".
std::optional<int> runWithoutDialog(std::string_view program, const std::vector<std::string>& operands,
                                    const ScriptOptions& options, const ScriptPlaces& where, std::ostream& messages);

}  // namespace almanac

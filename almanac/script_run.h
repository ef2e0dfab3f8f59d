// A run without the dialog, for scripts: the luach of one YEAR printed to a
// PDF or as the printed pages' text, with the times of a stored location, a
// city of the list or coordinates, or without times.
//
//   almanac --city "New York" --format text 2026
//
// The pages are those the dialog's print makes for the same place. A file
// written is complete or absent; what was written is named on `messages`.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/options.h"
#include "export/event_names.h"
#include "export/day_hours.h"
#include "export/year_content.h"
#include "export/year_events.h"
#include "files/file_places.h"
#include "locations/clock_settings.h"
#include "plan/almanac_year.h"
#include "printing/pdf_printout.h"
#include "solar/noaa.h"
#include "times/solar_candle_times.h"
#include "times/sun_candle_times.h"

namespace almanac {

enum class PageFormat { pdf, text, list, ics, json, wall, times };

// The PDF of a year is "luach-<year>.pdf".
inline constexpr std::string_view almanacPdfPrefix = "luach";

// What a run without the dialog prints: a program's edition, its code page,
// the first part of its PDF names and how its pages carry the times of a
// stored location or of the sun at a place (or none).
struct ScriptEdition {
    std::string_view program;  // "almanac", in messages
    const Edition& edition;
    console::CodePage codePage;
    std::string_view pdfPrefix;
    std::string_view formatHelp;  // --format's help, which names the PDF
    bool dialogTakesClock;        // whether the dialog uses --zone and the other clock options
    void (*printStored)(console::Terminal& terminal, console::Printer& printer, const AlmanacYear& year,
                        const CandleTimes& times);
    void (*printSolar)(console::Terminal& terminal, console::Printer& printer, const AlmanacYear& year,
                       const SolarCandleTimes& times);
    const EventWording& wording;    // of --format list, ics and json
    std::string_view editionName;   // the JSON's "edition": "diaspora", "israel"
    NameStyle defaultNames;         // of --names
    std::string_view namesHelp;     // --names's help
    const ContentWording& content;  // of --omer, --daf-yomi, --hebrew-dates and --anniversaries
};

// The English edition, its times as they are.
extern const ScriptEdition englishScript;

// The place's height and the day's hours (zmanim): for a place by its
// coordinates (--city, --geo) only.
struct DayHoursOptions {
    std::optional<double> elevation;     // --elevation, or the third number of --geo: metres above the sea
    std::optional<ZmanimEvents> zmanim;  // --zmanim[=day|each]: the day's times in a list or calendar file
};

inline constexpr double leastElevation = -500;
inline constexpr double mostElevation = 9000;

// What the list and the calendar file carry beyond the grid's events
// (export/year_content.h).
struct ContentOptions {
    bool omer = false;
    bool dafYomi = false;
    bool hebrewDates = false;
    std::optional<std::string> anniversaries;  // the file of --anniversaries
    bool any() const { return omer || dafYomi || hebrewDates || anniversaries; }
};

// The options of a run without the dialog, with the clock options.
struct ScriptOptions {
    std::optional<PageFormat> format;
    std::optional<std::string> output;  // "-": standard output
    std::optional<int> slot;            // --location, 1..10
    std::optional<std::string> cityName;
    std::optional<solar::Place> geo;
    std::optional<std::string> citiesText;  // --cities [TEXT]: list the cities, print nothing
    std::optional<NameStyle> names;         // --names: the words of list, ics and json
    ClockOptions clock;
    DayHoursOptions dayHours;
    ContentOptions content;
};

// The options of an edition, each taking its value into `options`: --location,
// --city, --cities, --geo (Place, "LAT,LONG[,ELEV]"), the clock options (Times:
// they need a YEAR where the dialog does not take them), --format, --names and
// -o (Output), the day's hours (--elevation, --zmanim) and what the list and
// ics carry beyond the grid (--omer, --daf-yomi, --hebrew-dates,
// --anniversaries FILE).
std::vector<console::Option> scriptOptions(const ScriptEdition& edition, ScriptOptions& options);

// "LAT,LONG" in degrees, -90..90 and -180..180.
std::optional<solar::Place> placeFrom(std::string_view text);
// A height in metres, leastElevation..mostElevation.
std::optional<double> elevationFrom(std::string_view text);

// The civil year of an operand, 1901..2099.
std::optional<int> yearFrom(std::string_view text);

// Where a run without the dialog reads and writes.
struct ScriptPlaces {
    files::FilePlaces files;         // "lupar", and the folder of a PDF without -o
    std::filesystem::path zone1970;  // the tz database's zone cities
    int standardOutput = 1;
    // Makes a PDF in a folder under a free name "<prefix>-<title>.pdf" (or
    // with "-2" ... when taken), drawn by `drawer` from what it is given
    // (printed pages, a year's JSON), and returns that name; fails as a
    // printer does. Without it a PDF is refused.
    std::function<std::filesystem::path(const std::filesystem::path& folder, std::string_view prefix,
                                        std::string_view title, std::string_view input,
                                        const printing::PdfDrawer& drawer)>
        writePdf = {};
    // Writes a PDF drawn by `drawer` into an open output (-o), named in
    // failures as `shownOutput`; fails as a printer does. Without it a PDF
    // with -o is refused.
    std::function<void(int output, std::string_view shownOutput, std::string_view input,
                       const printing::PdfDrawer& drawer)>
        writePdfInto = {};
    // The moment the run makes its files (the stamp of calendar events).
    std::chrono::sys_seconds made{};
};

// The places of this process: "lupar" where the dialog finds it, the zone
// cities of the tz database, standard output; PDFs made by `writePdf` and
// `writePdfInto`; made now, or at SOURCE_DATE_EPOCH when that is set (a
// reproducible file).
ScriptPlaces scriptPlacesOfThisProcess(decltype(ScriptPlaces::writePdf) writePdf,
                                       decltype(ScriptPlaces::writePdfInto) writePdfInto);

// The whole run of an edition (with --cities, the list of the matching cities on standard
// output; status 1 when none matches): the exit status, 0, 1 after a failed write, 2 for a wrong
// operand; nothing when there is no operand (the dialog then runs; the
// options that need a YEAR are refused before, as they are declared). Messages go to `messages`
// as "<program>: ...".
std::optional<int> runWithoutDialog(const ScriptEdition& edition, const std::vector<std::string>& operands,
                                    const ScriptOptions& options, const ScriptPlaces& where, std::ostream& messages);

}  // namespace almanac

#include "almanac/clock_zone.h"
#include "almanac/flow.h"
#include "almanac/location_clocks.h"
#include "almanac/location_records.h"
#include "almanac/script_run.h"
#include "printing/pdf_printout.h"
#include "console/program.h"

#include <iostream>

int main(int argc, char** argv) {
    almanac::ScriptOptions script;
    const almanac::ClockOptions& clock = script.clock;
    std::vector<console::ValueOption> options = almanac::almanacOptions();
    const std::vector<console::ValueOption> ofItsOwn = almanac::scriptOptions(almanac::englishScript);
    options.insert(options.end(), ofItsOwn.begin(), ofItsOwn.end());
    const console::ProgramInfo info{
        .name = "almanac",
        .purpose =
            "Prints the Jewish calendar (luach) of one year, from the Rosh Hashana of the\n"
            "civil year you enter (1901 to 2099) to the next one, month by month, on the\n"
            "screen or to the printer, optionally with candle-lighting and havdala times.",
        .files = "  lu1    the opening text (read)\n"
                 "  LU2    the explanations (read)\n"
                 "  lupar  the ten stored locations for candle times (read, and rewritten\n"
                 "         after a new entry)\n"
                 "  luset  their time zones, candle minutes and havdala rules, in the folder\n"
                 "         of the lupar in use (read, and rewritten after a new entry)",
        .codePage = console::CodePage::pc437,
        .userFiles = {std::string(almanac::locationsFileName)},
        .pdfPrefix = almanac::almanacPdfPrefix,
        .options = options,
        .takeOption = [&](std::string_view name, std::string_view value) {
            return almanac::takeScriptOption(script, name, value);
        },
        .withoutDialog = [&](const std::vector<std::string>& operands) {
            return almanac::runWithoutDialog(almanac::englishScript, operands, script,
                                             almanac::scriptPlacesOfThisProcess(printing::writePdf), std::cerr);
        },
        .operandsUsage = " [YEAR]",
        .moreHelp =
            "Candle times are the clock time of the location's zone, summer time included,\n"
            "when it has one: the zones come from the system's tz database (TZDIR, else\n"
            "/usr/share/zoneinfo). A new entry takes the zone of --zone, else the machine's\n"
            "own (TZ, else /etc/localtime), unless that is UTC; the options in force are\n"
            "stored with it in luset. A location without a zone prints standard time.\n\n"
            "With a YEAR (1901 to 2099) nothing is asked: the year is printed as the dialog\n"
            "prints it, with the times of --location, --city or --geo (none without a place),\n"
            "and what was written is named on standard error. Examples:\n"
            "  almanac --city \"New York\" --format text 2026 > luach.txt\n"
            "  almanac --location 1 -o year.pdf 2026\n"
            "  almanac --geo 40.71,-74.01 --zone America/New_York 2026\n"
            "Exit status 2 for a wrong argument or value, 1 when a file cannot be written\n"
            "or --cities lists nothing. -- ends the options.\n\n",
    };
    return console::runProgram(argc, argv, info, [&](console::Console& console) { almanac::runAlmanac(console, clock); });
}

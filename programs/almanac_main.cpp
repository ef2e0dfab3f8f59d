/*
 * Starts the English almanac. main fills a console::ProgramInfo with the help texts, code page
 * 437, the stored-locations file as a user file, the PDF prefix, and the options that
 * almanac::scriptOptions makes over almanac::englishScript, then runs it with console::runProgram.
 * When there are operands, the withoutDialog callback passes them, the parsed ScriptOptions and
 * two PDF writers to almanac::runWithoutDialog. The dialog callback instead runs
 * almanac::runAlmanac with the console and the clock options alone. One ScriptOptions object on
 * main's stack is shared by reference among the option parsers, the callback and the dialog, and
 * it stays alive until runProgram returns.
 */
#include "almanac/flow.h"
#include "almanac/script_run.h"
#include "console_program/program.h"
#include "locations/location_clocks.h"
#include "locations/location_records.h"
#include "printing/pdf_printout.h"
#include "zones/clock_zone.h"

#include <iostream>
#include <utility>

// main returns what runProgram returns, the exit statuses that the examples text lists.
int main(int argc, char** argv) {
    almanac::ScriptOptions script;
    // This is a reference, not a copy, so the dialog sees script.clock as it stands when the
    // dialog runs, including anything stored into script while the options are parsed.
    const almanac::ClockOptions& clock = script.clock;
    // userFiles names almanac::locationsFileName. The files text says the stored locations are
    // rewritten after a new entry, while almanac-heb only reads them and lists no user file.
    console::ProgramInfo info{
        .name = "almanac",
        .purpose =
            "Prints the Jewish calendar (luach) of one year, from the Rosh Hashana of the\n"
            "civil year you enter (1901 to 2099) to the next one, month by month, on the\n"
            "screen or to the printer, optionally with candle-lighting and havdala times.",
        .files =
            "  lu1, LU2      the opening text and the explanations (read)\n"
            "  lupar, luset  the ten stored locations; their zones, candle minutes and\n"
            "                havdala rules, beside the lupar in use (read, and rewritten\n"
            "                after a new entry)",
        .codePage = console::CodePage::pc437,
        .userFiles = {std::string(almanac::locationsFileName)},
        .pdfPrefix = almanac::almanacPdfPrefix,
        .options = almanac::scriptOptions(almanac::englishScript, script),
        .withoutDialog =
            [&](const std::vector<std::string>& operands) {
                // This is the same no-dialog path as almanac-heb's, but with
                // almanac::englishScript. Each PDF goes either to a new numbered file through
                // printing::writePdf or into an open descriptor through printing::writePdfInto.
                return almanac::runWithoutDialog(
                    almanac::englishScript, operands, script,
                    almanac::scriptPlacesOfThisProcess(printing::writePdf, printing::writePdfInto), std::cerr);
            },
        .operandName = "YEAR",
        .moreHelp =
            "With a YEAR (1901 to 2099) nothing is asked: the year is printed as the dialog\n"
            "prints it, with the times of --location, --city or --geo (none without a place),\n"
            "and what was written is named on standard error. text, list, ics and json go\n"
            "to standard output unless -o names a file: text the printed pages (UTF-8, CR LF\n"
            "lines, a form feed after each page), list a line per event (YYYY-MM-DD, a tab,\n"
            "the text; 24-hour times, each month's Shabbat Mevarchim and molad), ics the\n"
            "events as iCalendar (RFC 5545), times in UTC, json every day of the pages with\n"
            "its Hebrew date and events (man almanac describes it). --names sets their\n"
            "words: title (Erev Rosh Hashana, Parashat Noah), ashkenazi (Parshas Noach),\n"
            "hebrew, or luach (EVE OF ROSH HASHANA, NOAH: the grid's words, as before).\n"
            "wall draws the year from its JSON as a calendar for the wall, a landscape page\n"
            "a civil month (luach-wall-YEAR.pdf, by luach-wall); times its candle-lighting\n"
            "and havdala times on one page (luach-times-YEAR.pdf; with a place only).\n\n"
            "With --city or --geo, the events also give each fast's beginning and end\n"
            "(dawn or the eve's sunset to the stars) and each night's Chanukah lights;\n"
            "--zmanim adds the day's times from dawn to nightfall (the manual defines each),\n"
            "in ics one all-day event a day unless --zmanim=each. --elevation moves sunrise\n"
            "and sunset for a height; candle lighting and havdala keep the sea level.\n\n"
            "Candle times are the clock time of the location's zone, summer time included,\n"
            "from the system's tz database (TZDIR, else /usr/share/zoneinfo). A new entry\n"
            "takes the zone of --zone, else the machine's own (TZ, else /etc/localtime)\n"
            "unless that is UTC, and stores it in luset with the options in force. A\n"
            "location without a zone prints standard time.\n\n"
            "--omer, --daf-yomi, --hebrew-dates and --anniversaries add all-day events to\n"
            "a list, ics or json, each on the civil date whose daytime is its Hebrew day\n"
            "(the Omer's day is counted on the evening before it). The --anniversaries FILE\n"
            "has a line each: YYYY-MM-DD [after-sunset] yahrzeit|birthday|anniversary NAME;\n"
            "lines that begin with # are comments. A bad line is named with its cause and\n"
            "nothing is written.\n\n",
        .examples =
            "  almanac --city \"New York\" --format text 2026 > luach.txt\n"
            "  almanac --location 1 -o year.pdf 2026\n"
            "  almanac --geo 40.71,-74.01 --zone America/New_York 2026\n"
            "Exit status 2 for a wrong argument or value, 1 when a file cannot be written\n"
            "or --cities lists nothing.\n",
    };
    // The dialog lambda captures clock by reference and passes only it, not the whole
    // ScriptOptions, to almanac::runAlmanac.
    return console::runProgram(argc, argv, std::move(info),
                               [&](console::Console& console) { almanac::runAlmanac(console, clock); });
}

// almanac-heb: the Hebrew calendar of one year for Israel, on the screen or
// the printer; with a YEAR, printed without the dialog.
#include "almanac/flow.h"
#include "almanac/script_run.h"
#include "almanac_heb/flow.h"
#include "console_program/program.h"
#include "printing/pdf_printout.h"

#include <iostream>
#include <utility>

// Gathers the program's description into info and passes it to console::runProgram, with
// almanac_heb::runAlmanacHeb as the dialog. The withoutDialog callback is the path the help text
// describes for a YEAR operand. main returns whatever runProgram returns.
int main(int argc, char** argv) {
    // The option parsers made through almanac::scriptOptions and the withoutDialog lambda, which
    // captures it by reference, share this object. It lives on main's stack until runProgram
    // returns, so both see the same values.
    almanac::ScriptOptions script;
    // Unlike almanac, this description uses code page 862 and names no user files. It takes its
    // PDF prefix and options from almanac_heb::israelScript rather than the English script.
    console::ProgramInfo info{
        .name = "almanac-heb",
        .purpose =
            "Prints a Hebrew calendar of one year for Israel, from Rosh Hashana to the next\n"
            "Rosh Hashana, in Hebrew, on the screen or to the printer file.",
        .files =
            "  HLU           the opening text (read)\n"
            "  lupar, luset  the stored locations, for --location; their zones, candle\n"
            "                minutes and havdala rules (read)",
        .codePage = console::CodePage::pc862,
        .pdfPrefix = almanac_heb::israelScript.pdfPrefix,
        .options = almanac::scriptOptions(almanac_heb::israelScript, script),
        .withoutDialog =
            [&](const std::vector<std::string>& operands) {
                // The operands and parsed options go to almanac::runWithoutDialog with two PDF
                // writers. printing::writePdf makes a new file in a folder, numbered when the name
                // is taken. printing::writePdfInto writes into an open descriptor and names it in
                // failures. Messages go to standard error, and the call's result is the lambda's
                // result.
                return almanac::runWithoutDialog(
                    almanac_heb::israelScript, operands, script,
                    almanac::scriptPlacesOfThisProcess(printing::writePdf, printing::writePdfInto), std::cerr);
            },
        .operandName = "YEAR",
        .moreHelp =
            "With a YEAR (1901 to 2099) nothing is asked: the year is printed as the dialog\n"
            "prints it, with the candle-lighting and havdala times of --location, --city or\n"
            "--geo (none without a place) and their legend in Hebrew, and what was written\n"
            "is named on standard error. --city Jerusalem lights candles 40 minutes before\n"
            "sunset unless --candle-mins says otherwise. The Times options need a YEAR.\n"
            "text, list, ics and json go to standard output unless -o names a file: text\n"
            "the printed pages (UTF-8, CR LF lines, a form feed after each page), each line\n"
            "in the page's visual order; list a line per event (YYYY-MM-DD, a tab, the text,\n"
            "Hebrew in reading order; 24-hour times, each month's Shabbat Mevarchim and\n"
            "molad); ics the events as iCalendar (RFC 5545), times in UTC; json every day\n"
            "of the pages with its Hebrew date and events. --names sets their words: hebrew\n"
            "(the grid's words in full), title or ashkenazi (in English), or luach (the\n"
            "grid's words as before). wall draws the year as a calendar for the wall, its\n"
            "grid from the right (luach-heb-wall-YEAR.pdf, by luach-wall); times its candle\n"
            "and havdala times on one page (luach-heb-times-YEAR.pdf; with a place only).\n\n"

            "With --city or --geo, the events also give each fast's beginning and end\n"
            "(dawn or the eve's sunset to the stars) and each night's Chanukah lights;\n"
            "--zmanim adds the day's times from dawn to nightfall (the manual defines each),\n"
            "in ics one all-day event a day unless --zmanim=each. --elevation moves sunrise\n"
            "and sunset for a height; candle lighting and havdala keep the sea level.\n\n"
            "--omer, --daf-yomi, --hebrew-dates and --anniversaries add all-day events in\n"
            "Hebrew to a list, ics or json, each on the civil date whose daytime is its\n"
            "Hebrew day (the Omer's day is counted on the evening before it).\n"
            "--anniversaries FILE has a line each: YYYY-MM-DD [after-sunset]\n"
            "yahrzeit|birthday|anniversary NAME; lines that begin with # are comments. A\n"
            "bad line is named with its cause and nothing is written.\n\n",
        .examples =
            "  almanac-heb --city Jerusalem 2026\n"
            "  almanac-heb --city Jerusalem --format text 2026 > luach.txt\n"
            "  almanac-heb --geo 32.08,34.78 --zone Asia/Jerusalem -o year.pdf 2026\n"
            "Exit status 2 for a wrong argument or value, 1 when a file cannot be written\n"
            "or --cities lists nothing.\n",
    };
    // info is moved because main no longer needs it. runAlmanacHeb is passed as it stands, with no
    // clock options, unlike almanac's dialog.
    return console::runProgram(argc, argv, std::move(info), almanac_heb::runAlmanacHeb);
}

/*
 * Starts the English date converter. main fills a console::ProgramInfo with the help texts, code
 * page 437 and the --yahrzeit option over a local converter::YahrzeitRequest, then calls
 * console::runProgram. The withoutDialog callback passes that request and the operands to
 * converter::runYahrzeits with the English yahrzeit words and writes errors to standard error. The
 * dialog callback runs converter::runConverter with the console in each of its three places and
 * converter::englishTexts.
 */
#include <iostream>

#include "console_program/program.h"
#include "converter/converter.h"
#include "converter/yahrzeit_list.h"

int main(int argc, char** argv) {
    // Captured by reference in the withoutDialog lambda, so the value the option stores reaches
    // runYahrzeits.
    converter::YahrzeitRequest yahrzeit;
    const console::ProgramInfo info{
        .name = "converter",
        .purpose =
            "Converts one date at a time between the Hebrew and the civil (Gregorian)\n"
            "calendar, in either direction, from January 1, 1584 to February 28, 2100\n"
            "(Hebrew years 5344 to 5860), with the weekday and the facts of the Hebrew\n"
            "year.",
        .files = "  TARINST  the operating instructions (read, when you ask for them)",
        .codePage = console::CodePage::pc437,
        .options = {converter::yahrzeitOption(yahrzeit)},
        .withoutDialog =
            [&](const std::vector<std::string>& operands) {
                // Differs from converter-heb's call only in the program name and
                // converter::englishYahrzeitWords.
                return converter::runYahrzeits("converter", yahrzeit, operands, converter::englishYahrzeitWords, 1,
                                               std::cerr);
            },
        .operandName = "after-sunset",
        .moreHelp =
            "With --yahrzeit nothing is asked: the next ten yahrzeits of the day of death\n"
            "are listed on standard output, each with its Hebrew and civil date, from\n"
            "today's date on (the local date; SOURCE_DATE_EPOCH's date, in UTC, when that\n"
            "variable is set). A death after sunset belongs to the next Hebrew day: write\n"
            "after-sunset after the DATE. The rules of the days a year may lack are those\n"
            "of the manual, converter(1).\n\n",
        .examples =
            "  converter --yahrzeit 1998-03-12 after-sunset\n"
            "Exit status 2 for a wrong argument or value, 1 when the list cannot be written.\n",
    };
    return console::runProgram(argc, argv, info, [](console::Console& console) {
        converter::runConverter(console, console, console, converter::englishTexts());
    });
}

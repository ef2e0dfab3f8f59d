// converter-heb: the date converter with Hebrew prompts, answers and names.
#include "console_program/program.h"
#include "converter/converter.h"
#include "converter_heb/hebrew_texts.h"
#include "converter_heb/yahrzeit_words.h"

#include <iostream>

// Runs the Hebrew date converter through console::runProgram. The dialog uses
// converter_heb::hebrewTexts, and a --yahrzeit request is listed without the dialog.
int main(int argc, char** argv) {
    // Filled by the option that converter::yahrzeitOption builds over it, and read by the
    // withoutDialog lambda through its reference capture, so it must stay on main's stack while
    // runProgram runs.
    converter::YahrzeitRequest yahrzeit;
    const console::ProgramInfo info{
        .name = "converter-heb",
        .purpose =
            "Converts one date at a time between the Hebrew and the civil (Gregorian)\n"
            "calendar, in either direction, from January 1, 1584 to February 28, 2100\n"
            "(Hebrew years 5344 to 5860), in Hebrew, with the weekday and the facts of\n"
            "the Hebrew year.",
        .files = "  HTARINST  the operating instructions in Hebrew (read, when you ask for them)",
        .codePage = console::CodePage::pc862,
        .options = {converter::yahrzeitOption(yahrzeit)},
        .withoutDialog =
            [&](const std::vector<std::string>& operands) {
                // The program name, the request, the operands (named after-sunset in the help) and
                // the Hebrew yahrzeit words go to converter::runYahrzeits. Errors are written to
                // standard error.
                return converter::runYahrzeits("converter-heb", yahrzeit, operands, converter_heb::hebrewYahrzeitWords,
                                               1, std::cerr);
            },
        .operandName = "after-sunset",
        .moreHelp =
            "With --yahrzeit nothing is asked: the next ten yahrzeits of the day of death\n"
            "are listed on standard output in Hebrew (UTF-8, reading order), each with its\n"
            "Hebrew and civil date, from today's date on (the local date; SOURCE_DATE_EPOCH's\n"
            "date, in UTC, when that variable is set). A death after sunset belongs to the\n"
            "next Hebrew day: write after-sunset after the DATE. The rules of the days a\n"
            "year may lack are those of the manual, converter-heb(1).\n\n",
        .examples =
            "  converter-heb --yahrzeit 1998-03-12 after-sunset\n"
            "Exit status 2 for a wrong argument or value, 1 when the list cannot be written.\n",
    };
    // info is passed as a const object, not moved. The dialog lambda needs no captures and hands
    // the console to runConverter in all three of its places.
    return console::runProgram(argc, argv, info, [](console::Console& console) {
        converter::runConverter(console, console, console, converter_heb::hebrewTexts());
    });
}

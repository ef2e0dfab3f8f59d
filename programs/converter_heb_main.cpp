// converter-heb: the date converter with Hebrew prompts, answers and names.
#include "console_program/program.h"
#include "converter/converter.h"
#include "converter_heb/hebrew_texts.h"

int main(int argc, char** argv) {
    const console::ProgramInfo info{
        .name = "converter-heb",
        .purpose =
            "Converts one date at a time between the Hebrew and the civil (Gregorian)\n"
            "calendar, in either direction, from January 1, 1584 to February 28, 2100\n"
            "(Hebrew years 5344 to 5860), in Hebrew, with the weekday and the facts of\n"
            "the Hebrew year.",
        .files = "  HTARINST  the operating instructions in Hebrew (read, when you ask for them)",
        .codePage = console::CodePage::pc862,
    };
    return console::runProgram(argc, argv, info, [](console::Console& console) {
        converter::runConverter(console, console, console, converter_heb::hebrewTexts());
    });
}

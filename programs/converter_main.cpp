#include "console_program/program.h"
#include "converter/converter.h"

int main(int argc, char** argv) {
    const console::ProgramInfo info{"converter",
                                    "Converts one date at a time between the Hebrew and the civil (Gregorian)\n"
                                    "calendar, in either direction, from January 1, 1584 to February 28, 2100\n"
                                    "(Hebrew years 5344 to 5860), with the weekday and the facts of the Hebrew\n"
                                    "year.",
                                    "  TARINST  the operating instructions (read, when you ask for them)",
                                    console::CodePage::pc437};
    return console::runProgram(argc, argv, info, [](console::Console& console) {
        converter::runConverter(console, console, console, converter::englishTexts());
    });
}

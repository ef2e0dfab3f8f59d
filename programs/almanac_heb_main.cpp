// almanac-heb: the Hebrew calendar of one year for Israel, on the screen or
// the printer.
#include "almanac_heb/flow.h"
#include "console/program.h"

int main(int argc, char** argv) {
    const console::ProgramInfo info{
        .name = "almanac-heb",
        .purpose = "Prints a Hebrew calendar of one year for Israel, from Rosh Hashana to the next\n"
                   "Rosh Hashana, in Hebrew, on the screen or to the printer file.",
        .files = "  HLU  the opening text (read)",
        .codePage = console::CodePage::pc862,
        .pdfPrefix = "luach-heb",
    };
    return console::runProgram(argc, argv, info, almanac_heb::runAlmanacHeb);
}

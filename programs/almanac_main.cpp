#include "almanac/flow.h"
#include "almanac/location_records.h"
#include "console/program.h"

int main(int argc, char** argv) {
    const console::ProgramInfo info{
        "almanac",
        "Prints the Jewish calendar (luach) of one year, from the Rosh Hashana of the civil\n"
        "year you enter (1901 to 2099) to the next one, month by month, on the screen or\n"
        "to the printer, optionally with candle-lighting and havdala times.",
        "  lu1    the opening text (read)\n"
        "  LU2    the explanations (read)\n"
        "  lupar  the ten stored locations for candle times (read, and rewritten after a new entry)",
        console::CodePage::pc437,
        {std::string(almanac::locationsFileName)},
        "luach"};
    return console::runProgram(argc, argv, info, almanac::runAlmanac);
}

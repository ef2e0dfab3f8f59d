#include "almanac/clock_zone.h"
#include "almanac/flow.h"
#include "almanac/location_clocks.h"
#include "almanac/location_records.h"
#include "console/program.h"

int main(int argc, char** argv) {
    almanac::ClockOptions clock;
    const console::ProgramInfo info{
        .name = "almanac",
        .purpose =
            "Prints the Jewish calendar (luach) of one year, from the Rosh Hashana of the civil\n"
            "year you enter (1901 to 2099) to the next one, month by month, on the screen or\n"
            "to the printer, optionally with candle-lighting and havdala times.",
        .files = "  lu1    the opening text (read)\n"
                 "  LU2    the explanations (read)\n"
                 "  lupar  the ten stored locations for candle times (read, and rewritten after a new entry)\n"
                 "  luset  their time zones, candle minutes and havdala rules, in the folder of the\n"
                 "         lupar in use (read, and rewritten after a new entry)",
        .codePage = console::CodePage::pc437,
        .userFiles = {std::string(almanac::locationsFileName)},
        .pdfPrefix = "luach",
        .options = almanac::almanacOptions(),
        .takeOption = [&](std::string_view name, std::string_view value) {
            return almanac::takeClockOption(clock, name, value, almanac::zoneFolder());
        },
        .moreHelp =
            "Candle times are the clock time of the location's zone, summer time included,\n"
            "when it has one: the zones come from the system's tz database (TZDIR, else\n"
            "/usr/share/zoneinfo). A new entry takes the zone of --zone, else the machine's\n"
            "own (TZ, else /etc/localtime), unless that is UTC; the options in force are\n"
            "stored with it in luset. A location without a zone prints standard time.\n\n",
    };
    return console::runProgram(argc, argv, info, [&](console::Console& console) { almanac::runAlmanac(console, clock); });
}

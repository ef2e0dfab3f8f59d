/*
 * Runs one interactive session in a fixed order: the title screen, a year that must be confirmed,
 * the offer of explanations, then the year's tables, the candle and output questions, the location
 * choice when candles are wanted, and the calendar itself. The year has to be settled before
 * `prepareAlmanacYear`, and the location dialog needs that year's civil year and day count, so the
 * questions cannot be reordered freely. The one `console` is passed as terminal, text files and
 * run report alike.
 */
#include "almanac/flow.h"

#include "almanac/location_choice.h"
#include "almanac/pagers.h"
#include "grid/calendar_print.h"
#include "locations/location_records.h"
#include "plan/english_edition.h"
#include "times/sun_candle_times.h"
#include "times/sun_times.h"
#include "zones/clock_zone.h"

namespace almanac {

namespace {
// Asks one question until one of the two keys comes; true for the first.
bool askOneOrTwo(console::Terminal& console, std::string_view question) {
    // There is no way out of this loop but '1' or '2'; any other key beeps and prints the question
    // again on a new line.
    for (;;) {
        console.beep();
        console.screen().endLine().tab(10).text(question);
        const std::uint8_t key = console.readKey();
        if (key == '1') return true;
        if (key == '2') return false;
    }
}
}  // namespace

// Only draws the screen; the year is read afterwards by `askForYear`, below the text left here.
void showTitleScreen(console::Terminal& console) {
    console.clearScreen();
    console.locate(4, 30);
    console.screen().text("Experimental version       ");
    console.setColours(0, 7);
    console.screen().text("NUMPAD ON").endLine();
    console.setColours(7, 0);
    console::Channel& out = console.screen();
    out.endLine();
    out.tab(20).text("THE KALMORA / LUACH PROGRAM :").endLine();
    out.endLine();
    out.tab(12).text("(Well not quite 200 ! The range is from 1901 to 2099)").endLine();
    out.endLine();
    out.tab(9).text("Enter the year ( four digits ) for which you want the LUACH.").endLine();
    out.endLine().endLine();
    out.tab(5).text("THIS PROGRAM WILL PRINT THE JEWISH CALENDAR FOR THE YEAR YOU NOW ENTER").endLine();
    out.endLine();
    out.tab(7).text("FROM THE HIGH-HOLIDAYS THAT YEAR UNTIL THE FOLLOWING ROSH HASHANA.").endLine();
}

int askForYear(console::Terminal& console) {
    console::Channel& out = console.screen();
    for (;;) {
        out.endLine().endLine().tab(16);
        const float typed = console.inputNumber("Which year do you want (1901 to 2099)");
        // The bounds are checked on the typed value before rounding, so 2099.4 passes and becomes
        // 2099, while 2099.6 and 1900.9 are refused; a year that passes always rounds to a value
        // inside 1901..2099.
        if (typed < static_cast<float>(firstYear) || typed > static_cast<float>(lastYear)) {
            console.beep();
            out.endLine().number(typed).text(" is out of range").endLine();
            continue;
        }
        const int year = files::toWhole(typed);
        console.beep();
        out.endLine()
            .endLine()
            .tab(22)
            .text("CONFIRM ")
            .number(static_cast<float>(year))
            .text(" PLEASE  (Y/N)")
            .endLine();
        const std::uint8_t key = console.readKey();
        // Any other key, N included, goes back to asking for the year.
        if (key == 'y' || key == 'Y') return year;
    }
}

void offerExplanations(console::Terminal& console, const files::TextFiles& textFiles) {
    console.screen().endLine();
    console.beep();
    console.screen().tab(24).text("Want explanations? Y/N");
    const std::uint8_t key = console.readKey();
    // Only N or n skips the explanations; Enter or any other key shows them.
    if (key != 'N' && key != 'n') showExplanations(console, textFiles);
}

bool askWithCandles(console::Terminal& console) {
    return askOneOrTwo(console, "Luach with candlelighting times(1)  without(2)");
}

Output askOutput(console::Terminal& console) {
    return askOneOrTwo(console, "LUACH on screen only(1)  Print(2)") ? Output::screen : Output::printer;
}

void promptForPrinter(console::Terminal& console) {
    console.beep();
    console.locate(5, 20);
    console.screen().text("Set printer to top of page.").endLine();
    console.locate(8, 20);
    console.screen().text(pauseText).endLine();
    console.readKey();
}

void runAlmanac(console::Console& console, const ClockOptions& clock,
                const std::function<std::optional<std::string>()>& machineZone) {
    // Num Lock is set before anything is drawn, so the "NUMPAD ON" label on the title screen is
    // already true when it appears.
    console.setNumLock();
    showOpeningText(console, console);
    showTitleScreen(console);

    RunOptions options;
    options.requestedYear = askForYear(console);
    offerExplanations(console, console);

    // The year, its day table and its portion row.
    const AlmanacYear year = prepareAlmanacYear(options.requestedYear, englishEdition);

    options.withCandles = askWithCandles(console);
    options.output = askOutput(console);

    // Stays empty when no candles are wanted; `printCalendar` takes it either way.
    CandleTimes times;
    if (options.withCandles) {
        // Without a caller-given source, the zone is read from this process's own sources, and
        // only when the dialog calls it, not here.
        const LocationChoice choice{clock, year.civil.civilYear, machineZone ? machineZone : [] {
                                        return almanac::machineZone(machineZoneSourcesOfThisProcess());
                                    }};
        const std::optional<Place> location =
            chooseLocation(console, console, console, year.civil.daysInCivilYear, choice);
        // Returning here skips the screen clear and the printing, so a "Never mind" ends the run
        // with no calendar.
        if (!location) return;  // the user ended the program from the entry dialog
        // Only the times the grid shows: it asks no others.
        times = candleTimesFor(year, *location, Slots::marked);
    }

    console.clearScreen();
    // The printer prompt comes after the clear and before printing, so the paper is placed at the
    // top of a page before the first line goes out.
    if (options.output == Output::printer) promptForPrinter(console);
    printCalendar(console, console, year, options.output, times);
}

}  // namespace almanac

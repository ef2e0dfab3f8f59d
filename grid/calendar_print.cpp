/*
 * Sends the lines that renderCalendar produces either to the screen or, between beginPrintout and
 * endPrintout, to the printer, naming the printout by the requested year.
 */
#include "grid/calendar_print.h"

#include <string>

namespace almanac {

void printCalendar(console::Terminal& console, console::Printer& printer, const AlmanacYear& year, Output output,
                   const TimeTexts& times) {
    if (output == Output::screen) {
        renderCalendar(year, Output::screen, times,
                       [&](std::string_view line) { console.screen().text(line).endLine(); });
        return;
    }
    printer.beginPrintout();
    renderCalendar(year, Output::printer, times, [&](std::string_view line) {
        // The formFeedLine marker becomes a form feed instead of text, and endLine still follows
        // every line, including that one.
        if (line == formFeedLine)
            printer.formFeed();
        else
            printer.printer().text(line);
        printer.printer().endLine();
    });
    printer.endPrintout(std::to_string(year.requestedYear));
}

}  // namespace almanac

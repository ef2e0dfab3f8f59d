#include "grid/calendar_print.h"

#include <string>

namespace almanac {

AlmanacYear prepareAlmanacYear(int requestedYear, const Edition& edition) {
    AlmanacYear a;
    a.edition = &edition;
    a.requestedYear = requestedYear;
    a.year = calendar::computeYear(requestedYear);
    a.portions = loadPortionRow(a.year.yearType, edition);
    a.civil = calendar::buildCivilYearAfter(requestedYear);
    a.months = calendar::buildMonthTable(a.year.leap, a.year.yearLength);
    a.days = placeEvents(a.year, a.months, requestedYear, edition);
    a.civil.roshHashanaSlot = calendar::findRoshHashanaSlot(a.civil, a.year.roshHashana());
    a.plan = planDays(a.year, a.months, a.days, a.portions, edition);
    return a;
}

void printCalendar(console::Terminal& console, console::Printer& printer, const AlmanacYear& year, Output output,
                   const TimeTexts& times) {
    if (output == Output::screen) {
        renderCalendar(year, Output::screen, times,
                       [&](std::string_view line) { console.screen().text(line).endLine(); });
        return;
    }
    printer.beginPrintout();
    renderCalendar(year, Output::printer, times, [&](std::string_view line) {
        if (line == formFeedLine)
            printer.formFeed();
        else
            printer.printer().text(line);
        printer.printer().endLine();
    });
    printer.endPrintout(std::to_string(year.requestedYear));
}

std::chrono::sys_days eveOfRoshHashana(const AlmanacYear& year) { return year.plan[0].civilDate; }

}  // namespace almanac

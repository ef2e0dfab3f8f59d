/*
 * Builds one almanac year by running the calendar and plan steps in order, each reading what
 * earlier ones stored: the Hebrew year's type, leap flag and length feed the portion row, month
 * table and placed days, and planDays comes last.
 */
#include "plan/almanac_year.h"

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

std::chrono::sys_days eveOfRoshHashana(const AlmanacYear& year) { return year.plan[0].civilDate; }

}  // namespace almanac

// The calendar of one year on the screen or the printer: the entry points of
// the program flow.
#pragma once

#include "console/console.h"
#include "grid/month_grid.h"
#include "plan/almanac_year.h"
#include "plan/english_edition.h"
#include "times/time_texts.h"

namespace almanac {

// Prints the calendar of a prepared year. On the screen the rows scroll
// without pauses; on the printer every civil month is a page ended by a
// form-feed line. `times` supplies the candle-lighting and havdala texts.
void printCalendar(console::Terminal& console, console::Printer& printer, const AlmanacYear& year, Output output,
                   const TimeTexts& times = noTimeTexts);

}  // namespace almanac

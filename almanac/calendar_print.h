// The calendar of one year on the screen or the printer: the entry points of
// the program flow.
#pragma once

#include "almanac/almanac_year.h"
#include "almanac/english_edition.h"
#include "almanac/month_grid.h"
#include "almanac/time_texts.h"
#include "console/console.h"

namespace almanac {

// Prints the calendar of a prepared year. On the screen the rows scroll
// without pauses; on the printer every civil month is a page ended by a
// form-feed line. `times` supplies the candle-lighting and havdala texts.
void printCalendar(console::Terminal& console, console::Printer& printer, const AlmanacYear& year, Output output,
                   const TimeTexts& times = noTimeTexts);

}  // namespace almanac

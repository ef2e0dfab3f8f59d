// How the English edition words its events in lists and calendars
// (year_events.h): its code page 437 texts as UTF-8, and the English words
// before a candle-lighting or havdala time.
#pragma once

#include "export/year_events.h"

namespace almanac {

extern const EventWording englishWording;

}  // namespace almanac

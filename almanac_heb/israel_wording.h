// How the Israel edition words its events in lists and calendars
// (export/year_events.h): its texts in reading order, UTF-8, and the Hebrew
// words before a candle-lighting or havdala time and of the day's hours.
#pragma once

#include "export/year_events.h"

namespace almanac_heb {

extern const almanac::EventWording israelWording;

}  // namespace almanac_heb

// The year as one JSON document, for scripts and for page makers: the
// program, its edition, the place and its rules, and every day the year's
// pages show with its weekday, its Hebrew date and its events (kind, words in
// the style asked for and in Hebrew, the luach's own words, and the clock
// time in ISO 8601 with the zone's offset). man/almanac.1 describes the
// document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/event_names.h"
#include "export/year_events.h"
#include "locations/place.h"
#include "plan/almanac_year.h"

namespace almanac {

// "format": "luach-year", "version": this.
inline constexpr int yearJsonVersion = 1;

// The same document indented two spaces a level, for people, or on one line
// without spaces, for a program that reads it.
enum class JsonLayout { indented, compact };

struct JsonHeader {
    std::string_view program;  // "almanac"
    std::string_view edition;  // "diaspora", "israel"
    NameStyle names = NameStyle::title;
    const Place* place = nullptr;  // none without times
    JsonLayout layout = JsonLayout::indented;
};

// `events` are the year's (yearEvents), in their order.
std::string yearJson(const AlmanacYear& year, const std::vector<YearEvent>& events, const EventWording& wording,
                     const JsonHeader& header);

// "2026-09-11T18:53:00-04:00": the event's clock time with the offset of its
// clock, without one where the offset is unknown; empty for an event without
// a time.
std::string isoTime(const YearEvent& event);

}  // namespace almanac

// The place of a run's times, one value from where it is chosen (a stored
// slot, a city of the list, coordinates) to the times, the printed legend and
// the calendar events:
//
//   const Place place = cityPlace(city);              // or storedPlace (location_records.h), coordinatesPlace
//   place.clock = options.over(place.clock);          // the command line's settings over its own
//   solarCandleTimesFor(year, place);                 // a stored slot: candleTimesFor(year, place)
//
// A stored slot's times come from the sun tables, its latitude and its
// calibration; any other place's from the sun's position at its coordinates.
#pragma once

#include <optional>
#include <string>

#include "locations/clock_settings.h"
#include "places/cities.h"
#include "solar/noaa.h"

namespace almanac {

// What a stored slot adds: who entered it, and the minutes its sunsets are
// moved by to agree with the user's sunset table.
struct Calibration {
    int slot = 0;  // 1..10; 0 for an entry not tied to a slot
    std::string enterer;
    float differential = 0.0f;  // minutes; kept unrounded after a calibration
    friend bool operator==(const Calibration&, const Calibration&) = default;
};

struct Place {
    std::string name;                        // a stored slot's or a city's (UTF-8); empty for coordinates alone
    std::string country;                     // a city's ISO 3166 code
    std::string region;                      // a city's, may be empty
    double latitude = 0;                     // degrees, + north
    double longitude = 0;                    // degrees, + east; unknown (0) for a stored slot, whose file keeps none
    double elevation = 0;                    // metres above the sea: sunrise and sunset of the day's hours; candle
                                             // lighting and havdala keep the sea-level horizon
    ClockSettings clock;                     // zone, candle minutes and havdala rule
    std::optional<Calibration> calibration;  // a stored slot's

    // The narrow input of the sun's position.
    solar::Place coordinates() const { return {latitude, longitude}; }
    friend bool operator==(const Place&, const Place&) = default;
};

// A city of the list, with its zone, and for Jerusalem its 40 candle minutes.
Place cityPlace(const places::City& city);
// Coordinates alone, with the default settings and no zone.
Place coordinatesPlace(solar::Place at);

// The name printed for a place computed from the sun: a city's in ASCII
// (the printed page's code page lacks most accented letters), else its
// coordinates.
std::string printedName(const Place& place);

// What names a place in calendar events, so that two places' events differ:
// "location 3 Boston", "city London|GB|England", "geo 40.7100,-74.0100".
std::string placeIdentity(const Place& place);

// "40.71 N, 74.01 W"
std::string coordinatesText(solar::Place place);

}  // namespace almanac

// Places of the tests' times (locations/place.h), built from their parts.
#pragma once

#include <string>
#include <utility>

#include "locations/place.h"

namespace test_places {

// A stored slot's place: its entry (the differential unrounded, as a
// calibration leaves it) and its settings.
inline almanac::Place stored(std::string name, std::string enterer, float latitude, float differential,
                             almanac::ClockSettings clock = {}) {
    almanac::Place place;
    place.name = std::move(name);
    place.latitude = latitude;
    place.clock = std::move(clock);
    place.calibration = almanac::Calibration{0, std::move(enterer), differential};
    return place;
}

// A place of the sun's times: its name (empty: it is named by its
// coordinates), where it is and its settings.
inline almanac::Place sunPlace(std::string name, solar::Place at, almanac::ClockSettings clock = {}) {
    almanac::Place place = almanac::coordinatesPlace(at);
    place.name = std::move(name);
    place.clock = std::move(clock);
    return place;
}

}  // namespace test_places

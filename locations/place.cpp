/*
 * Builds the Place values a run starts from (a city of the list, or bare coordinates) and the two
 * texts that name a place: the name printed on the page, and the identity that keeps calendar
 * events of different places apart.
 */
#include "locations/place.h"

#include <cmath>
#include <cstdio>

namespace almanac {

Place cityPlace(const places::City& city) {
    Place place;
    place.name = city.name;
    place.country = city.country;
    place.region = city.region;
    place.latitude = city.latitude;
    place.longitude = city.longitude;
    place.clock.zone = city.zone;
    // The folded name is compared, so any spelling that foldName maps to "jerusalem" gets 40
    // candle minutes; every other city keeps ClockSettings' own value.
    if (places::foldName(city.name) == "jerusalem") place.clock.candleMinutes = 40;
    return place;
}

Place coordinatesPlace(solar::Place at) {
    Place place;
    place.latitude = at.latitude;
    place.longitude = at.longitude;
    return place;
}

std::string printedName(const Place& place) {
    return place.name.empty() ? coordinatesText(place.coordinates()) : places::asciiName(place.name);
}

std::string placeIdentity(const Place& place) {
    // A calibrated slot is checked first, so it is named by its slot even when it also carries a
    // name.
    if (place.calibration) return "location " + std::to_string(place.calibration->slot) + " " + place.name;
    if (!place.name.empty()) return "city " + place.name + "|" + place.country + "|" + place.region;
    char at[64];
    std::snprintf(at, sizeof at, "geo %.4f,%.4f", place.latitude, place.longitude);
    return at;
}

std::string coordinatesText(solar::Place place) {
    char text[40];
    std::snprintf(text, sizeof text, "%.2f %c, %.2f %c", std::fabs(place.latitude), place.latitude < 0 ? 'S' : 'N',
                  std::fabs(place.longitude), place.longitude < 0 ? 'W' : 'E');
    return text;
}

}  // namespace almanac

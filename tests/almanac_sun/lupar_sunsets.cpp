// Prints the sunsets the almanac computes for the shipped locations, one line
// per location and day of a 365-day year:
//   name,latitude,longitude,standardOffset,dayNumber,minutesAfterNoon
// Usage: lupar_sunsets data/lupar
#include <fstream>
#include <iostream>
#include <sstream>

#include "almanac/location_records.h"
#include "almanac/sun_times.h"
#include "shipped_locations.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lupar_sunsets <lupar file>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    console::TextReader reader(contents.str());
    const auto table = almanac::readLocations(reader);
    const auto tables = almanac::loadSunTables(365);
    for (const auto& place : almanac::shipped::locations) {
        const auto& record = table.slot(place.slot);
        for (int day = 1; day <= 365; ++day)
            std::cout << record.location << ',' << record.latitude << ',' << place.longitude << ','
                      << place.standardOffset << ',' << day << ','
                      << almanac::sunsetMinutes(tables, record.latitude, record.differential, day,
                                                almanac::SunsetKind::Sunset)
                      << '\n';
    }
}

// Prints the sunsets and havdala times the almanac computes for the shipped
// locations, one line per location and day of a 365-day year:
//   name,latitude,longitude,standardOffset,dayNumber,sunsetMinutes,havdalaMinutes
// (minutes after noon). Further places may follow the file as arguments
// name,latitude,longitude,standardOffset[,differential] (differential 0 when
// left out).
// Usage: lupar_sunsets data/lupar [name,latitude,longitude,offset[,differential] ...]
#include <fstream>
#include <iostream>
#include <sstream>

#include "locations/location_records.h"
#include "times/sun_times.h"
#include "shipped_locations.h"

namespace {

const almanac::SunTables tables = almanac::loadSunTables(365);

void printDays(const std::string& name, float latitude, double longitude, int offset, float differential) {
    for (int day = 1; day <= 365; ++day)
        std::cout << name << ',' << latitude << ',' << longitude << ',' << offset << ',' << day << ','
                  << almanac::sunsetMinutes(tables, latitude, differential, day, almanac::SunsetKind::Sunset) << ','
                  << almanac::sunsetMinutes(tables, latitude, differential, day, almanac::SunsetKind::Havdala) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: lupar_sunsets <lupar file> [name,latitude,longitude,offset[,differential] ...]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    const auto table = almanac::readLocations(contents.str());
    for (const auto& place : almanac::shipped::locations) {
        const auto& record = table.slot(place.slot);
        printDays(record.location, record.latitude, place.longitude, place.standardOffset,
                  static_cast<float>(record.differential));
    }
    for (int i = 2; i < argc; ++i) {
        std::istringstream fields(argv[i]);
        std::string name, latitude, longitude, offset, differential = "0";
        if (!std::getline(fields, name, ',') || !std::getline(fields, latitude, ',') ||
            !std::getline(fields, longitude, ',') || !std::getline(fields, offset, ',')) {
            std::cerr << "lupar_sunsets: a place is name,latitude,longitude,offset[,differential]: " << argv[i] << "\n";
            return 2;
        }
        std::getline(fields, differential);
        printDays(name, std::stof(latitude), std::stod(longitude), std::stoi(offset), std::stof(differential));
    }
}

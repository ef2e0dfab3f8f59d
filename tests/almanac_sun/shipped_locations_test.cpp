// The shipped "lupar" is what the entry dialog makes of the shipped locations.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "almanac/location_records.h"
#include "shipped_locations.h"

namespace almanac {
namespace {

std::string shippedFile() {
    std::ifstream in(std::string(LUACH_SOURCE_DIR) + "/data/lupar", std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

TEST(ShippedLocations, FileIsTheDialogsOwnResult) {
    EXPECT_EQ(shippedFile(), shipped::calibratedLocationsFile()) << "regenerate with make_lupar data/lupar";
}

TEST(ShippedLocations, EightPlacesAndTwoFreeSlots) {
    console::TextReader reader(shippedFile());
    const LocationTable table = readLocations(reader);
    for (const auto& place : shipped::locations) {
        const auto& record = table.slot(place.slot);
        EXPECT_EQ(record.location, place.name);
        EXPECT_EQ(record.enterer, shipped::enterer);
        EXPECT_NE(record.latitude, 0.0f);
    }
    EXPECT_EQ(table.slot(9), LocationRecord{});
    EXPECT_EQ(table.slot(10), LocationRecord{});
}

}  // namespace
}  // namespace almanac

// The shipped "lupar" is what the entry dialog makes of the shipped locations.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "locations/location_clocks.h"
#include "locations/location_records.h"
#include "zones/clock_zone.h"
#include "shipped_locations.h"

namespace almanac {
namespace {

// Reads a file under the source tree's data folder whole, byte for byte. A missing file leaves the
// stream empty, so the caller gets an empty string and the comparisons below fail.
std::string shippedFile(std::string_view name = "lupar") {
    std::ifstream in(std::string(LUACH_SOURCE_DIR) + "/data/" + std::string(name), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

TEST(ShippedLocations, FileIsTheDialogsOwnResult) {
    // The comparison is byte for byte, so any change in what the dialog stores or in the shipped
    // list shows up here.
    EXPECT_EQ(shippedFile(), shipped::calibratedLocationsFile()) << "regenerate with make_lupar data/lupar";
}

TEST(ShippedLocations, EightPlacesAndTwoFreeSlots) {
    const LocationTable table = readLocations(shippedFile());
    for (const auto& place : shipped::locations) {
        const auto& record = table.slot(place.slot);
        EXPECT_EQ(record.location, place.name);
        EXPECT_EQ(record.enterer, shipped::enterer);
        // Free slots are seeded with latitude 0, so a nonzero latitude shows that the dialog
        // filled this slot.
        EXPECT_NE(record.latitude, 0.0f);
    }
    EXPECT_EQ(table.slot(9), LocationRecord{});
    EXPECT_EQ(table.slot(10), LocationRecord{});
}

// "luset" gives each shipped place its zone and candle minutes, and nothing
// to the free slots.
TEST(ShippedLocations, SettingsOfTheShippedPlaces) {
    // Without the zone database no zone can be resolved, so the settings cannot be checked.
    if (zoneFile("America/New_York", zoneFolder()).empty()) GTEST_SKIP() << "tzdata not installed";
    const LocationTable table = readLocations(shippedFile());
    const SlotClocks clocks = readClockSettings(shippedFile("luset"), table, zoneFolder());
    EXPECT_TRUE(clocks.problems.empty());
    for (const auto& place : shipped::locations)
        EXPECT_EQ(clocks.slot(place.slot), (ClockSettings{std::string(place.zone), place.candleMinutes, {}}))
            << place.name;
    // Slots 9 and 10 hold no place, so they get no settings at all rather than defaults.
    EXPECT_EQ(clocks.slot(9), std::nullopt);
    EXPECT_EQ(clocks.slot(10), std::nullopt);
}

}  // namespace
}  // namespace almanac

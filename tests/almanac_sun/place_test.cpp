// The place value of a run: what each way of choosing a place gives it, and
// the names it takes in the printed legend and in calendar events.
#include <gtest/gtest.h>

#include "locations/location_records.h"
#include "locations/place.h"

namespace almanac {
namespace {

places::City city(std::string name, std::string country, std::string region, double latitude, double longitude,
                  std::string zone) {
    places::City row;
    row.name = std::move(name);
    row.country = std::move(country);
    row.region = std::move(region);
    row.latitude = latitude;
    row.longitude = longitude;
    row.zone = std::move(zone);
    return row;
}

// The names a place goes by. Its identity names it in the UIDs of calendar
// events: a change would give every event of a calendar already imported a
// new UID, so these stay as they are.
TEST(Place, NamesOfEachKindOfPlace) {
    const struct {
        const char* why;
        Place place;
        std::string printed, identity;
    } cases[] = {
        {"a stored slot by its number and name", storedPlace(3, LocationRecord{"Boston", "Me", 42.36f, -4}, {}),
         "Boston", "location 3 Boston"},
        {"a city by name, country and region; printed in ASCII",
         cityPlace(city("Zürich", "CH", "Zurich", 47.37, 8.55, "Europe/Zurich")), "Zurich", "city Zürich|CH|Zurich"},
        {"coordinates alone by themselves, to four places", coordinatesPlace({40.71, -74.01}), "40.71 N, 74.01 W",
         "geo 40.7100,-74.0100"},
        {"south and east", coordinatesPlace({-33.8688, 151.2093}), "33.87 S, 151.21 E", "geo -33.8688,151.2093"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(printedName(c.place), c.printed);
        EXPECT_EQ(placeIdentity(c.place), c.identity);
    }
}

TEST(Place, EachChoiceBringsItsOwnSettings) {
    const Place stored = storedPlace(3, LocationRecord{"Boston", "Me", 42.36f, -4}, {"America/New_York", 20, {}});
    EXPECT_EQ(stored.latitude, 42.36f) << "the stored latitude exactly, as the sun tables take it";
    ASSERT_TRUE(stored.calibration);
    EXPECT_EQ(*stored.calibration, (Calibration{3, "Me", -4.0f}));
    EXPECT_EQ(stored.clock, (ClockSettings{"America/New_York", 20, {}}));

    const Place london = cityPlace(city("London", "GB", "England", 51.51, -0.13, "Europe/London"));
    EXPECT_EQ(london.clock, (ClockSettings{"Europe/London", defaultCandleMinutes, {}}));
    EXPECT_FALSE(london.calibration);
    EXPECT_EQ(cityPlace(city("Jerusalem", "IL", "", 31.78, 35.22, "Asia/Jerusalem")).clock.candleMinutes, 40)
        << "Jerusalem lights candles 40 minutes before sunset";

    const Place at = coordinatesPlace({40.71, -74.01});
    EXPECT_EQ(at.clock, ClockSettings{}) << "no zone: standard time";
    EXPECT_EQ(at.elevation, 0.0);
}

}  // namespace
}  // namespace almanac

// The locations that come in "lupar", each calibrated by the entry dialog from
// its September 23 sunset in local standard time.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace almanac::shipped {

struct ShippedLocation {
    int slot;
    std::string_view name;
    std::string_view latitude;     // as typed
    std::string_view september23;  // sunset, hours and minutes without the colon
    double longitude;              // degrees east, for comparisons with other computations
    int standardOffset;            // hours east of Greenwich of the local standard time
    std::string_view zone;         // its zone in "luset"
    int candleMinutes;             // its candle minutes in "luset"
};

inline constexpr std::string_view enterer = "NOAA table";

inline constexpr std::array<ShippedLocation, 8> locations{{
    {1, "Jerusalem", "31.78", "534", 35.22, 2, "Asia/Jerusalem", 40},
    {2, "New York", "40.71", "551", -74.01, -5, "America/New_York", 18},
    {3, "Los Angeles", "34.05", "548", -118.24, -8, "America/Los_Angeles", 18},
    {4, "Chicago", "41.88", "545", -87.63, -6, "America/Chicago", 18},
    {5, "Toronto", "43.65", "612", -79.38, -5, "America/Toronto", 18},
    {6, "London", "51.51", "556", -0.13, 0, "Europe/London", 18},
    {7, "Buenos Aires", "-34.6", "651", -58.38, -3, "America/Argentina/Buenos_Aires", 18},
    {8, "Johannesburg", "-26.2", "604", 28.05, 2, "Africa/Johannesburg", 18},
}};

// The bytes of "lupar" after the dialog has stored each location in its slot,
// starting from ten free slots; slots 9 and 10 stay free.
std::string calibratedLocationsFile();

}  // namespace almanac::shipped

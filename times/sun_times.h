// Sunset, candle-lighting and havdala times from the sun tables, a latitude
// and a time differential. Pure functions in single precision: the printed
// minutes depend on it.
//
// Times are whole minutes after 12:00 noon in the location's clock time
// (local mean time corrected by the differential); 392 is shown as 6:32.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "locations/clock_settings.h"

namespace almanac {

// The sun tables laid out for one civil year, indexed by day number 1..days.
struct SunTables {
    int days = 0;                             // 365 or 366
    std::array<float, 367> declination{};     // radians
    std::array<float, 367> equationOfTime{};  // minutes, apparent minus mean solar time
};

// The stored 365 entries laid out for a year of daysInCivilYear days: in a
// 366-day year February 29 (day 60) repeats February 28 and the later days
// move up by one.
SunTables loadSunTables(int daysInCivilYear);

// The day numbers of September 23, January 1, July 1 and December 1 in the
// layout (those after February shift by one in a 366-day layout).
int dayNumberOf(const SunTables& tables, int month, int day);

// The sun-table day number of each slot of the Hebrew year: element s is the
// day number of slot s (slot 1 is Rosh Hashana, whose day number is
// roshHashanaSlot); element 0 is the day before, the eve of Rosh Hashana.
// After daysInCivilYear the numbers go on from 1 (January 1 onward).
std::vector<int> buildSunsetDayNumbers(int roshHashanaSlot, int yearLength, int daysInCivilYear);

enum class SunsetKind { Sunset, Havdala };

// Minutes after 12:00 of the sunset, or of the havdala time (the sun's centre
// havdalaDepression degrees below the horizon, 7.085 unless a location says
// otherwise, plus one minute), with the differential added.
//
// Where the sun never sinks 7.085 degrees below the horizon (north of about
// 59.5 degrees around the June solstice) the havdala time is taken at the
// sun's lowest point, about midnight: a time such as 12:14, after midnight.
// A latitude of exactly 0 gives the formula's limit (a half day of 90
// degrees) instead of a division by zero. Latitudes with no sunset at all
// (beyond the polar circles) give bounded, meaningless times, never a fault.
int sunsetMinutes(const SunTables& tables, float latitude, float differential, int dayNumber, SunsetKind kind,
                  float havdalaDepression = defaultHavdalaDepression);

// The whole clock text without a marker: 277 gives "4:37", 605 "10:05".
std::string formatClockTime(int minutes);

// The time texts of the grid's time line: the marker, a blank and the clock
// time ("\xA1\xA1 5:39" for candle lighting, "\x9D 6:35" for havdala); a
// time before noon or after midnight with its mark (time_texts.h), the blank
// left out where the text would pass timeTextWidth ("\xA1\xA111:27a").
inline constexpr std::string_view candleLightingMarker = "\xA1\xA1";
inline constexpr std::string_view havdalaMarker = "\x9D";
std::string timeText(std::string_view marker, int minutes);
inline constexpr std::size_t timeTextWidth = 8;
// The word before the end of a fast in its cell: "ENDS 7:40".
inline constexpr std::string_view fastEndsMarker = "ENDS";

// Candle lighting is 18 minutes before sunset unless a location says otherwise.
inline constexpr int candleLightingLead = defaultCandleMinutes;

// Whether the daylight-saving line belongs under the page of this civil
// month: May to October in the north, November to April in the south.
inline constexpr std::string_view daylightSavingLine = "Add 1 hour for daylight savings time";
bool daylightSavingMonth(float latitude, int civilMonth);

}  // namespace almanac

// The new-entry dialog for one location slot: city and enterer names, the
// latitude, and the calibration of the time differential against the user's
// sunset table for September 23, checked on three more dates with remedies
// until the user accepts.
#pragma once

#include <functional>

#include "console/console.h"
#include "locations/location_records.h"
#include "times/sun_times.h"

namespace almanac {

enum class EntryOutcome {
    Accepted,            // the place and the slot filled, for the caller to store
    LatitudeOutOfRange,  // back to "Use this entry (1)  overwrite (2)" for the same slot
    NeverMind,           // the user ends the program; nothing is written
};

enum class EntryStart {
    Name,      // the whole dialog
    Latitude,  // keeps the slot's names and asks from the latitude on
};

// Latitudes the dialog accepts, in degrees.
inline constexpr float northmostLatitude = 60.0f;
inline constexpr float southmostLatitude = -50.0f;
// An entered latitude of 0 is kept as this, as the sunset formula divides by
// a value that vanishes at 0.
inline constexpr float equatorLatitude = 0.0001f;

// The summer minutes of the location's zone at a standard time (minutes
// after 12:00) of a date of the sun tables' year; none for a location
// without a zone. The user's sunset table is in clock time: the typed
// September 23 sunset is taken back to standard time, and the check dates
// are shown in clock time, so that the differential stays one of standard
// time, as the printed times expect.
using SummerShift = std::function<int(int month, int day, int standardMinutes)>;

EntryOutcome enterLocation(console::Terminal& console, const SunTables& tables, LocationTable& table, int slot,
                           Place& active, EntryStart start = EntryStart::Name, const SummerShift& summer = {});

enum class CalibrationOutcome { Accepted, ReenterLatitude, NeverMind };

// The September 23 reference, the check dates, the remedies and the one-minute
// steps, for the active place's latitude. On acceptance the place's
// calibration holds the differential, unrounded.
CalibrationOutcome calibrateDifferential(console::Terminal& console, const SunTables& tables, Place& active,
                                         const SummerShift& summer = {});

// Minutes after 12:00 of a sunset typed as hours and minutes without the
// colon: 632 gives 392. Digits past 59 are taken as they come (675 gives 435).
float typedSunsetMinutes(float typed);

}  // namespace almanac

// The sun's position by the NOAA solar calculator's method (Meeus's
// low-precision formulae, two passes from local solar noon), in double
// precision: for a civil date and a place, the UTC instant of sunrise and
// sunset (the sun's upper limb at the horizon with standard refraction,
// zenith 90.833 degrees at sea level, more seen from a height) or of the
// sun's centre at any depression below the horizon, morning or evening. Pure
// functions, no input or output.
//
// Double precision because the instants are counted in Julian days (about
// 2.45 million) to the millisecond: a float's 24 bits would keep a quarter of
// a day.
//
// Longitudes are east-positive, latitudes north-positive, in degrees.
#pragma once

#include <chrono>
#include <variant>

namespace solar {

// Zenith distance of sunset: 90 degrees, 34' of refraction and 16' of the
// sun's radius.
inline constexpr double sunsetZenith = 90.0 + 50.0 / 60.0;

// The zenith distance of sunrise and sunset seen from `metres` above the
// surrounding land: the horizon dips by the angle whose cosine is the
// earth's radius (6356.9 km) over that radius plus the height. Non-positive
// heights see the sea-level horizon.
double sunsetZenithAt(double metres);

struct Place {
    double latitude = 0;   // -90..90
    double longitude = 0;  // -180..180
};

// Why an evening has no such moment.
enum class NoEvent {
    SunStaysUp,    // the sun stays above that line all day (polar day)
    SunStaysDown,  // the sun stays below it all day (polar night)
};

// The moment, to the millisecond, or why there is none.
using Moment = std::variant<std::chrono::sys_time<std::chrono::milliseconds>, NoEvent>;

// One solar day at a place: what all its moments share (solar noon and the
// sun's place then) worked out once, for a day whose many moments are asked.
// Each answer is the same as the functions below give.
class SolarDay {
public:
    SolarDay(std::chrono::sys_days date, Place place);

    // Minutes after 00:00 UTC of the date at which the sun's centre stands
    // at `zenith` degrees from the zenith in the evening or the morning.
    std::variant<double, NoEvent> eveningMinutesUtc(double zenith) const;
    std::variant<double, NoEvent> morningMinutesUtc(double zenith) const;
    Moment evening(double zenith) const;
    Moment morning(double zenith) const;

private:
    std::variant<double, NoEvent> minutesUtc(double zenith, int half) const;

    double day_;  // Julian day at 0h UT
    std::chrono::sys_days date_;
    double west_;  // west-positive longitude
    double cosLatitude_, tanLatitude_;
    // At solar noon: cos latitude cos declination, tan latitude tan
    // declination, and the equation of time in minutes.
    double noonCosines_ = 0, noonTangents_ = 0, noonEquation_ = 0;
};

// The evening moment at which the sun's centre stands at `zenith` degrees
// from the zenith, on the solar day of `date` at the place's longitude (for
// places far east or west the instant can fall on the UTC day before or
// after `date`).
Moment eveningAtZenith(std::chrono::sys_days date, Place place, double zenith);

// The morning moment of the same solar day (it can fall on the UTC day
// before `date` far east).
Moment morningAtZenith(std::chrono::sys_days date, Place place, double zenith);

// Sunset, and the sun's centre `degrees` below the horizon.
inline Moment sunset(std::chrono::sys_days date, Place place) { return eveningAtZenith(date, place, sunsetZenith); }
inline Moment sunBelowHorizon(std::chrono::sys_days date, Place place, double degrees) {
    return eveningAtZenith(date, place, 90.0 + degrees);
}

// Sunrise, and the sun's centre `degrees` below the horizon before it.
inline Moment sunrise(std::chrono::sys_days date, Place place) { return morningAtZenith(date, place, sunsetZenith); }
inline Moment sunBelowHorizonBeforeSunrise(std::chrono::sys_days date, Place place, double degrees) {
    return morningAtZenith(date, place, 90.0 + degrees);
}

// The same as minutes after 00:00 UTC of `date` (fractional; below 0 or past
// 1440 when the instant falls on another UTC day), or why there is none.
std::variant<double, NoEvent> eveningMinutesUtc(std::chrono::sys_days date, Place place, double zenith);
std::variant<double, NoEvent> morningMinutesUtc(std::chrono::sys_days date, Place place, double zenith);

}  // namespace solar

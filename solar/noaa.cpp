#include "solar/noaa.h"

#include <cmath>
#include <numbers>

namespace solar {
namespace {

constexpr double julianDay2000 = 2451545.0;
constexpr double daysPerCentury = 36525.0;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The Julian day number at 0h UT of a Gregorian date.
double julianDay(std::chrono::sys_days date) {
    // 1970-01-01 00:00 UT is JD 2440587.5.
    return 2440587.5 + static_cast<double>(date.time_since_epoch().count());
}

double centuries(double julianDay) { return (julianDay - julianDay2000) / daysPerCentury; }

double meanLongitude(double t) {
    return std::fmod(280.46646 + t * (36000.76983 + 0.0003032 * t), 360.0);
}
double meanAnomaly(double t) { return 357.52911 + t * (35999.05029 - 0.0001537 * t); }
double eccentricity(double t) { return 0.016708634 - t * (0.000042037 + 0.0000001267 * t); }

double equationOfCentre(double t) {
    const double m = radians(meanAnomaly(t));
    return std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) + std::sin(2 * m) * (0.019993 - 0.000101 * t) +
           std::sin(3 * m) * 0.000289;
}

double omega(double t) { return 125.04 - 1934.136 * t; }

double apparentLongitude(double t) {
    return meanLongitude(t) + equationOfCentre(t) - 0.00569 - 0.00478 * std::sin(radians(omega(t)));
}

double obliquity(double t) {
    const double seconds = 21.448 - t * (46.815 + t * (0.00059 - t * 0.001813));
    const double mean = 23.0 + (26.0 + seconds / 60.0) / 60.0;
    return mean + 0.00256 * std::cos(radians(omega(t)));
}

double declination(double t) {
    return degrees(std::asin(std::sin(radians(obliquity(t))) * std::sin(radians(apparentLongitude(t)))));
}

// Minutes of time by which apparent solar time runs ahead of mean solar time.
double equationOfTime(double t) {
    double y = std::tan(radians(obliquity(t)) / 2);
    y *= y;
    const double l0 = radians(meanLongitude(t));
    const double e = eccentricity(t);
    const double m = radians(meanAnomaly(t));
    const double value = y * std::sin(2 * l0) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l0) -
                         0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);
    return degrees(value) * 4;
}

// Minutes after 0h UT of solar noon at a west-positive longitude.
double solarNoonUtc(double t, double westLongitude) {
    const double firstGuess = centuries(julianDay2000 + t * daysPerCentury + westLongitude / 360.0);
    const double approximate = 720 + westLongitude * 4 - equationOfTime(firstGuess);
    const double second = centuries(julianDay2000 + t * daysPerCentury - 0.5 + approximate / 1440.0);
    return 720 + westLongitude * 4 - equationOfTime(second);
}

// The cosine of the evening hour angle at which the sun stands at `zenith`:
// outside -1..1 when it never reaches it that day.
double hourAngleCosine(double latitude, double declinationDegrees, double zenith) {
    const double lat = radians(latitude);
    const double dec = radians(declinationDegrees);
    return std::cos(radians(zenith)) / (std::cos(lat) * std::cos(dec)) - std::tan(lat) * std::tan(dec);
}

}  // namespace

std::variant<double, NoEvent> eveningMinutesUtc(std::chrono::sys_days date, Place place, double zenith) {
    const double day = julianDay(date);
    const double t = centuries(day);
    const double west = -place.longitude;
    const double noon = solarNoonUtc(t, west);
    // Two passes: the sun's place at solar noon gives a first time, its place
    // at that time the answer.
    double at = centuries(day + noon / 1440.0);
    double minutes = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const double cosine = hourAngleCosine(place.latitude, declination(at), zenith);
        // At the poles the cosine is ±inf or NaN; NaN is neither above nor
        // below, so it is tested the way that answers rather than crashes.
        if (!(cosine <= 1.0)) return NoEvent::SunStaysDown;
        if (!(cosine >= -1.0)) return NoEvent::SunStaysUp;
        const double hourAngle = degrees(std::acos(cosine));
        minutes = 720 + 4 * (west + hourAngle) - equationOfTime(at);
        at = centuries(day + minutes / 1440.0);
    }
    return minutes;
}

Moment eveningAtZenith(std::chrono::sys_days date, Place place, double zenith) {
    const auto minutes = eveningMinutesUtc(date, place, zenith);
    if (const auto* none = std::get_if<NoEvent>(&minutes)) return *none;
    const auto milliseconds = static_cast<long long>(std::llround(std::get<double>(minutes) * 60000.0));
    return std::chrono::sys_time<std::chrono::milliseconds>{date} + std::chrono::milliseconds{milliseconds};
}

}  // namespace solar

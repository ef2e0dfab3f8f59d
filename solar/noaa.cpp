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

// std::fmod(x, 360), the same to the bit for |x| below 2^40, without its
// long division: x - 360 n is a multiple of x's last place below 720 across,
// so it comes out exact, and a quotient rounded to the next whole number is
// put right by one step of 360.
double modulo360(double x) {
    double r = x - 360.0 * std::trunc(x / 360.0);
    if (x >= 0) {
        if (r < 0)
            r += 360.0;
        else if (r >= 360.0)
            r -= 360.0;
    } else {
        if (r > 0)
            r -= 360.0;
        else if (r <= -360.0)
            r += 360.0;
    }
    return r == 0 ? std::copysign(0.0, x) : r;
}

double meanLongitude(double t) { return modulo360(280.46646 + t * (36000.76983 + 0.0003032 * t)); }
double meanAnomaly(double t) { return 357.52911 + t * (35999.05029 - 0.0001537 * t); }
double eccentricity(double t) { return 0.016708634 - t * (0.000042037 + 0.0000001267 * t); }
double omega(double t) { return 125.04 - 1934.136 * t; }

// The terms of the sun's place at one moment (Julian centuries from J2000)
// that its declination and the equation of time share, each worked out once.
struct Sun {
    explicit Sun(double t)
        : t(t),
          longitude(meanLongitude(t)),
          anomaly(radians(meanAnomaly(t))),
          sinAnomaly(std::sin(anomaly)),
          sinTwoAnomalies(std::sin(2 * anomaly)),
          node(radians(omega(t))) {
        const double seconds = 21.448 - t * (46.815 + t * (0.00059 - t * 0.001813));
        const double mean = 23.0 + (26.0 + seconds / 60.0) / 60.0;
        obliquity = mean + 0.00256 * std::cos(node);
    }
    double t;
    double longitude;  // mean longitude, degrees
    double anomaly;    // mean anomaly, radians
    double sinAnomaly;
    double sinTwoAnomalies;
    double node;       // longitude of the Moon's ascending node, radians
    double obliquity;  // degrees
};

double equationOfCentre(const Sun& sun) {
    const double t = sun.t;
    return sun.sinAnomaly * (1.914602 - t * (0.004817 + 0.000014 * t)) +
           sun.sinTwoAnomalies * (0.019993 - 0.000101 * t) + std::sin(3 * sun.anomaly) * 0.000289;
}

double apparentLongitude(const Sun& sun) {
    return sun.longitude + equationOfCentre(sun) - 0.00569 - 0.00478 * std::sin(sun.node);
}

double declination(const Sun& sun) {
    return degrees(std::asin(std::sin(radians(sun.obliquity)) * std::sin(radians(apparentLongitude(sun)))));
}

// Minutes of time by which apparent solar time runs ahead of mean solar time.
double equationOfTime(const Sun& sun) {
    double y = std::tan(radians(sun.obliquity) / 2);
    y *= y;
    const double l0 = radians(sun.longitude);
    const double e = eccentricity(sun.t);
    const double value = y * std::sin(2 * l0) - 2 * e * sun.sinAnomaly + 4 * e * y * sun.sinAnomaly * std::cos(2 * l0) -
                         0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * sun.sinTwoAnomalies;
    return degrees(value) * 4;
}

// Minutes after 0h UT of solar noon at a west-positive longitude.
double solarNoonUtc(double t, double westLongitude) {
    const double firstGuess = centuries(julianDay2000 + t * daysPerCentury + westLongitude / 360.0);
    const double approximate = 720 + westLongitude * 4 - equationOfTime(Sun(firstGuess));
    const double second = centuries(julianDay2000 + t * daysPerCentury - 0.5 + approximate / 1440.0);
    return 720 + westLongitude * 4 - equationOfTime(Sun(second));
}

// The sun's hour angle is negative in the morning, positive in the evening.
enum class Half { morning = -1, evening = 1 };

Moment momentOf(std::chrono::sys_days date, const std::variant<double, NoEvent>& minutes) {
    if (const auto* none = std::get_if<NoEvent>(&minutes)) return *none;
    const auto milliseconds = static_cast<long long>(std::llround(std::get<double>(minutes) * 60000.0));
    return std::chrono::sys_time<std::chrono::milliseconds>{date} + std::chrono::milliseconds{milliseconds};
}

// The earth's mean radius that the horizon's dip is reckoned with, km.
constexpr double earthRadiusKm = 6356.9;

}  // namespace

double sunsetZenithAt(double metres) {
    if (!(metres > 0)) return sunsetZenith;
    return sunsetZenith + degrees(std::acos(earthRadiusKm / (earthRadiusKm + metres / 1000.0)));
}

SolarDay::SolarDay(std::chrono::sys_days date, Place place)
    : day_(julianDay(date)),
      date_(date),
      west_(-place.longitude),
      cosLatitude_(std::cos(radians(place.latitude))),
      tanLatitude_(std::tan(radians(place.latitude))) {
    // The sun's place at solar noon gives each moment's first time.
    const Sun sun(centuries(day_ + solarNoonUtc(centuries(day_), west_) / 1440.0));
    const double noonDeclination = radians(declination(sun));
    noonCosines_ = cosLatitude_ * std::cos(noonDeclination);
    noonTangents_ = tanLatitude_ * std::tan(noonDeclination);
    noonEquation_ = equationOfTime(sun);
}

// The cosine of the hour angle at which the sun stands at a zenith distance
// is cos z / (cos lat cos dec) - tan lat tan dec: outside -1..1 when it never
// reaches it that day. At the poles it is ±inf or NaN; NaN is neither above
// nor below, so it is tested the way that answers rather than crashes.
std::variant<double, NoEvent> SolarDay::minutesUtc(double zenith, int half) const {
    const double cosZenith = std::cos(radians(zenith));
    // The first pass with the sun's place at noon, the second with its place
    // at the first pass's time.
    double cosine = cosZenith / noonCosines_ - noonTangents_;
    double equation = noonEquation_;
    for (int pass = 0;; ++pass) {
        if (!(cosine <= 1.0)) return NoEvent::SunStaysDown;
        if (!(cosine >= -1.0)) return NoEvent::SunStaysUp;
        const double minutes = 720 + 4 * (west_ + half * degrees(std::acos(cosine))) - equation;
        if (pass == 1) return minutes;
        const Sun sun(centuries(day_ + minutes / 1440.0));
        const double dec = radians(declination(sun));
        cosine = cosZenith / (cosLatitude_ * std::cos(dec)) - tanLatitude_ * std::tan(dec);
        equation = equationOfTime(sun);
    }
}

std::variant<double, NoEvent> SolarDay::eveningMinutesUtc(double zenith) const {
    return minutesUtc(zenith, static_cast<int>(Half::evening));
}

std::variant<double, NoEvent> SolarDay::morningMinutesUtc(double zenith) const {
    return minutesUtc(zenith, static_cast<int>(Half::morning));
}

Moment SolarDay::evening(double zenith) const { return momentOf(date_, eveningMinutesUtc(zenith)); }

Moment SolarDay::morning(double zenith) const { return momentOf(date_, morningMinutesUtc(zenith)); }

std::variant<double, NoEvent> eveningMinutesUtc(std::chrono::sys_days date, Place place, double zenith) {
    return SolarDay(date, place).eveningMinutesUtc(zenith);
}

std::variant<double, NoEvent> morningMinutesUtc(std::chrono::sys_days date, Place place, double zenith) {
    return SolarDay(date, place).morningMinutesUtc(zenith);
}

Moment eveningAtZenith(std::chrono::sys_days date, Place place, double zenith) {
    return SolarDay(date, place).evening(zenith);
}

Moment morningAtZenith(std::chrono::sys_days date, Place place, double zenith) {
    return SolarDay(date, place).morning(zenith);
}

}  // namespace solar

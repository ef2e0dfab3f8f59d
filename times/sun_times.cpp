#include "times/sun_times.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "files/number_form.h"
#include "times/sun_tables.h"
#include "times/time_texts.h"

namespace almanac {

namespace {

constexpr float pi = 3.141593f;
constexpr float degreesInPi = 180.0f;
constexpr float sunsetAltitude = 0.85f;  // degrees, for the sunset correction
constexpr float minutesPerDegree = 4.0f;
constexpr float sunsetRounding = 0.5f;
constexpr float havdalaRounding = 1.5f;    // rounding plus one minute
constexpr int februaryLastCommonDay = 59;  // February 28 in a 365-day year

float radiansOf(float degrees) { return pi * degrees / degreesInPi; }

// The arc-cosine in degrees, 0 to 180, as atan(sqrt(1 - x^2) / x) with 180
// added to a negative result. Beyond -1..1 the sun stays above or below the
// altitude in question all day: x >= 1 gives 0, x <= -1 gives 180 (the sun's
// lowest point); x = 0 gives 90.
float arcCosineDegrees(float x) {
    if (x >= 1.0f) return 0.0f;
    if (x <= -1.0f) return degreesInPi;
    if (x == 0.0f) return 90.0f;
    float angle = std::atan(std::sqrt(1.0f - x * x) / x) * degreesInPi / pi;
    if (angle < 0.0f) angle += degreesInPi;
    return angle;
}

// The floor as whole minutes; values beyond any clock time are held to the
// 16-bit range, a value that is not a number gives 0.
int wholeMinutes(float minutes) {
    if (std::isnan(minutes)) return 0;
    const float whole = std::floor(minutes);
    if (whole < -32768.0f) return -32768;
    if (whole > 32767.0f) return 32767;
    return static_cast<int>(whole);
}

// Hours and minutes as one number on the page's twelve-hour dial: 392
// minutes after noon give 632. A time before 1:00 in the afternoon (a candle
// time near the polar circles, before noon or just after it) is read off the
// dial as any clock would show it: 30 minutes give 1230, -66 give 1054.
int hoursAndMinutes(int minutes) {
    constexpr int hour = 60;
    constexpr int dial = 12 * hour;
    if (minutes < hour) minutes = ((minutes - hour) % dial + dial) % dial + hour;
    return minutes / hour * 100 + minutes % hour;
}

}  // namespace

SunTables loadSunTables(int daysInCivilYear) {
    if (daysInCivilYear != 365 && daysInCivilYear != 366)
        throw std::invalid_argument("a civil year has 365 or 366 days");
    SunTables tables;
    tables.days = daysInCivilYear;
    for (int day = 1; day <= daysInCivilYear; ++day) {
        int stored = day;
        if (daysInCivilYear == 366 && day > februaryLastCommonDay) stored = day - 1;
        const auto index = static_cast<std::size_t>(stored - 1);
        tables.declination[static_cast<std::size_t>(day)] = static_cast<float>(storedDeclination[index]) / 10000.0f;
        tables.equationOfTime[static_cast<std::size_t>(day)] = storedEquationOfTime[index];
    }
    return tables;
}

int dayNumberOf(const SunTables& tables, int month, int day) {
    static constexpr std::array<int, 13> daysBefore{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int number = daysBefore[static_cast<std::size_t>(month)] + day;
    if (tables.days == 366 && month > 2) ++number;
    return number;
}

std::vector<int> buildSunsetDayNumbers(int roshHashanaSlot, int yearLength, int daysInCivilYear) {
    std::vector<int> numbers(static_cast<std::size_t>(yearLength) + 1);
    numbers[0] = roshHashanaSlot - 1;
    int dayNumber = roshHashanaSlot;
    for (int slot = 1; slot <= yearLength; ++slot) {
        numbers[static_cast<std::size_t>(slot)] = dayNumber;
        dayNumber = dayNumber == daysInCivilYear ? 1 : dayNumber + 1;
    }
    return numbers;
}

int sunsetMinutes(const SunTables& tables, float latitude, float differential, int dayNumber, SunsetKind kind,
                  float havdalaDepression) {
    if (dayNumber < 1 || dayNumber > tables.days) throw std::out_of_range("day number outside the sun tables");
    const float declination = tables.declination[static_cast<std::size_t>(dayNumber)];
    const float equationOfTime = tables.equationOfTime[static_cast<std::size_t>(dayNumber)];
    const float phi = radiansOf(latitude);

    const float t = -std::tan(phi) * std::tan(declination);
    const float h0 = arcCosineDegrees(t);
    const float halfDay = std::floor(minutesPerDegree * h0 + 0.5f);
    const float w = std::cos(phi) * std::cos(declination);
    const float u = -std::sin(radiansOf(sunsetAltitude)) / w - t;
    const float h1 = arcCosineDegrees(-u);
    const float k1 = (h0 - h1) * minutesPerDegree;

    if (kind == SunsetKind::Sunset) return wholeMinutes(halfDay - equationOfTime + k1 + differential + sunsetRounding);

    // The hour angle at which the sun's centre stands havdalaDepression
    // degrees below the horizon: the arc-cosine of -v. Where the sun never
    // sinks that far (for 7.085 degrees: v >= 1, north of about 59.5 degrees
    // around June 21) it is 180, the sun's lowest point.
    const float v = std::sin(radiansOf(havdalaDepression)) / w - t;
    const float h2 = arcCosineDegrees(-v);
    const float k2 = (h2 - h0) * minutesPerDegree;
    return wholeMinutes(halfDay - equationOfTime + k1 + differential + k2 + havdalaRounding);
}

std::string formatClockTime(int minutes) {
    const std::string digits = files::numberText(static_cast<float>(hoursAndMinutes(minutes))).substr(1);
    const std::size_t hourDigits = hoursAndMinutes(minutes) < 1000 ? 1 : 2;
    const std::size_t minutesAt = std::min(hourDigits, digits.size());
    return digits.substr(0, hourDigits) + ":" + digits.substr(minutesAt, 2);
}

std::string timeText(std::string_view marker, int minutes) {
    // The dial's number is whole and from 100 up: the number form writes it
    // as a blank and its digits, and the colon goes before the last two.
    std::array<char, 12> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), hoursAndMinutes(minutes)).ptr;
    const std::string_view number(digits.data(), static_cast<std::size_t>(end - digits.data()));
    const std::string_view mark = clockMarkTexts[static_cast<std::size_t>(clockMarkOf(minutes))];
    // The blank is left out where a mark would make the text too wide.
    const bool blank = mark.empty() || marker.size() + number.size() + 2 + mark.size() <= timeTextWidth;
    std::string text(marker.size() + (blank ? 1 : 0) + number.size() + 1 + mark.size(), ' ');
    char* to = std::copy(marker.begin(), marker.end(), text.data()) + (blank ? 1 : 0);
    to = std::copy(number.begin(), number.end() - 2, to);
    *to++ = ':';
    to = std::copy(number.end() - 2, number.end(), to);
    std::copy(mark.begin(), mark.end(), to);
    return text;
}

bool daylightSavingMonth(float latitude, int civilMonth) {
    if (latitude > 0.0f) return civilMonth >= 5 && civilMonth <= 10;
    if (latitude < 0.0f) return civilMonth <= 4 || civilMonth >= 11;
    return false;
}

}  // namespace almanac

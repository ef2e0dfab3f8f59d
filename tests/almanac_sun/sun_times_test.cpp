// Sunset and havdala minutes, clock texts and the time line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "grid/cell_geometry.h"
#include "times/sun_tables.h"
#include "times/sun_times.h"

namespace almanac {
namespace {

const SunTables commonYear = loadSunTables(365);

struct WorkedDay {
    int dayNumber;
    int sunset;
    std::string clock;
    std::string candleText;
    std::string havdalaText;
};

// Day 1's havdala is 5:27 with the sun 7.085 degrees below the horizon (the
// earlier formula, which mirrored the sun above the horizon, gave 5:31). The value was
// worked out apart from the program, with the hour angle of the sun at -7.085
// degrees in double precision: 327.90 minutes after noon.
TEST(SunsetMinutes, WorkedExamplesAtLatitude40) {
    for (const auto& day : {WorkedDay{266, 357, "5:57", "\xA1\xA1 5:39", "\x9D 6:35"},
                            WorkedDay{1, 285, "4:45", "\xA1\xA1 4:27", "\x9D 5:27"}}) {
        const int sunset = sunsetMinutes(commonYear, 40.0f, 0.0f, day.dayNumber, SunsetKind::Sunset);
        EXPECT_EQ(sunset, day.sunset) << "day " << day.dayNumber;
        EXPECT_EQ(formatClockTime(sunset), day.clock);
        EXPECT_EQ(timeText(candleLightingMarker, sunset - candleLightingLead), day.candleText);
        EXPECT_EQ(timeText(havdalaMarker, sunsetMinutes(commonYear, 40.0f, 0.0f, day.dayNumber, SunsetKind::Havdala)),
                  day.havdalaText);
    }
}

TEST(SunsetMinutes, DifferentialMovesEveryTimeByWholeMinutes) {
    for (int day : {1, 100, 182, 266, 335}) {
        const int sunset = sunsetMinutes(commonYear, 40.0f, 0.0f, day, SunsetKind::Sunset);
        const int havdala = sunsetMinutes(commonYear, 40.0f, 0.0f, day, SunsetKind::Havdala);
        EXPECT_EQ(sunsetMinutes(commonYear, 40.0f, 3.0f, day, SunsetKind::Sunset), sunset + 3);
        EXPECT_EQ(sunsetMinutes(commonYear, 40.0f, -17.0f, day, SunsetKind::Havdala), havdala - 17);
    }
}

TEST(SunsetMinutes, SouthernSummerIsInJanuary) {
    EXPECT_GT(sunsetMinutes(commonYear, -34.6f, 0.0f, 1, SunsetKind::Sunset),
              sunsetMinutes(commonYear, -34.6f, 0.0f, 182, SunsetKind::Sunset));
    EXPECT_LT(sunsetMinutes(commonYear, 51.5f, 0.0f, 1, SunsetKind::Sunset),
              sunsetMinutes(commonYear, 51.5f, 0.0f, 182, SunsetKind::Sunset));
}

TEST(SunsetMinutes, EquatorGivesTheLimitOfTheFormula) {
    // The dialog stores an entered 0 as 0.0001; a bare 0 still computes.
    for (int day : {1, 80, 182, 266}) {
        EXPECT_EQ(sunsetMinutes(commonYear, 0.0f, 0.0f, day, SunsetKind::Sunset),
                  sunsetMinutes(commonYear, 0.0001f, 0.0f, day, SunsetKind::Sunset))
            << "day " << day;
    }
}

// The havdala time at the sun 7.085 degrees below the horizon, worked out apart from the program (in double
// precision, with the arc-cosine of the sun's hour angle at 7.085 degrees
// below the horizon): minutes after noon at differential 0, 365-day layout.
struct HavdalaCase {
    const char* what;
    float latitude;
    int dayNumber;
    int sunset;
    int havdala;
};
constexpr HavdalaCase havdalaCases[] = {
    {"London, June 21: northern summer", 51.51f, 172, 501, 568},                 // 501.20, 568.32
    {"London, December 22: northern winter", 51.51f, 356, 234, 290},             // 234.15, 290.44
    {"Sydney, January 1: southern summer", -33.87f, 1, 434, 475},                // 434.63, 475.47
    {"Sydney, July 1: southern winter", -33.87f, 182, 301, 340},                 // 301.89, 340.78
    {"Jerusalem, March 21: equinox", 31.78f, 80, 371, 406},                      // 371.78, 406.15
    {"latitude 40, September 23: equinox", 40.0f, 266, 357, 395},                // 357.37, 395.44
    {"59.9 N, June 21: never 7.085 below, lowest point", 59.9f, 172, 567, 734},  // 567.01, 734.44
    {"59.9 N, December 22", 59.9f, 356, 176, 256},                               // 176.44, 256.42
};

TEST(SunsetMinutes, HavdalaIsTheSunAt7085DegreesBelowTheHorizon) {
    for (const HavdalaCase& c : havdalaCases) {
        EXPECT_EQ(sunsetMinutes(commonYear, c.latitude, 0.0f, c.dayNumber, SunsetKind::Sunset), c.sunset) << c.what;
        EXPECT_EQ(sunsetMinutes(commonYear, c.latitude, 0.0f, c.dayNumber, SunsetKind::Havdala), c.havdala) << c.what;
    }
    // After midnight at 59.9 N in June: 734 minutes after noon, "12:14" marked
    // as the next day's.
    EXPECT_EQ(timeText(havdalaMarker, 734), "\x9D 12:14+");
}

// The same time computed here another way, in double precision: the hour
// angle H of the sun's centre at altitude h is the arc-cosine of
// (sin h - sin phi sin delta) / (cos phi cos delta), and havdala is the
// program's sunset sum plus 4 (H(-7.085) - H(0)) minutes, plus one minute.
double independentHavdala(float latitude, int dayNumber) {
    const double pi = std::acos(-1.0);
    const double phi = latitude * pi / 180.0;
    const double delta = storedDeclination[static_cast<std::size_t>(dayNumber - 1)] / 10000.0;
    const auto hourAngle = [&](double altitude) {
        const double c =
            (std::sin(altitude * pi / 180.0) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
        return c <= -1.0 ? 180.0 : c >= 1.0 ? 0.0 : std::acos(c) * 180.0 / pi;
    };
    const double h0 = hourAngle(0.0);
    const double halfDay = std::floor(4.0 * h0 + 0.5);
    const double k1 = (h0 - hourAngle(0.85)) * 4.0;
    const double k2 = (hourAngle(-7.085) - h0) * 4.0;
    return halfDay - storedEquationOfTime[static_cast<std::size_t>(dayNumber - 1)] + k1 + k2 + 1.5;
}

TEST(SunsetMinutes, HavdalaAgreesWithAnIndependentComputationAllYear) {
    for (float latitude : {-50.0f, -33.87f, -0.5f, 0.0001f, 19.4f, 31.78f, 40.71f, 51.51f, 55.9f, 59.9f, 60.0f}) {
        for (int day = 1; day <= 365; ++day) {
            const double expected = independentHavdala(latitude, day);
            const int havdala = sunsetMinutes(commonYear, latitude, 0.0f, day, SunsetKind::Havdala);
            // Single against double precision: the same minute, or the
            // neighbouring one when the sum lies within a hair of a whole minute.
            EXPECT_LE(std::fabs(havdala - std::floor(expected)),
                      std::fabs(expected - std::round(expected)) < 0.05 ? 1 : 0)
                << "latitude " << latitude << " day " << day << " expected " << expected;
            // Never before the sun is 7.085 degrees below the horizon.
            EXPECT_GE(havdala, sunsetMinutes(commonYear, latitude, 0.0f, day, SunsetKind::Sunset)) << latitude;
        }
    }
}

// North of about 59.5 degrees the sun does not sink 7.085 degrees below the
// horizon around the June solstice; the havdala time is then the sun's lowest
// point, about midnight, and it stays continuous around those days.
TEST(SunsetMinutes, HavdalaWithoutSolutionAt60NorthIsTheLowestPoint) {
    int previous = sunsetMinutes(commonYear, 60.0f, 0.0f, 150, SunsetKind::Havdala);
    int afterMidnight = 0;
    for (int day = 151; day <= 200; ++day) {
        const int havdala = sunsetMinutes(commonYear, 60.0f, 0.0f, day, SunsetKind::Havdala);
        EXPECT_LE(havdala, 12 * 60 + 30) << "day " << day;
        EXPECT_GT(havdala, sunsetMinutes(commonYear, 60.0f, 0.0f, day, SunsetKind::Sunset) + 90) << "day " << day;
        // Steep near the days where the sun just reaches 7.085 degrees, but no jump.
        EXPECT_LE(std::abs(havdala - previous), 30) << "day " << day;
        EXPECT_NEAR(havdala, independentHavdala(60.0f, day), 1.0) << "day " << day;
        if (havdala >= 12 * 60) ++afterMidnight;
        previous = havdala;
    }
    EXPECT_GT(afterMidnight, 10);
    // In December the solution exists again everywhere up to 60 N.
    for (int day : {340, 356, 365, 1, 10}) {
        const int havdala = sunsetMinutes(commonYear, 60.0f, 0.0f, day, SunsetKind::Havdala);
        EXPECT_NEAR(havdala, independentHavdala(60.0f, day), 1.0) << "day " << day;
    }
}

TEST(SunsetMinutes, LatitudesWithoutSunsetStayBounded) {
    for (float latitude : {75.0f, -80.0f, 90.0f}) {
        for (int day : {1, 172, 356}) {
            const int minutes = sunsetMinutes(commonYear, latitude, 0.0f, day, SunsetKind::Havdala);
            EXPECT_GE(minutes, -60);
            EXPECT_LE(minutes, 24 * 60);
        }
    }
}

TEST(SunsetMinutes, DayNumberOutsideTheLayoutIsRefused) {
    EXPECT_THROW(sunsetMinutes(commonYear, 40.0f, 0.0f, 366, SunsetKind::Sunset), std::out_of_range);
    EXPECT_THROW(sunsetMinutes(commonYear, 40.0f, 0.0f, 0, SunsetKind::Sunset), std::out_of_range);
    EXPECT_NO_THROW(sunsetMinutes(loadSunTables(366), 40.0f, 0.0f, 366, SunsetKind::Sunset));
}

TEST(ClockTexts, HoursAndMinutes) {
    struct Case {
        int minutes;
        std::string clock, candle, havdala;
    };
    for (const auto& c :
         {Case{277, "4:37", "\xA1\xA1 4:37", "\x9D 4:37"}, Case{392, "6:32", "\xA1\xA1 6:32", "\x9D 6:32"},
          Case{605, "10:05", "\xA1\xA1 10:05", "\x9D 10:05"},
          // After midnight, marked as the next day's; the blank
          // goes where the mark would pass the cell.
          Case{785, "13:05",
               "\xA1\xA1"
               "13:05+",
               "\x9D 13:05+"},
          Case{720, "12:00",
               "\xA1\xA1"
               "12:00+",
               "\x9D 12:00+"},
          Case{60, "1:00", "\xA1\xA1 1:00", "\x9D 1:00"},
          // Before 1:00 in the afternoon, as the twelve-hour dial
          // shows it; before noon marked as a morning.
          Case{30, "12:30", "\xA1\xA1 12:30", "\x9D 12:30"}, Case{0, "12:00", "\xA1\xA1 12:00", "\x9D 12:00"},
          Case{-33, "11:27",
               "\xA1\xA1"
               "11:27a",
               "\x9D 11:27a"},
          Case{-66, "10:54",
               "\xA1\xA1"
               "10:54a",
               "\x9D 10:54a"},
          Case{-200, "8:40", "\xA1\xA1 8:40a", "\x9D 8:40a"},
          Case{-720, "12:00",
               "\xA1\xA1"
               "12:00a",
               "\x9D 12:00a"}}) {
        EXPECT_EQ(formatClockTime(c.minutes), c.clock) << c.minutes;
        EXPECT_EQ(timeText(candleLightingMarker, c.minutes), c.candle) << c.minutes;
        EXPECT_EQ(timeText(havdalaMarker, c.minutes), c.havdala) << c.minutes;
        EXPECT_LE(c.candle.size(), timeTextWidth) << c.minutes;
    }
    EXPECT_EQ(timeText(candleLightingMarker, 605).size(), 8u);
    EXPECT_EQ(timeText(havdalaMarker, 605).size(), 7u);
}

TEST(ClockTexts, LargeDifferentialPassesTwelveHours) {
    const int sunset = sunsetMinutes(commonYear, 40.0f, 428.0f, 266, SunsetKind::Sunset);
    EXPECT_EQ(sunset, 785);
    EXPECT_EQ(formatClockTime(sunset), "13:05");
}

TEST(TimeLine, TextGoesAtElevenTimesWeekdayLessSeven) {
    std::string line(79, '.');
    placeInTimeLine(line, 6, "\xA1\xA1 5:39");
    EXPECT_EQ(line.substr(58, 7), "\xA1\xA1 5:39");
    EXPECT_EQ(line[57], '.');
    EXPECT_EQ(line[65], '.');
    EXPECT_EQ(line.size(), 79u);
}

TEST(TimeLine, TenOClockOnTheSabbathFillsToColumn77) {
    std::string line(79, '.');
    placeInTimeLine(line, 7, "\xA1\xA1 10:05");
    EXPECT_EQ(line.substr(69, 8), "\xA1\xA1 10:05");
    EXPECT_EQ(line.substr(77), "..");

    std::string shortLine(74, '.');
    placeInTimeLine(shortLine, 7, "\x9D 10:05");
    EXPECT_EQ(shortLine.size(), 74u);
    EXPECT_EQ(shortLine.substr(69), "\x9D 10:");
}

TEST(DaylightSaving, ByHemisphereAndMonth) {
    for (int month = 1; month <= 12; ++month) {
        const bool northernSummer = month >= 5 && month <= 10;
        EXPECT_EQ(daylightSavingMonth(40.0f, month), northernSummer) << month;
        EXPECT_EQ(daylightSavingMonth(-34.6f, month), !northernSummer) << month;
        EXPECT_FALSE(daylightSavingMonth(0.0f, month));
    }
}

TEST(SunsetDayNumbers, RunOnIntoJanuary) {
    // Rosh Hashana 5785 on October 3, 2024, laid out over 2025 (365 days): day 276.
    const auto numbers = buildSunsetDayNumbers(276, 355, 365);
    ASSERT_EQ(numbers.size(), 356u);
    EXPECT_EQ(numbers[0], 275);  // the eve
    EXPECT_EQ(numbers[1], 276);
    EXPECT_EQ(numbers[90], 365);
    EXPECT_EQ(numbers[91], 1);
    EXPECT_EQ(numbers[355], 265);  // September 22, 2025, the eve of the next Rosh Hashana

    const auto leap = buildSunsetDayNumbers(277, 385, 366);
    EXPECT_EQ(leap[90], 366);
    EXPECT_EQ(leap[91], 1);
    EXPECT_EQ(leap[385], 385 - 90);
}

}  // namespace
}  // namespace almanac

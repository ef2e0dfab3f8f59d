// Sunset and havdala minutes, clock texts and the time line.
#include <gtest/gtest.h>

#include <string>

#include "almanac/sun_times.h"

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

TEST(SunsetMinutes, WorkedExamplesAtLatitude40) {
    for (const auto& day : {WorkedDay{266, 357, "5:57", "\xA1\xA1 5:39", "\x9D 6:35"},
                            WorkedDay{1, 285, "4:45", "\xA1\xA1 4:27", "\x9D 5:31"}}) {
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

// North of about 59.4 degrees the sun stays below 7.085 degrees around the
// December solstice; the havdala time is then the formula's limit.
TEST(SunsetMinutes, HavdalaWithoutSolutionAt60North) {
    int previous = sunsetMinutes(commonYear, 60.0f, 0.0f, 340, SunsetKind::Havdala);
    for (int step = 1; step <= 30; ++step) {
        const int day = (340 + step - 1) % 365 + 1;
        const int sunset = sunsetMinutes(commonYear, 60.0f, 0.0f, day, SunsetKind::Sunset);
        const int havdala = sunsetMinutes(commonYear, 60.0f, 0.0f, day, SunsetKind::Havdala);
        EXPECT_GT(havdala, sunset + 60) << "day " << day;
        EXPECT_LT(havdala, sunset + 240) << "day " << day;
        EXPECT_LE(std::abs(havdala - previous), 15) << "day " << day;
        previous = havdala;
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
    struct Case { int minutes; std::string clock, candle, havdala; };
    for (const auto& c : {Case{277, "4:37", "\xA1\xA1 4:37", "\x9D 4:37"},
                          Case{392, "6:32", "\xA1\xA1 6:32", "\x9D 6:32"},
                          Case{605, "10:05", "\xA1\xA1 10:05", "\x9D 10:05"},
                          Case{785, "13:05", "\xA1\xA1 13:05", "\x9D 13:05"},
                          Case{60, "1:00", "\xA1\xA1 1:00", "\x9D 1:00"}}) {
        EXPECT_EQ(formatClockTime(c.minutes), c.clock) << c.minutes;
        EXPECT_EQ(timeText(candleLightingMarker, c.minutes), c.candle) << c.minutes;
        EXPECT_EQ(timeText(havdalaMarker, c.minutes), c.havdala) << c.minutes;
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

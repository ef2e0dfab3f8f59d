#include "times/solar_candle_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "grid/cell_geometry.h"
#include "plan/english_edition.h"
#include "times/sun_times.h"
#include "zones/clock_zone.h"
#include "test_places.h"

using test_places::sunPlace;

namespace almanac {
namespace {

using namespace std::chrono;

bool hasZones() { return !zoneFile("America/New_York", zoneFolder()).empty(); }

// Clock times of single evenings, from the sunsets and depressions that
// @hebcal/core gives for the same coordinates (seconds in the comments):
// candles rounded down, havdala rounded up, then the rule's minutes.
struct Evening {
    const char* what;
    solar::Place place;
    ClockSettings clock;
    year_month_day date;
    int candle, havdala;  // minutes after 12:00 on the place's clock
};

TEST(SolarCandleTimes, ClockTimesOfTheEvening) {
    if (!hasZones()) GTEST_SKIP() << "tzdata not installed";
    const Evening evenings[] = {
        // Sunset 18:50:33 summer time, 40 minutes: 18:10; 7.085 degrees at 19:20:12: 19:21 and a minute.
        {"Jerusalem", {31.7683, 35.2137}, {"Asia/Jerusalem", 40, {}}, 2026y / September / 11, 6 * 60 + 10, 7 * 60 + 22},
        // Sunset 16:30:29: 16:12; 7.085 degrees at 17:07:48: 17:08 and a minute.
        {"New York", {40.7128, -74.006}, {"America/New_York", 18, {}}, 2026y / December / 18, 4 * 60 + 12, 5 * 60 + 9},
        // Sunset 20:09:21 summer time: 19:51; 72 minutes after it rounded up: 21:22.
        {"Sydney",
         {-33.8688, 151.2093},
         {"Australia/Sydney", 18, {7.085f, 72}},
         2027y / January / 1,
         7 * 60 + 51,
         9 * 60 + 22},
        // East of its own longitude's day: sunset on the 2nd by Apia's clock is
        // 18:23:28 (the solar day of the 1st at 171.8 W); 8.5 degrees at 18:55:10.
        {"Apia", {-13.8333, -171.7667}, {"Pacific/Apia", 18, {8.5f, {}}}, 2026y / October / 2, 6 * 60 + 5, 6 * 60 + 57},
        // Auckland, across the date line the other way: 19:25:21, 7.085 at 19:56:54.
        {"Auckland", {-36.8485, 174.7633}, {"Pacific/Auckland", 18, {}}, 2026y / October / 2, 7 * 60 + 7, 7 * 60 + 58},
        // No zone: the whole hours of the longitude (UTC+2), sunset 17:50:33.
        {"Jerusalem, no zone", {31.7683, 35.2137}, {"", 18, {}}, 2026y / September / 11, 5 * 60 + 32, 6 * 60 + 22},
    };
    for (const auto& e : evenings) {
        SCOPED_TRACE(e.what);
        const SolarCandleTimes times(sunPlace(e.what, e.place, e.clock), sys_days{e.date}, 1);
        EXPECT_EQ(times.candleLightingMinutes(0), e.candle);
        EXPECT_EQ(times.havdalaMinutes(0), e.havdala);
        EXPECT_EQ(times.candleLightingTime(0), timeText(candleLightingMarker, e.candle));
        EXPECT_EQ(times.havdalaTime(0), timeText(havdalaMarker, e.havdala));
    }
}

TEST(SolarCandleTimes, SlotsAreTheDaysFromTheEve) {
    // Sunset a week later in Jerusalem (standard time, no zone): 17:41:xx,
    // earlier than 17:50 a week before; slot 7 is that day.
    const SolarCandleTimes times(sunPlace("Jerusalem", {31.7683, 35.2137}, {}), sys_days{2026y / September / 11}, 8);
    const SolarCandleTimes weekLater(sunPlace("Jerusalem", {31.7683, 35.2137}, {}), sys_days{2026y / September / 18},
                                     1);
    EXPECT_EQ(times.candleLightingMinutes(7), weekLater.candleLightingMinutes(0));
    EXPECT_LT(*times.candleLightingMinutes(7), *times.candleLightingMinutes(0));
    EXPECT_TRUE(times.active());
}

TEST(SolarCandleTimes, MarksEveningsWithoutSunsetOrDarkness) {
    // 69.6 N: midnight sun in June; at 64.1 N the sun sets but does not sink
    // 8.5 degrees; in December at 69.6 N it does not rise, so it does not set,
    // but in the afternoon it still sinks from 3 to 7.085 degrees below.
    struct Case {
        const char* what;
        solar::Place place;
        ClockSettings clock;
        year_month_day date;
        bool candle, havdala;  // has a time
    };
    const Case cases[] = {
        {"midnight sun", {69.6492, 18.9553}, {"", 18, {}}, 2026y / June / 21, false, false},
        {"white night", {64.1466, -21.9426}, {"", 18, {8.5f, {}}}, 2026y / June / 21, true, false},
        {"white night, havdala by minutes", {64.1466, -21.9426}, {"", 18, {8.5f, 50}}, 2026y / June / 21, true, true},
        {"polar night", {69.6492, 18.9553}, {"", 18, {}}, 2026y / December / 21, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SolarCandleTimes times(sunPlace(c.what, c.place, c.clock), sys_days{c.date}, 1);
        EXPECT_EQ(times.candleLightingMinutes(0).has_value(), c.candle);
        EXPECT_EQ(times.havdalaMinutes(0).has_value(), c.havdala);
        const std::string candle = times.candleLightingTime(0), havdala = times.havdalaTime(0);
        if (!c.candle) {
            EXPECT_EQ(candle, std::string(candleLightingMarker) + " --:--");
        }
        if (!c.havdala) {
            EXPECT_EQ(havdala, std::string(havdalaMarker) + " --:--");
        }
        EXPECT_LE(static_cast<int>(candle.size()), cell::width);
        EXPECT_LE(static_cast<int>(havdala.size()), cell::width);
        // The legend explains the mark where the year has one.
        const auto legend = times.legendLines(6);
        const bool explained =
            std::find(legend.begin(), legend.end(),
                      "--:-- = The sun does not set, or does not sink far enough, that day") != legend.end();
        EXPECT_EQ(explained, !(c.candle && c.havdala));
    }
}

TEST(SolarCandleTimes, LegendSaysWhereTheTimesComeFrom) {
    if (!hasZones()) GTEST_SKIP() << "tzdata not installed";
    const SolarCandleTimes newYork(sunPlace("New York", {40.7128, -74.006}, {"America/New_York", 18, {}}),
                                   sys_days{2026y / September / 11}, 385);
    const std::vector<std::string> expected = {
        "Clock times for America/New_York, summer time included",
        std::string(candleLightingMarker) + " = Light candles no later than this time",
        std::string(havdalaMarker) + " = Havdala or Yom-Tov Candles not earlier than this time",
        "",
        "Times computed from the sun's position at 40.71 N, 74.01 W for New York",
    };
    EXPECT_EQ(newYork.legendLines(1), expected);

    // Without a zone: the month rule's line and the hours of the longitude.
    const SolarCandleTimes wellington(sunPlace("Wellington", {-41.2865, 174.7762}, {"", 40, {8.5f, {}}}),
                                      sys_days{2026y / September / 11}, 30);
    const auto legend = wellington.legendLines(1);
    EXPECT_EQ(legend.front(), "Add 1 hour for daylight savings time");
    // The long wording would pass the page's width: the short one says it.
    EXPECT_EQ(legend.back(), "From the sun at 41.29 S, 174.78 E for Wellington, in UTC+12");
    EXPECT_NE(std::find(legend.begin(), legend.end(), candleMinutesLine(40)), legend.end());
    EXPECT_NE(std::find(legend.begin(), legend.end(), havdalaRuleLine({8.5f, {}})), legend.end());

    // Coordinates given alone are named once, and the line fits the page.
    const SolarCandleTimes bare(sunPlace("", {-41.2865, 174.7762}, {}), sys_days{2026y / September / 11}, 30);
    EXPECT_EQ(bare.legendLines(1).back(), "Times computed from the sun's position at 41.29 S, 174.78 E, in UTC+12");

    // The longest name of the city list, whole, within the page.
    const std::string longest = "General Eugenio Alejandrino Garay";
    const SolarCandleTimes garay(sunPlace(longest, {-20.52, -62.21}, {"America/Asuncion", 18, {}}),
                                 sys_days{2026y / September / 11}, 30);
    const std::string closing = garay.legendLines(1).back();
    EXPECT_EQ(closing, "From the sun at 20.52 S, 62.21 W for " + longest);
    for (const auto& line : garay.legendLines(1)) EXPECT_LE(line.size(), 79u) << line;
}

// A printed year works out only the days its grid marks; those days, and
// every legend line, are as when every day is worked out: at a middle
// latitude, and where the sun does not set or sink far enough on some days.
TEST(SolarCandleTimes, MarkedDaysAreThoseOfEveryDay) {
    if (!hasZones()) GTEST_SKIP() << "tzdata not installed";
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    const struct {
        solar::Place place;
        ClockSettings clock;
    } cases[] = {
        {{40.7128, -74.006}, {"America/New_York", 18, {}}}, {{64.1466, -21.9426}, {"Atlantic/Reykjavik", 18, {}}},
        {{59.9, 10.75}, {"Europe/Oslo", 18, {}}},  // no havdala by degrees at midsummer
        {{69.65, 18.96}, {"", 18, {7.085f, 72}}},           {{-33.87, 151.21}, {"Australia/Sydney", 20, {8.5f, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place.latitude);
        const SolarCandleTimes every = solarCandleTimesFor(year, sunPlace("Here", c.place, c.clock));
        const SolarCandleTimes marked = solarCandleTimesFor(year, sunPlace("Here", c.place, c.clock), Slots::marked);
        for (int slot = 0; slot <= year.year.yearLength; ++slot) {
            const TimeMark mark = year.plan[slot].timeMark;
            if (mark == TimeMark::candleLighting) {
                EXPECT_EQ(marked.candleLightingTime(slot), every.candleLightingTime(slot));
            } else if (mark == TimeMark::havdala) {
                EXPECT_EQ(marked.havdalaTime(slot), every.havdalaTime(slot));
            }
        }
        for (int month = 1; month <= 12; ++month) EXPECT_EQ(marked.legendLines(month), every.legendLines(month));
    }
}

TEST(SolarCandleTimes, UnknownZoneIsRefused) {
    EXPECT_THROW(
        SolarCandleTimes(sunPlace("Nowhere", {0, 0}, {"Not/A_Zone", 18, {}}), sys_days{2026y / September / 11}, 1),
        std::invalid_argument);
}

TEST(SolarCandleTimes, TheYearOfTheAlmanacStartsOnTheEveOfRoshHashana) {
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    EXPECT_EQ(eveOfRoshHashana(year), sys_days{2026y / September / 11});
    const SolarCandleTimes times = solarCandleTimesFor(year, sunPlace("Jerusalem", {31.7683, 35.2137}, {}));
    EXPECT_NO_THROW((void)times.havdalaTime(year.year.yearLength));
    EXPECT_THROW((void)times.havdalaTime(year.year.yearLength + 1), std::out_of_range);
}

}  // namespace
}  // namespace almanac

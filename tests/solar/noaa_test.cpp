#include "solar/noaa.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <variant>

namespace {

using namespace std::chrono;
using Millis = sys_time<milliseconds>;

constexpr sys_days on(int y, unsigned m, unsigned d) { return sys_days{year{y} / month{m} / day{d}}; }

constexpr Millis at(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    return Millis{on(y, m, d)} + hours{hh} + minutes{mm} + seconds{ss};
}

// Moments of the NOAA method as @hebcal/core gives them (to the second),
// taken on the days named.
struct Published {
    const char* place;
    solar::Place where;
    sys_days date;
    double depression;  // < 0: sunset
    Millis expected;
};

const Published published[] = {
    {"Jerusalem equinox sunset", {31.7683, 35.2137}, on(2026, 3, 20), -1, at(2026, 3, 20, 15, 50, 30)},
    // 20:30 in New York's summer time: on the next UTC day.
    {"New York solstice sunset", {40.7128, -74.006}, on(2026, 6, 21), -1, at(2026, 6, 22, 0, 30, 45)},
    {"Sydney solstice sunset", {-33.8688, 151.2093}, on(2026, 12, 21), -1, at(2026, 12, 21, 9, 5, 25)},
    {"London at 7.085 degrees", {51.5074, -0.1278}, on(2026, 9, 23), 7.085, at(2026, 9, 23, 18, 36, 59)},
    {"Reykjavik at 8.5 degrees", {64.1466, -21.9426}, on(2026, 3, 1), 8.5, at(2026, 3, 1, 19, 57, 22)},
    // West of the date line the evening of a solar day is the next UTC day.
    {"Apia sunset", {-13.8333, -171.7667}, on(2026, 7, 7), -1, at(2026, 7, 8, 5, 12, 29)},
};

TEST(NoaaSun, MatchesPublishedMoments) {
    for (const auto& c : published) {
        SCOPED_TRACE(c.place);
        const solar::Moment moment =
            c.depression < 0 ? solar::sunset(c.date, c.where) : solar::sunBelowHorizon(c.date, c.where, c.depression);
        ASSERT_TRUE(std::holds_alternative<Millis>(moment));
        // The reference is cut to whole seconds.
        EXPECT_NEAR(static_cast<double>((std::get<Millis>(moment) - c.expected).count()), 500.0, 1000.0);
    }
}

// Morning moments as @hebcal/core gives them: sunrise, the sun's centre below
// the horizon before it, and sunrise seen from a height.
struct PublishedMorning {
    const char* place;
    solar::Place where;
    sys_days date;
    double zenith;
    Millis expected;
};

const PublishedMorning mornings[] = {
    // East of Greenwich by ten hours the morning is the UTC day before.
    {"Sydney solstice sunrise",
     {-33.8688, 151.2093},
     on(2026, 12, 21),
     solar::sunsetZenith,
     at(2026, 12, 20, 18, 40, 38)},
    {"London at 16.1 degrees", {51.5074, -0.1278}, on(2026, 9, 23), 106.1, at(2026, 9, 23, 4, 7, 32)},
    {"Apia sunrise", {-13.8333, -171.7667}, on(2026, 7, 7), solar::sunsetZenith, at(2026, 7, 7, 17, 51, 46)},
    {"Denver sunrise at sea level",
     {39.7392, -104.9903},
     on(2026, 6, 21),
     solar::sunsetZenithAt(0),
     at(2026, 6, 21, 11, 32, 11)},
    // A mile up the horizon dips by 1.3 degrees: eight minutes earlier.
    {"Denver sunrise from 1609 m",
     {39.7392, -104.9903},
     on(2026, 6, 21),
     solar::sunsetZenithAt(1609),
     at(2026, 6, 21, 11, 24, 13)},
};

TEST(NoaaSun, MatchesPublishedMornings) {
    for (const auto& c : mornings) {
        SCOPED_TRACE(c.place);
        const solar::Moment moment = solar::morningAtZenith(c.date, c.where, c.zenith);
        ASSERT_TRUE(std::holds_alternative<Millis>(moment));
        EXPECT_NEAR(static_cast<double>((std::get<Millis>(moment) - c.expected).count()), 500.0, 1000.0);
    }
}

TEST(NoaaSun, BelowSeaLevelTheHorizonIsTheSeas) {
    EXPECT_EQ(solar::sunsetZenithAt(0), solar::sunsetZenith);
    EXPECT_EQ(solar::sunsetZenithAt(-400), solar::sunsetZenith);
    EXPECT_GT(solar::sunsetZenithAt(1), solar::sunsetZenith);
}

TEST(NoaaSun, DeeperIsLaterTheSameEvening) {
    const solar::Place jerusalem{31.7683, 35.2137};
    for (sys_days date = on(2026, 1, 1); date < on(2027, 1, 1); date += days{1}) {
        const auto sunset = std::get<Millis>(solar::sunset(date, jerusalem));
        const auto seven = std::get<Millis>(solar::sunBelowHorizon(date, jerusalem, 7.085));
        const auto eight = std::get<Millis>(solar::sunBelowHorizon(date, jerusalem, 8.5));
        EXPECT_LT(sunset, seven);
        EXPECT_LT(seven, eight);
        // Between 20 and 50 minutes after sunset at this latitude.
        EXPECT_GT(seven - sunset, minutes{20});
        EXPECT_LT(eight - sunset, minutes{50});
    }
}

// Days without the moment: an answer, never a NaN or a crash.
struct Missing {
    const char* what;
    solar::Place where;
    sys_days date;
    double zenith;
    solar::NoEvent expected;
};

const Missing missing[] = {
    {"midnight sun at 69.6 N", {69.6492, 18.9553}, on(2026, 6, 21), solar::sunsetZenith, solar::NoEvent::SunStaysUp},
    {"polar night at 69.6 N", {69.6492, 18.9553}, on(2026, 12, 21), solar::sunsetZenith, solar::NoEvent::SunStaysDown},
    {"white night at 66 N, 8.5 degrees", {66.0, 25.0}, on(2026, 6, 21), 98.5, solar::NoEvent::SunStaysUp},
    {"white night at 60 S, 8.5 degrees", {-60.0, -45.0}, on(2026, 12, 21), 98.5, solar::NoEvent::SunStaysUp},
    {"north pole in June", {90.0, 0.0}, on(2026, 6, 21), solar::sunsetZenith, solar::NoEvent::SunStaysUp},
    {"north pole in December", {90.0, 0.0}, on(2026, 12, 21), solar::sunsetZenith, solar::NoEvent::SunStaysDown},
    {"south pole in June", {-90.0, 180.0}, on(2026, 6, 21), solar::sunsetZenith, solar::NoEvent::SunStaysDown},
    {"south pole in December", {-90.0, -180.0}, on(2026, 12, 21), 98.5, solar::NoEvent::SunStaysUp},
};

TEST(NoaaSun, SaysWhenTheMomentDoesNotHappen) {
    for (const auto& c : missing) {
        SCOPED_TRACE(c.what);
        for (const solar::Moment& moment :
             {solar::eveningAtZenith(c.date, c.where, c.zenith), solar::morningAtZenith(c.date, c.where, c.zenith)}) {
            ASSERT_TRUE(std::holds_alternative<solar::NoEvent>(moment));
            EXPECT_EQ(std::get<solar::NoEvent>(moment), c.expected);
        }
    }
}

TEST(NoaaSun, EveryLatitudeAndDayIsAnAnswer) {
    for (double latitude = -90; latitude <= 90; latitude += 0.5)
        for (sys_days date = on(2026, 1, 1); date < on(2027, 1, 1); date += days{7})
            for (double zenith : {solar::sunsetZenith, 97.085, 98.5}) {
                const auto minutes = solar::eveningMinutesUtc(date, {latitude, 100.0}, zenith);
                if (const auto* value = std::get_if<double>(&minutes)) {
                    ASSERT_TRUE(std::isfinite(*value)) << latitude;
                    // A solar day's evening at 100 E: between noon and the next morning, local mean time.
                    EXPECT_GT(*value + 400, 720) << latitude;
                    EXPECT_LT(*value + 400, 720 + 1440) << latitude;
                }
            }
}

}  // namespace

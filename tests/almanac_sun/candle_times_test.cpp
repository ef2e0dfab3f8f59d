// The time texts the grid asks for and the legend under a printed month.
#include <gtest/gtest.h>

#include "almanac/sun_candle_times.h"

namespace almanac {
namespace {

const ActiveLocation latitude40{"TESTVILLE", "TESTER", 40.0f, 0.0f};

// A year whose slot 1 is September 24 (day 267) in a 365-day layout, so that
// slot 0, the eve, is September 23 (day 266).
CandleTimes timesFromSeptember24() { return CandleTimes(latitude40, 365, buildSunsetDayNumbers(267, 354, 365)); }

TEST(CandleTimes, SlotZeroIsTheDayBeforeSlotOne) {
    const auto times = timesFromSeptember24();
    EXPECT_EQ(times.candleLightingTime(0), "\xA1\xA1 5:39");
}

TEST(CandleTimes, HavdalaOfASlot) {
    const auto times = CandleTimes(latitude40, 365, buildSunsetDayNumbers(266, 354, 365));
    EXPECT_EQ(times.havdalaTime(1), "\x9D 6:35");
}

TEST(CandleTimes, RunWithoutTimesWritesNothing) {
    const CandleTimes none;
    EXPECT_FALSE(none.active());
    EXPECT_EQ(none.candleLightingTime(0), "");
    EXPECT_EQ(none.havdalaTime(1), "");
    EXPECT_TRUE(none.legendLines(6).empty());
    EXPECT_TRUE(timesFromSeptember24().active());
}

TEST(Legend, LinesUnderAPage) {
    const ActiveLocation newYork{"New York", "NOAA table", 40.71f, -4.0f};
    const std::vector<std::string> winter{
        "\xA1\xA1 = Light candles no later than this time",
        "\x9D = Havdala or Yom-Tov Candles not earlier than this time",
        "",
        "Times computed for New York only!      data entered by NOAA table",
    };
    EXPECT_EQ(legendLines(newYork, 1), winter);
    auto summer = winter;
    summer.insert(summer.begin(), "Add 1 hour for daylight savings time");
    EXPECT_EQ(legendLines(newYork, 5), summer);
    EXPECT_EQ(legendLines(newYork, 10), summer);
    EXPECT_EQ(legendLines(newYork, 11), winter);

    const ActiveLocation buenosAires{"Buenos Aires", "NOAA table", -34.6f, 0.0f};
    EXPECT_EQ(legendLines(buenosAires, 1).front(), "Add 1 hour for daylight savings time");
    EXPECT_EQ(legendLines(buenosAires, 12).front(), "Add 1 hour for daylight savings time");
    EXPECT_EQ(legendLines(buenosAires, 5).size(), 4u);
    EXPECT_EQ(CandleTimes(buenosAires, 365, buildSunsetDayNumbers(266, 354, 365)).legendLines(1),
              legendLines(buenosAires, 1));
}

}  // namespace
}  // namespace almanac

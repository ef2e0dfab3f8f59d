// The time texts the grid asks for and the legend under a printed month.
#include <gtest/gtest.h>

#include "almanac/sun_candle_times.h"

namespace almanac {
namespace {

const ActiveLocation latitude40{"TESTVILLE", "TESTER", 40.0f, 0.0f};
const std::string emptyLine(79, ' ');

// A year whose slot 1 is September 24 (day 267) in a 365-day layout, so that
// slot 0, the eve, is September 23 (day 266).
CandleTimes timesFromSeptember24() { return CandleTimes(latitude40, 365, buildSunsetDayNumbers(267, 354, 365)); }

TEST(CandleTimes, SlotZeroIsTheDayBeforeSlotOne) {
    const auto times = timesFromSeptember24();
    std::string line = emptyLine;
    times.candleLightingText(0, 4, line);
    EXPECT_EQ(line.substr(36, 7), "\xA1\xA1 5:39");
}

TEST(CandleTimes, HavdalaOfASlot) {
    const auto times = CandleTimes(latitude40, 365, buildSunsetDayNumbers(266, 354, 365));
    std::string line = emptyLine;
    times.havdalaText(1, 7, line);
    EXPECT_EQ(line.substr(69, 6), "\x9D 6:35");
    EXPECT_EQ(line.size(), 79u);
}

TEST(CandleTimes, NoCandlesOnTheSabbathNoHavdalaOnFriday) {
    const auto times = timesFromSeptember24();
    std::string line = emptyLine;
    times.candleLightingText(3, 7, line);
    times.havdalaText(3, 6, line);
    EXPECT_EQ(line, emptyLine);
    times.candleLightingText(3, 6, line);
    times.havdalaText(3, 7, line);
    EXPECT_NE(line.substr(58, 7), emptyLine.substr(58, 7));
    EXPECT_NE(line.substr(69, 6), emptyLine.substr(69, 6));
}

TEST(CandleTimes, RunWithoutTimesWritesNothing) {
    const CandleTimes none;
    EXPECT_FALSE(none.active());
    std::string line = emptyLine;
    none.candleLightingText(0, 4, line);
    none.havdalaText(1, 7, line);
    EXPECT_EQ(line, emptyLine);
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

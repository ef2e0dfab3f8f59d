// The time texts the grid asks for and the legend under a printed month.
#include <gtest/gtest.h>

#include "plan/english_edition.h"
#include "times/sun_candle_times.h"
#include "test_places.h"

using test_places::stored;

namespace almanac {
namespace {

// Differential 0 and empty clock settings, so the times come straight from the latitude-40 tables.
const Place latitude40 = stored("TESTVILLE", "TESTER", 40.0f, 0.0f, {});
// The date of the first slot matters only to a location with a zone.
constexpr std::chrono::sys_days noZoneEve{};

// A year whose slot 1 is September 24 (day 267) in a 365-day layout, so that
// slot 0, the eve, is September 23 (day 266).
CandleTimes timesFromSeptember24() {
    // Arguments are the first slot's day number, the year length and the days in the civil year.
    // Slot 0 is therefore day 266.
    return CandleTimes(latitude40, 365, buildSunsetDayNumbers(267, 354, 365), noZoneEve);
}

TEST(CandleTimes, SlotZeroIsTheDayBeforeSlotOne) {
    const auto times = timesFromSeptember24();
    // September 23 at 40 N sets at 357 minutes (5:57), and candles come 18 minutes earlier: 339,
    // shown as 5:39.
    EXPECT_EQ(times.candleLightingTime(0), "\xA1\xA1 5:39");
}

TEST(CandleTimes, HavdalaOfASlot) {
    // Here slot 1 is day 266, so havdala falls 38 minutes after that day's 5:57 sunset.
    const auto times = CandleTimes(latitude40, 365, buildSunsetDayNumbers(266, 354, 365), noZoneEve);
    EXPECT_EQ(times.havdalaTime(1), "\x9D 6:35");
}

TEST(CandleTimes, RunWithoutTimesWritesNothing) {
    // A default-constructed CandleTimes is inactive and yields empty texts and no legend lines.
    const CandleTimes none;
    EXPECT_FALSE(none.active());
    EXPECT_EQ(none.candleLightingTime(0), "");
    EXPECT_EQ(none.havdalaTime(1), "");
    EXPECT_TRUE(none.legendLines(6).empty());
    EXPECT_TRUE(timesFromSeptember24().active());
}

// Without a zone, the month decides the daylight line. North of the equator it appears for months
// 5 through 10; for Buenos Aires it appears in months 1 and 12 but not in month 5.
TEST(Legend, LinesUnderAPage) {
    const Place newYork = stored("New York", "NOAA table", 40.71f, -4.0f, {});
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

    const Place buenosAires = stored("Buenos Aires", "NOAA table", -34.6f, 0.0f, {});
    EXPECT_EQ(legendLines(buenosAires, 1).front(), "Add 1 hour for daylight savings time");
    EXPECT_EQ(legendLines(buenosAires, 12).front(), "Add 1 hour for daylight savings time");
    // Four lines means the daylight line is left out.
    EXPECT_EQ(legendLines(buenosAires, 5).size(), 4u);
    // The member legend gives the same lines as the free function for the same place.
    EXPECT_EQ(CandleTimes(buenosAires, 365, buildSunsetDayNumbers(266, 354, 365), noZoneEve).legendLines(1),
              legendLines(buenosAires, 1));
}

}  // namespace
}  // namespace almanac

namespace almanac {
namespace {

using namespace std::chrono;

// Skips zone-dependent tests when the system has no tz data for New York.
bool hasZones() { return !zoneFile("America/New_York", "/usr/share/zoneinfo").empty(); }

// The luach typed as 2025 (autumn 2025 to autumn 2026) for a location, and
// the slot of a civil date in it.
struct Luach2025 {
    AlmanacYear year = prepareAlmanacYear(2025, englishEdition);
    sys_days eve = sys_days{2025y / September / 22};  // Rosh Hashana 5786 is 23 September 2025
    // Slots count days from the eve, so 23 September 2025 is slot 1.
    int slot(year_month_day date) const { return static_cast<int>((sys_days{date} - eve).count()); }
};

TEST(ClockTimes, SummerTimeIsAddedFromTheMomentItIsInForce) {
    if (!hasZones()) GTEST_SKIP() << "tzdata not installed";
    const Luach2025 luach;
    ASSERT_EQ(luach.year.year.roshHashana(), (calendar::MonthDay{9, 23}));
    struct Case {
        Place location;
        year_month_day friday;
        int candleShift, havdalaShift;  // clock minus standard, Friday and the Saturday after
    };
    // The fields are the zone name, the candle minutes before sunset, and the havdala rule (empty
    // means the default).
    const ClockSettings newYorkClock{"America/New_York", 18, {}};
    const Case cases[] = {
        {stored("New York", "", 40.71f, -6.0f, newYorkClock), 2026y / March / 6, 0, 0},
        {stored("New York", "", 40.71f, -6.0f, newYorkClock), 2026y / March / 13, 60, 60},
        {stored("London", "", 51.51f, -3.0f, {"Europe/London", 18, {}}), 2026y / March / 27, 0, 0},
        {stored("London", "", 51.51f, -3.0f, {"Europe/London", 18, {}}), 2026y / April / 3, 60, 60},
        {stored("Jerusalem", "", 31.78f, -22.0f, {"Asia/Jerusalem", 40, {}}), 2026y / March / 20, 0, 0},
        {stored("Jerusalem", "", 31.78f, -22.0f, {"Asia/Jerusalem", 40, {}}), 2026y / March / 27, 60, 60},
        {stored("Buenos Aires", "", -34.6f, 54.0f, {"America/Argentina/Buenos_Aires", 18, {}}), 2026y / January / 2, 0,
         0},
        {stored("Sydney", "", -33.87f, 0.0f, {"Australia/Sydney", 18, {}}), 2026y / April / 3, 60, 60},
        {stored("Sydney", "", -33.87f, 0.0f, {"Australia/Sydney", 18, {}}), 2026y / April / 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location.name + " " + std::to_string(static_cast<unsigned>(c.friday.day())));
        // Buenos Aires keeps no summer time, so its legend says so.
        const bool keepsSummerTime = c.location.name != "Buenos Aires";
        EXPECT_EQ(candleTimesFor(luach.year, c.location).legendLines(1).front(),
                  clockTimesLine(c.location.clock, keepsSummerTime));
        Place standard = c.location;
        // With the zone cleared, the same place gives standard-time minutes. The difference is the
        // summer shift, either 0 or 60.
        standard.clock.zone.clear();
        const CandleTimes clock = candleTimesFor(luach.year, c.location);
        const CandleTimes plain = candleTimesFor(luach.year, standard);
        const int friday = luach.slot(c.friday);
        EXPECT_EQ(clock.candleLightingMinutes(friday) - plain.candleLightingMinutes(friday), c.candleShift);
        // The Saturday after the Friday is the next slot.
        EXPECT_EQ(clock.havdalaMinutes(friday + 1) - plain.havdalaMinutes(friday + 1), c.havdalaShift);
        // Candle minutes count from the sunset.
        const SunTables tables = loadSunTables(luach.year.civil.daysInCivilYear);
        // The day numbers are indexed by slot, the same way the candle times are built.
        const int dayNumber = buildSunsetDayNumbers(luach.year.civil.roshHashanaSlot, luach.year.year.yearLength,
                                                    luach.year.civil.daysInCivilYear)[static_cast<std::size_t>(friday)];
        EXPECT_EQ(plain.candleLightingMinutes(friday),
                  sunsetMinutes(tables, c.location.latitude, c.location.calibration->differential, dayNumber,
                                SunsetKind::Sunset) -
                      c.location.clock.candleMinutes);
    }
}

TEST(ClockTimes, MarkedSlotsFirstOthersWhenAsked) {
    if (!hasZones()) GTEST_SKIP() << "tzdata not installed";
    const Luach2025 luach;
    // Summer time in both halves of the year, and a havdala by minutes.
    for (const Place& place :
         {stored("New York", "", 40.71f, -6.0f, {"America/New_York", 18, {}}),
          stored("Sydney", "", -33.87f, 0.0f, {"Australia/Sydney", 22, HavdalaRule{defaultHavdalaDepression, 50}})}) {
        SCOPED_TRACE(place.name);
        const CandleTimes every = candleTimesFor(luach.year, place);
        const CandleTimes marked = candleTimesFor(luach.year, place, Slots::marked);
        // The bound is inclusive: slot 0 is the eve, so slot yearLength is the year's last day.
        for (int slot = 0; slot <= luach.year.year.yearLength; ++slot) {
            EXPECT_EQ(marked.candleLightingMinutes(slot), every.candleLightingMinutes(slot)) << slot;
            EXPECT_EQ(marked.havdalaMinutes(slot), every.havdalaMinutes(slot)) << slot;
        }
    }
}

TEST(ClockTimes, HavdalaByDegreesOrMinutes) {
    const Luach2025 luach;
    const int saturday = luach.slot(2026y / January / 3);
    Place place = stored("Here", "", 40.0f, 0.0f, {});
    const int sevenDegrees = candleTimesFor(luach.year, place).havdalaMinutes(saturday);
    // Adding the default candle minutes back recovers that Saturday's sunset.
    const int sunset = candleTimesFor(luach.year, place).candleLightingMinutes(saturday) + defaultCandleMinutes;
    place.clock.havdala = HavdalaRule{8.5f, std::nullopt};
    const int eightAndAHalf = candleTimesFor(luach.year, place).havdalaMinutes(saturday);
    EXPECT_GT(eightAndAHalf, sevenDegrees + 4) << "about 4 minutes a degree and a half later at 40 N";
    EXPECT_LT(eightAndAHalf, sevenDegrees + 12);
    // A fixed minute count overrides the depression: the sunset plus 72.
    place.clock.havdala = HavdalaRule{defaultHavdalaDepression, 72};
    EXPECT_EQ(candleTimesFor(luach.year, place).havdalaMinutes(saturday), sunset + 72);
    // A depression of 0 gives the sunset plus one minute.
    place.clock.havdala = HavdalaRule{0.0f, std::nullopt};
    EXPECT_EQ(candleTimesFor(luach.year, place).havdalaMinutes(saturday), sunset + 1) << "the sunset plus a minute";
}

TEST(Legend, SaysWhatTheTimesAre) {
    const Place newYork = stored("New York", "NOAA table", 40.71f, -6.0f, {"America/New_York", 18, {}});
    const std::vector<std::string> tail{
        "\xA1\xA1 = Light candles no later than this time",
        "\x9D = Havdala or Yom-Tov Candles not earlier than this time",
        "",
        "Times computed for New York only!      data entered by NOAA table",
    };
    auto expected = tail;
    expected.insert(expected.begin(), "Clock times for America/New_York, summer time included");
    // Every month alike: no month rule.
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(legendLines(newYork, month), expected) << month;

    Place own = newYork;
    // Rules that differ from the defaults each add a line after the zone line.
    own.clock.candleMinutes = 40;
    own.clock.havdala = HavdalaRule{8.5f, std::nullopt};
    expected = tail;
    expected.insert(expected.begin(),
                    {"Clock times for America/New_York, summer time included", "Candles lit 40 minutes before sunset",
                     "Havdala when the sun is 8.5 degrees below the horizon, plus a minute"});
    EXPECT_EQ(legendLines(own, 1), expected);

    // A zone without summer time says so.
    expected = tail;
    expected.insert(expected.begin(), "Clock times for America/New_York, which keeps no summer time");
    // The third argument false says the zone keeps no summer time.
    EXPECT_EQ(legendLines(newYork, 1, false), expected);

    // Without a zone: the month rule as before, then the rules that differ.
    own.clock = ClockSettings{"", 18, HavdalaRule{defaultHavdalaDepression, 72}};
    expected = tail;
    expected.insert(expected.begin(), {"Add 1 hour for daylight savings time", "Havdala 72 minutes after sunset"});
    EXPECT_EQ(legendLines(own, 6), expected);
    // Each legend line must fit in 79 characters.
    for (const auto& line : legendLines(own, 6)) EXPECT_LE(line.size(), 79u);
}

}  // namespace
}  // namespace almanac

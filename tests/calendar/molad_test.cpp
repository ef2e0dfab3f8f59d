#include "calendar/molad.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "month_names.h"

using namespace calendar;

// The first molad of the count: Sunday night, 11:11 and 6 parts ("BaHaRaD").
static_assert(moladOfPlace(1, 1) == Molad{sunday, 23, 11, 6});
static_assert(monthsBeforeYear(5785) - monthsBeforeYear(5784) == 13);
static_assert(isHebrewLeapYear(5784) && !isHebrewLeapYear(5785) && isHebrewLeapYear(5790));
// A year's Sabbaths are looped over directly; a view of a temporary would dangle.
template <class Sabbaths>
concept TakesAView = requires(Sabbaths&& found) {
    std::forward<Sabbaths>(found).all();
};
static_assert(TakesAView<const MevarchimSabbaths&> && !TakesAView<MevarchimSabbaths>);

namespace {
struct PublishedMolad {
    int hebrewYear;
    HebrewMonth month;
    Molad molad;
};
// From the Molad class of an independent calendar library.
constexpr PublishedMolad publishedMoladot[] = {
    {5787, HebrewMonth::tishri, {friday, 20, 59, 1}},
    {5786, HebrewMonth::nisan, {wednesday, 16, 34, 13}},
    {5785, HebrewMonth::tishri, {thursday, 3, 21, 13}},
    {5785, HebrewMonth::adar, {thursday, 19, 2, 0}},
    {5784, HebrewMonth::adar2, {sunday, 10, 13, 6}},
    {5779, HebrewMonth::adar1, {monday, 23, 57, 15}},
    {5662, HebrewMonth::tishri, {friday, 13, 49, 3}},
    // Just after midnight: the Sabbath that began on Friday evening.
    {5771, HebrewMonth::adar2, {sabbath, 0, 0, 7}},
    // Just before midnight: Wednesday on the clock, the Hebrew Thursday.
    {5775, HebrewMonth::adar, {wednesday, 23, 59, 2}},
};
}  // namespace

TEST(Molad, PublishedValues) {
    for (const auto& p : publishedMoladot) {
        SCOPED_TRACE(testing::Message() << p.hebrewYear << ' ' << test_text::monthName(p.month));
        const Molad m = moladOf(p.hebrewYear, p.month);
        EXPECT_EQ(m.weekday.number(), p.molad.weekday.number());
        EXPECT_EQ(m.hour, p.molad.hour);
        EXPECT_EQ(m.minute, p.molad.minute);
        EXPECT_EQ(m.chalakim, p.molad.chalakim);
    }
}

TEST(Molad, MonthsByNameAndByPlaceAgree) {
    for (const bool leap : {false, true}) {
        const int hebrewYear = leap ? 5784 : 5785;
        const MonthTable months = buildMonthTable(leap, leap ? 383 : 355);
        for (int place = 1; place <= months.monthCount; ++place) {
            SCOPED_TRACE(testing::Message() << hebrewYear << ' ' << test_text::monthName(months, place));
            EXPECT_EQ(placeInYear(months.nameOf(place), leap), place);
            EXPECT_EQ(moladOf(hebrewYear, months.nameOf(place)), moladOfPlace(hebrewYear, place));
        }
    }
    // Adar of a common year has no second; Adar in a leap year is its first.
    EXPECT_EQ(placeInYear(HebrewMonth::adar2, false), 6);
    EXPECT_EQ(placeInYear(HebrewMonth::adar1, false), 6);
    EXPECT_EQ(placeInYear(HebrewMonth::adar, true), 6);
}

TEST(Molad, ClockAroundMidnight) {
    const std::int64_t midnight = 3 * chalakimPerDay + eveningHours * chalakimPerHour;  // Wednesday 0:00
    EXPECT_EQ(moladAt(midnight), (Molad{wednesday, 0, 0, 0}));
    EXPECT_EQ(moladAt(midnight - 1), (Molad{tuesday, 23, 59, 17}));
    EXPECT_EQ(moladAt(midnight - eveningHours * chalakimPerHour), (Molad{tuesday, 18, 0, 0}));
    EXPECT_EQ(moladAt(midnight + chalakimPerMinute + 1), (Molad{wednesday, 0, 1, 1}));
    // The first Sabbath of the count ends at its 6 pm, the second Sunday begins.
    EXPECT_EQ(moladAt(7 * chalakimPerDay - 1), (Molad{sabbath, 17, 59, 17}));
    EXPECT_EQ(moladAt(7 * chalakimPerDay), (Molad{sabbath, 18, 0, 0}));
}

namespace {
// Rosh Hashana from the molad of Tishri, as days from the start of the count
// (day 0 = the first Sunday): a molad at noon or later moves it a day; so
// does a molad of a common year on Tuesday at 9 hours 204 parts or later
// (counted from 6 pm), and a molad on Monday at 15 hours 589 parts or later
// after a leap year; it never falls on Sunday, Wednesday or Friday.
std::int64_t roshHashanaByMolad(int hebrewYear) {
    const std::int64_t molad = moladChalakim(hebrewYear, 1);
    std::int64_t day = molad / chalakimPerDay;
    const std::int64_t parts = molad % chalakimPerDay;
    const auto weekdayOf = [](std::int64_t d) { return Weekday(static_cast<int>(d % daysInWeek) + 1); };
    if (parts >= 18 * chalakimPerHour ||
        (weekdayOf(day) == tuesday && parts >= 9 * chalakimPerHour + 204 && !isHebrewLeapYear(hebrewYear)) ||
        (weekdayOf(day) == monday && parts >= 15 * chalakimPerHour + 589 && isHebrewLeapYear(hebrewYear - 1)))
        ++day;
    const Weekday w = weekdayOf(day);
    if (w == sunday || w == wednesday || w == friday) ++day;
    return day;
}
}  // namespace

// The molad with the postponements gives the Rosh Hashana the Passover
// formula gives, for every year of the almanac's range.
TEST(Molad, RoshHashanaAgreesWithTheYear) {
    using namespace std::chrono;
    // 1 Tishri 5785 was Thursday, 3 October 2024.
    const std::int64_t offset = sys_days{2024y / October / 3}.time_since_epoch().count() - roshHashanaByMolad(5785);
    for (int civil = 1901; civil <= 2099; ++civil) {
        SCOPED_TRACE(civil);
        const HebrewYear year = computeYear(civil);
        const std::int64_t day = roshHashanaByMolad(year.hebrewYear);
        EXPECT_EQ(static_cast<int>(day % daysInWeek) + 1, year.roshHashanaWeekday.number());
        const year_month_day date{sys_days{days{day + offset}}};
        EXPECT_EQ(static_cast<int>(date.year()), civil);
        EXPECT_EQ(static_cast<unsigned>(date.month()), static_cast<unsigned>(year.roshHashanaMonth));
        EXPECT_EQ(static_cast<unsigned>(date.day()), static_cast<unsigned>(year.roshHashanaDay));
        EXPECT_EQ(roshHashanaByMolad(year.hebrewYear + 1) - day, year.yearLength);
        EXPECT_EQ(isHebrewLeapYear(year.hebrewYear), year.leap);
        EXPECT_EQ(monthsInHebrewYear(year.hebrewYear), year.monthCount);
    }
}

namespace {
struct Announced {
    HebrewMonth month;
    HebrewDate sabbath;  // the Sabbath that announces it
};
struct MevarchimYear {
    int civil;
    std::vector<Announced> announced;  // some of the year's, in order
};
// Worked out by hand from the weekday of Rosh Hashana and the months' lengths;
// the civil date of each Sabbath in its comment.
const MevarchimYear mevarchimYears[] = {
    // 5784, a leap year from Saturday 16 September 2023, Cheshvan and Kislev of 29 days.
    {2023,
     {{HebrewMonth::cheshvan, {1, 29}},  // 14 October: Rosh Chodesh Sunday and Monday
      {HebrewMonth::kislev, {2, 27}},    // 11 November: Rosh Chodesh Tuesday, after 29 days
      {HebrewMonth::adar1, {5, 24}},     // 3 February: Rosh Chodesh Friday (the 30th of Shvat)
      {HebrewMonth::adar2, {6, 29}},     // 9 March: Rosh Chodesh Sunday (the 30th of Adar 1)
      {HebrewMonth::nisan, {7, 27}}}},   // 6 April: Nisan begins Tuesday
    // 5785, a common year of 355 days from Thursday 3 October 2024.
    {2024,
     {{HebrewMonth::cheshvan, {1, 24}},  // 26 October: Rosh Chodesh Friday
      {HebrewMonth::kislev, {2, 29}},    // 30 November: Rosh Chodesh Sunday (the 30th of Cheshvan)
      {HebrewMonth::tevet, {3, 27}},     // 28 December: Rosh Chodesh Tuesday
      {HebrewMonth::nisan, {6, 29}},     // 29 March: Nisan begins Sunday after Adar's 29 days
      {HebrewMonth::iyar, {7, 28}}}},    // 26 April: Rosh Chodesh Monday
    // 5786, a common year of 354 days from Tuesday 23 September 2025.
    {2025,
     {{HebrewMonth::cheshvan, {1, 26}},  // 18 October
      {HebrewMonth::kislev, {2, 24}},    // 15 November: Kislev begins Friday
      {HebrewMonth::tevet, {3, 23}},     // 13 December: Rosh Chodesh on the Sabbath, 20 December
      {HebrewMonth::sivan, {8, 29}},     // 16 May: Sivan begins Sunday
      {HebrewMonth::elul, {11, 25}}}},   // 8 August: Rosh Chodesh Thursday (the 30th of Av)
};
}  // namespace

TEST(ShabbatMevarchim, WorkedYears) {
    for (const auto& y : mevarchimYears) {
        SCOPED_TRACE(y.civil);
        const HebrewYear year = computeYear(y.civil);
        const MonthTable months = buildMonthTable(year.leap, year.yearLength);
        const MevarchimSabbaths found = mevarchimSabbaths(year, months);
        for (const auto& a : y.announced) {
            SCOPED_TRACE(test_text::monthName(a.month));
            const int place = placeInYear(a.month, year.leap);
            ASSERT_GE(place, 2);
            const MevarchimSabbath& s = found.all()[static_cast<std::size_t>(place - 2)];
            EXPECT_EQ(s.month, a.month);
            EXPECT_EQ(s.place, place);
            EXPECT_EQ(s.slot, dayOfYear(months.length, a.sabbath.month, a.sabbath.day));
            EXPECT_EQ(s.molad, moladOf(year.hebrewYear, a.month));
        }
    }
}

// Every year of the range: one Sabbath for each month after Tishri, each a
// Sabbath from the 23rd to the 29th of the month before, none in Elul.
TEST(ShabbatMevarchim, EveryYearOfTheRange) {
    for (int civil = 1901; civil <= 2099; ++civil) {
        SCOPED_TRACE(civil);
        const HebrewYear year = computeYear(civil);
        const MonthTable months = buildMonthTable(year.leap, year.yearLength);
        const MevarchimSabbaths found = mevarchimSabbaths(year, months);
        ASSERT_EQ(found.count, months.monthCount - 1);
        for (const MevarchimSabbath& s : found.all()) {
            EXPECT_EQ(year.roshHashanaWeekday + (s.slot - 1), sabbath);
            const int monthStart = dayOfYear(months.length, s.place - 1, 1);
            EXPECT_GE(s.slot - monthStart + 1, 23);
            EXPECT_LE(s.slot - monthStart + 1, 29);
            EXPECT_EQ(s.month, months.nameOf(s.place));
        }
    }
}

// The national days of the Israel edition: their first years and their moves
// off the weekend, including the later laws for 5 Iyar on a Monday (from
// 5764) and 27 Nisan on a Sunday (from 5757).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "almanac_heb/israel_edition.h"
#include "plan/day_table.h"
#include "month_names.h"

namespace {

using almanac::DayEvents;
using enum almanac::Event;

// A day that is a Sabbath and carries no event: both event fields are none and the third field,
// the Sabbath flag, is true. 13 Adar 5750 is left like this once the Fast of Esther moves off it.
constexpr DayEvents sabbathOnly{none, none, true};

// Index 0 is empty so that weekday numbers 1 (Sunday) to 7 (Saturday) index the names directly.
constexpr std::array<std::string_view, 8> weekdayNames{"", "SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// Members are initialized in declaration order, and that order is needed: months is built from
// year, and days from both. Reordering the fields would read members before they are built.
struct PlacedYear {
    calendar::HebrewYear year;
    calendar::MonthTable months;
    almanac::DayTable days;

    explicit PlacedYear(int civilYear)
        : year(calendar::computeYear(civilYear)),
          months(calendar::buildMonthTable(year.leap, year.yearLength)),
          days(almanac::placeEvents(year, months, civilYear, almanac_heb::israelEdition)) {}

    // Slot 1 is Rosh Hashana, so slot 1 gives its weekday, and each later slot adds slot − 1 days
    // to it. The number returned indexes weekdayNames.
    int weekdayOf(int slot) const { return (year.roshHashanaWeekday + (slot - 1)).number(); }
    // Builds the "MONTH DAY WEEKDAY" text that the cases compare, e.g. "IYAR 5 WED" for a slot on
    // 5 Iyar that falls on a Wednesday.
    std::string dateOf(int slot) const {
        const calendar::HebrewDate date = days[slot].date;
        return std::string(test_text::monthName(months, date.month)) + " " + std::to_string(date.day) + " " +
               std::string(weekdayNames[static_cast<std::size_t>(weekdayOf(slot))]);
    }
    // Every day that shows this name alone (a Sabbath or not).
    std::vector<std::string> daysWith(almanac::Event event) const {
        std::vector<std::string> found;
        // Equality with DayEvents{event} holds only when that event is the first and there is no
        // second one. Slots run in year order, so the expected vectors list dates from Tishri on.
        for (int slot = 1; slot <= year.yearLength; ++slot)
            if (days[slot].events.weekday() == DayEvents{event}) found.push_back(dateOf(slot));
        return found;
    }
    // Returns the events of the first slot whose date text starts with the prefix, so "TISHRI 23"
    // matches whatever the weekday is. Because slots are scanned in order, "NISAN 2" finds the 2nd
    // before the 20th. It returns nullopt when no slot matches.
    std::optional<DayEvents> eventsOn(std::string_view date) const {
        for (int slot = 1; slot <= year.yearLength; ++slot)
            if (dateOf(slot).starts_with(date)) return days[slot].events;
        return std::nullopt;
    }
};

using Days = std::vector<std::string>;

// An empty vector means the day is not placed at all in that civil year. For example, 1947 has
// none of the four days, and Jerusalem's day first appears in 1967.
TEST(NationalDays, FirstYearsShown) {
    struct Case {
        int civilYear;
        Days independence, memorial, holocaust, jerusalem;
    };
    const Case cases[] = {
        {1947, {}, {}, {}, {}},
        {1948, {"IYAR 5 WED"}, {}, {}, {}},
        {1949, {"IYAR 3 THU"}, {"IYAR 2 WED"}, {"NISAN 26 THU"}, {}},
        {1966, {"IYAR 5 MON"}, {"IYAR 4 SUN"}, {"NISAN 27 SUN"}, {}},
        {1967, {"IYAR 4 THU"}, {"IYAR 3 WED"}, {"NISAN 27 THU"}, {"IYAR 28 SUN"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.civilYear);
        const PlacedYear placed(c.civilYear);
        EXPECT_EQ(placed.daysWith(independenceDay), c.independence);
        EXPECT_EQ(placed.daysWith(memorialDay), c.memorial);
        EXPECT_EQ(placed.daysWith(holocaustDay), c.holocaust);
        EXPECT_EQ(placed.daysWith(jerusalemDay), c.jerusalem);
    }
}

// In every case the memorial day falls on the day before independence day, whether they stay on 5
// and 4 Iyar or move.
TEST(NationalDays, IyarFiveOffTheWeekend) {
    struct Case {
        int civilYear;
        const char* why;
        Days independence, memorial;
        const char* emptyDay;  // a day left without its national day
    };
    const Case cases[] = {
        {2000, "5 Iyar 5761 on a Sabbath", {"IYAR 3 THU"}, {"IYAR 2 WED"}, "IYAR 4 FRI"},
        {2011, "5 Iyar 5772 on a Friday", {"IYAR 4 THU"}, {"IYAR 3 WED"}, "IYAR 5 FRI"},
        {1996, "5 Iyar 5757 on a Monday, before the law", {"IYAR 5 MON"}, {"IYAR 4 SUN"}, "IYAR 6 TUE"},
        {2003, "5 Iyar 5764 on a Monday, the law's first year", {"IYAR 6 TUE"}, {"IYAR 5 MON"}, "IYAR 4 SUN"},
        {2009, "5 Iyar 5770 on a Monday", {"IYAR 6 TUE"}, {"IYAR 5 MON"}, "IYAR 4 SUN"},
        {2001, "5 Iyar 5762 on a Wednesday", {"IYAR 5 WED"}, {"IYAR 4 TUE"}, "IYAR 6 THU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const PlacedYear placed(c.civilYear);
        EXPECT_EQ(placed.daysWith(independenceDay), c.independence);
        EXPECT_EQ(placed.daysWith(memorialDay), c.memorial);
        // Empty, on a Sabbath or not.
        EXPECT_EQ(placed.eventsOn(c.emptyDay)->weekday(), DayEvents{}) << c.emptyDay;
    }
}

// The empty day is compared whole, not through weekday(), so it must also lack the Sabbath flag.
// None of these dates is a Sabbath.
TEST(NationalDays, NisanTwentySevenOffFridayAndSunday) {
    struct Case {
        int civilYear;
        const char* why;
        Days holocaust;
        const char* emptyDay;
    };
    const Case cases[] = {
        {2000, "27 Nisan 5761 on a Friday", {"NISAN 26 THU"}, "NISAN 27 FRI"},
        {1989, "27 Nisan 5750 on a Sunday, before the law", {"NISAN 27 SUN"}, "NISAN 28 MON"},
        {1992, "27 Nisan 5753 on a Sunday, the last before the law", {"NISAN 27 SUN"}, "NISAN 28 MON"},
        {1996, "27 Nisan 5757 on a Sunday, the law's first year", {"NISAN 28 MON"}, "NISAN 27 SUN"},
        {2003, "27 Nisan 5764 on a Sunday", {"NISAN 28 MON"}, "NISAN 27 SUN"},
        {2001, "27 Nisan 5762 on a Tuesday", {"NISAN 27 TUE"}, "NISAN 28 WED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const PlacedYear placed(c.civilYear);
        EXPECT_EQ(placed.daysWith(holocaustDay), c.holocaust);
        EXPECT_EQ(placed.eventsOn(c.emptyDay), DayEvents{}) << c.emptyDay;
    }
}

TEST(IsraelPlacement, FastsAndPurimOffTheSabbath) {
    // 5750 (civil 1989): 13 Adar on a Sabbath, the Fast of Esther on Thursday 11 Adar.
    const PlacedYear y5750(1989);
    EXPECT_EQ(y5750.daysWith(esther), Days{"ADAR 11 THU"});
    EXPECT_EQ(y5750.eventsOn("ADAR 13 SAT"), sabbathOnly);
    // 5728 (civil 1967): 9 Av on a Sabbath; the fast on Sunday 10 Av, the
    // Sabbath with the night of Eicha, 8 Av empty.
    const PlacedYear y5728(1967);
    EXPECT_EQ(y5728.daysWith(tishaBav), Days{"AV 10 SUN"});
    EXPECT_EQ(y5728.eventsOn("AV 9 SAT"), (DayEvents{echaNight, none, true}));
    EXPECT_EQ(y5728.eventsOn("AV 8 FRI"), DayEvents{});
}

// 5750 in the Israel edition: Shmini Atzeret and Simchat Torah share 22 Tishri, which is a
// Sabbath. 23 Tishri, 22 Nisan and 7 Sivan carry nothing, and the seventh day of Pesach falls on a
// weekday without the Sabbath flag.
TEST(IsraelPlacement, OneDayFestivals) {
    const PlacedYear placed(1989);
    EXPECT_EQ(placed.eventsOn("TISHRI 22 SAT"), (DayEvents{shminiAtzeret, simchatTorah, true}));
    EXPECT_EQ(placed.eventsOn("TISHRI 23"), DayEvents{});
    EXPECT_EQ(placed.eventsOn("NISAN 21"), DayEvents{seventhDayOfPesach});
    EXPECT_EQ(placed.eventsOn("NISAN 22"), DayEvents{});
    EXPECT_EQ(placed.eventsOn("SIVAN 7"), DayEvents{});
}

}  // namespace

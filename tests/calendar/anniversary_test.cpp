// Hebrew anniversaries: the days a later year may lack, for a yahrzeit and
// for a birthday, and the day an event after sunset belongs to.
#include "calendar/anniversary.h"

#include <gtest/gtest.h>

#include "calendar/date_words.h"

using namespace calendar;
using enum HebrewMonth;

namespace {
// Lengths: 5783 355, 5784 383, 5785 355, 5786 354, 5787 385, 5788 355,
// 5789 354, 5790 383. Cheshvan has 30 days in the years of 355 and 385,
// Kislev 29 in those of 353 and 383.
std::string text(const std::optional<FullHebrewDate>& date) { return date ? hebrewDateEnglish(*date) : "none"; }
}  // namespace

// Pins the year lengths the cases below depend on, so a wrong length fails here first.
TEST(Anniversary, YearShapesTheCasesStandOn) {
    const int lengths[] = {355, 383, 355, 354, 385, 355, 354, 383};
    // Subtracting 5783 maps the first year of the range to index 0.
    for (int year = 5783; year <= 5790; ++year) EXPECT_EQ(hebrewYearShape(year).length, lengths[year - 5783]) << year;
}

// Cases are grouped by the original date. For a 30th of Cheshvan or Kislev, a yahrzeit depends on
// whether the first anniversary year had that 30th, while a birthday just moves on to the next
// month's 1st.
TEST(Anniversary, YahrzeitAndBirthdayRules) {
    const struct {
        AnniversaryKind kind;
        // The Hebrew date of the event itself; its year is the year of birth or death.
        FullHebrewDate original;
        // The Hebrew year whose anniversary is asked for.
        int year;
        const char* expected;
        // Printed on failure to name the rule being checked.
        const char* why;
    } cases[] = {
        {AnniversaryKind::yahrzeit, {5780, tishri, 10}, 5787, "10 Tishri 5787", "an ordinary day"},
        {AnniversaryKind::yahrzeit, {5780, tishri, 10}, 5780, "none", "no yahrzeit in the year of death"},
        {AnniversaryKind::birthday, {5780, tishri, 10}, 5780, "10 Tishri 5780", "the birth itself in its year"},
        {AnniversaryKind::birthday, {5780, tishri, 10}, 5779, "none", "nothing before the birth"},
        // Adar
        {AnniversaryKind::yahrzeit,
         {5785, adar, 7},
         5790,
         "7 Adar I 5790",
         "common Adar: the first Adar of a leap year"},
        {AnniversaryKind::birthday,
         {5785, adar, 7},
         5790,
         "7 Adar II 5790",
         "common Adar: the last Adar for a birthday"},
        {AnniversaryKind::yahrzeit, {5784, adar2, 7}, 5785, "7 Adar 5785", "Adar II: Adar of a common year"},
        {AnniversaryKind::yahrzeit, {5784, adar2, 7}, 5787, "7 Adar II 5787", "Adar II: Adar II of a leap year"},
        {AnniversaryKind::birthday, {5784, adar2, 7}, 5787, "7 Adar II 5787", "Adar II: Adar II of a leap year"},
        {AnniversaryKind::yahrzeit, {5784, adar1, 7}, 5785, "7 Adar 5785", "Adar I: Adar of a common year"},
        {AnniversaryKind::birthday, {5784, adar1, 7}, 5787, "7 Adar I 5787", "Adar I: Adar I of a leap year"},
        {AnniversaryKind::yahrzeit, {5774, adar1, 30}, 5780, "30 Shvat 5780", "30 Adar I: the last day of Shvat"},
        {AnniversaryKind::birthday, {5774, adar1, 30}, 5780, "1 Nisan 5780", "30 Adar I: the day after, 1 Nisan"},
        {AnniversaryKind::yahrzeit, {5774, adar1, 30}, 5784, "30 Adar I 5784", "30 Adar I in a leap year"},
        // 30 Cheshvan 5785, whose first anniversary year 5786 lacks the 30th: the month's last day ever after.
        {AnniversaryKind::yahrzeit,
         {5785, cheshvan, 30},
         5786,
         "29 Cheshvan 5786",
         "first anniversary without the 30th"},
        {AnniversaryKind::yahrzeit, {5785, cheshvan, 30}, 5787, "30 Cheshvan 5787", "the month's last day is the 30th"},
        {AnniversaryKind::yahrzeit, {5785, cheshvan, 30}, 5789, "29 Cheshvan 5789", "the month's last day is the 29th"},
        {AnniversaryKind::birthday, {5785, cheshvan, 30}, 5786, "1 Kislev 5786", "a birthday moves on to 1 Kislev"},
        {AnniversaryKind::birthday, {5785, cheshvan, 30}, 5787, "30 Cheshvan 5787", "a birthday on the 30th"},
        // 30 Cheshvan 5787, whose first anniversary year 5788 has the 30th.
        {AnniversaryKind::yahrzeit, {5787, cheshvan, 30}, 5788, "30 Cheshvan 5788", "first anniversary had the 30th"},
        {AnniversaryKind::yahrzeit, {5787, cheshvan, 30}, 5789, "1 Kislev 5789", "then 1 Kislev without it"},
        // 30 Kislev 5783, whose first anniversary year 5784 lacks the 30th.
        {AnniversaryKind::yahrzeit, {5783, kislev, 30}, 5784, "29 Kislev 5784", "first anniversary without the 30th"},
        {AnniversaryKind::yahrzeit, {5783, kislev, 30}, 5785, "30 Kislev 5785", "the month's last day is the 30th"},
        {AnniversaryKind::yahrzeit, {5783, kislev, 30}, 5790, "29 Kislev 5790", "the month's last day is the 29th"},
        {AnniversaryKind::birthday, {5783, kislev, 30}, 5784, "1 Tevet 5784", "a birthday moves on to 1 Tevet"},
        // 30 Kislev 5785, whose first anniversary year 5786 has the 30th.
        {AnniversaryKind::yahrzeit, {5785, kislev, 30}, 5787, "30 Kislev 5787", "first anniversary had the 30th"},
        {AnniversaryKind::yahrzeit, {5785, kislev, 30}, 5790, "1 Tevet 5790", "then 1 Tevet without it"},
        {AnniversaryKind::anniversary, {5785, kislev, 30}, 5790, "1 Tevet 5790", "a wedding as a birthday"},
    };
    // text turns an empty optional into "none", so a missing anniversary and a wrong date compare
    // alike as strings. For example, 30 Cheshvan 5785 as a yahrzeit is 29 Cheshvan in 5786, a
    // 354-day year. 30 Cheshvan 5787 had its 30th in 5788, a 355-day year, so in 5789, a 354-day
    // year, it goes to 1 Kislev.
    for (const auto& c : cases) EXPECT_EQ(text(anniversaryIn(c.kind, c.original, c.year)), c.expected) << c.why;
}

TEST(Anniversary, AfterSunsetIsTheNextHebrewDay) {
    // Only the Hebrew day moves with after-sunset; the civil date passed in is 3 October 2026 in
    // both calls.
    EXPECT_EQ(hebrewDateOfEvent({2026, 10, 3}, false), (FullHebrewDate{5787, tishri, 22}));
    EXPECT_EQ(hebrewDateOfEvent({2026, 10, 3}, true), (FullHebrewDate{5787, tishri, 23}));
    // Across the end of a Hebrew year.
    EXPECT_EQ(hebrewDateOfEvent({2026, 9, 11}, true), (FullHebrewDate{5787, tishri, 1}));
    // An impossible civil date gives no Hebrew date, with or without after-sunset.
    EXPECT_FALSE(hebrewDateOfEvent({2026, 2, 30}, true));
}

// converter --yahrzeit: the next yahrzeits of a day of death from a given
// day, and the command line's refusals.
#include "converter/yahrzeit_list.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using calendar::HebrewMonth;
using std::chrono::sys_days;

// Gives expected civil days as plain year, month and day numbers instead of chrono expressions.
sys_days day(int year, unsigned month, unsigned dayOfMonth) {
    return sys_days{std::chrono::year{year} / month / dayOfMonth};
}

TEST(Yahrzeits, CountFromTheDayTheListIsMade) {
    // 15 Adar 5758 (12 March 1998 after sunset): in Adar I of a leap year.
    const calendar::FullHebrewDate death{5758, HebrewMonth::adar, 15};
    const auto found = converter::nextYahrzeits(death, day(2026, 12, 11));
    ASSERT_EQ(found.size(), 10u);
    EXPECT_EQ(found.front().hebrew, (calendar::FullHebrewDate{5787, HebrewMonth::adar1, 15}));
    EXPECT_EQ(found.front().civil, day(2027, 2, 22));
    EXPECT_EQ(found.back().hebrew, (calendar::FullHebrewDate{5796, HebrewMonth::adar, 15}));
    // On the day itself the list starts with it; a day later, with the next year's.
    EXPECT_EQ(converter::nextYahrzeits(death, day(2027, 2, 22), 1).front().civil, day(2027, 2, 22));
    // The day after the 5787 yahrzeit, the first entry moves on to Hebrew year 5788.
    EXPECT_EQ(converter::nextYahrzeits(death, day(2027, 2, 23), 1).front().hebrew.year, 5788);
    // Near the end of the dated years fewer are left.
    EXPECT_EQ(converter::nextYahrzeits(death, day(2096, 1, 1)).size(), 5u);  // 5856..5860
}

TEST(Yahrzeits, TheListInEnglish) {
    // The boolean says the death was after sunset, which moves the Hebrew date one day on, here to
    // 15 Adar.
    const std::string list =
        converter::yahrzeitList({1998, 3, 12}, true, day(2026, 12, 11), converter::englishYahrzeitWords);
    EXPECT_TRUE(
        list.starts_with("Yahrzeits of a death on MARCH 12, 1998 after sunset (15 ADAR 5758), "
                         "from DECEMBER 11, 2026:\n"
                         "  15 ADAR I 5787  Monday, FEBRUARY 22, 2027\n"
                         "  15 ADAR 5788    Monday, MARCH 13, 2028\n"))
        << list;
    EXPECT_TRUE(list.ends_with("  15 ADAR 5796    Friday, MARCH 14, 2036\n")) << list;
    // Eleven newlines: one heading line plus the ten yahrzeit lines.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 11);
    // The same day before sunset is 14 Adar.
    EXPECT_TRUE(converter::yahrzeitList({1998, 3, 12}, false, day(2026, 12, 11), converter::englishYahrzeitWords)
                    .starts_with("Yahrzeits of a death on MARCH 12, 1998 (14 ADAR 5758)"));
}

TEST(Yahrzeits, CommandLine) {
    converter::YahrzeitRequest request;
    const console::Option option = converter::yahrzeitOption(request);
    // take returns the refusal text for an operand, so the lambda gives back the message directly.
    const auto refusal = [&](std::string_view text) { return option.take({text}); };
    // An impossible day such as February 30 gets the same refusal as text in the wrong layout.
    EXPECT_EQ(refusal("1998-02-30"), "--yahrzeit \"1998-02-30\": a day of the calendar, YYYY-MM-DD");
    EXPECT_EQ(refusal("12.3.1998"), "--yahrzeit \"12.3.1998\": a day of the calendar, YYYY-MM-DD");
    // A real date outside the dated range gets its own refusal, naming both civil limits and the
    // Hebrew years 5344 to 5860.
    EXPECT_EQ(refusal("1500-01-01"),
              "--yahrzeit \"1500-01-01\": a day from 1583-09-17 to 2100-02-27 (Hebrew years 5344 to 5860)");
    // After three refusals the request still holds no death date.
    EXPECT_FALSE(request.death);

    // Each row gives whether a death date was given, the remaining operands, the expected status
    // and the expected messages. An empty optional is expected when nothing but the dialog is
    // asked for.
    const struct {
        bool date;
        std::vector<std::string> operands;
        std::optional<int> status;
        std::string message;
    } cases[] = {
        {false, {}, std::nullopt, ""},  // the dialog
        {false, {"after-sunset"}, 2, "converter: \"after-sunset\" goes with --yahrzeit DATE\n"},
        {true, {"before-sunset"}, 2, "converter: after DATE only after-sunset, not \"before-sunset\"\n"},
        {true, {"after-sunset", "x"}, 2, "converter: after DATE only after-sunset, not \"x\"\n"},
    };
    for (const auto& c : cases) {
        // A fresh request for each row, so a date set in one row cannot carry into the next.
        converter::YahrzeitRequest asked;
        if (c.date) asked.death = calendar::CivilDate{1998, 3, 12};
        std::ostringstream messages;
        EXPECT_EQ(
            converter::runYahrzeits("converter", asked, c.operands, converter::englishYahrzeitWords, -1, messages),
            c.status);
        EXPECT_EQ(messages.str(), c.message);
    }
}

}  // namespace

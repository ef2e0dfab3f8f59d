// Reading the file of anniversaries: the entries of good lines, and the
// number and cause of every bad one.
#include "anniversaries/list_file.h"

#include <gtest/gtest.h>

using namespace anniversaries;
using calendar::AnniversaryKind;
using calendar::FullHebrewDate;
using enum calendar::HebrewMonth;

TEST(ListFile, EntriesWithCommentsBlankLinesAndWindowsMarks) {
    const ListFile file = readListFile(
        "\xEF\xBB\xBF# family\n"
        "\n"
        "1998-03-12 after-sunset yahrzeit Miriam bat Sarah\r\n"
        "   \t\n"
        "  2001-11-30\tbirthday\t  David  ben Moshe  \n"
        "2010-06-20 anniversary מרים ודוד");  // no newline at the end
    ASSERT_TRUE(file.faults.empty());
    // ASSERT rather than EXPECT, since the checks below index entries 0 to 2.
    ASSERT_EQ(file.entries.size(), 3u);
    // With after-sunset the civil day 12 March 1998 is given the next Hebrew day, so the entry
    // holds 15 Adar 5758.
    EXPECT_EQ(
        file.entries[0],
        (Entry{3, {1998, 3, 12}, true, AnniversaryKind::yahrzeit, "Miriam bat Sarah", FullHebrewDate{5758, adar, 15}}));
    // Tabs separate the fields as spaces do, and the spaces around the name are trimmed, yet the
    // two spaces inside it are kept. Without after-sunset the entry holds the civil day's own
    // Hebrew date.
    EXPECT_EQ(file.entries[1], (Entry{5,
                                      {2001, 11, 30},
                                      false,
                                      AnniversaryKind::birthday,
                                      "David  ben Moshe",
                                      FullHebrewDate{5762, kislev, 15}}));
    EXPECT_EQ(file.entries[2].line, 6);
    EXPECT_EQ(file.entries[2].kind, AnniversaryKind::anniversary);
    EXPECT_EQ(file.entries[2].name, "מרים ודוד");
    // kindWord gives back the word the file uses for a kind.
    EXPECT_EQ(kindWord(AnniversaryKind::anniversary), "anniversary");
}

// Each case breaks one rule and yields one fault. The date must be zero-padded YYYY-MM-DD, the
// kind is matched case-sensitively, and after-sunset alone is not taken as a kind.
TEST(ListFile, EachBadLineByNumberAndCause) {
    const struct {
        const char* line;
        const char* cause;
    } cases[] = {
        {"12.3.1998 yahrzeit Miriam", "\"12.3.1998\" is not a date written YYYY-MM-DD"},
        {"1998-3-12 yahrzeit Miriam", "\"1998-3-12\" is not a date written YYYY-MM-DD"},
        {"1998-02-30 yahrzeit Miriam", "1998-02-30 is not a day of the calendar"},
        {"1998-13-01 yahrzeit Miriam", "1998-13-01 is not a day of the calendar"},
        {"1998-03-12", "the kind is missing: yahrzeit, birthday or anniversary"},
        {"1998-03-12 after-sunset", "the kind is missing: yahrzeit, birthday or anniversary"},
        {"1998-03-12 Yahrzeit Miriam", "\"Yahrzeit\" is not a kind: yahrzeit, birthday or anniversary"},
        {"1998-03-12 yahrzeit after-sunset Miriam", "after-sunset goes before the kind"},
        {"1998-03-12 birthday   ", "the name is missing"},
        {"1998-03-12 birthday Mir\x1b[2Jiam", "a control character in the name"},
        {"1998-03-12 birthday Mir\xc2\x85iam", "a control character in the name"},
        {"1998-03-12 birthday Miriam\tbat Sarah", "a control character in the name"},
        {"1998-03-12 birthday Mir\xe9iam", "the name is not UTF-8"},
        {"1998-03-12 birthday Mir\xc0\xafiam", "the name is not UTF-8"},
        {"1998-03-12 birthday Miriam\xd7", "the name is not UTF-8"},
        {"1500-03-12 yahrzeit Miriam", "1500-03-12 is outside the years the calendar can date"},
        {"2100-10-03 after-sunset yahrzeit Miriam", "2100-10-03 is outside the years the calendar can date"},
    };
    // A good first line shows that entries and faults come from the same read, and it shifts each
    // bad line to number i + 2.
    std::string text = "2000-01-01 birthday Good\n";
    for (const auto& c : cases) text += std::string(c.line) + "\n";
    const ListFile file = readListFile(text);
    EXPECT_EQ(file.entries.size(), 1u);
    // The last case is the last dated day, but after-sunset carries it to the next Hebrew day,
    // which lies outside the range.
    ASSERT_EQ(file.faults.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(file.faults[i].line, static_cast<int>(i) + 2) << cases[i].line;
        EXPECT_EQ(file.faults[i].cause, cases[i].cause) << cases[i].line;
    }
}

// An empty text yields neither entries nor faults, so it is not reported as a line lacking a date.
TEST(ListFile, AnEmptyFileHasNothing) {
    const ListFile file = readListFile("");
    EXPECT_TRUE(file.entries.empty());
    EXPECT_TRUE(file.faults.empty());
}

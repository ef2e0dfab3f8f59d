/*
 * Checks how values are made fit for a message: shownValue quotes a value and escapes what a
 * terminal would act on, shownText cuts long text at 80 characters, and BadLineTally limits how
 * many bad lines are reported.
 */
#include "files/shown_value.h"

#include <gtest/gtest.h>

#include <string>

// UTF-8 letters are kept, but a C1 control, two bytes in UTF-8, is shown as the single \x9b, and
// invalid bytes and DEL show their value in hex.
TEST(ShownValue, EscapesWhatATerminalWouldObey) {
    struct Case {
        std::string value;
        const char* shown;
        const char* why;
    };
    const Case cases[] = {
        {"America/New_York", "\"America/New_York\"", "a plain value stays as it is"},
        {"Europe/\x1b]0;owned\x07Paris", "\"Europe/\\e]0;owned\\x07Paris\"", "an escape sequence is shown, not obeyed"},
        {"a\tb\r\nc", "\"a\\tb\\r\\nc\"", "line breaks cannot forge a second message line"},
        {"say \"hi\" \\ there", "\"say \\\"hi\\\" \\\\ there\"", "quotes and backslashes are escaped"},
        {"Tel Aviv–Yafo ירושלים", "\"Tel Aviv–Yafo ירושלים\"", "UTF-8 letters are kept"},
        {"\xc2\x9b"
         "31m",
         "\"\\x9b31m\"", "a C1 control (CSI) in UTF-8 is escaped"},
        {"\xff\xfe", "\"\\xff\\xfe\"", "bytes that are no UTF-8 are shown by value"},
        {"\x7f", "\"\\x7f\"", "DEL is a control"},
    };
    for (const auto& c : cases) EXPECT_EQ(files::shownValue(c.value), c.shown) << c.why;
    // shownText neither quotes the text nor escapes its double quotes.
    EXPECT_EQ(files::shownText("a \"b\""), "a \"b\"");
}

TEST(ShownValue, LongValuesAreCutAtEightyCharacters) {
    // Characters are counted: 100 two-byte letters are cut to 80, that is 160 bytes, before the
    // ellipsis.
    const std::string shown = files::shownText(std::string(8'000'000, 'x'));
    EXPECT_EQ(shown, std::string(80, 'x') + "…");
    EXPECT_EQ(files::shownText(std::string(80, 'x')), std::string(80, 'x')) << "exactly 80 is not cut";
    std::string hebrew;
    for (int i = 0; i < 100; ++i) hebrew += "א";
    std::string eighty;
    for (int i = 0; i < 80; ++i) eighty += "א";
    EXPECT_EQ(files::shownText(hebrew), eighty + "…") << "characters are counted, not bytes";
}

TEST(ShownValue, BadLinesReportFiveThenACount) {
    files::BadLineTally tally;
    int reported = 0;
    // report returns true only for the first five calls; rest names the others, 100000 - 5 =
    // 99995, and is empty when none were held back.
    for (int line = 0; line < 100'000; ++line) reported += tally.report();
    EXPECT_EQ(reported, 5);
    EXPECT_EQ(tally.rest(), "and 99995 more bad lines");
    files::BadLineTally few;
    few.report();
    EXPECT_EQ(few.rest(), "");
}

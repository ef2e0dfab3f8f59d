// Printer text read as pages of lines, and what is refused as not UTF-8 text.
#include <gtest/gtest.h>

#include "pdf/pdf.h"

namespace {

using pdf::Page;

TEST(ReadPages, LineEndsAndFormFeeds) {
    struct Case {
        const char* name;
        std::string_view text;
        std::vector<Page> pages;
    };
    const Case cases[] = {
        {"CR LF lines, a form-feed line ends each page", "a\r\nb\r\n\f\r\nc\r\n\f\r\n", {{U"a", U"b"}, {U"c"}}},
        {"LF lines", "a\n\f\nb\n\f\n", {{U"a"}, {U"b"}}},
        {"empty lines stay on their page", "\r\n\r\nx\r\n\f\r\n", {{U"", U"", U"x"}}},
        {"whole lines after the last form feed are a page", "a\r\n\f\r\nb\r\nc\r\n", {{U"a"}, {U"b", U"c"}}},
        {"a text without a form feed is one page", "a\r\nb", {{U"a", U"b"}}},
        {"empty lines after the last form feed are not", "a\r\n\f\r\n\r\n\r\n", {{U"a"}}},
        {"a form feed inside a line is no page end", "a\fb\r\n", {{U"a\fb"}}},
        {"box drawing, Hebrew and a tab", "│ אב\tx │\n", {{U"│ אב\tx │"}}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pages = pdf::readPages(c.text);
        ASSERT_TRUE(pages);
        EXPECT_EQ(*pages, c.pages);
    }
}

TEST(ReadPages, RefusesWhatIsNotUtf8Text) {
    using namespace std::string_view_literals;
    const std::string_view refused[] = {
        "\xFF\xFE"sv,          // no UTF-8 at all
        "a\x80"sv,             // a lone continuation byte
        "\xC3"sv,              // cut short
        "\xE2\x94"sv,          // cut short in a three-byte form
        "\xC0\xAF"sv,          // overlong
        "\xED\xA0\x80"sv,      // a surrogate
        "\xF4\x90\x80\x80"sv,  // beyond U+10FFFF
        "a\0b\n"sv,            // NUL: a binary file
        "\x1B[1m\n"sv,         // an escape sequence
        "\xC2\x85\n"sv,        // a C1 control
    };
    for (const std::string_view text : refused) EXPECT_FALSE(pdf::readPages(text)) << testing::PrintToString(text);
}

}  // namespace

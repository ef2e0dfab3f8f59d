#include "console/code_page.h"

#include <gtest/gtest.h>

#include "console/transcript.h"

using namespace console;

TEST(CodePage, GlyphsNotControlCodes) {
    EXPECT_EQ(toUtf8(CodePage::pc437, "\x1b\x01\x7f"), "\u2190\u263A\u2302");
    EXPECT_EQ(toUtf8(CodePage::pc437, "\xC4\xB3\xDA\xA1\x9D"), "\u2500\u2502\u250C\u00ED\u00A5");
    EXPECT_EQ(toUtf8(CodePage::pc862, "\x80\x8B\x9A\x9D"), "\u05D0\u05DB\u05EA\u00A5");
    EXPECT_EQ(toUtf8(CodePage::pc437, "\x80"), "\u00C7");
}

TEST(CodePage, RoundTripOfEveryByte) {
    for (auto page : {CodePage::pc437, CodePage::pc862})
        for (int b = 0x20; b < 256; ++b) EXPECT_EQ(fromUnicode(page, toUnicode(page, static_cast<std::uint8_t>(b))), b);
    EXPECT_FALSE(fromUnicode(CodePage::pc437, U'\u05D0'));
}

TEST(CodePage, Utf8Decoding) {
    Utf8Decoder d;
    std::u32string out;
    for (unsigned char c : std::string("a\u05DB\u2500")) {
        if (auto cp = d.feed(c)) out += *cp;
    }
    EXPECT_EQ(out, U"a\u05DB\u2500");
}

TEST(CodePage, PrinterKeepsLineEndsAndFormFeeds) {
    EXPECT_EQ(printerTextUtf8(CodePage::pc437, "\xC4\r\n\f"), "\u2500\r\n\f");
}

// Every byte between plain ASCII neighbours: the ready UTF-8 sequences agree
// with the glyphs, and the printer keeps only CR, LF and form feed as they are.
TEST(CodePage, EveryByteInARunAsItsGlyph) {
    for (auto page : {CodePage::pc437, CodePage::pc862})
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            std::string glyph;
            appendUtf8(glyph, toUnicode(page, static_cast<std::uint8_t>(b)));
            EXPECT_EQ(toUtf8(page, std::string("ab") + byte + "cd"), "ab" + glyph + "cd") << b;
            const bool kept = byte == '\r' || byte == '\n' || byte == '\f';
            EXPECT_EQ(printerTextUtf8(page, std::string("ab") + byte + byte + "c"),
                      "ab" + (kept ? std::string(2, byte) : glyph + glyph) + "c")
                << b;
        }
}

// Texts longer than a word of eight bytes, each byte at every place in a run
// of plain letters and before and after a line end: the same as glyph after
// glyph, on the screen and on the printer.
TEST(CodePage, EveryByteAtEveryPlaceOfALongerText) {
    const auto glyphByGlyph = [](CodePage page, std::string_view bytes, bool printer) {
        std::string out;
        for (const char byte : bytes) {
            if (printer && (byte == '\r' || byte == '\n' || byte == '\f'))
                out += byte;
            else
                appendUtf8(out, toUnicode(page, static_cast<std::uint8_t>(byte)));
        }
        return out;
    };
    for (auto page : {CodePage::pc437, CodePage::pc862})
        for (int b = 0; b < 256; ++b)
            for (std::size_t place = 0; place < 20; ++place) {
                std::string text = "The quick brown fox\r\n";
                text[place] = static_cast<char>(b);
                EXPECT_EQ(toUtf8(page, text), glyphByGlyph(page, text, false)) << b << " at " << place;
                EXPECT_EQ(printerTextUtf8(page, text), glyphByGlyph(page, text, true)) << b << " at " << place;
            }
}

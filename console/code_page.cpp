#include "console/code_page.h"

#include <array>
#include <cstring>

namespace console {

namespace {
// Glyphs of bytes 0x00..0x1F (0x00 shows as a blank).
constexpr std::array<char32_t, 32> lowGlyphs{
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

// Glyphs of bytes 0x80..0xFF in code page 437.
constexpr std::u32string_view highGlyphs437 =
    U"\u00C7\u00FC\u00E9\u00E2\u00E4\u00E0\u00E5\u00E7\u00EA\u00EB\u00E8\u00EF\u00EE\u00EC\u00C4\u00C5"
    U"\u00C9\u00E6\u00C6\u00F4\u00F6\u00F2\u00FB\u00F9\u00FF\u00D6\u00DC\u00A2\u00A3\u00A5\u20A7\u0192"
    U"\u00E1\u00ED\u00F3\u00FA\u00F1\u00D1\u00AA\u00BA\u00BF\u2310\u00AC\u00BD\u00BC\u00A1\u00AB\u00BB"
    U"\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255D\u255C\u255B\u2510"
    U"\u2514\u2534\u252C\u251C\u2500\u253C\u255E\u255F\u255A\u2554\u2569\u2566\u2560\u2550\u256C\u2567"
    U"\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256B\u256A\u2518\u250C\u2588\u2584\u258C\u2590\u2580"
    U"\u03B1\u00DF\u0393\u03C0\u03A3\u03C3\u00B5\u03C4\u03A6\u0398\u03A9\u03B4\u221E\u03C6\u03B5\u2229"
    U"\u2261\u00B1\u2265\u2264\u2320\u2321\u00F7\u2248\u00B0\u2219\u00B7\u221A\u207F\u00B2\u25A0\u00A0";
static_assert(highGlyphs437.size() == 128);

// Code page 862 puts the 27 Hebrew letters, alef to tav, at 0x80..0x9A.
constexpr std::uint8_t firstHebrewByte = 0x80;
constexpr std::uint8_t lastHebrewByte = 0x9A;
constexpr char32_t alef = U'\u05D0';

constexpr char32_t glyphOf(CodePage page, std::uint8_t byte) {
    if (byte < 0x20) return lowGlyphs[byte];
    if (byte == 0x7F) return U'\u2302';
    if (byte < 0x80) return byte;
    if (page == CodePage::pc862 && byte <= lastHebrewByte) return alef + (byte - firstHebrewByte);
    return highGlyphs437[byte - 0x80];
}

// The UTF-8 bytes of a character of the Basic Multilingual Plane, where all
// glyphs lie: three bytes at most, ready to be copied.
struct Utf8Glyph {
    std::array<char, 3> bytes{};
    std::uint8_t length = 0;
};
static_assert(sizeof(Utf8Glyph) == 4);
using GlyphTable = std::array<Utf8Glyph, 256>;

constexpr Utf8Glyph utf8Of(char32_t c) {
    Utf8Glyph g;
    if (c < 0x80) {
        g.bytes = {static_cast<char>(c), 0, 0};
        g.length = 1;
    } else if (c < 0x800) {
        g.bytes = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0};
        g.length = 2;
    } else {
        g.bytes = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                   static_cast<char>(0x80 | (c & 0x3F))};
        g.length = 3;
    }
    return g;
}

// Every byte's glyph as UTF-8.
constexpr GlyphTable glyphTable(CodePage page, ControlBytes controls) {
    GlyphTable table;
    for (int byte = 0; byte < 256; ++byte) {
        const bool kept = controls == ControlBytes::kept && (byte == '\r' || byte == '\n' || byte == '\f');
        table[static_cast<std::size_t>(byte)] =
            utf8Of(kept ? static_cast<char32_t>(byte) : glyphOf(page, static_cast<std::uint8_t>(byte)));
    }
    return table;
}

constexpr GlyphTable screen437 = glyphTable(CodePage::pc437, ControlBytes::glyphs);
constexpr GlyphTable screen862 = glyphTable(CodePage::pc862, ControlBytes::glyphs);
constexpr GlyphTable printer437 = glyphTable(CodePage::pc437, ControlBytes::kept);
constexpr GlyphTable printer862 = glyphTable(CodePage::pc862, ControlBytes::kept);

const GlyphTable& tableFor(CodePage page, ControlBytes controls) {
    if (controls == ControlBytes::kept) return page == CodePage::pc862 ? printer862 : printer437;
    return page == CodePage::pc862 ? screen862 : screen437;
}
}  // namespace

char32_t toUnicode(CodePage page, std::uint8_t byte) { return glyphOf(page, byte); }

std::optional<std::uint8_t> fromUnicode(CodePage page, char32_t codePoint) {
    if (codePoint >= 0x20 && codePoint < 0x7F) return static_cast<std::uint8_t>(codePoint);
    for (int byte = 1; byte < 256; ++byte)
        if (toUnicode(page, static_cast<std::uint8_t>(byte)) == codePoint) return static_cast<std::uint8_t>(byte);
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x10000) {
        const Utf8Glyph glyph = utf8Of(c);
        out.append(glyph.bytes.data(), glyph.length);
        return;
    }
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

namespace {
constexpr std::uint64_t inEveryByte(std::uint8_t byte) { return 0x0101010101010101u * byte; }

// Whether eight bytes of text are all plain (0x20..0x7E: each its own glyph,
// one UTF-8 byte, on the screen and on the printer alike). Subtracting 0x20
// from each sets the top bit of one below 0x20, adding 1 that of one from
// 0x7F up; a borrow or a carry into the next byte comes only from a byte that
// is not plain.
inline bool allPlain(const char* text) {
    std::uint64_t word;
    std::memcpy(&word, text, sizeof word);
    const std::uint64_t below20 = (word - inEveryByte(0x20)) & ~word;
    const std::uint64_t from7F = word | (word + inEveryByte(0x01));
    return ((below20 | from7F) & inEveryByte(0x80)) == 0;
}

// The count of the bytes that lead a text and are their own glyphs in the
// table: plain bytes, eight at a time, then one at a time any the table keeps
// (the printer's line and page ends).
std::size_t keptLead(const GlyphTable& table, std::string_view text) {
    std::size_t count = 0;
    while (text.size() - count >= 8 && allPlain(text.data() + count)) count += 8;
    for (; count < text.size(); ++count) {
        const Utf8Glyph& glyph = table[static_cast<unsigned char>(text[count])];
        if (glyph.length != 1 || glyph.bytes[0] != text[count]) break;
    }
    return count;
}
}  // namespace

void appendGlyphsUtf8(std::string& out, CodePage page, std::string_view bytes, ControlBytes controls) {
    const GlyphTable& table = tableFor(page, controls);
    // A text of bytes that are their own glyphs (a line of words, a line end)
    // is appended as it is.
    const std::size_t plainLength = keptLead(table, bytes);
    if (plainLength == bytes.size()) {
        out.append(bytes);
        return;
    }
    // Room for the longest outcome, trimmed at the end. Each glyph is copied
    // whole (its four bytes, length included) and the end moved by its length.
    const std::size_t start = out.size();
    out.resize(start + 3 * bytes.size() + 1);
    char* to = out.data() + start;
    std::memcpy(to, bytes.data(), plainLength);
    to += plainLength;
#pragma GCC unroll 4  // four glyphs a round: a fifth fewer instructions on a printed page
    for (const char byte : bytes.substr(plainLength)) {
        const Utf8Glyph& glyph = table[static_cast<unsigned char>(byte)];
        std::memcpy(to, &glyph, sizeof glyph);
        to += glyph.length;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

std::string toUtf8(CodePage page, std::string_view bytes) {
    std::string out;
    appendGlyphsUtf8(out, page, bytes);
    return out;
}

std::optional<char32_t> Utf8Decoder::feed(std::uint8_t byte) {
    if (remaining_ > 0) {
        if ((byte & 0xC0) == 0x80) {
            pending_ = (pending_ << 6) | (byte & 0x3F);
            if (--remaining_ == 0) return pending_;
            return std::nullopt;
        }
        remaining_ = 0;  // a broken sequence: start again with this byte
    }
    if (byte < 0x80) return byte;
    if ((byte & 0xE0) == 0xC0) {
        pending_ = byte & 0x1F;
        remaining_ = 1;
        return std::nullopt;
    }
    if ((byte & 0xF0) == 0xE0) {
        pending_ = byte & 0x0F;
        remaining_ = 2;
        return std::nullopt;
    }
    if ((byte & 0xF8) == 0xF0) {
        pending_ = byte & 0x07;
        remaining_ = 3;
        return std::nullopt;
    }
    return U'\uFFFD';
}

}  // namespace console

// Hebrew texts written in the source as UTF-8, in visual order (left to right
// as they stand on the screen), and turned into code page 862 bytes while the
// program is compiled: "תבש"_cp862 is a std::string_view of three bytes.
// A character that code page 862 cannot hold in these texts stops the
// compilation instead of showing a wrong glyph at run time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hebrew {

namespace detail {

// The characters the programs' texts use beyond ASCII and the Hebrew letters:
// the box-drawing characters of frames and grids, and the left arrow of code 27.
struct GlyphByte {
    char32_t glyph;
    std::uint8_t byte;
};
inline constexpr std::array<GlyphByte, 20> extraGlyphs{{
    {U'\u2190', 0x1B},  // left arrow
    {U'\u2502', 0xB3}, {U'\u2524', 0xB4}, {U'\u2510', 0xBF}, {U'\u2514', 0xC0}, {U'\u2534', 0xC1},
    {U'\u252C', 0xC2}, {U'\u251C', 0xC3}, {U'\u2500', 0xC4}, {U'\u253C', 0xC5}, {U'\u2518', 0xD9},
    {U'\u250C', 0xDA}, {U'\u2551', 0xBA}, {U'\u2557', 0xBB}, {U'\u255D', 0xBC}, {U'\u255A', 0xC8},
    {U'\u2554', 0xC9}, {U'\u2550', 0xCD}, {U'\u2560', 0xCC}, {U'\u2563', 0xB9},
}};

inline constexpr char32_t alef = U'\u05D0';
inline constexpr char32_t tav = U'\u05EA';
inline constexpr std::uint8_t alefByte = 0x80;

// Reaching a throw while compiling makes the text a compile error.
consteval std::uint8_t cp862Byte(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return static_cast<std::uint8_t>(c);
    if (c >= alef && c <= tav) return static_cast<std::uint8_t>(alefByte + (c - alef));
    for (const auto& g : extraGlyphs)
        if (g.glyph == c) return g.byte;
    throw "a character that has no place in the Hebrew texts";
}

// Decodes the UTF-8 character at text[at]; moves at past it.
consteval char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
    } else {
        throw "not UTF-8, or a character beyond the Hebrew texts";
    }
    for (; more > 0; --more) {
        if (at >= text.size()) throw "UTF-8 cut short";
        const auto next = static_cast<unsigned char>(text[at++]);
        if ((next & 0xC0) != 0x80) throw "broken UTF-8";
        c = (c << 6) | (next & 0x3F);
    }
    return c;
}

consteval std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) nextCodePoint(text, at);
    return count;
}

// A string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
    char chars[N]{};
    consteval Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
    }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

template <Utf8Literal text>
consteval auto toCp862() {
    std::array<char, codePointCount(text.view())> bytes{};
    std::size_t at = 0;
    for (auto& byte : bytes) byte = static_cast<char>(cp862Byte(nextCodePoint(text.view(), at)));
    return bytes;
}

// One stored copy of each text for the whole program.
template <Utf8Literal text>
inline constexpr auto storedCp862 = toCp862<text>();

}  // namespace detail

namespace literals {

template <detail::Utf8Literal text>
consteval std::string_view operator""_cp862() {
    return {detail::storedCp862<text>.data(), detail::storedCp862<text>.size()};
}

}  // namespace literals

}  // namespace hebrew

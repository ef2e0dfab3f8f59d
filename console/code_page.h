// The PC character sets as Unicode: code page 437 for the English programs and
// 862 (Hebrew letters at 0x80..0x9A) for the Hebrew ones. Bytes 0x01..0x1F and
// 0x7F map to their PC glyphs, not to control codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

enum class CodePage { pc437, pc862 };

char32_t toUnicode(CodePage page, std::uint8_t byte);
std::optional<std::uint8_t> fromUnicode(CodePage page, char32_t codePoint);

void appendUtf8(std::string& out, char32_t codePoint);

// What becomes of the control bytes CR, LF and form feed: their glyphs, as
// on the screen, or themselves, as line and page ends of the printer file.
enum class ControlBytes { glyphs, kept };

// Appends the bytes of a text as UTF-8, each byte by its glyph.
void appendGlyphsUtf8(std::string& out, CodePage page, std::string_view bytes,
                      ControlBytes controls = ControlBytes::glyphs);
std::string toUtf8(CodePage page, std::string_view bytes);

// Decodes UTF-8 one byte at a time.
class Utf8Decoder {
public:
    // Returns a code point when the byte completes one; a malformed sequence
    // gives U+FFFD.
    std::optional<char32_t> feed(std::uint8_t byte);

private:
    char32_t pending_ = 0;
    int remaining_ = 0;
};

}  // namespace console

/*
 * Turns a code page 862 text in visual order into UTF-8 in reading order. It decodes each byte to
 * a code point, then walks from the right end. Each character outside a Latin or digit run is
 * copied one at a time, with brackets swapped. Each run is copied whole, keeping its own order.
 */
#include "hebrew/reading_order.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "console/code_page.h"
#include "hebrew/hebrew.h"

namespace hebrew {

namespace {

constexpr char32_t gershayim = U'\u05F4';

bool leftToRight(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
bool rightToLeft(char32_t c) { return c >= U'\u05D0' && c <= U'\u05EA'; }

char32_t mirrored(char32_t c) {
    constexpr std::array<std::pair<char32_t, char32_t>, 4> pairs{
        {{U'(', U')'}, {U'[', U']'}, {U'{', U'}'}, {U'<', U'>'}}};
    for (const auto& [open, close] : pairs) {
        if (c == open) return close;
        if (c == close) return open;
    }
    return c;
}

}  // namespace

std::string readingOrderUtf8(std::string_view visualCp862) {
    std::vector<char32_t> visual;
    for (const char byte : visualCp862) {
        const auto c = console::toUnicode(console::CodePage::pc862, static_cast<std::uint8_t>(byte));
        // The double mark byte is replaced by the gershayim rather than by whatever the code page
        // maps it to.
        visual.push_back(byte == doubleMark ? gershayim : c);
    }
    // Runs from the right end: a left-to-right run reaches from one of its
    // characters to the last one before the next Hebrew letter.
    std::vector<char32_t> reading;
    std::size_t end = visual.size();
    while (end > 0) {
        const std::size_t last = end - 1;
        if (!leftToRight(visual[last])) {
            reading.push_back(mirrored(visual[last]));
            end = last;
            continue;
        }
        // A run grows leftward until a Hebrew letter is met. Its start is the leftmost Latin
        // letter or digit seen, so a colon or blank between digits stays inside the run. A blank
        // just before a Hebrew letter is left outside and reversed on its own.
        std::size_t start = last;
        for (std::size_t i = last; i-- > 0 && !rightToLeft(visual[i]);)
            if (leftToRight(visual[i])) start = i;
        reading.insert(reading.end(), visual.begin() + static_cast<std::ptrdiff_t>(start),
                       visual.begin() + static_cast<std::ptrdiff_t>(end));
        end = start;
    }
    std::string out;
    for (const char32_t c : reading) console::appendUtf8(out, c);
    return out;
}

}  // namespace hebrew

#include <cstdint>

#include "pdf/pdf.h"

namespace pdf {

namespace {
constexpr char32_t formFeed = U'\f';

// Decodes strict UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF); nothing at the first malformed sequence.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        int extra = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;  // cut short
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        out.push_back(code);
        i += 1 + extra;
    }
    return out;
}

bool isTextCharacter(char32_t c) {
    if (c == U'\t' || c == U'\r' || c == U'\n' || c == formFeed) return true;
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
}
}  // namespace

std::optional<std::vector<Page>> readPages(std::string_view text) {
    const std::optional<std::u32string> decoded = decodeUtf8(text);
    if (!decoded) return std::nullopt;
    std::vector<Page> pages;
    Page page;
    std::u32string_view rest = *decoded;
    while (!rest.empty()) {
        const std::size_t end = rest.find(U'\n');
        Line line(rest.substr(0, end));
        rest.remove_prefix(end == std::u32string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == U'\r') line.pop_back();
        for (const char32_t c : line)
            if (!isTextCharacter(c)) return std::nullopt;
        if (line == std::u32string(1, formFeed)) {
            pages.push_back(std::move(page));
            page.clear();
            continue;
        }
        page.push_back(std::move(line));
    }
    for (const Line& line : page) {
        if (!line.empty()) {
            pages.push_back(std::move(page));
            break;
        }
    }
    return pages;
}

}  // namespace pdf

/*
 * Splits printer text into pages at lines holding only a form feed, decodes each page as strict
 * UTF-8 into lines of code points, and records which page numbers cannot be used. The split runs
 * on raw bytes before any decoding, and decodePage then judges each piece on its own.
 * readPrintedPages decides whether the text after the last form feed is a page, only trailing
 * empty lines, or a page to leave out. readPages is the all-or-nothing form of readPrintedPages.
 */
#include <algorithm>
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
        // least is the smallest code point that the sequence's length may encode, so overlong
        // forms are caught: C0 80 gives code 0, below 0x80, and is refused.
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
        // The extra bytes must all lie after the lead: with the lead as the last byte and extra 1,
        // size - i is 1, and the sequence is cut short.
        if (text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;  // cut short
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // F4 90 80 80 passes the byte checks but gives 0x110000, which is above the range and
        // refused; ED A0 80 gives 0xD800, a surrogate.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        out.push_back(code);
        i += 1 + extra;
    }
    return out;
}

bool isTextCharacter(char32_t c) {
    if (c == U'\t' || c == U'\r' || c == U'\n' || c == formFeed) return true;
    // This refuses the C0 controls other than tab, CR, LF and form feed, as well as DEL and the C1
    // range 0x80 to 0x9F.
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
}
}  // namespace

namespace {
// The lines of one page's text, nothing when it is not UTF-8 text.
std::optional<Page> decodePage(std::string_view bytes) {
    const std::optional<std::u32string> decoded = decodeUtf8(bytes);
    if (!decoded) return std::nullopt;
    Page page;
    std::u32string_view rest = *decoded;
    while (!rest.empty()) {
        const std::size_t end = rest.find(U'\n');
        Line line(rest.substr(0, end));
        // A text that does not end in LF still gives its last line; a final LF adds no empty line
        // after it.
        rest.remove_prefix(end == std::u32string_view::npos ? rest.size() : end + 1);
        // Only a CR right before the LF is dropped; a CR anywhere else stays in the line, where
        // isTextCharacter accepts it.
        if (!line.empty() && line.back() == U'\r') line.pop_back();
        for (const char32_t c : line)
            if (!isTextCharacter(c)) return std::nullopt;
        page.push_back(std::move(line));
    }
    return page;
}

bool allEmpty(const Page& page) {
    return std::all_of(page.begin(), page.end(), [](const Line& line) { return line.empty(); });
}
}  // namespace

PrintedPages readPrintedPages(std::string_view text) {
    // Split at the form-feed lines first: UTF-8 leaves the ASCII bytes alone,
    // so a page cut inside a character spoils that page only.
    std::vector<std::string_view> pieces;
    std::size_t pageStart = 0;
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        const std::size_t end = text.find('\n', lineStart);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(lineStart, (end == std::string_view::npos ? text.size() : end) - lineStart);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Only a line that is exactly a form feed, once its CR is dropped, ends a page; the
        // form-feed line itself belongs to no page.
        if (line == "\f") {
            pieces.push_back(text.substr(pageStart, lineStart - pageStart));
            pageStart = next;
        }
        lineStart = next;
    }
    const std::string_view tail = text.substr(pageStart);

    PrintedPages printed;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        // Pages are numbered by position among the pieces, counting left-out ones, so each number
        // in leftOut matches the page's place in the input.
        if (std::optional<Page> page = decodePage(pieces[k]))
            printed.pages.push_back(std::move(*page));
        else
            printed.leftOut.push_back(k + 1);
    }
    // After the last form feed: a page without one, or only the empty lines
    // that end the text.
    const std::optional<Page> last = decodePage(tail);
    const bool cutInsideALine = !tail.empty() && tail.back() != '\n';
    // For "A\n\f\n\n", the tail "\n" decodes to one empty line and adds no page.
    if (last && allEmpty(*last) && !cutInsideALine) return printed;
    // The tail is kept when it ends in LF, or when there is no form feed at all, so a single page
    // needs none. For "A\n\f\nB", the tail "B" is numbered 2 and left out. A tail that does not
    // decode also lands in the else branch with lastCut set.
    if (last && (pieces.empty() || !cutInsideALine)) {
        printed.pages.push_back(*last);
    } else {
        printed.leftOut.push_back(pieces.size() + 1);
        printed.lastCut = true;
    }
    return printed;
}

std::optional<std::vector<Page>> readPages(std::string_view text) {
    PrintedPages printed = readPrintedPages(text);
    // One left-out page is enough to give nothing at all.
    if (!printed.leftOut.empty()) return std::nullopt;
    return std::move(printed.pages);
}

}  // namespace pdf

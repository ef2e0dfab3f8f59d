/*
 * Escapes bytes from files and arguments for messages. escaped walks the value one UTF-8 sequence
 * or byte at a time. Valid letters are copied as they are, while C1 controls and control bytes
 * become escapes. The output stops after longestShownValue characters. BadLineTally counts bad
 * lines so that only the first few are reported in full.
 */
#include "files/shown_value.h"

#include <cstdio>

namespace files {

namespace {

// The length of the UTF-8 sequence that starts with `lead`, or 0 when it is
// no lead byte; the bytes that follow are checked by the caller.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 would only start overlong forms, and F5 and above start nothing valid, so they all
    // give 0.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::string hexEscape(unsigned char byte) {
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

std::string escaped(std::string_view value, bool inQuotes) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < value.size();) {
        // Characters are counted, not bytes: a multi-byte letter or an escape counts as one. The
        // "…" appears only when input remains.
        if (characters == longestShownValue) {
            shown += "…";
            break;
        }
        const auto byte = static_cast<unsigned char>(value[at]);
        std::size_t length = sequenceLength(byte);
        // A sequence cut short or broken sets length to 0, so its lead byte is escaped alone; for
        // example, a lone E2 byte becomes "\xe2".
        for (std::size_t i = 1; i < length; ++i)
            if (at + i >= value.size() || !continuation(static_cast<unsigned char>(value[at + i]))) length = 0;
        // U+0080..U+009F, the C1 controls, are C2 80..C2 9F in UTF-8.
        const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(value[at + 1]) < 0xA0;
        if (length > 1 && !c1) {
            shown.append(value.substr(at, length));
            at += length;
        } else if (c1) {
            shown += hexEscape(static_cast<unsigned char>(value[at + 1]));
            at += 2;
        } else {
            switch (byte) {
            case '\\': shown += "\\\\"; break;
            case '\t': shown += "\\t"; break;
            case '\n': shown += "\\n"; break;
            case '\r': shown += "\\r"; break;
            case 0x1B: shown += "\\e"; break;
            // Outside quotes, a double quote is shown as it is.
            case '"': shown += inQuotes ? "\\\"" : "\""; break;
            default:
                // DEL and stray high bytes become hex escapes too.
                if (byte < 0x20 || byte >= 0x7F)
                    shown += hexEscape(byte);
                else
                    shown += static_cast<char>(byte);
            }
            ++at;
        }
        ++characters;
    }
    return shown;
}

}  // namespace

std::string shownText(std::string_view value) { return escaped(value, false); }

std::string shownValue(std::string_view value) { return "\"" + escaped(value, true) + "\""; }

std::string BadLineTally::rest() const {
    // With the default of 5 reported, 7 bad lines give "and 2 more bad lines", while 5 or fewer
    // give empty text.
    if (count_ <= reported_) return {};
    const std::size_t more = count_ - reported_;
    return "and " + std::to_string(more) + " more bad line" + (more == 1 ? "" : "s");
}

}  // namespace files

/*
 * Turns screen events into a UTF-8 transcript, tracking the column only to decide whether a clear
 * or cursor move must first end the current line.
 */
#include "console/transcript.h"

namespace console {

void Transcript::text(std::string& out, std::string_view bytes) {
    column_ += static_cast<int>(bytes.size());
    appendGlyphsUtf8(out, page_, bytes);
}

void Transcript::lineEnd(std::string& out) {
    column_ = 1;
    out += '\n';
}

void Transcript::cleared(std::string& out) {
    if (column_ != 1) lineEnd(out);
}

void Transcript::located(std::string& out, int column) {
    cleared(out);
    // From column 1, located(out, 5) adds four blanks.
    out.append(static_cast<std::size_t>(column - 1), ' ');
    column_ = column;
}

std::string printerTextUtf8(CodePage page, std::string_view bytes) {
    std::string out;
    appendGlyphsUtf8(out, page, bytes, ControlBytes::kept);
    return out;
}

}  // namespace console

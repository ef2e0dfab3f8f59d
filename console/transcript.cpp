#include "console/transcript.h"

namespace console {

std::string Transcript::text(std::string_view bytes) {
    column_ += static_cast<int>(bytes.size());
    return toUtf8(page_, bytes);
}

std::string Transcript::lineEnd() {
    column_ = 1;
    return "\n";
}

std::string Transcript::cleared() { return column_ != 1 ? lineEnd() : std::string(); }

std::string Transcript::located(int column) {
    std::string out = cleared();
    out.append(static_cast<std::size_t>(column - 1), ' ');
    column_ = column;
    return out;
}

std::string printerTextUtf8(CodePage page, std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        if (c == '\r' || c == '\n' || c == '\f')
            out += c;
        else
            appendUtf8(out, toUnicode(page, static_cast<std::uint8_t>(c)));
    }
    return out;
}

}  // namespace console

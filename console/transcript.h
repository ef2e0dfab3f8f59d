// A plain UTF-8 transcript of what appears on the screen: the texts, a newline
// at each line end; a clear or a cursor move starts a new line when the
// transcript is not at its start of line, and a move pads with blanks to its
// column. No colours and no escape sequences.
#pragma once

#include <string>
#include <string_view>

#include "console/code_page.h"

namespace console {

class Transcript {
public:
    explicit Transcript(CodePage page) : page_(page) {}
    // Each appends the UTF-8 text of its event to out.
    void text(std::string& out, std::string_view bytes);
    void lineEnd(std::string& out);
    void cleared(std::string& out);
    void located(std::string& out, int column);

private:
    CodePage page_;
    int column_ = 1;
};

// Printer bytes as a UTF-8 file: control bytes (CR, LF, form feed) as they
// are, every other byte by its glyph.
std::string printerTextUtf8(CodePage page, std::string_view bytes);

}  // namespace console

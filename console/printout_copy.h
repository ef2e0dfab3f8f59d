// A second destination for whole printouts, beside the printer: each
// printout is handed over complete, as the UTF-8 printer text the printer
// file receives (CR LF lines, a form-feed line after each page).
#pragma once

#include <string>
#include <string_view>

namespace console {

class PrintoutCopy {
public:
    virtual ~PrintoutCopy() = default;
    // `title` tells this printout from others of the program, such as the
    // year of a calendar. A failure stops the program like a printer failure.
    virtual void write(std::string_view title, std::string_view printerText) = 0;
    // The same, for a copy that keeps the text: it may take the string
    // rather than copy it.
    virtual void take(std::string_view title, std::string&& printerText) { write(title, printerText); }
};

}  // namespace console

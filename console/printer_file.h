// The printer channel of this platform: there is no parallel port, so printed
// bytes are appended to "PRN.TXT" in the current folder as UTF-8 with CR LF
// line ends and form feeds, ready for `lp PRN.TXT`. The file is created when
// first needed and never truncated, so no earlier printout is lost.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "console/code_page.h"

namespace console {

inline constexpr std::string_view printerFileName = "PRN.TXT";

class PrinterFile {
public:
    PrinterFile(CodePage page, std::filesystem::path folder) : page_(page), folder_(std::move(folder)) {}
    // Sends what is still held; a failure can no longer be reported then.
    ~PrinterFile();
    PrinterFile(const PrinterFile&) = delete;
    PrinterFile& operator=(const PrinterFile&) = delete;

    // The file is opened at the first printed byte (a failure: Device Fault).
    // The bytes are held and sent a page at a time, when the line that holds
    // the page's form feed ends.
    void write(std::string_view bytes);
    // Sends what is held. A failing write stops the program: no room on the
    // disk is Out of Paper, any other fault Device Fault.
    void flush();

private:
    int sendHeld();  // 0, or the errno of the failed write
    CodePage page_;
    std::filesystem::path folder_;
    int descriptor_ = -1;
    std::string held_;         // UTF-8, not yet written
    bool pageEnded_ = false;   // a form feed is held
};

}  // namespace console

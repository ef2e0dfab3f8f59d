// The printer channel of this platform: there is no parallel port, so printed
// bytes are appended to "PRN.TXT" in the current folder as UTF-8 with CR LF
// line ends and form feeds, ready for `lp PRN.TXT`. The file is created when
// first needed and never truncated, so no earlier printout is lost.
#pragma once

#include <filesystem>
#include <string_view>

#include "console/code_page.h"

namespace console {

inline constexpr std::string_view printerFileName = "PRN.TXT";

class PrinterFile {
public:
    PrinterFile(CodePage page, std::filesystem::path folder) : page_(page), folder_(std::move(folder)) {}
    ~PrinterFile();
    PrinterFile(const PrinterFile&) = delete;
    PrinterFile& operator=(const PrinterFile&) = delete;
    void write(std::string_view bytes);

private:
    CodePage page_;
    std::filesystem::path folder_;
    int descriptor_ = -1;
};

}  // namespace console

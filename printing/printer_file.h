// The printer channel of this platform: there is no parallel port, so printed
// bytes are appended to "PRN.TXT" in the current folder as UTF-8 with CR LF
// line ends and form feeds, ready for `lp PRN.TXT`. The file is created when
// first needed and never truncated, so no earlier printout is lost. It only
// ever grows by whole pages: each page goes out in one write under a lock on
// the file (flock), so that two programs printing at once append whole pages
// in turn, and a page whose write fails, falls short or is ended by a signal
// (SIGINT, SIGTERM, SIGHUP) is taken back, when the file still ends with it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "console/code_page.h"

namespace printing {

inline constexpr std::string_view printerFileName = "PRN.TXT";

// The paragraph of --help that tells where printed pages go.
std::string printerFileHelp();

// The call that appends a page (files::writeAllBytes). Tests put another in
// its place to fail a write at a chosen moment; returns the call it replaces.
using PageWriteCall = bool (*)(int descriptor, std::string_view bytes);
PageWriteCall replacePageWriteCall(PageWriteCall call);

class PrinterFile {
public:
    PrinterFile(console::CodePage page, std::filesystem::path folder) : page_(page), folder_(std::move(folder)) {}
    // Sends what is still held; a failure can no longer be reported then.
    ~PrinterFile();
    PrinterFile(const PrinterFile&) = delete;
    PrinterFile& operator=(const PrinterFile&) = delete;

    // The file is opened at the first printed byte. The bytes are held and
    // sent a page at a time, when the line that holds the page's form feed
    // ends.
    void write(std::string_view bytes);
    // Sends what is held. A failure stops the program with the printer's
    // error (see system_error.h), naming the file and the cause.
    void flush();

private:
    std::filesystem::path path() const { return folder_ / std::string(printerFileName); }
    int sendHeld();  // 0, or the errno of the failed write
    console::CodePage page_;
    std::filesystem::path folder_;
    int descriptor_ = -1;
    std::string held_;        // UTF-8, not yet written
    bool pageEnded_ = false;  // a form feed is held
};

}  // namespace printing

#include "console/printer_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "console/failure.h"

namespace console {

// Printed bytes are held as UTF-8 and written a page at a time, so a printed
// year takes one write per page. A failing write is reported where its page
// is sent; bytes held when the program ends for another reason still go out
// when the file closes.

void PrinterFile::write(std::string_view bytes) {
    if (descriptor_ < 0) {
        const auto path = folder_ / std::string(printerFileName);
        descriptor_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor_ < 0) fail(error::deviceFault, "cannot open " + path.string());
    }
    appendGlyphsUtf8(held_, page_, bytes, ControlBytes::kept);
    if (bytes.find('\f') != std::string_view::npos) pageEnded_ = true;
    if (pageEnded_ && bytes.find('\n') != std::string_view::npos) flush();
}

void PrinterFile::flush() {
    if (const int fault = sendHeld()) fail(fault == ENOSPC ? error::outOfPaper : error::deviceFault, std::string(printerFileName));
}

int PrinterFile::sendHeld() {
    std::string_view rest = held_;
    int fault = 0;
    while (!rest.empty()) {
        const ssize_t n = ::write(descriptor_, rest.data(), rest.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fault = errno;
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    // After a failure too: what could not be written is not tried again.
    held_.clear();
    pageEnded_ = false;
    return fault;
}

PrinterFile::~PrinterFile() {
    if (descriptor_ < 0) return;
    sendHeld();
    ::close(descriptor_);
}

}  // namespace console

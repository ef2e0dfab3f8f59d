#include "console/printer_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "console/failure.h"
#include "console/transcript.h"

namespace console {

PrinterFile::~PrinterFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void PrinterFile::write(std::string_view bytes) {
    if (descriptor_ < 0) {
        const auto path = folder_ / std::string(printerFileName);
        descriptor_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor_ < 0) fail(error::deviceFault, "cannot open " + path.string());
    }
    const std::string text = printerTextUtf8(page_, bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t n = ::write(descriptor_, rest.data(), rest.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno == ENOSPC ? error::outOfPaper : error::deviceFault, std::string(printerFileName));
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace console

/*
 * Collects the bytes given to the sink and writes them to the descriptor at flushSize; after a
 * failed write, its errno is kept and later bytes are dropped.
 */
#include <cerrno>

#include "files/posix_io.h"
#include "pdf/pdf.h"

namespace pdf {

Sink DescriptorSink::sink() {
    return [this](std::string_view bytes) {
        buffer_.append(bytes);
        return buffer_.size() < flushSize || flush();
    };
}

bool DescriptorSink::flush() {
    if (writeError_ == 0 && !files::writeAllBytes(descriptor_, buffer_)) writeError_ = errno;
    buffer_.clear();
    return writeError_ == 0;
}

}  // namespace pdf

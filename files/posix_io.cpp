/*
 * Moves whole byte ranges through read and write by looping until they are done, and
 * retryInterrupted repeats any call stopped by EINTR. writeOwnText builds on writeAllBytes for
 * standard output.
 */
#include "files/posix_io.h"

#include <unistd.h>

#include "files/system_error.h"

namespace files {

bool writeAllBytes(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = retryInterrupted([&] { return ::write(descriptor, bytes.data(), bytes.size()); });
        if (n < 0) return false;
        // After a short write, the unwritten rest goes out on the next pass.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::optional<std::string> readAllBytes(int descriptor) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = retryInterrupted([&] { return ::read(descriptor, buffer, sizeof buffer); });
        // A read of zero bytes is the end of the file.
        if (n == 0) return bytes;
        if (n < 0) return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> writeOwnText(std::string_view text) {
    // EPIPE counts as success, because the reader is simply gone.
    if (writeAllBytes(STDOUT_FILENO, text) || errno == EPIPE) return std::nullopt;
    return systemReason("standard output", errno);
}

}  // namespace files

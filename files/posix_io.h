// Whole reads and writes of a file descriptor, again after an interruption
// (EINTR) and after a short write, and any system call made again while a
// signal interrupts it. They only call the system, so writeAllBytes and
// retryInterrupted may be used in a signal handler.
#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// `call()` (a system call returning -1 on a failure) made again for as long
// as a signal interrupts it; its result otherwise, with errno as it left it.
template <class Call>
auto retryInterrupted(Call call) -> decltype(call()) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

// False on a failure, with errno set; what was written before it stays written.
bool writeAllBytes(int descriptor, std::string_view bytes);
// Everything up to the end of the file; nothing on a failure, with errno set.
std::optional<std::string> readAllBytes(int descriptor);

// A program's own text (its --help, its --version) written whole to standard
// output: nothing, or why it could not be ("standard output: No space left
// on device"). A reader that went away is no failure.
std::optional<std::string> writeOwnText(std::string_view text);

}  // namespace files

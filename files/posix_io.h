// Whole reads and writes of a file descriptor, again after an interruption
// (EINTR) and after a short write. Both only call read and write, so
// writeAllBytes may be used in a signal handler.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace files {

// False on a failure, with errno set; what was written before it stays written.
bool writeAllBytes(int descriptor, std::string_view bytes);
// Everything up to the end of the file; nothing on a failure, with errno set.
std::optional<std::string> readAllBytes(int descriptor);

// A program's own text (its --help, its --version) written whole to standard
// output: nothing, or why it could not be ("standard output: No space left
// on device"). A reader that went away is no failure.
std::optional<std::string> writeOwnText(std::string_view text);

}  // namespace files

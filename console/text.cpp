/*
 * Byte-text operations with 1-based positions: substring copies a slice clamped to the text, and
 * replaceInside overwrites bytes in place without changing the target's length. A start below 1
 * fails with an illegal function call.
 */
#include "console/text.h"

#include <algorithm>
#include <cstring>

#include "files/failure.h"

namespace console {

std::string substring(std::string_view text, int start, int count) {
    if (start < 1) files::fail(files::error::illegalFunctionCall, "text position");
    if (count <= 0 || start > static_cast<int>(text.size())) return {};
    // substr clamps the count to what remains: substring("HELLO", 4, 5) starts at index 3 and
    // gives "LO".
    return std::string(text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

void replaceInside(std::string& target, int start, std::string_view source) {
    if (start < 1 || start > static_cast<int>(target.size()))
        files::fail(files::error::illegalFunctionCall, "text position");
    const std::size_t from = static_cast<std::size_t>(start - 1);
    // A source longer than the room left is cut: for "ABCDE" with start 4 and "xyz", count is
    // min(3, 2), giving "ABCxy".
    const std::size_t count = std::min(source.size(), target.size() - from);
    // In place: the target's length stays, so nothing moves but the bytes written.
    std::memmove(target.data() + from, source.data(), count);
}

}  // namespace console

#include "console/text.h"

#include <algorithm>

#include "console/failure.h"

namespace console {

std::string substring(std::string_view text, int start, int count) {
    if (start < 1) fail(error::illegalFunctionCall, "text position");
    if (count <= 0 || start > static_cast<int>(text.size())) return {};
    return std::string(text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

void replaceInside(std::string& target, int start, std::string_view source) {
    if (start < 1 || start > static_cast<int>(target.size())) fail(error::illegalFunctionCall, "text position");
    const std::size_t from = static_cast<std::size_t>(start - 1);
    const std::size_t count = std::min(source.size(), target.size() - from);
    target.replace(from, count, source.substr(0, count));
}

std::string leftPart(std::string_view text, int n) {
    return std::string(text.substr(0, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(text.size())))));
}

std::string rightPart(std::string_view text, int n) {
    const std::size_t count = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(text.size())));
    return std::string(text.substr(text.size() - count));
}

int textLength(std::string_view text) { return static_cast<int>(text.size()); }

int findText(std::string_view text, std::string_view pattern) {
    const auto at = text.find(pattern);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string charText(std::uint8_t code) { return std::string(1, static_cast<char>(code)); }

std::string repeatChar(int n, std::uint8_t code) {
    return std::string(static_cast<std::size_t>(std::max(n, 0)), static_cast<char>(code));
}

std::string blanks(int n) { return repeatChar(n, ' '); }

}  // namespace console

// Text operations on byte texts, with 1-based positions.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Up to count characters from position start, fewer when the text is shorter.
std::string substring(std::string_view text, int start, int count);
// Overwrites target from start with source; the target keeps its length.
// A start outside 1..length is error 5.
void replaceInside(std::string& target, int start, std::string_view source);

}  // namespace console

// Text operations on byte texts, with 1-based positions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

std::string substring(std::string_view text, int start, int count);
// Overwrites target from start with source; the target keeps its length.
// A start outside 1..length is error 5.
void replaceInside(std::string& target, int start, std::string_view source);
std::string leftPart(std::string_view text, int n);
std::string rightPart(std::string_view text, int n);
int textLength(std::string_view text);
int findText(std::string_view text, std::string_view pattern);  // 0 when absent
std::string charText(std::uint8_t code);
std::string repeatChar(int n, std::uint8_t code);
std::string blanks(int n);

}  // namespace console

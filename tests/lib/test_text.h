// Reading texts in tests: how often a part stands in a transcript, and
// gMock's HasSubstr for checks that say what was missing.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace test_text {

using ::testing::HasSubstr;
using ::testing::Not;

// The whole content of a file, empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number of places where part starts in text (overlapping ones too).
inline int countOf(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace test_text

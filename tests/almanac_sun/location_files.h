// "lupar" contents for tests.
#pragma once

#include <string>
#include <vector>

namespace almanac::testfiles {

inline const std::string freeLine = "\"\",\"\",0,0";

// The ten slots of a lupar: the lines given first, then free slots.
inline std::vector<std::string> slots(std::vector<std::string> first) {
    first.resize(10, freeLine);
    return first;
}

// The lines with CR LF and the end mark (no filler).
inline std::string lupar(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text + '\x1A';
}

}  // namespace almanac::testfiles

// Writes the shipped "lupar": make_lupar data/lupar
#include <fstream>
#include <iostream>

#include "shipped_locations.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_lupar <file>\n";
        return 2;
    }
    // Binary mode keeps the "\r\n" line ends and the closing '\x1A' byte exactly as built.
    std::ofstream out(argv[1], std::ios::binary);
    out << almanac::shipped::calibratedLocationsFile();
    return out ? 0 : 1;
}

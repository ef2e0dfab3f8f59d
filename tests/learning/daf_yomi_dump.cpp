// Dumps the page of Daf Yomi of every day, for comparison with an
// independent calendar.
//   daf_yomi_dump daf FIRST LAST   every civil day of the years FIRST..LAST from the first cycle on, tab-separated:
//     yyyy-mm-dd CYCLE ENGLISH HEBREW
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "learning/daf_yomi.h"

using namespace calendar;

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "daf") {
        std::cerr << "usage: daf_yomi_dump daf FIRST LAST\n";
        return 2;
    }
    const auto last = daysOf({std::stoi(argv[3]), 12, 31});
    for (auto day = daysOf({std::stoi(argv[2]), 1, 1}); day <= last; day += std::chrono::days{1}) {
        const CivilDate civil = civilDateAt(day);
        const std::optional<learning::Daf> daf = learning::dafYomiOn(civil);
        if (!daf) continue;
        std::printf("%04d-%02d-%02d\t%d\t%s\t%s\n", civil.year, civil.month, civil.day, daf->cycle,
                    learning::dafEnglish(*daf).c_str(), learning::dafHebrew(*daf).c_str());
    }
    return 0;
}

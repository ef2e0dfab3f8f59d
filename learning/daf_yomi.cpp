/*
 * Maps a civil date to its Daf Yomi page. It counts days from the first cycle's start, splits them
 * into a cycle number and a day within that cycle, then walks the tractates, subtracting each
 * tractate's page count.
 */
#include "learning/daf_yomi.h"

#include "calendar/hebrew_numerals.h"

namespace learning {

namespace {

int lastPageOf(std::size_t tractate, int cycle) {
    if (tractate == shekalim && cycle <= cyclesWithShortShekalim) return shortShekalimLastPage;
    return Tractates[tractate].lastPage;
}

}  // namespace

// Adds the lengths of all earlier cycles to the first start; any cycle of 1 or less gives the
// first start.
calendar::CivilDate cycleStart(int cycle) {
    std::chrono::sys_days day = calendar::daysOf(firstCycleStart);
    for (int c = 1; c < cycle; ++c) day += std::chrono::days{cycleDays(c)};
    return calendar::civilDateAt(day);
}

std::optional<Daf> dafYomiOn(const calendar::CivilDate& date) {
    if (!calendar::isCivilDate(date)) return std::nullopt;
    int rest = static_cast<int>((calendar::daysOf(date) - calendar::daysOf(firstCycleStart)).count());
    if (rest < 0) return std::nullopt;
    // The first cycles are of one length, those after of another.
    constexpr int shortCycle = cycleDays(1);
    constexpr int longCycle = cycleDays(cyclesWithShortShekalim + 1);
    constexpr int shortCycles = cyclesWithShortShekalim * shortCycle;
    int cycle = 1;
    // Seven short cycles (7 × 2702 = 18914 days) come before the long ones. For example, rest 2702
    // gives cycle 2 and rest 0, which is Berachot 2.
    if (rest < shortCycles) {
        cycle += rest / shortCycle;
        rest %= shortCycle;
    } else {
        rest -= shortCycles;
        cycle += cyclesWithShortShekalim + rest / longCycle;
        rest %= longCycle;
    }
    for (std::size_t t = 0; t < Tractates.size(); ++t) {
        const int pages = lastPageOf(t, cycle) - Tractates[t].firstPage + 1;
        // Pages count from the tractate's own first page, so Kinnim's first day is page 23.
        if (rest < pages) return Daf{cycle, t, Tractates[t].firstPage + rest};
        rest -= pages;
    }
    return std::nullopt;  // not reached: the cycle's days are its pages
}

std::string dafEnglish(const Daf& daf) {
    return std::string(Tractates[daf.tractate].english) + " " + std::to_string(daf.page);
}

std::string dafHebrew(const Daf& daf) {
    return std::string(Tractates[daf.tractate].hebrew) + " " + calendar::hebrewNumeral(daf.page);
}

}  // namespace learning

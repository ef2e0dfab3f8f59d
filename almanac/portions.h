// The weekly portions of a year: the stored row of its year type, read one
// entry per Sabbath by the portion counter.
//
// A portion code is 1000 * joined + 100 * special + portion: portion % 100
// names the portion, the hundreds digit the special Sabbath, and a thousands
// digit of 1 joins the portion with the next one. 0 is a festival Sabbath.
#pragma once

#include <cstdint>
#include <span>

#include "almanac/edition.h"

namespace almanac {

struct PortionList {
    std::span<const std::int16_t> row;
    int counter = 1;  // 1-based: the entry for the next Sabbath

    int count() const { return static_cast<int>(row.size()); }
    // The entry at the counter, which then moves on; 0 past the end of the row.
    int take() {
        const int entry = counter <= count() ? row[static_cast<std::size_t>(counter - 1)] : 0;
        ++counter;
        return entry;
    }
    void skip() { ++counter; }
};

PortionList loadPortionRow(int yearType, const Edition& edition);

// Whether a Sabbath with this day-table code shows its weekly portion. Every
// Sabbath takes one entry of the row; a festival Sabbath takes it unseen.
bool showsWeeklyPortion(int sabbathCode, const Edition& edition);

inline constexpr int portionOf(int portionCode) { return portionCode % 100; }
inline constexpr bool joinedWithNext(int portionCode) { return portionCode > 1000; }

}  // namespace almanac

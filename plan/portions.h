// The weekly portions of a year: the stored row of its year type, read one
// reading per Sabbath by the portion counter (events.h has the readings).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "plan/edition.h"
#include "plan/events.h"

namespace almanac {

struct PortionList {
    std::span<const PortionReading> row;
    int counter = 1;  // 1-based: the entry for the next Sabbath

    int count() const { return static_cast<int>(row.size()); }
    // The entry at the counter, which then moves on; a festival Sabbath past
    // the end of the row.
    PortionReading take() {
        const PortionReading entry = counter <= count() ? row[static_cast<std::size_t>(counter - 1)] : festivalSabbath;
        ++counter;
        return entry;
    }
    void skip() { ++counter; }
};

PortionList loadPortionRow(int yearType, const Edition& edition);

// The texts of a reading, in the edition's words and code page: the line or
// lines of the portion ("TAZRIA &" and "METZORA", or one line with a dash)
// and the special Sabbath between the edition's marks ("{SHUVAH}"), empty
// when there is none.
struct ReadingTexts {
    std::vector<std::string> portion;
    std::string special;
};
ReadingTexts readingTexts(const PortionReading& reading, const Edition& edition);

// Whether a Sabbath with these events shows its weekly portion. Every
// Sabbath takes one entry of the row; a festival Sabbath takes it unseen.
bool showsWeeklyPortion(const DayEvents& sabbath, const Edition& edition);

}  // namespace almanac

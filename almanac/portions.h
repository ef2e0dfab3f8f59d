// The weekly portions of a year: the stored row of its year type, read one
// entry per Sabbath by the portion counter.
//
// A stored entry is 1000 * joined + 100 * special + portion: the last two
// digits name the portion, the hundreds digit the special Sabbath, and a
// thousands digit of 1 joins the portion with the next one. 0 is a festival
// Sabbath. readingOf() decodes an entry.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "almanac/edition.h"
#include "almanac/events.h"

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

// What a Sabbath reads: a portion (an index into the edition's portion names,
// whose 0 is an empty name), read alone or with the next one, and the special
// Sabbath it is (an index into the special Sabbath names, 0 for none).
struct PortionReading {
    int portion = 0;
    bool joinedWithNext = false;
    int specialSabbath = 0;
    friend constexpr bool operator==(const PortionReading&, const PortionReading&) = default;
};

constexpr PortionReading readingOf(int entry) { return {entry % 100, entry >= 1000, entry % 1000 / 100}; }
constexpr std::int16_t entryOf(const PortionReading& reading) {
    return static_cast<std::int16_t>((reading.joinedWithNext ? 1000 : 0) + 100 * reading.specialSabbath + reading.portion);
}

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

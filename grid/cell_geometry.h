// Where the parts of a day's cell stand in the lines of a week row: lines of
// 79 characters, columns counted from 1. The cell of weekday d (1 = Sunday ..
// 7 = Sabbath) lies between the bars at columns 11d - 10 and 11d + 1; the
// Sabbath cell is one character wider, up to the frame's right bar. The grid
// writes by these columns, and the tests read by them.
#pragma once

#include <string>
#include <string_view>

#include "calendar/year.h"

namespace almanac::cell {

// The columns of the week, numbered as calendar::Weekday numbers its days.
inline constexpr int friday = calendar::friday.number();
inline constexpr int sabbath = calendar::sabbath.number();

// The texts of a cell: width 10 from Sunday to Friday, 11 on the Sabbath.
inline constexpr int width = 10;
constexpr int widthOf(int weekday) { return weekday == sabbath ? width + 1 : width; }

// The first column inside the cell; the civil day's two characters stand
// here, and the cell's texts are centred from here.
constexpr int firstColumn(int weekday) { return 11 * weekday - 9; }
// The Hebrew day's three characters: at the cell's right end, the Sabbath's
// one character short of it.
constexpr int hebrewDayColumn(int weekday) { return weekday == sabbath ? 76 : 11 * weekday - 2; }
// The candle-lighting or havdala time in the row's time line.
constexpr int timeColumn(int weekday) { return 11 * weekday - 7; }
// A text of the eve of Rosh Hashana, placed by its offset from 11 * weekday.
constexpr int eveTextColumn(int weekday, int offset) { return 11 * weekday + offset; }

}  // namespace almanac::cell

namespace almanac {

// Writes a time text into a time line at the column of the weekday, over as
// many characters as it has; characters past the line's end are dropped and
// the line keeps its length.
void placeInTimeLine(std::string& timeLine, int weekday, std::string_view text);

}  // namespace almanac

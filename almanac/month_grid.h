// The month grid: the calendar from the civil month of Rosh Hashana through
// the civil month of the next one, each month a heading and a boxed week
// grid, Sunday to Sabbath. Lines are built in memory (79 characters, code
// page box characters, texts written in place) and handed out finished.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac_year.h"
#include "almanac/cell_geometry.h"
#include "almanac/time_texts.h"

namespace almanac {

inline constexpr int gridWidth = 79;
inline constexpr int headingWidth = 77;  // a heading ends two characters short of the grid
inline constexpr int cellTextLines = 4;
inline constexpr int eventTextWidth = 10;
inline constexpr int portionTextWidth = 11;

struct FrameLines {
    std::string topBorder;
    std::string dayNamesLine;
    std::string headerRule;
    std::string emptyRow;
    std::string rowRule;
    std::string bottomBorder;
};
FrameLines buildFrameLines(std::string_view dayNamesLine);

enum class Output {
    screen,   // up to three text lines per week row, time line only with times
    printer,  // seven lines per week row, legend and form feed per month
};

// Receives each finished line without its line end. A line holding only the
// form-feed byte "\f" ends a printed page.
using LineSink = std::function<void(std::string_view line)>;
inline constexpr std::string_view formFeedLine = "\f";

// The walk of a calendar: which day stands in which cell, page by page (one
// page per civil month), without laying anything out.
struct GridCell {
    enum class Kind {
        plain,             // day numbers only: before the eve of Rosh Hashana, or the day after the year
        eveOfRoshHashana,  // Elul 29 before the calendar's first Tishri
        day,               // a day of the year: its slot's events, Sabbath and times
    };
    int weekday = 0;
    int civilDay = 0;
    int hebrewDay = 0;  // 0 after the calendar's end: no Hebrew day shown
    Kind kind = Kind::plain;
    int slot = 0;                 // Kind::day: the day-table slot
    int candleLightingSlot = -1;  // a Friday from the eve of Rosh Hashana on: the slot of its candle time
};
struct GridRow {
    std::vector<GridCell> cells;  // from the civil month's first weekday, or Sunday, on
    bool monthEnds = false;       // the civil month's last row
};
struct GridPage {
    int civilYear = 0;
    int civilMonth = 0;
    std::vector<int> hebrewMonths;  // the months of the heading, in calendar order
    int earlierYear = 0;            // the heading's year text: earlierYear alone,
    int laterYear = 0;              // or both when laterYear is not 0
    std::vector<GridRow> rows;
};
std::vector<GridPage> walkCalendar(const AlmanacYear& year);

// What the walk found, for checks of a whole calendar.
struct GridSummary {
    int portionCounter = 0;   // where the portion counter stood at the end
    int portionCount = 0;     // entries of the row
    int droppedTexts = 0;     // texts that found no free line in their cell
};

class MonthGrid {
public:
    MonthGrid(const AlmanacYear& year, Output output, const TimeTexts& times, LineSink sink);

    // Lays out the walk of the whole calendar, handing every line to the sink.
    GridSummary render();

    // Cell texts of the current week row, in the cell of column `weekday`.
    // Width 10 for event texts (longer ones split at their first blank),
    // 11 for portion texts.
    void putCellText(std::string_view text, int width);
    // The texts and time mark of a code below 10000.
    void showEvent(int code, int weekday, int slot);
    // A Sabbath: its havdala mark, its portion and any festival of the day.
    void showSabbath(int code, int weekday, int slot);

    // The text lines of the current week row (1..4), for inspection.
    const std::string& textLine(int line) const { return textLines_[static_cast<std::size_t>(line - 1)]; }
    void startWeekRow();
    void startCell(int weekday, int hebrewDay);

private:
    void placeText(std::string_view text, int width);
    void showPortion();
    void addRoshChodeshLabel(int slot);
    void requestCandleLighting(int slot, int weekday);
    void requestHavdala(int slot, int weekday);
    void printHeading(const GridPage& page);
    void printCell(const GridCell& cell);
    // The row's lines; under the last row of a printed page, the legend of its civil month.
    void printWeekRow(bool monthEnds, int civilMonth);
    void emit(std::string_view line) { sink_(line); }

    const AlmanacYear& year_;
    const Edition& edition_;
    Output output_;
    const TimeTexts& times_;
    LineSink sink_;
    FrameLines frame_;

    // Week row
    std::string dateLine_;
    std::string spacerLine_;
    std::array<std::string, cellTextLines> textLines_;
    std::string timeLine_;
    int rowTextLines_ = 1;
    int column_ = 1;
    int cellNextLine_ = 1;
    int cellHebrewDay_ = 0;

    // Across the rows
    int roshChodeshMonth_ = 2;  // month named under the next "R. CHODESH"
    PortionList portions_;
    int droppedTexts_ = 0;
};

// Renders a whole calendar into a sink (the in-memory form of the grid).
GridSummary renderCalendar(const AlmanacYear& year, Output output, const TimeTexts& times, const LineSink& sink);

}  // namespace almanac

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

#include "grid/cell_geometry.h"
#include "plan/almanac_year.h"
#include "times/time_texts.h"

namespace almanac {

inline constexpr int gridWidth = pageWidth;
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
    // From the eve of Rosh Hashana (slot 0) to the day after the year: the
    // day's slot and its plan; before the eve and after that day none.
    int slot = 0;
    const DayPlan* plan = nullptr;
};
struct GridRow {
    std::vector<GridCell> cells;  // from the civil month's first weekday, or Sunday, on
    bool monthEnds = false;       // the civil month's last row
};
struct GridPage {
    int civilYear = 0;
    int civilMonth = 0;
    std::vector<calendar::HebrewMonth> hebrewMonths;  // the months of the heading, in calendar order
    int earlierYear = 0;                              // the heading's year text: earlierYear alone,
    int laterYear = 0;                                // or both when laterYear is not 0
    std::vector<GridRow> rows;
};
std::vector<GridPage> walkCalendar(const AlmanacYear& year);

// What the walk found, for checks of a whole calendar.
struct GridSummary {
    int portionCounter = 0;  // where the portion counter stood at the end
    int portionCount = 0;    // entries of the row
    int droppedTexts = 0;    // texts that found no free line in their cell
};

// Lays out the walk of a calendar and the plans its cells carry; it decides
// nothing about the calendar itself.
class MonthGrid {
public:
    MonthGrid(const AlmanacYear& year, Output output, const TimeTexts& times, LineSink sink);

    // Lays out the walk of the whole calendar, handing every line to the sink.
    GridSummary render();

private:
    void startWeekRow();
    void startCell(int weekday);
    // Cell texts of the current week row, in the current cell. Width 10 for
    // event texts (longer ones split at their first blank), 11 for portion texts.
    void putCellText(std::string_view text, int width);
    void placeText(std::string_view text, int width);
    void showReading(const PortionReading& reading);
    void showEvents(const DayPlan& day);
    void showEvent(Event event, const DayPlan& day);
    void showTimeMark(const GridCell& cell);
    void showFastEnd(const GridCell& cell);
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

    // The marks of the times on the page (time_texts.h), for its legend.
    std::array<bool, clockMarkTexts.size()> pageMarks_{};

    int droppedTexts_ = 0;
};

// Renders a whole calendar into a sink (the in-memory form of the grid).
GridSummary renderCalendar(const AlmanacYear& year, Output output, const TimeTexts& times, const LineSink& sink);

}  // namespace almanac

/*
 * Lays out a Hebrew year as monthly calendar pages of fixed-width text lines. walkCalendar first
 * decides, page by page and row by row, which civil and Hebrew day stands in each cell. render
 * then replays that walk: for each row it resets the row's lines, writes each cell's day numbers,
 * portion, events and time mark into them in place, and hands the finished lines to the sink. The
 * row lines and the cell cursor (column and next free text line) are shared state, so startWeekRow
 * must come before a row's cells and startCell before each cell's texts.
 */
#include "almanac/month_grid.h"

#include <algorithm>
#include <vector>

#include "console/number_form.h"
#include "console/text.h"

namespace almanac {

namespace {

// These are box-drawing bytes of the code page the lines are written in, and emptyRow turns the
// horizontal one back into blanks.
constexpr char boxHorizontal = '\xC4';
constexpr char boxVertical = '\xB3';
using cell::friday;
using cell::sabbath;

// A year whose Rosh Hashana falls on October 1 starts its calendar with
// Tishri, without an Elul day.
constexpr calendar::MonthDay octoberFirst{10, 1};
// The day of Elul that is the eve of Rosh Hashana.
constexpr int eveOfRoshHashanaDay = 29;

// The left character comes first, then for each weekday its cell width of horizontals followed by
// the cross, with the right character closing the Sabbath cell instead.
std::string ruleLine(char left, char cross, char right) {
    std::string line(1, left);
    for (int d = 1; d <= sabbath; ++d) {
        line.append(static_cast<std::size_t>(cell::widthOf(d)), boxHorizontal);
        line += d == sabbath ? right : cross;
    }
    return line;
}

// Half a difference, rounded down (-1 gives -1): where a text narrower or
// wider than its cell starts.
int floorHalf(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

// The two last characters of the number form of a civil day: " 5" or "17".
// Days are whole numbers 1..31, so the digits are written directly.
std::string civilDayText(int day) {
    return {day >= 10 ? static_cast<char>('0' + day / 10) : ' ', static_cast<char>('0' + day % 10)};
}

}  // namespace

// An empty time text leaves the line untouched, so a day without a time shows blank space.
void placeInTimeLine(std::string& timeLine, int weekday, std::string_view text) {
    if (!text.empty()) console::replaceInside(timeLine, cell::timeColumn(weekday), text);
}

FrameLines buildFrameLines(std::string_view dayNamesLine) {
    FrameLines frame;
    frame.topBorder = std::string(1, '\xDA') + std::string(gridWidth - 2, boxHorizontal) + '\xBF';
    frame.dayNamesLine = std::string(dayNamesLine);
    frame.headerRule = ruleLine('\xC3', '\xC2', '\xB4');
    frame.rowRule = ruleLine('\xC3', '\xC5', '\xB4');
    frame.bottomBorder = ruleLine('\xC0', '\xC1', '\xD9');
    // Built as a rule of verticals whose horizontals then become blanks, so every row line starts
    // with only the cell separators.
    frame.emptyRow = ruleLine(boxVertical, boxVertical, boxVertical);
    for (char& c : frame.emptyRow)
        if (c == boxHorizontal) c = ' ';
    return frame;
}

MonthGrid::MonthGrid(const AlmanacYear& year, Output output, const TimeTexts& times, LineSink sink)
    : year_(year),
      edition_(*year.edition),
      output_(output),
      times_(times),
      sink_(std::move(sink)),
      frame_(buildFrameLines(edition_.dayNamesLine)) {
    // Row lines start as blank rows, so putCellText and textLine work even before render.
    startWeekRow();
}

void MonthGrid::startWeekRow() {
    dateLine_ = frame_.emptyRow;
    spacerLine_ = frame_.emptyRow;
    for (std::string& line : textLines_) line = frame_.emptyRow;
    timeLine_ = frame_.emptyRow;
    rowTextLines_ = 1;
}

void MonthGrid::startCell(int weekday) {
    column_ = weekday;
    cellNextLine_ = 1;
}

// ---- Cell texts ----

void MonthGrid::placeText(std::string_view text, int width) {
    // A fifth text in one cell is not written but counted, and render reports the count as
    // droppedTexts.
    if (cellNextLine_ > cellTextLines) {
        ++droppedTexts_;
        return;
    }
    const int length = static_cast<int>(text.size());
    // The text is centred on its width from the cell's first column, with an odd spare going
    // right. Width 11 with a text of 8 gives offset 1; a text of 13 gives -1 and starts left of
    // the cell.
    const int column = cell::firstColumn(column_) + floorHalf(width - length);
    console::replaceInside(textLines_[static_cast<std::size_t>(cellNextLine_ - 1)], column, text);
    // The screen prints only as many text lines as the fullest cell of the row used.
    rowTextLines_ = std::max(rowTextLines_, cellNextLine_);
    ++cellNextLine_;
}

void MonthGrid::putCellText(std::string_view text, int width) {
    const std::size_t blank = text.find(' ');
    // Only event texts longer than 10 that hold a blank are split. Portion texts and words without
    // a blank are placed whole, even when wider than the cell.
    if (width != eventTextWidth || text.size() <= static_cast<std::size_t>(eventTextWidth) ||
        blank == std::string_view::npos) {
        placeText(text, width);
        return;
    }
    // The part from the blank keeps its blank: "ROSH" and " HASHANA".
    const std::string_view beforeBlank = text.substr(0, blank);
    // "ROSH HASHANA" (12 characters) gives "ROSH" at offset 3 and " HASHANA" (8) at offset 1, one
    // line each.
    const std::string_view fromBlank = text.substr(blank);
    if (edition_.splitOrder == SplitOrder::beforeBlankFirst) {
        placeText(beforeBlank, width);
        placeText(fromBlank, width);
    } else {
        placeText(fromBlank, width);
        placeText(beforeBlank, width);
    }
}

// ---- Events, readings and time marks ----

// A name, and under "R. CHODESH" the month it announces while the cell has a
// free line.
void MonthGrid::showEvent(Event event, const DayPlan& day) {
    putCellText(edition_.eventNames[static_cast<std::size_t>(event)], eventTextWidth);
    // The announced month is skipped rather than counted as dropped when the event already reached
    // the cell's last line.
    if (event == Event::roshChodesh && day.announcedMonth && cellNextLine_ <= cellTextLines)
        putCellText(edition_.hebrewMonthNames[calendar::nameIndexOf(*day.announcedMonth)], eventTextWidth);
}

void MonthGrid::showEvents(const DayPlan& day) {
    if (day.events.first == Event::none) return;
    showEvent(day.events.first, day);
    if (day.events.second != Event::none) showEvent(day.events.second, day);
}

void MonthGrid::showReading(const PortionReading& reading) {
    const auto name = [&](int index) { return edition_.portionNames[static_cast<std::size_t>(index)]; };
    const int portion = reading.portion;
    // A joined reading is written either as two lines, the first ending in " &", or as one line
    // with the later portion's name first and a dash between.
    if (!reading.joinedWithNext)
        putCellText(name(portion), portionTextWidth);
    else if (edition_.joinedPortions == JoinedPortions::ampersandTwoLines) {
        putCellText(std::string(name(portion)) + " &", portionTextWidth);
        putCellText(name(portion + 1), portionTextWidth);
    } else {
        putCellText(std::string(name(portion + 1)) + "-" + std::string(name(portion)), portionTextWidth);
    }
    // Special Sabbath index 0 means none; any other index adds one more portion-width text between
    // the edition's marks.
    if (reading.specialSabbath != 0) {
        const std::string special =
            std::string(edition_.specialSabbathOpen) +
            std::string(edition_.specialSabbathNames[static_cast<std::size_t>(reading.specialSabbath)]) +
            std::string(edition_.specialSabbathClose);
        putCellText(special, portionTextWidth);
    }
}

void MonthGrid::showTimeMark(const GridCell& cell) {
    switch (cell.plan->timeMark) {
    case TimeMark::none: return;
    case TimeMark::candleLighting:
        placeInTimeLine(timeLine_, cell.weekday, times_.candleLightingTime(cell.slot));
        return;
    case TimeMark::havdala: placeInTimeLine(timeLine_, cell.weekday, times_.havdalaTime(cell.slot)); return;
    }
}

// ---- The walk ----

std::vector<GridPage> walkCalendar(const AlmanacYear& year) {
    // Civil days are walked cell by cell with a Hebrew day counter beside them. Before the eve
    // only the day numbers are kept; then come plan slot 0 for the eve, slots 1 to yearLength for
    // the year, and one slot after them. After that, cells carry civil days only until that civil
    // month ends.
    const calendar::HebrewYear& y = year.year;
    const calendar::MonthTable& months = year.months;
    const int hebrewYear = y.hebrewYear;
    int hebrewDay = 0;
    int currentMonth = 0;
    int nextMonth = 0;
    int currentLength = 0;
    bool started = false;
    // With Rosh Hashana on October 1 the first page starts at Tishri 1 with the year already
    // started, so no eve cell appears.
    if (y.roshHashana() == octoberFirst) {
        hebrewDay = 1;
        currentMonth = 1;
        nextMonth = 2;
        currentLength = months.length[1];
        started = true;
    } else {
        // With Rosh Hashana on civil day 20 this gives 11: day 1 is Elul 11, day 19 Elul 29 (the
        // eve), and day 20 takes slot 1.
        hebrewDay = 31 - y.roshHashanaDay;  // the Elul day of the month's first day
        currentMonth = y.monthCount;
        nextMonth = 1;
        currentLength = months.length[static_cast<std::size_t>(y.monthCount)];
    }
    int slot = 0;
    bool ended = false;
    int civilDay = 1;
    int startColumn = y.firstWeekday.number();
    int civilMonth = y.roshHashanaMonth;
    int civilYear = year.requestedYear;

    std::vector<GridPage> pages;
    // A new page: the civil month about to be walked, whose first day is day
    // hebrewDay of the current Hebrew month.
    const auto startPage = [&](int earlierYear, int laterYear) {
        GridPage page;
        page.civilYear = civilYear;
        page.civilMonth = civilMonth;
        page.earlierYear = earlierYear;
        page.laterYear = laterYear;
        // The days of the page that bear a Hebrew day number: all of them,
        // except on the last page, which shows them up to the following Rosh
        // Hashana. Their Hebrew months: the current one, the next when the
        // days run past its end, and the one after it when they also run past
        // the next month's end.
        const int monthLength = year.civil.civilMonthLength[static_cast<std::size_t>(civilMonth)];
        // Before the year starts every day is shown. Later, only the days still to come plus the
        // day after the year are shown: a 385-day year with 380 taken leaves 6.
        const int shownDays = started ? std::min(monthLength, year.days.yearLength + 1 - slot) : monthLength;
        page.hebrewMonths.push_back(months.month[static_cast<std::size_t>(currentMonth)]);
        // Counts the page's days inside the current month, from the current Hebrew day on. Each
        // further month adds its length until the page is covered, with at most three months,
        // wrapping from the last month to month 1.
        int daysThrough = currentLength - hebrewDay + 1;
        for (int month = nextMonth; shownDays > daysThrough && page.hebrewMonths.size() < 3;
             month = month == months.monthCount ? 1 : month + 1) {
            page.hebrewMonths.push_back(months.month[static_cast<std::size_t>(month)]);
            daysThrough += months.length[static_cast<std::size_t>(month)];
        }
        pages.push_back(std::move(page));
    };
    startPage(hebrewYear - 1, hebrewYear);

    for (;;) {
        GridRow row;
        for (int d = startColumn; d <= sabbath && !row.monthEnds; ++d) {
            GridCell cell;
            cell.weekday = d;
            cell.civilDay = civilDay;
            if (!ended) {
                cell.hebrewDay = hebrewDay;
                bool dayTaken = true;
                if (!started) {
                    if (hebrewDay == eveOfRoshHashanaDay) {
                        cell.kind = GridCell::Kind::eveOfRoshHashana;
                        cell.plan = &year.plan[0];
                        started = true;
                    }
                } else {
                    // Slot yearLength + 1 keeps its Hebrew day and plan for a time mark but stays
                    // a plain cell. The ended flag then leaves every later cell's Hebrew day at 0.
                    cell.slot = ++slot;
                    cell.plan = &year.plan[slot];
                    if (slot > year.days.yearLength) {
                        ended = true;
                        dayTaken = false;
                    } else {
                        cell.kind = GridCell::Kind::day;
                    }
                }
                // Past the current month's length the counter moves to day 1 of the next month,
                // wrapping from the last month to month 1.
                if (dayTaken && ++hebrewDay > currentLength) {
                    hebrewDay = 1;
                    currentLength = months.length[static_cast<std::size_t>(nextMonth)];
                    currentMonth = nextMonth;
                    nextMonth = nextMonth == y.monthCount ? 1 : nextMonth + 1;
                }
            }
            row.cells.push_back(cell);
            if (++civilDay > year.civil.civilMonthLength[static_cast<std::size_t>(civilMonth)]) {
                row.monthEnds = true;
                civilDay = 1;
                // The next month's first row starts on the weekday after this one, or on Sunday
                // after a Sabbath.
                startColumn = d == sabbath ? 1 : d + 1;
            }
        }
        if (!row.monthEnds) startColumn = 1;
        const bool monthEnds = row.monthEnds;
        pages.back().rows.push_back(std::move(row));
        if (!monthEnds) continue;
        // The walk stops only at a civil month's end, so the month holding the day after the year
        // is finished to its last day.
        if (ended) break;
        if (++civilMonth > 12) {
            civilMonth = 1;
            ++civilYear;
        }
        // A page opening in the year's last month shows both years in its heading; any other page
        // shows the year alone.
        if (currentMonth == y.monthCount)
            startPage(hebrewYear, hebrewYear + 1);
        else
            startPage(hebrewYear, 0);
    }
    return pages;
}

// ---- The page ----

void MonthGrid::printHeading(const GridPage& page) {
    std::vector<calendar::HebrewMonth> months = page.hebrewMonths;
    // The Israel edition writes the later month first, to be read from the right.
    if (edition_.nextHebrewMonthFirst) std::reverse(months.begin(), months.end());
    std::string heading = " " + console::numberText(static_cast<float>(page.civilYear)) +
                          std::string(static_cast<std::size_t>(edition_.headingGap), ' ') +
                          std::string(edition_.civilMonthNames[static_cast<std::size_t>(page.civilMonth - 1)]) + " / ";
    for (std::size_t i = 0; i < months.size(); ++i) {
        heading += (i == 0 ? "" : " - ") + std::string(edition_.hebrewMonthNames[calendar::nameIndexOf(months[i])]);
    }
    const std::string yearText = page.laterYear != 0 ? edition_.yearPairText(page.earlierYear, page.laterYear)
                                                     : edition_.singleYearText(page.earlierYear);
    // The heading is padded to at least 79 characters, then cut so the year text ends at column
    // 77. A 9-character year text keeps the first 68 characters, and longer month texts are cut
    // there.
    heading.resize(std::max<std::size_t>(heading.size(), gridWidth), ' ');
    const std::size_t keep = headingWidth - std::min<std::size_t>(yearText.size(), headingWidth);
    heading = heading.substr(0, keep) + yearText;
    emit("");
    emit(heading);
    emit(frame_.topBorder);
    emit(frame_.dayNamesLine);
    emit(frame_.headerRule);
}

void MonthGrid::printWeekRow(bool monthEnds, int civilMonth) {
    emit(dateLine_);
    // Screen rows print up to three text lines, no more than the fullest cell used. Printer rows
    // always print the spacer, all four text lines and the time line, so every printed row has the
    // same height.
    if (output_ == Output::screen) {
        for (int line = 1; line <= 3 && line <= rowTextLines_; ++line) emit(textLines_[static_cast<std::size_t>(line - 1)]);
        if (times_.active()) emit(timeLine_);
    } else {
        emit(spacerLine_);
        for (const std::string& line : textLines_) emit(line);
        emit(timeLine_);
    }
    if (!monthEnds) {
        emit(frame_.rowRule);
        return;
    }
    emit(frame_.bottomBorder);
    emit("");
    emit("");
    // A printed month closes with its time legend, when times are active, and a form-feed line
    // that ends the page.
    if (output_ == Output::printer) {
        if (times_.active())
            for (const std::string& line : times_.legendLines(civilMonth)) emit(line);
        emit(formFeedLine);
    }
}

void MonthGrid::printCell(const GridCell& cell) {
    const int d = cell.weekday;
    startCell(d);
    console::replaceInside(dateLine_, cell::firstColumn(d), civilDayText(cell.civilDay));
    if (cell.hebrewDay == 0) return;  // after the calendar's end
    console::replaceInside(dateLine_, cell::hebrewDayColumn(d), edition_.hebrewDayText(cell.hebrewDay));
    // Eve texts go to the edition's fixed lines and columns rather than through placeText. They do
    // not move the cell's next line and are never counted as dropped.
    if (cell.kind == GridCell::Kind::eveOfRoshHashana) {
        for (const EveText& eve : edition_.eveOfRoshHashana) {
            console::replaceInside(textLines_[static_cast<std::size_t>(eve.textLine - 1)],
                                   cell::eveTextColumn(d, eve.columnOffset), eve.text);
            rowTextLines_ = std::max(rowTextLines_, eve.textLine);
        }
    } else if (cell.kind == GridCell::Kind::day) {
        // The reading goes first so it takes the cell's top lines, and events follow below it.
        if (cell.plan->reading) showReading(*cell.plan->reading);
        showEvents(*cell.plan);
    }
    // Only plain cells before the eve lack a plan; the eve, the year's days and the day after the
    // year each get their slot's time mark.
    if (cell.plan != nullptr) showTimeMark(cell);
}

GridSummary MonthGrid::render() {
    for (const GridPage& page : walkCalendar(year_)) {
        printHeading(page);
        for (const GridRow& row : page.rows) {
            startWeekRow();
            for (const GridCell& cell : row.cells) printCell(cell);
            printWeekRow(row.monthEnds, page.civilMonth);
        }
    }
    // The portion figures come from the year's plan, while the dropped count covers every page of
    // this render.
    return GridSummary{year_.plan.portionCounter, year_.plan.portionCount, droppedTexts_};
}

GridSummary renderCalendar(const AlmanacYear& year, Output output, const TimeTexts& times, const LineSink& sink) {
    MonthGrid grid(year, output, times, sink);
    return grid.render();
}

}  // namespace almanac

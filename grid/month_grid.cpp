#include "grid/month_grid.h"

#include <algorithm>
#include <vector>

#include "console/text.h"
#include "files/number_form.h"

namespace almanac {

namespace {

constexpr char boxHorizontal = '\xC4';
constexpr char boxVertical = '\xB3';
using cell::friday;
using cell::sabbath;

// The day of Elul that is the eve of Rosh Hashana.
constexpr int eveOfRoshHashanaDay = 29;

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
    if (cellNextLine_ > cellTextLines) {
        ++droppedTexts_;
        return;
    }
    const int length = static_cast<int>(text.size());
    const int column = cell::firstColumn(column_) + floorHalf(width - length);
    console::replaceInside(textLines_[static_cast<std::size_t>(cellNextLine_ - 1)], column, text);
    rowTextLines_ = std::max(rowTextLines_, cellNextLine_);
    ++cellNextLine_;
}

void MonthGrid::putCellText(std::string_view text, int width) {
    const std::size_t blank = text.find(' ');
    if (width != eventTextWidth || text.size() <= static_cast<std::size_t>(eventTextWidth) ||
        blank == std::string_view::npos) {
        placeText(text, width);
        return;
    }
    // The part from the blank keeps its blank: "ROSH" and " HASHANA".
    const std::string_view beforeBlank = text.substr(0, blank);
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
    putCellText(edition_.nameOf(event), eventTextWidth);
    if (event == Event::roshChodesh && day.announcedMonth && cellNextLine_ <= cellTextLines)
        putCellText(edition_.hebrewMonthNames[calendar::nameIndexOf(*day.announcedMonth)], eventTextWidth);
}

void MonthGrid::showEvents(const DayPlan& day) {
    if (day.events.first == Event::none) return;
    showEvent(day.events.first, day);
    if (day.events.second != Event::none) showEvent(day.events.second, day);
}

void MonthGrid::showReading(const PortionReading& reading) {
    const ReadingTexts texts = readingTexts(reading, edition_);
    for (const std::string& line : texts.portion) putCellText(line, portionTextWidth);
    if (!texts.special.empty()) putCellText(texts.special, portionTextWidth);
}

void MonthGrid::showTimeMark(const GridCell& cell) {
    const TimeMark mark = cell.plan->timeMark;
    if (mark == TimeMark::none) return;
    const bool candles = mark == TimeMark::candleLighting;
    const std::string text = candles ? times_.candleLightingTime(cell.slot) : times_.havdalaTime(cell.slot);
    placeInTimeLine(timeLine_, cell.weekday, text);
    const std::optional<int> minutes =
        candles ? times_.candleLightingMinutesAt(cell.slot) : times_.havdalaMinutesAt(cell.slot);
    if (!text.empty() && minutes) pageMarks_.at(static_cast<std::size_t>(clockMarkOf(*minutes))) = true;
}

// The end of a fast on a line of its own where the cell has one free and
// its time line shows no time (Yom Kippur's havdala is its end).
void MonthGrid::showFastEnd(const GridCell& cell) {
    if (cell.plan->timeMark != TimeMark::none || cellNextLine_ > cellTextLines) return;
    const std::string text = times_.fastEndsTime(cell.slot);
    if (!text.empty()) placeText(text, eventTextWidth);
}

// ---- The walk ----

namespace {

// The Hebrew day the walk stands on, by its day and its month's place in the year.
struct HebrewDayCursor {
    const calendar::MonthTable* months;
    int day;
    int month;

    int lengthOf(int m) const { return months->lengthOf(m); }
    int after(int m) const { return m == months->monthCount ? 1 : m + 1; }
    void advance() {
        if (++day > lengthOf(month)) {
            day = 1;
            month = after(month);
        }
    }
    // The months of this day and the `days` - 1 after it: this one, the next
    // when the days run past its end, and the one after it when they also
    // run past the next month's end.
    std::vector<calendar::HebrewMonth> monthsOf(int days) const {
        std::vector<calendar::HebrewMonth> names{months->nameOf(month)};
        int daysThrough = lengthOf(month) - day + 1;
        for (int m = after(month); days > daysThrough && names.size() < 3; m = after(m)) {
            names.push_back(months->nameOf(m));
            daysThrough += lengthOf(m);
        }
        return names;
    }
};

// The most pages a calendar has (the civil months from one Rosh Hashana's to
// the next's) and the most week rows of a month.
constexpr std::size_t mostPages = 14;
constexpr std::size_t mostRows = 6;

// The walk over the civil months from the one of Rosh Hashana to the one of
// the next: the cells of the Elul days before the eve, the eve, the days of
// the year and the one after it, and the days after that without a Hebrew day.
class CalendarWalk {
public:
    explicit CalendarWalk(const AlmanacYear& year)
        : year_(year),
          // A page without the eve of Rosh Hashana starts with Tishri,
          // otherwise the month starts with a day of Elul.
          started_(year.plan.firstShown > 0),
          hebrew_{&year.months, started_ ? 1 : 31 - year.year.roshHashanaDay, started_ ? 1 : year.year.monthCount},
          startColumn_(year.year.firstWeekday.number()),
          civilMonth_(year.year.roshHashanaMonth),
          civilYear_(year.requestedYear) {}

    std::vector<GridPage> pages() {
        const int hebrewYear = year_.year.hebrewYear;
        pages_.reserve(mostPages);
        startPage(hebrewYear - 1, hebrewYear);
        for (;;) {
            GridRow row = nextRow();
            const bool monthEnds = row.monthEnds;
            pages_.back().rows.push_back(std::move(row));
            if (!monthEnds) continue;
            if (ended_) break;
            if (++civilMonth_ > 12) {
                civilMonth_ = 1;
                ++civilYear_;
            }
            const bool tishriStarts = hebrew_.month == year_.year.monthCount;
            startPage(hebrewYear, tishriStarts ? hebrewYear + 1 : 0);
        }
        return std::move(pages_);
    }

private:
    int civilMonthLength() const { return year_.civil.civilMonthLength[static_cast<std::size_t>(civilMonth_)]; }

    // A new page: the civil month about to be walked. Its days bear a Hebrew
    // day number all of them, except on the last page, up to the following
    // Rosh Hashana.
    void startPage(int earlierYear, int laterYear) {
        const int shownDays =
            started_ ? std::min(civilMonthLength(), year_.days.yearLength + 1 - slot_) : civilMonthLength();
        pages_.push_back({civilYear_, civilMonth_, hebrew_.monthsOf(shownDays), earlierYear, laterYear, {}});
        pages_.back().rows.reserve(mostRows);
    }

    // A week row, from the civil month's first weekday or Sunday, to the
    // Sabbath or the month's last day.
    GridRow nextRow() {
        GridRow row;
        row.cells.reserve(static_cast<std::size_t>(sabbath + 1 - startColumn_));
        for (int d = startColumn_; d <= sabbath && !row.monthEnds; ++d) {
            row.cells.push_back(nextCell(d));
            if (++civilDay_ > civilMonthLength()) {
                row.monthEnds = true;
                civilDay_ = 1;
                startColumn_ = d == sabbath ? 1 : d + 1;
            }
        }
        if (!row.monthEnds) startColumn_ = 1;
        return row;
    }

    GridCell nextCell(int weekday) {
        GridCell cell;
        cell.weekday = weekday;
        cell.civilDay = civilDay_;
        if (ended_) return cell;
        cell.hebrewDay = hebrew_.day;
        if (!started_) {
            if (hebrew_.day == eveOfRoshHashanaDay) {
                cell.kind = GridCell::Kind::eveOfRoshHashana;
                cell.plan = &year_.plan[0];
                started_ = true;
            }
        } else {
            cell.slot = ++slot_;
            cell.plan = &year_.plan[slot_];
            if (slot_ > year_.days.yearLength) {
                ended_ = true;  // the day after the year: no Hebrew day follows
                return cell;
            }
            cell.kind = GridCell::Kind::day;
        }
        hebrew_.advance();
        return cell;
    }

    const AlmanacYear& year_;
    bool started_;
    HebrewDayCursor hebrew_;
    int startColumn_;
    int civilMonth_;
    int civilYear_;
    int civilDay_ = 1;
    int slot_ = 0;
    bool ended_ = false;
    std::vector<GridPage> pages_;
};

}  // namespace

std::vector<GridPage> walkCalendar(const AlmanacYear& year) { return CalendarWalk(year).pages(); }

// ---- The page ----

void MonthGrid::printHeading(const GridPage& page) {
    const std::string yearText = page.laterYear != 0 ? edition_.yearPairText(page.earlierYear, page.laterYear)
                                                     : edition_.singleYearText(page.earlierYear);
    std::string heading;
    heading.reserve(gridWidth + yearText.size());
    heading += ' ';
    heading += files::numberText(static_cast<float>(page.civilYear));
    heading.append(static_cast<std::size_t>(edition_.headingGap), ' ');
    heading += edition_.civilMonthNames[static_cast<std::size_t>(page.civilMonth - 1)];
    heading += " / ";
    const std::vector<calendar::HebrewMonth>& months = page.hebrewMonths;
    for (std::size_t i = 0; i < months.size(); ++i) {
        // The Israel edition writes the later month first, to be read from the right.
        const calendar::HebrewMonth month = edition_.nextHebrewMonthFirst ? months[months.size() - 1 - i] : months[i];
        if (i != 0) heading += " - ";
        heading += edition_.hebrewMonthNames[calendar::nameIndexOf(month)];
    }
    heading.resize(std::max<std::size_t>(heading.size(), gridWidth), ' ');
    heading.resize(headingWidth - std::min<std::size_t>(yearText.size(), headingWidth));
    heading += yearText;
    emit("");
    emit(heading);
    emit(frame_.topBorder);
    emit(frame_.dayNamesLine);
    emit(frame_.headerRule);
}

void MonthGrid::printWeekRow(bool monthEnds, int civilMonth) {
    emit(dateLine_);
    if (output_ == Output::screen) {
        for (int line = 1; line <= 3 && line <= rowTextLines_; ++line)
            emit(textLines_[static_cast<std::size_t>(line - 1)]);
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
    if (output_ == Output::printer) {
        if (times_.active()) {
            std::vector<std::string> legend = times_.legendLines(civilMonth);
            // The marks the page shows, explained before the empty line and
            // the line naming the place.
            std::vector<std::string> marks;
            for (std::size_t mark = 1; mark < pageMarks_.size(); ++mark)
                if (pageMarks_[mark]) marks.push_back(times_.clockMarkLine(static_cast<ClockMark>(mark)));
            legend.insert(legend.end() - std::min<std::ptrdiff_t>(2, std::ssize(legend)), marks.begin(), marks.end());
            for (const std::string& line : legend) emit(line);
        }
        emit(formFeedLine);
    }
    pageMarks_ = {};
}

void MonthGrid::printCell(const GridCell& cell) {
    const int d = cell.weekday;
    startCell(d);
    console::replaceInside(dateLine_, cell::firstColumn(d), civilDayText(cell.civilDay));
    if (cell.hebrewDay == 0) return;  // after the calendar's end
    console::replaceInside(dateLine_, cell::hebrewDayColumn(d), edition_.hebrewDayText(cell.hebrewDay));
    if (cell.kind == GridCell::Kind::eveOfRoshHashana) {
        for (const EveText& eve : edition_.eveOfRoshHashana) {
            console::replaceInside(textLines_[static_cast<std::size_t>(eve.textLine - 1)],
                                   cell::eveTextColumn(d, eve.columnOffset), eve.text);
            rowTextLines_ = std::max(rowTextLines_, eve.textLine);
        }
    } else if (cell.kind == GridCell::Kind::day) {
        if (cell.plan->reading) showReading(*cell.plan->reading);
        showEvents(*cell.plan);
        showFastEnd(cell);
    }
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
    return GridSummary{year_.plan.portionCounter, year_.plan.portionCount, droppedTexts_};
}

GridSummary renderCalendar(const AlmanacYear& year, Output output, const TimeTexts& times, const LineSink& sink) {
    MonthGrid grid(year, output, times, sink);
    return grid.render();
}

}  // namespace almanac

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include <cairo-pdf.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "wall/text.h"
#include "wall/wall.h"
#include "wall/words.h"

namespace wall {

namespace {

using namespace std::chrono;

// Half an inch on every side, and a point more: a PDF reader's box of a word
// takes the whole advance of its last letter, which kerning may shorten.
constexpr double margin = 37;
// The weekdays' names stand on the grid's top edge; the footer's first line
// starts this far under its bottom edge.
constexpr double footerGap = 6;
constexpr Colour ink{0.12, 0.12, 0.14};
constexpr Colour grey{0.45, 0.45, 0.48};
constexpr Colour pale{0.7, 0.7, 0.72};
constexpr Colour festivalInk{0.5, 0.3, 0.0};
constexpr Colour fastInk{0.65, 0.15, 0.12};
constexpr Colour moonInk{0.2, 0.35, 0.6};
constexpr Colour nationalInk{0.1, 0.4, 0.3};
constexpr Colour festivalShade{1.0, 0.95, 0.8};
constexpr Colour sabbathShade{0.95, 0.96, 0.99};
constexpr Colour outsideShade{0.95, 0.95, 0.95};
constexpr Colour ruleColour{0.62, 0.62, 0.66};

void fill(cairo_t* cr, double x, double y, double w, double h, Colour colour) {
    cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

cairo_status_t writeToSink(void* closure, const unsigned char* data, unsigned int length) {
    const pdf::Sink& sink = *static_cast<const pdf::Sink*>(closure);
    return sink(std::string_view(reinterpret_cast<const char*>(data), length)) ? CAIRO_STATUS_SUCCESS
                                                                               : CAIRO_STATUS_WRITE_ERROR;
}

// A PDF being drawn; its cairo objects freed however the drawing ends.
class Document {
public:
    Document(double width, double height, const pdf::Sink& sink, const std::string& title)
        : surface_(cairo_pdf_surface_create_for_stream(writeToSink, const_cast<pdf::Sink*>(&sink), width, height)),
          cr_(cairo_create(surface_)) {
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "luach-wall");
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
    }
    ~Document() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    cairo_t* cr() const { return cr_; }
    void finish() {
        cairo_surface_finish(surface_);
        if (const cairo_status_t status = cairo_surface_status(surface_); status != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(status == CAIRO_STATUS_WRITE_ERROR ? "cannot write the output"
                                                                        : cairo_status_to_string(status));
    }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// The drawing of one page, replayed into the PDF when it is written.
using Recording = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The pages of a document written out on a thread of their own: each page
// is drawn into a recording while the one before is replayed into the PDF,
// compressed and written, so that the two halves of the work share the
// machine's cores. Pango stays on the drawing thread; the writing thread
// uses cairo alone, whose fonts are shared under their own locks.
class PageWriter {
public:
    explicit PageWriter(Document& document) : document_(document), thread_([this] { run(); }) {}
    ~PageWriter() { close(); }
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    // Takes the recording of a page to write after those before it.
    void put(Recording page) {
        {
            const std::lock_guard lock(mutex_);
            pages_.push_back(std::move(page));
        }
        changed_.notify_one();
    }
    // Returns once every page put is written.
    void close() {
        {
            const std::lock_guard lock(mutex_);
            closed_ = true;
        }
        changed_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:
    void run() {
        cairo_t* cr = document_.cr();
        for (;;) {
            Recording page(nullptr, cairo_surface_destroy);
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return !pages_.empty() || closed_; });
                if (pages_.empty()) return;
                page = std::move(pages_.front());
                pages_.pop_front();
            }
            cairo_set_source_surface(cr, page.get(), 0, 0);
            cairo_paint(cr);
            cairo_show_page(cr);
        }
    }

    Document& document_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Recording> pages_;
    bool closed_ = false;
    std::thread thread_;
};

// A box of the page whose start side is the left or, right to left, the right.
struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    bool rightToLeft = false;
    // The left edge of something `w` wide placed `offset` from the start side.
    double x(double offset, double w) const { return rightToLeft ? left + width - offset - w : left + offset; }
    double bottom() const { return top + height; }
};

std::string title(const Year& year) {
    return "Luach " + std::to_string(year.hebrewYear) + (year.place ? " – " + year.place->name : std::string());
}

// --- The month pages ---

// The Hebrew months a civil month shows, from the first to the last.
struct MonthNames {
    std::string english;  // "Tishri – Cheshvan 5787", "Elul 5786 – Tishri 5787"
    std::string hebrew;   // "תשרי – חשון תשפ״ז"
};

MonthNames hebrewMonthsOf(const MonthPage& page) {
    const Day* first = nullptr;
    const Day* last = nullptr;
    for (const Cell& cell : page.cells)
        if (cell.day) {
            if (!first) first = cell.day;
            last = cell.day;
        }
    const HebrewDate& a = first->hebrewDate;
    const HebrewDate& b = last->hebrewDate;
    if (a.month == b.month && a.year == b.year)
        return {a.month + " " + std::to_string(a.year), a.monthHebrew + " " + a.yearLetters()};
    if (a.year == b.year)
        return {a.month + " – " + b.month + " " + std::to_string(b.year),
                a.monthHebrew + " – " + b.monthHebrew + " " + b.yearLetters()};
    return {a.month + " " + std::to_string(a.year) + " – " + b.month + " " + std::to_string(b.year),
            a.monthHebrew + " " + a.yearLetters() + " – " + b.monthHebrew + " " + b.yearLetters()};
}

// A line of a cell's body: an event's words in its colour, with a mark.
enum class Mark { none, moon, diamond, candle, hollowCandle, cup };
struct Line {
    std::string text;
    Colour colour = ink;
    Weight weight = Weight::regular;
    bool italic = false;
    double scale = 1;  // of the body's size
    Mark mark = Mark::none;
};

void drawMark(cairo_t* cr, Mark mark, double x, double y, double size) {
    switch (mark) {
    case Mark::none: break;
    case Mark::moon: drawMoon(cr, x, y, size); break;
    case Mark::diamond: drawDiamond(cr, x, y, size); break;
    case Mark::candle: drawCandle(cr, x, y, size, false); break;
    case Mark::hollowCandle: drawCandle(cr, x, y, size, true); break;
    case Mark::cup: drawCup(cr, x, y, size); break;
    }
}

bool isTime(const Event& event) { return event.clock && (event.kind == "candle-lighting" || event.kind == "havdala"); }

Mark timeMark(const Event& event) {
    if (event.kind == "candle-lighting") return Mark::candle;
    return event.festivalCandles ? Mark::hollowCandle : Mark::cup;
}

// The order of the kinds in a cell; a kind not known here goes last, as
// small grey text.
int rank(const std::string& kind) {
    static constexpr std::string_view order[] = {"festival",        "fast",    "national-day",      "rosh-chodesh",
                                                 "special-sabbath", "portion", "shabbat-mevarchim", "molad"};
    const auto found = std::find(std::begin(order), std::end(order), kind);
    return static_cast<int>(found - std::begin(order));
}

Line lineOf(const Year& year, const Event& event) {
    Line line{std::string(wordsOf(year, event))};
    const std::string& kind = event.kind;
    if (kind == "festival") {
        line.colour = festivalInk;
        line.weight = Weight::bold;
    } else if (kind == "fast") {
        line.colour = fastInk;
        line.mark = Mark::diamond;
    } else if (kind == "rosh-chodesh") {
        line.colour = moonInk;
        line.mark = Mark::moon;
    } else if (kind == "national-day") {
        line.colour = nationalInk;
    } else if (kind == "portion") {
        line.italic = true;
    } else if (kind == "special-sabbath") {
        line.italic = true;
        line.colour = grey;
    } else {
        line.colour = grey;
        line.scale = 0.85;
    }
    return line;
}

class MonthDrawer {
public:
    MonthDrawer(cairo_t* cr, const Year& year, double width, double height)
        : cr_(cr), year_(year), layouts_(cr, year.israel), text_(layouts_), pageWidth_(width), pageHeight_(height) {}

    // The recording of a month's page.
    Recording page(const MonthPage& month) {
        const cairo_rectangle_t extents{0, 0, pageWidth_, pageHeight_};
        Recording recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents), cairo_surface_destroy);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(recording.get()), cairo_destroy);
        cr_ = cr.get();
        layouts_.drawOn(cr_);
        const double contentWidth = pageWidth_ - 2 * margin;
        const double headingHeight = heading(month, {margin, margin, contentWidth, 40, year_.israel});
        const double footerHeight = 26;
        const Box grid{margin, margin + headingHeight + 6, contentWidth,
                       pageHeight_ - 2 * margin - headingHeight - 6 - footerHeight - footerGap, year_.israel};
        drawGrid(month, grid);
        footer({margin, pageHeight_ - margin - footerHeight, contentWidth, footerHeight, year_.israel});
        return recording;
    }

private:
    // The civil month at the start side, the Hebrew months at the other:
    // their English names over their Hebrew letters. The height taken.
    double heading(const MonthPage& month, const Box& box) {
        const MonthNames names = hebrewMonthsOf(month);
        const std::string civil = std::string(civilMonths[static_cast<unsigned>(month.month.month()) - 1]) + " " +
                                  std::to_string(static_cast<int>(month.month.year()));
        const std::string& big = year_.israel ? names.hebrew : civil;
        const std::string& upper = year_.israel ? civil : names.english;
        const std::string& lower = year_.israel ? names.english : names.hebrew;
        const double half = box.width / 2 - 6;
        text_.fit(big, 28, 12, half, box.height, Weight::bold);
        const double bigWidth = text_.inkWidth(), bigHeight = text_.height();
        text_.draw(box.x(0, text_.width()), box.top + (box.height - bigHeight) / 2, ink);
        const double rest = box.width - bigWidth - 12;
        text_.fit(upper, 15, 8, rest, box.height / 2, Weight::bold, Align::end);
        const double upperHeight = text_.height();
        text_.draw(box.x(box.width - text_.width(), text_.width()), box.top, grey);
        text_.fit(lower, 15, 8, rest, box.height - upperHeight, Weight::bold, Align::end);
        text_.draw(box.x(box.width - text_.width(), text_.width()), box.top + upperHeight, grey);
        return box.height;
    }

    void drawGrid(const MonthPage& month, const Box& grid) {
        const double columnWidth = grid.width / 7;
        // The weekdays' names over the columns.
        const double namesHeight = 16;
        for (int column = 0; column < 7; ++column) {
            const std::string_view name = year_.hebrew ? weekdaysHebrew[column] : weekdaysEnglish[column];
            text_.fit(name, 10, 6, columnWidth - 4, namesHeight, Weight::bold, Align::centre);
            text_.draw(grid.x(column * columnWidth + 2, columnWidth - 4), grid.top + namesHeight - text_.height(),
                       column == 6 ? moonInk : grey);
        }
        const double top = grid.top + namesHeight;
        const double rowHeight = (grid.bottom() - top) / month.rows;
        const Cell* first = nullptr;
        for (const Cell& cell : month.cells)
            if (!first && cell.day) first = &cell;
        for (const Cell& cell : month.cells)
            drawCell(cell, &cell == first,
                     {grid.x(cell.column * columnWidth, columnWidth), top + cell.row * rowHeight, columnWidth,
                      rowHeight, grid.rightToLeft});
        // The rules between the cells, and a frame round the whole.
        cairo_set_source_rgb(cr_, ruleColour.red, ruleColour.green, ruleColour.blue);
        cairo_set_line_width(cr_, 0.5);
        for (int column = 1; column < 7; ++column) {
            cairo_move_to(cr_, grid.left + column * columnWidth, top);
            cairo_line_to(cr_, grid.left + column * columnWidth, grid.bottom());
        }
        for (int row = 1; row < month.rows; ++row) {
            cairo_move_to(cr_, grid.left, top + row * rowHeight);
            cairo_line_to(cr_, grid.left + grid.width, top + row * rowHeight);
        }
        cairo_stroke(cr_);
        cairo_set_line_width(cr_, 1);
        cairo_set_source_rgb(cr_, grey.red, grey.green, grey.blue);
        cairo_rectangle(cr_, grid.left, top, grid.width, grid.bottom() - top);
        cairo_stroke(cr_);
    }

    // A cell; the first with a day names its Hebrew month, as does the
    // first day of a month.
    void drawCell(const Cell& cell, bool first, const Box& box) {
        const Day* day = cell.day;
        const bool inYear = day && day->hebrewDate.year == year_.hebrewYear;
        const bool festival = day && isFestivalDay(*day);
        if (!day)
            fill(cr_, box.left, box.top, box.width, box.height, outsideShade);
        else if (festival)
            fill(cr_, box.left, box.top, box.width, box.height, festivalShade);
        else if (cell.column == 6)
            fill(cr_, box.left, box.top, box.width, box.height, sabbathShade);
        const double pad = std::min(4.0, box.width * 0.04);
        const Box inner{box.left + pad, box.top + pad * 0.6, box.width - 2 * pad, box.height - 1.6 * pad,
                        box.rightToLeft};

        // The civil day, large, at the start corner; the Hebrew day at the other.
        const std::string number = std::to_string(static_cast<unsigned>(cell.date.day()));
        const double numberSize = std::clamp(box.height * 0.2, 10.0, 19.0);
        text_.set(number, numberSize, Weight::bold);
        const double numberWidth = text_.width(), topHeight = text_.height();
        text_.draw(inner.x(0, numberWidth), inner.top, day ? (inYear ? ink : grey) : pale);
        if (!day) return;
        const bool named = day->hebrewDate.day == 1 || first;
        const std::string hebrewDay =
            named ? day->hebrewDate.dayLetters() + " " + day->hebrewDate.monthHebrew : day->hebrewDate.dayLetters();
        const double hebrewRoom = inner.width - numberWidth - 4;
        text_.fit(hebrewDay, 11.5, 7, hebrewRoom, topHeight, named ? Weight::bold : Weight::regular, Align::end);
        text_.draw(inner.x(inner.width - text_.width(), text_.width()), inner.top + (topHeight - text_.height()) / 2,
                   named ? moonInk : grey);

        // The times along the bottom, the other events between.
        std::vector<const Event*> times;
        std::vector<Line> lines;
        std::vector<const Event*> others;
        for (const Event& event : day->events)
            if (isTime(event))
                times.push_back(&event);
            else
                others.push_back(&event);
        std::stable_sort(others.begin(), others.end(),
                         [](const Event* a, const Event* b) { return rank(a->kind) < rank(b->kind); });
        for (const Event* event : others) lines.push_back(lineOf(year_, *event));
        double bottom = inner.bottom();
        if (!times.empty())
            bottom -= drawTimes(times, {inner.left, 0, inner.width, 0, inner.rightToLeft}, bottom,
                                std::clamp(box.height * 0.12, 7.0, 10.5));
        drawLines(lines, {inner.left, inner.top + topHeight, inner.width, bottom - inner.top - topHeight - 1,
                          inner.rightToLeft});
    }

    // The times in a row along the bottom of a cell, each after its mark, at
    // `largest` or as much smaller as their width needs. The height taken
    // above `bottom`.
    double drawTimes(const std::vector<const Event*>& times, const Box& row, double bottom, double largest) {
        const double gap = 4;
        double measured = 0;
        const double size = largestFitting(
            largest, 5,
            [&](double at) {
                double width = 0;
                for (const Event* event : times) {
                    text_.set(*event->clock, at, Weight::bold);
                    width += markWidth(at * 1.1) + 1.5 + text_.width() + gap;
                }
                measured = width - gap;
                return measured <= row.width;
            },
            [&] { return largest * row.width / measured; });
        text_.set(*times.front()->clock, size, Weight::bold);
        const double height = text_.height();
        const double top = bottom - height;
        double offset = 0;
        for (const Event* event : times) {
            const double mark = markWidth(size * 1.1);
            drawMark(cr_, timeMark(*event), row.x(offset, mark), top + height * 0.12, size * 1.1);
            offset += mark + 1.5;
            text_.set(*event->clock, size, Weight::bold);
            const double w = text_.width();
            if (offset + w > row.width) break;
            text_.draw(row.x(offset, w), top, ink);
            offset += w + gap;
        }
        return height;
    }

    // The lines of a cell's body, all at one size: the largest from 9.5
    // points down at which they fit; at the least size, what does not fit is
    // cut.
    void drawLines(const std::vector<Line>& lines, const Box& body) {
        if (lines.empty() || body.height <= 0) return;
        constexpr double largest = 9.5, least = 6;
        // Each line in a layout of its own, so that the lines measured at the
        // size chosen are drawn as they are, not laid out again.
        while (lineTexts_.size() < lines.size()) lineTexts_.push_back(std::make_unique<Text>(layouts_));
        std::vector<double> setAt(lines.size(), 0);
        const auto setLine = [&](std::size_t k, double size) -> Text& {
            const Line& line = lines[k];
            const double s = size * line.scale;
            if (setAt[k] != size) {
                const double indent = line.mark == Mark::none ? 0 : markWidth(s) + 1.5;
                lineTexts_[k]->set(line.text, s, line.weight, body.width - indent, Align::start, 0, line.italic);
                setAt[k] = size;
            }
            return *lineTexts_[k];
        };
        double measured = 0;
        const double size = largestFitting(
            largest, least,
            [&](double at) {
                measured = 0;
                for (std::size_t k = 0; k < lines.size(); ++k) measured += setLine(k, at).height();
                return measured <= body.height;
            },
            [&] { return largest * body.height / measured; });
        double y = body.top;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const Line& line = lines[k];
            Text& text = setLine(k, size);
            const double s = size * line.scale;
            const double indent = line.mark == Mark::none ? 0 : markWidth(s) + 1.5;
            if (y + text.height() > body.bottom() + 0.01) {
                // Only the lines that still fit, the last cut with an ellipsis.
                text.set(line.text, s, line.weight, body.width - indent, Align::start, 1, line.italic);
                const double one = text.height();
                const int room = static_cast<int>((body.bottom() - y) / one);
                if (room < 1) return;
                text.set(line.text, s, line.weight, body.width - indent, Align::start, room, line.italic);
            }
            drawMark(cr_, line.mark, body.x(0, markWidth(s)), y + s * 0.2, s);
            text.draw(body.x(indent, body.width - indent), y, line.colour);
            y += text.height();
        }
    }

    // The place and its rules; the marks' legend and the program below.
    void footer(const Box& box) {
        cairo_set_source_rgb(cr_, ruleColour.red, ruleColour.green, ruleColour.blue);
        cairo_set_line_width(cr_, 0.5);
        cairo_move_to(cr_, box.left, box.top - footerGap / 2);
        cairo_line_to(cr_, box.left + box.width, box.top - footerGap / 2);
        cairo_stroke(cr_);
        text_.fit(placeLine(year_), 8.5, 5.5, box.width, box.height / 2, Weight::regular);
        const double first = text_.height();
        text_.draw(box.x(0, box.width), box.top, grey);
        const double y = box.top + first + 1;
        const Words& words = wordsFor(year_);
        struct Key {
            Mark mark;
            std::string_view text;
        };
        std::vector<Key> keys;
        if (year_.place)
            keys = {
                {Mark::candle, words.candles}, {Mark::hollowCandle, words.festivalCandles}, {Mark::cup, words.havdala}};
        keys.push_back({Mark::moon, words.roshChodesh});
        keys.push_back({Mark::diamond, words.fast});
        const double size = 8;
        double offset = 0;
        for (const Key& key : keys) {
            text_.set(key.text, size);
            const double w = text_.width(), mark = markWidth(size * 1.1);
            if (offset + mark + 2 + w > box.width * 0.75) break;
            drawMark(cr_, key.mark, box.x(offset, mark), y + text_.height() * 0.12, size * 1.1);
            text_.draw(box.x(offset + mark + 2, w), y, grey);
            offset += mark + 2 + w + 10;
        }
        const std::string maker = year_.program + " · " + std::to_string(year_.hebrewYear);
        text_.set(maker, size);
        const double w = text_.width();
        if (offset + w <= box.width) text_.draw(box.x(box.width - w, w), y, pale);
    }

    cairo_t* cr_;
    const Year& year_;
    Layouts layouts_;
    Text text_;
    std::vector<std::unique_ptr<Text>> lineTexts_;  // the lines of a cell's body
    double pageWidth_, pageHeight_;
};

// --- The times page ---

std::string dateText(const Year& year, const year_month_day& date, int weekday) {
    const unsigned m = static_cast<unsigned>(date.month()), d = static_cast<unsigned>(date.day());
    if (year.hebrew)
        return std::string(weekdaysHebrewShort[weekday - 1]) + " " + std::to_string(d) + "." + std::to_string(m);
    return std::string(weekdaysEnglishShort[weekday - 1]) + " " + std::to_string(d) + " " +
           std::string(civilMonthsShort[m - 1]);
}

std::string shortDay(const Year& year, int weekday) {
    return std::string(year.hebrew ? weekdaysHebrewShort[weekday - 1] : weekdaysEnglishShort[weekday - 1]);
}

class TimesDrawer {
public:
    TimesDrawer(cairo_t* cr, const Year& year, double width, double height)
        : cr_(cr), year_(year), layouts_(cr, year.israel), text_(layouts_), width_(width), height_(height) {}

    void page() {
        const std::vector<TimesRow> rows = timesRows(year_);
        const Words& words = wordsFor(year_);
        const Box content{margin, margin, width_ - 2 * margin, height_ - 2 * margin, year_.israel};
        // The heading: the title and the year, the place under it.
        const HebrewDate& some = std::find_if(year_.days.begin(), year_.days.end(), [&](const Day& day) {
                                     return day.hebrewDate.year == year_.hebrewYear;
                                 })->hebrewDate;
        const std::string heading = std::string(words.timesTitle) + " " +
                                    (year_.hebrew ? some.yearLetters() : std::to_string(year_.hebrewYear)) + " · " +
                                    (year_.hebrew ? std::to_string(year_.hebrewYear) : some.yearLetters());
        text_.fit(heading, 22, 10, content.width, 34, Weight::bold);
        text_.draw(content.x(0, content.width), content.top, ink);
        double y = content.top + text_.height() + 2;
        text_.fit(placeLine(year_), 9.5, 5.5, content.width, 28);
        text_.draw(content.x(0, content.width), y, grey);
        y += text_.height() + 8;

        constexpr int columns = 2;
        constexpr double gutter = 18;
        const double columnWidth = (content.width - gutter * (columns - 1)) / columns;
        const std::size_t perColumn = (rows.size() + columns - 1) / columns;
        const double bottom = content.bottom();
        // One size for every row: the largest at which the longest column fits.
        const double size = largestFitting(11, 5, [&](double at) {
            double tallest = 0;
            for (int c = 0; c < columns; ++c) {
                double h = headHeight(at);
                for (std::size_t k = c * perColumn; k < std::min(rows.size(), (c + 1) * perColumn); ++k)
                    h += rowHeight(rows[k], at, columnWidth);
                tallest = std::max(tallest, h);
            }
            return y + tallest <= bottom;
        });
        for (int c = 0; c < columns; ++c) {
            const Box column{content.x(c * (columnWidth + gutter), columnWidth), y, columnWidth, bottom - y,
                             year_.israel};
            double at = y + drawHead(column, size);
            for (std::size_t k = c * perColumn; k < std::min(rows.size(), (c + 1) * perColumn); ++k)
                at += drawRow(rows[k], column, at, size, k % 2 == 1);
        }
        cairo_show_page(cr_);
    }

private:
    // The four columns of a row: date, names, candles, havdala.
    struct Columns {
        double date, names, candles, havdala;
    };
    Columns columnsOf(double width) const { return {width * 0.27, width * 0.35, width * 0.22, width * 0.16}; }

    double headHeight(double size) {
        text_.set("X", size * 0.8, Weight::bold);
        return text_.height() + 3;
    }

    double drawHead(const Box& column, double size) {
        const Words& words = wordsFor(year_);
        const Columns c = columnsOf(column.width);
        const double offsets[] = {0, c.date, c.date + c.names, c.date + c.names + c.candles};
        const double widths[] = {c.date, c.names, c.candles, c.havdala};
        const std::string_view heads[] = {words.dateHead, words.occasionHead, words.candlesHead, words.havdalaHead};
        double height = 0;
        for (int k = 0; k < 4; ++k) {
            text_.fit(heads[k], size * 0.8, 5, widths[k] - 3, size * 2, Weight::bold);
            text_.draw(column.x(offsets[k], widths[k] - 3), column.top, grey);
            height = std::max(height, text_.height());
        }
        cairo_set_source_rgb(cr_, ruleColour.red, ruleColour.green, ruleColour.blue);
        cairo_set_line_width(cr_, 0.5);
        cairo_move_to(cr_, column.left, column.top + height + 1);
        cairo_line_to(cr_, column.left + column.width, column.top + height + 1);
        cairo_stroke(cr_);
        return height + 3;
    }

    std::string names(const TimesRow& row) const {
        std::string text;
        for (const std::string& name : row.names) text += (text.empty() ? "" : " · ") + name;
        return text;
    }

    std::string dates(const TimesRow& row) const {
        return dateText(year_, row.first, row.firstDay->weekday) + "\n" + row.firstDay->hebrewDate.dayLetters() + " " +
               row.firstDay->hebrewDate.monthHebrew;
    }

    double rowHeight(const TimesRow& row, double size, double width) {
        const Columns c = columnsOf(width);
        text_.set(dates(row), size, Weight::regular, c.date - 3);
        double h = text_.height();
        text_.set(names(row), size, Weight::regular, c.names - 3);
        h = std::max(h, text_.height());
        text_.set("0", size, Weight::bold);
        h = std::max(h, text_.height() * static_cast<double>(std::max<std::size_t>(1, row.candles.size())));
        return h + 2;
    }

    double drawRow(const TimesRow& row, const Box& column, double y, double size, bool shaded) {
        const Columns c = columnsOf(column.width);
        const double height = rowHeight(row, size, column.width);
        if (shaded) fill(cr_, column.left, y, column.width, height, sabbathShade);
        const double top = y + 1;
        text_.set(dates(row), size, Weight::regular, c.date - 3);
        text_.draw(column.x(0, c.date - 3), top, ink);
        text_.set(names(row), size, Weight::regular, c.names - 3, Align::start, 0, true);
        text_.draw(column.x(c.date, c.names - 3), top, ink);
        double at = top;
        for (const Lighting& candles : row.candles) {
            at +=
                timeItem(column, c.date + c.names, c.candles, at, size,
                         candles.festivalCandles ? Mark::hollowCandle : Mark::candle, candles, row.candles.size() > 1);
        }
        if (row.havdala)
            timeItem(column, c.date + c.names + c.candles, c.havdala, top, size, Mark::cup, *row.havdala, false);
        return height;
    }

    // A time after its mark, with its weekday when a row has more than one.
    double timeItem(const Box& column, double offset, double width, double y, double size, Mark mark,
                    const Lighting& lighting, bool withDay) {
        const double markSize = size * 1.1;
        drawMark(cr_, mark, column.x(offset, markWidth(markSize)), y + size * 0.22, markSize);
        const std::string text = withDay ? shortDay(year_, lighting.weekday) + " " + lighting.clock : lighting.clock;
        const double room = width - markWidth(markSize) - 5;
        // On one line, as the row's height counts it: a clock time broken in
        // two, or a weekday above its time, would run into the next item.
        text_.set("0", size, Weight::bold);
        text_.fit(text, size, 5, room, text_.height() + 0.01, Weight::bold);
        text_.draw(column.x(offset + markWidth(markSize) + 2, room), y, ink);
        return text_.height();
    }

    cairo_t* cr_;
    const Year& year_;
    Layouts layouts_;
    Text text_;
    double width_, height_;
};

// The files of a family where Debian's fonts-noto-core puts them, in the
// order of their faces: reading a few known names is much cheaper than
// loading the system's font configuration and caches to list them.
struct KnownFiles {
    const char* family;
    std::array<const char*, 4> files;  // nullptr after the last
};
constexpr const char* notoFolder = "/usr/share/fonts/truetype/noto/";
constexpr KnownFiles knownFiles[] = {
    {latinFamily, {"NotoSans-Regular.ttf", "NotoSans-Italic.ttf", "NotoSans-Bold.ttf", "NotoSans-BoldItalic.ttf"}},
    {hebrewFamily, {"NotoSansHebrew-Bold.ttf", "NotoSansHebrew-Regular.ttf", nullptr, nullptr}},
};

// The files of a family in the system's fonts, as fontconfig lists them.
std::vector<std::string> listedFilesOf(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    std::vector<std::string> files;
    for (int k = 0; fonts && k < fonts->nfont; ++k) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[k], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(file));
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

// The files of a family: the known ones when they are all there and no
// font configuration of the user's own is named in the environment, else
// those fontconfig lists.
std::vector<std::string> filesOf(const KnownFiles& known) {
    const bool ownConfiguration =
        std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH") || std::getenv("FONTCONFIG_SYSROOT");
    std::vector<std::string> files;
    for (const char* name : known.files)
        if (name) files.push_back(std::string(notoFolder) + name);
    if (!ownConfiguration && std::all_of(files.begin(), files.end(),
                                         [](const std::string& file) { return ::access(file.c_str(), R_OK) == 0; }))
        return files;
    return listedFilesOf(known.family);
}
}  // namespace

Fonts::Fonts() : config_(FcConfigCreate()) {
    // A font configuration of these two families alone: every text finds its
    // letters among a few faces, not among all the system's fonts, and the
    // pages look the same whatever else is installed.
    std::vector<std::string> missing;
    for (const KnownFiles& known : knownFiles) {
        const std::vector<std::string> files = filesOf(known);
        if (files.empty()) missing.emplace_back(known.family);
        for (const std::string& file : files)
            FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(file.c_str()));
    }
    if (!missing.empty()) {
        FcConfigDestroy(config_);
        if (missing.size() == 1)
            throw std::runtime_error("the font " + missing[0] + " is missing (Debian package " + fontPackage + ")");
        throw std::runtime_error("the fonts " + missing[0] + " and " + missing[1] + " are missing (Debian package " +
                                 fontPackage + ")");
    }
}

Fonts::~Fonts() { FcConfigDestroy(config_); }

void Fonts::use() const {
    // It is fontconfig's current configuration too: Pango's first font map
    // starts fontconfig, which then has a configuration and does not load
    // the system's.
    FcConfigSetCurrent(config_);
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config_);
    // The default font map is the thread's own.
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map));
    g_object_unref(map);  // the default holds it
}

void writeMonthPages(const Year& year, const pdf::Paper& paper, const pdf::Sink& sink) {
    const double width = std::max(paper.width, paper.height), height = std::min(paper.width, paper.height);
    Document document(width, height, sink, title(year));
    MonthDrawer drawer(document.cr(), year, width, height);
    PageWriter writer(document);
    for (const MonthPage& month : monthPages(year)) writer.put(drawer.page(month));
    writer.close();
    document.finish();
}

void writeTimesPage(const Year& year, const pdf::Paper& paper, const pdf::Sink& sink) {
    const double width = std::min(paper.width, paper.height), height = std::max(paper.width, paper.height);
    Document document(width, height, sink, title(year));
    TimesDrawer(document.cr(), year, width, height).page();
    document.finish();
}

std::string placeLine(const Year& year) {
    const bool he = year.hebrew;
    if (!year.place) return std::string(wordsFor(year).noPlace);
    const Place& place = *year.place;
    std::string coordinates;
    char number[48];
    if (place.latitude) {
        std::snprintf(number, sizeof number, " · %.2f° %s", std::abs(*place.latitude),
                      *place.latitude >= 0 ? "N" : "S");
        coordinates += number;
    }
    if (place.longitude) {
        std::snprintf(number, sizeof number, " %.2f° %s", std::abs(*place.longitude),
                      *place.longitude >= 0 ? "E" : "W");
        coordinates += number;
    }
    std::string line = place.name + (place.country ? ", " + *place.country : "") + coordinates +
                       (place.zone ? " · " + *place.zone : "") + " · " +
                       (he ? "הדלקת נרות " + std::to_string(place.candleMinutes) + " דקות לפני השקיעה"
                           : "candles " + std::to_string(place.candleMinutes) + " minutes before sunset");
    char havdala[96] = "";
    if (place.havdalaMinutes)
        std::snprintf(havdala, sizeof havdala, he ? "הבדלה %d דקות אחרי השקיעה" : "havdala %d minutes after sunset",
                      *place.havdalaMinutes);
    else if (place.havdalaDegrees)
        std::snprintf(havdala, sizeof havdala,
                      he ? "הבדלה כשהשמש %.1f° מתחת לאופק" : "havdala when the sun is %.1f° below the horizon",
                      *place.havdalaDegrees);
    if (*havdala) line += std::string(" · ") + havdala;
    if (!place.times.empty()) line += " · " + place.times;
    return line;
}

}  // namespace wall

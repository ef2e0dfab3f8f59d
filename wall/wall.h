// A luach for the wall: a year's days as the almanacs export them in JSON
// ("luach-year", version 1) drawn as a designed PDF with Pango and Cairo,
// one landscape page per civil month of the Hebrew year, or the year's
// candle-lighting and havdala times on one page.
//
//   const wall::Year year = wall::readYear(json);
//   wall::writeMonthPages(year, paper, sink);
//
// The reading and the layout of the pages (which months, which cell a day
// takes, which rows the times page has) are pure; the drawing measures every
// text with Pango and wraps it, and sets it smaller only when it does not fit.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/pdf.h"

using FcConfig = struct _FcConfig;  // fontconfig's, of <fontconfig/fontconfig.h>

namespace wall {

// An event of a day, in the edition's words and in Hebrew.
struct Event {
    std::string kind;  // "festival", "fast", "candle-lighting", ...; a kind not known here is drawn as small text
    std::string text;
    std::string hebrew;
    std::optional<std::string> clock;  // candle lighting and havdala: "18:53" on the clock of the place
    bool festivalCandles = false;      // a havdala time that lights the candles of a festival day that follows
};

struct HebrewDate {
    int day = 0;
    std::string month;        // "Tishri"
    std::string monthHebrew;  // "תשרי"
    int year = 0;
    std::string text;    // "1 Tishri 5787"
    std::string hebrew;  // "א׳ תשרי תשפ״ז"
    // The day and the year in Hebrew letters ("א׳", "תשפ״ז"): the first and
    // the last word of `hebrew`.
    std::string dayLetters() const;
    std::string yearLetters() const;
};

struct Day {
    std::chrono::year_month_day date;
    int weekday = 1;  // 1 = Sunday .. 7 = the Sabbath
    HebrewDate hebrewDate;
    std::vector<Event> events;
};

struct Place {
    std::string name;
    std::optional<std::string> country;
    std::optional<double> latitude, longitude;  // none where the times are a stored location's own
    double elevation = 0;
    std::optional<std::string> zone;
    int candleMinutes = 0;
    std::optional<double> havdalaDegrees;  // the sun's depression, or
    std::optional<int> havdalaMinutes;     // minutes after sunset
    std::string times;                     // where the times come from
};

struct Year {
    std::string program;  // "almanac", "almanac-heb"
    bool israel = false;  // the Israel edition: its grid runs from the right
    bool hebrew = false;  // the language of the texts: Hebrew ("he") or English
    int civilYear = 0;
    int hebrewYear = 0;
    std::optional<Place> place;
    std::vector<Day> days;  // in date order, one a date
};

// A document that is not a year of this format, or not whole.
struct BadYear : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Reads the JSON of a year; fields that are not known are passed over.
Year readYear(std::string_view json);

// A cell of a month's grid: a date of the civil month in its week's row and
// its weekday's column (0 = Sunday .. 6 = the Sabbath, whichever side the
// edition draws it on), and the year's day, when the year holds that date.
struct Cell {
    std::chrono::year_month_day date;
    int row = 0;
    int column = 0;
    const Day* day = nullptr;
};
struct MonthPage {
    std::chrono::year_month month;
    int rows = 0;  // 4 to 6
    std::vector<Cell> cells;
};
// The civil months that hold a day of the Hebrew year, each with all its dates.
std::vector<MonthPage> monthPages(const Year& year);

// A row of the times page: a Sabbath or festival from the evening its
// candles are lit to its havdala, the names of its days (portion, festival)
// and its times.
struct Lighting {
    std::chrono::year_month_day date;
    int weekday = 1;
    std::string clock;
    bool festivalCandles = false;  // lit after nightfall from an existing flame
};
struct TimesRow {
    std::chrono::year_month_day first;  // the day of the first candles
    const Day* firstDay = nullptr;
    std::vector<std::string> names;  // in the edition's language, without repeats
    std::vector<Lighting> candles;
    std::optional<Lighting> havdala;
};
std::vector<TimesRow> timesRows(const Year& year);

// The texts of an event in the edition's language.
std::string_view wordsOf(const Year& year, const Event& event);
// Whether a day is a festival day, shaded on the page: a day with a
// festival that is not only the eve of one.
bool isFestivalDay(const Day& day);

// The two families the pages are drawn in, read from their files into a
// font configuration of their own; a missing one throws std::runtime_error
// naming the Debian package that has it. They may be read on another thread
// while the year is read: the drawing's thread then uses them.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    // Makes them the only fonts of the drawing on this thread.
    void use() const;

private:
    FcConfig* config_;
};

// One page per MonthPage, landscape on the paper; or the times on one
// portrait page. Throw std::runtime_error when the output fails.
void writeMonthPages(const Year& year, const pdf::Paper& paper, const pdf::Sink& sink);
void writeTimesPage(const Year& year, const pdf::Paper& paper, const pdf::Sink& sink);

// The luach-wall program: `luach-wall [YEAR.json] [-o OUTPUT.pdf] [--times]`,
// standard input and standard output by default. Exit status 0 written, 1
// refused or failed (no file left), 2 a wrong argument.
int runWall(int argc, char** argv);
std::string wallHelp();

}  // namespace wall

// The events of a year as a list: the same days, texts and times as the
// printed grid, for both editions, with and without times; the clock times
// in UTC; the list and iCalendar forms.
#include "export/year_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "almanac_heb/israel_edition.h"
#include "almanac_heb/israel_times.h"
#include "almanac_heb/israel_wording.h"
#include "export/english_wording.h"
#include "export/event_formats.h"
#include "hebrew/reading_order.h"
#include "times/solar_candle_times.h"
#include "times/sun_candle_times.h"
#include "almanac_reading.h"
#include "month_list.h"
#include "test_text.h"
#include "test_places.h"

using test_places::stored;
using test_places::sunPlace;

using namespace almanac;
using namespace test_almanac;
using std::chrono::sys_days;

namespace {

const Place jerusalem = stored("Jerusalem", "NOAA table", 31.78f, -22.0f, {"Asia/Jerusalem", 40, {}});
constexpr solar::Place newYork{40.71, -74.01};

ClockSettings newYorkClock() {
    ClockSettings clock;
    clock.zone = "America/New_York";
    return clock;
}

// Without the blanks, and without the brackets around a special Sabbath.
std::string withoutBlanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '{' || c == '}' || c == '<' || c == '>'; });
    return text;
}

CivilDate civilDate(sys_days day) {
    const std::chrono::year_month_day ymd{day};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

bool timed(const YearEvent& event) {
    return event.kind == EventKind::candleLighting || event.kind == EventKind::havdala;
}

// A time as the grid prints it ("\xA1\xA1 5:39", "5:39 'ה", "12:41") or as
// the list writes it ("17:39"), read off a twelve-hour dial: "5:39"; "--:--"
// where the sun gives none.
std::string onTheDial(std::string_view timeText) {
    if (timeText.find(noSunTime) != std::string_view::npos) return std::string(noSunTime);
    const auto colon = timeText.find(':');
    if (colon == std::string_view::npos) return "?";
    std::size_t start = colon;
    while (start > 0 && timeText[start - 1] >= '0' && timeText[start - 1] <= '9') --start;
    const int hours = start == colon ? 0 : std::stoi(std::string(timeText.substr(start, colon - start)));
    return std::to_string(hours % 12) + std::string(timeText.substr(colon, 3));
}

// What is wrong between the printed grid of a year and its events, the first
// few faults; empty when each day shows exactly its events' texts and times.
std::vector<std::string> gridAgainstEvents(const AlmanacYear& year, const TimeTexts& times, const EventWording& wording,
                                           std::string (*readable)(std::string_view)) {
    const std::vector<YearEvent> events = yearEvents(year, times, wording);
    std::map<CivilDate, std::vector<const YearEvent*>> byDate;
    for (const YearEvent& event : events) byDate[civilDate(event.date)].push_back(&event);

    std::vector<std::string> faults;
    const auto fault = [&](const CivilDate& date, const std::string& what) {
        if (faults.size() < 5)
            faults.push_back(std::to_string(std::get<0>(date)) + "-" + std::to_string(std::get<1>(date)) + "-" +
                             std::to_string(std::get<2>(date)) + ": " + what);
    };
    const std::map<CivilDate, Cell> cells = readPrintedCells(renderLines(year, Output::printer, times));
    for (const auto& [date, cell] : cells) {
        std::string shown;
        for (const std::string& line : cell.texts) shown += readable(line);
        std::string listed;
        std::vector<std::string> listedTimes;
        if (const auto found = byDate.find(date); found != byDate.end())
            for (const YearEvent* event : found->second) {
                if (event->kind == EventKind::molad || event->kind == EventKind::shabbatMevarchim)
                    continue;  // not on the grid
                if (timed(*event))
                    listedTimes.push_back(onTheDial(event->text.substr(event->text.rfind(' ') + 1)));
                else if (event->kind == EventKind::specialSabbath)  // the grid has brackets for these words
                    listed += event->text.substr(wording.specialSabbath.size());
                else
                    listed += event->text;
            }
        shown = withoutBlanks(shown);
        listed = withoutBlanks(listed);
        // A full cell leaves out the month under "R. CHODESH"; the list names it.
        const bool monthLeftOut = cell.texts.size() == 4 && listed.starts_with(shown) && listed != shown;
        if (shown != listed && !monthLeftOut) fault(date, "grid \"" + shown + "\", list \"" + listed + "\"");
        std::vector<std::string> printedTimes;
        if (!cell.time.empty()) printedTimes.push_back(onTheDial(cell.time));
        if (printedTimes != listedTimes)
            fault(date, "grid time \"" + cell.time + "\", list " + std::to_string(listedTimes.size()) + " times" +
                            (listedTimes.empty() ? "" : " (" + listedTimes.front() + ")"));
    }
    for (const auto& [date, listed] : byDate)
        if (!cells.contains(date)) fault(date, "listed, but no cell of the grid");
    return faults;
}

std::string asPrinted(std::string_view bytes) { return std::string(bytes); }

}  // namespace

// Every year of both editions without times, and every seventh year with the
// times of a place, show on each day exactly the texts and times the list has.
TEST(YearEvents, EachDayListsWhatTheGridPrints) {
    for (int y = firstYear; y <= lastYear; ++y) {
        const AlmanacYear englishYear = prepareAlmanacYear(y, englishEdition);
        EXPECT_EQ(gridAgainstEvents(englishYear, noTimeTexts, englishWording, asPrinted), std::vector<std::string>{})
            << "English " << y;
        const AlmanacYear israelYear = prepareAlmanacYear(y, almanac_heb::israelEdition);
        EXPECT_EQ(gridAgainstEvents(israelYear, noTimeTexts, almanac_heb::israelWording, hebrew::readingOrderUtf8),
                  std::vector<std::string>{})
            << "Israel " << y;
        if (y % 7 != 0) continue;
        const SolarCandleTimes newYorkTimes =
            solarCandleTimesFor(englishYear, sunPlace("New York", newYork, newYorkClock()));
        EXPECT_EQ(gridAgainstEvents(englishYear, newYorkTimes, englishWording, asPrinted), std::vector<std::string>{})
            << "English with times " << y;
        const CandleTimes stored = candleTimesFor(englishYear, jerusalem);
        EXPECT_EQ(gridAgainstEvents(englishYear, stored, englishWording, asPrinted), std::vector<std::string>{})
            << "English with a stored location " << y;
        const CandleTimes israelStored = candleTimesFor(israelYear, jerusalem);
        const almanac_heb::IsraelTimeTexts israelTimes(israelStored);
        EXPECT_EQ(gridAgainstEvents(israelYear, israelTimes, almanac_heb::israelWording, hebrew::readingOrderUtf8),
                  std::vector<std::string>{})
            << "Israel with times " << y;
    }
    // Where the sun does not set, the grid and the list show "--:--".
    const AlmanacYear north = prepareAlmanacYear(2026, englishEdition);
    ClockSettings oslo;
    oslo.zone = "Europe/Oslo";
    const SolarCandleTimes tromso = solarCandleTimesFor(north, sunPlace("Tromso", {69.65, 18.96}, oslo));
    EXPECT_EQ(gridAgainstEvents(north, tromso, englishWording, asPrinted), std::vector<std::string>{});
    int sunless = 0;
    for (const YearEvent& event : yearEvents(north, tromso, englishWording))
        if (timed(event) && !event.clockTime) {
            ++sunless;
            EXPECT_TRUE(event.text.ends_with(" --:--")) << event.text;
            EXPECT_FALSE(event.utc);
        }
    EXPECT_GT(sunless, 4);
}

TEST(YearEvents, TextsKindsAndOrderOfAYear) {
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    const std::vector<YearEvent> events = yearEvents(year, noTimeTexts, englishWording);
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(std::is_sorted(events.begin(), events.end(),
                               [](const YearEvent& a, const YearEvent& b) { return a.date < b.date; }));
    using namespace std::chrono;
    const auto on = [&](sys_days date) {
        std::vector<std::pair<EventKind, std::string>> found;
        for (const YearEvent& event : events)
            if (event.date == date) found.emplace_back(event.kind, event.text);
        return found;
    };
    using V = std::vector<std::pair<EventKind, std::string>>;
    EXPECT_EQ(on(2026y / 9 / 11), (V{{EventKind::festival, "EVE OF ROSH HASHANA"}}));
    EXPECT_EQ(on(2026y / 9 / 14), (V{{EventKind::fast, "FAST OF GEDALYA"}}));
    EXPECT_EQ(on(2026y / 9 / 19), (V{{EventKind::portion, "HAAZINU"}, {EventKind::specialSabbath, "SHABBAT SHUVAH"}}));
    EXPECT_EQ(on(2026y / 9 / 21), (V{{EventKind::festival, "YOM KIPPUR (YIZKOR)"}}));
    EXPECT_EQ(on(2026y / 10 / 10), (V{{EventKind::portion, "BRESHIT"},
                                      {EventKind::shabbatMevarchim, "SHABBAT MEVARCHIM CHESHVAN"},
                                      {EventKind::molad, "MOLAD CHESHVAN SUNDAY 9:43 + 2 CHALAKIM"}}));
    EXPECT_EQ(on(2026y / 10 / 11), (V{{EventKind::roshChodesh, "R. CHODESH CHESHVAN"}}));
    // 30 Kislev 5787, in Chanukah: two events.
    EXPECT_EQ(on(2026y / 12 / 10),
              (V{{EventKind::festival, "CHANUKAH"}, {EventKind::roshChodesh, "R. CHODESH TEVET"}}));
    EXPECT_EQ(on(2027y / 5 / 12), (V{{EventKind::nationalDay, "YOM HATZMA'UT"}}));
    EXPECT_EQ(on(2027y / 10 / 1), (V{{EventKind::festival, "EVE OF ROSH HASHANA"}}));

    const AlmanacYear israel = prepareAlmanacYear(2026, almanac_heb::israelEdition);
    const std::vector<YearEvent> hebrew = yearEvents(israel, noTimeTexts, almanac_heb::israelWording);
    const auto textOn = [&](sys_days date, EventKind kind) {
        for (const YearEvent& event : hebrew)
            if (event.date == date && event.kind == kind) return event.text;
        return std::string();
    };
    EXPECT_EQ(textOn(2026y / 9 / 11, EventKind::festival), "ערב ראש השנה");
    EXPECT_EQ(textOn(2026y / 10 / 3, EventKind::festival), "שמיני עצרת-שמחת תורה");
    EXPECT_EQ(textOn(2027y / 1 / 23, EventKind::festival), "ט\u05F4ו בשבט");
    EXPECT_EQ(textOn(2027y / 5 / 11, EventKind::nationalDay), "יום הזיכרון");
    EXPECT_EQ(textOn(2027y / 5 / 12, EventKind::nationalDay), "יום העצמאות");
    EXPECT_EQ(textOn(2026y / 10 / 10, EventKind::shabbatMevarchim), "שבת מברכים חשון");
    EXPECT_EQ(textOn(2026y / 10 / 10, EventKind::molad), "מולד חשון יום ראשון 9:43 + 2 חלקים");
}

// Every year: one Sabbath announces each month after Tishri, the last
// Sabbath before the month's first day of Rosh Chodesh, with its molad.
TEST(YearEvents, EachMonthAfterTishriIsAnnouncedOnTheSabbathBefore) {
    using namespace std::chrono;
    for (int y = firstYear; y <= lastYear; ++y) {
        const AlmanacYear year = prepareAlmanacYear(y, englishEdition);
        const std::vector<YearEvent> events = yearEvents(year, noTimeTexts, englishWording);
        std::map<std::string, sys_days> firstRoshChodesh;  // by month name
        for (const YearEvent& event : events)
            if (event.kind == EventKind::roshChodesh) firstRoshChodesh.try_emplace(event.text.substr(11), event.date);
        int announced = 0;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].kind != EventKind::shabbatMevarchim) continue;
            ++announced;
            const YearEvent& sabbath = events[i];
            const std::string month = sabbath.text.substr(std::string("SHABBAT MEVARCHIM ").size());
            EXPECT_EQ(weekday{sabbath.date}, Saturday) << y << " " << sabbath.text;
            ASSERT_TRUE(firstRoshChodesh.contains(month)) << y << " " << month;
            const sys_days roshChodesh = firstRoshChodesh[month];
            EXPECT_TRUE(sabbath.date < roshChodesh && roshChodesh - sabbath.date <= days{7})
                << y << " " << sabbath.text;
            ASSERT_LT(i + 1, events.size());
            EXPECT_EQ(events[i + 1].date, sabbath.date);
            EXPECT_TRUE(events[i + 1].text.starts_with("MOLAD " + month + " ")) << events[i + 1].text;
        }
        EXPECT_EQ(announced, year.months.monthCount - 1) << y;
    }
}

// The 24-hour clock time of the printed minute, and its UTC instant by the
// zone's offset on that date; a stored location without zone has none.
TEST(YearEvents, TimesAreClockTimesWithTheirUtcInstant) {
    using namespace std::chrono;
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    const SolarCandleTimes zoned = solarCandleTimesFor(year, sunPlace("New York", newYork, newYorkClock()));
    const SolarCandleTimes unzoned = solarCandleTimesFor(year, sunPlace("New York", newYork, {}));
    Place noZone = jerusalem;
    noZone.clock.zone.clear();
    const CandleTimes stored = candleTimesFor(year, noZone);
    const CandleTimes storedZoned = candleTimesFor(year, jerusalem);
    const struct {
        const char* name;
        const TimeTexts* times;
        std::optional<int> summerOffset;  // minutes, in September
        std::optional<int> winterOffset;  // in December
    } cases[] = {
        {"New York, its zone", &zoned, -240, -300},
        {"New York, the standard time of its longitude", &unzoned, -300, -300},
        {"a stored location without zone", &stored, std::nullopt, std::nullopt},
        {"a stored location in Jerusalem", &storedZoned, 180, 120},
    };
    for (const auto& c : cases) {
        int checked = 0;
        for (const YearEvent& event : yearEvents(year, *c.times, englishWording)) {
            if (!timed(event)) continue;
            ASSERT_TRUE(event.clockTime) << c.name;
            EXPECT_TRUE(event.text.ends_with(" " + clockText(*event.clockTime))) << event.text;
            const auto month = year_month_day{event.date}.month();
            const std::optional<int> offset = month == September  ? c.summerOffset
                                              : month == December ? c.winterOffset
                                                                  : std::nullopt;
            if (month != September && month != December) continue;
            ++checked;
            if (!offset) {
                EXPECT_FALSE(event.utc) << c.name;
                continue;
            }
            ASSERT_TRUE(event.utc) << c.name;
            EXPECT_EQ(*event.utc, sys_seconds{event.date} + *event.clockTime - minutes(*offset))
                << c.name << " " << event.text;
        }
        EXPECT_GT(checked, 8) << c.name;
    }
    // Friday, October 9, 2026 in New York: 18:06 EDT, the grid's "6:06".
    for (const YearEvent& event : yearEvents(year, zoned, englishWording))
        if (event.date == sys_days{2026y / 10 / 9}) {
            EXPECT_EQ(event.text, "CANDLE LIGHTING 18:06");
            EXPECT_EQ(event.utc, sys_seconds{sys_days{2026y / 10 / 9}} + 22h + 6min);
        }
}

// The havdala time names what it is: the end of the Sabbath or festival, or
// the festival candles of the day that follows.
TEST(YearEvents, HavdalaOrYomTovCandles) {
    using namespace std::chrono;
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    const SolarCandleTimes times = solarCandleTimesFor(year, sunPlace("New York", newYork, newYorkClock()));
    std::map<sys_days, std::string> havdala;
    for (const YearEvent& event : yearEvents(year, times, englishWording))
        if (event.kind == EventKind::havdala) havdala[event.date] = event.text.substr(0, event.text.rfind(' '));
    EXPECT_EQ(havdala[2026y / 9 / 12], "YOM-TOV CANDLES");  // the first day of Rosh Hashana, a Sabbath
    EXPECT_EQ(havdala[2026y / 9 / 13], "HAVDALA");          // its second day
    EXPECT_EQ(havdala[2026y / 9 / 19], "HAVDALA");          // a Sabbath
    EXPECT_EQ(havdala[2027y / 4 / 22], "YOM-TOV CANDLES");  // 15 Nisan 5787, a Thursday: the second day follows
    EXPECT_FALSE(havdala.contains(2027y / 4 / 23));         // its Friday lights the Sabbath's candles instead
}

TEST(EventFormats, ListLinesAreDateTabText) {
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    const std::string list = eventList(yearEvents(year, noTimeTexts, englishWording));
    EXPECT_TRUE(list.starts_with("2026-09-11\tEVE OF ROSH HASHANA\n2026-09-12\tROSH HASHANA\n")) << list.substr(0, 80);
    EXPECT_EQ(list.find('\r'), std::string::npos);
    EXPECT_TRUE(list.ends_with("2027-09-25\tNITZAVIM & VAYELECH\n2027-10-01\tEVE OF ROSH HASHANA\n"));
}

TEST(EventFormats, EscapingAndFolding) {
    EXPECT_EQ(icsEscaped("a\\b;c,d\ne"), "a\\\\b\\;c\\,d\\ne");
    EXPECT_EQ(icsEscaped("TISHA B'AV"), "TISHA B'AV");

    EXPECT_EQ(icsFolded(std::string(75, 'x')), std::string(75, 'x') + "\r\n");
    EXPECT_EQ(icsFolded(std::string(76, 'x')), std::string(75, 'x') + "\r\n x\r\n");
    // Two-byte Hebrew letters after an odd number of bytes: no line ends inside one.
    const std::string hebrew = "SUMMARY:" + std::string(5, 'x');
    std::string line = hebrew;
    for (int i = 0; i < 60; ++i) line += "ש";
    const std::string folded = icsFolded(line);
    std::string unfolded;
    std::size_t start = 0;
    while (start < folded.size()) {
        const std::size_t end = folded.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string part = folded.substr(start, end - start);
        EXPECT_LE(part.size(), 75u);
        EXPECT_NE(static_cast<unsigned char>(folded[end + 2 < folded.size() ? end + 3 : end]) & 0xC0, 0x80u)
            << "a line starts inside a character";
        unfolded += start == 0 ? part : part.substr(1);
        start = end + 2;
    }
    EXPECT_EQ(unfolded, line);
}

TEST(EventFormats, CalendarIsStableWithUniqueUids) {
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    const SolarCandleTimes times = solarCandleTimesFor(year, sunPlace("New York", newYork, newYorkClock()));
    const std::string first = yearEventsFile(EventFormat::ics, year, times, englishWording, {"almanac"});
    const std::string again =
        yearEventsFile(EventFormat::ics, prepareAlmanacYear(2026, englishEdition), times, englishWording, {"almanac"});
    EXPECT_EQ(first, again);
    EXPECT_TRUE(
        first.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//luach//almanac//EN\r\nCALSCALE:GREGORIAN\r\n"));
    EXPECT_TRUE(first.ends_with("END:VCALENDAR\r\n"));
    std::set<std::string> uids;
    int events = 0;
    std::size_t start = 0;
    while (start < first.size()) {
        const std::size_t end = first.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF";
        const std::string line = first.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_LE(line.size(), 75u);
        if (line.starts_with("UID:")) {
            EXPECT_TRUE(uids.insert(line).second) << line;
        }
        if (line == "BEGIN:VEVENT") ++events;
        start = end + 2;
    }
    EXPECT_EQ(events, static_cast<int>(yearEvents(year, times, englishWording).size()));
    EXPECT_EQ(static_cast<int>(uids.size()), events);
    // A timed event at its UTC minute, a day event all day.
    EXPECT_NE(first.find("SUMMARY:CANDLE LIGHTING 18:06\r\n"), std::string::npos);
    EXPECT_NE(first.find("DTSTART:20261009T220600Z\r\n"), std::string::npos);
    EXPECT_NE(first.find("DTSTART;VALUE=DATE:20260914\r\nDTEND;VALUE=DATE:20260915\r\nSUMMARY:FAST OF GEDALYA\r\n"),
              std::string::npos);
}

// The reviewed lists of October 2026 (tests/golden/regenerate.sh writes them again).
TEST(EventFormats, MonthListsMatchTheirGoldenFiles) {
    const AlmanacYear english = prepareAlmanacYear(2026, englishEdition);
    EXPECT_EQ(monthList(english, newYorkTimes(english), englishWording, 2026, 10),
              test_text::fileText(std::string(GOLDEN_DIR) + "/almanac-2026-10-new-york.list"));
    const AlmanacYear israel = prepareAlmanacYear(2026, almanac_heb::israelEdition);
    const CandleTimes candles = candleTimesFor(israel, jerusalem);
    EXPECT_EQ(monthList(israel, almanac_heb::IsraelTimeTexts(candles), almanac_heb::israelWording, 2026, 10),
              test_text::fileText(std::string(GOLDEN_DIR) + "/almanac-heb-2026-10-jerusalem.list"));
}

namespace {

// Every line of a file, unfolded: the physical lines (at most 75 octets,
// each continuation after its blank) joined.
std::vector<std::string> unfoldedLines(const std::string& file) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t end = file.find("\r\n", start);
        if (end == std::string::npos) break;
        const std::string line = file.substr(start, end - start);
        EXPECT_LE(line.size(), 75u) << line;
        if (line.starts_with(' ') && !lines.empty())
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> uidsOf(const std::string& file) {
    std::vector<std::string> uids;
    for (const std::string& line : unfoldedLines(file))
        if (line.starts_with("UID:")) uids.push_back(line);
    return uids;
}

}  // namespace

// A summary long enough for two continuation lines: every line, the first
// and each continuation with its leading blank, holds at most 75 octets.
TEST(EventFormats, ALongLineFoldsIntoLinesOf75OctetsAtMost) {
    const YearEvent event{sys_days{std::chrono::year{2026} / 10 / 9}, EventKind::festival, std::string(150, 'x'),
                          std::nullopt, std::nullopt};
    const std::string file = icsCalendar({event}, {"almanac", "EN"});
    const std::size_t at = file.find("SUMMARY:");
    ASSERT_NE(at, std::string::npos);
    const std::string summary = file.substr(at, file.find("\r\nCATEGORIES:") - at);
    EXPECT_EQ(summary,
              "SUMMARY:" + std::string(67, 'x') + "\r\n " + std::string(74, 'x') + "\r\n " + std::string(9, 'x'));
    EXPECT_THAT(unfoldedLines(file), testing::Contains("SUMMARY:" + std::string(150, 'x')));
}

// A clock time counted from a date's midnight reads as the clock shows it:
// past 24:00 on the next day's dial.
TEST(EventFormats, ClockTimesPastMidnightReadOnTheNextDay) {
    using std::chrono::hours;
    using std::chrono::minutes;
    const struct {
        minutes fromMidnight;
        const char* text;
    } cases[] = {
        {hours(18) + minutes(5), "18:05"},  {hours(24) + minutes(10), "00:10"},  // Stockholm's havdala of 12 June 2027
        {hours(23) + minutes(59), "23:59"}, {hours(24), "00:00"},
        {hours(11) + minutes(27), "11:27"},  // Tromso's candles of 27 November 2026, a morning
    };
    for (const auto& c : cases) EXPECT_EQ(clockText(c.fromMidnight), c.text) << c.fromMidnight.count();

    // The list line and a floating calendar time (a location without zone) on the next day.
    const YearEvent havdala{sys_days{std::chrono::year{2027} / 6 / 12}, EventKind::havdala, "HAVDALA 00:10",
                            hours(24) + minutes(10), std::nullopt};
    EXPECT_EQ(eventList({havdala}), "2027-06-13\tHAVDALA 00:10\n");
    EXPECT_THAT(icsCalendar({havdala}, {"almanac", "EN"}), test_text::HasSubstr("\r\nDTSTART:20270613T001000\r\n"));
}

// Each list line is dated by the place's clock: a time after midnight on the
// date it falls on, and a date the zone skips without a time.
TEST(EventFormats, ListLinesAreDatedByTheClock) {
    const struct {
        const char* place;
        solar::Place at;
        const char* zone;
        int year;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"Tromso",
         {69.6351, 18.9920},
         "Europe/Oslo",
         2026,
         {"2027-04-24\tHOL HAMOED\n2027-04-25\tHAVDALA 00:06\n2027-04-25\tHOL HAMOED\n",
          "2026-11-27\tCANDLE LIGHTING 11:27\n"},
         {"2027-04-24\tHAVDALA"}},
        {"Stockholm",
         {59.3508, 18.0973},
         "Europe/Stockholm",
         2026,
         {"2027-06-13\tHAVDALA 00:10\n"},
         {"2027-06-12\tHAVDALA"}},
        // Samoa moved across the date line: Friday 30 December 2011 never was.
        {"Apia",
         {-13.8415, -171.7386},
         "Pacific/Apia",
         2011,
         {"2011-12-23\tCANDLE LIGHTING 19:36\n", "2011-12-31\tVAYIGASH\n2011-12-31\tHAVDALA 20:28\n"},
         {"2011-12-30"}},
    };
    for (const auto& c : cases) {
        const AlmanacYear year = prepareAlmanacYear(c.year, englishEdition);
        ClockSettings clock;
        clock.zone = c.zone;
        const SolarCandleTimes times = solarCandleTimesFor(year, sunPlace(c.place, c.at, clock));
        const std::vector<YearEvent> events = yearEvents(year, times, englishWording);
        const std::string list = eventList(events);
        for (const std::string& line : c.present) EXPECT_THAT(list, test_text::HasSubstr(line)) << c.place;
        for (const std::string& line : c.absent)
            EXPECT_THAT(list, test_text::Not(test_text::HasSubstr(line))) << c.place;
        // The list stays in date order.
        std::vector<std::string> dates;
        for (std::size_t at = 0; at < list.size(); at = list.find('\n', at) + 1) dates.push_back(list.substr(at, 10));
        EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end())) << c.place;
    }
}

// An event keeps its UID whatever its time: with other candle minutes,
// another havdala rule or another zone a calendar that imports the year
// again updates each event. Another place's events share no UID with it.
TEST(EventFormats, UidsNameTheEventAndThePlaceNeverTheTime) {
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    const auto calendar = [&](solar::Place at, ClockSettings clock, std::string_view place) {
        const SolarCandleTimes times = solarCandleTimesFor(year, sunPlace("", at, std::move(clock)));
        return yearEventsFile(EventFormat::ics, year, times, englishWording, {"almanac", place});
    };
    const std::string newYorkFile = calendar(newYork, newYorkClock(), "city New York");
    std::vector<std::string> uids = uidsOf(newYorkFile);
    std::sort(uids.begin(), uids.end());
    ASSERT_GT(uids.size(), 200u);
    ClockSettings thirty = newYorkClock();
    thirty.candleMinutes = 30;
    ClockSettings degrees = newYorkClock();
    degrees.havdala.degrees = 8.5f;
    ClockSettings chicagoZone = newYorkClock();
    chicagoZone.zone = "America/Chicago";
    const struct {
        const char* change;
        ClockSettings clock;
    } sameEvents[] = {
        {"30 candle minutes", thirty}, {"havdala at 8.5 degrees", degrees}, {"another zone", chicagoZone}};
    for (const auto& c : sameEvents) {
        const std::string file = calendar(newYork, c.clock, "city New York");
        EXPECT_NE(file, newYorkFile) << c.change << ": the times change";
        std::vector<std::string> same = uidsOf(file);
        std::sort(same.begin(), same.end());
        EXPECT_EQ(same, uids) << c.change;
    }
    ClockSettings chicagoClock;
    chicagoClock.zone = "America/Chicago";
    std::vector<std::string> chicago = uidsOf(calendar({41.83, -87.7501}, chicagoClock, "city Chicago"));
    std::sort(chicago.begin(), chicago.end());
    std::vector<std::string> shared;
    std::set_intersection(uids.begin(), uids.end(), chicago.begin(), chicago.end(), std::back_inserter(shared));
    EXPECT_THAT(shared, testing::IsEmpty());
}

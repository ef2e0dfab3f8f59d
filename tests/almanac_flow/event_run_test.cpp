// A year's events as a list or an iCalendar file from a run without the
// dialog: where they go, what is refused, and that a file is complete or absent.

#include <gtest/gtest.h>

#include <sstream>

#include "almanac/script_run.h"
#include "export/english_wording.h"
#include "export/event_formats.h"
#include "grid/calendar_print.h"
#include "times/solar_candle_times.h"
#include "memory_console.h"
#include "script_capture.h"
#include "test_text.h"
#include "test_places.h"

using test_places::sunPlace;

using console::MemoryConsole;
using test_text::fileText;
using test_text::HasSubstr;

namespace {

// Runs the English edition's script with these options and operands, YEAR 2026 unless told
// otherwise; the ScriptRan holds the status, what went to standard output and the messages.
test_text::ScriptRan run(MemoryConsole& mc, const almanac::ScriptOptions& options,
                         std::vector<std::string> operands = {"2026"}) {
    return test_text::runScript(almanac::englishScript, mc, options, operands);
}

// Options for New York's coordinates and zone in the given format; names, day hours and output are
// left unset, so the events go to standard output in the default wording.
almanac::ScriptOptions newYork(almanac::PageFormat format) {
    almanac::ScriptOptions options;
    options.format = format;
    options.geo = solar::Place{40.71, -74.01};
    options.clock.zone = "America/New_York";
    return options;
}

// The expected file is built here from the same year, times and event source, so each run must
// match yearEventsFile exactly; the substring checks then fix a few of its minutes.
TEST(EventRun, ListAndCalendarGoToStandardOutputByDefault) {
    MemoryConsole mc;
    const almanac::AlmanacYear year = almanac::prepareAlmanacYear(2026, almanac::englishEdition);
    almanac::ClockSettings clock;
    clock.zone = "America/New_York";
    // The times are worked out for the same coordinates and clock that newYork gives the run, so
    // both sides use one set of candle and fast times.
    const almanac::SolarCandleTimes times = almanac::solarCandleTimesFor(year, sunPlace("", {40.71, -74.01}, clock));

    // A place by its coordinates has the day's hours.
    almanac::EventSource source{"almanac", "geo 40.7100,-74.0100"};
    // Elevation 0 here; the zmanim case below sets both this and the run's elevation to 10,
    // because the expected file and the run must describe the same place.
    source.dayHours = almanac::DayHoursPlace{{40.71, -74.01, 0}, times.timesClock()};
    // Title wording matches a run with no --names, so title is what the list gets by default.
    source.names = almanac::NameStyle::title;

    const test_text::ScriptRan list = run(mc, newYork(almanac::PageFormat::list));
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.messages, "almanac: wrote the events of 2026 to standard output\n");
    EXPECT_EQ(list.output,
              almanac::yearEventsFile(almanac::EventFormat::list, year, times, almanac::englishWording, source));
    EXPECT_THAT(list.output, HasSubstr("2026-10-09\tCandle lighting 18:06\n"));
    EXPECT_THAT(list.output, HasSubstr("2026-09-14\tFast begins 05:13\n"));
    // A plain list has no day's hours; Sunrise appears only once --zmanim is given.
    EXPECT_THAT(list.output, test_text::Not(HasSubstr("Sunrise")));

    const test_text::ScriptRan ics = run(mc, newYork(almanac::PageFormat::ics));
    EXPECT_EQ(ics.status, 0);
    EXPECT_EQ(ics.output,
              almanac::yearEventsFile(almanac::EventFormat::ics, year, times, almanac::englishWording, source));

    // With --zmanim, the day's times: a line each in the list.
    almanac::ScriptOptions zmanim = newYork(almanac::PageFormat::list);
    // The run's options and the expected source change together; changing only one of them would
    // make the equality below fail.
    zmanim.dayHours.zmanim = almanac::ZmanimEvents::day;
    zmanim.dayHours.elevation = 10;
    source.zmanim = almanac::ZmanimEvents::day;
    source.dayHours->at.elevation = 10;
    EXPECT_EQ(run(mc, zmanim).output,
              almanac::yearEventsFile(almanac::EventFormat::list, year, times, almanac::englishWording, source));
    // With zmanim set to day and 10 metres of height, the list carries a Sunrise line for each
    // day, here 07:00.
    EXPECT_THAT(run(mc, zmanim).output, HasSubstr("2026-10-09\tSunrise 07:00\n")) << "10 metres up";
    // A second ics run must give the same bytes as the first, so nothing in the file varies from
    // run to run.
    EXPECT_EQ(run(mc, newYork(almanac::PageFormat::ics)).output, ics.output) << "two runs, two files alike";

    // Without a place: the day events only.
    almanac::ScriptOptions plain;
    plain.format = almanac::PageFormat::list;
    // No geo and no zone: the list still holds the day events such as the parasha.
    const test_text::ScriptRan noTimes = run(mc, plain);
    EXPECT_THAT(noTimes.output, HasSubstr("2026-09-19\tParashat Haazinu\n"));
    EXPECT_THAT(noTimes.output, test_text::Not(HasSubstr("CANDLE")));
}

// --names changes only the event wording: Hebrew and luach style in a list, a usage refusal for
// text pages, and title wording back in json once the option is reset.
TEST(EventRun, NamesAreForTheEventsNotThePages) {
    MemoryConsole mc;
    almanac::ScriptOptions options = newYork(almanac::PageFormat::list);
    options.names = almanac::NameStyle::hebrew;
    EXPECT_THAT(run(mc, options).output, HasSubstr("2026-10-09\tהדלקת נרות 18:06\n"));
    options.names = almanac::NameStyle::luach;
    EXPECT_THAT(run(mc, options).output, HasSubstr("2026-10-09\tCANDLE LIGHTING 18:06\n"));

    options.format = almanac::PageFormat::text;
    const test_text::ScriptRan pages = run(mc, options);
    // Status 2 is a usage refusal, and nothing reaches standard output.
    EXPECT_EQ(pages.status, 2);
    EXPECT_EQ(pages.output, "");
    EXPECT_EQ(
        pages.messages,
        "almanac: --names luach: the printed pages keep their words; --names is for --format list, ics, json, wall or times\n");

    options.format = almanac::PageFormat::json;
    // Reset so the json shows its default wording, the same title-style "Candle lighting" as the
    // list.
    options.names = std::nullopt;
    const test_text::ScriptRan json = run(mc, options);
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.messages, "almanac: wrote the days and events of 2026 to standard output\n");
    EXPECT_TRUE(json.output.starts_with("{\n  \"format\": \"luach-year\",\n  \"version\": 1,\n"));
    EXPECT_THAT(json.output, HasSubstr("\"text\": \"Candle lighting 18:06\""));
}

TEST(EventRun, WrittenToAFileWholeOrNotAtAll) {
    MemoryConsole mc;
    almanac::ScriptOptions options = newYork(almanac::PageFormat::ics);
    // A file output moves the events off standard output, and the message names the file instead.
    options.output = (mc.folder() / "luach.ics").string();
    const test_text::ScriptRan written = run(mc, options);
    EXPECT_EQ(written.status, 0);
    EXPECT_EQ(written.messages, "almanac: wrote " + *options.output + "\n");
    EXPECT_EQ(written.output, "");
    // An ics file ends with END:VCALENDAR and a CRLF, so it was written through to the end.
    EXPECT_TRUE(fileText(*options.output).ends_with("END:VCALENDAR\r\n"));

    // A wrong year or a folder that is not there: nothing is left behind.
    options.output = (mc.folder() / "other.ics").string();
    // YEAR 2100 is out of range: a usage refusal before other.ics is made.
    EXPECT_EQ(run(mc, options, {"2100"}).status, 2);
    options.output = (mc.folder() / "missing" / "other.ics").string();
    const test_text::ScriptRan unwritable = run(mc, options);
    // Status 1 for a file that cannot be opened, with the message naming the path.
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_THAT(unwritable.messages, HasSubstr("missing/other.ics"));
    std::vector<std::string> left;
    // The folder must hold only the first file: neither other.ics nor a "missing" folder may be
    // left.
    for (const auto& entry : std::filesystem::directory_iterator(mc.folder())) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"luach.ics"});
}

// The day's hours need a place by its coordinates; the day's times go into a
// list or a calendar file. Refused, nothing is written.
TEST(EventRun, DayHoursWithoutCoordinatesAreRefused) {
    // stored picks slot 1; geo keeps New York's coordinates; zmanim asks for each day's times, and
    // without it an elevation of 100 is asked for instead. Each row's message is the exact
    // refusal.
    const struct {
        bool stored;
        bool geo;
        almanac::PageFormat format;
        bool zmanim;
        std::string message;
    } cases[] = {
        {false, false, almanac::PageFormat::list, true,
         "almanac: --zmanim needs a place by its coordinates, --city or --geo\n"},
        {true, false, almanac::PageFormat::ics, true,
         "almanac: --zmanim needs a place by its coordinates, --city or --geo (a stored location keeps no longitude)\n"},
        {false, true, almanac::PageFormat::wall, true,
         "almanac: --zmanim writes the day's times in --format list, ics or json, and the fasts' ends in text or "
         "pdf\n"},
        {false, false, almanac::PageFormat::list, false,
         "almanac: --elevation needs a place by its coordinates, --city or --geo\n"},
    };
    for (const auto& c : cases) {
        MemoryConsole mc;
        // The shipped lupar is copied in so that slot 1 can be read, which lets the refusal give
        // the stored-location reason.
        mc.writeFile("lupar", fileText(std::filesystem::path(LUACH_DATA_DIR) / "lupar"));
        almanac::ScriptOptions options = newYork(c.format);
        if (!c.geo) options.geo.reset();
        if (c.stored) options.slot = 1;
        if (c.zmanim)
            options.dayHours.zmanim = almanac::ZmanimEvents::each;
        else
            options.dayHours.elevation = 100;
        // An output path is set so the check below can confirm that a refusal creates no file.
        options.output = (mc.folder() / "out").string();
        const test_text::ScriptRan refused = run(mc, options);
        EXPECT_EQ(refused.status, 2) << c.message;
        EXPECT_EQ(refused.messages, c.message);
        EXPECT_FALSE(std::filesystem::exists(mc.folder() / "out"));
    }
}

// With the day's hours asked for, the printed pages show each fast's end on
// a free line of its cell, at the minute the list gives it; every other line
// is as before. Yom Kippur's end is its havdala, already in the time line.
TEST(EventRun, DayHoursPutEachFastsEndInItsCell) {
    // Gathers each fast's end from a luach-style list and turns it into the clock the pages print,
    // then checks that the text pages add exactly those times.
    MemoryConsole mc;
    almanac::ScriptOptions options = newYork(almanac::PageFormat::list);
    options.dayHours.zmanim = almanac::ZmanimEvents::day;
    options.names = almanac::NameStyle::luach;
    std::vector<std::string> listed;  // "7:40" for "FAST ENDS 19:40"
    std::istringstream list(run(mc, options).output);
    for (std::string line; std::getline(list, line);) {
        const std::string_view ends = "\tFAST ENDS ";
        const std::size_t at = line.find(ends);
        // The 2026-09-21 line is left out: it is the Yom Kippur end that the heading says is
        // already in the time line.
        if (at == std::string::npos || line.starts_with("2026-09-21")) continue;
        // "FAST ENDS 19:40" gives hour 19, which becomes 7; substr from two characters on keeps
        // ":40", so the entry is "7:40".
        const int hour = std::stoi(line.substr(at + ends.size(), 2));
        listed.push_back(std::to_string(hour > 12 ? hour - 12 : hour) + line.substr(at + ends.size() + 2));
    }
    // Five fast ends for the year once that line is left out.
    ASSERT_EQ(listed.size(), 5u) << "the year's minor fasts and Tisha B'Av";

    options.format = almanac::PageFormat::text;
    // Text pages refuse --names, so it is cleared before both page runs.
    options.names.reset();
    const test_text::ScriptRan shown = run(mc, options);
    ASSERT_EQ(shown.status, 0) << shown.messages;
    options.dayHours.zmanim.reset();
    const std::string plain = run(mc, options).output;
    const auto lines = [](const std::string& text) {
        std::vector<std::string> all;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) all.push_back(line);
        return all;
    };
    const std::vector<std::string> before = lines(plain), after = lines(shown.output);
    // An equal line count shows the fast's end takes a free line in its cell and pushes nothing
    // down.
    ASSERT_EQ(before.size(), after.size());
    std::vector<std::string> added;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        const std::size_t at = after[i].find("ENDS ");
        ASSERT_NE(at, std::string::npos) << after[i];
        // The time runs from after "ENDS " to the next space; when it ends the line, find gives
        // npos and substr takes the rest.
        std::string time = after[i].substr(at + 5, after[i].find(' ', at + 5) - at - 5);
        // Writing spaces over "ENDS " and the time ("ENDS 7:40", nine characters) must give back
        // the line without day hours, so only that text was added.
        EXPECT_EQ(std::string(after[i]).replace(at, 5 + time.size(), std::string(5 + time.size(), ' ')), before[i]);
        added.push_back(time);
    }
    // The pages give the same times in the same order as the list, so they are read in date order.
    EXPECT_EQ(added, listed);
}

}  // namespace

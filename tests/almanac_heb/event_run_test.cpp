// almanac-heb --format list|ics: the Israel edition's events, Hebrew in
// reading order, with the times of a place.
#include <gtest/gtest.h>

#include "almanac_heb/flow.h"
#include "almanac_heb/israel_edition.h"
#include "almanac_heb/israel_wording.h"
#include "export/event_formats.h"
#include "memory_console.h"
#include "script_capture.h"
#include "test_text.h"

namespace {

using console::MemoryConsole;
using test_text::HasSubstr;

// Builds list or ics options for the city "Jerusalem"; every other field keeps its default, so
// name style is the Hebrew-words default unless a test sets it.
almanac::ScriptOptions jerusalem(almanac::PageFormat format) {
    almanac::ScriptOptions options;
    options.format = format;
    options.cityName = "Jerusalem";
    return options;
}

// One console serves all three runs of the script, each given the year argument "2026"; the list
// must open on the eve of Rosh Hashana, September 11, and reach into 2027.
TEST(IsraelEventRun, ListAndCalendarOfACity) {
    MemoryConsole mc;
    const test_text::ScriptRan list =
        test_text::runScript(almanac_heb::israelScript, mc, jerusalem(almanac::PageFormat::list), {"2026"});
    EXPECT_EQ(list.status, 0) << list.messages;
    EXPECT_EQ(list.messages, "almanac-heb: wrote the events of 2026 to standard output\n");
    // The Hebrew stands in logical order in these literals, and each event takes its own
    // tab-separated line after its ISO date.
    EXPECT_TRUE(list.output.starts_with("2026-09-11\tערב ראש השנה\n2026-09-11\tהדלקת נרות "))
        << list.output.substr(0, 120);
    // In Hebrew words by default; as printed with --names luach.
    EXPECT_THAT(list.output, HasSubstr("\n2026-10-10\tפרשת בראשית\n2026-10-10\tשבת מברכים חשון\n"
                                       "2026-10-10\tמולד חשון: יום ראשון 9:43 ו־2 חלקים\n2026-10-10\tהבדלה "));
    // A copy of the same options with only the name style changed, so any difference from the list
    // above comes from luach naming alone.
    almanac::ScriptOptions printed = jerusalem(almanac::PageFormat::list);
    printed.names = almanac::NameStyle::luach;
    EXPECT_THAT(test_text::runScript(almanac_heb::israelScript, mc, printed, {"2026"}).output,
                HasSubstr("\n2026-10-10\tבראשית\n2026-10-10\tשבת מברכים חשון\n"
                          "2026-10-10\tמולד חשון יום ראשון 9:43 + 2 חלקים\n2026-10-10\tהבדלה "));
    // Independence Day on May 12, 2027 shows that the year runs from one Rosh Hashana to the next
    // rather than by civil year.
    EXPECT_THAT(list.output, HasSubstr("\n2027-05-12\tיום העצמאות\n"));
    EXPECT_THAT(list.output, test_text::Not(HasSubstr("YIZKOR")));

    // The ics run uses the same city and year, so its event count can be checked against the
    // list's.
    const test_text::ScriptRan ics =
        test_text::runScript(almanac_heb::israelScript, mc, jerusalem(almanac::PageFormat::ics), {"2026"});
    EXPECT_EQ(ics.status, 0) << ics.messages;
    EXPECT_TRUE(ics.output.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//luach//almanac-heb//HE\r\n"));
    EXPECT_THAT(ics.output, HasSubstr("SUMMARY:שבת מברכים חשון\r\n"));
    // As many events as lines of the list.
    EXPECT_EQ(test_text::countOf(ics.output, "BEGIN:VEVENT"), test_text::countOf(list.output, "\n"));
}

// Without a city name the script's list must equal the events file built straight from the
// prepared year with noTimeTexts, so no candle or havdala lines appear.
TEST(IsraelEventRun, WithoutAPlaceTheDayEventsOnly) {
    MemoryConsole mc;
    almanac::ScriptOptions options;
    options.format = almanac::PageFormat::list;
    const test_text::ScriptRan list = test_text::runScript(almanac_heb::israelScript, mc, options, {"2026"});
    const almanac::AlmanacYear year = almanac::prepareAlmanacYear(2026, almanac_heb::israelEdition);
    // Builds the expected file from the program name "almanac-heb" and the Hebrew name style.
    EXPECT_EQ(list.output,
              almanac::yearEventsFile(almanac::EventFormat::list, year, almanac::noTimeTexts,
                                      almanac_heb::israelWording, {"almanac-heb", {}, {}, almanac::NameStyle::hebrew}));
    EXPECT_THAT(list.output, test_text::Not(HasSubstr("הדלקת נרות")));
}

}  // namespace

// What a year's list and calendar file carry beyond the grid: Hebrew dates,
// the Omer, Daf Yomi and a file of anniversaries, in both editions; and the
// refusals of a bad file or of a format without events.
#include <gtest/gtest.h>

#include <fstream>

#include "almanac/script_run.h"
#include "almanac_heb/flow.h"
#include "memory_console.h"
#include "script_capture.h"
#include "test_text.h"

namespace {

using console::MemoryConsole;
using test_text::HasSubstr;
using test_text::Not;

// Runs the English and Israel almanac scripts for civil year 2026 into an in-memory console and
// checks the lines a list or calendar file adds beyond the grid: Hebrew dates, the Omer count, Daf
// Yomi and anniversaries read from a text file. listOf builds the script options from a content
// selection, with the list format by default and luach names. written puts a file in the console's
// folder and returns the path that the anniversaries option takes. Each test reads the status,
// output and messages that runScript returns; refusals expect status 2, the exact messages and no
// output.
almanac::ScriptOptions listOf(almanac::ContentOptions content, almanac::PageFormat format = almanac::PageFormat::list) {
    almanac::ScriptOptions options;
    options.format = format;
    options.content = std::move(content);
    options.names = almanac::NameStyle::luach;  // the luach's own words; the Israel edition's are its Hebrew
    return options;
}

std::string written(MemoryConsole& mc, std::string_view name, std::string_view text) {
    const std::filesystem::path path = mc.folder() / name;
    // Binary mode writes each '\n' as given, so the file's lines are the ones counted in the error
    // messages of the bad-file test.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

TEST(YearContent, EachDayCarriesItsHebrewDateOmerAndPage) {
    MemoryConsole mc;
    const test_text::ScriptRan ran = test_text::runScript(
        almanac::englishScript, mc, listOf({.omer = true, .dafYomi = true, .hebrewDates = true, .anniversaries = {}}),
        {"2026"});
    ASSERT_EQ(ran.status, 0) << ran.messages;
    // The eve of Rosh Hashana: its date first, then the grid's event, then the page.
    EXPECT_TRUE(
        ran.output.starts_with("2026-09-11\t29 ELUL 5786\n2026-09-11\tEVE OF ROSH HASHANA\n"
                               "2026-09-11\tDAF YOMI: "))
        << ran.output.substr(0, 200);
    // 16 Nisan 5787 is the first day of the count (counted the evening before),
    // 5 Sivan the last.
    EXPECT_THAT(ran.output, HasSubstr("2027-04-23\t16 NISAN 5787\n"));
    EXPECT_THAT(ran.output, HasSubstr("2027-04-23\tOMER DAY 1\n"));
    // Day 1 is 23 April, so day 12 falls eleven days later on 4 May; 12 = 7 + 5 gives one week and
    // five days.
    EXPECT_THAT(ran.output, HasSubstr("2027-05-04\tOMER DAY 12: 1 WEEK AND 5 DAYS\n"));
    EXPECT_THAT(ran.output, HasSubstr("2027-06-10\tOMER DAY 49: 7 WEEKS\n"));
    // The count stops at 49, on 5 Sivan; no fiftieth day is written.
    EXPECT_THAT(ran.output, Not(HasSubstr("OMER DAY 50")));
    EXPECT_EQ(test_text::countOf(ran.output, "\tOMER DAY "), 49);
    // A Hebrew date and a page every day, from the eve to the day after the year.
    EXPECT_EQ(test_text::countOf(ran.output, "\tDAF YOMI: "), test_text::countOf(ran.output, " 578"));
    EXPECT_THAT(ran.output, HasSubstr("2026-10-03\t22 TISHRI 5787\n"));
    // 5787 is a leap year, so the second Adar appears.
    EXPECT_THAT(ran.output, HasSubstr("\t1 ADAR II 5787\n"));
}

TEST(YearContent, TheHebrewEditionWordsThemInHebrew) {
    MemoryConsole mc;
    const test_text::ScriptRan ran = test_text::runScript(
        almanac_heb::israelScript, mc,
        listOf({.omer = true, .dafYomi = true, .hebrewDates = true, .anniversaries = {}}), {"2026"});
    ASSERT_EQ(ran.status, 0) << ran.messages;
    EXPECT_THAT(ran.output, HasSubstr("2026-10-03\tכ״ב תשרי תשפ״ז\n"));
    EXPECT_THAT(ran.output, HasSubstr("2027-05-04\tהיום שנים עשר יום שהם שבוע אחד וחמשה ימים לעומר\n"));
    EXPECT_THAT(ran.output, HasSubstr("\tדף יומי: "));
}

TEST(YearContent, TheStylesOfNamesWordThem) {
    MemoryConsole mc;
    // Daf Yomi is left at its default here; only the Hebrew date and Omer lines are checked, in
    // each style.
    almanac::ScriptOptions options = listOf({.omer = true, .hebrewDates = true, .anniversaries = {}});
    options.names = almanac::NameStyle::title;
    const test_text::ScriptRan title = test_text::runScript(almanac::englishScript, mc, options, {"2026"});
    EXPECT_THAT(title.output, HasSubstr("2027-05-04\t27 Nisan 5787\n"));
    EXPECT_THAT(title.output, HasSubstr("2027-05-04\tOmer day 12: 1 week and 5 days\n"));
    EXPECT_THAT(title.output, HasSubstr("2027-02-22\t15 Adar I 5787\n"));
    options.names = almanac::NameStyle::hebrew;
    const test_text::ScriptRan hebrew = test_text::runScript(almanac::englishScript, mc, options, {"2026"});
    EXPECT_THAT(hebrew.output, HasSubstr("2027-05-04\tכ״ז ניסן תשפ״ז\n"));
}

TEST(YearContent, CalendarFileHasAllDayEvents) {
    MemoryConsole mc;
    const test_text::ScriptRan ran = test_text::runScript(
        almanac::englishScript, mc, listOf({.omer = true, .anniversaries = {}}, almanac::PageFormat::ics), {"2026"});
    ASSERT_EQ(ran.status, 0) << ran.messages;
    // An all-day event ends at the start of the next date, so DTEND is one day after DTSTART;
    // iCalendar lines end in CRLF.
    EXPECT_THAT(ran.output, HasSubstr("DTSTART;VALUE=DATE:20270504\r\nDTEND;VALUE=DATE:20270505\r\n"
                                      "SUMMARY:OMER DAY 12: 1 WEEK AND 5 DAYS\r\nCATEGORIES:omer\r\n"));
}

TEST(YearContent, AnniversariesFallOnTheirHebrewDays) {
    MemoryConsole mc;
    // 12 March 1998 after sunset is 15 Adar 5758, of a common year: in the
    // leap year 5787 the yahrzeit is in Adar I, the birthday in Adar II.
    // 1 December 2024 is 30 Cheshvan 5785; 5787's Cheshvan has its 30th.
    const std::string file = written(mc, "anniversaries.txt",
                                     "# the family\n"
                                     "1998-03-12 after-sunset yahrzeit Miriam bat Sarah\n"
                                     "1998-03-12 after-sunset birthday Dov\n"
                                     "1998-03-13 yahrzeit Miriam bat Sarah\n"  // the same day, written again
                                     "\n"
                                     "2024-12-01 anniversary Leah & Yosef\n");
    // The after-sunset entries count from the Hebrew day that starts that evening; the 13 March
    // entry lands on that same 15 Adar with the same name.
    const test_text::ScriptRan ran = test_text::runScript(
        almanac::englishScript, mc, listOf({.hebrewDates = true, .anniversaries = file}), {"2026"});
    ASSERT_EQ(ran.status, 0) << ran.messages;
    EXPECT_THAT(ran.output, HasSubstr("2027-02-22\t15 ADAR I 5787\n2027-02-22\tYAHRZEIT: Miriam bat Sarah\n"));
    EXPECT_THAT(ran.output, HasSubstr("2027-03-24\t15 ADAR II 5787\n2027-03-24\tBIRTHDAY: Dov\n"));
    // The anniversary follows the grid's event of that day, Rosh Chodesh Kislev.
    EXPECT_THAT(ran.output, HasSubstr("2026-11-10\t30 CHESHVAN 5787\n2026-11-10\tR. CHODESH KISLEV\n"
                                      "2026-11-10\tANNIVERSARY: Leah & Yosef\n"));
    // The two writings of one yahrzeit give a single event.
    EXPECT_EQ(test_text::countOf(ran.output, "YAHRZEIT"), 1) << "one event for the day written twice";

    // With every other extra switched off, the anniversaries still appear; the kind is in Hebrew
    // and the name stays as written in the file.
    const test_text::ScriptRan hebrew = test_text::runScript(
        almanac_heb::israelScript, mc,
        listOf({.omer = false, .dafYomi = false, .hebrewDates = false, .anniversaries = file}), {"2026"});
    EXPECT_THAT(hebrew.output, HasSubstr("2027-02-22\tיארצייט: Miriam bat Sarah\n"));
}

TEST(YearContent, ABadFileWritesNothing) {
    MemoryConsole mc;
    const std::string file = written(mc, "bad.txt",
                                     "1998-03-12 yahrzeit Miriam\n"
                                     "1998-02-30 yahrzeit Dov\n"
                                     "1998-03-12 wedding Leah\n");
    almanac::ScriptOptions options = listOf({.anniversaries = file});
    options.output = (mc.folder() / "year.txt").string();
    const test_text::ScriptRan ran = test_text::runScript(almanac::englishScript, mc, options, {"2026"});
    // Every bad line is reported, each with its line number counted from 1, before the refusal;
    // the valid first line gets no message.
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.messages, "almanac: " + file + " line 2: 1998-02-30 is not a day of the calendar\n" + "almanac: " +
                                file + " line 3: \"wedding\" is not a kind: yahrzeit, birthday or anniversary\n");
    // Nothing is written on a refusal, so the output file is never created.
    EXPECT_FALSE(std::filesystem::exists(*options.output));

    const std::string missing = (mc.folder() / "none.txt").string();
    const test_text::ScriptRan absent =
        test_text::runScript(almanac::englishScript, mc, listOf({.anniversaries = missing}), {"2026"});
    EXPECT_EQ(absent.status, 2);
    // A file that cannot be opened is reported under the option's name, with the system's reason.
    EXPECT_EQ(absent.messages, "almanac: --anniversaries \"" + missing + "\": No such file or directory\n");
    EXPECT_EQ(absent.output, "");
}

TEST(YearContent, OnlyTheListAndCalendarFileCarryIt) {
    MemoryConsole mc;
    almanac::ScriptOptions options = listOf({.dafYomi = true, .anniversaries = {}}, almanac::PageFormat::text);
    options.names.reset();
    const test_text::ScriptRan ran = test_text::runScript(almanac::englishScript, mc, options, {"2026"});
    EXPECT_EQ(ran.status, 2);
    // The plain text format cannot carry the Daf Yomi, so the run is refused before anything is
    // written.
    EXPECT_EQ(ran.messages, "almanac: --daf-yomi goes with --format list, ics or json\n");
    EXPECT_EQ(ran.output, "");
}

}  // namespace

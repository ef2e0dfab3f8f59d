// The new-entry dialog, run in-process through the selection step.
#include <gtest/gtest.h>

#include "almanac/calibration_dialog.h"
#include "almanac/location_choice.h"
#include "memory_console.h"
#include "location_files.h"
#include "test_text.h"

namespace almanac {
using test_text::countOf;
using test_text::HasSubstr;

namespace {

using console::MemoryConsole;
using testfiles::freeLine;
using testfiles::lupar;
using testfiles::slots;

// Loaded once for the 365-day layout; checkLines falls back to these tables, so the expected
// sunsets follow the same data the dialog reads.
const SunTables commonYear = loadSunTables(365);

// Collects what one dialog run left behind: the place chooseLocation returned, the screen text,
// the location file before and after the run, and the number of beeps.
struct Run {
    std::optional<Place> active;
    std::string transcript;
    std::string before;
    std::string file;
    int beeps = 0;
    // Parses the file as written after the run, so tests check what was stored and not only the
    // returned place.
    LocationRecord slot1() const { return readLocations(file).slot(1); }
};

// Chooses slot 1 (free unless given) and types the keys of the dialog.
Run runDialog(std::string_view keys, const std::string& slotLine = freeLine, int days = 365) {
    MemoryConsole mc;
    // Slot 1 gets the line under test, and slot 2 a stored entry that every run must leave
    // unchanged.
    std::vector<std::string> lines = slots({});
    lines[0] = slotLine;
    lines[1] = "\"Kept\",\"Untouched\",12.5,-3";
    Run run;
    run.before = lupar(lines);
    mc.writeFile("lupar", run.before);
    // All keys are queued before chooseLocation starts: "1\r" picks slot 1, then the dialog reads
    // the test's keys in order.
    mc.type("1\r");
    mc.type(keys);
    // The one memory console is passed for all three console arguments, so every prompt lands in
    // the same transcript.
    run.active = chooseLocation(mc.console(), mc.console(), mc.console(), days);
    run.transcript = mc.device().transcript;
    run.file = mc.readFile("lupar");
    run.beeps = mc.device().beeps;
    // Keys still queued mean the dialog ended sooner than the test's key string assumes.
    EXPECT_TRUE(mc.device().keys.empty()) << "keys left over";
    return run;
}

// Builds the three check questions from the tables' own sunsets for Jan 1, July 1 and Dec 1, so
// the expected times follow the latitude and differential instead of fixed clock texts.
std::string checkLines(float latitude, float differential, const SunTables& tables = commonYear) {
    const auto at = [&](int month, int day) {
        return formatClockTime(
            sunsetMinutes(tables, latitude, differential, dayNumberOf(tables, month, day), SunsetKind::Sunset));
    };
    return "Please check sunset time for Jan 1 . Is it " + at(1, 1) + " ?\n\n" +
           "Also check sunset time for July 1 . Is it " + at(7, 1) + " ?\n\n" +
           "Also check sunset time for Dec. 1 . Is it " + at(12, 1) + " ?\n\n\n" +
           "All sunsets are correct or less than 2 min. deviations(1)  2 or more(2)\n";
}

TEST(EntryDialog, WholeDialogAtLatitude40WithSeptember23At600) {
    const auto run = runDialog("Testville\ryTester\ry40\r600\r1");
    const std::string expected =
        "\nPlease type city name for which LUACH is intended.(e.g. ~Winnipeg, Man.~\n"
        "15 letter limit ? Testville\n"
        "Testville     OK Y/N\n"
        "\nNow type your name.\n"
        "15 letter limit ? Tester\n"
        "Tester        OK Y/N\n"
        "Now enter the latitude for Testville use + for North and - for South\n"
        // Lines longer than the screen run on to the next row.
        "(Parts of a degree in decimals! e.g., ~30° 50'N.~ as ~+30.83~ or ~21° 6'S.~ as ~\n-21.1~\n"
        "? 40\n"
        "Now look at your sunset table for Testville\n"
        "\nFind September 23\n"
        "\nEnter the time for that date ignoring the ~:~ (e.g. - if time is 6:32 - enter 63\n2) ? 600\n";
    // The differential is 3 because 600 is read as 360 minutes and the table gives 357 for
    // September 23 at 40 N.
    EXPECT_THAT(run.transcript, HasSubstr(expected + checkLines(40.0f, 3.0f))) << run.transcript;
    // January 1: 285 + 3 minutes.
    EXPECT_THAT(run.transcript, HasSubstr("Jan 1 . Is it 4:48 ?"));
    ASSERT_TRUE(run.active);
    EXPECT_EQ(run.active->name, "Testville");
    EXPECT_EQ(run.active->calibration->enterer, "Tester");
    EXPECT_EQ(run.active->latitude, 40.0f);
    EXPECT_EQ(run.active->calibration->differential, 3.0f);
    // The record keeps the differential as the whole number 3.
    EXPECT_EQ(run.slot1(), (LocationRecord{"Testville", "Tester", 40.0f, 3}));
    // Cuts from the end of the first line, the slot just written, up to the first '\x1A' byte, so
    // that only the other slots are compared.
    const auto otherLines = [](const std::string& file) {
        return file.substr(file.find("\r\n"), file.find('\x1A') - file.find("\r\n"));
    };
    EXPECT_EQ(otherLines(run.file), otherLines(run.before));
}

// "n" refuses the first city name and asks again. Upper-case "Y" is accepted, and each name is cut
// to 15 characters.
TEST(EntryDialog, NamesAreCutTo15AndConfirmedWithY) {
    const auto run =
        runDialog("Saint Petersburg Florida\rnSt. Petersburg Florida\rYA very long name here\ry40\r600\r1");
    EXPECT_THAT(run.transcript, HasSubstr("Saint Petersbur" + std::string(13, ' ') + "OK Y/N\n")) << run.transcript;
    EXPECT_EQ(countOf(run.transcript, "Please type city name"), 2);
    // The cut keeps the trailing space of "St. Petersburg Florida", so 15 characters are stored.
    EXPECT_EQ(run.slot1().location, "St. Petersburg ");
    EXPECT_EQ(run.slot1().enterer, "A very long nam");
}

// A double quote would clash with the file's quoted fields. The test expects an apostrophe both on
// the screen and in the file.
TEST(EntryDialog, DoubleQuoteInANameBecomesAnApostrophe) {
    const auto run = runDialog("Joe\"s Town\ryO\"Brien\ry40\r600\r1");
    EXPECT_THAT(run.transcript, HasSubstr("Joe's Town    OK Y/N"));
    EXPECT_EQ(run.slot1(), (LocationRecord{"Joe's Town", "O'Brien", 40.0f, 3}));
    // The latitude is written as 40 with no decimals, and the differential as the integer 3.
    EXPECT_EQ(run.file.substr(0, run.file.find("\r\n")), "\"Joe's Town\",\"O'Brien\",40,3");
}

// Latitudes from -50 to 60 are accepted, both ends included. The smallest step past either end is
// refused, and 0 is stored as 0.0001.
TEST(EntryDialog, LatitudeLimits) {
    struct Case {
        const char* typed;
        bool accepted;
        float stored;
    };
    for (const auto& c : {Case{"60", true, 60.0f}, Case{"-50", true, -50.0f}, Case{"60.01", false, 0.0f},
                          Case{"-50.01", false, 0.0f}, Case{"0", true, 0.0001f}}) {
        SCOPED_TRACE(c.typed);
        // A refusal returns to "Use this entry (1)  overwrite (2)"; "2" starts over and 45 is taken.
        const std::string keys =
            std::string("A\ryB\ry") + c.typed + "\r" + (c.accepted ? "" : "2A\ryB\ry45\r") + "600\r1";
        const auto run = runDialog(keys);
        EXPECT_EQ(countOf(run.transcript, "Latitude not in range  60 N - 50 S\nUse this entry (1)  overwrite (2)\n"),
                  c.accepted ? 0 : 1);
        EXPECT_EQ(run.slot1().latitude, c.accepted ? c.stored : 45.0f);
    }
}

// The stored 0.0001 is written in the file as "1E-04".
TEST(EntryDialog, EquatorIsStoredAs0001) {
    const auto run = runDialog("Quito\ryMe\ry0\r600\r1");
    // The first 19 characters hold the quoted city, the quoted enterer, the latitude and its
    // comma.
    EXPECT_EQ(run.file.substr(0, run.file.find("\r\n")).substr(0, 19), "\"Quito\",\"Me\",1E-04,");
    ASSERT_TRUE(run.active);
    EXPECT_EQ(run.active->latitude, 0.0001f);
}

// 70 is refused and "1" then asks only the latitude again. The city is never asked a second time,
// and 40 is stored.
TEST(EntryDialog, RefusedLatitudeThenUseThisEntryAsksTheLatitudeAgain) {
    // The slot was free: it has no position to use.
    const auto run = runDialog(
        "Far North\ryMe\ry70\r1"
        "40\r600\r1");
    EXPECT_THAT(run.transcript, HasSubstr("Latitude not in range  60 N - 50 S\nUse this entry (1)  overwrite (2)\n"
                                          "Now enter the latitude for Far North use"))
        << run.transcript;
    EXPECT_EQ(countOf(run.transcript, "Please type city name"), 1);
    EXPECT_EQ(run.slot1(), (LocationRecord{"Far North", "Me", 40.0f, 3}));
}

// The slot already holds 31.78 and 25. "2" overwrites the names, 99 is refused, and "1" keeps the
// stored position.
TEST(EntryDialog, RefusedLatitudeThenUseThisEntryKeepsAStoredPosition) {
    // Overwriting a stored slot: the names are replaced, the position stays.
    const auto run = runDialog("2Other\ryMe\ry99\r1", "\"Old\",\"Them\",31.78,25");
    ASSERT_TRUE(run.active);
    EXPECT_EQ(run.active->name, "Other");
    EXPECT_EQ(run.active->latitude, 31.78f);
    EXPECT_EQ(run.active->calibration->differential, 25.0f);
    // The new names reach only the returned place. The file stays byte for byte as it was.
    EXPECT_EQ(run.file, run.before) << "nothing written";
}

// A September 23 time of 0 is refused and the time is asked again, so the prompt appears twice.
TEST(EntryDialog, September23OfZeroIsAskedAgain) {
    const auto run = runDialog("A\ryB\ry40\r0\r600\r1");
    EXPECT_EQ(countOf(run.transcript, "Enter the time for that date"), 2);
    EXPECT_EQ(run.slot1().differential, 3);
}

// The typed number is split into hours and the last two digits as minutes, with no check against
// 59. For example, 675 becomes 6*60 + 75 = 435.
TEST(EntryDialog, DigitsPast59AreTakenAsTheyCome) {
    EXPECT_EQ(typedSunsetMinutes(632.0f), 392.0f);
    EXPECT_EQ(typedSunsetMinutes(675.0f), 435.0f);
    EXPECT_EQ(typedSunsetMinutes(600.0f), 360.0f);
    const auto run = runDialog("A\ryB\ry40\r675\r1");
    // 357 is the table's September 23 sunset at 40 N, so 675 gives a differential of 78.
    EXPECT_EQ(run.slot1().differential, 435 - 357);
}

// A differential must fit a signed 16-bit value, from -32768 to 32767. Any fraction past either
// end is refused.
TEST(EntryDialog, DifferentialOutside16BitsIsRefused) {
    EXPECT_TRUE(fitsDifferential(32767.0f));
    EXPECT_TRUE(fitsDifferential(-32768.0f));
    EXPECT_FALSE(fitsDifferential(32767.5f));
    EXPECT_FALSE(fitsDifferential(-32768.5f));
    // 99999 is 60039 minutes after noon.
    const auto run = runDialog("A\ryB\ry40\r99999\r-99999\r600\r1");
    EXPECT_EQ(countOf(run.transcript, "Sunset time not in range\n"), 2);
    EXPECT_EQ(run.slot1().differential, 3);
}

// After the check lines, "2" reports deviations and "2" picks remedy 2. Each following "1" lowers
// the differential by one, so three rounds take it from 3 to 0, and the last "1" accepts.
TEST(EntryDialog, ThreeRoundsOfRemedy2LowerTheDifferentialBy3) {
    const auto run = runDialog(
        "A\ryB\ry40\r600\r"
        "22x1"
        "221"
        "221"
        "1");
    EXPECT_THAT(run.transcript,
                HasSubstr(" 2- Rounding of parameters. REMEDY - change time zone differential which was "
                          "com\nputed as  3 \n"))
        << run.transcript;
    EXPECT_THAT(run.transcript, HasSubstr("com\nputed as  1 \n"));
    EXPECT_EQ(run.beeps, 1);  // the x in step G
    // Each round prints the check lines again with the new differential, so all four sets appear.
    for (float differential : {3.0f, 2.0f, 1.0f, 0.0f})
        EXPECT_THAT(run.transcript, HasSubstr(checkLines(40.0f, differential))) << differential;
    EXPECT_EQ(run.slot1().differential, 0);
    ASSERT_TRUE(run.active);
    EXPECT_EQ(run.active->calibration->differential, 0.0f);
}

// Unlike "1" in the test above, "2" after remedy 2 raises the differential from 3 to 4.
TEST(EntryDialog, Remedy2Lower) {
    const auto run = runDialog(
        "A\ryB\ry40\r600\r"
        "22"
        "2"
        "1");
    EXPECT_EQ(run.slot1().differential, 4);
}

// "x" at the check question leads to the remedy menu. 0, 5 and a each beep and print the menu
// again, which gives three beeps and four menus. "3" then asks the September 23 time again.
TEST(EntryDialog, RemedyKeysOutsideOneToFourBeep) {
    const auto run = runDialog(
        "A\ryB\ry40\r600\r"
        "x"
        "05a"
        "3"
        "601\r1");
    EXPECT_EQ(run.beeps, 3);
    EXPECT_EQ(countOf(run.transcript, "Remedy (1,2 or 3)   Never mind(4)\n"), 4);
    // 601 is 361 minutes, and 361 - 357 = 4.
    EXPECT_EQ(run.slot1().differential, 4);  // re-entered 6:01
}

// Latitude 45 is judged wrong. "2" then "1" asks the latitude and September 23 again, and the
// result matches a first-time entry at 40.
TEST(EntryDialog, Remedy1AsksTheLatitudeAgainAndRecalibrates) {
    const auto run = runDialog(
        "A\ryB\ry45\r600\r"
        "2"
        "1"
        "40\r600\r1");
    EXPECT_EQ(countOf(run.transcript, "Now enter the latitude for A use"), 2);
    EXPECT_EQ(countOf(run.transcript, "Find September 23"), 2);
    EXPECT_EQ(run.slot1(), (LocationRecord{"A", "B", 40.0f, 3}));
}

// "4" at the remedy menu abandons the entry: no place is returned and the file is not rewritten.
TEST(EntryDialog, NeverMindLeavesTheFileUntouched) {
    const std::string stored = "\"Old\",\"Them\",31.78,25";
    const auto run = runDialog(
        "2New\ryMe\ry40\r600\r"
        "2"
        "4",
        stored);
    EXPECT_FALSE(run.active);
    EXPECT_EQ(run.file, run.before);
}

// In the 366-day layout, dayNumberOf maps the three check dates to their own day numbers. The
// printed sunsets equal those of the common-year tables.
TEST(EntryDialog, LeapYearLayoutNamesTheSameDates) {
    const SunTables leapYear = loadSunTables(366);
    const auto run = runDialog("A\ryB\ry40\r600\r1", freeLine, 366);
    EXPECT_THAT(run.transcript, HasSubstr(checkLines(40.0f, 3.0f, leapYear)));
    EXPECT_THAT(run.transcript, HasSubstr(checkLines(40.0f, 3.0f))) << "same dates, same sunsets";
    EXPECT_EQ(run.slot1().differential, 3);
}

}  // namespace
}  // namespace almanac

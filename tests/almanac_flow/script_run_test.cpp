/*
 * Tests the run without the dialog: how both editions read their options and word their refusals,
 * the width of the help text, and runWithoutDialog's results. These are no value when there is no
 * YEAR, so the dialog runs; 0 when written; 1 when the output cannot be written or nothing matches
 * a listing; 2 for a usage refusal. No output file is left behind after a refusal. It also covers
 * city names that several cities share, listing cities to a chosen descriptor, reading stored
 * locations from lupar and luset without changing any file, and that a stored location's pages are
 * the same as the dialog prints.
 */
#include "almanac/script_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "almanac/flow.h"
#include "almanac_heb/flow.h"
#include "console/printout_copy.h"
#include "memory_console.h"
#include "test_text.h"

using console::MemoryConsole;
using test_text::fileText;
using test_text::HasSubstr;

namespace {

// Keeps only the printer text of the latest write, each write replacing the one before; the other
// argument is ignored.
struct PagesKept final : console::PrintoutCopy {
    std::string text;
    void write(std::string_view, std::string_view printerText) override { text = printerText; }
};

// The console's file places plus a zone table path that these tests never write.
almanac::ScriptPlaces placesOf(MemoryConsole& mc) { return {mc.console().places(), mc.folder() / "no-zone1970.tab"}; }

// The options of both editions, as their command lines read them.
TEST(ScriptOptions, RefusedValuesNameThemselves) {
    // Each word list is read with the English edition's options. An empty refusal means it was
    // taken; otherwise the refusal must contain the text. Range ends are included (-90,180 and
    // -500 are taken), a third --geo field is a height, and nan is refused.
    const struct {
        std::vector<std::string> words;
        std::string refusal;  // empty: taken
    } cases[] = {
        {{"--format", "text", "2026"}, ""},
        {{"--format", "pdf", "2026"}, ""},
        {{"--format", "list", "2026"}, ""},
        {{"--format", "ics", "2026"}, ""},
        {{"--format", "html", "2026"}, "--format \"html\": pdf, text, list, ics, json, wall or times"},
        {{"--format", "json", "--names", "ashkenazi", "2026"}, ""},
        {{"--names", "Title", "2026"}, "--names \"Title\": title, ashkenazi, hebrew or luach"},
        {{"-o", "", "2026"}, "-o needs a file name (- for standard output)"},
        {{"--location", "10", "2026"}, ""},
        {{"--location", "0", "2026"},
         "--location \"0\": a stored location's number must be a whole number from 1 to 10"},
        {{"--location", "2x", "2026"},
         "--location \"2x\": a stored location's number must be a whole number from 1 to 10"},
        {{"--geo", "40.71,-74.01", "2026"}, ""},
        {{"--geo", "-90,180", "2026"}, ""},
        {{"--geo", "90.5,0", "2026"},
         "--geo \"90.5,0\": LAT,LONG in degrees, -90 to 90 and -180 to 180 (40.71,-74.01)"},
        {{"--geo", "10,-181", "2026"},
         "--geo \"10,-181\": LAT,LONG in degrees, -90 to 90 and -180 to 180 (40.71,-74.01)"},
        {{"--geo", "10", "2026"}, "--geo \"10\": LAT,LONG in degrees, -90 to 90 and -180 to 180 (40.71,-74.01)"},
        {{"--geo", "nan,1", "2026"}, "--geo \"nan,1\": LAT,LONG in degrees, -90 to 90 and -180 to 180 (40.71,-74.01)"},
        {{"--city", "Paris", "--geo", "1,1", "2026"}, "--geo: give one place, by --location, --city or --geo"},
        {{"--geo", "31.5,35.4,-430", "2026"}, ""},
        {{"--geo", "31.5,35.4,9001", "2026"},
         "--geo \"31.5,35.4,9001\": the height in metres must be a number from -500 to 9000"},
        {{"--geo", "31.5,35.4,", "2026"}, "--geo \"31.5,35.4,\": the height in metres must be a number"},
        {{"--geo", "1,1,1", "--elevation", "1", "2026"}, "--elevation: give the height once, by --elevation or --geo"},
        {{"--elevation", "-500", "2026"}, ""},
        {{"--elevation", "-501", "2026"},
         "--elevation \"-501\": metres above the sea must be a number from -500 to 9000"},
        {{"--elevation", "high", "2026"}, "--elevation \"high\": metres above the sea must be a number"},
        {{"--zmanim", "2026"}, ""},
        {{"--zmanim=each", "2026"}, ""},
        {{"--zmanim=hourly", "2026"}, "--zmanim \"hourly\": day or each"},
        {{"--zmanim"}, "--zmanim needs a YEAR"},
        {{"--location", "1", "--city", "Paris", "2026"}, "--city: give one place, by --location, --city or --geo"},
        {{"--candle-mins", "121", "2026"},
         "--candle-mins \"121\": minutes before sunset must be a whole number from 0 to 120"},
        {{"--havdala-mins", "181", "2026"},
         "--havdala-mins \"181\": minutes after sunset must be a whole number from 0 to 180"},
        {{"--zone", "Mars/Olympus", "2026"},
         "unknown time zone \"Mars/Olympus\" (a name such as America/New_York, from "},
        // Without a YEAR: the options of a run without the dialog, and in the
        // Hebrew edition, whose dialog has no times, the clock options too.
        {{"--format", "text"}, "--format needs a YEAR"},
        {{"--city", "Paris", "-o", "x", "--geo", "1,1"}, "--geo: give one place"},
        {{"--location", "1", "-o", "x"}, "--location and -o need a YEAR"},
        {{"--zone", "UTC", "--candle-mins", "40"}, ""},
        {{"--cities", "york"}, ""},
    };
    for (const auto& c : cases) {
        almanac::ScriptOptions options;
        const console::CommandLine line =
            console::readCommandLine(c.words, almanac::scriptOptions(almanac::englishScript, options), "YEAR");
        // A refusal is reported in refused, never in error, for every row.
        EXPECT_EQ(line.error, "") << c.words.at(0);
        if (c.refusal.empty())
            EXPECT_EQ(line.refused, "") << c.words.at(0);
        else
            EXPECT_THAT(line.refused, HasSubstr(c.refusal)) << c.words.at(0);
    }
    // The Hebrew edition's dialog has no times, so the clock options that the English edition
    // takes without a YEAR need one there.
    almanac::ScriptOptions options;
    EXPECT_EQ(console::readCommandLine({"--zone", "UTC", "--candle-mins", "40"},
                                       almanac::scriptOptions(almanac_heb::israelScript, options), "YEAR")
                  .refused,
              "--zone and --candle-mins need a YEAR");
}

// Each option's help fits one or two lines of at most 80 columns.
TEST(ScriptOptions, HelpLinesFit) {
    for (const almanac::ScriptEdition* edition : {&almanac::englishScript, &almanac_heb::israelScript}) {
        almanac::ScriptOptions options;
        const std::vector<console::Option> declared = almanac::scriptOptions(*edition, options);
        for (const console::Option& option : declared) {
            const std::string help = console::groupHelp({option}, option.group);
            // At most two newlines in an option's help, so one or two lines.
            EXPECT_LE(std::count(help.begin(), help.end(), '\n'), 2) << help;
            // Each line's length is the distance from its start to its newline, and must be 80 at
            // most.
            for (std::size_t start = 0; start < help.size(); start = help.find('\n', start) + 1)
                EXPECT_LE(help.find('\n', start) - start, 80u) << help;
        }
    }
}

TEST(ScriptRun, WithoutYearTheDialogRuns) {
    MemoryConsole mc;
    std::ostringstream messages;
    // No operands and default options give no status, meaning the dialog should run, and nothing
    // is written to the messages.
    EXPECT_EQ(almanac::runWithoutDialog(almanac::englishScript, {}, {}, placesOf(mc), messages), std::nullopt);
    EXPECT_EQ(messages.str(), "");
}

TEST(ScriptRun, WrongOperandsAndPlacesAreUsageErrorsLeavingNoFile) {
    const struct {
        std::vector<std::string> operands;
        std::optional<std::string> city;
        std::optional<int> slot;
        std::string message;
    } cases[] = {
        {{"1900"}, {}, {}, "almanac: YEAR \"1900\" is not a year from 1901 to 2099\n"},
        {{"2100"}, {}, {}, "almanac: YEAR \"2100\" is not a year from 1901 to 2099\n"},
        {{"20x6"}, {}, {}, "almanac: YEAR \"20x6\" is not a year from 1901 to 2099\n"},
        {{"2026", "2027"}, {}, {}, "almanac: one YEAR only, not \"2027\"\n"},
        {{"2026"}, "Qqqqqq", {}, "almanac: no city is named \"Qqqqqq\""},
        // Longer than any city's name: refused before any search, shown cut.
        {{"2026"},
         std::string(30000, 'q'),
         {},
         "almanac: no city is named \"" + std::string(80, 'q') + "…\": no name has more than 33 letters\n"},
        {{"2026"}, {}, 10, "almanac: stored location 10 is free\n"},
    };
    for (const auto& c : cases) {
        MemoryConsole mc;
        // With the shipped lupar in place, slot 10 is read and found free.
        mc.writeFile("lupar", fileText(std::filesystem::path(LUACH_DATA_DIR) / "lupar"));
        almanac::ScriptOptions options;
        options.format = almanac::PageFormat::text;
        options.output = (mc.folder() / "out.txt").string();
        options.cityName = c.city;
        options.slot = c.slot;
        std::ostringstream messages;
        EXPECT_EQ(almanac::runWithoutDialog(almanac::englishScript, c.operands, options, placesOf(mc), messages), 2);
        EXPECT_THAT(messages.str(), HasSubstr(c.message));
        // A usage refusal never creates the output file.
        EXPECT_FALSE(std::filesystem::exists(mc.folder() / "out.txt"));
    }
}

// A name that several cities share prints the most populous and says so on
// the messages, with what to type for the others.
TEST(ScriptRun, ASharedCityNameTakesTheMostPopulousAndSaysSo) {
    // The note names the chosen city, then the others, and suggests how to ask for the first of
    // the others. When two share both name and country, as the two Bandar Lampung entries do, the
    // suggestion is their coordinates by --geo instead.
    const struct {
        const char* city;
        const char* note;  // empty: none
    } cases[] = {
        {"london", "almanac: London, GB; also London, CA and London, US: --city \"London, CA\"\n"},
        {"Los Angeles", "almanac: Los Angeles, US; also Los Angeles, CL: --city \"Los Angeles, CL\"\n"},
        {"Sydney", "almanac: Sydney, AU; also Sydney, CA: --city \"Sydney, CA\"\n"},
        {"Melbourne", "almanac: Melbourne, AU; also Melbourne, US: --city \"Melbourne, US\"\n"},
        {"Santiago",
         "almanac: Santiago, CL; also Santiago, DO, Santiago, PA and Santiago, PE: --city \"Santiago, DO\"\n"},
        {"Athens", "almanac: Athens, GR; also Athens, US: --city \"Athens, US\"\n"},
        {"Dublin", "almanac: Dublin, IE; also Dublin, US: --city \"Dublin, US\"\n"},
        {"Portland", "almanac: Portland, US; also Portland, Maine and Portland, AU: --city \"Portland, Maine\"\n"},
        {"Bandar Lampung",
         "almanac: Bandar Lampung, ID; also Bandar Lampung, ID (Lampung)  5.4300 S  105.2700 E  Asia/Jakarta: "
         "--geo -5.4300,105.2700\n"},
        {"London, CA", ""},
    };
    for (const auto& c : cases) {
        MemoryConsole mc;
        almanac::ScriptOptions options;
        options.format = almanac::PageFormat::list;
        options.output = (mc.folder() / "events.txt").string();
        options.cityName = c.city;
        std::ostringstream messages;
        EXPECT_EQ(almanac::runWithoutDialog(almanac::englishScript, {"2026"}, options, placesOf(mc), messages), 0)
            << c.city << ": " << messages.str();
        // The note comes before the "wrote" line; a name that picks one city, such as "London,
        // CA", gives no note.
        EXPECT_EQ(messages.str(), c.note + ("almanac: wrote " + *options.output + "\n")) << c.city;
    }
}

TEST(ScriptRun, UnwritableOutputFailsWithStatusOne) {
    MemoryConsole mc;
    almanac::ScriptOptions options;
    options.format = almanac::PageFormat::text;
    options.output = (mc.folder() / "missing" / "out.txt").string();
    std::ostringstream messages;
    EXPECT_EQ(almanac::runWithoutDialog(almanac::englishScript, {"2026"}, options, placesOf(mc), messages), 1);
    EXPECT_THAT(messages.str(), HasSubstr("missing/out.txt"));
    // A missing folder is not created to hold the output; the run ends with status 1.
    EXPECT_FALSE(std::filesystem::exists(mc.folder() / "missing"));
}

TEST(ScriptRun, CitiesAreListedWithoutAYear) {
    MemoryConsole mc;
    const std::filesystem::path listed = mc.folder() / "listed.txt";
    struct Run {
        std::optional<int> status;
        std::string listing;
        std::string messages;
    };
    const auto run = [&](std::string text, std::vector<std::string> operands) {
        almanac::ScriptOptions options;
        options.citiesText = std::move(text);
        almanac::ScriptPlaces where = placesOf(mc);
        where.standardOutput = ::open(listed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::ostringstream messages;
        const auto status = almanac::runWithoutDialog(almanac::englishScript, operands, options, where, messages);
        ::close(where.standardOutput);
        return Run{status, fileText(listed), messages.str()};
    };
    const Run jerusalem = run("jerus", {});
    EXPECT_EQ(jerusalem.status, 0);
    EXPECT_THAT(jerusalem.listing, HasSubstr("Asia/Jerusalem"));
    const Run york = run("york", {});
    EXPECT_EQ(york.status, 0);
    EXPECT_THAT(york.listing, HasSubstr("New York, US"));
    // A city search given a YEAR as well is a usage refusal.
    EXPECT_EQ(run("york", {"2026"}).status, 2);
    // Nothing to list is a refusal on the messages, the listing left empty.
    const Run none = run("qqqqqq", {});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.listing, "");
    EXPECT_THAT(none.messages, testing::StartsWith("almanac: no city matches \"qqqqqq\"; near names:\n  Qoqon, UZ"));
    const Run tooLong = run(std::string(30000, 'q'), {});
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_EQ(tooLong.messages,
              "almanac: no city matches \"" + std::string(80, 'q') + "…\": no name has more than 33 letters\n");
}

// The text of a stored location is what the dialog prints for it.
TEST(ScriptRun, StoredLocationTextEqualsTheDialogsPrintedPages) {
    MemoryConsole mc;
    mc.writeFile("lu1", "Opening\r\n");
    mc.writeFile("LU2", "Explained\r\n");
    mc.writeFile("lupar", fileText(std::filesystem::path(LUACH_DATA_DIR) / "lupar"));
    PagesKept dialog;
    mc.console().setPrintoutCopy(&dialog);
    // These keys take the dialog through to printed pages of 2026 for a stored location; the copy
    // must hold a form feed, which shows that pages were printed.
    mc.type(" 2026\ryN122\r1 ");
    almanac::runAlmanac(mc.console());
    ASSERT_THAT(dialog.text, HasSubstr("\f"));

    almanac::ScriptOptions options;
    options.format = almanac::PageFormat::text;
    options.slot = 2;
    options.output = (mc.folder() / "pages.txt").string();
    std::ostringstream messages;
    EXPECT_EQ(almanac::runWithoutDialog(almanac::englishScript, {"2026"}, options, placesOf(mc), messages), 0);
    EXPECT_EQ(messages.str(), "almanac: wrote " + *options.output + "\n");
    // The run without the dialog, for slot 2, must give the dialog's printed text byte for byte.
    EXPECT_EQ(fileText(mc.folder() / "pages.txt"), dialog.text);
}

// A stored location is read where the dialog finds it, but the installed
// file is never copied to the per-user folder by a run without the dialog;
// lupar's line ends may be LF; a line that cannot be read is named and
// leaves the other slots usable; a slot without settings says so.
TEST(ScriptRun, StoredLocationsAreReadWithoutChangingAFile) {
    namespace fs = std::filesystem;
    const std::string shipped = fileText(fs::path(LUACH_DATA_DIR) / "lupar");
    // Cut at the first 0x1A end mark, with each CRLF turned into LF.
    std::string withLf = shipped.substr(0, shipped.find('\x1A'));
    for (std::size_t at; (at = withLf.find("\r\n")) != std::string::npos;) withLf.replace(at, 2, "\n");
    std::string badLine3 = shipped;
    badLine3.replace(badLine3.find("34.05"), 5, "34.O5");
    // A luset line for slot 2, used by the last two cases.
    const std::string newYorkSettings = "2 America/New_York 18 7.085deg \"New York\",\"NOAA table\",40.71,-6\r\n";
    const struct {
        std::string why;
        std::string lupar;
        std::optional<std::string> luset;
        int slot;
        int status;
        std::string message;  // in the messages, or none
    } cases[] = {
        {"the shipped file", shipped, {}, 2, 0, ""},
        {"a free slot", shipped, {}, 10, 2, "almanac: stored location 10 is free\n"},
        {"LF line ends", withLf, {}, 2, 0, ""},
        {"another slot's bad line",
         badLine3,
         {},
         2,
         0,
         "almanac: lupar line 3: the latitude \"34.O5\" is not a number; slot 3 is free\n"},
        {"the slot's own bad line",
         badLine3,
         {},
         3,
         2,
         "almanac: stored location 3 cannot be read (lupar line 3: the latitude \"34.O5\" is not a number"},
        {"settings of the slot", shipped, newYorkSettings, 2, 0, ""},
        {"no settings of the slot", shipped, newYorkSettings, 1, 0,
         "almanac: luset has no line for stored location 1 as lupar holds it now"},
    };
    // The pages of slot 2 from the first case that writes them; the LF and bad-other-line cases
    // must match them.
    std::string reference;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        MemoryConsole mc;
        const fs::path installed = mc.folder() / "installed", user = mc.folder() / "user", here = mc.folder() / "here";
        fs::create_directories(installed);
        fs::create_directories(here);
        std::ofstream(installed / "lupar", std::ios::binary) << c.lupar;
        if (c.luset) std::ofstream(installed / "luset", std::ios::binary) << *c.luset;
        // Lookup runs through here, installed and user; a user folder that still does not exist
        // after the run shows nothing was copied there.
        almanac::ScriptPlaces where{files::FilePlaces{here, installed, user, {"lupar"}},
                                    mc.folder() / "no-zone1970.tab"};
        almanac::ScriptOptions options;
        options.format = almanac::PageFormat::text;
        options.slot = c.slot;
        options.output = (here / "pages.txt").string();
        std::ostringstream messages;
        EXPECT_EQ(almanac::runWithoutDialog(almanac::englishScript, {"2026"}, options, where, messages), c.status)
            << messages.str();
        if (c.message.empty()) {
            EXPECT_EQ(messages.str(), "almanac: wrote " + *options.output + "\n");
        } else {
            EXPECT_THAT(messages.str(), HasSubstr(c.message));
        }
        EXPECT_FALSE(fs::exists(user)) << "the per-user folder is made";
        if (c.status != 0) {
            // After a failure the working folder stays empty, with no pages.txt.
            EXPECT_TRUE(fs::is_empty(here));
            continue;
        }
        const std::string pages = fileText(here / "pages.txt");
        // Only slot 2 without luset is compared, since settings or another slot give other pages.
        if (c.slot != 2 || c.luset) continue;
        if (reference.empty()) reference = pages;
        EXPECT_EQ(pages, reference) << "New York as in the shipped file";
    }
}

TEST(ScriptRun, CityAndCoordinatesGiveTimesNoPlaceNone) {
    MemoryConsole mc;
    // Each call writes text pages to the same file, replacing the previous ones, and returns them.
    const auto pages = [&](almanac::ScriptOptions options) {
        options.format = almanac::PageFormat::text;
        options.output = (mc.folder() / "pages.txt").string();
        std::ostringstream messages;
        EXPECT_EQ(almanac::runWithoutDialog(almanac::englishScript, {"2026"}, options, placesOf(mc), messages), 0)
            << messages.str();
        return fileText(mc.folder() / "pages.txt");
    };
    almanac::ScriptOptions city;
    city.cityName = "jerus";
    const std::string jerusalem = pages(city);
    EXPECT_THAT(jerusalem, HasSubstr("Jerusalem"));
    // A city found by part of its name gives Jerusalem with its 40-minute candle lighting.
    EXPECT_THAT(jerusalem, HasSubstr("40 minutes"));
    almanac::ScriptOptions geo;
    geo.geo = solar::Place{40.71, -74.01};
    geo.clock.zone = "America/New_York";
    EXPECT_THAT(pages(geo), HasSubstr("Havdala"));
    // Coordinates and a zone give Havdala times; with no place at all there are none.
    EXPECT_THAT(pages({}), test_text::Not(HasSubstr("Havdala")));
}

}  // namespace

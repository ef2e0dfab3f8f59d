#include "almanac/script_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "almanac/flow.h"
#include "console/printout_copy.h"
#include "memory_console.h"
#include "test_text.h"

using console::MemoryConsole;
using test_text::fileText;
using test_text::HasSubstr;

namespace {

struct PagesKept final : console::PrintoutCopy {
    std::string text;
    void write(std::string_view, std::string_view printerText) override { text = printerText; }
};

almanac::ScriptPlaces placesOf(MemoryConsole& mc) {
    return {mc.console().places(), mc.folder() / "no-zone1970.tab"};
}

TEST(ScriptOptions, RefusedValuesNameThemselves) {
    const struct {
        std::vector<std::pair<std::string, std::string>> given;
        std::string refusal;  // empty: taken
    } cases[] = {
        {{{"--format", "text"}}, ""},
        {{{"--format", "pdf"}}, ""},
        {{{"--format", "list"}}, ""},
        {{{"--format", "ics"}}, ""},
        {{{"--format", "html"}}, "--format \"html\": pdf, text, list or ics"},
        {{{"-o", ""}}, "-o needs a file name (- for standard output)"},
        {{{"--location", "10"}}, ""},
        {{{"--location", "0"}}, "--location \"0\": a stored location's number, 1 to 10"},
        {{{"--location", "2x"}}, "--location \"2x\": a stored location's number, 1 to 10"},
        {{{"--geo", "40.71,-74.01"}}, ""},
        {{{"--geo", "-90,180"}}, ""},
        {{{"--geo", "90.5,0"}}, "--geo \"90.5,0\": LAT,LONG in degrees, -90 to 90 and -180 to 180 (40.71,-74.01)"},
        {{{"--geo", "10,-181"}}, "--geo \"10,-181\": LAT,LONG in degrees, -90 to 90 and -180 to 180 (40.71,-74.01)"},
        {{{"--geo", "10"}}, "--geo \"10\": LAT,LONG in degrees, -90 to 90 and -180 to 180 (40.71,-74.01)"},
        {{{"--geo", "nan,1"}}, "--geo \"nan,1\": LAT,LONG in degrees, -90 to 90 and -180 to 180 (40.71,-74.01)"},
        {{{"--city", "Paris"}, {"--geo", "1,1"}}, "--geo: give one place, by --location, --city or --geo"},
        {{{"--location", "1"}, {"--city", "Paris"}}, "--city: give one place, by --location, --city or --geo"},
        {{{"--candle-mins", "121"}}, "--candle-mins \"121\""},
    };
    for (const auto& c : cases) {
        almanac::ScriptOptions options;
        std::string refusal;
        for (const auto& [name, value] : c.given)
            if (refusal = almanac::takeScriptOption(options, name, value); !refusal.empty()) break;
        if (c.refusal.empty())
            EXPECT_EQ(refusal, "") << c.given.back().first;
        else
            EXPECT_THAT(refusal, HasSubstr(c.refusal)) << c.given.back().first;
    }
}

TEST(ScriptRun, WithoutYearTheDialogRunsUnlessOptionsNeedOne) {
    MemoryConsole mc;
    std::ostringstream messages;
    EXPECT_EQ(almanac::runWithoutDialog(almanac::englishScript, {}, {}, placesOf(mc), messages), std::nullopt);
    EXPECT_EQ(messages.str(), "");
    almanac::ScriptOptions text;
    text.format = almanac::PageFormat::text;
    EXPECT_EQ(almanac::runWithoutDialog(almanac::englishScript, {}, text, placesOf(mc), messages), 2);
    EXPECT_EQ(messages.str(), "almanac: --format, -o, --location, --city and --geo need a YEAR\n");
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
        {{"2026"}, std::string(30000, 'q'), {},
         "almanac: no city is named \"" + std::string(80, 'q') + "…\": no name has more than 33 letters\n"},
        {{"2026"}, {}, 10, "almanac: stored location 10 is free\n"},
    };
    for (const auto& c : cases) {
        MemoryConsole mc;
        mc.writeFile("lupar", fileText(std::filesystem::path(LUACH_DATA_DIR) / "lupar"));
        almanac::ScriptOptions options;
        options.format = almanac::PageFormat::text;
        options.output = (mc.folder() / "out.txt").string();
        options.cityName = c.city;
        options.slot = c.slot;
        std::ostringstream messages;
        EXPECT_EQ(almanac::runWithoutDialog(almanac::englishScript, c.operands, options, placesOf(mc), messages), 2);
        EXPECT_THAT(messages.str(), HasSubstr(c.message));
        EXPECT_FALSE(std::filesystem::exists(mc.folder() / "out.txt"));
    }
}

// A name that several cities share prints the most populous and says so on
// the messages, with what to type for the others.
TEST(ScriptRun, ASharedCityNameTakesTheMostPopulousAndSaysSo) {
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
    EXPECT_EQ(fileText(mc.folder() / "pages.txt"), dialog.text);
}

TEST(ScriptRun, CityAndCoordinatesGiveTimesNoPlaceNone) {
    MemoryConsole mc;
    const auto pages = [&](almanac::ScriptOptions options) {
        options.format = almanac::PageFormat::text;
        options.output = (mc.folder() / "pages.txt").string();
        std::ostringstream messages;
        EXPECT_EQ(almanac::runWithoutDialog(almanac::englishScript, {"2026"}, options, placesOf(mc), messages), 0) << messages.str();
        return fileText(mc.folder() / "pages.txt");
    };
    almanac::ScriptOptions city;
    city.cityName = "jerus";
    const std::string jerusalem = pages(city);
    EXPECT_THAT(jerusalem, HasSubstr("Jerusalem"));
    EXPECT_THAT(jerusalem, HasSubstr("40 minutes"));
    almanac::ScriptOptions geo;
    geo.geo = solar::Place{40.71, -74.01};
    geo.clock.zone = "America/New_York";
    EXPECT_THAT(pages(geo), HasSubstr("Havdala"));
    EXPECT_THAT(pages({}), test_text::Not(HasSubstr("Havdala")));
}

}  // namespace

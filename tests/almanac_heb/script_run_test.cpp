// almanac-heb with a YEAR: the Israel edition's pages without the dialog,
// its refusals, the text of a stored location equal to the dialog's print,
// and a golden page of a city's times; the first and last years of both editions.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "almanac/script_run.h"
#include "almanac_heb/flow.h"
#include "console/printout_copy.h"
#include "jerusalem_page.h"
#include "memory_console.h"
#include "test_text.h"

namespace {

using console::CodePage;
using console::MemoryConsole;
using test_text::HasSubstr;
using namespace hebrew::literals;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

almanac::ScriptPlaces placesOf(MemoryConsole& mc) { return {mc.console().places(), mc.folder() / "no-zone1970.tab"}; }

struct PagesKept final : console::PrintoutCopy {
    std::string text;
    void write(std::string_view, std::string_view printerText) override { text = printerText; }
};

// The first `count` pages of a printed text, each ended by its form feed line.
std::string firstPages(const std::string& text, int count) {
    constexpr std::string_view pageEnd = "\f\r\n";
    std::size_t end = 0;
    for (; count > 0; --count) end = text.find(pageEnd, end) + pageEnd.size();
    return text.substr(0, end);
}

// Each edition's command line takes its own first and last years.
TEST(HebrewScriptRun, BothEditionsPrintTheirFirstAndLastYears) {
    for (const almanac::ScriptEdition* edition : {&almanac::englishScript, &almanac_heb::israelScript}) {
        for (const char* year : {"1901", "2099"}) {
            MemoryConsole mc(edition->codePage);
            almanac::ScriptOptions options;
            options.format = almanac::PageFormat::list;
            options.output = (mc.folder() / "events.txt").string();
            std::ostringstream messages;
            EXPECT_EQ(almanac::runWithoutDialog(*edition, {year}, options, placesOf(mc), messages), 0)
                << edition->program << " " << year << ": " << messages.str();
            EXPECT_THAT(fileText(mc.folder() / "events.txt"), HasSubstr(std::string("\n") + year + "-"));
        }
    }
}

TEST(HebrewScriptRun, RefusalsNameTheProgramAndLeaveNoFile) {
    const struct {
        std::vector<std::string> operands;
        std::optional<std::string> city;
        std::optional<int> slot;
        std::optional<std::string> zone;
        bool text;
        std::string message;
    } cases[] = {
        {{"1900"}, {}, {}, {}, true, "almanac-heb: YEAR \"1900\" is not a year from 1901 to 2099\n"},
        {{"2026", "2027"}, {}, {}, {}, true, "almanac-heb: one YEAR only, not \"2027\"\n"},
        {{"2026"}, "Qqqqqq", {}, {}, true, "almanac-heb: no city is named \"Qqqqqq\""},
        {{"2026"}, {}, 10, {}, true, "almanac-heb: stored location 10 is free\n"},
        {{"2026"}, {}, {}, {}, false, "almanac-heb: no PDF can be made here; use --format text\n"},
    };
    for (const auto& c : cases) {
        MemoryConsole mc(CodePage::pc862);
        mc.writeFile("lupar", fileText(std::filesystem::path(LUACH_DATA_DIR) / "lupar"));
        almanac::ScriptOptions options;
        if (c.text) options.format = almanac::PageFormat::text;
        if (c.text) options.output = (mc.folder() / "out.txt").string();
        options.cityName = c.city;
        options.slot = c.slot;
        options.clock.zone = c.zone;
        std::ostringstream messages;
        EXPECT_EQ(almanac::runWithoutDialog(almanac_heb::israelScript, c.operands, options, placesOf(mc), messages), 2)
            << c.message;
        EXPECT_THAT(messages.str(), HasSubstr(c.message));
        EXPECT_FALSE(std::filesystem::exists(mc.folder() / "out.txt"));
    }
    // Without a YEAR the dialog runs (the options that need one are refused
    // as the command line is read).
    MemoryConsole mc(CodePage::pc862);
    std::ostringstream messages;
    EXPECT_EQ(almanac::runWithoutDialog(almanac_heb::israelScript, {}, {}, placesOf(mc), messages), std::nullopt);
}

// The text of a stored location is what the dialog prints for it, and the
// PDF is asked for under the edition's own name.
TEST(HebrewScriptRun, StoredLocationTextEqualsTheDialogsPrintedPages) {
    MemoryConsole dialog(CodePage::pc862);
    dialog.writeFile("HLU", "Opening\r\n");
    PagesKept printed;
    dialog.console().setPrintoutCopy(&printed);
    dialog.type(std::string("k2025\r") + std::string("כ"_cp862) + "2k");
    almanac_heb::runAlmanacHebAt(dialog.console(), test_israel_times::jerusalem);
    ASSERT_THAT(printed.text, HasSubstr("\f"));

    MemoryConsole mc(CodePage::pc862);
    mc.writeFile("lupar", fileText(std::filesystem::path(LUACH_DATA_DIR) / "lupar"));
    mc.writeFile("luset", fileText(std::filesystem::path(LUACH_DATA_DIR) / "luset"));
    almanac::ScriptOptions options;
    options.format = almanac::PageFormat::text;
    options.slot = 1;  // Jerusalem, Asia/Jerusalem, 40 minutes
    options.output = (mc.folder() / "pages.txt").string();
    std::ostringstream messages;
    EXPECT_EQ(almanac::runWithoutDialog(almanac_heb::israelScript, {"2025"}, options, placesOf(mc), messages), 0);
    EXPECT_EQ(messages.str(), "almanac-heb: wrote " + *options.output + "\n");
    EXPECT_EQ(fileText(mc.folder() / "pages.txt"), printed.text);

    almanac::ScriptPlaces where = placesOf(mc);
    std::string prefix;
    where.writePdf = [&](const std::filesystem::path& folder, std::string_view pdfPrefix, std::string_view title,
                         std::string_view, const printing::PdfDrawer&) {
        prefix = pdfPrefix;
        return folder / (std::string(pdfPrefix) + "-" + std::string(title) + ".pdf");
    };
    std::ostringstream pdfMessages;
    EXPECT_EQ(almanac::runWithoutDialog(almanac_heb::israelScript, {"2025"}, {}, where, pdfMessages), 0);
    EXPECT_EQ(prefix, "luach-heb");
    EXPECT_EQ(pdfMessages.str(), "almanac-heb: wrote luach-heb-2025.pdf\n");
}

// almanac-heb --city Jerusalem --format text 2026: 40 minutes, the clock
// lines in Hebrew, the first two pages as the golden file holds them
// (tests/golden/regenerate.sh writes it with the program).
TEST(HebrewScriptRun, JerusalemTextMatchesItsGolden) {
    MemoryConsole mc(CodePage::pc862);
    almanac::ScriptOptions options;
    options.format = almanac::PageFormat::text;
    options.cityName = "Jerusalem";
    options.output = (mc.folder() / "pages.txt").string();
    std::ostringstream messages;
    ASSERT_EQ(almanac::runWithoutDialog(almanac_heb::israelScript, {"2026"}, options, placesOf(mc), messages), 0)
        << messages.str();
    const std::string text = fileText(mc.folder() / "pages.txt");
    EXPECT_THAT(text, HasSubstr("העיקשה ינפל תוקד 40 תורנ תקלדה\r\n"));
    EXPECT_THAT(text, HasSubstr("ץיק ןועש ללוכ ,Asia/Jerusalem ןועש יפל םינמזה\r\n"));
    EXPECT_THAT(text, HasSubstr(") Jerusalem רובע שמשה יפל ובשוח םינמזה\r\n"));
    const std::string golden =
        fileText(std::filesystem::path(LUACH_SOURCE_DIR) / "tests/golden/almanac-heb-2026-jerusalem-city.txt");
    ASSERT_FALSE(golden.empty()) << "tests/golden/regenerate.sh writes it";
    EXPECT_EQ(firstPages(text, 2), golden);
}

}  // namespace

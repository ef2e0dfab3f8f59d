/*
 * Runs the Israel almanac on the console. It checks the Hebrew display support, pages through the
 * opening text file and draws the title screen. It then asks for a civil or Hebrew year until one
 * in range is confirmed, shows that year's facts and asks whether to show the calendar on screen
 * or print it. Finally it prints the calendar with optional candle-lighting and havdala times.
 * `israelScript` packages the same edition, with printer-only time adapters, for runs that skip
 * the dialog.
 */
#include "almanac_heb/flow.h"

#include <string>

#include "almanac_heb/israel_edition.h"
#include "almanac_heb/israel_times.h"
#include "almanac_heb/israel_wording.h"
#include "almanac_heb/year_facts.h"
#include "grid/calendar_print.h"
#include "hebrew/hebrew.h"
#include "plan/almanac_year.h"

namespace almanac_heb {

using namespace hebrew::literals;

namespace {

// The first byte of the letter's code page 862 encoding; `askForYear` compares the key read at
// confirmation with it, and any other key asks again.
constexpr std::uint8_t yesKey = "כ"_cp862[0];
constexpr std::uint8_t leftArrow = 27;

// The dedication box of the title screen: four lines in a double-line frame
// 57 wide.
constexpr std::string_view dedicationTop = "╔═══════════════════════════════════════════════════════╗"_cp862;
constexpr std::array<std::string_view, 4> dedicationLines{
    "║       הנשה ינמז תא תעדל םישקבמה לכל שדקומ הז חול      ║"_cp862,
    "║   עובשה תושרפו תואמצעהו ןורכיזה ימי ,םידעומה ,םיגחה   ║"_cp862,
    "║               לארשי ץראב גוהנה גהנמה יפל              ║"_cp862,
    "║             לארשי תיב לכל תכרובמו הבוט הנש            ║"_cp862,
};
constexpr std::string_view dedicationBottom = "╚═══════════════════════════════════════════════════════╝"_cp862;
// Code page 862 takes one byte per column, so equal byte sizes keep the frame's sides in line when
// each row is tabbed to column 10.
static_assert(dedicationTop.size() == 57 && dedicationBottom.size() == 57);
static_assert(dedicationLines[0].size() == 57 && dedicationLines[1].size() == 57 && dedicationLines[2].size() == 57 &&
              dedicationLines[3].size() == 57);

// Fits the stored-times slot of `ScriptEdition`: it wraps the times in `IsraelTimeTexts` so the
// calendar shows Hebrew marks and legend, and always sends the calendar to the printer.
void printStoredTimes(console::Terminal& terminal, console::Printer& printer, const almanac::AlmanacYear& year,
                      const almanac::CandleTimes& times) {
    almanac::printCalendar(terminal, printer, year, almanac::Output::printer, IsraelTimeTexts(times));
}

// The solar-times twin of `printStoredTimes`, differing only in the times type it wraps.
void printSolarTimes(console::Terminal& terminal, console::Printer& printer, const almanac::AlmanacYear& year,
                     const almanac::SolarCandleTimes& times) {
    almanac::printCalendar(terminal, printer, year, almanac::Output::printer, IsraelTimeTexts(times));
}

constexpr std::string_view titleLine = "לארשי ץראל ירבעה הנשה חול"_cp862;
static_assert(titleLine.size() == 25);

}  // namespace

// Filled by position, so the values must keep the field order of `almanac::ScriptEdition`.
const almanac::ScriptEdition israelScript{
    "almanac-heb",
    israelEdition,
    console::CodePage::pc862,
    "luach-heb",
    "pdf (luach-heb-YEAR.pdf), text, list, ics, json, wall (for the wall) or times (a page of times)",
    false,
    printStoredTimes,
    printSolarTimes,
    israelWording,
    "israel",
    almanac::NameStyle::hebrew,
    "the words of the events: hebrew, title or ashkenazi (English), luach",
    almanac::hebrewContent,
};

void showOpeningText(console::Terminal& console, const files::TextFiles& textFiles) {
    console::Channel& out = console.screen();
    console.clearScreen();
    int linesOnPage = 0;
    auto file = textFiles.openForReading(openingTextFile);
    while (!file.atEnd()) {
        // The counter is raised before each line, so the pause comes before the line that would be
        // the 19th.
        if (++linesOnPage == openingTextPageLines) {
            out.endLine().endLine().text(pageContinuePrompt);
            // Reset to 0, not 1: the line printed just after the pause goes uncounted, so later
            // pages hold one line more than the first.
            linesOnPage = 0;
            console.waitForKey();
        }
        out.text(file.readLine()).endLine();
    }
    file.close();
    out.endLine().text(pageContinuePrompt);
    console.waitForKey();
    console.clearScreen();
}

void showTitleScreen(console::Terminal& console) {
    console::Channel& out = console.screen();
    console.clearScreen();
    console.locate(4, 33);
    out.text("תינויסנ הסריג"_cp862).tab(70).text("");
    // The two colour values are swapped for the marker and swapped back after it, so only that
    // text takes the other colours.
    console.setColours(0, 7);
    out.text("NUMPAD ON").endLine();
    console.setColours(7, 0);
    out.endLine();
    out.tab(28).text(titleLine).endLine();
    out.endLine();
    out.tab(16).text("(2099 דע 1901 תנשמ אוה חווטה ! 199 קר - קיידל)"_cp862).endLine();
    out.tab(10).text(dedicationTop).endLine();
    for (std::string_view line : dedicationLines) out.tab(10).text(line).endLine();
    out.tab(10).text(dedicationBottom).endLine();
    out.endLine();
    out.tab(13).text("חול יוצר הרובע תיחרזאה וא תידוהיה הנשה רפסמ תא שקה"_cp862).endLine();
    out.endLine();
    out.tab(10).text("! אבה הנשה שארל דע הנשה שארמ איהה הנשל חול סיפדת תינכותה"_cp862).endLine();
    out.endLine();
}

std::optional<int> askForYear(console::Terminal& console, console::RunReport& report) {
    console::Channel& out = console.screen();
    for (;;) {
        out.tab(18).text("5860 דע 5662 תירבע הנש וא ,2099 דע 1901 תיזעול הנש שקה"_cp862).endLine();
        out.endLine();
        out.tab(45).text(std::string(1, static_cast<char>(leftArrow))).text(" ןאכ שקה"_cp862).endLine();
        // The answer goes on the arrow's row; taken after the line end, so
        // that a scroll at the foot of the screen moves it with the arrow.
        const int arrowRow = console.cursorRow() - 1;
        // Column 35 puts the typed number to the left of the arrow on the same row.
        console.locate(arrowRow, 35);
        float year = console.inputNumber("");
        // A Hebrew year is turned into the civil year of its autumn before the range test; for
        // example, 5785 becomes 5785 minus `hebrewYearOffset`. A number between `lastCivilYear`
        // and the threshold stays as typed and so fails the range test.
        if (year > static_cast<float>(hebrewYearThreshold)) year -= static_cast<float>(hebrewYearOffset);
        if (year < static_cast<float>(firstCivilYear) || year > static_cast<float>(lastCivilYear)) {
            console.beep();
            // Echoes the value after any Hebrew-year conversion, not the digits as typed.
            out.endLine().tab(20).text("!םעפ דוע הסנ .םוחתל ץוחמ = "_cp862).number(year).endLine();
            continue;
        }
        // A year typed with a fraction is taken as the nearest whole year.
        const int civilYear = files::toWhole(year);
        // The confirmation line is written between this release and the engage below. If the
        // engage fails, the ask ends with nothing instead of looping.
        hebrew::hebrewSupportRelease(console);
        const std::string numeral = hebrew::hebrewYearNumeral(civilYear + hebrewYearOffset);
        console.beep();
        out.endLine().endLine();
        out.tab(20).text("(ל/כ)  "_cp862).text(numeral).text(" = ");
        // A Hebrew year runs across two civil years, so the confirmation shows the civil year
        // typed and the one after it.
        out.number(static_cast<float>(civilYear)).text("/").number(static_cast<float>(civilYear + 1));
        out.text("'ל רושיא"_cp862).endLine();
        if (!hebrew::hebrewSupportEngage(console, report)) return std::nullopt;
        if (hebrew::readAnswerKey(console) == yesKey) return civilYear;
    }
}

// Only the keys '1' and '2' are answers; any other key beeps, moves down three lines and repeats
// the question.
almanac::Output askOutput(console::Terminal& console) {
    console::Channel& out = console.screen();
    for (;;) {
        out.tab(26).text("(2) הספדהב    (1) ךסמה לע חול"_cp862);
        const std::uint8_t key = hebrew::readAnswerKey(console);
        if (key == '1') return almanac::Output::screen;
        if (key == '2') return almanac::Output::printer;
        console.beep();
        out.endLine().endLine().endLine();
    }
}

// The one `Console` object serves as terminal, text-file source and run report for every step.
void runAlmanacHebAt(console::Console& console, const std::optional<almanac::Place>& place) {
    if (!hebrew::hebrewSupportEngage(console, console)) return;
    console.setNumLock();
    showOpeningText(console, console);
    showTitleScreen(console);

    const std::optional<int> civilYear = askForYear(console, console);
    // No year means the refusal message is already on the screen; the run stops there.
    if (!civilYear) return;

    const almanac::AlmanacYear year = almanac::prepareAlmanacYear(*civilYear, israelEdition);
    showYearFacts(console, yearFacts(year.year));

    const almanac::Output output = askOutput(console);
    console.clearScreen();
    // For printing, the run waits for a key so the paper can be set before the calendar starts.
    if (output == almanac::Output::printer) {
        console.beep();
        console.locate(5, 30);
        console.screen().text("!ףדה שארל ספדמה תא ןווכ"_cp862);
        console.locate(8, 20);
        console.screen().text(pageContinuePrompt);
        console.readKey();
    }
    // Without a place, a default `CandleTimes` is used, so the calendar still gets a times source.
    const almanac::CandleTimes candleTimes = place ? almanac::candleTimesFor(year, *place) : almanac::CandleTimes{};
    const IsraelTimeTexts times(candleTimes);
    almanac::printCalendar(console, console, year, output, times);
    hebrew::hebrewSupportRelease(console);
}

}  // namespace almanac_heb

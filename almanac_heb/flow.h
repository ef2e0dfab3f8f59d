// The main line of the Hebrew (Israel) almanac: the display-support test, the
// opening text, the title screen, the year prompt (civil or Hebrew year) with
// its confirmation in Hebrew letters, the facts of the year, the output
// question and the calendar.
#pragma once

#include <optional>
#include <string_view>

#include "almanac/script_run.h"
#include "calendar/year.h"
#include "console/console.h"
#include "files/text_files.h"
#include "grid/month_grid.h"
#include "hebrew/cp862_literal.h"
#include "locations/location_records.h"

namespace almanac_heb {

using namespace hebrew::literals;

inline constexpr std::string_view openingTextFile = "HLU";
inline constexpr int firstCivilYear = 1901;
inline constexpr int lastCivilYear = 2099;
// A typed number above this is a Hebrew year.
inline constexpr int hebrewYearThreshold = 5000;
using calendar::hebrewYearOffset;  // Hebrew year = civil year of its autumn + the offset
// The opening text pauses before every 19th line it counts.
inline constexpr int openingTextPageLines = 19;

// 30 blanks and "press a letter to continue......".
inline constexpr std::string_view pageContinuePrompt = "                              ......ךישמהל תוא שקה"_cp862;

// "HLU" page by page (18 lines on the first page, 19 on each later one),
// then the prompt, a key and a cleared screen.
void showOpeningText(console::Terminal& console, const files::TextFiles& textFiles);
void showTitleScreen(console::Terminal& console);

// Asks until a year in range is confirmed with the letter kaf. Returns the
// civil year, or nothing when the display support went missing at the engage
// after the confirmation line (the refusal message is then on the screen).
std::optional<int> askForYear(console::Terminal& console, console::RunReport& report);

// "calendar on the screen (1), printed (2)".
almanac::Output askOutput(console::Terminal& console);

// One whole run (runAlmanacHeb: without times). With a place, the calendar carries its candle-lighting and
// havdala times (israel_times.h) for the year chosen; without, none.
void runAlmanacHebAt(console::Console& console, const std::optional<almanac::Place>& place);
inline void runAlmanacHeb(console::Console& console) { runAlmanacHebAt(console, std::nullopt); }

// The run without the dialog: the Israel edition's pages, "luach-heb-YEAR.pdf",
// the times with this edition's marks and legend.
extern const almanac::ScriptEdition israelScript;

}  // namespace almanac_heb

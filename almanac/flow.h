// The almanac's main line: start-up, the year prompt and its confirmation,
// the explanations, the two questions and the calendar output.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "grid/month_grid.h"
#include "locations/clock_settings.h"

namespace almanac {

// The answers of one run.
struct RunOptions {
    int requestedYear = 0;  // the confirmed civil year, 1901..2099
    bool withCandles = false;
    Output output = Output::screen;
};

inline constexpr int firstYear = 1901;
inline constexpr int lastYear = 2099;

void showTitleScreen(console::Terminal& console);
// Asks until a year in range is confirmed with Y. A year typed with a
// fraction is rounded to the nearest whole year before it is confirmed.
int askForYear(console::Terminal& console);
// "Want explanations? Y/N": any key but N or n shows them.
void offerExplanations(console::Terminal& console, const files::TextFiles& textFiles);
// The two 1/2 questions.
bool askWithCandles(console::Terminal& console);
Output askOutput(console::Terminal& console);
// With the printer: "Set printer to top of page." and a key.
void promptForPrinter(console::Terminal& console);

// One whole run, from Num Lock to the last month, with the clock settings
// of the command line. A new location entry without --zone takes the zone
// of `machineZone` (the process's own by default).
void runAlmanac(console::Console& console, const ClockOptions& clock = {},
                const std::function<std::optional<std::string>()>& machineZone = {});

}  // namespace almanac

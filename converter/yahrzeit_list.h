// The converter's command line for yahrzeits: the next yahrzeits of a day of
// death, from a given day on, as lines of text.
//
//   converter --yahrzeit 1998-03-12 after-sunset
//
// A death after sunset belongs to the next Hebrew day; each yahrzeit follows
// the rules of calendar/anniversary.h, and the list counts from the first
// one on or after the day it is made (SOURCE_DATE_EPOCH's date when that is
// set, else today: files/run_moment.h).
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/anniversary.h"
#include "console/options.h"

namespace converter {

inline constexpr int yahrzeitsListed = 10;

struct Yahrzeit {
    calendar::FullHebrewDate hebrew;
    std::chrono::sys_days civil;
};

// The first `count` yahrzeits on or after `from` (fewer near the end of the
// dated years).
std::vector<Yahrzeit> nextYahrzeits(const calendar::FullHebrewDate& death, std::chrono::sys_days from,
                                    int count = yahrzeitsListed);

// How an edition writes the list, UTF-8.
struct YahrzeitWords {
    std::string (*hebrewDate)(const calendar::FullHebrewDate& date);
    std::string (*civilDate)(std::chrono::sys_days date, bool withWeekday);
    // The line before the list: the death, its Hebrew date, and the day the list counts from.
    std::string (*heading)(std::string_view death, bool afterSunset, std::string_view hebrewDeath,
                           std::string_view from);
    std::string_view none;  // when no yahrzeit is left within the dated years
};

extern const YahrzeitWords englishYahrzeitWords;

// The whole text of the list.
std::string yahrzeitList(const calendar::CivilDate& death, bool afterSunset, std::chrono::sys_days from,
                         const YahrzeitWords& words);

// What the command line asked for.
struct YahrzeitRequest {
    std::optional<calendar::CivilDate> death;  // --yahrzeit DATE
};

// --yahrzeit DATE, taking a day of 1583-09-17 .. 2100-02-27 (YYYY-MM-DD).
console::Option yahrzeitOption(YahrzeitRequest& request);

// The run with --yahrzeit: the list on standard output, status 0; with an
// operand other than a lone "after-sunset", or an operand without
// --yahrzeit, a message on `messages` and status 2. Nothing without either:
// the dialog runs.
// A list that cannot be written: status 1.
std::optional<int> runYahrzeits(std::string_view program, const YahrzeitRequest& request,
                                const std::vector<std::string>& operands, const YahrzeitWords& words,
                                int standardOutput, std::ostream& messages);

}  // namespace converter

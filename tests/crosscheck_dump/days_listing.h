// The "days" listing both almanac dump programs write for the comparison with
// an independent calendar: each civil year's festival days and the Sabbath
// portions, in the order the calendar shows them.
//   D yyyy-mm-dd NAME[+NAME]   a day with event texts (names unsplit)
//   S yyyy-mm-dd P[+Q] S       a Sabbath: the number of the portion it shows
//                              (1 Haazinu, 2 Breshit .. 53 Vayelech, 0 none),
//                              "+" the next one when read with it, and the
//                              number of its special Sabbath (0 none); "-" for
//                              a festival Sabbath that takes its entry unseen
//   E YEAR COUNTER ENTRIES     the end of a civil year's calendar
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "plan/edition.h"

namespace crosscheck_dump {

// An event text as the listing writes it (the edition's bytes in UTF-8).
using EventText = std::function<std::string(std::string_view)>;

// Writes the listing for the calendars of the civil years FIRST..LAST.
void writeDays(std::ostream& out, const almanac::Edition& edition, int first, int last, const EventText& text);

}  // namespace crosscheck_dump

// What a year's list and calendar file may carry beyond the grid's events,
// each day an all-day event (year_events.h): the day's Hebrew date, the
// count of the Omer, the page of Daf Yomi, and the Hebrew anniversaries of
// the user's file (anniversaries/list_file.h).
//
//   std::vector<YearEvent> events = yearEvents(year, times, wording);
//   addYearContent(events, year, {.omer = true}, englishContent);
//
// The days are those of the year's plan (the eve of Rosh Hashana when the
// first page shows it, the days of the year, the day after it). A Hebrew day
// begins at nightfall of the civil day before; each event stands on the
// civil date whose daylight belongs to its Hebrew day, as the grid's
// festivals do. So the Omer's day 1 (16 Nisan) is the civil date of 16
// Nisan, and it is counted on the evening before it. Within one date the
// Hebrew date comes first, then the grid's events, the Omer, the page of
// Daf Yomi and the anniversaries in the order of the file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "anniversaries/list_file.h"
#include "calendar/hebrew_date.h"
#include "export/year_events.h"
#include "learning/daf_yomi.h"
#include "plan/almanac_year.h"

namespace almanac {

// What the year carries beyond the grid.
struct YearContent {
    bool omer = false;
    bool dafYomi = false;
    bool hebrewDates = false;
    std::vector<anniversaries::Entry> anniversaries;
};

// How an edition words these events, UTF-8 in reading order.
struct ContentWording {
    std::string (*omer)(int omerDay);                            // "OMER DAY 12: 1 WEEK AND 5 DAYS"
    std::string (*daf)(const learning::Daf& daf);                // "DAF YOMI: BERACHOT 2"
    std::string (*hebrewDate)(const calendar::FullHebrewDate&);  // "23 TISHRI 5787"
    // Before the name of an anniversary, by calendar::AnniversaryKind: "YAHRZEIT: ".
    std::array<std::string_view, 3> anniversaries;
};

// The English words, in the grid's capitals; the names of the file as written.
extern const ContentWording englishContent;
// The Hebrew words: the Omer as it is counted, numerals with geresh and gershayim.
extern const ContentWording hebrewContent;

// Adds the content's events of the year to its events (in the order of its
// days, as yearEvents makes them), each in its place.
void addYearContent(std::vector<YearEvent>& events, const AlmanacYear& year, const YearContent& content,
                    const ContentWording& wording);

}  // namespace almanac

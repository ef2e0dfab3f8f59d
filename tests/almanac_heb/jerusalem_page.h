// One printed month of the Israel edition with the candle and havdala times
// of Jerusalem as the shipped "lupar" and "luset" store it (40 candle minutes,
// the zone's clock time): the bytes the printer receives for that page.
#pragma once

#include <string>
#include <string_view>

#include "almanac_heb/israel_edition.h"
#include "almanac_heb/israel_times.h"
#include "grid/calendar_print.h"
#include "times/sun_candle_times.h"
#include "memory_console.h"
#include "test_places.h"

namespace test_israel_times {

inline const almanac::Place jerusalem =
    test_places::stored("Jerusalem", "NOAA table", 31.78f, -22.0f, {"Asia/Jerusalem", 40, {}});

// The page of `civilMonth` (1..12) in the calendar of `civilYear`, ended by
// its form feed.
inline std::string printedPage(int civilYear, int civilMonth, const almanac::Place& place) {
    const almanac::AlmanacYear year = almanac::prepareAlmanacYear(civilYear, almanac_heb::israelEdition);
    const almanac::CandleTimes candles = almanac::candleTimesFor(year, place);
    const almanac_heb::IsraelTimeTexts times(candles);
    console::MemoryConsole memory(console::CodePage::pc862);
    almanac::printCalendar(memory.console(), memory.console(), year, almanac::Output::printer, times);
    const std::string& bytes = memory.device().printerBytes;
    constexpr std::string_view pageEnd = "\f\r\n";
    // Pages run from the month of Rosh Hashana on.
    int page = (civilMonth - year.year.roshHashanaMonth + 12) % 12;
    std::size_t start = 0;
    for (; page > 0; --page) start = bytes.find(pageEnd, start) + pageEnd.size();
    return bytes.substr(start, bytes.find(pageEnd, start) + pageEnd.size() - start);
}

}  // namespace test_israel_times

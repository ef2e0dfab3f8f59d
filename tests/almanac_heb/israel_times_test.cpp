// The candle-lighting and havdala times in the Israel grid: the days that
// carry them by the festivals of Israel, the time texts with their Hebrew
// marks, the Hebrew legend, a golden printed page for Jerusalem, and a run
// without a place that prints exactly what it did before.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "almanac_heb/israel_edition.h"
#include "almanac_heb/israel_times.h"
#include "console/code_page.h"
#include "grid/calendar_print.h"
#include "times/solar_candle_times.h"
#include "times/sun_times.h"
#include "jerusalem_page.h"
#include "test_places.h"

using test_places::stored;
using test_places::sunPlace;

namespace {

using namespace hebrew::literals;

using namespace almanac;
using almanac_heb::IsraelTimeTexts;
using test_israel_times::jerusalem;

std::string utf8(std::string_view bytes) { return console::toUtf8(console::CodePage::pc862, bytes); }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int slotOf(const AlmanacYear& year, calendar::HebrewMonth month, int day) {
    for (int slot = 1; slot <= year.days.yearLength; ++slot)
        if (year.plan[slot].date.day == day && year.months.nameOf(year.plan[slot].date.month) == month) return slot;
    return -1;
}

// 5786 (from September 2025): the Israel festival days and their eves, and
// the second festival days of the diaspora, which here are weekdays or Hol Hamoed.
TEST(IsraelTimes, MarksFollowTheFestivalsOfIsrael) {
    using calendar::HebrewMonth;
    const AlmanacYear israel = prepareAlmanacYear(2025, almanac_heb::israelEdition);
    const AlmanacYear diaspora = prepareAlmanacYear(2025, englishEdition);
    struct Case {
        HebrewMonth month;
        int day;
        TimeMark israel;
        TimeMark diaspora;
    };
    const Case cases[] = {
        {HebrewMonth::tishri, 1, TimeMark::havdala, TimeMark::havdala},                // Rosh Hashana, Tuesday
        {HebrewMonth::tishri, 2, TimeMark::havdala, TimeMark::havdala},                // its second day in Israel too
        {HebrewMonth::tishri, 9, TimeMark::candleLighting, TimeMark::candleLighting},  // Kol Nidre
        {HebrewMonth::tishri, 14, TimeMark::candleLighting, TimeMark::candleLighting},
        {HebrewMonth::tishri, 15, TimeMark::havdala, TimeMark::havdala},  // Sukkot, Tuesday
        {HebrewMonth::tishri, 16, TimeMark::none, TimeMark::havdala},     // Hol Hamoed here
        {HebrewMonth::tishri, 21, TimeMark::candleLighting, TimeMark::candleLighting},
        {HebrewMonth::tishri, 22, TimeMark::havdala, TimeMark::havdala},  // Shmini Atzeret, Simchat Torah
        {HebrewMonth::tishri, 23, TimeMark::none, TimeMark::havdala},
        {HebrewMonth::nisan, 14, TimeMark::candleLighting, TimeMark::candleLighting},
        {HebrewMonth::nisan, 15, TimeMark::havdala, TimeMark::havdala},                // Thursday
        {HebrewMonth::nisan, 16, TimeMark::candleLighting, TimeMark::candleLighting},  // Friday
        {HebrewMonth::nisan, 20, TimeMark::candleLighting, TimeMark::candleLighting},  // eve of the seventh day
        {HebrewMonth::nisan, 21, TimeMark::havdala, TimeMark::havdala},
        {HebrewMonth::nisan, 22, TimeMark::none, TimeMark::havdala},
        {HebrewMonth::sivan, 5, TimeMark::candleLighting, TimeMark::candleLighting},
        {HebrewMonth::sivan, 6, TimeMark::candleLighting, TimeMark::candleLighting},  // a Friday: Sabbath candles
        {HebrewMonth::sivan, 7, TimeMark::havdala, TimeMark::havdala},                // the Sabbath
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << calendar::nameIndexOf(c.month) << " " << c.day);
        EXPECT_EQ(israel.plan[slotOf(israel, c.month, c.day)].timeMark, c.israel);
        EXPECT_EQ(diaspora.plan[slotOf(diaspora, c.month, c.day)].timeMark, c.diaspora);
    }
}

TEST(IsraelTimes, TimeTextsPutTheMarkOnTheRight) {
    using almanac_heb::israelTimeText;
    EXPECT_EQ(utf8(israelTimeText("\xA1\xA1 4:37", candleLightingMarker, almanac_heb::candleLightingMark)), "4:37 'ה");
    EXPECT_EQ(utf8(israelTimeText("\x9D 10:05", havdalaMarker, almanac_heb::havdalaMark)), "10:05 'ב");
    EXPECT_EQ(israelTimeText("", havdalaMarker, almanac_heb::havdalaMark), "");
    // A time marked as a morning or the next day's keeps within the cell's 8
    // characters, without the blank where there is no room for it.
    for (const int minutes : {-33, -200, 726, 805}) {
        const std::string text = israelTimeText(timeText(candleLightingMarker, minutes), candleLightingMarker,
                                                almanac_heb::candleLightingMark);
        EXPECT_LE(text.size(), almanac::timeTextWidth) << minutes;
    }
    EXPECT_EQ(utf8(israelTimeText(timeText(candleLightingMarker, -33), candleLightingMarker,
                                  almanac_heb::candleLightingMark)),
              "11:27a'ה");
    EXPECT_EQ(utf8(israelTimeText(timeText(havdalaMarker, -200), havdalaMarker, almanac_heb::havdalaMark)), "8:40a 'ב");
    // A text without the English mark (another kind of answer) is kept.
    EXPECT_EQ(israelTimeText("none", havdalaMarker, almanac_heb::havdalaMark), "none");

    const AlmanacYear year = prepareAlmanacYear(2025, almanac_heb::israelEdition);
    const CandleTimes candles = candleTimesFor(year, jerusalem);
    const IsraelTimeTexts times(candles);
    EXPECT_TRUE(times.active());
    // Jerusalem lights 40 minutes before sunset; the texts carry the same minutes.
    EXPECT_EQ(times.candleLightingTime(0),
              israelTimeText(candles.candleLightingTime(0), candleLightingMarker, almanac_heb::candleLightingMark));
    EXPECT_EQ(formatClockTime(candles.candleLightingMinutes(0)) + " " + std::string(almanac_heb::candleLightingMark),
              times.candleLightingTime(0));

    const CandleTimes none;
    const IsraelTimeTexts noTimes(none);
    EXPECT_FALSE(noTimes.active());
    EXPECT_EQ(noTimes.candleLightingTime(0), "");
    EXPECT_TRUE(noTimes.legendLines(4).empty());
}

// A fast's end in its cell: the time, then "סוף" to its right (in visual
// order, as the page holds it); one the dial would mark (after midnight) is
// not shown, nor a slot without one.
TEST(IsraelTimes, FastEndsReadFromTheRight) {
    const AlmanacYear year = prepareAlmanacYear(2026, almanac_heb::israelEdition);
    SolarCandleTimes solar =
        solarCandleTimesFor(year, sunPlace("Jerusalem", {31.78, 35.22}, {"Asia/Jerusalem", 40, {}}));
    solar.showFastEnds({std::nullopt, 437, 605, 12 * 60 + 6});
    const IsraelTimeTexts times(solar);
    EXPECT_EQ(solar.fastEndsTime(1), "ENDS 7:17");
    EXPECT_EQ(utf8(times.fastEndsTime(1)), "7:17 ףוס");
    EXPECT_EQ(utf8(times.fastEndsTime(2)), "10:05 ףוס");
    EXPECT_EQ(times.fastEndsTime(3), "");
    EXPECT_EQ(times.fastEndsTime(0), "");
    EXPECT_EQ(times.fastEndsTime(200), "");
}

TEST(IsraelTimes, HebrewLegendReadsFromTheRight) {
    const AlmanacYear year = prepareAlmanacYear(2025, almanac_heb::israelEdition);
    const CandleTimes candles = candleTimesFor(year, jerusalem);
    const std::vector<std::string> lines = IsraelTimeTexts(candles).legendLines(4);
    std::vector<std::string> text;
    for (const std::string& line : lines) text.push_back(utf8(line));
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(text[0], "ץיק ןועש ללוכ ,Asia/Jerusalem ןועש יפל םינמזה");
    EXPECT_EQ(text[1], "העיקשה ינפל תוקד 40 תורנ תקלדה");
    EXPECT_NE(std::find(text.begin(), text.end(), "וז העשמ רחואי אל תורנ תקלדה = 'ה"), text.end());
    EXPECT_NE(std::find(text.begin(), text.end(), "וז העש ינפל אל בוט םוי תורנ תקלדה וא הלדבה = 'ב"), text.end());
    EXPECT_EQ(text.back(), "NOAA table ידיב ונזוה םינותנה      !דבלב Jerusalem רובע ובשוח םינמזה");
    for (const std::string& line : text) EXPECT_EQ(line.find("Light candles"), std::string::npos) << line;
}

// Every line about the clock in Hebrew, for stored locations and for the
// sun's times: the zone with and without summer time, the daylight-saving
// line of a location without a zone, the candle minutes and both havdala
// rules, the mark of an evening without such a moment, and the closing line.
TEST(IsraelTimes, ClockLinesInHebrew) {
    const AlmanacYear year = prepareAlmanacYear(2025, almanac_heb::israelEdition);
    const auto legend = [](const TimeTexts& times, int month) {
        std::vector<std::string> text;
        for (const std::string& line : times.legendLines(month)) text.push_back(utf8(line));
        return text;
    };
    const Place unzoned = stored("Haifa", "me", 32.8f, -20.0f, {"", 30, {7.085f, 50}});
    const CandleTimes stored = candleTimesFor(year, unzoned);
    EXPECT_EQ(legend(IsraelTimeTexts(stored), 7),
              (std::vector<std::string>{"ץיק ןועשב תחא העש ףסוה", "העיקשה ינפל תוקד 30 תורנ תקלדה",
                                        "העיקשה ירחא תוקד 50 הלדבה", "וז העשמ רחואי אל תורנ תקלדה = 'ה",
                                        "וז העש ינפל אל בוט םוי תורנ תקלדה וא הלדבה = 'ב", "",
                                        "me ידיב ונזוה םינותנה      !דבלב Haifa רובע ובשוח םינמזה"}));

    // Tromso keeps summer time; in the polar summer the sun does not set.
    const SolarCandleTimes north =
        solarCandleTimesFor(year, sunPlace("Tromso", {69.65, 18.96}, {"Europe/Oslo", 18, {8.5f, std::nullopt}}));
    EXPECT_EQ(legend(IsraelTimeTexts(north), 6),
              (std::vector<std::string>{
                  "ץיק ןועש ללוכ ,Europe/Oslo ןועש יפל םינמזה", "הקד דועו ,קפואל תחתמ תולעמ 8.5 שמשהשכ הלדבה",
                  "וז העשמ רחואי אל תורנ תקלדה = 'ה", "וז העש ינפל אל בוט םוי תורנ תקלדה וא הלדבה = 'ב",
                  "הז םויב ,יד תדרוי הניא וא ,תעקוש הניא שמשה = --:--", "",
                  "(69.65 N, 18.96 E) Tromso רובע שמשה יפל ובשוח םינמזה"}));
    EXPECT_EQ(IsraelTimeTexts(north).havdalaTime(slotOf(year, calendar::HebrewMonth::sivan, 14)),
              "--:-- " + std::string(almanac_heb::havdalaMark));

    // A zone without summer time; coordinates alone, in the time of their hour.
    const SolarCandleTimes east = solarCandleTimesFor(year, sunPlace("Tokyo", {35.69, 139.69}, {"Asia/Tokyo", 18, {}}));
    EXPECT_EQ(legend(IsraelTimeTexts(east), 1).front(), "ץיק ןועש וב ןיאש ,Asia/Tokyo ןועש יפל םינמזה");
    const SolarCandleTimes bare = solarCandleTimesFor(year, sunPlace("", {31.78, 35.22}, {}));
    EXPECT_EQ(legend(IsraelTimeTexts(bare), 1).back(), "UTC+2 ןועשב ,31.78 N, 35.22 E רובע שמשה יפל ובשוח םינמזה");
}

// April 2026: the first day of Pesach on Thursday, candles on Friday, the
// seventh day on Wednesday with its eve on Tuesday, and no eighth day.
TEST(IsraelTimes, JerusalemPageMatchesItsGolden) {
    const std::string page = test_israel_times::printedPage(2025, 4, jerusalem);
    const std::string golden =
        readFile(std::string(LUACH_SOURCE_DIR) + "/tests/golden/almanac-heb-2025-04-jerusalem.prn");
    ASSERT_FALSE(golden.empty()) << "tests/golden/regenerate.sh writes it";
    EXPECT_EQ(page, golden);
    // The week of Pesach: Wednesday 1 .. Sabbath 4 and Tuesday 7, Wednesday 8, Thursday 9.
    const std::string text = utf8(page);
    EXPECT_NE(text.find("'ה"), std::string::npos);
    EXPECT_NE(text.find("'ב"), std::string::npos);
}

// Without a place every printed byte is that of a run without times.
TEST(IsraelTimes, WithoutAPlaceNothingChanges) {
    const AlmanacYear year = prepareAlmanacYear(2025, almanac_heb::israelEdition);
    const CandleTimes none;
    const IsraelTimeTexts times(none);
    std::string with;
    std::string without;
    renderCalendar(year, Output::printer, times, [&](std::string_view line) { (with += line) += '\n'; });
    renderCalendar(year, Output::printer, noTimeTexts, [&](std::string_view line) { (without += line) += '\n'; });
    EXPECT_EQ(with, without);
    std::string screen;
    std::string plainScreen;
    renderCalendar(year, Output::screen, times, [&](std::string_view line) { (screen += line) += '\n'; });
    renderCalendar(year, Output::screen, noTimeTexts, [&](std::string_view line) { (plainScreen += line) += '\n'; });
    EXPECT_EQ(screen, plainScreen);
}

}  // namespace

// The wall calendar's reading of a year's JSON and its layout: which months
// make pages, where a day stands in its grid, and the rows of the times page.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "wall/wall.h"

namespace {

using namespace std::chrono;

std::string fixture() {
    std::ifstream file(LUACH_WALL_FIXTURE);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(WallYear, ReadsTheFixture) {
    const wall::Year year = wall::readYear(fixture());
    EXPECT_EQ(year.program, "almanac");
    EXPECT_FALSE(year.israel);
    EXPECT_EQ(year.hebrewYear, 5787);
    ASSERT_TRUE(year.place);
    EXPECT_EQ(year.place->zone, "America/New_York");
    EXPECT_EQ(year.place->havdalaDegrees, 8.5);
    ASSERT_FALSE(year.days.empty());
    const wall::Day& eve = year.days.front();
    EXPECT_EQ(eve.date, 2026y / September / 11);
    EXPECT_EQ(eve.hebrewDate.dayLetters(), "כ״ט");
    EXPECT_EQ(eve.hebrewDate.yearLetters(), "תשפ״ו");
    ASSERT_EQ(eve.events.size(), 2u);
    EXPECT_EQ(eve.events[1].clock, "18:53");
    EXPECT_FALSE(wall::isFestivalDay(eve));  // only the eve of one
    EXPECT_TRUE(wall::isFestivalDay(year.days[1]));
}

// Each refusal names what is wrong.
TEST(WallYear, RefusesWhatIsNotAWholeYear) {
    const std::string day =
        R"({"date": "2026-09-12", "weekday": 7, "hebrewDate": {"day": 1, "month": "Tishri", "monthHebrew": "תשרי",)"
        R"( "year": 5787, "hebrew": "א׳ תשרי תשפ״ז"}, "events": []})";
    const auto document = [](const std::string& days) {
        return R"({"format": "luach-year", "version": 1, "program": "almanac", "edition": "diaspora",)"
               R"( "language": "en", "civilYear": 2026, "hebrewYear": 5787, "place": null, "days": [)" +
               days + "]}";
    };
    EXPECT_NO_THROW(wall::readYear(document(day)));
    struct Case {
        std::string json;
        std::string said;
    };
    std::string wrongWeekday = day;
    wrongWeekday.replace(wrongWeekday.find("\"weekday\": 7"), 12, "\"weekday\": 6");
    std::string badDate = day;
    badDate.replace(badDate.find("2026-09-12"), 10, "2026-02-30");
    std::string laterDay = day;
    laterDay.replace(laterDay.find("2026-09-12"), 10, "2026-09-14");
    laterDay.replace(laterDay.find("\"weekday\": 7"), 12, "\"weekday\": 2");
    for (const Case& c : {
             Case{"[1, 2", "not JSON"},
             Case{R"({"format": "something else"})", "not a luach-year"},
             Case{R"({"format": "luach-year", "version": 2})", "version other than 1"},
             Case{document(""), "no day of the year"},
             Case{document(wrongWeekday), "not on weekday 6"},
             Case{document(badDate), "is not a date"},
             Case{document(day + "," + laterDay), "not one after another"},
             Case{R"({"format": "luach-year", "version": 1, "program": "almanac"})", "no \"edition\""},
         }) {
        try {
            wall::readYear(c.json);
            ADD_FAILURE() << c.json << " was read";
        } catch (const wall::BadYear& bad) {
            EXPECT_NE(std::string(bad.what()).find(c.said), std::string::npos) << bad.what();
        }
    }
}

// The pages are the civil months that hold a day of the year: September
// 2026 (from Rosh Hashana) and October; the eve alone would not make one.
// Each date has its weekday's column and its week's row.
TEST(WallYear, MonthPagesTakeTheCivilMonthsOfTheYear) {
    const wall::Year year = wall::readYear(fixture());
    const std::vector<wall::MonthPage> pages = wall::monthPages(year);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].month, 2026y / September);
    EXPECT_EQ(pages[0].rows, 5);  // Tuesday the 1st, 30 days
    ASSERT_EQ(pages[0].cells.size(), 30u);
    EXPECT_EQ(pages[0].cells[0].column, 2);
    EXPECT_EQ(pages[0].cells[0].day, nullptr);  // before the year's pages
    const wall::Cell& eve = pages[0].cells[10];
    EXPECT_EQ(eve.date, 2026y / September / 11);
    EXPECT_EQ(eve.row, 1);
    EXPECT_EQ(eve.column, 5);
    ASSERT_NE(eve.day, nullptr);
    EXPECT_EQ(eve.day->date, eve.date);
    EXPECT_EQ(pages[1].cells.back().date, 2026y / October / 31);
    EXPECT_EQ(pages[1].cells.back().row, 4);
    EXPECT_EQ(pages[1].cells.back().column, 6);
}

// A row runs from the first candles to the havdala: Rosh Hashana with its
// festival candles of the second evening, the Sabbath with its portion.
TEST(WallYear, TimesRowsRunFromCandlesToHavdala) {
    const wall::Year year = wall::readYear(fixture());
    const std::vector<wall::TimesRow> rows = wall::timesRows(year);
    ASSERT_GE(rows.size(), 3u);
    const wall::TimesRow& newYear = rows[0];
    EXPECT_EQ(newYear.first, 2026y / September / 11);
    EXPECT_EQ(newYear.names, std::vector<std::string>{"Rosh Hashana"});
    ASSERT_EQ(newYear.candles.size(), 2u);
    EXPECT_EQ(newYear.candles[0].clock, "18:53");
    EXPECT_FALSE(newYear.candles[0].festivalCandles);
    EXPECT_EQ(newYear.candles[1].clock, "19:45");
    EXPECT_TRUE(newYear.candles[1].festivalCandles);
    ASSERT_TRUE(newYear.havdala);
    EXPECT_EQ(newYear.havdala->date, 2026y / September / 13);
    EXPECT_EQ(newYear.havdala->clock, "19:43");
    const wall::TimesRow& shuvah = rows[1];
    EXPECT_EQ(shuvah.first, 2026y / September / 18);
    EXPECT_EQ(shuvah.names, (std::vector<std::string>{"Parashat Haazinu", "Shabbat Shuvah"}));
    ASSERT_EQ(shuvah.candles.size(), 1u);
    ASSERT_TRUE(shuvah.havdala);
}

}  // namespace

// The wall calendar's reading of a year's JSON and its layout: which months
// make pages, where a day stands in its grid, and the rows of the times page.
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// All that a reading of a year holds, to compare two.
std::string described(const wall::Year& year) {
    std::ostringstream out;
    out.precision(17);
    out << year.program << ' ' << year.israel << year.hebrew << ' ' << year.civilYear << ' ' << year.hebrewYear << '\n';
    if (const auto& place = year.place)
        out << place->name << '|' << place->country.value_or("-") << '|' << place->latitude.value_or(-999) << '|'
            << place->longitude.value_or(-999) << '|' << place->elevation << '|' << place->zone.value_or("-") << '|'
            << place->candleMinutes << '|' << place->havdalaDegrees.value_or(-1) << '|'
            << place->havdalaMinutes.value_or(-1) << '|' << place->times << '\n';
    for (const wall::Day& day : year.days) {
        const wall::HebrewDate& hebrew = day.hebrewDate;
        out << sys_days{day.date}.time_since_epoch().count() << ' ' << day.weekday << ' ' << hebrew.day << '|'
            << hebrew.month << '|' << hebrew.monthHebrew << '|' << hebrew.year << '|' << hebrew.text << '|'
            << hebrew.hebrew << '\n';
        for (const wall::Event& event : day.events)
            out << "  " << event.kind << '|' << event.text << '|' << event.hebrew << '|' << event.clock.value_or("-")
                << '|' << event.festivalCandles << '\n';
    }
    return out.str();
}

// The almanacs hand luach-wall the document on one line; people may give it
// in any layout, with the members in any order and members it does not know.
TEST(WallYear, ReadsTheSameYearWhateverTheLayout) {
    using nlohmann::ordered_json;
    const std::string text = fixture();
    const std::string expected = described(wall::readYear(text));
    std::function<ordered_json(const ordered_json&)> reordered = [&](const ordered_json& value) {
        if (value.is_array()) {
            ordered_json list = ordered_json::array();
            for (const ordered_json& item : value) list.push_back(reordered(item));
            return list;
        }
        if (!value.is_object()) return value;
        ordered_json object = {{"note", {{"days", {1, {{"date", "x"}}}}, {"events", nullptr}}}, {"list", {"days"}}};
        std::vector<std::pair<std::string, ordered_json>> members;
        for (const auto& [key, item] : value.items()) members.emplace_back(key, reordered(item));
        for (auto member = members.rbegin(); member != members.rend(); ++member) object[member->first] = member->second;
        return object;
    };
    const ordered_json document = ordered_json::parse(text);
    for (const std::string& shape : {document.dump(), reordered(document).dump(1, '\t')})
        EXPECT_EQ(described(wall::readYear(shape)), expected) << shape.substr(0, 200);
}

// A document that is not as the almanacs write it is still read: the last of
// a member given twice counts, a whole number may be written with a
// fraction, a null stands for what is missing, and a havdala rule that is
// not an object is passed over.
TEST(WallYear, ReadsADocumentAsItsTreeWouldBe) {
    const std::string document =
        R"({"format": "luach-year", "version": 1, "program": "almanac", "edition": "diaspora", "language": "en",)"
        R"( "civilYear": 2026, "hebrewYear": 5787, "place": {"name": "Here", "country": "US", "latitude": 40,)"
        R"( "longitude": -74.5, "zone": "America/New_York", "candleMinutes": 18, "havdala": {"minutes": 50},)"
        R"( "times": "the sun"}, "days": [{"date": "2026-09-12", "weekday": 7, "hebrewDate": {"day": 1,)"
        R"( "month": "Tishri", "monthHebrew": "תשרי", "year": 5787, "text": "1 Tishri 5787",)"
        R"( "hebrew": "א׳ תשרי תשפ״ז"}, "events": [{"kind": "havdala", "text": "Havdala", "hebrew": "הבדלה",)"
        R"( "time": "2026-09-12T19:43:00-04:00", "festivalCandles": true}]}]})";
    const wall::Year year = wall::readYear(document);
    ASSERT_TRUE(year.place);
    EXPECT_EQ(year.place->latitude, 40.0);
    EXPECT_EQ(year.place->havdalaMinutes, 50);
    ASSERT_EQ(year.days.size(), 1u);
    ASSERT_EQ(year.days[0].events.size(), 1u);
    EXPECT_EQ(year.days[0].events[0].clock, "19:43");
    EXPECT_TRUE(year.days[0].events[0].festivalCandles);
    struct Case {
        std::string_view was, is;
        std::function<void(wall::Year&)> change;  // of the year read from the document as it was
    };
    for (const Case& c : std::initializer_list<Case>{
             {R"("weekday": 7)", R"("weekday": 1, "weekday": 7)", {}},
             {R"("version": 1)", R"("version": 1.0)", {}},
             {R"("program": "almanac")", R"("program": "other", "program": "almanac")", {}},
             {R"("latitude": 40)", R"("latitude": null)", [](wall::Year& y) { y.place->latitude.reset(); }},
             {R"("country": "US")", R"("country": null)", [](wall::Year& y) { y.place->country.reset(); }},
             {R"("candleMinutes": 18)", R"("candleMinutes": 18.9)", {}},
             {R"("events": [)", R"("events": [{"kind": "fast", "text": "Fast"}], "events": [)", {}},
             {R"("hebrew": "הבדלה")", R"("hebrew": "הבדלה", "hebrew": null)",
              [](wall::Year& y) { y.days[0].events[0].hebrew = "Havdala"; }},
             {R"({"minutes": 50})", "50", [](wall::Year& y) { y.place->havdalaMinutes.reset(); }},
             {R"({"minutes": 50})", "[50]", [](wall::Year& y) { y.place->havdalaMinutes.reset(); }},
             {R"("hebrew": "הבדלה")", R"("hebrew": null)",
              [](wall::Year& y) { y.days[0].events[0].hebrew = "Havdala"; }},
             {R"("festivalCandles": true)", R"("festivalCandles": null)",
              [](wall::Year& y) { y.days[0].events[0].festivalCandles = false; }},
             {R"("time": "2026-09-12T19:43:00-04:00")", R"("time": "19:43")",
              [](wall::Year& y) { y.days[0].events[0].clock.reset(); }},
             {R"("place": {)", R"("place": null, "unknown": {)", [](wall::Year& y) { y.place.reset(); }},
         }) {
        std::string changed = document;
        ASSERT_NE(changed.find(c.was), std::string::npos) << c.was;
        changed.replace(changed.find(c.was), c.was.size(), c.is);
        wall::Year expected = wall::readYear(document);
        if (c.change) c.change(expected);
        EXPECT_EQ(described(wall::readYear(changed)), described(expected)) << c.is;
    }
    // The events of a day are a list or nothing.
    std::string noEvents = document;
    noEvents.replace(noEvents.find(R"("events": [)"), 11, R"("events": null, "was": [)");
    EXPECT_TRUE(wall::readYear(noEvents).days[0].events.empty());
    std::string twice = document;
    twice.replace(twice.find(R"("weekday": 7)"), 12, R"("weekday": 7, "weekday": 1)");
    try {
        wall::readYear(twice);
        ADD_FAILURE() << twice << " was read";
    } catch (const wall::BadYear& bad) {
        EXPECT_STREQ(bad.what(), "2026-09-12 is not on weekday 1");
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

// The day's hours among a year's events: the fasts' bounds, the Chanukah
// lights and the day's times of a place, on the place's clock, in both
// editions, the year's other events kept as they are.
#include "export/day_hours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "almanac_heb/israel_edition.h"
#include "almanac_heb/israel_wording.h"
#include "export/english_wording.h"
#include "export/event_formats.h"
#include "plan/english_edition.h"
#include "times/solar_candle_times.h"
#include "test_places.h"
#include "test_text.h"

using namespace almanac;
using test_places::sunPlace;
using test_text::HasSubstr;

namespace {

bool ofTheDayHours(EventKind kind) {
    return kind == EventKind::fastBegins || kind == EventKind::fastEnds || kind == EventKind::chanukahCandles ||
           kind == EventKind::zman || kind == EventKind::zmanim;
}

struct City {
    const char* name;
    solar::Place at;
    const char* zone;
    double elevation = 0;
};

const City newYork{"New York", {40.71, -74.01}, "America/New_York"};
const City tromso{"Tromso", {69.6492, 18.9553}, "Europe/Oslo"};
const City apia{"Apia", {-13.8333, -171.7667}, "Pacific/Apia"};
const City denver{"Denver", {39.7392, -104.9903}, "America/Denver", 1609};

// A year's events at a city as the command line writes them, and the same
// year's events without the day's hours.
struct Year {
    std::vector<YearEvent> printed;
    std::vector<YearEvent> all;
};

Year yearAt(int civilYear, const City& city, bool withZmanim, const Edition& edition = englishEdition,
            const EventWording& wording = englishWording) {
    const AlmanacYear year = prepareAlmanacYear(civilYear, edition);
    ClockSettings clock;
    clock.zone = city.zone;
    const SolarCandleTimes times = solarCandleTimesFor(year, sunPlace(city.name, city.at, clock), Slots::marked);
    Year made{yearEvents(year, times, wording), {}};
    const DayHoursPlace place{{city.at.latitude, city.at.longitude, city.elevation}, times.timesClock()};
    made.all = withDayHours(made.printed, dayHourEvents(year, made.printed, place, *wording.dayHours, withZmanim));
    return made;
}

std::string listOf(const std::vector<YearEvent>& events) { return eventList(events); }

// The texts of one kind, by the clock's date.
std::map<std::string, std::vector<std::string>> textsOf(const std::vector<YearEvent>& events, std::string_view prefix) {
    std::map<std::string, std::vector<std::string>> texts;
    for (const YearEvent& event : events) {
        if (!event.text.starts_with(prefix)) continue;
        const std::string line = eventList({event});
        texts[line.substr(0, 10)].push_back(event.text);
    }
    return texts;
}

TEST(DayHours, FastsAndChanukahNightsInTheList) {
    const std::string list = listOf(yearAt(2026, newYork, false).all);
    // Gedalya from dawn to the medium stars; Yom Kippur and Tisha B'Av from
    // the eve's sunset, Yom Kippur's candles kept before it.
    for (const char* line :
         {"2026-09-14\tFAST OF GEDALYA\n2026-09-14\tFAST BEGINS 05:13\n2026-09-14\tFAST ENDS 19:40\n",
          "2026-09-20\tCANDLE LIGHTING 18:38\n2026-09-20\tFAST BEGINS 18:56\n",
          "2026-09-21\tHAVDALA 19:29\n2026-09-21\tFAST ENDS 19:36\n",
          "2027-08-11\tECHA NIGHT\n2027-08-11\tFAST BEGINS 19:59\n",
          "2027-08-12\tTISHA B'AV\n2027-08-12\tFAST ENDS 20:35\n"})
        EXPECT_THAT(list, HasSubstr(line));
    // The lights: the first night's before the Sabbath candles of the same
    // minute, the second's after havdala, the weekdays' at bein hashmashot.
    EXPECT_THAT(list, HasSubstr("2026-12-04\tEVE OF CHANUKAH\n2026-12-04\tCHANUKAH: 1 CANDLE 16:10\n"
                                "2026-12-04\tCANDLE LIGHTING 16:10\n"));
    EXPECT_THAT(list, HasSubstr("2026-12-05\tHAVDALA 17:07\n2026-12-05\tCHANUKAH: 2 CANDLES 17:07\n"));
    EXPECT_THAT(list, HasSubstr("2026-12-06\tCHANUKAH\n2026-12-06\tCHANUKAH: 3 CANDLES 16:52\n"));
    const auto nights = textsOf(yearAt(2026, newYork, false).all, "CHANUKAH:");
    EXPECT_EQ(nights.size(), 8u);
    EXPECT_EQ(nights.rbegin()->first, "2026-12-11");
    EXPECT_THAT(nights.rbegin()->second.at(0), HasSubstr("8 CANDLES"));
}

// Nothing else changes: the events without the day's hours are the year's
// events as before, in their order, in every edition and with the day's times.
TEST(DayHours, TheYearsOtherEventsStayAsTheyAre) {
    const City places[] = {newYork, tromso, apia, denver};
    for (const int civilYear : {2024, 2026}) {
        for (const City& city : places) {
            for (const bool withZmanim : {false, true}) {
                const Year year =
                    civilYear == 2026 && city.name == newYork.name
                        ? yearAt(civilYear, city, withZmanim, almanac_heb::israelEdition, almanac_heb::israelWording)
                        : yearAt(civilYear, city, withZmanim);
                std::vector<YearEvent> others;
                std::copy_if(year.all.begin(), year.all.end(), std::back_inserter(others),
                             [](const YearEvent& event) { return !ofTheDayHours(event.kind); });
                EXPECT_EQ(listOf(others), listOf(year.printed)) << city.name << " " << civilYear;
                EXPECT_GT(year.all.size(), year.printed.size()) << city.name;
            }
        }
    }
}

// A day without a time has no line for it; every other day has one of
// each, on its own date by the place's clock.
TEST(DayHours, DaysWithoutATimeHaveNoLine) {
    const Year north = yearAt(2026, tromso, true);
    const auto sunrises = textsOf(north.all, "SUNRISE");
    const auto dawns = textsOf(north.all, "DAWN");
    EXPECT_FALSE(sunrises.contains("2026-12-21")) << "the polar night";
    EXPECT_TRUE(dawns.contains("2026-12-21")) << "the sun still comes to 16.1 degrees below";
    EXPECT_FALSE(textsOf(north.all, "MIDDAY").contains("2026-12-21")) << "no day to halve";
    const auto lines = [&](std::string_view date) {
        return std::count_if(north.all.begin(), north.all.end(), [&](const YearEvent& event) {
            return event.kind == EventKind::zman && eventList({event}).starts_with(date);
        });
    };
    EXPECT_EQ(lines("2027-06-21"), 0) << "the midnight sun: no sunrise, sunset or depression";
    EXPECT_EQ(lines("2027-03-21"), static_cast<long>(zmanim::timeCount));

    // Apia's clock is a day ahead of its longitude: each date still has its
    // own morning, one sunrise a date between 05:30 and 07:30.
    const auto apiaSunrises = textsOf(yearAt(2026, apia, true).all, "SUNRISE");
    EXPECT_GE(apiaSunrises.size(), 385u);
    for (const auto& [date, texts] : apiaSunrises) {
        ASSERT_EQ(texts.size(), 1u) << date;
        EXPECT_TRUE(texts[0] >= "SUNRISE 05:30" && texts[0] < "SUNRISE 07:30") << date << " " << texts[0];
    }
}

// The height moves sunrise and sunset and the hours between them; candle
// lighting and havdala keep the sea-level horizon.
TEST(DayHours, TheHeightMovesSunriseAndSunsetOnly) {
    City low = denver;
    low.elevation = 0;
    const Year high = yearAt(2026, denver, true);
    const Year sea = yearAt(2026, low, true);
    EXPECT_EQ(listOf(high.printed), listOf(sea.printed));
    const auto at = [](const Year& year, std::string_view words, const std::string& date) {
        return textsOf(year.all, words).at(date).at(0);
    };
    EXPECT_LT(at(high, "SUNRISE", "2026-10-09"), at(sea, "SUNRISE", "2026-10-09"));
    EXPECT_GT(at(high, "SUNSET", "2026-10-09"), at(sea, "SUNSET", "2026-10-09"));
    EXPECT_EQ(at(high, "DAWN", "2026-10-09"), at(sea, "DAWN", "2026-10-09")) << "the sky's light, not the horizon";
    EXPECT_EQ(at(high, "MIDDAY", "2026-10-09"), at(sea, "MIDDAY", "2026-10-09"));
}

// Each time on the clock of its own instant, where the clocks change in the
// middle of a date's times: far west of Greenwich on London's clock, the
// times of 27 March 2027 run from 15:00 to past 04:00 UTC of the next day,
// when summer time begins at 01:00 UTC.
TEST(DayHours, TheClocksChangeAmongADatesTimes) {
    const City pacific{"Mid-Pacific", {0, -150}, "Europe/London"};
    const std::vector<YearEvent> events = yearAt(2026, pacific, true).all;
    const std::string list = listOf(events);
    EXPECT_THAT(list, HasSubstr("2027-03-27\tNIGHTFALL 04:40\n"));      // of the 26th, before the change
    EXPECT_THAT(list, HasSubstr("2027-03-28\tMINCHA KETANA 02:37\n"));  // of the 27th, after it
    const TimesClock clock{pacific.zone, std::nullopt};
    std::size_t timed = 0;
    for (const YearEvent& event : events) {
        if (event.kind != EventKind::zman) continue;
        ASSERT_TRUE(event.clockTime && event.utc) << event.text;
        const std::chrono::sys_seconds instant = *event.utc;
        const std::chrono::seconds minute(60);
        const auto offsets = clockOffsets(clock, std::vector{instant - minute, instant, instant + minute});
        if ((*offsets)[0] != (*offsets)[2]) continue;  // rounded across the change
        EXPECT_EQ(std::chrono::sys_seconds{event.date} + *event.clockTime - instant, (*offsets)[1])
            << eventList({event});
        ++timed;
    }
    EXPECT_GT(timed, 4000u);
}

// In a calendar file: the day's times as one all-day event a day, or each a
// timed event in UTC; the fasts' and lights' times timed in UTC.
TEST(DayHours, CalendarFileEvents) {
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    ClockSettings clock;
    clock.zone = newYork.zone;
    const SolarCandleTimes times = solarCandleTimesFor(year, sunPlace("", newYork.at, clock), Slots::marked);
    EventSource source{"almanac", "geo 40.7100,-74.0100"};
    source.dayHours = DayHoursPlace{{newYork.at.latitude, newYork.at.longitude, 0}, times.timesClock()};
    const auto file = [&](ZmanimEvents zmanim) {
        source.zmanim = zmanim;
        return yearEventsFile(EventFormat::ics, year, times, englishWording, source);
    };
    const std::string byDay = file(ZmanimEvents::day);
    EXPECT_THAT(byDay, HasSubstr("DTSTART;VALUE=DATE:20261009\r\nDTEND;VALUE=DATE:20261010\r\nSUMMARY:ZMANIM\r\n"
                                 "DESCRIPTION:DAWN 05:40\\nMISHEYAKIR 06:04\\nSUNRISE 07:01\\n"));
    EXPECT_THAT(byDay, HasSubstr("DTSTART:20260914T091300Z\r\nSUMMARY:FAST BEGINS 05:13\r\nCATEGORIES:fast-begins"));
    EXPECT_THAT(byDay, HasSubstr("DTSTART:20261206T215200Z\r\nSUMMARY:CHANUKAH: 3 CANDLES 16:52\r\n"));
    std::size_t days = 0;
    for (std::size_t at = byDay.find("SUMMARY:ZMANIM"); at != std::string::npos;
         at = byDay.find("SUMMARY:ZMANIM", at + 1))
        ++days;
    EXPECT_EQ(days, static_cast<std::size_t>(year.plan.dayAfterYear() - year.plan.firstShown + 1));

    const std::string each = file(ZmanimEvents::each);
    EXPECT_THAT(each, HasSubstr("DTSTART:20261009T110100Z\r\nSUMMARY:SUNRISE 07:01\r\nCATEGORIES:zman\r\n"));
    EXPECT_THAT(each, test_text::Not(HasSubstr("ZMANIM")));
    // The same event keeps its UID from one file to the next.
    const auto uidOf = [](const std::string& ics, std::string_view summary) {
        const std::size_t at = ics.rfind("UID:", ics.find(summary));
        return ics.substr(at, ics.find('\r', at) - at);
    };
    EXPECT_EQ(uidOf(byDay, "SUMMARY:FAST BEGINS 05:13"), uidOf(each, "SUMMARY:FAST BEGINS 05:13"));
    EXPECT_NE(uidOf(each, "SUMMARY:SUNRISE 07:01"), uidOf(each, "SUMMARY:SUNSET"));
}

// The Israel edition words them in Hebrew.
TEST(DayHours, HebrewWords) {
    const std::string list =
        listOf(yearAt(2026, newYork, true, almanac_heb::israelEdition, almanac_heb::israelWording).all);
    for (const char* line :
         {"2026-09-14\tתחילת הצום 05:13\n", "2026-09-14\tסוף הצום 19:40\n", "2026-12-06\tנר חנוכה ג׳ 16:52\n",
          "2026-10-09\tהנץ החמה 07:01\n", "2026-10-09\tעלות השחר 05:40\n", "2026-10-09\tצאת הכוכבים 19:06\n"})
        EXPECT_THAT(list, HasSubstr(line));
}

}  // namespace

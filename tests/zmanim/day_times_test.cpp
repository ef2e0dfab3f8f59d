#include "zmanim/day_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <optional>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zmanim/names.h"

namespace {

using namespace std::chrono;
using zmanim::Instant;
using zmanim::Time;

constexpr sys_days on(int y, unsigned m, unsigned d) { return sys_days{year{y} / month{m} / day{d}}; }

// "2026-10-09T02:26:05" (UTC) or "-" for none.
std::optional<Instant> parse(std::string_view text) {
    if (text == "-") return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t length) {
        return std::stoi(std::string(text.substr(at, length)));
    };
    return Instant{on(number(0, 4), static_cast<unsigned>(number(5, 2)), static_cast<unsigned>(number(8, 2)))} +
           hours{number(11, 2)} + minutes{number(14, 2)} + seconds{number(17, 2)};
}

std::string shown(std::optional<Instant> at) {
    if (!at) return "-";
    const sys_days date = floor<days>(*at);
    const year_month_day ymd{date};
    const hh_mm_ss time{floor<seconds>(*at - date)};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}

Instant nearestMinute(Instant at) { return round<minutes>(at); }

constexpr zmanim::Place jerusalem{31.7683, 35.2137, 0};
constexpr zmanim::Place newYork{40.7128, -74.0060, 0};
constexpr zmanim::Place denver{39.7392, -104.9903, 1609};
constexpr zmanim::Place denverAtSeaLevel{39.7392, -104.9903, 0};
constexpr zmanim::Place apia{-13.8333, -171.7667, 0};
constexpr zmanim::Place sydney{-33.8688, 151.2093, 0};
constexpr zmanim::Place reykjavik{64.1466, -21.9426, 0};
constexpr zmanim::Place tromso{69.6492, 18.9553, 0};

// A whole day's times as @hebcal/core's Zmanim gives them (cut to whole
// seconds), in the order of Time: dawn, misheyakir, sunrise, Shema MGA and
// Gra, Shacharit MGA and Gra, midday, mincha gedola and ketana, plag,
// sunset, nightfall.
struct PublishedDay {
    const char* what;
    zmanim::Place place;
    sys_days date;
    std::array<std::string_view, zmanim::timeCount> expected;
};

const PublishedDay publishedDays[] = {
    {"Jerusalem in autumn",
     jerusalem,
     on(2026, 10, 9),
     {"2026-10-09T02:26:05", "2026-10-09T02:47:45", "2026-10-09T03:38:05", "2026-10-09T05:56:07", "2026-10-09T06:32:08",
      "2026-10-09T07:06:07", "2026-10-09T07:30:09", "2026-10-09T09:26:12", "2026-10-09T09:55:12", "2026-10-09T12:49:16",
      "2026-10-09T14:01:47", "2026-10-09T15:14:19", "2026-10-09T15:50:29"}},
    // A mile up the horizon dips: sunrise 8 minutes earlier, sunset 8 later,
    // the Gra's hours longer; the times set by the sky's light and midday
    // stay where they are at sea level.
    {"Denver at 1609 m",
     denver,
     on(2026, 6, 21),
     {"2026-06-21T09:46:11", "2026-06-21T10:21:42", "2026-06-21T11:24:13", "2026-06-21T14:24:00", "2026-06-21T15:13:02",
      "2026-06-21T15:56:37", "2026-06-21T16:29:18", "2026-06-21T19:01:50", "2026-06-21T19:39:58", "2026-06-21T23:28:47",
      "2026-06-22T01:04:07", "2026-06-22T02:39:27", "2026-06-22T03:20:53"}},
    {"Denver at sea level",
     denverAtSeaLevel,
     on(2026, 6, 21),
     {"2026-06-21T09:46:11", "2026-06-21T10:21:42", "2026-06-21T11:32:11", "2026-06-21T14:24:00", "2026-06-21T15:17:01",
      "2026-06-21T15:56:37", "2026-06-21T16:31:57", "2026-06-21T19:01:50", "2026-06-21T19:39:18", "2026-06-21T23:24:08",
      "2026-06-22T00:57:49", "2026-06-22T02:31:30", "2026-06-22T03:20:53"}},
    // East of the date line's west side: the afternoon falls on the next UTC day.
    {"Apia by the date line",
     apia,
     on(2026, 7, 7),
     {"2026-07-07T16:44:15", "2026-07-07T17:04:27", "2026-07-07T17:51:46", "2026-07-07T20:08:11", "2026-07-07T20:41:57",
      "2026-07-07T21:16:09", "2026-07-07T21:38:41", "2026-07-07T23:32:08", "2026-07-08T00:00:30", "2026-07-08T02:50:40",
      "2026-07-08T04:01:35", "2026-07-08T05:12:29", "2026-07-08T05:46:34"}},
    // Far east the morning falls on the UTC day before.
    {"Sydney at midsummer",
     sydney,
     on(2026, 12, 21),
     {"2026-12-20T17:09:12", "2026-12-20T17:38:40", "2026-12-20T18:40:38", "2026-12-20T21:31:07", "2026-12-20T22:16:50",
      "2026-12-20T22:58:25", "2026-12-20T23:28:54", "2026-12-21T01:53:02", "2026-12-21T02:29:04", "2026-12-21T06:05:15",
      "2026-12-21T07:35:20", "2026-12-21T09:05:25", "2026-12-21T09:49:14"}},
    // Polar night: no sunrise, so no Gra hours and no midday, but the sky
    // still lightens to dawn and the Magen Avraham's day is there.
    {"Tromso in the polar night",
     tromso,
     on(2026, 12, 21),
     {"2026-12-21T05:51:51", "2026-12-21T06:53:56", "-", "2026-12-21T08:17:02", "-", "2026-12-21T09:05:25", "-", "-",
      "-", "-", "-", "-", "2026-12-21T13:42:48"}},
    {"Tromso under the midnight sun",
     tromso,
     on(2026, 6, 21),
     {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    // A white night: the sun sets but never sinks to 8.5 degrees, nor to dawn's 16.1.
    {"Reykjavik at midsummer",
     reykjavik,
     on(2026, 6, 21),
     {"-", "-", "2026-06-21T02:55:08", "-", "2026-06-21T08:12:21", "-", "2026-06-21T09:58:06", "2026-06-21T13:29:35",
      "2026-06-21T14:22:27", "2026-06-21T19:39:41", "2026-06-21T21:51:51", "2026-06-22T00:04:02", "-"}},
};

TEST(DayTimes, MatchPublishedDays) {
    for (const auto& day : publishedDays) {
        SCOPED_TRACE(day.what);
        const zmanim::DayTimes times = zmanim::dayTimes(day.date, day.place);
        for (const auto& definition : zmanim::definitions) {
            SCOPED_TRACE(zmanim::namesOf(definition.time).key);
            const std::optional<Instant> expected = parse(day.expected[static_cast<std::size_t>(definition.time)]);
            const std::optional<Instant> ours = times[definition.time];
            ASSERT_EQ(ours.has_value(), expected.has_value()) << shown(ours);
            if (!ours) continue;
            // The reference cuts its moments to whole seconds before it
            // reckons hours from them, and these are cut again for the table.
            EXPECT_NEAR(static_cast<double>((*ours - *expected).count()), 500.0, 1100.0) << shown(ours);
        }
    }
}

// Whatever a day has of these, it has in this order, at every latitude (the
// poles included) and on every day of a year. The Magen Avraham's hours
// are left out: where dawn comes long before sunrise (high latitudes in
// winter) three of them end before sunrise.
constexpr Time dayOrder[] = {Time::dawn,           Time::misheyakir,      Time::sunrise,
                             Time::latestShemaGra, Time::latestPrayerGra, Time::midday,
                             Time::minchaGedola,   Time::minchaKetana,    Time::plagHamincha,
                             Time::sunset,         Time::nightfall};

TEST(DayTimes, ComeInTheOrderOfTheDay) {
    for (double latitude = -90; latitude <= 90; latitude += 2.5)
        for (sys_days date = on(2026, 1, 1); date < on(2027, 1, 1); date += days{5}) {
            const zmanim::DayTimes times = zmanim::dayTimes(date, {latitude, 100.0, 0});
            std::optional<Instant> before;
            for (const Time time : dayOrder) {
                const std::optional<Instant> at = times[time];
                if (!at) continue;
                if (before) {
                    EXPECT_LT(*before, *at)
                        << latitude << " " << shown(Instant{date}) << " " << zmanim::namesOf(time).key;
                }
                before = at;
            }
            if (times[Time::latestShemaMagenAvraham]) {
                EXPECT_LT(*times[Time::dawn], *times[Time::latestShemaMagenAvraham]);
                EXPECT_LT(*times[Time::latestShemaMagenAvraham], *times[Time::latestPrayerMagenAvraham]);
            }
        }
}

static_assert(zmanim::proportionalHours(Instant{hours{6}}, Instant{hours{18}}, 10.75) ==
              Instant{hours{16} + minutes{45}});
static_assert(!zmanim::proportionalHours(std::nullopt, Instant{hours{18}}, 3));
static_assert(!zmanim::proportionalHours(Instant{hours{6}}, std::nullopt, 3));

// The bounds of fasts, against @hebcal/core's fast events (rounded to the
// nearest minute).
struct PublishedFast {
    const char* what;
    zmanim::Fast fast;
    zmanim::Place place;
    sys_days day;
    std::string_view begins;
    std::string_view ends;
};

const PublishedFast publishedFasts[] = {
    {"17 Tammuz, dawn to the medium stars", zmanim::Fast::minor, newYork, on(2026, 7, 2), "2026-07-02T07:41:00",
     "2026-07-03T01:11:00"},
    {"10 Tevet on a Friday ends with the Sabbath", zmanim::Fast::minor, jerusalem, on(2023, 12, 22),
     "2023-12-22T03:17:00", "-"},
    {"the firstborn's fast ends with the festival", zmanim::Fast::firstborn, newYork, on(2026, 4, 1),
     "2026-04-01T09:16:00", "-"},
    {"Tisha B'Av from sunset of the eve", zmanim::Fast::tishaBav, newYork, on(2026, 7, 23), "2026-07-23T00:21:00",
     "2026-07-24T00:58:00"},
    {"Tisha B'Av begins at the sunset seen from the height", zmanim::Fast::tishaBav, denver, on(2026, 7, 23),
     "2026-07-23T02:30:00", "2026-07-24T02:59:00"},
    // The end is the reference's havdala after Yom Kippur; its beginning is
    // sunset (the candles come 18 minutes before, as the almanac prints them).
    {"Yom Kippur", zmanim::Fast::yomKippur, newYork, on(2026, 9, 21), "2026-09-20T22:56:00", "2026-09-21T23:35:00"},
};

TEST(FastTimes, MatchPublishedFasts) {
    for (const auto& fast : publishedFasts) {
        SCOPED_TRACE(fast.what);
        const zmanim::FastTimes times = zmanim::fastTimes(fast.fast, fast.day, fast.place);
        for (const auto& [ours, expected] :
             {std::pair{times.begins, parse(fast.begins)}, {times.ends, parse(fast.ends)}}) {
            ASSERT_EQ(ours.has_value(), expected.has_value()) << shown(ours);
            if (ours) {
                EXPECT_EQ(nearestMinute(*ours), *expected) << shown(ours);
            }
        }
    }
}

TEST(ChanukahLighting, WeekdaysAtBeinHashmashotTheSabbathAtItsCandlesAndHavdala) {
    const Instant sabbathCandles = Instant{on(2026, 12, 4)} + hours{21} + minutes{10};
    const Instant havdala = Instant{on(2026, 12, 5)} + hours{22} + minutes{14};
    // Sunday and Thursday evenings: @hebcal/core's times.
    EXPECT_EQ(nearestMinute(*zmanim::chanukahLighting(on(2026, 12, 6), newYork, sabbathCandles, havdala)),
              *parse("2026-12-06T21:52:00"));
    EXPECT_EQ(nearestMinute(*zmanim::chanukahLighting(on(2023, 12, 7), jerusalem, std::nullopt, std::nullopt)),
              *parse("2023-12-07T14:54:00"));
    EXPECT_EQ(zmanim::chanukahLighting(on(2026, 12, 4), newYork, sabbathCandles, havdala), sabbathCandles);
    EXPECT_EQ(zmanim::chanukahLighting(on(2026, 12, 5), newYork, sabbathCandles, havdala), havdala);
    // A Friday or Saturday without a candle or havdala time has none.
    EXPECT_FALSE(zmanim::chanukahLighting(on(2026, 12, 4), newYork, std::nullopt, havdala));
    // At 65 S in December the sun never sinks 7 degrees: no weekday time.
    EXPECT_FALSE(zmanim::chanukahLighting(on(2026, 12, 7), {-65.0, -45.0, 0}, std::nullopt, std::nullopt));
    // In the polar night the evening still darkens to the stars.
    EXPECT_TRUE(zmanim::chanukahLighting(on(2026, 12, 7), tromso, std::nullopt, std::nullopt));
}

TEST(Names, EveryTimeHasItsOwnKeyAndWordsInEachStyle) {
    std::set<std::string_view> keys;
    std::vector<zmanim::Names> all(zmanim::timeNames.begin(), zmanim::timeNames.end());
    all.insert(all.end(), {zmanim::fastBeginsNames, zmanim::fastEndsNames, zmanim::chanukahCandlesNames});
    for (const auto& names : all) {
        SCOPED_TRACE(names.key);
        EXPECT_TRUE(keys.insert(names.key).second);
        EXPECT_FALSE(names.key.empty() || names.title.empty() || names.hebrew.empty());
        std::string upper(names.title);
        std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
        EXPECT_EQ(upper, names.capitals);
        // Hebrew letters are two bytes in UTF-8, the first 0xD7.
        EXPECT_NE(names.hebrew.find('\xD7'), std::string_view::npos);
    }
}

}  // namespace

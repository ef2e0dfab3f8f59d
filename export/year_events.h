// The events of an almanac year as one list, in date order, for calendars
// and scripts: each day event of the printed grid (festivals, fasts, Rosh
// Chodesh, national days, the Sabbath's portion and special Sabbath) and each
// candle-lighting and havdala time it prints, with its civil date, its kind
// and its text in UTF-8, in reading order.
//
//   const std::vector<YearEvent> events = yearEvents(year, times, englishWording);
//
// The days and times are those of the year's plan (day_plan.h), which the
// grid shows: the eve of Rosh Hashana when the first page shows it, the days
// of the year and the day after it. The texts are the grid's, each event on
// one line ("FAST OF GEDALYA", "VAYAKHEL & PEKUDEI", "R. CHODESH CHESHVAN");
// a special Sabbath is named by the edition's words without the grid's
// brackets ("SHABBAT SHUVAH" for "{SHUVAH}"), which calendar programs may
// take for markup of their own;
// two names of a day are one event ("EVE OF" a festival, a festival with its
// "(YIZKOR)"), except a Rosh Chodesh on another event's day.
//
// Beyond the grid, the Sabbath that announces a month (the last one before
// its Rosh Chodesh; none announces Tishri) carries two lines: "SHABBAT
// MEVARCHIM CHESHVAN" and the month's molad, "MOLAD CHESHVAN SUNDAY 17:31 +
// 4 CHALAKIM" (a clock from midnight, and the parts of 1/1080 hour left over).
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/almanac_year.h"
#include "times/time_texts.h"

namespace almanac {

enum class EventKind {
    festival,
    fast,
    roshChodesh,
    nationalDay,
    portion,
    specialSabbath,
    candleLighting,
    havdala,
    molad,
    shabbatMevarchim,
    // The day's hours (day_hours.h).
    fastBegins,
    fastEnds,
    chanukahCandles,
    zman,    // one of the day's times
    zmanim,  // the day's times in one all-day event
    // Beyond the grid (year_content.h).
    hebrewDate,
    omer,
    dafYomi,
    yahrzeit,
    birthday,
    anniversary,
};

// A short lower-case name of a kind: "festival", "candle-lighting", ...
std::string_view kindName(EventKind kind);

struct YearEvent {
    // The day of the plan: a candle or havdala time belongs to the evening
    // of this date, even when the clock shows it after midnight.
    std::chrono::sys_days date;
    EventKind kind;
    std::string text;  // UTF-8, reading order
    // Candle lighting and havdala: the printed minute on the times' clock,
    // counted from 00:00 of `date` (24:06 is 00:06 of the next day; nothing
    // where the grid prints no time), and that moment in UTC where the
    // clock's offset is known.
    std::optional<std::chrono::minutes> clockTime;
    std::optional<std::chrono::sys_seconds> utc;
    std::string description = {};  // more lines of an event, for calendars: the day's times of a zmanim event
};

struct DayHoursWording;

// How an edition words what its grid shows by marks: the edition's texts
// as UTF-8 in reading order, and the words before a time.
struct EventWording {
    std::string (*text)(std::string_view editionBytes);
    std::string_view candleLighting;            // "CANDLE LIGHTING"
    std::string_view havdala;                   // "HAVDALA": the festival or Sabbath ends
    std::string_view yomTovCandles;             // "YOM-TOV CANDLES": a festival day follows
    std::string_view specialSabbath;            // before a special Sabbath's name: "SHABBAT "
    std::string_view mevarchim;                 // before the announced month: "SHABBAT MEVARCHIM"
    std::string_view molad;                     // "MOLAD"
    std::string_view chalakim;                  // "CHALAKIM"
    std::array<std::string_view, 8> weekdays;   // 1 = Sunday .. 7 = the Sabbath; 0 unused
    std::string_view language;                  // of the texts, for calendars: "EN"
    const DayHoursWording* dayHours = nullptr;  // the words of the day's hours (day_hours.h)
};

std::vector<YearEvent> yearEvents(const AlmanacYear& year, const TimeTexts& times, const EventWording& wording);

// "18:05": a clock time of day; a time from a date's midnight past the next
// ("24:10") is read on the next day's clock ("00:10").
std::string clockText(std::chrono::minutes timeOfDay);

// The date the clock shows at an event: its date, or for a time after
// midnight the next day.
std::chrono::sys_days clockDate(const YearEvent& event);

}  // namespace almanac

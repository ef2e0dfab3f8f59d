/*
 * Turns one almanac year into a flat list of dated events, such as festivals, fasts, readings,
 * month announcements with their molad, and candle-lighting or havdala times. yearEvents walks the
 * same pages, rows and cells as the printed grid and feeds each dated cell to an EventCollector.
 * The collector appends texts in the wording given and, when the TimeTexts is active, adds timed
 * events with a local clock time. done() then adds UTC instants for those events from the zone or
 * fixed offset, so it must be called once, after the walk.
 */
#include "almanac/year_events.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "almanac/clock_zone.h"
#include "almanac/month_grid.h"
#include "almanac/solar_candle_times.h"
#include "calendar/molad.h"
#include "console/code_page.h"

namespace almanac {

namespace {

using std::chrono::minutes;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

constexpr minutes noon{12 * 60};

// Any event not listed as a fast, Rosh Chodesh or national day is reported as a festival.
EventKind kindOf(Event event) {
    switch (event) {
    case Event::fastOf:
    case Event::gedalya:
    case Event::tevet:
    case Event::esther:
    case Event::tammuz:
    case Event::echaNight:
    case Event::tishaBav: return EventKind::fast;
    case Event::roshChodesh: return EventKind::roshChodesh;
    case Event::independenceDay:
    case Event::memorialDay:
    case Event::holocaustDay:
    case Event::jerusalemDay: return EventKind::nationalDay;
    default: return EventKind::festival;
    }
}

// Builds the events of one year while the grid's walk is followed.
class EventCollector {
public:
    // The Sabbaths that announce months are computed once for the year and searched on each day.
    EventCollector(const AlmanacYear& year, const TimeTexts& times, const EventWording& wording)
        : year_(year),
          edition_(*year.edition),
          times_(times),
          wording_(wording),
          mevarchim_(calendar::mevarchimSabbaths(year.year, year.months)) {}

    void day(sys_days date, const GridCell& cell) {
        const DayPlan& plan = *cell.plan;
        // The eve cell carries only its joined name; readings and announcements belong to the
        // year's own days.
        if (cell.kind == GridCell::Kind::eveOfRoshHashana) {
            add(date, EventKind::festival, joined(name(Event::eveOf), name(Event::roshHashana)));
        } else if (cell.kind == GridCell::Kind::day) {
            if (plan.reading) reading(date, *plan.reading);
            events(date, plan);
            announcement(date, cell.slot);
        }
        // Times are asked for every cell kind, the eve included, since the eve of Rosh Hashana has
        // a candle-lighting time.
        if (times_.active()) time(date, cell);
    }

    std::vector<YearEvent> done() {
        placeInUtc();
        // Moves the events out, so a second call returns an empty list.
        return std::move(events_);
    }

private:
    std::string name(Event event) const { return wording_.text(edition_.nameOf(event)); }

    // Two texts of one event; a text that leads with a dash joins without a blank.
    static std::string joined(const std::string& first, const std::string& second) {
        // For example, "R. CHODESH" and "-2" join as "R. CHODESH-2", while two words get one blank
        // between them.
        return first + (second.starts_with('-') ? "" : " ") + second;
    }

    void add(sys_days date, EventKind kind, std::string text) {
        events_.push_back({date, kind, std::move(text), std::nullopt, std::nullopt});
    }

    void reading(sys_days date, const PortionReading& reading) {
        const ReadingTexts texts = readingTexts(reading, edition_);
        std::string portion;
        // Every portion line is converted through the wording and joined into a single event text.
        for (const std::string& line : texts.portion) portion = portion.empty() ? wording_.text(line) : joined(portion, wording_.text(line));
        add(date, EventKind::portion, std::move(portion));
        // The special Sabbath name is indexed by the enum value, so `specialSabbathNames` has to
        // follow SpecialSabbath's order.
        if (reading.specialSabbath != SpecialSabbath::ordinary)
            add(date, EventKind::specialSabbath,
                std::string(wording_.specialSabbath) +
                    wording_.text(edition_.specialSabbathNames[static_cast<std::size_t>(reading.specialSabbath)]));
    }

    // A name, and after "R. CHODESH" the month it announces.
    std::string nameOn(Event event, const DayPlan& plan) const {
        std::string text = name(event);
        if (event == Event::roshChodesh && plan.announcedMonth)
            text = joined(text, wording_.text(edition_.hebrewMonthNames[calendar::nameIndexOf(*plan.announcedMonth)]));
        return text;
    }

    void events(sys_days date, const DayPlan& plan) {
        const DayEvents& own = plan.events;
        if (own.first == Event::none) return;
        // One event gives one entry; a second event that is Rosh Chodesh becomes its own entry;
        // any other pair becomes one joined entry.
        if (own.second == Event::none) {
            add(date, kindOf(own.first), nameOn(own.first, plan));
        } else if (own.second == Event::roshChodesh) {
            add(date, kindOf(own.first), nameOn(own.first, plan));
            add(date, EventKind::roshChodesh, nameOn(own.second, plan));
        } else {
            // "EVE OF" and "FAST OF" lead the day they name; "(YIZKOR)" follows its festival.
            const Event main = own.first == Event::eveOf || own.first == Event::fastOf ? own.second : own.first;
            // A fast-of pair is always a fast; otherwise the kind comes from the event being named
            // rather than from its "EVE OF" prefix.
            add(date, own.first == Event::fastOf ? EventKind::fast : kindOf(main),
                joined(nameOn(own.first, plan), nameOn(own.second, plan)));
        }
    }

    // On the Sabbath that announces a month: its name and its molad.
    void announcement(sys_days date, int slot) {
        // More than one announced month matching a slot adds a pair of events for each.
        for (const calendar::MevarchimSabbath& sabbath : mevarchim_.all()) {
            if (sabbath.slot != slot) continue;
            const std::string month = wording_.text(edition_.hebrewMonthNames[calendar::nameIndexOf(sabbath.month)]);
            add(date, EventKind::shabbatMevarchim, std::string(wording_.mevarchim) + " " + month);
            const calendar::Molad& molad = sabbath.molad;
            char time[32];
            // Hour, minute and parts of the molad, such as "5:07 + 3".
            std::snprintf(time, sizeof time, "%d:%02d + %d", molad.hour, molad.minute, molad.chalakim);
            add(date, EventKind::molad,
                std::string(wording_.molad) + " " + month + " " +
                    std::string(wording_.weekdays.at(static_cast<std::size_t>(molad.weekday.number()))) + " " + time +
                    " " + std::string(wording_.chalakim));
        }
    }

    // Whether the day after a slot is a festival day: its havdala time then
    // lights the festival's candles.
    bool festivalFollows(int slot) const {
        const int last = year_.days.yearLength;
        // Past the last day of the year, no festival follows.
        if (slot + 1 < 1 || slot + 1 > last) return false;
        const DayEvents next = year_.plan[slot + 1].events.weekday();
        const DayEvents after = slot + 2 <= last ? year_.plan[slot + 2].events.weekday() : DayEvents{};
        // The following day, and the day after it when it exists, decide the mark, as they do for
        // the grid.
        return festivalTimeMark(edition_.timeMarks, next, after) == TimeMark::havdala;
    }

    void time(sys_days date, const GridCell& cell) {
        const TimeMark mark = cell.plan->timeMark;
        if (mark == TimeMark::none) return;
        const bool candles = mark == TimeMark::candleLighting;
        // A cell without a time text (a date the clock skips) has no event.
        if ((candles ? times_.candleLightingTime(cell.slot) : times_.havdalaTime(cell.slot)).empty()) return;
        const std::optional<int> afterNoon =
            candles ? times_.candleLightingMinutesAt(cell.slot) : times_.havdalaMinutesAt(cell.slot);
        // A havdala time that lights a following festival's candles is worded as Yom-Tov candles.
        const std::string_view words = candles                       ? wording_.candleLighting
                                       : festivalFollows(cell.slot) ? wording_.yomTovCandles
                                                                     : wording_.havdala;
        YearEvent event{date, candles ? EventKind::candleLighting : EventKind::havdala, std::string(words),
                        std::nullopt, std::nullopt};
        if (afterNoon) {
            // Stored as a duration from the date's midnight; for example, 390 minutes after noon
            // is 18:30, and values past 1440 minutes reach into the next date.
            event.clockTime = noon + minutes(*afterNoon);
            event.text += " " + clockText(*event.clockTime);
        } else {
            // A time the sun does not give keeps its event with the no-sun mark but has no clock
            // time, so it gets no UTC instant.
            event.text += " " + std::string(noSunTime);
        }
        events_.push_back(std::move(event));
    }

    // The UTC instants of the clock times, where the clock's offset is known.
    void placeInUtc() {
        // Events without a clock time are left without a UTC instant.
        const TimesClock clock = times_.timesClock();
        std::vector<YearEvent*> timed;
        std::vector<sys_seconds> local;
        for (YearEvent& event : events_) {
            if (!event.clockTime) continue;
            timed.push_back(&event);
            local.push_back(sys_seconds{event.date} + *event.clockTime);
        }
        if (timed.empty()) return;
        std::vector<std::chrono::seconds> offsets;
        if (!clock.zone.empty()) {
            auto file = zoneFile(clock.zone, zoneFolder());
            if (file.empty()) throw std::invalid_argument("unknown time zone " + clock.zone);
            // Both queries below use this one reading of the zone.
            const ClockZone::InForce inForce(file);  // one reading of the zone for both queries
            const ClockZone zone(std::move(file));
            // The offset at the local time read as UTC, then at the instant
            // that gives: the second is right unless the clocks change within
            // the difference, which candle times never straddle.
            offsets = zone.offsetsAt(local);
            std::vector<sys_seconds> guess;
            for (std::size_t i = 0; i < local.size(); ++i) guess.push_back(local[i] - offsets[i]);
            // Second pass: the offset at the estimated instant replaces the first guess.
            offsets = zone.offsetsAt(guess);
        } else if (clock.utcOffsetMinutes) {
            offsets.assign(local.size(), minutes(*clock.utcOffsetMinutes));
        } else {
            // Neither a zone nor a fixed offset is known, so the events keep only their local
            // times.
            return;
        }
        for (std::size_t i = 0; i < timed.size(); ++i) timed[i]->utc = local[i] - offsets[i];
    }

    const AlmanacYear& year_;
    const Edition& edition_;
    const TimeTexts& times_;
    const EventWording& wording_;
    calendar::MevarchimSabbaths mevarchim_;
    std::vector<YearEvent> events_;
};

// Edition texts are in code page 437 and are converted to UTF-8 for list, ics and json.
std::string asUtf8(std::string_view bytes) { return console::toUtf8(console::CodePage::pc437, bytes); }

}  // namespace

const EventWording englishWording{
    .text = asUtf8,
    .candleLighting = "CANDLE LIGHTING",
    .havdala = "HAVDALA",
    .yomTovCandles = "YOM-TOV CANDLES",
    .specialSabbath = "SHABBAT ",
    .mevarchim = "SHABBAT MEVARCHIM",
    .molad = "MOLAD",
    .chalakim = "CHALAKIM",
    .weekdays = {"", "SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SHABBAT"},
    .language = "EN",
};

std::string_view kindName(EventKind kind) {
    // Indexed by the kind's underlying value, so this order has to follow EventKind's; a value of
    // 10 or more throws.
    static constexpr std::array<std::string_view, 10> names{
        "festival", "fast",           "rosh-chodesh", "national-day", "portion", "special-sabbath",
        "candle-lighting", "havdala", "molad",        "shabbat-mevarchim"};
    return names.at(static_cast<std::size_t>(kind));
}

std::string clockText(minutes timeOfDay) {
    // Only the time of day is shown: 1500 minutes gives "01:00", with the day carried by
    // clockDate.
    const std::chrono::hh_mm_ss time{timeOfDay - std::chrono::floor<std::chrono::days>(timeOfDay)};
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()));
    return text;
}

sys_days clockDate(const YearEvent& event) {
    // The civil date on which the clock time falls; 25:00 after a date's midnight gives the next
    // date.
    return event.date + std::chrono::floor<std::chrono::days>(event.clockTime.value_or(minutes(0)));
}

std::vector<YearEvent> yearEvents(const AlmanacYear& year, const TimeTexts& times, const EventWording& wording) {
    EventCollector collector(year, times, wording);
    for (const GridPage& page : walkCalendar(year))
        for (const GridRow& row : page.rows)
            for (const GridCell& cell : row.cells) {
                // Cells without a plan have no date of the year and are skipped.
                if (cell.plan == nullptr) continue;
                const std::chrono::year_month_day date{std::chrono::year{page.civilYear},
                                                       std::chrono::month{static_cast<unsigned>(page.civilMonth)},
                                                       std::chrono::day{static_cast<unsigned>(cell.civilDay)}};
                collector.day(sys_days{date}, cell);
            }
    return collector.done();
}

}  // namespace almanac

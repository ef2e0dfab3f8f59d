/*
 * Turns a year's day plans into one list of YearEvent. yearEvents passes each shown slot, from the
 * plan's first shown day through the day after the year, to an EventCollector. For each day the
 * collector appends the Sabbath portion, the day's own events, a month announcement with its
 * molad, and then any candle-lighting or havdala time. Texts come from the edition's bytes through
 * the wording's text function. Only done converts the collected clock times to UTC, in one batch,
 * and hands the list over, so it must come after every day has been added.
 */
#include "export/year_events.h"

#include <array>
#include <cstdio>

namespace almanac {

namespace {

using std::chrono::minutes;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

// The times give minutes counted from noon, and clockTime counts from midnight, so noon is added:
// 365 minutes after noon becomes 1085, printed as "18:05".
constexpr minutes noon{12 * 60};

// Seven fast events map to fast, Rosh Chodesh to its own kind and four national days to
// nationalDay; every other event, eveOf among them, falls to festival.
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

// Builds the events of one year, day by day of its plan.
class EventCollector {
public:
    // Holds references and dereferences year.edition, so the edition, times and wording must
    // outlive the collector.
    EventCollector(const AlmanacYear& year, const TimeTexts& times, const EventWording& wording)
        : edition_(*year.edition), times_(times), wording_(wording) {}

    // The order of these calls is the order of a day's events in the list: portion, the day's
    // events, announcement, then the time. The JSON writer keeps that order within each day.
    void day(int slot, const DayPlan& plan) {
        const sys_days date = plan.civilDate;
        if (plan.reading) reading(date, *plan.reading);
        events(date, plan);
        if (plan.mevarchim) announcement(date, *plan.mevarchim);
        if (times_.active()) time(date, slot, plan);
    }

    // placeInUtc needs every timed event at once. The list is moved out, so this is called once,
    // after the last day.
    std::vector<YearEvent> done() {
        placeInUtc();
        return std::move(events_);
    }

private:
    std::string name(Event event) const { return wording_.text(edition_.nameOf(event)); }

    // Two texts of one event; a text that leads with a dash joins without a blank.
    static std::string joined(const std::string& first, const std::string& second) {
        return first + (second.starts_with('-') ? "" : " ") + second;
    }

    void add(sys_days date, EventKind kind, std::string text) {
        events_.push_back({date, kind, std::move(text), std::nullopt, std::nullopt});
    }

    // The portion's lines become one event; the first converted text is taken as is, so the result
    // never starts with a blank.
    void reading(sys_days date, const PortionReading& reading) {
        const ReadingTexts texts = readingTexts(reading, edition_);
        std::string portion;
        for (const std::string& line : texts.portion)
            portion = portion.empty() ? wording_.text(line) : joined(portion, wording_.text(line));
        add(date, EventKind::portion, std::move(portion));
        // The special Sabbath's name is looked up by the enum's value and put after the wording's
        // own prefix, which carries its trailing blank.
        if (reading.specialSabbath != SpecialSabbath::ordinary)
            add(date, EventKind::specialSabbath,
                std::string(wording_.specialSabbath) +
                    wording_.text(edition_.specialSabbathNames[static_cast<std::size_t>(reading.specialSabbath)]));
    }

    // A name, and after "R. CHODESH" the month it announces.
    std::string nameOn(Event event, const DayPlan& plan) const {
        std::string text = name(event);
        // The month is added only when the plan names one.
        if (event == Event::roshChodesh && plan.announcedMonth)
            text = joined(text, wording_.text(edition_.hebrewMonthNames[calendar::nameIndexOf(*plan.announcedMonth)]));
        return text;
    }

    // No first event gives nothing. A lone event gives one event. A Rosh Chodesh second gives two
    // events, the first keeping its own kind. Any other pair becomes one joined event.
    void events(sys_days date, const DayPlan& plan) {
        const DayEvents& own = plan.events;
        if (own.first == Event::none) return;
        if (own.second == Event::none) {
            add(date, kindOf(own.first), nameOn(own.first, plan));
        } else if (own.second == Event::roshChodesh) {
            add(date, kindOf(own.first), nameOn(own.first, plan));
            add(date, EventKind::roshChodesh, nameOn(own.second, plan));
        } else {
            // "EVE OF" and "FAST OF" lead the day they name; "(YIZKOR)" follows its festival.
            const Event main = own.first == Event::eveOf || own.first == Event::fastOf ? own.second : own.first;
            // The kind comes from the named day, not the prefix: an eveOf followed by tishaBav is
            // a fast, and a festival followed by its Yizkor stays a festival. Anything after
            // fastOf is a fast.
            add(date, own.first == Event::fastOf ? EventKind::fast : kindOf(main),
                joined(nameOn(own.first, plan), nameOn(own.second, plan)));
        }
    }

    // On the Sabbath that announces a month: its name and its molad.
    void announcement(sys_days date, const calendar::MevarchimSabbath& sabbath) {
        // One month name serves both lines, the announcement and the molad.
        const std::string month = wording_.text(edition_.hebrewMonthNames[calendar::nameIndexOf(sabbath.month)]);
        add(date, EventKind::shabbatMevarchim, std::string(wording_.mevarchim) + " " + month);
        const calendar::Molad& molad = sabbath.molad;
        char time[32];
        // Hour 17, minute 31 and 4 chalakim print as "17:31 + 4".
        std::snprintf(time, sizeof time, "%d:%02d + %d", molad.hour, molad.minute, molad.chalakim);
        // weekdays.at throws std::out_of_range for a weekday number above 7.
        add(date, EventKind::molad,
            std::string(wording_.molad) + " " + month + " " +
                std::string(wording_.weekdays.at(static_cast<std::size_t>(molad.weekday.number()))) + " " + time + " " +
                std::string(wording_.chalakim));
    }

    // An event is made only where the plan marks a time and the times give a text for the slot.
    void time(sys_days date, int slot, const DayPlan& plan) {
        const TimeMark mark = plan.timeMark;
        if (mark == TimeMark::none) return;
        const bool candles = mark == TimeMark::candleLighting;
        // A day without a time text (a date the clock skips) has no event.
        if ((candles ? times_.candleLightingTime(slot) : times_.havdalaTime(slot)).empty()) return;
        const std::optional<int> afterNoon =
            candles ? times_.candleLightingMinutesAt(slot) : times_.havdalaMinutesAt(slot);
        // On a havdala mark, a day that lights festival candles takes the yomTovCandles words; the
        // JSON writer recognises it by that prefix.
        const std::string_view words = candles                      ? wording_.candleLighting
                                       : plan.lightsFestivalCandles ? wording_.yomTovCandles
                                                                    : wording_.havdala;
        YearEvent event{date, candles ? EventKind::candleLighting : EventKind::havdala, std::string(words),
                        std::nullopt, std::nullopt};
        // Without minutes the text ends with noSunTime and clockTime stays empty, so the event
        // gets neither a UTC instant nor an ISO time.
        if (afterNoon) {
            event.clockTime = noon + minutes(*afterNoon);
            event.text += " " + clockText(*event.clockTime);
        } else {
            event.text += " " + std::string(noSunTime);
        }
        events_.push_back(std::move(event));
    }

    // The UTC instants of the clock times, where the clock's offset is known.
    void placeInUtc() {
        // The pointers into events_ stay valid because nothing is appended while this runs.
        // timed[i] and local[i] describe the same event.
        std::vector<YearEvent*> timed;
        std::vector<sys_seconds> local;
        for (YearEvent& event : events_) {
            if (!event.clockTime) continue;
            timed.push_back(&event);
            // Local time is the date's midnight plus the clock minutes, possibly past the next
            // midnight.
            local.push_back(sys_seconds{event.date} + *event.clockTime);
        }
        if (timed.empty()) return;
        // One conversion covers every timed event. If it fails, no event gets a utc value; if it
        // succeeds, result i belongs to timed[i].
        const auto utc = utcInstants(times_.timesClock(), local);
        if (!utc) return;
        for (std::size_t i = 0; i < timed.size(); ++i) timed[i]->utc = (*utc)[i];
    }

    const Edition& edition_;
    const TimeTexts& times_;
    const EventWording& wording_;
    std::vector<YearEvent> events_;
};

}  // namespace

// The array's order must follow EventKind's declaration order; at throws for a value past the 21
// names.
std::string_view kindName(EventKind kind) {
    // clang-format off
    static constexpr std::array<std::string_view, 21> names{
        "festival",        "fast",    "rosh-chodesh", "national-day",     "portion", "special-sabbath",
        "candle-lighting", "havdala", "molad",        "shabbat-mevarchim",
        "fast-begins", "fast-ends", "chanukah-candles", "zman", "zmanim",
        "hebrew-date", "omer", "daf-yomi", "yahrzeit", "birthday", "anniversary"};
    // clang-format on
    return names.at(static_cast<std::size_t>(kind));
}

// Whole days are cut off first: 24:10 (1450 minutes) becomes 10, giving "00:10", and -30 floors to
// the day before, giving "23:30".
std::string clockText(minutes timeOfDay) {
    // Digit by digit: a year's list has thousands.
    const auto minute = static_cast<int>((timeOfDay - std::chrono::floor<std::chrono::days>(timeOfDay)).count());
    const int hour = minute / 60, ofHour = minute % 60;
    return {static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10), ':',
            static_cast<char>('0' + ofHour / 10), static_cast<char>('0' + ofHour % 10)};
}

// A clockTime of 1450 minutes gives the next day; an event without a time keeps its own date.
sys_days clockDate(const YearEvent& event) {
    return event.date + std::chrono::floor<std::chrono::days>(event.clockTime.value_or(minutes(0)));
}

std::vector<YearEvent> yearEvents(const AlmanacYear& year, const TimeTexts& times, const EventWording& wording) {
    EventCollector collector(year, times, wording);
    // The day after the year is included.
    for (int slot = year.plan.firstShown; slot <= year.plan.dayAfterYear(); ++slot)
        collector.day(slot, year.plan[slot]);
    return collector.done();
}

}  // namespace almanac

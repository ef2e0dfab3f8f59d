#include "export/day_hours.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace almanac {

namespace {

using std::chrono::days;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

std::string englishChanukahNight(int night) {
    return std::string(zmanim::chanukahCandlesNames.capitals) + ": " + std::to_string(night) +
           (night == 1 ? " CANDLE" : " CANDLES");
}

enum class Rounding { down, nearest, up };

// A moment of the day's hours before its place on the clock is known.
struct Moment {
    sys_days date;  // the clock's date of its day
    EventKind kind;
    std::string_view words;
    zmanim::Instant at;
    Rounding rounding;
};

// The solar days around the year and the date the place's clock gives each:
// that of its noon by the sun.
class SolarDays {
public:
    SolarDays(const DayHoursPlace& place, sys_days first, sys_days last) : first_(first) {
        std::vector<sys_seconds> noons;
        for (sys_days day = first; day <= last; day += days(1))
            noons.push_back(sys_seconds{day} + std::chrono::hours(12) - seconds(std::lround(place.at.longitude * 240)));
        const auto offsets = clockOffsets(place.clock, noons);
        for (std::size_t i = 0; i < noons.size(); ++i) {
            const sys_seconds local = noons[i] + (offsets ? (*offsets)[i] : seconds(0));
            const sys_days date = std::chrono::floor<days>(local);
            dates_.push_back(date);
            solarDays_.emplace(date, first + days(static_cast<int>(i)));
        }
    }

    // The clock's date of a solar day.
    sys_days dateOf(sys_days solarDay) const {
        return dates_.at(static_cast<std::size_t>((solarDay - first_).count()));
    }
    // The solar day the clock calls `date`; none for a date the clock leaves out.
    std::optional<sys_days> solarDayOf(sys_days date) const {
        const auto found = solarDays_.find(date);
        if (found == solarDays_.end()) return std::nullopt;
        return found->second;
    }

private:
    sys_days first_;
    std::vector<sys_days> dates_;
    std::map<sys_days, sys_days> solarDays_;  // the first solar day of each date
};

std::optional<zmanim::Fast> fastOn(const DayEvents& events) {
    if (events.has(Event::gedalya) || events.has(Event::tevet) || events.has(Event::esther) ||
        events.has(Event::tammuz))
        return zmanim::Fast::minor;
    if (events.has(Event::tishaBav)) return zmanim::Fast::tishaBav;
    if (events.has(Event::yomKippur)) return zmanim::Fast::yomKippur;
    return std::nullopt;
}

// The candle-lighting or havdala event of a date, with its time.
const YearEvent* printedTime(const std::vector<YearEvent>& printed, sys_days date, EventKind kind) {
    const auto found = std::find_if(printed.begin(), printed.end(), [&](const YearEvent& event) {
        return event.date == date && event.kind == kind && event.clockTime;
    });
    return found == printed.end() ? nullptr : &*found;
}

// The moments on the place's clock, rounded to the minute, as events after
// those of `events`.
void onTheClock(const std::vector<Moment>& moments, const TimesClock& clock, std::vector<YearEvent>& events) {
    std::vector<sys_seconds> instants;
    instants.reserve(moments.size());
    for (const Moment& moment : moments) instants.push_back(std::chrono::floor<seconds>(moment.at));
    const auto offsets = clockOffsets(clock, instants);
    events.reserve(events.size() + moments.size());
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const Moment& moment = moments[i];
        const seconds offset = offsets ? (*offsets)[i] : seconds(0);
        const auto local = moment.at + offset;
        const auto minute = moment.rounding == Rounding::down ? std::chrono::floor<minutes>(local)
                            : moment.rounding == Rounding::up ? std::chrono::ceil<minutes>(local)
                                                              : std::chrono::round<minutes>(local);
        events.push_back(
            {moment.date, moment.kind, std::string(moment.words), minute - sys_days{moment.date}, std::nullopt});
        YearEvent& event = events.back();
        if (offsets) event.utc = sys_seconds{minute} - offset;
        event.text += " " + clockText(*event.clockTime);
    }
}

// The events in the order of `before`, moved in place (a year's day's times
// are many to copy).
// The events put in `order` (order[i]: where the i-th was), moved in place.
void reorder(std::vector<YearEvent>& events, const std::vector<std::size_t>& order) {
    // Position i takes the event first at order[i], which earlier swaps may
    // have moved on to the position it names in turn.
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::size_t from = order[i];
        while (from < i) from = order[from];
        if (from != i) std::swap(events[i], events[from]);
    }
}

template <typename Before>
void sortInPlace(std::vector<YearEvent>& events, Before before) {
    std::vector<std::size_t> order(events.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return before(events[a], events[b]); });
    reorder(events, order);
}

// Where an event goes among the day's: its clock's date, then day events
// before times, then its minute, then `rank` at the same minute.
std::tuple<sys_days, long long, int> placeOf(const YearEvent& event, int rank) {
    const minutes time = event.clockTime.value_or(minutes(-1));
    const long long minute = event.clockTime ? (time - std::chrono::floor<days>(time)).count() : -1;
    return {clockDate(event), minute, rank};
}

}  // namespace

const DayHoursWording englishDayHours{&zmanim::Names::capitals, englishChanukahNight, "ZMANIM"};

std::vector<YearEvent> dayHourEvents(const AlmanacYear& year, const std::vector<YearEvent>& printed,
                                     const DayHoursPlace& place, const DayHoursWording& wording, bool withZmanim) {
    const DayPlans& plan = year.plan;
    const sys_days first = plan[plan.firstShown].civilDate;
    const sys_days last = plan[plan.dayAfterYear()].civilDate;
    const SolarDays solar(place, first - days(2), last + days(2));
    const auto words = [&](const zmanim::Names& names) { return names.*wording.words; };
    std::array<std::string, chanukahDays + 1> nights;  // the words of each night's lights

    std::vector<Moment> moments;
    moments.reserve(withZmanim ? static_cast<std::size_t>((last - first).count() + 1) * zmanim::timeCount + 64 : 64);
    const auto add = [&](sys_days date, EventKind kind, std::string_view text, std::optional<zmanim::Instant> at,
                         Rounding rounding) {
        if (at) moments.push_back({date, kind, text, *at, rounding});
    };
    if (withZmanim) {
        for (sys_days day = first - days(1); day <= last + days(1); day += days(1)) {
            const sys_days date = solar.dateOf(day);
            if (date < first || date > last) continue;
            const zmanim::DayTimes times = zmanim::dayTimes(day, place.at);
            for (const zmanim::Definition& definition : zmanim::definitions)
                add(date, EventKind::zman, words(zmanim::namesOf(definition.time)), times[definition.time],
                    Rounding::nearest);
        }
    }

    std::vector<YearEvent> sabbathEdges;  // the Chanukah lights at a printed candle or havdala time
    for (int slot = plan.firstShown; slot <= plan.dayAfterYear(); ++slot) {
        const DayPlan& day = plan[slot];
        const sys_days date = day.civilDate;
        const std::optional<sys_days> solarDay = solar.solarDayOf(date);
        if (!solarDay) continue;
        const std::chrono::weekday weekday{date};
        if (const std::optional<zmanim::Fast> fast = fastOn(day.events)) {
            const zmanim::FastTimes bounds = zmanim::fastTimes(*fast, *solarDay, place.at, weekday);
            const bool fromTheEve = *fast == zmanim::Fast::tishaBav || *fast == zmanim::Fast::yomKippur;
            add(fromTheEve ? date - days(1) : date, EventKind::fastBegins, words(zmanim::fastBeginsNames),
                bounds.begins, Rounding::down);
            add(date, EventKind::fastEnds, words(zmanim::fastEndsNames), bounds.ends, Rounding::up);
        }
        // The lights of a night are lit on the evening before each day of
        // Chanukah but the last's.
        const DayEvents& tomorrow = slot < plan.dayAfterYear() ? plan[slot + 1].events : nothing;
        if (!tomorrow.has(Event::chanukah) || tomorrow.first == Event::eveOf) continue;
        int night = 1;
        while (night <= slot - plan.firstShown && plan[slot + 1 - night].events.has(Event::chanukah) &&
               plan[slot + 1 - night].events.first != Event::eveOf)
            ++night;
        if (night > chanukahDays) continue;
        const std::string& text = nights[static_cast<std::size_t>(night)] = wording.chanukahNight(night);
        if (weekday == std::chrono::Friday || weekday == std::chrono::Saturday) {
            const EventKind edge = weekday == std::chrono::Friday ? EventKind::candleLighting : EventKind::havdala;
            if (const YearEvent* time = printedTime(printed, date, edge))
                sabbathEdges.push_back({date, EventKind::chanukahCandles, text + " " + clockText(*time->clockTime),
                                        time->clockTime, time->utc});
        } else {
            add(date, EventKind::chanukahCandles, text, zmanim::chanukahWeekdayLighting(*solarDay, place.at),
                Rounding::nearest);
        }
    }

    std::vector<YearEvent> events = std::move(sabbathEdges);
    // Room for the year's own events too, which withDayHours puts among them.
    events.reserve(events.size() + moments.size() + printed.size());
    onTheClock(moments, place.clock, events);
    sortInPlace(events, [](const YearEvent& a, const YearEvent& b) { return placeOf(a, 0) < placeOf(b, 0); });
    return events;
}

std::vector<YearEvent> withDayHours(std::vector<YearEvent> events, std::vector<YearEvent> added) {
    // An added event goes before the first of `events` that comes after it;
    // at the same minute after it, but for the Friday's Chanukah lights.
    const auto rank = [](const YearEvent& event) {
        return event.kind == EventKind::chanukahCandles && std::chrono::weekday{event.date} == std::chrono::Friday ? -1
                                                                                                                   : 1;
    };
    // Both in `added`, which dayHourEvents leaves room in: the year's own
    // events after the added ones, then each put in its place.
    const std::size_t count = added.size();
    std::vector<std::size_t> order;
    order.reserve(count + events.size());
    std::size_t next = 0;
    for (std::size_t own = 0; own < events.size(); ++own) {
        for (; next < count && placeOf(added[next], rank(added[next])) < placeOf(events[own], 0); ++next)
            order.push_back(next);
        order.push_back(count + own);
    }
    for (; next < count; ++next) order.push_back(next);
    std::move(events.begin(), events.end(), std::back_inserter(added));
    reorder(added, order);
    return added;
}

std::vector<YearEvent> zmanimByDay(std::vector<YearEvent> events, const DayHoursWording& wording) {
    std::vector<YearEvent> out;
    std::map<sys_days, std::size_t> dayEvent;  // the zmanim event of each date, by its place in `out`
    for (YearEvent& event : events) {
        if (event.kind != EventKind::zman) {
            out.push_back(std::move(event));
            continue;
        }
        const auto [found, isNew] = dayEvent.emplace(event.date, out.size());
        if (isNew)
            out.push_back({event.date, EventKind::zmanim, std::string(wording.dayTimes), std::nullopt, std::nullopt});
        std::string& description = out[found->second].description;
        description += (description.empty() ? "" : "\n") + event.text;
    }
    return out;
}

}  // namespace almanac

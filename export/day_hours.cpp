#include "export/day_hours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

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

enum class Rounding : std::uint8_t { down, nearest, up };

// A moment of the day's hours before its place on the clock is known; small,
// as a year has thousands.
class Moment {
public:
    Moment(sys_days date, EventKind kind, std::string_view words, zmanim::Instant at, Rounding rounding)
        : words(words),
          at(at),
          rounding(rounding),
          day_(static_cast<std::int32_t>(date.time_since_epoch().count())),
          kind_(static_cast<std::uint8_t>(kind)) {}

    sys_days date() const { return sys_days{days(day_)}; }  // the clock's date of its day
    EventKind kind() const { return static_cast<EventKind>(kind_); }

    std::string_view words;
    zmanim::Instant at;
    Rounding rounding;

private:
    std::int32_t day_;
    std::uint8_t kind_;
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

// The clock's offsets at the moments. The moments of a run of one date lie
// within a solar day (two where the clock repeats a date), in which the
// clocks change at most once: where the offset at the earliest and at the
// latest is the same, it is that of each moment of the run, and only the
// runs of a change are asked moment by moment.
std::optional<std::vector<seconds>> offsetsAt(const std::vector<Moment>& moments, const TimesClock& clock) {
    const auto instant = [&](std::size_t i) { return std::chrono::floor<seconds>(moments[i].at); };
    // The runs of moments of one date: [starts[k], starts[k + 1]).
    std::vector<std::size_t> starts;
    std::vector<sys_seconds> ends;  // the earliest and the latest of each run
    for (std::size_t i = 0; i < moments.size();) {
        std::size_t end = i + 1;
        sys_seconds earliest = instant(i), latest = earliest;
        for (; end < moments.size() && moments[end].date() == moments[i].date(); ++end) {
            earliest = std::min(earliest, instant(end));
            latest = std::max(latest, instant(end));
        }
        starts.push_back(i);
        ends.push_back(earliest);
        ends.push_back(latest);
        i = end;
    }
    starts.push_back(moments.size());
    const auto atEnds = clockOffsets(clock, ends);
    if (!atEnds) return std::nullopt;
    std::vector<seconds> offsets(moments.size());
    std::vector<std::size_t> changing;  // the moments of the dates whose clocks change
    std::vector<sys_seconds> instants;
    for (std::size_t run = 0; run + 1 < starts.size(); ++run) {
        const seconds first = (*atEnds)[2 * run], last = (*atEnds)[2 * run + 1];
        for (std::size_t i = starts[run]; i < starts[run + 1]; ++i) {
            offsets[i] = first;
            if (first == last) continue;
            changing.push_back(i);
            instants.push_back(instant(i));
        }
    }
    if (!changing.empty()) {
        const auto exact = clockOffsets(clock, instants);
        for (std::size_t k = 0; k < changing.size(); ++k) offsets[changing[k]] = (*exact)[k];
    }
    return offsets;
}

// Where an event goes among the day's, as one number: its clock's date, then
// day events before times, then its minute, then `rank` (-1..1) at the same
// minute.
long long placeOf(sys_days date, std::optional<minutes> clockTime, int rank) {
    const long long minute = clockTime ? (*clockTime - std::chrono::floor<days>(*clockTime)).count() : -1;
    return (static_cast<long long>(date.time_since_epoch().count()) * 2048 + minute + 1) * 4 + rank + 1;
}

long long placeOf(const YearEvent& event, int rank) { return placeOf(clockDate(event), event.clockTime, rank); }

// Words and a clock time: "SUNRISE 06:12".
std::string timedText(std::string_view words, minutes clockTime) {
    std::string text(words.size() + 6, ' ');
    const std::string clock = clockText(clockTime);
    std::copy(clock.begin(), clock.end(), std::copy(words.begin(), words.end(), text.begin()) + 1);
    return text;
}

// Hands each event of the day's hours to `emit`, in date order.
template <typename Emit>
void eachDayHour(const AlmanacYear& year, const std::vector<YearEvent>& printed, const DayHoursPlace& place,
                 const DayHoursWording& wording, bool withZmanim, std::size_t& count, Emit&& emit) {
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
        if (at) moments.emplace_back(date, kind, text, *at, rounding);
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

    const std::size_t dayTimesCount = moments.size();  // the fasts' and the lights' moments follow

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

    // The moments on the place's clock, rounded to the minute: beginnings
    // down, ends up, the rest to the nearest.
    const auto offsets = offsetsAt(moments, place.clock);
    std::vector<minutes> clockTimes;  // from the midnight of each moment's date
    clockTimes.reserve(moments.size());
    // Each event by its place, the Sabbath's edges first at the same place.
    std::vector<std::pair<long long, std::size_t>> order;
    order.reserve(sabbathEdges.size() + moments.size());
    for (std::size_t i = 0; i < sabbathEdges.size(); ++i) order.emplace_back(placeOf(sabbathEdges[i], 0), i);
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const Moment& moment = moments[i];
        const auto local = moment.at + (offsets ? (*offsets)[i] : seconds(0));
        const auto minute = moment.rounding == Rounding::down ? std::chrono::floor<minutes>(local)
                            : moment.rounding == Rounding::up ? std::chrono::ceil<minutes>(local)
                                                              : std::chrono::round<minutes>(local);
        const minutes clockTime = minute - moment.date();
        clockTimes.push_back(clockTime);
        order.emplace_back(placeOf(moment.date() + std::chrono::floor<days>(clockTime), clockTime, 0),
                           sabbathEdges.size() + i);
    }
    // Three runs each sorted, then merged: the Sabbath's edges, the day's
    // times (day by day, mostly in order already) and the fasts' bounds and
    // lights.
    const auto dayTimesFrom = order.begin() + static_cast<std::ptrdiff_t>(sabbathEdges.size());
    const auto othersFrom = dayTimesFrom + static_cast<std::ptrdiff_t>(dayTimesCount);
    for (const auto& [from, to] : {std::pair(order.begin(), dayTimesFrom), std::pair(dayTimesFrom, othersFrom),
                                   std::pair(othersFrom, order.end())})
        if (!std::is_sorted(from, to)) std::sort(from, to);
    std::inplace_merge(dayTimesFrom, othersFrom, order.end());
    std::inplace_merge(order.begin(), dayTimesFrom, order.end());

    count = order.size();
    for (const auto& entry : order) {
        const std::size_t at = entry.second;
        if (at < sabbathEdges.size()) {
            emit(std::move(sabbathEdges[at]));
            continue;
        }
        const std::size_t i = at - sabbathEdges.size();
        const Moment& moment = moments[i];
        const minutes clockTime = clockTimes[i];
        std::optional<sys_seconds> utc;
        if (offsets) utc = sys_seconds{moment.date() + clockTime} - (*offsets)[i];
        emit(YearEvent{moment.date(), moment.kind(), timedText(moment.words, clockTime), clockTime, utc});
    }
}

// Where an added event goes among the year's: at the same minute after the
// year's own, but for the Friday's Chanukah lights.
long long addedPlace(const YearEvent& event) {
    const bool friday =
        event.kind == EventKind::chanukahCandles && std::chrono::weekday{event.date} == std::chrono::Friday;
    return placeOf(event, friday ? -1 : 1);
}

// The year's events with added ones among them, each added event before the
// first of the year's that comes after it; the year's places are read once.
class AddedAmong {
public:
    explicit AddedAmong(std::vector<YearEvent>& events) : events_(events), nextPlace_(ownPlace()) {}

    // `room`: how many events will be added in all.
    void add(YearEvent&& added, std::size_t room) {
        if (out_.empty()) out_.reserve(events_.size() + room);
        const long long place = addedPlace(added);
        for (; next_ < events_.size() && nextPlace_ <= place; nextPlace_ = ownPlace())
            out_.push_back(std::move(events_[next_++]));
        out_.push_back(std::move(added));
    }

    std::vector<YearEvent> finish() {
        if (out_.empty()) return std::move(events_);
        std::move(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(), std::back_inserter(out_));
        return std::move(out_);
    }

private:
    long long ownPlace() const { return next_ < events_.size() ? placeOf(events_[next_], 0) : 0; }

    std::vector<YearEvent>& events_;
    std::vector<YearEvent> out_;
    std::size_t next_ = 0;
    long long nextPlace_;
};

}  // namespace

const DayHoursWording englishDayHours{&zmanim::Names::capitals, englishChanukahNight, "ZMANIM"};

std::vector<YearEvent> dayHourEvents(const AlmanacYear& year, const std::vector<YearEvent>& printed,
                                     const DayHoursPlace& place, const DayHoursWording& wording, bool withZmanim) {
    std::vector<YearEvent> events;
    std::size_t count = 0;
    eachDayHour(year, printed, place, wording, withZmanim, count, [&](YearEvent&& event) {
        if (events.empty()) events.reserve(count);
        events.push_back(std::move(event));
    });
    return events;
}

std::vector<YearEvent> withDayHours(std::vector<YearEvent> events, const AlmanacYear& year, const DayHoursPlace& place,
                                    const DayHoursWording& wording, bool withZmanim) {
    AddedAmong merged(events);
    std::size_t count = 0;
    eachDayHour(year, events, place, wording, withZmanim, count,
                [&](YearEvent&& added) { merged.add(std::move(added), count); });
    return merged.finish();
}

std::vector<YearEvent> withDayHours(std::vector<YearEvent> events, std::vector<YearEvent> added) {
    AddedAmong merged(events);
    for (YearEvent& one : added) merged.add(std::move(one), added.size());
    return merged.finish();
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

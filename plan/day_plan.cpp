#include "plan/day_plan.h"

#include <algorithm>

namespace almanac {

namespace {

template <typename T>
bool contains(std::span<const T> list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The mark a day asks for by its names (`own`, without the Sabbath flag),
// before its weekday has its say: Hol Hamoed is an eve when `nextDay` is the
// last festival day.
TimeMark festivalTimeMark(const TimeMarkRules& rules, const DayEvents& own, const DayEvents& nextDay) {
    if (own.second == Event::none) {
        // Hol Hamoed before the last festival day on a weekday is its eve.
        const bool eveOfLastDays = rules.intermediateDay != Event::none && own.first == rules.intermediateDay &&
                                   nextDay == DayEvents{rules.lastFestivalDay};
        if (contains(rules.candleLightingEvents, own.first) || eveOfLastDays) return TimeMark::candleLighting;
        if (contains(rules.havdalaEvents, own.first)) return TimeMark::havdala;
        return TimeMark::none;
    }
    if (contains(rules.candleLightingFirstNames, own.first) && !contains(rules.noCandleLightingDays, own))
        return TimeMark::candleLighting;
    if (contains(rules.havdalaFirstNames, own.first)) return TimeMark::havdala;
    return TimeMark::none;
}

// The festival marks of the year's days. A day that shows nothing (most days)
// has the same mark whatever follows it, so that one is found once.
class FestivalMarks {
public:
    explicit FestivalMarks(const TimeMarkRules& rules)
        : rules_(rules), ofNothing_(festivalTimeMark(rules, nothing, nothing)) {}
    TimeMark of(const DayEvents& own, const DayEvents& nextDay) const {
        return own == nothing ? ofNothing_ : festivalTimeMark(rules_, own, nextDay);
    }

private:
    const TimeMarkRules& rules_;
    TimeMark ofNothing_;
};

// Candles are never lit on the Sabbath itself (festival candles lit when it
// ends are its havdala time), and a Friday has no havdala.
TimeMark onWeekday(TimeMark mark, calendar::Weekday weekday) {
    if (mark == TimeMark::candleLighting && weekday == calendar::sabbath) return TimeMark::none;
    if (mark == TimeMark::havdala && weekday == calendar::friday) return TimeMark::none;
    return mark;
}

// The civil date of the eve of Rosh Hashana, the day before it in the civil
// year the Hebrew year begins in.
std::chrono::sys_days eveOf(const calendar::HebrewYear& year) {
    const std::chrono::year_month_day roshHashana{std::chrono::year{year.hebrewYear - calendar::hebrewYearOffset},
                                                  std::chrono::month{static_cast<unsigned>(year.roshHashanaMonth)},
                                                  std::chrono::day{static_cast<unsigned>(year.roshHashanaDay)}};
    return std::chrono::sys_days{roshHashana} - std::chrono::days{1};
}

// The events of a slot of the year; nothing past its end.
DayEvents eventsOn(const DayTable& days, int slot) { return slot <= days.yearLength ? days[slot].events : nothing; }

// The time mark of a day of the year. Every Friday lights the Sabbath
// candles and every Sabbath has its havdala; a festival's own mark comes
// after and takes the place. A havdala time lights a festival's candles when
// the next day, by its names, asks for a havdala too: a festival day follows.
void markTime(DayPlan& day, const TimeMarkRules& rules, const FestivalMarks& marks, const DayTable& days, int slot) {
    TimeMark mark = TimeMark::none;
    if (rules.sabbathTimes && day.weekday == calendar::friday) mark = TimeMark::candleLighting;
    if (rules.sabbathTimes && day.events.sabbath) mark = onWeekday(TimeMark::havdala, day.weekday);
    const DayEvents nextDay = eventsOn(days, slot + 1);
    const TimeMark festival = onWeekday(marks.of(day.events.weekday(), nextDay), day.weekday);
    if (festival != TimeMark::none) mark = festival;
    day.timeMark = mark;
    day.lightsFestivalCandles = mark == TimeMark::havdala && slot < days.yearLength &&
                                marks.of(nextDay.weekday(), eventsOn(days, slot + 2).weekday()) == TimeMark::havdala;
}

}  // namespace

DayPlans planDays(const calendar::HebrewYear& year, const calendar::MonthTable& months, const DayTable& days,
                  PortionList portions, const Edition& edition) {
    const TimeMarkRules& rules = edition.timeMarks;
    const int last = days.yearLength;
    DayPlans plans;
    plans.slots.resize(static_cast<std::size_t>(last + 2));
    plans.portionCount = portions.count();
    plans.firstShown = year.roshHashanaDay == 1 ? 1 : 0;
    const std::chrono::sys_days eveDate = eveOf(year);
    for (int slot = 0; slot <= last + 1; ++slot) {
        plans[slot].civilDate = eveDate + std::chrono::days{slot};
        plans[slot].weekday = year.roshHashanaWeekday + (slot - 1);
    }

    // The eve of Rosh Hashana and the day after the year: only the candles
    // of the Sabbath editions.
    DayPlan& eve = plans[0];
    eve.events = {Event::eveOf, Event::roshHashana};
    if (rules.sabbathTimes) eve.timeMark = onWeekday(TimeMark::candleLighting, eve.weekday);
    DayPlan& after = plans[last + 1];
    if (rules.sabbathTimes && after.weekday == calendar::friday) after.timeMark = TimeMark::candleLighting;

    const FestivalMarks marks(rules);
    int announced = 2;  // the month named under the next "R. CHODESH"
    for (int slot = 1; slot <= last; ++slot) {
        DayPlan& day = plans[slot];
        day.date = days[slot].date;
        day.events = days[slot].events;
        const DayEvents own = day.events.weekday();

        if (day.events.sabbath) {
            if (showsWeeklyPortion(day.events, edition))
                day.reading = portions.take();
            else
                portions.skip();
        }
        if (own.has(Event::roshChodesh)) {
            if (announced <= months.monthCount) day.announcedMonth = months.nameOf(announced);
            if (day.date.day == 1) ++announced;
        }
        markTime(day, rules, marks, days, slot);
    }
    for (const calendar::MevarchimSabbath& sabbath : calendar::mevarchimSabbaths(year, months))
        plans[sabbath.slot].mevarchim = sabbath;
    plans.portionCounter = portions.counter;
    return plans;
}

}  // namespace almanac

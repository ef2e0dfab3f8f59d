#include "export/year_content.h"

#include <algorithm>
#include <utility>

#include "calendar/anniversary.h"
#include "calendar/date_words.h"
#include "calendar/omer.h"

namespace almanac {

namespace {

using std::chrono::sys_days;

std::string englishOmer(int omerDay) {
    const std::string weeks = calendar::omerWeeksEnglish(omerDay);
    return "OMER DAY " + std::to_string(omerDay) + (weeks.empty() ? "" : ": " + calendar::inCapitals(weeks));
}
std::string englishDaf(const learning::Daf& daf) {
    return "DAF YOMI: " + calendar::inCapitals(learning::dafEnglish(daf));
}
std::string englishDate(const calendar::FullHebrewDate& date) {
    return calendar::hebrewDateEnglish(date, calendar::LetterCase::capitals);
}
std::string hebrewDaf(const learning::Daf& daf) { return "דף יומי: " + learning::dafHebrew(daf); }

YearEvent allDay(sys_days date, EventKind kind, std::string text) {
    return {date, kind, std::move(text), std::nullopt, std::nullopt};
}

constexpr EventKind anniversaryKinds[] = {EventKind::yahrzeit, EventKind::birthday, EventKind::anniversary};

// The anniversaries of the file that fall on the days from `first` to `last`,
// in the order of their days and, within a day, of the file: a Hebrew year's,
// and those of the years before and after it that the eve and the day after
// the year reach into.
std::vector<YearEvent> anniversariesOf(const AlmanacYear& year, sys_days first, sys_days last,
                                       const YearContent& content, const ContentWording& wording) {
    std::vector<YearEvent> found;
    const int hebrewYear = year.year.hebrewYear;
    for (const anniversaries::Entry& entry : content.anniversaries) {
        const auto kind = static_cast<std::size_t>(entry.kind);
        for (int inYear = hebrewYear - 1; inYear <= hebrewYear + 1; ++inYear) {
            const std::optional<calendar::FullHebrewDate> date =
                calendar::anniversaryIn(entry.kind, entry.hebrew, inYear);
            if (!date) continue;
            const std::optional<calendar::CivilDate> civil = calendar::civilDateOf(*date);
            if (!civil) continue;
            const sys_days day = calendar::daysOf(*civil);
            if (day < first || day > last) continue;
            // Two lines of the file that give one day the same words are one event (and one UID).
            std::string text = std::string(wording.anniversaries[kind]) + entry.name;
            if (std::none_of(found.begin(), found.end(),
                             [&](const YearEvent& e) { return e.date == day && e.text == text; }))
                found.push_back(allDay(day, anniversaryKinds[kind], std::move(text)));
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const YearEvent& a, const YearEvent& b) { return a.date < b.date; });
    return found;
}

}  // namespace

const ContentWording englishContent{
    .omer = englishOmer,
    .daf = englishDaf,
    .hebrewDate = englishDate,
    .anniversaries = {"YAHRZEIT: ", "BIRTHDAY: ", "ANNIVERSARY: "},
};

const ContentWording hebrewContent{
    .omer = calendar::omerHebrew,
    .daf = hebrewDaf,
    .hebrewDate = calendar::hebrewDateHebrew,
    .anniversaries = {"יארצייט: ", "יום הולדת: ", "יום נישואין: "},
};

void addYearContent(std::vector<YearEvent>& events, const AlmanacYear& year, const YearContent& content,
                    const ContentWording& wording) {
    const sys_days first = year.plan[year.plan.firstShown].civilDate;
    const sys_days last = year.plan[year.plan.dayAfterYear()].civilDate;
    // The content's events in the order of their days: the Hebrew dates go
    // before the grid's events of their day, the rest after them.
    const auto days = static_cast<std::size_t>((last - first).count() + 1);
    std::vector<YearEvent> before;
    std::vector<YearEvent> after;
    before.reserve(content.hebrewDates ? days : 0);
    after.reserve(content.dafYomi ? days + 50 : content.omer ? 50 : 0);
    // The Hebrew date of each day from the shape of its year, found once a year.
    std::optional<calendar::HebrewYearShape> shape;
    const auto hebrewDateOf = [&shape](sys_days day, const calendar::CivilDate& civil) {
        if (shape && day >= shape->roshHashana && day < shape->roshHashana + std::chrono::days{shape->length}) {
            const calendar::DayOfHebrewYear found =
                calendar::dayOfHebrewYear(*shape, static_cast<int>((day - shape->roshHashana).count()));
            return std::optional(
                calendar::FullHebrewDate{shape->hebrewYear, shape->months.nameOf(found.place), found.day});
        }
        const std::optional<calendar::FullHebrewDate> date = calendar::hebrewDateOf(civil);
        if (date) shape = calendar::hebrewYearShape(date->year);
        return date;
    };
    for (sys_days day = first; day <= last; day += std::chrono::days{1}) {
        const calendar::CivilDate civil = calendar::civilDateAt(day);
        const std::optional<calendar::FullHebrewDate> hebrew =
            content.hebrewDates || content.omer ? hebrewDateOf(day, civil) : std::nullopt;
        if (content.hebrewDates && hebrew)
            before.push_back(allDay(day, EventKind::hebrewDate, wording.hebrewDate(*hebrew)));
        if (content.omer && hebrew) {
            if (const int omerDay = calendar::omerDayOf(hebrew->month, hebrew->day); omerDay > 0)
                after.push_back(allDay(day, EventKind::omer, wording.omer(omerDay)));
        }
        if (content.dafYomi) {
            if (const std::optional<learning::Daf> daf = learning::dafYomiOn(civil))
                after.push_back(allDay(day, EventKind::dafYomi, wording.daf(*daf)));
        }
    }
    std::vector<YearEvent> anniversaries = anniversariesOf(year, first, last, content, wording);

    // The grid's events are in the order of their days: each day's content goes around them.
    std::vector<YearEvent> merged;
    merged.reserve(events.size() + before.size() + after.size() + anniversaries.size());
    auto own = events.begin();
    auto early = before.begin();
    auto late = after.begin();
    auto named = anniversaries.begin();
    for (sys_days day = first; day <= last; day += std::chrono::days{1}) {
        for (; own != events.end() && own->date < day; ++own) merged.push_back(std::move(*own));
        for (; early != before.end() && early->date == day; ++early) merged.push_back(std::move(*early));
        for (; own != events.end() && own->date == day; ++own) merged.push_back(std::move(*own));
        for (; late != after.end() && late->date == day; ++late) merged.push_back(std::move(*late));
        for (; named != anniversaries.end() && named->date == day; ++named) merged.push_back(std::move(*named));
    }
    for (; own != events.end(); ++own) merged.push_back(std::move(*own));
    events = std::move(merged);
}

}  // namespace almanac

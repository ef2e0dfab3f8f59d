/*
 * Turns a "luach-year" JSON document into a Year and lays that year out for the wall calendar.
 * readYear checks the format, version, date/weekday agreement and day order, building Days, Events
 * and the Place through the file-local readers, which throw BadYear naming the bad member.
 * monthPages and timesRows then read only the finished Year. The Cells and TimesRows they return
 * point into year.days, so the Year must outlive them and its days must not change.
 */
#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "wall/wall.h"

namespace wall {

namespace {

using nlohmann::json;
using namespace std::chrono;

// With no space, find gives npos and substr takes the whole text; an empty text gives an empty
// word.
std::string firstWord(std::string_view text) { return std::string(text.substr(0, text.find(' '))); }

std::string lastWord(std::string_view text) {
    // The word after the last space; with no space the whole text, and a trailing space gives an
    // empty word.
    const std::size_t space = text.rfind(' ');
    return std::string(space == std::string_view::npos ? text : text.substr(space + 1));
}

// The member `name` of an object, not copied; BadYear naming it when it is
// missing.
const json& memberOf(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) throw BadYear(std::string("no \"") + name + "\"");
    return *found;
}

// The member `name` of an object, of the type asked for; BadYear naming it
// when it is missing or of another type.
template <class T>
T member(const json& object, const char* name) {
    const json& found = memberOf(object, name);
    try {
        return found.get<T>();
    } catch (const json::exception&) {
        throw BadYear(std::string("\"") + name + "\" is not of its type");
    }
}

// A null member counts as missing; a present member of another type still throws BadYear through
// member.
template <class T>
std::optional<T> optionalMember(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return std::nullopt;
    return member<T>(object, name);
}

// "2026-09-11": a valid date, else nothing.
std::optional<year_month_day> dateFrom(std::string_view text) {
    int parts[3] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not part of a number, so each '-' between
    // the parts is checked by hand.
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            if (at == end || *at != '-') return std::nullopt;
            ++at;
        }
        const auto [stop, error] = std::from_chars(at, end, parts[k]);
        if (error != std::errc{}) return std::nullopt;
        at = stop;
    }
    const year_month_day date{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                              day{static_cast<unsigned>(parts[2])}};
    // Nothing may follow the day, and date.ok() rejects impossible dates such as "2026-02-30".
    if (at != end || !date.ok()) return std::nullopt;
    return date;
}

// "18:53" of "2026-09-11T18:53:00-04:00" (or of a floating "...T18:53:00").
std::optional<std::string> clockOf(std::string_view time) {
    const std::size_t t = time.find('T');
    // Needs "HH:MM" after the 'T': the colon at t+3 and five characters from t+1, so
    // "2026-09-11T18" gives nothing.
    if (t == std::string_view::npos || time.size() < t + 6 || time[t + 3] != ':') return std::nullopt;
    return std::string(time.substr(t + 1, 5));
}

Event eventFrom(const json& item) {
    Event event;
    event.kind = member<std::string>(item, "kind");
    event.text = member<std::string>(item, "text");
    // Without Hebrew words the event's text stands in for them, so wordsOf always has something to
    // return.
    event.hebrew = optionalMember<std::string>(item, "hebrew").value_or(event.text);
    // A time with no readable clock leaves the event without one, and timesRows then skips it.
    if (const auto time = optionalMember<std::string>(item, "time")) event.clock = clockOf(*time);
    event.festivalCandles = optionalMember<bool>(item, "festivalCandles").value_or(false);
    return event;
}

Place placeFrom(const json& item) {
    Place place;
    place.name = member<std::string>(item, "name");
    place.country = optionalMember<std::string>(item, "country");
    place.latitude = optionalMember<double>(item, "latitude");
    place.longitude = optionalMember<double>(item, "longitude");
    place.elevation = optionalMember<double>(item, "elevation").value_or(0);
    place.zone = optionalMember<std::string>(item, "zone");
    place.candleMinutes = optionalMember<int>(item, "candleMinutes").value_or(0);
    // A "havdala" that is not an object is ignored, leaving both havdala fields empty.
    if (const auto found = item.find("havdala"); found != item.end() && found->is_object()) {
        place.havdalaDegrees = optionalMember<double>(*found, "degrees");
        place.havdalaMinutes = optionalMember<int>(*found, "minutes");
    }
    place.times = optionalMember<std::string>(item, "times").value_or("");
    return place;
}

Day dayFrom(const json& item) {
    Day day;
    const std::string date = member<std::string>(item, "date");
    const auto parsed = dateFrom(date);
    if (!parsed) throw BadYear("\"" + date + "\" is not a date");
    day.date = *parsed;
    // The document counts weekdays from Sunday as 1; c_encoding counts Sunday as 0. For example
    // 2026-09-11 is a Friday: c_encoding 5, so weekday must be 6.
    day.weekday = member<int>(item, "weekday");
    if (day.weekday != static_cast<int>(weekday{sys_days{day.date}}.c_encoding()) + 1)
        throw BadYear(date + " is not on weekday " + std::to_string(day.weekday));
    const json& hebrew = memberOf(item, "hebrewDate");
    day.hebrewDate.day = member<int>(hebrew, "day");
    day.hebrewDate.month = member<std::string>(hebrew, "month");
    day.hebrewDate.monthHebrew = member<std::string>(hebrew, "monthHebrew");
    day.hebrewDate.year = member<int>(hebrew, "year");
    day.hebrewDate.text = optionalMember<std::string>(hebrew, "text").value_or("");
    day.hebrewDate.hebrew = member<std::string>(hebrew, "hebrew");
    // Events keep the document's order, which timesRows relies on when it pairs candles with
    // havdala.
    for (const json& event : memberOf(item, "events")) day.events.push_back(eventFrom(event));
    return day;
}

}  // namespace

std::string HebrewDate::dayLetters() const { return firstWord(hebrew); }
std::string HebrewDate::yearLetters() const { return lastWord(hebrew); }

Year readYear(std::string_view text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        throw BadYear("not JSON (byte " + std::to_string(e.byte) + ")");
    }
    // A wrong or missing "format" gets the same message as a document that is not an object.
    if (!document.is_object() || document.value("format", "") != "luach-year")
        throw BadYear("not a luach-year document");
    if (member<int>(document, "version") != 1) throw BadYear("a luach-year version other than 1");
    Year year;
    year.program = member<std::string>(document, "program");
    year.israel = member<std::string>(document, "edition") == "israel";
    year.hebrew = member<std::string>(document, "language") == "he";
    year.civilYear = member<int>(document, "civilYear");
    year.hebrewYear = member<int>(document, "hebrewYear");
    if (const auto place = document.find("place"); place != document.end() && !place->is_null())
        year.place = placeFrom(*place);
    const json& list = memberOf(document, "days");
    if (!list.is_array()) throw BadYear("\"days\" is not a list");
    for (const json& item : list) {
        Day day = dayFrom(item);
        // Each day must be exactly one day after the one before. A gap or a repeat throws, naming
        // the date of the offending item.
        if (!year.days.empty() && sys_days{day.date} != sys_days{year.days.back().date} + days{1})
            throw BadYear("the days are not one after another at " + item.value("date", ""));
        year.days.push_back(std::move(day));
    }
    const auto inYear = [&](const Day& day) { return day.hebrewDate.year == year.hebrewYear; };
    // At least one day must belong to hebrewYear, since monthPages only makes pages for such days.
    if (std::none_of(year.days.begin(), year.days.end(), inYear)) throw BadYear("no day of the year");
    return year;
}

// Makes one page for each civil month that has a day of the Hebrew year. Each page covers every
// day of that month, and a cell's day stays null where the document has no entry for it.
std::vector<MonthPage> monthPages(const Year& year) {
    std::vector<year_month> months;
    for (const Day& day : year.days) {
        const year_month month = day.date.year() / day.date.month();
        // The days are consecutive, so comparing with the last month taken is enough to list each
        // month once.
        if (day.hebrewDate.year == year.hebrewYear && (months.empty() || months.back() != month))
            months.push_back(month);
    }
    std::vector<MonthPage> pages;
    for (const year_month& month : months) {
        MonthPage page{month, 0, {}};
        const sys_days first{month / 1};
        const int lead = static_cast<int>(weekday{first}.c_encoding());
        const auto last = static_cast<int>(static_cast<unsigned>((month / std::chrono::last).day()));
        // Columns run Sunday to Saturday. September 2026 begins on a Tuesday (lead 2) and has 30
        // days, so rows = (2 + 30 + 6) / 7 = 5, and the 1st lands in row 0, column 2.
        page.rows = (lead + last + 6) / 7;
        for (int k = 0; k < last; ++k) {
            const year_month_day date{first + std::chrono::days{k}};
            Cell cell{date, (lead + k) / 7, (lead + k) % 7, nullptr};
            const auto found =
                std::find_if(year.days.begin(), year.days.end(), [&](const Day& day) { return day.date == date; });
            // The pointer is into year.days and stays valid only while that vector is unchanged.
            if (found != year.days.end()) cell.day = &*found;
            page.cells.push_back(cell);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

// Chooses the Hebrew or the English words by the document's language, not by the edition.
std::string_view wordsOf(const Year& year, const Event& event) { return year.hebrew ? event.hebrew : event.text; }

bool isFestivalDay(const Day& day) {
    // The Hebrew words name an eve the same way whatever style of names the
    // edition's words take.
    static constexpr std::string_view eve = "ערב ";
    // True when the day has a festival event that is not an eve, judged by the Hebrew words'
    // prefix.
    return std::any_of(day.events.begin(), day.events.end(),
                       [](const Event& event) { return event.kind == "festival" && !event.hebrew.starts_with(eve); });
}

// Groups the year's lightings into rows, each from the first candles to the havdala that closes
// it. Consecutive candle lightings, such as a festival followed by the Sabbath, share one row.
std::vector<TimesRow> timesRows(const Year& year) {
    std::vector<TimesRow> rows;
    // True between a row's first candles and its havdala.
    bool open = false;
    const auto addName = [&](const std::string& name) {
        auto& names = rows.back().names;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const Day& day : year.days) {
        // The days after the first candles name the row: the portion of the
        // Sabbath and the festival.
        if (open)
            for (const Event& event : day.events)
                if (event.kind == "portion" || event.kind == "special-sabbath" || event.kind == "fast" ||
                    (event.kind == "festival" && isFestivalDay(day)))
                    addName(std::string(wordsOf(year, event)));
        // The names are gathered before this day's lightings are taken. So the day that opens a
        // row adds no names, while the day whose havdala closes it does.
        for (const Event& event : day.events) {
            if (!event.clock || (event.kind != "candle-lighting" && event.kind != "havdala")) continue;
            const Lighting lighting{day.date, day.weekday, *event.clock, event.festivalCandles};
            // A havdala marked festivalCandles ends one holy day by lighting for the next, so it
            // counts as candles and keeps the row open.
            if (event.kind == "candle-lighting" || event.festivalCandles) {
                if (!open) rows.push_back(TimesRow{day.date, &day, {}, {}, {}});
                open = true;
                rows.back().candles.push_back(lighting);
            } else {
                // A havdala with no open row still gets a row of its own, with no candles.
                if (!open) rows.push_back(TimesRow{day.date, &day, {}, {}, {}});
                rows.back().havdala = lighting;
                open = false;
            }
        }
    }
    return rows;
}

}  // namespace wall

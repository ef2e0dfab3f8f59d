/*
 * Writes the year as one JSON document. yearJson first writes the header: format, version,
 * program, edition, language, name style, civil and Hebrew year, and place. It then writes one
 * object per shown plan day with its date, weekday, Hebrew date and events. The events are taken
 * in a single pass that runs beside the days, each day taking the run of events dated on it, so
 * they must come day by day in plan order as yearEvents gives them. ordered_json writes members in
 * the order they are set, and one EventWordsMemo serves every event.
 */
#include "export/year_json.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "calendar/date_words.h"
#include "calendar/hebrew_date.h"

namespace almanac {

namespace {

using nlohmann::ordered_json;
using std::chrono::minutes;
using std::chrono::sys_days;

// The year is printed with %04d, so the date always has four year digits.
std::string isoDate(sys_days date) {
    const std::chrono::year_month_day ymd{date};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

// Only ASCII capitals change, so the wording's "EN" becomes "en".
std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

ordered_json orNull(const std::string& text) { return text.empty() ? ordered_json(nullptr) : ordered_json(text); }

// A number kept as a float, as it reads: 7.085, not 7.0849995613.
double shortest(float number) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, number).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// An unnamed place is named by its coordinates. A calibrated place gives a float latitude and a
// null longitude.
ordered_json placeJson(const Place& place) {
    ordered_json json;
    json["name"] = place.name.empty() ? coordinatesText(place.coordinates()) : place.name;
    json["country"] = orNull(place.country);
    // A stored location's latitude is kept as a float.
    json["latitude"] = place.calibration ? shortest(static_cast<float>(place.latitude)) : place.latitude;
    // A stored location's file keeps no longitude.
    json["longitude"] = place.calibration ? ordered_json(nullptr) : ordered_json(place.longitude);
    json["elevation"] = place.elevation;
    json["zone"] = orNull(place.clock.zone);
    json["candleMinutes"] = place.clock.candleMinutes;
    const HavdalaRule& havdala = place.clock.havdala;
    // The havdala rule is written as either a fixed number of minutes or a sun depression in
    // degrees, never both.
    json["havdala"] = havdala.minutes ? ordered_json{{"minutes", *havdala.minutes}}
                                      : ordered_json{{"degrees", shortest(havdala.degrees)}};
    // Names where the times come from: the calibrated stored location's sun tables, or the sun's
    // position at the coordinates.
    json["times"] = place.calibration ? "the sun tables at the latitude of stored location " +
                                            std::to_string(place.calibration->slot) + ", moved by its calibration"
                                      : std::string("the sun's position at the coordinates");
    return json;
}

// An object with room for `members`, set one by one in the order they are
// written: cheaper than one made from a list of pairs, for the many of a year.
ordered_json objectOf(std::size_t members) {
    // The reserve works because an ordered_json object is stored as a vector of members.
    ordered_json json = ordered_json::object();
    json.get_ref<ordered_json::object_t&>().reserve(members);
    return json;
}

// The result is null where no Hebrew date is found. One month index serves both the English and
// the Hebrew name tables.
ordered_json hebrewDateJson(sys_days date) {
    const std::optional<calendar::FullHebrewDate> hebrew = calendar::hebrewDateOf(calendar::civilDateAt(date));
    if (!hebrew) return nullptr;
    const std::size_t month = calendar::nameIndexOf(hebrew->month);
    ordered_json json = objectOf(6);
    json["day"] = hebrew->day;
    json["month"] = calendar::EnglishMonthNames[month];
    json["monthHebrew"] = calendar::HebrewMonthNames[month];
    json["year"] = hebrew->year;
    json["text"] = calendar::hebrewDateEnglish(*hebrew);
    json["hebrew"] = calendar::hebrewDateHebrew(*hebrew);
    return json;
}

// "text" follows the asked name style, "hebrew" is always Hebrew and "luach" is the event's own
// text. "time" is left out for an untimed event.
ordered_json eventJson(const YearEvent& event, const EventWording& wording, NameStyle names, EventWordsMemo& words) {
    ordered_json json = objectOf(6);
    json["kind"] = kindName(event.kind);
    json["text"] = words.words(event, names);
    json["hebrew"] = words.words(event, NameStyle::hebrew);
    json["luach"] = event.text;
    if (const std::string time = isoTime(event); !time.empty()) json["time"] = time;
    if (event.kind == EventKind::havdala && event.text.starts_with(wording.yomTovCandles))
        json["festivalCandles"] = true;
    return json;
}

}  // namespace

// A clock time of 24:06 on 2026-09-11 is printed on its clock date, as "2026-09-12T00:06:00". The
// offset is local time minus UTC: 18:53 local at 22:53 UTC gives -240 minutes, "-04:00".
std::string isoTime(const YearEvent& event) {
    if (!event.clockTime) return {};
    const minutes clock = *event.clockTime;
    const minutes ofDay = clock - std::chrono::floor<std::chrono::days>(clock);
    char text[40];
    std::snprintf(text, sizeof text, "%sT%02d:%02d:00", isoDate(clockDate(event)).c_str(),
                  static_cast<int>(ofDay.count() / 60), static_cast<int>(ofDay.count() % 60));
    std::string time = text;
    if (event.utc) {
        const auto offset =
            std::chrono::duration_cast<minutes>(std::chrono::sys_seconds{event.date} + clock - *event.utc).count();
        // The sign is printed separately and the magnitude split into hours and minutes, so a
        // negative offset keeps both parts positive.
        const long long size = offset < 0 ? -offset : offset;
        std::snprintf(text, sizeof text, "%c%02lld:%02lld", offset < 0 ? '-' : '+', size / 60, size % 60);
        time += text;
    }
    return time;
}

std::string yearJson(const AlmanacYear& year, const std::vector<YearEvent>& events, const EventWording& wording,
                     const JsonHeader& header) {
    ordered_json json;
    json["format"] = "luach-year";
    json["version"] = yearJsonVersion;
    json["program"] = header.program;
    json["edition"] = header.edition;
    // The luach style uses the wording's language in lower case; the hebrew style gives "he" and
    // every other style "en".
    json["language"] = header.names == NameStyle::luach    ? lowerCase(wording.language)
                       : header.names == NameStyle::hebrew ? "he"
                                                           : "en";
    json["names"] = styleName(header.names);
    json["civilYear"] = year.requestedYear;
    json["hebrewYear"] = year.year.hebrewYear;
    json["place"] = header.place ? placeJson(*header.place) : ordered_json(nullptr);
    ordered_json days = ordered_json::array();
    // Room for every day from the first shown through the day after the year, both included.
    days.get_ref<ordered_json::array_t&>().reserve(
        static_cast<std::size_t>(year.plan.dayAfterYear() - year.plan.firstShown + 1));
    auto event = events.begin();
    EventWordsMemo words;
    for (int slot = year.plan.firstShown; slot <= year.plan.dayAfterYear(); ++slot) {
        const DayPlan& plan = year.plan[slot];
        ordered_json day = objectOf(4);
        day["date"] = isoDate(plan.civilDate);
        day["weekday"] = plan.weekday.number();
        day["hebrewDate"] = hebrewDateJson(plan.civilDate);
        ordered_json dayEvents = ordered_json::array();
        // The shared iterator stops at the first event not dated today, leaving it for a later
        // day.
        for (; event != events.end() && event->date == plan.civilDate; ++event)
            dayEvents.push_back(eventJson(*event, wording, header.names, words));
        day["events"] = std::move(dayEvents);
        days.push_back(std::move(day));
    }
    json["days"] = std::move(days);
    // An indent of -1 makes nlohmann dump the whole document on one line; a newline always ends
    // the output.
    return json.dump(header.layout == JsonLayout::indented ? 2 : -1) + "\n";
}

}  // namespace almanac

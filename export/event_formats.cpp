/*
 * Writes a year's events in one of three forms: a tab-separated list, an iCalendar file, or JSON
 * through yearJson. yearEventsFile builds the events, withDayHoursOf adds the place's day hours
 * (folded into one event a day for an ics file of day zmanim), and eventsFile picks the writer.
 * icsCalendar sends every content line through icsFolded. Each event's UID is an FNV-1a hash of
 * its identity, so it stays the same from run to run.
 */
#include "export/event_formats.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace almanac {

namespace {

using std::chrono::sys_days;

// Octets per content line, not counting the CR LF; a continuation line has only 74 because of its
// leading blank.
constexpr std::size_t foldAt = 75;

// "2026-09-11", or "20260911" without the dashes: written digit by digit,
// as every line of a list and every event of a calendar file has its date.
std::string dateText(sys_days date, bool dashes) {
    const std::chrono::year_month_day ymd{date};
    const int year = static_cast<int>(ymd.year());
    const auto month = static_cast<unsigned>(ymd.month());
    const auto day = static_cast<unsigned>(ymd.day());
    // Filled with '-' so the dashes at offsets 4 and 7 survive; digits overwrites the other
    // places.
    std::string text(dashes ? 10 : 8, '-');
    const auto digits = [&text](std::size_t at, unsigned value, std::size_t count) {
        // Writes from the last place backward, zero-padded: month 9 with count 2 gives "09".
        for (std::size_t i = count; i-- > 0; value /= 10) text[at + i] = static_cast<char>('0' + value % 10);
    };
    digits(0, static_cast<unsigned>(year), 4);
    digits(dashes ? 5 : 4, month, 2);
    digits(dashes ? 8 : 6, day, 2);
    return text;
}

std::string basicDate(sys_days date) { return dateText(date, false); }

std::string basicUtc(std::chrono::sys_seconds instant) {
    // Flooring to whole days keeps the time of day between 0 and 24 hours, even before the epoch.
    const auto day = std::chrono::floor<std::chrono::days>(instant);
    const std::chrono::hh_mm_ss time{instant - day};
    char text[48];
    std::snprintf(text, sizeof text, "T%02d%02d%02dZ", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return basicDate(day) + text;
}

std::string basicLocal(sys_days date, std::chrono::minutes timeOfDay) {
    // timeOfDay may fall outside one day, and flooring moves the date. 1500 minutes gives the next
    // date and a rest of 60, so "T010000". −30 minutes gives the previous date and a rest of 1410,
    // so "T233000".
    const auto day = date + std::chrono::floor<std::chrono::days>(timeOfDay);
    const auto rest = timeOfDay - std::chrono::floor<std::chrono::days>(timeOfDay);
    char text[48];
    std::snprintf(text, sizeof text, "T%02d%02d00", static_cast<int>(rest.count() / 60),
                  static_cast<int>(rest.count() % 60));
    return basicDate(day) + text;
}

// FNV-1a, 64 bits: a fixed hash, the same on every machine and in every run.
std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char byte : bytes) {
        // Cast to unsigned char so bytes above 0x7F, as in UTF-8 text, are not sign-extended
        // before the xor.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3u;
    }
    return hash;
}

}  // namespace

std::string eventList(const std::vector<YearEvent>& events, NameStyle names) {
    // Each line on the date of the clock; a time after midnight goes before
    // the day events of its date, as it is the first moment of that day.
    std::string list;
    list.reserve(events.size() * 40);
    // date is rebuilt only when the day changes, so a run of same-date lines formats it once.
    std::string date;  // the text of the date of the line before, which most lines share
    sys_days dated{};
    EventWordsMemo words;
    const auto line = [&](sys_days day, const YearEvent& event) {
        if (date.empty() || day != dated) date = dateText(dated = day, true);
        list.append(date).append("\t").append(words.words(event, names)).append("\n");
    };
    // Mostly in that order already: sorted only where it is not.
    bool inOrder = true;
    for (const YearEvent& event : events) {
        const sys_days day = clockDate(event);
        if (!date.empty() && day < dated) {
            inOrder = false;
            break;
        }
        line(day, event);
    }
    if (inOrder) return list;
    // Drops the partial output; an empty date forces line to rebuild the date text.
    list.clear();
    date.clear();
    std::vector<std::pair<sys_days, const YearEvent*>> lines;
    lines.reserve(events.size());
    for (const YearEvent& event : events) lines.emplace_back(clockDate(event), &event);
    const auto byDate = [](const auto& a, const auto& b) { return a.first < b.first; };
    // A stable sort keeps the incoming order within each date, such as day events before times.
    std::stable_sort(lines.begin(), lines.end(), byDate);
    for (const auto& [day, event] : lines) line(day, *event);
    return list;
}

std::string icsEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Backslash, semicolon and comma get a backslash; a newline becomes the two characters \n;
        // a CR is dropped, so CR LF in a description becomes one \n.
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

std::string icsFolded(std::string_view line) {
    std::string out;
    std::size_t room = foldAt;
    while (line.size() > room) {
        std::size_t cut = room;
        // Never inside a UTF-8 character: back to its first byte.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out.append(line.substr(0, cut)).append("\r\n ");
        line.remove_prefix(cut);
        room = foldAt - 1;  // the leading blank counts
    }
    out.append(line).append("\r\n");
    return out;
}

std::string_view eventName(const YearEvent& event) {
    // The molad's name is empty, so its UID rests on its kind alone.
    if (event.kind == EventKind::molad) return {};
    if (event.kind == EventKind::candleLighting || event.kind == EventKind::havdala ||
        event.kind == EventKind::fastBegins || event.kind == EventKind::fastEnds ||
        event.kind == EventKind::chanukahCandles || event.kind == EventKind::zman)
        return std::string_view(event.text).substr(0, event.text.rfind(' '));
    return event.text;
}

std::string icsUid(const CalendarInfo& info, const YearEvent& event) {
    // Joins the program, place, cell date, kind and name with '|'. No time is included, so a
    // changed minute keeps the same UID.
    const std::string identity = std::string(info.program) + "|" + std::string(info.place) + "|" +
                                 basicDate(event.date) + "|" + std::string(kindName(event.kind)) + "|" +
                                 std::string(eventName(event));
    char hash[20];
    // Sixteen zero-padded hex digits plus the NUL fit in the 20 bytes.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(identity)));
    return basicDate(event.date) + "-" + hash + "@luach";
}

std::string icsCalendar(const std::vector<YearEvent>& events, const CalendarInfo& info) {
    std::string out;
    const auto line = [&](std::string_view text) { out += icsFolded(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//luach//" + std::string(info.program) + "//" + std::string(info.language));
    line("CALSCALE:GREGORIAN");
    // Formatted once and shared by every event's DTSTAMP and LAST-MODIFIED.
    const std::string made = basicUtc(info.made);
    EventWordsMemo words;
    for (const YearEvent& event : events) {
        line("BEGIN:VEVENT");
        line("UID:" + icsUid(info, event));
        line("DTSTAMP:" + made);
        line("LAST-MODIFIED:" + made);
        // A known UTC instant is written with Z. A clock time alone is written as a floating local
        // time. With no time, the event is all-day, with an exclusive DTEND on the next date.
        if (event.clockTime && event.utc) {
            line("DTSTART:" + basicUtc(*event.utc));
        } else if (event.clockTime) {
            line("DTSTART:" + basicLocal(event.date, *event.clockTime));
        } else {
            line("DTSTART;VALUE=DATE:" + basicDate(event.date));
            line("DTEND;VALUE=DATE:" + basicDate(event.date + std::chrono::days(1)));
        }
        line("SUMMARY:" + icsEscaped(words.words(event, info.names)));
        if (!event.description.empty()) line("DESCRIPTION:" + icsEscaped(event.description));
        line("CATEGORIES:" + icsEscaped(kindName(event.kind)));
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

std::vector<YearEvent> withDayHoursOf(EventFormat format, const AlmanacYear& year, std::vector<YearEvent> events,
                                      const EventWording& wording, const EventSource& source) {
    // Both the place and the edition's day-hour words are needed; without either, the events
    // return unchanged.
    if (source.dayHours && wording.dayHours) {
        events = withDayHours(std::move(events), year, *source.dayHours, *wording.dayHours,
                              source.zmanim != ZmanimEvents::none);
        // Only an iCalendar file of day zmanim groups the times; a list keeps a line for each.
        if (format == EventFormat::ics && source.zmanim == ZmanimEvents::day)
            events = zmanimByDay(std::move(events), *wording.dayHours);
    }
    return events;
}

std::string eventsFile(EventFormat format, const AlmanacYear& year, const std::vector<YearEvent>& events,
                       const EventWording& wording, const EventSource& source) {
    if (format == EventFormat::list) return eventList(events, source.names);
    if (format == EventFormat::json)
        return yearJson(year, events, wording,
                        {source.program, source.edition, source.names, source.where, source.layout});
    // The luach style takes the edition's language; the Hebrew style is "HE" and any other style
    // is "EN".
    const std::string_view language = source.names == NameStyle::luach    ? wording.language
                                      : source.names == NameStyle::hebrew ? "HE"
                                                                          : "EN";
    return icsCalendar(events, {source.program, language, source.place, source.made, source.names});
}

std::string yearEventsFile(EventFormat format, const AlmanacYear& year, const TimeTexts& times,
                           const EventWording& wording, const EventSource& source) {
    // The year's events are built first, then the day hours are added, then the file is written.
    return eventsFile(format, year, withDayHoursOf(format, year, yearEvents(year, times, wording), wording, source),
                      wording, source);
}

}  // namespace almanac

#include "export/event_formats.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace almanac {

namespace {

using std::chrono::sys_days;

constexpr std::size_t foldAt = 75;

std::string dateText(sys_days date, const char* format) {
    const std::chrono::year_month_day ymd{date};
    char text[48];
    std::snprintf(text, sizeof text, format, static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

std::string basicDate(sys_days date) { return dateText(date, "%04d%02u%02u"); }

std::string basicUtc(std::chrono::sys_seconds instant) {
    const auto day = std::chrono::floor<std::chrono::days>(instant);
    const std::chrono::hh_mm_ss time{instant - day};
    char text[48];
    std::snprintf(text, sizeof text, "T%02d%02d%02dZ", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return basicDate(day) + text;
}

std::string basicLocal(sys_days date, std::chrono::minutes timeOfDay) {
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
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3u;
    }
    return hash;
}

}  // namespace

std::string eventList(const std::vector<YearEvent>& events, NameStyle names) {
    // Each line on the date of the clock; a time after midnight goes before
    // the day events of its date, as it is the first moment of that day.
    std::vector<const YearEvent*> lines;
    for (const YearEvent& event : events) lines.push_back(&event);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const YearEvent* a, const YearEvent* b) { return clockDate(*a) < clockDate(*b); });
    std::string list;
    for (const YearEvent* event : lines)
        list += dateText(clockDate(*event), "%04d-%02u-%02u") + "\t" + eventWords(*event, names) + "\n";
    return list;
}

std::string icsEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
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
    if (event.kind == EventKind::molad) return {};
    if (event.kind == EventKind::candleLighting || event.kind == EventKind::havdala)
        return std::string_view(event.text).substr(0, event.text.rfind(' '));
    return event.text;
}

std::string icsUid(const CalendarInfo& info, const YearEvent& event) {
    const std::string identity = std::string(info.program) + "|" + std::string(info.place) + "|" +
                                 basicDate(event.date) + "|" + std::string(kindName(event.kind)) + "|" +
                                 std::string(eventName(event));
    char hash[20];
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
    const std::string made = basicUtc(info.made);
    for (const YearEvent& event : events) {
        line("BEGIN:VEVENT");
        line("UID:" + icsUid(info, event));
        line("DTSTAMP:" + made);
        line("LAST-MODIFIED:" + made);
        if (event.clockTime && event.utc) {
            line("DTSTART:" + basicUtc(*event.utc));
        } else if (event.clockTime) {
            line("DTSTART:" + basicLocal(event.date, *event.clockTime));
        } else {
            line("DTSTART;VALUE=DATE:" + basicDate(event.date));
            line("DTEND;VALUE=DATE:" + basicDate(event.date + std::chrono::days(1)));
        }
        line("SUMMARY:" + icsEscaped(eventWords(event, info.names)));
        line("CATEGORIES:" + icsEscaped(kindName(event.kind)));
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

std::string yearEventsFile(EventFormat format, const AlmanacYear& year, const TimeTexts& times,
                           const EventWording& wording, const EventSource& source) {
    const std::vector<YearEvent> events = yearEvents(year, times, wording);
    if (format == EventFormat::list) return eventList(events, source.names);
    if (format == EventFormat::json)
        return yearJson(year, events, wording, {source.program, source.edition, source.names, source.where});
    const std::string_view language = source.names == NameStyle::luach    ? wording.language
                                      : source.names == NameStyle::hebrew ? "HE"
                                                                          : "EN";
    return icsCalendar(events, {source.program, language, source.place, source.made, source.names});
}

}  // namespace almanac

// The events of an almanac year (year_events.h) written for scripts and
// calendar programs.
//
// eventList: one line per event, "YYYY-MM-DD<TAB>TEXT", LF ended, in date
// order.
//
// Each writes an event's words in the style asked for (event_names.h); the
// luach's own words by default.
//
// icsCalendar: an iCalendar file (RFC 5545): CRLF lines folded at 75 octets
// (never inside a UTF-8 character), texts escaped. A day event is an all-day
// VEVENT (DTEND the next day), with a DESCRIPTION where it has one (the day's
// times of a zmanim event); a time (candle lighting, havdala, the day's
// hours) is a VEVENT at its printed minute, in UTC ("...Z") when its clock's offset is known,
// else as a floating local time (a location without zone: its standard
// time); a time the sun does not give is an all-day event. The UID of an
// event comes from what the event is, never from its time: the program (the
// edition), the place, the date of its cell, the kind and the name in the
// luach's words whatever the style (a day event's text, the words of a time:
// "HAVDALA", "YOM-TOV CANDLES", "SUNRISE"; the molad by its kind alone). So the same event has the same UID in every
// run, whatever its time, zone or candle minutes, and one place's events share no UID with another's. DTSTAMP and
// LAST-MODIFIED are the moment the file is made: a calendar that imports a later file replaces each event by its newer
// self.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/day_hours.h"
#include "export/event_names.h"
#include "export/year_events.h"
#include "export/year_json.h"

namespace almanac {

std::string eventList(const std::vector<YearEvent>& events, NameStyle names = NameStyle::luach);

struct CalendarInfo {
    std::string_view program;            // in PRODID: "-//luach//almanac//EN"
    std::string_view language;           // "EN", "HE"
    std::string_view place = {};         // what names the place of the times in UIDs; empty without times
    std::chrono::sys_seconds made{};     // DTSTAMP and LAST-MODIFIED
    NameStyle names = NameStyle::luach;  // of SUMMARY
};
std::string icsCalendar(const std::vector<YearEvent>& events, const CalendarInfo& info);

// Who writes a year's events, for which place and when.
struct EventSource {
    std::string_view program;  // "almanac"
    std::string_view place = {};
    std::chrono::sys_seconds made{};
    NameStyle names = NameStyle::luach;
    std::string_view edition = {};             // the JSON's "edition": "diaspora", "israel"
    const Place* where = nullptr;              // the JSON's place, none without times
    JsonLayout layout = JsonLayout::indented;  // of the JSON
    // The place's day hours (day_hours.h), for a place by its coordinates;
    // the day's times too unless `zmanim` is none (a list: a line each).
    std::optional<DayHoursPlace> dayHours = {};
    ZmanimEvents zmanim = ZmanimEvents::none;
};

enum class EventFormat { list, ics, json };
// The year's events with the place's day hours (`source.dayHours`) among
// them; in an iCalendar file of --zmanim=day the day's times as one event a day.
std::vector<YearEvent> withDayHoursOf(EventFormat format, const AlmanacYear& year, std::vector<YearEvent> events,
                                      const EventWording& wording, const EventSource& source);
// The file of these events of the year as `source.program` writes it.
std::string eventsFile(EventFormat format, const AlmanacYear& year, const std::vector<YearEvent>& events,
                       const EventWording& wording, const EventSource& source);
// The whole file of a year's events as `source.program` writes it.
std::string yearEventsFile(EventFormat format, const AlmanacYear& year, const TimeTexts& times,
                           const EventWording& wording, const EventSource& source);

// Text escaped for an iCalendar TEXT value: backslash, semicolon, comma and
// newline.
std::string icsEscaped(std::string_view text);
// A content line folded at 75 octets, each line ended by CR LF.
std::string icsFolded(std::string_view line);
// The UID of an event in a calendar.
std::string icsUid(const CalendarInfo& info, const YearEvent& event);

}  // namespace almanac

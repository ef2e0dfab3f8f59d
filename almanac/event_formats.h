// The events of an almanac year (year_events.h) written for scripts and
// calendar programs.
//
// eventList: one line per event, "YYYY-MM-DD<TAB>TEXT", LF ended, in date
// order.
//
// icsCalendar: an iCalendar file (RFC 5545): CRLF lines folded at 75 octets
// (never inside a UTF-8 character), texts escaped. A day event is an all-day
// VEVENT (DTEND the next day); a candle-lighting or havdala time is a VEVENT
// at its printed minute, in UTC ("...Z") when its clock's offset is known,
// else as a floating local time (a location without zone: its standard
// time); a time the sun does not give is an all-day event. The UID of an
// event comes from the calendar's year, the date, the kind and the text, so
// that the same event has the same UID in every run and a calendar that
// imports the file again updates it; DTSTAMP is January 1 of that year,
// 00:00 UTC, so that two runs write the same bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "almanac/year_events.h"

namespace almanac {

std::string eventList(const std::vector<YearEvent>& events);

struct CalendarInfo {
    std::string_view program;  // in PRODID: "-//luach//almanac//EN"
    std::string_view language; // "EN", "HE"
    int requestedYear;         // the civil year asked for: UIDs and DTSTAMP
};
std::string icsCalendar(const std::vector<YearEvent>& events, const CalendarInfo& info);

enum class EventFormat { list, ics };
// The whole file of a year's events as the program `program` writes it.
std::string yearEventsFile(EventFormat format, const AlmanacYear& year, const TimeTexts& times,
                           const EventWording& wording, std::string_view program);

// Text escaped for an iCalendar TEXT value: backslash, semicolon, comma and
// newline.
std::string icsEscaped(std::string_view text);
// A content line folded at 75 octets, each line ended by CR LF.
std::string icsFolded(std::string_view line);
// The UID of an event in the calendar of `requestedYear`.
std::string icsUid(int requestedYear, const YearEvent& event);

}  // namespace almanac

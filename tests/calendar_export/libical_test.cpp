// The iCalendar files of both editions as libical reads them: valid for
// publishing, one VEVENT per event with its text, its UID, and its date or
// UTC moment.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "almanac_heb/israel_edition.h"
#include "almanac_heb/israel_times.h"
#include "almanac_heb/israel_wording.h"
#include "export/english_wording.h"
#include "export/event_formats.h"
#include "times/sun_candle_times.h"
#include "month_list.h"

#ifdef LUACH_HAVE_LIBICAL
#include <libical/ical.h>
#include "test_places.h"

using test_places::stored;
using test_places::sunPlace;
#endif

namespace {

using namespace almanac;

// The stored place behind the Israel edition's times; copies of it with the zone cleared stand for
// a location without zone.
const Place jerusalem = stored("Jerusalem", "NOAA table", 31.78f, -22.0f, {"Asia/Jerusalem", 40, {}});

#ifdef LUACH_HAVE_LIBICAL

// Deleter that lets the unique_ptr release the parsed tree with icalcomponent_free on every return
// from readBack, the early ones included.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// What is wrong between a calendar file and its events as libical reads it;
// the first few faults.
std::vector<std::string> readBack(const std::string& file, const std::vector<YearEvent>& events) {
    // Only the first five faults are kept so a failing case prints a short message, while checking
    // still goes on over every event.
    std::vector<std::string> faults;
    const auto fault = [&](std::string what) {
        if (faults.size() < 5) faults.push_back(std::move(what));
    };
    // A null result means libical parsed nothing, and no further check can run.
    std::unique_ptr<icalcomponent, ComponentFree> calendar(icalparser_parse_string(file.c_str()));
    if (!calendar) return {"libical could not parse the file"};
    if (icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT) fault("not a VCALENDAR");
    // icalrestriction_check returns 0 when the RFC's property rules are broken, and libical
    // records parse problems as X-LIC-ERROR properties; the message quotes 200 characters from the
    // first such property, or from the start of the file when there is none.
    if (icalrestriction_check(calendar.get()) == 0 || icalcomponent_count_errors(calendar.get()) != 0) {
        char* text = icalcomponent_as_ical_string(calendar.get());
        const std::string all = text ? text : "";
        const auto error = all.find("X-LIC-ERROR");
        fault("libical finds errors: " + all.substr(error == std::string::npos ? 0 : error, 200));
    }
    // What RFC 5545 requires of every calendar and every event.
    for (const icalproperty_kind required : {ICAL_VERSION_PROPERTY, ICAL_PRODID_PROPERTY})
        if (icalcomponent_count_properties(calendar.get(), required) != 1)
            fault(std::string("the calendar lacks ") + icalproperty_kind_to_string(required));
    // Every UID seen so far, so that a repeated UID is caught in any later event.
    std::set<std::string> uids;
    // Counts every VEVENT, including any beyond the expected events, for the comparison after the
    // loop.
    std::size_t n = 0;
    // n is advanced in the loop's increment, so the continue below still counts the surplus
    // VEVENTs without checking them.
    for (icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT), ++n) {
        if (n >= events.size()) continue;
        // The n-th VEVENT is checked against the n-th YearEvent, so the file must keep the order
        // of yearEvents.
        const YearEvent& expected = events[n];
        for (const icalproperty_kind required : {ICAL_UID_PROPERTY, ICAL_DTSTAMP_PROPERTY, ICAL_DTSTART_PROPERTY})
            if (icalcomponent_count_properties(event, required) != 1)
                fault("event " + std::to_string(n) + " lacks " + icalproperty_kind_to_string(required));
        // A missing SUMMARY counts as a fault, and so does one whose text differs from the
        // event's.
        const char* summary = icalcomponent_get_summary(event);
        if (!summary || summary != expected.text)
            fault("event " + std::to_string(n) + ": summary \"" + (summary ? summary : "") + "\", not \"" +
                  expected.text + "\"");
        const char* uid = icalcomponent_get_uid(event);
        // insert reports false in .second when the UID was already seen.
        if (!uid || !uids.insert(uid).second) fault("event " + std::to_string(n) + ": UID missing or repeated");
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const std::chrono::year_month_day day{expected.date};
        // Three shapes of DTSTART: a clock time with a UTC moment must be a UTC date-time at
        // exactly that moment; a clock time alone must be a floating date-time; an event without
        // clock time must be a whole day.
        if (expected.clockTime && expected.utc) {
            const auto seconds = expected.utc->time_since_epoch().count();
            if (start.is_date || !icaltime_is_utc(start) || icaltime_as_timet(start) != seconds)
                fault("event " + std::to_string(n) + " (" + expected.text + "): not at its UTC moment, " +
                      icaltime_as_ical_string(start));
        } else if (expected.clockTime) {
            // Minutes from the midnight of the event's date: past 24:00 on the next day.
            const std::chrono::sys_days startDay{std::chrono::year{start.year} / start.month / start.day};
            // Example: an event dated 2026-06-20 with a clock time of 1530 minutes (01:30 the next
            // night) needs DTSTART 20260621T013000: one day is 1440, plus 60 + 30, gives 1530.
            const auto fromMidnight = (startDay - expected.date).count() * 24 * 60 + start.hour * 60 + start.minute;
            if (start.is_date || icaltime_is_utc(start) || fromMidnight != expected.clockTime->count())
                fault("event " + std::to_string(n) + ": not at its floating clock time");
        } else {
            // A whole day means DTSTART is a DATE on the event's date and DTEND a DATE exactly one
            // day later, e.g. 20260303 to 20260304.
            const icaltimetype end = icalcomponent_get_dtend(event);
            if (!start.is_date || start.year != static_cast<int>(day.year()) ||
                start.month != static_cast<int>(static_cast<unsigned>(day.month())) ||
                start.day != static_cast<int>(static_cast<unsigned>(day.day())) || !end.is_date ||
                icaltime_compare_date_only(end, icaltime_add(start, icaldurationtype_from_int(24 * 60 * 60))) != 0)
                fault("event " + std::to_string(n) + ": not one whole day, " + icaltime_as_ical_string(start));
        }
    }
    // Catches both missing and surplus VEVENTs.
    if (n != events.size()) fault(std::to_string(n) + " VEVENTs for " + std::to_string(events.size()) + " events");
    return faults;
}

#endif

// Each edition, with the times of a zone, of a location without zone, and
// without times.
TEST(LibicalReads, CalendarsOfBothEditions) {
#ifndef LUACH_HAVE_LIBICAL
    // Without libical at build time the test is reported as skipped, not passed.
    GTEST_SKIP() << "libical is not installed (Debian libical-dev)";
#else
    // The same checks run for three civil years.
    for (const int civil : {2026, 1989, 2048}) {
        const AlmanacYear english = prepareAlmanacYear(civil, englishEdition);
        const SolarCandleTimes newYork = test_almanac::newYorkTimes(english);
        // A copy of Jerusalem with its zone cleared, giving candle times for a location without
        // zone.
        Place noZone = jerusalem;
        noZone.clock.zone.clear();
        const CandleTimes standardTime = candleTimesFor(english, noZone);
        // A stored location far north without zone: floating havdala times past midnight in June.
        const CandleTimes farNorth = candleTimesFor(english, stored("Tromso", "NOAA table", 69.65f, 0.0f, {}));
        ClockSettings oslo;
        oslo.zone = "Europe/Oslo";
        // A sun-computed place in a named zone; the case name below gives its December trait.
        const SolarCandleTimes tromso = solarCandleTimesFor(english, sunPlace("Tromso", {69.65, 18.96}, oslo));
        const AlmanacYear israel = prepareAlmanacYear(civil, almanac_heb::israelEdition);
        const CandleTimes israelCandles = candleTimesFor(israel, jerusalem);
        const almanac_heb::IsraelTimeTexts israelTimes(israelCandles);
        // The cases point at the locals above, which live until the end of this loop body and so
        // outlive every use.
        const struct {
            const char* name;
            const AlmanacYear* year;
            const TimeTexts* times;
            const EventWording* wording;
        } cases[] = {
            {"English, New York", &english, &newYork, &englishWording},
            {"English, a location without zone", &english, &standardTime, &englishWording},
            {"English, far north without zone", &english, &farNorth, &englishWording},
            {"English, no times", &english, &noTimeTexts, &englishWording},
            {"Israel, Jerusalem", &israel, &israelTimes, &almanac_heb::israelWording},
            {"Israel, no times", &israel, &noTimeTexts, &almanac_heb::israelWording},
            {"English, Tromso: no sunset in December", &english, &tromso, &englishWording},
        };
        for (const auto& c : cases) {
            // The events and the file are made from the same year, times and wording, which is
            // what lets readBack pair them one by one.
            const std::vector<YearEvent> events = yearEvents(*c.year, *c.times, *c.wording);
            const std::string file = yearEventsFile(EventFormat::ics, *c.year, *c.times, *c.wording, {"almanac"});
            // An empty list means no fault; the case name and year mark which combination failed.
            EXPECT_EQ(readBack(file, events), std::vector<std::string>{}) << c.name << " " << civil;
        }
    }
#endif
}

}  // namespace

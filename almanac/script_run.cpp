/*
 * Runs the almanac from the command line without the dialog. The declared options fill a
 * ScriptOptions as they are parsed, and runWithoutDialog turns those options and the YEAR operand
 * into one finished output. A run checks the operand and the option combinations first, then
 * settles the place (a stored slot, a city or coordinates) and computes the year's times. The
 * result is either events rendered through the event formats, or calendar pages printed on a
 * console whose invisible device lets a printout copy capture them. deliver then writes a PDF
 * through the writers held in ScriptPlaces, a file or standard output, and refusals end the run
 * with status 2, other failures with 1.
 */
#include "almanac/script_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "almanac/flow.h"
#include "console/printout_copy.h"
#include "export/english_wording.h"
#include "export/event_formats.h"
#include "files/failure.h"
#include "files/file_in_progress.h"
#include "files/output_file.h"
#include "files/posix_io.h"
#include "files/run_moment.h"
#include "files/shown_value.h"
#include "grid/calendar_print.h"
#include "locations/location_clocks.h"
#include "locations/location_records.h"
#include "places/cities.h"
#include "plan/english_edition.h"
#include "times/solar_candle_times.h"
#include "times/sun_candle_times.h"
#include "zones/clock_zone.h"

namespace almanac {

namespace {

// A console that shows nothing and sends its printer bytes nowhere: the
// printed pages are taken from its printout copy.
class UnseenDevice final : public console::Device {
public:
    // Every screen callback does nothing, so printing the calendar draws nothing anywhere.
    void shownText(int, int, std::string_view, std::uint8_t, std::uint8_t) override {}
    void endedLine() override {}
    void scrolled() override {}
    void cleared() override {}
    void located(int, int) override {}
    void beeped() override {}
    // A script run has no keyboard, so any read that would wait for a key fails the run with
    // inputPastEnd instead of blocking.
    std::uint8_t readKey() override { files::fail(files::error::inputPastEnd, "no keys without the dialog"); }
    // Polling always reports that no key is waiting.
    std::optional<std::uint8_t> pollKey() override { return std::nullopt; }
    // The printer bytes are dropped here, because the pages arrive whole through the printout copy
    // instead.
    void printerWrite(std::string_view) override {}
    void numLockChanged(bool) override {}
    void hebrewSwitchChanged(bool) override {}
    bool hasHebrewDisplay() const override { return false; }
};

// Holds the last printout handed to it. yearIn installs it on the console, prints, and reads the
// title and text back. Each write or take replaces the earlier pair, so only the last printout is
// kept.
struct PagesTaken final : console::PrintoutCopy {
    std::string title;
    std::string text;
    void write(std::string_view t, std::string_view printerText) override {
        title = t;
        text = printerText;
    }
    // Moves the text in, so a whole year's pages are not copied.
    void take(std::string_view t, std::string&& printerText) override {
        title = t;
        text = std::move(printerText);
    }
};

// Accepts only text that is wholly one finite number: "40.71" gives 40.71, while "40.71x", an
// empty text, "inf" or "nan" give nothing. from_chars ignores the locale, so the decimal point is
// always '.', and a leading space or '+' is refused.
std::optional<double> numberFrom(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// These adapters have the signature the edition table expects. They print stored or solar times to
// the printer exactly as computed.
void printStoredAsTheyAre(console::Terminal& terminal, console::Printer& printer, const AlmanacYear& year,
                          const CandleTimes& times) {
    printCalendar(terminal, printer, year, Output::printer, times);
}

void printSolarAsTheyAre(console::Terminal& terminal, console::Printer& printer, const AlmanacYear& year,
                         const SolarCandleTimes& times) {
    printCalendar(terminal, printer, year, Output::printer, times);
}

}  // namespace

// The English edition's entries are positional, so their order must follow ScriptEdition's fields.
// The two print functions above and englishWording decide how this edition's pages and events
// look.
const ScriptEdition englishScript{
    "almanac",
    englishEdition,
    console::CodePage::pc437,
    almanacPdfPrefix,
    "pdf (luach-YEAR.pdf), text, list, ics, json, wall (for the wall) or times (a page of times)",
    true,
    printStoredAsTheyAre,
    printSolarAsTheyAre,
    englishWording,
    "diaspora",
    NameStyle::title,
    "the words of the events: title (Sukkoth), ashkenazi (Sukkos), hebrew, luach",
    englishContent,
};

// Splits at the first comma, and each side must be wholly a number. For example, "40.71,-74.01"
// gives latitude 40.71 and longitude -74.01, while "91,0" or "40.71" alone give nothing.
// "40.71,-74.01,15" also fails, because "-74.01,15" is not one number, so --geo cuts the height
// off before calling this.
std::optional<solar::Place> placeFrom(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto latitude = numberFrom(text.substr(0, comma));
    const auto longitude = numberFrom(text.substr(comma + 1));
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) return std::nullopt;
    return solar::Place{*latitude, *longitude};
}

// Refuses anything that is not a number or lies outside leastElevation..mostElevation. Both bounds
// are inclusive.
std::optional<double> elevationFrom(std::string_view text) {
    const auto metres = numberFrom(text);
    if (!metres || *metres < leastElevation || *metres > mostElevation) return std::nullopt;
    return metres;
}

namespace {

// A height given by `option` (as `given`, the text `metres`), once.
std::string elevationTaken(std::string_view option, std::string_view given, std::string_view metres,
                           DayHoursOptions& dayHours) {
    // Like every option handler here, this returns an empty string when the option is accepted and
    // the message otherwise. A height that is already set means a second source gave it, so it is
    // refused.
    if (dayHours.elevation) return std::string(option) + ": give the height once, by --elevation or --geo";
    dayHours.elevation = elevationFrom(metres);
    // After a refusal the height is left empty again, because elevationFrom gave nothing.
    if (!dayHours.elevation)
        return std::string(option) + " " + files::shownValue(given) + ": the height in metres must be a number from " +
               console::rangeText(console::ValueRule::number(leastElevation, mostElevation, {}));
    return std::string();
}

}  // namespace

// Accepts only a whole decimal integer from firstYear to lastYear: "2026" passes, while "2026.5",
// " 2026" and "+2026" fail.
std::optional<int> yearFrom(std::string_view text) {
    int year = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (error != std::errc{} || end != text.data() + text.size() || year < firstYear || year > lastYear)
        return std::nullopt;
    return year;
}

namespace {

// What the list and the calendar file carry beyond the grid: options of their own.
std::vector<console::Option> contentOptions(ContentOptions& content) {
    using console::OptionGroup;
    using console::OptionValue;
    // Builds a handler that sets the given boolean. It holds a reference into content, so the
    // returned options must not outlive the ContentOptions they were built over.
    const auto flag = [](bool& chosen) {
        return [&chosen](const OptionValue&) {
            chosen = true;
            return std::string();
        };
    };
    // clang-format off
    return {
        {"--omer", "", OptionGroup::output,
         "list and ics: the count of the Omer on each of its 49 days (counted the evening before)",
         {}, {}, false, true, flag(content.omer)},
        {"--daf-yomi", "", OptionGroup::output, "list and ics: the page of Daf Yomi of each day",
         {}, {}, false, true, flag(content.dafYomi)},
        {"--hebrew-dates", "", OptionGroup::output, "list and ics: the Hebrew date of each day",
         {}, {}, false, true, flag(content.hebrewDates)},
        {"--anniversaries", "FILE", OptionGroup::output,
         "list and ics: the Hebrew anniversaries listed in FILE",
         console::ValueRule::nonEmpty("a file name"), {}, false, true,
         [&content](const OptionValue& value) {
             // The file is only named here. anniversariesOf reads it once the run is known to need
             // it.
             content.anniversaries = std::string(value.text);
             return std::string();
         }},
    };
    // clang-format on
}

}  // namespace

// Every handler captures options by reference, so that ScriptOptions must outlive the returned
// vector. onePlace runs after each place option has stored its value: for example, with --city
// London --geo 1,2 the count reaches two at --geo, and --geo is refused.
std::vector<console::Option> scriptOptions(const ScriptEdition& edition, ScriptOptions& options) {
    using console::OptionGroup;
    using console::OptionValue;
    using console::ValueRule;
    // One place at most, by --location, --city or --geo.
    const auto onePlace = [&options](std::string_view name) {
        // The option being handled has already been counted, so the first place option sees one
        // and passes.
        if ((options.slot ? 1 : 0) + (options.cityName ? 1 : 0) + (options.geo ? 1 : 0) > 1)
            return std::string(name) + ": give one place, by --location, --city or --geo";
        return std::string();
    };
    // The clock options carry this flag where the other options carry a fixed true. When the
    // dialog also takes the clock, these options are not tied to a YEAR operand.
    const bool clockNeedsYear = !edition.dialogTakesClock;
    // The order must match PageFormat's enumerators, because --format casts the chosen index
    // straight to PageFormat.
    static constexpr std::string_view formats[] = {"pdf",  "text", "list", "ics",
                                                   "json", "wall", "times"};  // as PageFormat
    // Both default texts are built once per process.
    static const std::string candleDefault = std::to_string(defaultCandleMinutes) + " or as stored";
    static const std::string havdalaDefault = degreesText(defaultHavdalaDepression) + " or as stored";
    // The declarations are laid out by hand, an option a few lines.
    // clang-format off
    std::vector<console::Option> declared{
        {"--location", "N", OptionGroup::place, "the times of stored location N",
         ValueRule::whole(1, locationSlots, "a stored location's number"), {}, false, true,
         [&options, onePlace](const OptionValue& value) {
             // The ValueRule has already held the number within 1..locationSlots.
             options.slot = value.whole();
             return onePlace("--location");
         }},
        {"--city", "NAME", OptionGroup::place, places::kCityOptionHelp, {}, {}, false, true,
         [&options, onePlace](const OptionValue& value) {
             options.cityName = std::string(value.text);
             return onePlace("--city");
         }},
        {"--cities", "[TEXT]", OptionGroup::place, places::kCitiesOptionHelp, {}, {}, true, false,
         [&options](const OptionValue& value) {
             options.citiesText = std::string(value.text);
             return std::string();
         }},
        {"--geo", "LAT,LONG[,M]", OptionGroup::place,
         "the times at these coordinates in degrees, north and east positive, M metres above the sea "
         "(40.71,-74.01)", {}, {}, false, true,
         [&options, onePlace](const OptionValue& value) {
             // The height after a second comma.
             const std::size_t second = value.text.find(',', value.text.find(',') + 1);
             // second is npos when there are fewer than two commas, and substr(0, npos) then keeps
             // the whole text. For "40.71,-74.01,15", second is 12, the place comes from
             // "40.71,-74.01" and the height from "15". With no comma at all, npos + 1 wraps to 0,
             // the second find gives npos again, and placeFrom refuses the text.
             options.geo = placeFrom(value.text.substr(0, second));
             if (!options.geo)
                 return "--geo " + files::shownValue(value.text) +
                        ": LAT,LONG in degrees, -90 to 90 and -180 to 180 (40.71,-74.01)";
             // The height is taken only once the place has been accepted.
             if (second != std::string_view::npos) {
                 const std::string refused = elevationTaken("--geo", value.text, value.text.substr(second + 1),
                                                            options.dayHours);
                 if (!refused.empty()) return refused;
             }
             // The place count is checked last, after options.geo has been set.
             return onePlace("--geo");
         }},
        {"--zone", "ZONE", OptionGroup::times,
         "clock times of an IANA zone (Asia/Jerusalem); none: standard time with the defaults, as before zones",
         {}, {}, false, clockNeedsYear,
         [&options](const OptionValue& value) {
             // The zone name is resolved against the zone folder. On failure, clock.zone keeps any
             // earlier value, and the message names that folder.
             const std::filesystem::path folder = zoneFolder();
             const std::optional<std::string> zone = clockZoneFrom(value.text, folder);
             if (zone) options.clock.zone = zone;
             if (!zone)
                 return "unknown time zone " + files::shownValue(value.text) + " (a name such as America/New_York, from " +
                        folder.string() + ", or none)";
             return std::string();
         }},
        {"--candle-mins", "N", OptionGroup::times, "light candles N minutes before sunset",
         ValueRule::whole(0, mostCandleMinutes, "minutes before sunset"), candleDefault, false, clockNeedsYear,
         [&options](const OptionValue& value) {
             options.clock.candleMinutes = value.whole();
             return std::string();
         }},
        {"--havdala-deg", "D", OptionGroup::times, "havdala when the sun is D degrees below the horizon, plus a minute",
         ValueRule::number(0, mostHavdalaDepression, "degrees below the horizon"), havdalaDefault, false, clockNeedsYear,
         [&options](const OptionValue& value) {
             // Each of --havdala-deg and --havdala-mins replaces the whole rule, so whichever is
             // given last wins.
             options.clock.havdala = HavdalaRule{static_cast<float>(value.number), std::nullopt};
             return std::string();
         }},
        {"--havdala-mins", "M", OptionGroup::times, "havdala M minutes after sunset",
         ValueRule::whole(0, mostHavdalaMinutes, "minutes after sunset"), {}, false, clockNeedsYear,
         [&options](const OptionValue& value) {
             // A rule given in minutes keeps the default depression alongside the minutes.
             options.clock.havdala = HavdalaRule{defaultHavdalaDepression, value.whole()};
             return std::string();
         }},
        {"--format", "FORMAT", OptionGroup::output, edition.formatHelp, ValueRule::oneOf(formats),
         "pdf", false, true,
         [&options](const OptionValue& value) {
             // value.choice indexes formats above.
             options.format = static_cast<PageFormat>(value.choice);
             return std::string();
         }},
        {"--names", "STYLE", OptionGroup::output, edition.namesHelp, ValueRule::oneOf(nameStyleNames),
         styleName(edition.defaultNames), false, true,
         [&options](const OptionValue& value) {
             // value.choice indexes nameStyleNames, which must list the styles in NameStyle order.
             options.names = static_cast<NameStyle>(value.choice);
             return std::string();
         }},
        {"-o", "FILE", OptionGroup::output, "with a YEAR, write to FILE (- for standard output)",
         ValueRule::nonEmpty("a file name (- for standard output)"), {}, false, true,
         [&options](const OptionValue& value) {
             // "-" is kept as given. deliver later uses "-" as the name for standard output.
             options.output = std::string(value.text);
             return std::string();
         }},
    };
    // clang-format on
    // The day's hours: the place's height and the times of each day.
    static constexpr std::string_view zmanimEvents[] = {"day", "each"};  // as ZmanimEvents from day
    // clang-format off
    declared.insert(declared.end(), {
        {"--elevation", "METRES", OptionGroup::place,
         "the place's height above the sea, for the day's hours (--city, --geo)",
         ValueRule::number(leastElevation, mostElevation, "metres above the sea"), "0", false, true,
         [&options](const OptionValue& value) {
             // The same text is both the value shown in a message and the height that is parsed.
             return elevationTaken("--elevation", value.text, value.text, options.dayHours);
         }},
        {"--zmanim", "EVENTS", OptionGroup::output,
         "the day's times in list, ics (one event a day: day, or one each: each); the fasts' ends in text, pdf",
         ValueRule::oneOf(zmanimEvents), "day", false, true,
         [&options](const OptionValue& value) {
             // An empty value, meaning the option was given without EVENTS, and choice 0 both mean
             // one event a day. Choice 1 means one event for each time.
             options.dayHours.zmanim = value.text.empty() || value.choice == 0 ? ZmanimEvents::day : ZmanimEvents::each;
             return std::string();
         }, true},
    });
    // clang-format on
    for (console::Option& option : contentOptions(options.content)) declared.push_back(std::move(option));
    // The content options come last and capture options.content, which lives as long as options
    // does.
    return declared;
}

// The locations file is looked up by name among the process's file places, and the zone table sits
// in the zone folder. 1 is the POSIX descriptor of standard output. The run moment is taken once
// here, so everything a run writes shares one timestamp.
ScriptPlaces scriptPlacesOfThisProcess(decltype(ScriptPlaces::writePdf) writePdf,
                                       decltype(ScriptPlaces::writePdfInto) writePdfInto) {
    return {files::filePlacesOfThisProcess({std::string(locationsFileName)}),
            zoneFolder() / "zone1970.tab",
            1,
            std::move(writePdf),
            std::move(writePdfInto),
            files::runMoment()};
}

namespace {

// A wrong operand or option: the run ends with status 2 and this message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Nothing to list: the run ends with status 1 and this message.
struct NothingListed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void writeToStandardOutput(int descriptor, std::string_view bytes) {
    // A failed write becomes a system_error carrying errno. runWithoutDialog catches it as a
    // std::exception and returns status 1.
    if (!files::writeAllBytes(descriptor, bytes))
        throw std::system_error(errno, std::system_category(), "standard output");
}

// The end of a message for a name that names no one city: the near names
// or choices, or the length no name exceeds.
std::string unmatched(const places::CityMatch& match) {
    // A name that is too long gets no near names, only the length limit.
    if (match.outcome == places::CityMatch::Outcome::tooLong)
        return ": no name has more than " + std::to_string(places::longestName()) + " letters";
    // The text stays empty when nothing is near, so the message then ends at the quoted name.
    std::string text;
    if (!match.near.empty()) {
        text += "; near names:";
        for (const auto& near : match.near) text += "\n  " + places::describeCity(near);
    }
    return text;
}

// --cities [TEXT]: the matching cities on standard output.
int listCities(std::string_view text, const std::vector<std::string>& operands, const ScriptPlaces& where) {
    // A YEAR given together with --cities is a usage error.
    if (!operands.empty()) throw UsageError("--cities lists cities and prints no YEAR");
    const std::vector<places::City> cities = places::listedCities(text, where.zone1970);
    if (cities.empty())
        throw NothingListed("no city matches " + files::shownValue(text) + unmatched(places::findCity(text)));
    std::string list;
    for (const auto& city : cities) list += places::describeCity(city) + "\n";
    writeToStandardOutput(where.standardOutput, list);
    return 0;
}

int yearOf(const std::vector<std::string>& operands) {
    // Callers return before this when there are no operands, so front() always has an element.
    if (operands.size() > 1) throw UsageError("one YEAR only, not " + files::shownValue(operands[1]));
    const std::optional<int> year = yearFrom(operands.front());
    if (!year) throw UsageError("YEAR " + files::shownValue(operands.front()) + " is not a year from 1901 to 2099");
    return *year;
}

// The city taken for a name that others share, and how to name them:
// London, GB; also London, CA and London, US: --city "London, CA"
std::string sharedNameNote(const places::CityMatch& match) {
    // The naming text is preferred, and a city without one is described instead.
    const auto named = [](const places::City& city) {
        const std::string text = places::namingText(city);
        return text.empty() ? places::describeCity(city) : text;
    };
    std::string note = named(match.city) + "; also ";
    // Separators: none before the first name, " and " before the last, ", " between the others.
    // Three others give "A, B and C", and one gives just "A".
    for (std::size_t i = 0; i < match.sameName.size(); ++i)
        note += (i == 0 ? "" : i + 1 == match.sameName.size() ? " and " : ", ") + named(match.sameName[i]);
    // Only the first of the other cities gets a hint. cityNamed calls this only when sameName has
    // entries.
    const places::City& other = match.sameName.front();
    if (const std::string text = places::namingText(other); !text.empty())
        return note + ": --city " + files::shownValue(text);
    char geo[64];
    // %.4f keeps four decimals, so a latitude of 12.34567 is shown as 12.3457. snprintf truncates
    // anything longer than the buffer.
    std::snprintf(geo, sizeof geo, ": --geo %.4f,%.4f", other.latitude, other.longitude);
    return note + geo;
}

places::City cityNamed(const std::string& name, const ScriptPlaces& where,
                       const std::function<void(const std::string&)>& note) {
    // A found name that others share is still taken, with a note naming the others. An ambiguous
    // name or a missing one refuses the run.
    const places::CityMatch match = places::findCity(name, where.zone1970);
    if (match.outcome == places::CityMatch::Outcome::found) {
        if (!match.sameName.empty()) note(sharedNameNote(match));
        return match.city;
    }
    throw UsageError((match.outcome == places::CityMatch::Outcome::ambiguous ? "more than one city is named "
                                                                             : "no city is named ") +
                     files::shownValue(name) + unmatched(match));
}

// The place's times as computed, from a stored location or from the sun; the
// edition prints them its own way.
struct PlaceTimes {
    std::optional<CandleTimes> stored;
    std::optional<SolarCandleTimes> solar;
    std::string place;  // what names the place in calendar events: "location 3 Boston", "city London|GB|England"
    std::optional<Place> where;  // the place itself, with its settings

    // Stored times win over solar ones. With no place, the shared noTimeTexts is returned.
    const TimeTexts& texts() const {
        if (stored) return *stored;
        if (solar) return *solar;
        return noTimeTexts;
    }
};

Place storedPlaceOf(int slot, const ClockOptions& clock, const ScriptPlaces& where,
                    const std::function<void(const std::string&)>& note) {
    // Only read: a refused run leaves the per-user folder as it was.
    const files::FileChoice file = where.files.lookUpWithoutCopy(locationsFileName);
    // Loading only reads the file found above.
    const StoredLocations stored = loadStoredLocations(where.files, file.path);
    const LocationRecord& record = stored.table.slot(slot);
    // A slot that cannot be read is refused before the free-slot test.
    if (const auto& why = stored.table.whyUnreadable(slot); !why.empty())
        throw UsageError("stored location " + std::to_string(slot) + " cannot be read (" + why + ")");
    // A latitude of exactly zero marks the slot as free.
    if (record.latitude == 0.0f) throw UsageError("stored location " + std::to_string(slot) + " is free");
    // Problems elsewhere in the file become notes only, and the run goes on.
    for (const auto& problem : stored.problems()) note(problem);
    if (const auto missing = stored.clocks.missingFor(slot, clock); !missing.empty()) note(missing);
    // The command-line clock options override the slot's stored clock settings, or the default
    // settings when the slot keeps none.
    return storedPlace(slot, record, clock.over(stored.clocks.slot(slot).value_or(ClockSettings{})));
}

// The place of the run, its settings under the options; none without one.
std::optional<Place> placeOf(const ScriptOptions& options, const std::optional<places::City>& city,
                             const ScriptPlaces& where, const std::function<void(const std::string&)>& note) {
    // A stored slot is taken before a city or coordinates, though onePlace has already refused
    // runs that give more than one.
    if (options.slot) return storedPlaceOf(*options.slot, options.clock, where, note);
    std::optional<Place> place;
    if (city)
        place = cityPlace(*city);
    else if (options.geo)
        place = coordinatesPlace(*options.geo);
    // The options override the city's or the coordinates' own clock. The height is 0 unless
    // --elevation or --geo gave one.
    if (place) place->clock = options.clock.over(place->clock);
    if (place) place->elevation = options.dayHours.elevation.value_or(0);
    return place;
}

// Whether a format writes the year's events as a file of events.
bool isEventFile(PageFormat format) {
    return format == PageFormat::list || format == PageFormat::ics || format == PageFormat::json;
}

// The day's hours need the place's longitude, which a stored location does
// not keep.
void checkDayHours(const ScriptOptions& options) {
    const bool coordinates = options.cityName || options.geo;
    // The extra reason is added only when the place came from a stored slot.
    const std::string why = options.slot ? " (a stored location keeps no longitude)" : "";
    if (options.dayHours.zmanim && !coordinates)
        throw UsageError("--zmanim needs a place by its coordinates, --city or --geo" + why);
    if (options.dayHours.elevation && !coordinates)
        throw UsageError("--elevation needs a place by its coordinates, --city or --geo" + why);
    const PageFormat format = options.format.value_or(PageFormat::pdf);
    // --zmanim is allowed with list, ics, json, text and pdf (the default), so only wall and times
    // are refused here.
    if (options.dayHours.zmanim && !isEventFile(format) && format != PageFormat::text && format != PageFormat::pdf)
        throw UsageError(
            "--zmanim writes the day's times in --format list, ics or json, and the fasts' ends in "
            "text or pdf");
}

// A stored slot's times from the sun tables, any other place's from the sun.
PlaceTimes timesAt(const std::optional<Place>& place, const AlmanacYear& year) {
    if (!place) return {};
    // A place with a calibration gets times from candleTimesFor, and any other place gets solar
    // times with marked slots.
    if (place->calibration) return {candleTimesFor(year, *place), std::nullopt, placeIdentity(*place), place};
    return {std::nullopt, solarCandleTimesFor(year, *place, Slots::marked), placeIdentity(*place), place};
}

DayHoursPlace dayHoursPlaceOf(const SolarCandleTimes& times) {
    const Place& place = times.place();
    // The event hours use the same clock as the solar times, so the events and the pages agree.
    return {{place.latitude, place.longitude, place.elevation}, times.timesClock()};
}

// Who writes the events, and where: a place by its coordinates has the
// day's hours.
EventSource eventSource(const ScriptEdition& edition, const PlaceTimes& times, std::optional<ZmanimEvents> zmanim,
                        std::chrono::sys_seconds made) {
    EventSource source{edition.program, times.place, made};
    // With no --zmanim the source writes no day's hours. dayHours is filled only for solar times.
    source.zmanim = zmanim.value_or(ZmanimEvents::none);
    if (times.solar) source.dayHours = dayHoursPlaceOf(*times.solar);
    return source;
}

// The fasts' ends of the year on the place's clock, by slot, as minutes
// after 12:00 of the slot's date: what the printed cells show with --zmanim.
std::vector<std::optional<int>> fastEndsBySlot(const AlmanacYear& year, const SolarCandleTimes& times) {
    const DayPlans& plan = year.plan;
    const std::chrono::sys_days first = plan[plan.firstShown].civilDate;
    // The slot of a date is firstShown plus its days after the first shown date, and sizing to
    // dayAfterYear()+1 makes that last slot a valid index. For example, with firstShown 3, a fast
    // ending seven days after the first shown date lands in slot 10, and an end at 19:45 is stored
    // as 465.
    std::vector<std::optional<int>> bySlot(static_cast<std::size_t>(plan.dayAfterYear()) + 1);
    // Only the clock times of fastEnds events are kept, so the English wording of the events never
    // reaches the cells.
    for (const YearEvent& event : dayHourEvents(year, {}, dayHoursPlaceOf(times), englishDayHours, false)) {
        if (event.kind != EventKind::fastEnds || !event.clockTime) continue;
        const auto slot = static_cast<std::size_t>(plan.firstShown + (event.date - first).count());
        // Events that fall past the last slot are dropped.
        if (slot < bySlot.size()) bySlot[slot] = static_cast<int>((*event.clockTime - std::chrono::hours(12)).count());
    }
    return bySlot;
}

// The name of the first content option given, for a refusal.
std::string_view firstContentOption(const ContentOptions& content) {
    // The order matches the option list. With none of the three flags set, the name must be
    // --anniversaries, since callers ask only when some content was given.
    return content.omer          ? "--omer"
           : content.dafYomi     ? "--daf-yomi"
           : content.hebrewDates ? "--hebrew-dates"
                                 : "--anniversaries";
}

// The file of --anniversaries, read whole; a file that cannot be read, or
// any bad line (each by its number and cause), refuses the run.
std::vector<anniversaries::Entry> anniversariesOf(const std::string& file, const std::string& program,
                                                  std::ostream& messages) {
    // The open is retried when a signal interrupts it. O_CLOEXEC keeps the descriptor from passing
    // to any program started later.
    const int descriptor = files::retryInterrupted([&] { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC); });
    std::optional<std::string> text;
    if (descriptor >= 0) {
        text = files::readAllBytes(descriptor);
        // errno is saved across close, so the message reports the failed read and not the close.
        // When open itself failed, errno still holds open's error.
        const int error = errno;
        ::close(descriptor);
        errno = error;
    }
    if (!text)
        throw UsageError("--anniversaries " + files::shownValue(file) + ": " + std::generic_category().message(errno));
    anniversaries::ListFile list = anniversaries::readListFile(*text);
    // A file without faults gives its entries, moved out of the list.
    if (list.faults.empty()) return std::move(list.entries);
    // The first bad lines in full, then their count; the last message ends the run.
    files::BadLineTally tally;
    std::vector<std::string> lines;
    // The tally decides which faults are shown in full. Its rest summarises the ones it held back.
    for (const anniversaries::LineFault& fault : list.faults)
        if (tally.report())
            lines.push_back(files::shownText(file) + " line " + std::to_string(fault.line) + ": " + fault.cause);
    if (std::string rest = tally.rest(); !rest.empty()) lines.push_back(std::move(rest));
    // Every line but the last goes out as a message. The last becomes the UsageError, so the run
    // ends with status 2.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) messages << program << ": " << lines[i] << "\n";
    throw UsageError(lines.back());
}

// The year in the format asked for: the printed pages (and their title), or
// the year's events as a list, an iCalendar file or a JSON document.
struct Made {
    std::string title;  // of printed pages, for their PDF
    std::string text;
};

Made yearIn(PageFormat format, const ScriptEdition& edition, const AlmanacYear& year, const PlaceTimes& times,
            std::optional<ZmanimEvents> zmanim, const YearContent& content, console::Console& console,
            std::chrono::sys_seconds made, NameStyle names) {
    // The wall calendar and the times page are drawn from the JSON document,
    // which only their drawer reads: compact, less to write and to read.
    const bool drawnFromDays = format == PageFormat::wall || format == PageFormat::times;
    // Event formats, the wall calendar and the times page all go through the year's events. The
    // wall calendar and the times page take the JSON form.
    if (format == PageFormat::list || format == PageFormat::ics || format == PageFormat::json || drawnFromDays) {
        const EventFormat events = format == PageFormat::ics    ? EventFormat::ics
                                   : format == PageFormat::list ? EventFormat::list
                                                                : EventFormat::json;
        EventSource source = eventSource(edition, times, zmanim, made);
        source.names = names;
        source.edition = edition.editionName;
        // The pointer refers into times, which outlives the call to eventsFile below.
        source.where = times.where ? &*times.where : nullptr;
        if (drawnFromDays) source.layout = JsonLayout::compact;
        std::vector<YearEvent> all = yearEvents(year, times.texts(), edition.wording);
        // Extra content is added only when something was asked for.
        if (content.omer || content.dafYomi || content.hebrewDates || !content.anniversaries.empty())
            addYearContent(all, year, content, edition.content);
        // The year number becomes the title of the drawn pages. Event files have no title.
        return {drawnFromDays ? std::to_string(year.requestedYear) : "",
                eventsFile(events, year, withDayHoursOf(events, year, std::move(all), edition.wording, source),
                           edition.wording, source)};
    }
    PagesTaken pages;
    // The copy is installed just for this printing and removed afterwards, so the console never
    // keeps a pointer to the local pages.
    console.setPrintoutCopy(&pages);
    // The console serves as both terminal and printer. Without stored or solar times, the calendar
    // is printed without times.
    if (times.stored)
        edition.printStored(console, console, year, *times.stored);
    else if (times.solar)
        edition.printSolar(console, console, year, *times.solar);
    else
        printCalendar(console, console, year, Output::printer);
    console.setPrintoutCopy(nullptr);
    return {std::move(pages.title), std::move(pages.text)};
}

// Earlier versions made a PDF for -o in a private folder ".luach-pdf.XXXXXX"
// beside the file (in the temporary folder for standard output); those a
// killed run left are swept like the file's own temporaries.
void removeStalePdfFolders(const std::string& output) {
    const char* tmp = std::getenv("TMPDIR");
    // The folder is the one holding the real output file, with links followed. For standard output
    // it is TMPDIR when set and non-empty, otherwise /tmp.
    const std::filesystem::path folder = output != "-" ? files::linkTarget(output).parent_path()
                                         : tmp && *tmp ? std::filesystem::path(tmp)
                                                       : std::filesystem::path("/tmp");
    files::removeStaleTemporaries(folder, [](std::string_view name) { return name == "luach-pdf"; });
}

bool isPdf(PageFormat format) {
    // The wall calendar and the times page are PDFs too, each with a drawer of its own.
    return format == PageFormat::pdf || format == PageFormat::wall || format == PageFormat::times;
}

// The program that draws a PDF format, and the first part of its free name:
// "luach" (luach-2026.pdf), "luach-wall", "luach-times" ("luach-heb-..." in
// the Israel edition).
const printing::PdfDrawer& drawerOf(PageFormat format) {
    return format == PageFormat::wall    ? printing::wallMonthsDrawer
           : format == PageFormat::times ? printing::wallTimesDrawer
                                         : printing::printedPagesDrawer;
}
std::string pdfPrefixOf(PageFormat format, const ScriptEdition& edition) {
    return std::string(edition.pdfPrefix) + (format == PageFormat::wall    ? "-wall"
                                             : format == PageFormat::times ? "-times"
                                                                           : "");
}

// Writes what was made where it was asked for, and says so.
void deliver(PageFormat format, int year, const std::optional<std::string>& output, const ScriptEdition& edition,
             const Made& pages, const ScriptPlaces& where, std::ostream& messages) {
    const std::string name(edition.program);
    const bool pdf = isPdf(format);
    // A PDF without -o is written in the current folder. writePdf chooses the free name from the
    // prefix, and the message names the file.
    if (pdf && !output) {
        const std::filesystem::path written = where.writePdf(where.files.current, pdfPrefixOf(format, edition),
                                                             pages.title, pages.text, drawerOf(format));
        messages << name << ": wrote " << written.filename().string() << "\n";
        return;
    }
    // The sweep runs only for --format pdf written to -o.
    if (format == PageFormat::pdf) removeStalePdfFolders(*output);
    // Without -o, "-" sends the output to standard output. For a PDF, the extra text is passed as
    // the reason to refuse writing to a terminal.
    files::OutputFile file(output.value_or("-"), where.standardOutput,
                           pdf ? std::optional<std::string_view>("a PDF is not written to a terminal") : std::nullopt);
    if (pdf)
        where.writePdfInto(file.descriptor(), file.shownName(), pages.text, drawerOf(format));
    else
        file.write(pages.text);
    // The output is finished before "wrote" is reported, so a failed finish reports nothing.
    file.finish();
    // A named file is reported by name. Standard output is reported by what was written, such as
    // "pages" for text or "days and events" for JSON.
    if (!file.isStandardOutput())
        messages << name << ": wrote " << file.shownName() << "\n";
    else
        messages << name << ": wrote the "
                 << (pdf                          ? "PDF"
                     : format == PageFormat::text ? "pages"
                     : format == PageFormat::json ? "days and events"
                                                  : "events")
                 << " of " << year << " to standard output\n";
}

}  // namespace

// Returns nullopt when there is no YEAR and no --cities, leaving the run to the dialog; otherwise
// it returns the exit status. Cheap checks of the options come before any file is read or the year
// is computed.
std::optional<int> runWithoutDialog(const ScriptEdition& edition, const std::vector<std::string>& operands,
                                    const ScriptOptions& options, const ScriptPlaces& where, std::ostream& messages) {
    const std::string name(edition.program);
    try {
        // --cities ends the run before anything else is looked at.
        if (options.citiesText) return listCities(*options.citiesText, operands, where);
        if (operands.empty()) return std::nullopt;  // the dialog: the options that need a YEAR were refused
        const int requested = yearOf(operands);
        checkDayHours(options);
        const auto note = [&](const std::string& text) { messages << name << ": " << text << "\n"; };
        const std::optional<places::City> city =
            options.cityName ? std::optional(cityNamed(*options.cityName, where, note)) : std::nullopt;
        const PageFormat format = options.format.value_or(PageFormat::pdf);
        // The writer checked is the one deliver will use: writePdfInto with -o, writePdf without
        // it.
        const bool pdfMaker = options.output ? bool(where.writePdfInto) : bool(where.writePdf);
        if (isPdf(format) && !pdfMaker) throw UsageError("no PDF can be made here; use --format text");
        if (format == PageFormat::times && !options.slot && !city && !options.geo)
            throw UsageError("--format times needs a place: --location, --city or --geo");
        // --names is refused only when it was given outright with pdf or text.
        if (options.names && (format == PageFormat::pdf || format == PageFormat::text))
            throw UsageError(
                "--names " + std::string(styleName(*options.names)) +
                ": the printed pages keep their words; --names is for --format list, ics, json, wall or times");

        const ContentOptions& asked = options.content;
        // Content options are refused for every format that is not an event file.
        if (asked.any() && !isEventFile(format))
            throw UsageError(std::string(firstContentOption(asked)) + " goes with --format list, ics or json");
        YearContent content{asked.omer, asked.dafYomi, asked.hebrewDates, {}};
        // Reading the anniversaries can refuse the run before the year is prepared.
        if (asked.anniversaries) content.anniversaries = anniversariesOf(*asked.anniversaries, name, messages);

        const AlmanacYear year = prepareAlmanacYear(requested, edition.edition);
        // The console uses the edition's code page over the invisible device.
        console::Console console(std::make_unique<UnseenDevice>(), edition.codePage, where.files);
        PlaceTimes times = timesAt(placeOf(options, city, where, note), year);
        // The fasts' ends go into the cells only for printed formats with solar times. Event files
        // get the day's hours through their EventSource.
        if (options.dayHours.zmanim && times.solar && !isEventFile(format))
            times.solar->showFastEnds(fastEndsBySlot(year, *times.solar));
        deliver(format, requested, options.output, edition,
                yearIn(format, edition, year, times, options.dayHours.zmanim, content, console, where.made,
                       options.names.value_or(edition.defaultNames)),
                where, messages);
        return 0;
    } catch (const UsageError& wrong) {
        messages << name << ": " << wrong.what() << "\n";
        return 2;
    } catch (const files::OutputRefused& refused) {
        messages << name << ": " << refused.what() << "\n";
        return 2;
    } catch (const files::Failure& failure) {
        // files::failureReport words the failure for the message, and the run ends with status 1.
        messages << name << ": " << files::failureReport(failure) << "\n";
        return 1;
    } catch (const std::exception& failure) {  // NothingListed too
        messages << name << ": " << failure.what() << "\n";
        return 1;
    }
}

}  // namespace almanac

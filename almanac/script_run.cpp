#include "almanac/script_run.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

#include "almanac/calendar_print.h"
#include "almanac/clock_zone.h"
#include "almanac/english_edition.h"
#include "almanac/event_formats.h"
#include "almanac/flow.h"
#include "almanac/location_clocks.h"
#include "almanac/location_records.h"
#include "almanac/solar_candle_times.h"
#include "almanac/sun_candle_times.h"
#include "files/failure.h"
#include "files/file_in_progress.h"
#include "files/posix_io.h"
#include "console/printout_copy.h"
#include "places/cities.h"

namespace almanac {

namespace {

// A console that shows nothing and sends its printer bytes nowhere: the
// printed pages are taken from its printout copy.
class UnseenDevice final : public console::Device {
public:
    void shownText(int, int, std::string_view, std::uint8_t, std::uint8_t) override {}
    void endedLine() override {}
    void scrolled() override {}
    void cleared() override {}
    void located(int, int) override {}
    void beeped() override {}
    std::uint8_t readKey() override { files::fail(files::error::inputPastEnd, "no keys without the dialog"); }
    std::optional<std::uint8_t> pollKey() override { return std::nullopt; }
    void printerWrite(std::string_view) override {}
    void numLockChanged(bool) override {}
    void hebrewSwitchChanged(bool) override {}
    bool hasHebrewDisplay() const override { return false; }
};

struct PagesTaken final : console::PrintoutCopy {
    std::string title;
    std::string text;
    void write(std::string_view t, std::string_view printerText) override {
        title = t;
        text = printerText;
    }
    void take(std::string_view t, std::string&& printerText) override {
        title = t;
        text = std::move(printerText);
    }
};

std::optional<double> numberFrom(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The city's zone and, for Jerusalem, its 40 minutes; the options over them.
ClockSettings cityClock(const places::City& city, const ClockOptions& options) {
    ClockSettings settings;
    settings.zone = city.zone;
    if (places::foldName(city.name) == "jerusalem") settings.candleMinutes = 40;
    return options.over(settings);
}

void printStoredAsTheyAre(console::Terminal& terminal, console::Printer& printer, const AlmanacYear& year,
                          const CandleTimes& times) {
    printCalendar(terminal, printer, year, Output::printer, times);
}

void printSolarAsTheyAre(console::Terminal& terminal, console::Printer& printer, const AlmanacYear& year,
                         const SolarCandleTimes& times) {
    printCalendar(terminal, printer, year, Output::printer, times);
}

}  // namespace

const ScriptEdition englishScript{
    "almanac",
    englishEdition,
    console::CodePage::pc437,
    almanacPdfPrefix,
    "            with YEAR: pdf (the default) writes luach-YEAR.pdf, or\n"
    "            luach-YEAR-2.pdf ... when that name is taken; text writes the\n"
    "            printed pages (UTF-8, CR LF lines, a form feed after each page) to\n"
    "            standard output:\n"
    "            --format text; list writes one line per event, YYYY-MM-DD, a tab\n"
    "            and the text (candle and havdala times as 24-hour clock times,\n"
    "            each month's Shabbat Mevarchim and molad): --format list; ics\n"
    "            writes the same events as an iCalendar file (RFC 5545) for\n"
    "            calendar programs, times in UTC: --format ics -o luach.ics\n",
    true,
    printStoredAsTheyAre,
    printSolarAsTheyAre,
    englishWording,
};

std::optional<solar::Place> placeFrom(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto latitude = numberFrom(text.substr(0, comma));
    const auto longitude = numberFrom(text.substr(comma + 1));
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) return std::nullopt;
    return solar::Place{*latitude, *longitude};
}

std::optional<int> yearFrom(std::string_view text) {
    int year = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (error != std::errc{} || end != text.data() + text.size() || year < firstYear || year > lastYear)
        return std::nullopt;
    return year;
}

std::string takeScriptOption(ScriptOptions& options, std::string_view name, std::string_view value) {
    if (name == "--format") {
        if (value == "pdf") options.format = PageFormat::pdf;
        else if (value == "text") options.format = PageFormat::text;
        else if (value == "list") options.format = PageFormat::list;
        else if (value == "ics") options.format = PageFormat::ics;
        else return "--format " + quoted(value) + ": pdf, text, list or ics";
    } else if (name == "-o") {
        if (value.empty()) return "-o needs a file name (- for standard output)";
        options.output = std::string(value);
    } else if (name == "--location") {
        int slot = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), slot);
        if (error != std::errc{} || end != value.data() + value.size() || slot < 1 || slot > locationSlots)
            return "--location " + quoted(value) + ": a stored location's number, 1 to 10";
        options.slot = slot;
    } else if (name == "--cities") {
        options.citiesText = std::string(value);
        return {};
    } else if (name == "--city") {
        options.cityName = std::string(value);
    } else if (name == "--geo") {
        options.geo = placeFrom(value);
        if (!options.geo) return "--geo " + quoted(value) + ": LAT,LONG in degrees, -90 to 90 and -180 to 180 (40.71,-74.01)";
    } else {
        return takeClockOption(options.clock, name, value, zoneFolder());
    }
    if ((options.slot ? 1 : 0) + (options.cityName ? 1 : 0) + (options.geo ? 1 : 0) > 1)
        return std::string(name) + ": give one place, by --location, --city or --geo";
    return {};
}

std::vector<console::ValueOption> scriptOptions(const ScriptEdition& edition) {
    return {
        {"--format", "FORMAT", edition.formatHelp},
        {"-o", "FILE", "            with YEAR: write to FILE instead (- for standard output):\n"
                     "            -o year.txt\n"},
        {"--location", "N", "            with YEAR: the times of stored location N (1 to 10): --location 1\n"},
        {"--city", "NAME", places::kCityOptionHelp},
        {"--cities", "[TEXT]", places::kCitiesOptionHelp, true},
        {"--geo", "LAT,LONG",
         "            with YEAR: the times at these coordinates (degrees, north and east\n"
         "            positive), with --zone for clock times: --geo 40.71,-74.01\n"},
    };
}

ScriptPlaces scriptPlacesOfThisProcess(decltype(ScriptPlaces::writePdf) writePdf) {
    return {files::filePlacesOfThisProcess({std::string(locationsFileName)}), zoneFolder() / "zone1970.tab", 1,
            std::move(writePdf)};
}

std::optional<int> runWithoutDialog(const ScriptEdition& edition, const std::vector<std::string>& operands,
                                    const ScriptOptions& options, const ScriptPlaces& where, std::ostream& messages) {
    const std::string name(edition.program);
    if (options.citiesText) {
        if (!operands.empty()) {
            messages << name << ": --cities lists cities and prints no YEAR\n";
            return 2;
        }
        std::ostringstream list;
        const std::size_t listed = places::listCities(*options.citiesText, list, where.zone1970);
        if (!files::writeAllBytes(where.standardOutput, list.str())) {
            messages << name << ": standard output: " << std::system_category().message(errno) << "\n";
            return 1;
        }
        return listed > 0 ? 0 : 1;
    }
    if (operands.empty()) {
        const ClockOptions& clock = options.clock;
        const bool clockWithoutUse = !edition.dialogTakesClock && (clock.zone || clock.candleMinutes || clock.havdala);
        if (!options.anyOfItsOwn() && !clockWithoutUse) return std::nullopt;
        messages << name
                 << (options.anyOfItsOwn() ? ": --format, -o, --location, --city and --geo need a YEAR\n"
                                           : ": --zone, --candle-mins, --havdala-deg and --havdala-mins need a YEAR\n");
        return 2;
    }
    if (operands.size() > 1) {
        messages << name << ": one YEAR only, not " << quoted(operands[1]) << "\n";
        return 2;
    }
    const std::optional<int> requested = yearFrom(operands.front());
    if (!requested) {
        messages << name << ": YEAR " << quoted(operands.front()) << " is not a year from 1901 to 2099\n";
        return 2;
    }

    std::optional<places::City> city;
    if (options.cityName) {
        const places::CityMatch match = places::findCity(*options.cityName, where.zone1970);
        if (match.outcome != places::CityMatch::Outcome::found) {
            messages << name << ": "
                     << (match.outcome == places::CityMatch::Outcome::ambiguous ? "more than one city is named "
                                                                                : "no city is named ")
                     << quoted(*options.cityName);
            if (!match.near.empty()) {
                messages << "; near names:";
                for (const auto& near : match.near) messages << "\n  " << places::describeCity(near);
            }
            messages << "\n";
            return 2;
        }
        city = match.city;
    }

    const PageFormat format = options.format.value_or(PageFormat::pdf);
    if (format == PageFormat::pdf && !where.writePdf) {
        messages << name << ": no PDF can be made here; use --format text\n";
        return 2;
    }
    try {
        const AlmanacYear year = prepareAlmanacYear(*requested, edition.edition);
        console::Console console(std::make_unique<UnseenDevice>(), edition.codePage, where.files);
        PagesTaken pages;
        console.setPrintoutCopy(&pages);
        // The place's times as computed; the edition prints them its own way.
        std::optional<CandleTimes> storedTimes;
        std::optional<SolarCandleTimes> solarTimes;
        if (options.slot) {
            const files::FileChoice file = where.files.lookUp(locationsFileName);
            const LocationTable table = loadLocations(console);
            const LocationRecord& record = table.slot(*options.slot);
            if (record.latitude == 0.0f) {
                messages << name << ": stored location " << *options.slot << " is free\n";
                return 2;
            }
            const SlotClocks stored = loadClockSettings(where.files, file.path, table);
            for (const auto& problem : stored.problems) messages << name << ": " << problem << "\n";
            const ActiveLocation location{record.location, record.enterer, record.latitude,
                                          static_cast<float>(record.differential),
                                          options.clock.over(stored.slot(*options.slot).value_or(ClockSettings{}))};
            storedTimes.emplace(candleTimesFor(year, location));
        } else if (city) {
            solarTimes.emplace(solarCandleTimesFor(year, places::asciiName(city->name), {city->latitude, city->longitude},
                                                   cityClock(*city, options.clock), Slots::marked));
        } else if (options.geo) {
            solarTimes.emplace(solarCandleTimesFor(year, coordinatesText(*options.geo), *options.geo,
                                                   options.clock.over(ClockSettings{}), Slots::marked));
        }
        if (format == PageFormat::list || format == PageFormat::ics) {
            const TimeTexts& times = storedTimes  ? static_cast<const TimeTexts&>(*storedTimes)
                                     : solarTimes ? static_cast<const TimeTexts&>(*solarTimes)
                                                  : noTimeTexts;
            pages.text = yearEventsFile(format == PageFormat::ics ? EventFormat::ics : EventFormat::list, year, times,
                                        edition.wording, name);
        } else if (storedTimes) {
            edition.printStored(console, console, year, *storedTimes);
        } else if (solarTimes) {
            edition.printSolar(console, console, year, *solarTimes);
        } else {
            printCalendar(console, console, year, Output::printer);
        }

        const bool toStandardOutput = options.output ? *options.output == "-" : format != PageFormat::pdf;
        if (format != PageFormat::pdf) {
            if (toStandardOutput) {
                if (!files::writeAllBytes(where.standardOutput, pages.text)) {
                    messages << name << ": standard output: " << std::system_category().message(errno) << "\n";
                    return 1;
                }
                messages << name << ": wrote the " << (format == PageFormat::text ? "pages" : "events") << " of "
                         << *requested << " to standard output\n";
                return 0;
            }
            files::FileInProgress file(*options.output);
            if (!files::writeAllBytes(file.descriptor(), pages.text))
                throw std::system_error(errno, std::system_category(), *options.output);
            file.replaceIntended();
            messages << name << ": wrote " << *options.output << "\n";
            return 0;
        }
        std::filesystem::path folder = where.files.current;
        if (options.output) {
            // Made in a private folder beside the file meant (or in the
            // temporary folder for standard output), then moved there whole.
            const std::filesystem::path meant = toStandardOutput ? std::filesystem::path() : std::filesystem::path(*options.output);
            const char* tmp = std::getenv("TMPDIR");
            const std::filesystem::path parent =
                toStandardOutput ? std::filesystem::path(tmp && *tmp ? tmp : "/tmp")
                                 : (meant.has_parent_path() ? meant.parent_path() : std::filesystem::path("."));
            std::string pattern = (parent / ".luach-pdf.XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr)
                throw std::system_error(errno, std::system_category(), toStandardOutput ? parent.string() : *options.output);
            folder = pattern;
            struct Removed {
                std::filesystem::path folder;
                ~Removed() {
                    std::error_code ignored;
                    std::filesystem::remove_all(folder, ignored);
                }
            } removed{folder};
            const std::filesystem::path written = where.writePdf(folder, edition.pdfPrefix, pages.title, pages.text);
            if (toStandardOutput) {
                const int descriptor = ::open(written.c_str(), O_RDONLY | O_CLOEXEC);
                const std::optional<std::string> bytes =
                    descriptor < 0 ? std::nullopt : files::readAllBytes(descriptor);
                if (descriptor >= 0) ::close(descriptor);
                if (!bytes || !files::writeAllBytes(where.standardOutput, *bytes)) {
                    messages << name << ": standard output: " << std::system_category().message(errno) << "\n";
                    return 1;
                }
                messages << name << ": wrote the PDF of " << *requested << " to standard output\n";
                return 0;
            }
            std::filesystem::rename(written, meant);
            messages << name << ": wrote " << *options.output << "\n";
            return 0;
        }
        const std::filesystem::path written = where.writePdf(folder, edition.pdfPrefix, pages.title, pages.text);
        messages << name << ": wrote " << written.filename().string() << "\n";
        return 0;
    } catch (const files::Failure& failure) {
        messages << name << ": " << files::failureReport(failure) << "\n";
        return 1;
    } catch (const std::system_error& failure) {
        messages << name << ": " << failure.what() << "\n";
        return 1;
    } catch (const std::exception& failure) {
        messages << name << ": " << failure.what() << "\n";
        return 1;
    }
}

}  // namespace almanac

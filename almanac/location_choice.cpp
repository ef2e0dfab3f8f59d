#include "almanac/location_choice.h"

#include <chrono>
#include <cmath>

#include "almanac/calibration_dialog.h"
#include "almanac/pagers.h"
#include "files/number_form.h"
#include "locations/location_clocks.h"
#include "times/sun_times.h"
#include "zones/clock_zone.h"

namespace almanac {

namespace {

constexpr std::string_view listHeader = "     LOCATION          ENTERER          LATITUDE      DIFFERENTIAL";

// Latitude and differential from column 40, as the list and the slot show them.
void printPosition(console::Channel& screen, const LocationRecord& record) {
    screen.tab(40)
        .text(files::formatNumber("  ##.#", std::fabs(record.latitude)))
        .text(record.latitude > 0.0f ? " N." : " S.")
        .tab(55)
        .text(files::formatNumber(" ###", record.differential))
        .endLine();
}

void showSlot(console::Terminal& console, const LocationRecord& record) {
    auto& screen = console.screen();
    screen.endLine().endLine().endLine();
    screen.text(listHeader).endLine();
    screen.endLine();
    screen.text(record.location).tab(20).text(record.enterer);
    printPosition(screen, record);
    screen.endLine();
}

int askSlot(console::Terminal& console) {
    for (;;) {
        const float answer = console.inputNumber("Choose # city & data to use or overwrite ");
        if (answer >= 1.0f && answer <= 10.0f) return files::toWhole(answer);
        console.locate(22, 1);
        console.screen().text("Choose (1 to 10 only!)").endLine();
    }
}

// True for "1" (use the stored entry), false for "2" (overwrite it).
bool usesStoredEntry(console::Terminal& console) {
    for (;;) {
        console.screen().text("Use this entry (1)  overwrite (2)").endLine();
        const auto key = console.readKey();
        if (key == '1' || key == '2') return key == '1';
    }
}

// Stores the new entry with its settings. When lupar cannot be written the
// entry is still used for the run: the message names the file and the
// reason, offers the line to add by hand and waits for a key; settings that
// cannot be stored are noted with their line.
void storeNewEntry(console::Terminal& console, console::RunReport& report, const files::TextFiles& textFiles, int slot,
                   const LocationRecord& record, const ClockSettings& settings) {
    const StoreFailures failures = storeLocation(textFiles, slot, record, settings);
    if (failures.locations) {
        // Each line one text, so a long path runs on to the next row.
        auto& screen = console.screen();
        screen.endLine();
        screen.text("The new location could not be stored (" + failures.locations->detail() + ").").endLine();
        screen
            .text("It is used for this calendar. To keep it, make this line " + std::to_string(slot) + " of " +
                  std::string(locationsFileName) + ":")
            .endLine();
        screen.text(locationLine(record)).endLine();
        screen.endLine();
        screen.text(pauseText).endLine();
        console.waitForKey();
    }
    if (failures.settings)
        report.noteAfterRun("the zone, candle minutes and havdala rule of the new entry could not be stored in " +
                            std::string(clockSettingsFileName) + " (" + failures.settings->detail() +
                            "); to keep them, add this line to it: " + clockSettingsLine(slot, settings, record));
}

}  // namespace

void listLocations(console::Terminal& console, const LocationTable& table) {
    auto& screen = console.screen();
    screen.text(listHeader).endLine();
    screen.endLine();
    for (int number = 1; number <= locationSlots; ++number) {
        const LocationRecord& record = table.slot(number);
        screen.number(static_cast<float>(number)).text("  ");
        if (record.location.empty()) {
            screen.text("No entry");
            if (!table.whyUnreadable(number).empty())
                screen.text(" (line " + std::to_string(number) + " of " + std::string(locationsFileName) +
                            " cannot be read)");
            screen.endLine();
            continue;
        }
        screen.tab(6).text(record.location).tab(23).text(record.enterer);
        printPosition(screen, record);
        screen.endLine();
    }
}

std::optional<Place> chooseLocation(console::Terminal& console, const files::TextFiles& textFiles,
                                    console::RunReport& report, int daysInCivilYear, const LocationChoice& choice) {
    console.clearScreen();
    const SunTables tables = loadSunTables(daysInCivilYear);
    // Read where the file places find it; the line that says why, when the
    // installed file is read as it is, stands above the list.
    const files::FileChoice file = textFiles.places().lookUp(locationsFileName);
    if (!file.why.empty()) console.screen().text(file.why).endLine();
    StoredLocations found = loadStoredLocations(textFiles.places(), file.path);
    for (const auto& problem : found.problems()) report.noteAfterRun(problem);
    LocationTable& table = found.table;
    const SlotClocks& stored = found.clocks;
    listLocations(console, table);
    const int slot = askSlot(console);
    console.clearScreen();

    LocationRecord& record = table.slot(slot);
    Place active;
    // A new entry: the options in force, and a zone from --zone or the
    // machine, looked up only when the dialog starts.
    SummerShift summer;
    bool entryPrepared = false;
    const auto prepareEntry = [&] {
        if (entryPrepared) return;
        entryPrepared = true;
        active.clock = choice.options.over(ClockSettings{});
        if (!choice.options.zone && choice.machineZone) active.clock.zone = choice.machineZone().value_or("");
        if (active.clock.zone.empty() || choice.civilYear == 0) return;
        const ClockZone zone(zoneFile(active.clock.zone, zoneFolder()));
        summer = [zone, year = choice.civilYear](int month, int day, int standardMinutes) {
            const std::chrono::year_month_day date{std::chrono::year{year},
                                                   std::chrono::month{static_cast<unsigned>(month)},
                                                   std::chrono::day{static_cast<unsigned>(day)}};
            return zone.summerMinutesAtStandardTime(std::chrono::sys_days{date}, standardMinutes);
        };
    };
    // A slot that was never calibrated goes straight to the dialog; any other
    // is shown and offered first.
    bool offered = record.latitude != 0.0f;
    if (offered) showSlot(console, record);
    auto start = EntryStart::Name;
    for (;;) {
        if (offered) {
            start = EntryStart::Name;
            if (usesStoredEntry(console)) {
                // A hand-edited latitude outside 50 S .. 60 N gives no time
                // worth printing: the dialog's message, and the question again.
                if (!(record.latitude >= southmostLatitude && record.latitude <= northmostLatitude)) {
                    console.screen().text("Latitude not in range  60 N - 50 S").endLine();
                    continue;
                }
                if (record.latitude != 0.0f) {
                    if (const auto missing = stored.missingFor(slot, choice.options); !missing.empty())
                        report.noteAfterRun(missing);
                    return storedPlace(slot, record, choice.options.over(stored.slot(slot).value_or(ClockSettings{})));
                }
                // A free slot whose entry was refused for its latitude has no
                // position to use: ask for the latitude again, keeping the names.
                start = EntryStart::Latitude;
            }
        }
        prepareEntry();
        const auto outcome = enterLocation(console, tables, table, slot, active, start, summer);
        if (outcome == EntryOutcome::Accepted) {
            storeNewEntry(console, report, textFiles, slot, table.slot(slot), active.clock);
            if (active.clock.zone.empty() && !choice.options.zone)
                report.noteAfterRun("the new entry for " + active.name +
                                    " has no time zone (the machine's is UTC or cannot be told), so its times are "
                                    "standard time; make the entry again with --zone NAME (such as "
                                    "America/New_York), or give its zone in " +
                                    std::string(clockSettingsFileName));
            return active;
        }
        if (outcome == EntryOutcome::NeverMind) return std::nullopt;
        offered = true;  // a refused latitude returns to the question for the same slot
    }
}

}  // namespace almanac

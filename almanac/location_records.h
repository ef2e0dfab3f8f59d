// The ten stored locations of the file "lupar", their listing, the choice of
// one for the run, and the rewrite of the file after a new entry.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/clock_settings.h"
#include "console/console.h"
#include "files/files.h"
#include "files/text_files.h"

namespace almanac {

struct LocationRecord {
    std::string location;  // empty: the slot is free
    std::string enterer;
    float latitude = 0.0f;  // degrees, + north, - south; 0 means "never calibrated"
    std::int16_t differential = 0;  // minutes added to every computed sunset
    friend bool operator==(const LocationRecord&, const LocationRecord&) = default;
};

inline constexpr int locationSlots = 10;

// Slots 1 to 10.
struct LocationTable {
    std::array<LocationRecord, locationSlots> slots;
    LocationRecord& slot(int number) { return slots.at(static_cast<std::size_t>(number - 1)); }
    const LocationRecord& slot(int number) const { return slots.at(static_cast<std::size_t>(number - 1)); }
    friend bool operator==(const LocationTable&, const LocationTable&) = default;
};

// The location of the run's candle times.
struct ActiveLocation {
    std::string location;
    std::string enterer;
    float latitude = 0.0f;
    float differential = 0.0f;  // minutes; kept unrounded after a calibration
    ClockSettings clock;        // zone, candle minutes and havdala rule of the run
};

inline constexpr std::string_view locationsFileName = "lupar";

// Reads ten records of four items each (location, enterer, latitude,
// differential). A short file is error 62; a differential outside 16 bits or
// a latitude too large for single precision is error 6.
LocationTable readLocations(files::TextReader& reader);
LocationTable loadLocations(const files::TextFiles& console);  // "lupar"; missing: error 53

// The ten lines of the file, without their CR LF; each reads back as it was
// written. Texts stand in double quotes, except one holding a double quote
// (only a hand-edited file has one, in an item without quotes): it is
// written without quotes, as it was read. Where that would not read back
// (a comma, blanks at an end) its double quotes become apostrophes.
std::string locationLine(const LocationRecord& record);
// Rewrites "lupar" as a whole: a new file is written beside the old one and
// put in its place only when complete, so the old file survives any failure.
// A failure names the file and the system's reason.
void saveLocations(const files::TextFiles& console, const LocationTable& table);
// Stores a new entry of that slot. When the file cannot be written the entry
// is still used for the run: the message names the file and the reason,
// offers the line to add by hand and waits for a key.
void storeNewEntry(console::Terminal& console, const files::TextFiles& textFiles, const LocationTable& table, int slot);

// The list header and the ten rows.
void listLocations(console::Terminal& console, const LocationTable& table);

// A typed location or enterer name as it is kept: its first 15 characters,
// double quotes replaced by apostrophes (the file has no escape for them).
std::string enteredName(std::string_view typed);

// What the run brings to the selection step besides the files.
struct LocationChoice {
    ClockOptions options;  // the command line's settings, over the stored ones
    int civilYear = 0;     // the year of the sun tables (the dialog's dates); 0: no summer time in the dialog
    // The machine's own zone, for a new entry made without --zone; empty
    // when it is UTC or cannot be told.
    std::function<std::optional<std::string>()> machineZone;
};

// The whole selection step: lists the stored locations, reads the slot
// number, and either uses the stored record or runs the new-entry dialog for
// it. The chosen location comes with its clock settings from "luset" (none
// when it has no line there), the options over them; a new entry stores the
// options in force and the zone of --zone or else the machine's. Lines of
// "luset" that cannot be read, and a new entry left without a zone, are
// noted for standard error. Empty when the user ends the program from the
// dialog ("Never mind").
std::optional<ActiveLocation> chooseLocation(console::Terminal& console, const files::TextFiles& textFiles,
                                             console::RunReport& report, int daysInCivilYear,
                                             const LocationChoice& choice = {});

}  // namespace almanac

// The ten stored locations of the file "lupar": reading the slots, the line
// of an entry, and the file's lines after a new entry.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/files.h"
#include "files/text_files.h"
#include "locations/clock_settings.h"
#include "locations/place.h"

namespace almanac {

struct LocationRecord {
    std::string location;  // empty: the slot is free
    std::string enterer;
    float latitude = 0.0f;          // degrees, + north, - south; 0 means "never calibrated"
    std::int16_t differential = 0;  // minutes added to every computed sunset
    friend bool operator==(const LocationRecord&, const LocationRecord&) = default;
};

inline constexpr int locationSlots = 10;

// Slots 1 to 10.
struct LocationTable {
    std::array<LocationRecord, locationSlots> slots;
    // For a slot whose line cannot be read, why ("lupar line 3: ..."); such a
    // slot is free, and its line is kept as it is when another slot is stored.
    std::array<std::string, locationSlots> unreadable;
    LocationRecord& slot(int number) { return slots.at(static_cast<std::size_t>(number - 1)); }
    const LocationRecord& slot(int number) const { return slots.at(static_cast<std::size_t>(number - 1)); }
    const std::string& whyUnreadable(int number) const { return unreadable.at(static_cast<std::size_t>(number - 1)); }
    // The reasons for the standard error: the first five, then a count of the rest.
    std::vector<std::string> problems() const;
    friend bool operator==(const LocationTable&, const LocationTable&) = default;
};

// The place of a filled slot, with its settings.
Place storedPlace(int slot, const LocationRecord& record, ClockSettings clock);

inline constexpr std::string_view locationsFileName = "lupar";

// The ten slots of the file's bytes, a line each (CR LF, CR or LF ends a
// line), four items a line: location, enterer, latitude, differential. A
// line that cannot be read (missing, short, a number that is none, a
// latitude too large for single precision, a differential outside 16 bits)
// leaves its slot free and says why; the other slots are read all the same.
LocationTable readLocations(std::string_view bytes);
LocationTable loadLocations(const std::filesystem::path& file);  // "lupar"; missing: error 53

// The ten lines of the file, without their CR LF; each reads back as it was
// written. Texts stand in double quotes, except one holding a double quote
// (only a hand-edited file has one, in an item without quotes): it is
// written without quotes, as it was read. Where that would not read back
// (a comma, blanks at an end) its double quotes become apostrophes.
std::string locationLine(const LocationRecord& record);
// The file's ten lines after storing `record` in `slot`, from the lines
// read now (`bytes`): the other slots' lines as they read, normalised, an
// unreadable line as it is.
std::vector<std::string> linesWithSlot(std::string_view bytes, int slot, const LocationRecord& record);

// A typed location or enterer name as it is kept: its first 15 characters,
// double quotes replaced by apostrophes (the file has no escape for them).
std::string enteredName(std::string_view typed);

// Whether a differential can be stored as a 16-bit whole number of minutes.
bool fitsDifferential(float differential);

}  // namespace almanac

// The clock settings of the stored locations (zone, candle minutes, havdala
// rule), kept in the file "luset" beside "lupar", which keeps its own format.
//
// One line per stored entry, CR LF, ended like "lupar":
//   <slot> <zone or -> <candle minutes> <havdala rule> <the slot's lupar line>
//   1 Asia/Jerusalem 40 7.085deg "Jerusalem","NOAA table",31.78,-22
// The havdala rule is "<degrees>deg" (the sun that far below the horizon,
// plus a minute) or "<minutes>min" (after sunset). A line counts only while
// its copy of the "lupar" line matches the slot: a slot changed without it
// (a hand edit) has no settings, and a slot may have a line for its old and
// one for its new entry while a store is under way. Lines starting with "#"
// are comments.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/failure.h"
#include "files/text_files.h"
#include "locations/clock_settings.h"
#include "locations/location_records.h"

namespace almanac {

inline constexpr std::string_view clockSettingsFileName = "luset";

struct SlotClocks {
    std::array<std::optional<ClockSettings>, locationSlots> slots;  // slot 1 at index 0
    // "luset line 3: ...", for the first five lines that cannot be read, then
    // the count of the rest.
    std::vector<std::string> problems;
    bool fileRead = false;                         // a file was found and read
    std::array<bool, locationSlots> unreadable{};  // a line of the slot's own cannot be read
    const std::optional<ClockSettings>& slot(int number) const {
        return slots.at(static_cast<std::size_t>(number - 1));
    }
    // What to note when the filled slot is used without settings: a file was
    // read, but it has no line for the slot's entry as lupar holds it now (a
    // hand edit of lupar, an entry stored before its settings were). Empty
    // when it has them, or its line was reported as unreadable, or the run's
    // options set every stored setting aside.
    std::string missingFor(int slot, const ClockOptions& options) const;
};

// The settings of the slots from the file's text. Zone names are checked
// against the tz database in `zoneFolder`.
SlotClocks readClockSettings(std::string_view text, const LocationTable& table,
                             const std::filesystem::path& zoneFolder);

// The line of one slot, without its CR LF.
std::string clockSettingsLine(int slot, const ClockSettings& settings, const LocationRecord& record);

// The file's text with the line of `slot` put before its old lines (or
// added at the end), every line kept as it was, even one that cannot be
// read: written before lupar, so that the slot has its settings whichever
// of its lupar lines is on disk.
std::string withSlotSettings(std::string_view text, int slot, const ClockSettings& settings,
                             const LocationRecord& record);
// The file's text without the lines of `slot` but the first that holds
// `luparLine`, the slot's line in lupar. Every other line is kept as it was.
std::string withoutStaleSettings(std::string_view text, int slot, std::string_view luparLine);

// The file in the folder of the "lupar" in use (`lupar`, as the file places
// found it): there, or copied there from the installed one on first use when
// that folder is the per-user one. Empty when there is none.
std::filesystem::path clockSettingsFile(const files::FilePlaces& places, const std::filesystem::path& lupar);
SlotClocks loadClockSettings(const files::FilePlaces& places, const std::filesystem::path& lupar,
                             const LocationTable& table);
// The stored locations and their settings as one run reads them: both
// files under a shared lock, so that no store is seen half done.
struct StoredLocations {
    LocationTable table;
    SlotClocks clocks;
    // What cannot be read in either file, for the standard error.
    std::vector<std::string> problems() const;
};
StoredLocations loadStoredLocations(const files::FilePlaces& places, const std::filesystem::path& lupar);

// Stores a new entry of a slot with its settings. Both files are read again
// under a lock on their folder, so that runs storing at the same moment
// keep each other's entries, and only this slot changes. The settings line
// goes in first, lupar next, and the slot's old settings line goes last, so
// that a run ended at any moment leaves the slot with its old entry and
// settings or with the new ones. Temporaries that killed runs left there an
// hour ago or more are removed first. Each file's failure is returned: a
// luset that cannot be read or written leaves lupar still to be written, a
// lupar that cannot be read leaves both files as they are.
struct StoreFailures {
    std::optional<files::Failure> locations;  // lupar
    std::optional<files::Failure> settings;   // luset
};
StoreFailures storeLocation(const files::TextFiles& textFiles, int slot, const LocationRecord& record,
                            const ClockSettings& settings);

// The lock file beside lupar that stores of locations take.
inline constexpr std::string_view locationsLockName = ".lupar.lock";

}  // namespace almanac

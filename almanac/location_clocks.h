// The clock settings of the stored locations (zone, candle minutes, havdala
// rule), kept in the file "luset" beside "lupar", which keeps its own format.
//
// One line per slot that has settings, CR LF, ended like "lupar":
//   <slot> <zone or -> <candle minutes> <havdala rule> <the slot's lupar line>
//   1 Asia/Jerusalem 40 7.085deg "Jerusalem","NOAA table",31.78,-22
// The havdala rule is "<degrees>deg" (the sun that far below the horizon,
// plus a minute) or "<minutes>min" (after sunset). A line counts only while
// its copy of the "lupar" line matches the slot: a slot changed without it
// (a hand edit, a crash between the two writes) has no settings. Lines
// starting with "#" are comments.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/clock_settings.h"
#include "almanac/location_records.h"
#include "console/console.h"

namespace almanac {

inline constexpr std::string_view clockSettingsFileName = "luset";

struct SlotClocks {
    std::array<std::optional<ClockSettings>, locationSlots> slots;  // slot 1 at index 0
    std::vector<std::string> problems;  // "luset line 3: ...", one for each line that cannot be read
    const std::optional<ClockSettings>& slot(int number) const { return slots.at(static_cast<std::size_t>(number - 1)); }
};

// The settings of the slots from the file's text. Zone names are checked
// against the tz database in `zoneFolder`.
SlotClocks readClockSettings(std::string_view text, const LocationTable& table, const std::filesystem::path& zoneFolder);

// The line of one slot, without its CR LF.
std::string clockSettingsLine(int slot, const ClockSettings& settings, const LocationRecord& record);

// The file's text with the line of `slot` put in place of its old lines (or
// added), every other line kept as it was, even one that cannot be read. With
// the default settings and no zone the slot's lines are only removed.
std::string withSlotSettings(std::string_view text, int slot, const ClockSettings& settings,
                             const LocationRecord& record);

// The file in the folder of the "lupar" in use (`lupar`, as the file places
// found it): there, or copied there from the installed one on first use when
// that folder is the per-user one. Empty when there is none.
std::filesystem::path clockSettingsFile(const files::FilePlaces& places, const std::filesystem::path& lupar);
SlotClocks loadClockSettings(const files::FilePlaces& places, const std::filesystem::path& lupar,
                             const LocationTable& table);
// Rewrites the file beside the "lupar" just written, with slot's line changed.
void saveClockSettings(const files::TextFiles& console, int slot, const ClockSettings& settings,
                       const LocationRecord& record);

}  // namespace almanac

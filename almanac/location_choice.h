// The selection step of the almanac's dialog: the list of the stored
// locations, the choice of one for the run, and the new-entry dialog for a
// slot, whose entry is then stored.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/console.h"
#include "files/text_files.h"
#include "locations/clock_settings.h"
#include "locations/location_records.h"

namespace almanac {

// The list header and the ten rows.
void listLocations(console::Terminal& console, const LocationTable& table);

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
std::optional<Place> chooseLocation(console::Terminal& console, const files::TextFiles& textFiles,
                                    console::RunReport& report, int daysInCivilYear, const LocationChoice& choice = {});

}  // namespace almanac

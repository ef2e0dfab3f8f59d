/*
 * Builds the shipped "lupar" bytes by running the real entry dialog on an in-memory console. It
 * first writes a file of free slots, then queues each shipped location's typed answers and calls
 * chooseLocation once per location, and finally reads the file back.
 */
#include "shipped_locations.h"

#include "almanac/location_choice.h"
#include "locations/location_records.h"
#include "memory_console.h"

namespace almanac::shipped {

std::string calibratedLocationsFile() {
    console::MemoryConsole mc;
    std::string freeSlots;
    for (int slot = 1; slot <= locationSlots; ++slot) freeSlots += "\"\",\"\",0,0\r\n";
    mc.writeFile(locationsFileName, freeSlots + '\x1A');
    for (const auto& place : locations) {
        // Slot, name, enterer, latitude, September 23, and "correct" at the check dates.
        mc.type(std::to_string(place.slot) + "\r" + std::string(place.name) + "\ry" + std::string(enterer) + "\ry" +
                std::string(place.latitude) + "\r" + std::string(place.september23) + "\r1");
        chooseLocation(mc.console(), mc.console(), mc.console(), 365);
    }
    return mc.readFile(locationsFileName);
}

}  // namespace almanac::shipped

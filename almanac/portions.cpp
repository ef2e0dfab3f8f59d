/*
 * Picks a year type's portion row from the edition and decides which Sabbaths show their portion.
 */
#include "almanac/portions.h"

#include <algorithm>

namespace almanac {

PortionList loadPortionRow(int yearType, const Edition& edition) {
    return PortionList{edition.portionRows[static_cast<std::size_t>(yearType)], 1};
}

bool showsWeeklyPortion(const DayEvents& sabbath, const Edition& edition) {
    if (sabbath.first == Event::none) return true;
    const auto& festivals = edition.festivalFirstNames;
    // Only the first event is checked: the portion shows unless that event is one of the edition's
    // festival first names.
    return std::find(festivals.begin(), festivals.end(), sabbath.first) == festivals.end();
}

}  // namespace almanac

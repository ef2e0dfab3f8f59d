#include "almanac/portions.h"

#include <algorithm>

#include "almanac/day_table.h"

namespace almanac {

PortionList loadPortionRow(int yearType, const Edition& edition) {
    return PortionList{edition.portionRows[static_cast<std::size_t>(yearType)], 1};
}

bool showsWeeklyPortion(int sabbathCode, const Edition& edition) {
    const int own = sabbathCode - sabbathFlag;
    if (own == 0) return true;
    const auto& festivals = edition.festivalFirstNames;
    return std::find(festivals.begin(), festivals.end(), static_cast<Event>(firstNameOf(own))) == festivals.end();
}

}  // namespace almanac

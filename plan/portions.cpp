/*
 * Turns an edition's stored portion rows into a list read Sabbath by Sabbath, renders one reading
 * as the edition's text lines, and decides whether a Sabbath shows its portion at all.
 */
#include "plan/portions.h"

#include <algorithm>

namespace almanac {

PortionList loadPortionRow(int yearType, const Edition& edition) {
    // Starting the counter at 1 makes the first take() return entry 0 of the year type's row.
    return PortionList{edition.portionRows[static_cast<std::size_t>(yearType)], 1};
}

ReadingTexts readingTexts(const PortionReading& reading, const Edition& edition) {
    const auto name = [&](Portion portion) {
        return std::string(edition.portionNames[static_cast<std::size_t>(portion)]);
    };
    ReadingTexts texts;
    const Portion portion = reading.portion;
    // A joined reading of tazria gives "TAZRIA &" and "METZORA" as two lines, or else the single
    // line "METZORA-TAZRIA", the next portion first.
    if (!reading.joinedWithNext)
        texts.portion = {name(portion)};
    else if (edition.joinedPortions == JoinedPortions::ampersandTwoLines)
        texts.portion = {name(portion) + " &", name(next(portion))};
    else
        texts.portion = {name(next(portion)) + "-" + name(portion)};
    if (reading.specialSabbath != SpecialSabbath::ordinary)
        texts.special = std::string(edition.specialSabbathOpen) +
                        std::string(edition.specialSabbathNames[static_cast<std::size_t>(reading.specialSabbath)]) +
                        std::string(edition.specialSabbathClose);
    return texts;
}

bool showsWeeklyPortion(const DayEvents& sabbath, const Edition& edition) {
    // Only a first name found among the edition's festival names hides the portion; the second
    // name is never checked.
    if (sabbath.first == Event::none) return true;
    const auto& festivals = edition.festivalFirstNames;
    return std::find(festivals.begin(), festivals.end(), sabbath.first) == festivals.end();
}

}  // namespace almanac

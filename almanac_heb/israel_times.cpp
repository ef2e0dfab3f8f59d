#include "almanac_heb/israel_times.h"

#include "almanac/sun_times.h"

namespace almanac_heb {

namespace {

bool isMarkLine(std::string_view line, std::string_view englishMark) {
    return line.starts_with(englishMark) && line.substr(englishMark.size()).starts_with(" = ");
}

}  // namespace

std::string israelTimeText(std::string_view englishText, std::string_view englishMark, std::string_view mark) {
    if (englishText.empty() || !englishText.starts_with(englishMark)) return std::string(englishText);
    std::string_view time = englishText.substr(englishMark.size());
    while (time.starts_with(' ')) time.remove_prefix(1);
    return std::string(time) + " " + std::string(mark);
}

std::string IsraelTimeTexts::candleLightingTime(int slot) const {
    return israelTimeText(source_.candleLightingTime(slot), almanac::candleLightingMarker, candleLightingMark);
}

std::string IsraelTimeTexts::havdalaTime(int slot) const {
    return israelTimeText(source_.havdalaTime(slot), almanac::havdalaMarker, havdalaMark);
}

std::vector<std::string> IsraelTimeTexts::legendLines(int civilMonth) const {
    std::vector<std::string> lines = source_.legendLines(civilMonth);
    const almanac::ActiveLocation& place = source_.location();
    for (std::string& line : lines) {
        if (isMarkLine(line, almanac::candleLightingMarker))
            line = candleLightingLegend;
        else if (isMarkLine(line, almanac::havdalaMarker))
            line = havdalaLegend;
        else if (line.starts_with("Times computed for "))
            line = place.enterer + std::string(legendEnteredBy) + place.location + std::string(legendComputedFor);
    }
    return lines;
}

}  // namespace almanac_heb

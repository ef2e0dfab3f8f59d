/*
 * Adapts the English time texts and legend lines of a stored or solar times source to the Israel
 * edition. Each time has its English leading marker removed and a Hebrew mark appended after it.
 * Known English legend lines are swapped for Hebrew ones whose parts are joined in visual order.
 * `IsraelTimeTexts` keeps the source, its clock settings and a place line built at construction,
 * which always replaces the last legend line.
 */
#include "almanac_heb/israel_times.h"

#include "times/sun_times.h"

namespace almanac_heb {

namespace {

// True only when the mark is followed at once by " = "; for example, "X = text" matches the mark
// "X", but "Xa = text" does not.
bool isMarkLine(std::string_view line, std::string_view englishMark) {
    return line.starts_with(englishMark) && line.substr(englishMark.size()).starts_with(" = ");
}

// A value between the parts of a line in visual order: the end of the
// sentence on the left, its start on the right.
std::string between(std::string_view left, std::string_view value, std::string_view right) {
    // The pieces are joined left to right, so read right to left the `right` part comes first.
    return std::string(left) + std::string(value) + std::string(right);
}

std::string storedClosingLine(const almanac::Place& place) {
    // Without a calibration, the line starts directly with `legendEnteredBy`.
    const std::string enterer = place.calibration ? place.calibration->enterer : std::string();
    return enterer + std::string(legendEnteredBy) + place.name + std::string(legendComputedFor);
}

std::string sunClosingLine(const almanac::SolarCandleTimes& times) {
    const almanac::Place& place = times.place();
    std::string line;
    // With no zone set, the line first states the standard time derived from the coordinates.
    if (place.clock.zone.empty())
        line = almanac::standardTimeText(place.coordinates()) + std::string(legendStandardTimeIn);
    const std::string coordinates = almanac::coordinatesText(place.coordinates());
    // When the place name is just its coordinates, they are written once rather than twice.
    if (times.placeName() == coordinates) return line + coordinates + std::string(legendSunComputedFor);
    return line + "(" + coordinates + ") " + times.placeName() + std::string(legendSunComputedFor);
}

}  // namespace

std::string clockTimesLegend(const almanac::ClockSettings& clock, bool keepsSummerTime) {
    return between(keepsSummerTime ? clockTimesSummer : clockTimesNoSummer, clock.zone, clockTimesOf);
}

std::string candleMinutesLegend(int minutes) {
    return between(candleMinutesBefore, std::to_string(minutes), candleMinutesLit);
}

std::string havdalaRuleLegend(const almanac::HavdalaRule& rule) {
    if (rule.minutes) return between(havdalaMinutesAfter, std::to_string(*rule.minutes), havdalaAt);
    return between(havdalaDegreesBelow, almanac::degreesText(rule.degrees), havdalaWhenTheSun);
}

// Text without the English mark, including empty text, is returned unchanged; otherwise the mark
// and the blanks after it are removed and the Hebrew mark follows the time.
std::string israelTimeText(std::string_view englishText, std::string_view englishMark, std::string_view mark) {
    if (englishText.empty() || !englishText.starts_with(englishMark)) return std::string(englishText);
    std::string_view time = englishText.substr(englishMark.size());
    while (time.starts_with(' ')) time.remove_prefix(1);
    // A marked time ("11:27a") leaves out the blank where the cell has no room.
    const std::string_view blank = time.size() + 1 + mark.size() > almanac::timeTextWidth ? "" : " ";
    return std::string(time) + std::string(blank) + std::string(mark);
}

IsraelTimeTexts::IsraelTimeTexts(const almanac::CandleTimes& source)
    : source_(source), clock_(source.place().clock), closingLine_(storedClosingLine(source.place())) {}

IsraelTimeTexts::IsraelTimeTexts(const almanac::SolarCandleTimes& source)
    : source_(source), clock_(source.place().clock), closingLine_(sunClosingLine(source)) {}

std::string IsraelTimeTexts::candleLightingTime(int slot) const {
    return israelTimeText(source_.candleLightingTime(slot), almanac::candleLightingMarker, candleLightingMark);
}

std::string IsraelTimeTexts::havdalaTime(int slot) const {
    return israelTimeText(source_.havdalaTime(slot), almanac::havdalaMarker, havdalaMark);
}

std::string IsraelTimeTexts::fastEndsTime(int slot) const {
    const std::string english = source_.fastEndsTime(slot);
    if (english.empty()) return english;
    // The marker and the one character after it are cut off without testing the prefix; the Hebrew
    // mark follows after a blank.
    return english.substr(almanac::fastEndsMarker.size() + 1) + " " + std::string(fastEndsMark);
}

std::string IsraelTimeTexts::clockMarkLine(almanac::ClockMark mark) const {
    // Any mark other than `morning` gets the next-day legend.
    return std::string(mark == almanac::ClockMark::morning ? morningLegend : nextDayLegend);
}

std::vector<std::string> IsraelTimeTexts::legendLines(int civilMonth) const {
    std::vector<std::string> lines = source_.legendLines(civilMonth);
    // With no legend lines there is nothing to translate, and no place line is added.
    if (lines.empty()) return lines;
    // The English lines the source writes for its settings, each with its
    // Hebrew; the last line names the place.
    const std::pair<std::string, std::string> translated[] = {
        {almanac::clockTimesLine(clock_, true), clockTimesLegend(clock_, true)},
        {almanac::clockTimesLine(clock_, false), clockTimesLegend(clock_, false)},
        {std::string(almanac::daylightSavingLine), std::string(daylightSavingLegend)},
        {almanac::candleMinutesLine(clock_.candleMinutes), candleMinutesLegend(clock_.candleMinutes)},
        {almanac::havdalaRuleLine(clock_.havdala), havdalaRuleLegend(clock_.havdala)},
    };
    // Mark lines are matched by prefix, the settings lines by whole text. Both the summer and
    // no-summer clock lines are listed since the source may write either. A line matching nothing
    // stays in English.
    for (std::string& line : lines) {
        if (isMarkLine(line, almanac::candleLightingMarker))
            line = candleLightingLegend;
        else if (isMarkLine(line, almanac::havdalaMarker))
            line = havdalaLegend;
        else if (isMarkLine(line, almanac::noSunTime))
            line = noSunLegend;
        else
            for (const auto& [english, hebrew] : translated)
                if (line == english) line = hebrew;
    }
    // Replaced whatever the source wrote last, so the place line is always in Hebrew.
    lines.back() = closingLine_;
    return lines;
}

}  // namespace almanac_heb

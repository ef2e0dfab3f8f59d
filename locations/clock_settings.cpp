/*
 * Parses and writes the settings behind a location's times: candle minutes, havdala minutes and
 * havdala degrees read from typed text and checked against the header's limits; a havdala rule
 * written and read back as "<degrees>deg" or "<minutes>min"; the run's options laid over the
 * stored settings; and the legend lines printed under a page. Each reader returns nothing rather
 * than a partial value, and the caller then reports or falls back.
 */
#include "locations/clock_settings.h"

#include <array>
#include <charconv>
#include <cmath>

#include "zones/clock_zone.h"

namespace almanac {

namespace {

template <typename Number>
std::optional<Number> numberFrom(std::string_view text) {
    Number value{};
    const auto* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so the text counts only when all of
    // it is read: "40x" leaves `at` before the end and is refused, as are "", " 5" and "+5", which
    // from_chars does not take.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<int> wholeIn(std::string_view text, int most) {
    const auto value = numberFrom<int>(text);
    // The bound `most` is inclusive: with 120, "120" is kept and "121" refused.
    if (!value || *value < 0 || *value > most) return std::nullopt;
    return value;
}

constexpr std::string_view degreesUnit = "deg";
constexpr std::string_view minutesUnit = "min";

}  // namespace

std::optional<int> candleMinutesFrom(std::string_view text) { return wholeIn(text, mostCandleMinutes); }

std::optional<int> havdalaMinutesFrom(std::string_view text) { return wholeIn(text, mostHavdalaMinutes); }

std::optional<float> havdalaDegreesFrom(std::string_view text) {
    const auto value = numberFrom<float>(text);
    // from_chars reads "inf" and "nan" as floats, and a NaN would pass both range comparisons
    // because they are false for it, so the finite check must come first.
    if (!value || !std::isfinite(*value) || *value < 0.0f || *value > mostHavdalaDepression) return std::nullopt;
    return value;
}

std::string degreesText(float degrees) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), degrees);
    // to_chars without a precision writes the shortest text that reads back as the same float; 32
    // characters hold any float in that form.
    return std::string(buffer.data(), result.ptr);
}

std::string havdalaRuleText(const HavdalaRule& rule) {
    if (rule.minutes) return std::to_string(*rule.minutes) + std::string(minutesUnit);
    return degreesText(rule.degrees) + std::string(degreesUnit);
}

std::optional<HavdalaRule> havdalaRuleFrom(std::string_view text) {
    if (text.ends_with(minutesUnit)) {
        // "72min" leaves "72", read as 72 minutes; the degrees keep their default, so the rule
        // read back compares equal to one built with minutes only.
        const auto minutes = havdalaMinutesFrom(text.substr(0, text.size() - minutesUnit.size()));
        if (!minutes) return std::nullopt;
        return HavdalaRule{defaultHavdalaDepression, minutes};
    }
    if (text.ends_with(degreesUnit)) {
        const auto degrees = havdalaDegreesFrom(text.substr(0, text.size() - degreesUnit.size()));
        if (!degrees) return std::nullopt;
        return HavdalaRule{*degrees, std::nullopt};
    }
    return std::nullopt;
}

ClockSettings ClockOptions::over(ClockSettings stored) const {
    // --zone none sets the stored settings aside: the times as printed before zones.
    if (zone && zone->empty()) stored = ClockSettings{};
    // After --zone none this sets the zone to "", and a given candle minutes or havdala rule still
    // replaces the defaults just restored.
    if (zone) stored.zone = *zone;
    if (candleMinutes) stored.candleMinutes = *candleMinutes;
    if (havdala) stored.havdala = *havdala;
    return stored;
}

std::optional<std::string> clockZoneFrom(std::string_view value, const std::filesystem::path& zoneFolder) {
    // The word "none" becomes the empty zone, which the settings take as standard time.
    if (value == "none") return "";
    if (zoneFile(value, zoneFolder).empty()) return std::nullopt;
    return std::string(value);
}

std::string clockTimesLine(const ClockSettings& settings, bool keepsSummerTime) {
    return "Clock times for " + settings.zone +
           (keepsSummerTime ? ", summer time included" : ", which keeps no summer time");
}

std::string candleMinutesLine(int minutes) {
    return "Candles lit " + std::to_string(minutes) + " minutes before sunset";
}

std::string havdalaRuleLine(const HavdalaRule& rule) {
    if (rule.minutes) return "Havdala " + std::to_string(*rule.minutes) + " minutes after sunset";
    return "Havdala when the sun is " + degreesText(rule.degrees) + " degrees below the horizon, plus a minute";
}

}  // namespace almanac

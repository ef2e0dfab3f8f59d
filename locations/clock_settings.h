// What the times of a location are: its time zone, its candle minutes and
// its havdala rule, with their defaults, limits and written forms (as an
// option's value and in the settings file beside "lupar").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace almanac {

inline constexpr int defaultCandleMinutes = 18;
inline constexpr float defaultHavdalaDepression = 7.085f;  // degrees below the horizon
inline constexpr int mostCandleMinutes = 120;
inline constexpr float mostHavdalaDepression = 20.0f;
inline constexpr int mostHavdalaMinutes = 180;

// Havdala at the sun `degrees` below the horizon, plus a minute; or, with
// minutes set, that many minutes after sunset.
struct HavdalaRule {
    float degrees = defaultHavdalaDepression;
    std::optional<int> minutes;
    bool isDefault() const { return !minutes && degrees == defaultHavdalaDepression; }
    friend bool operator==(const HavdalaRule&, const HavdalaRule&) = default;
};

struct ClockSettings {
    // An IANA zone name; empty: the times are standard time, with the
    // month-rule line about daylight saving.
    std::string zone;
    int candleMinutes = defaultCandleMinutes;
    HavdalaRule havdala;
    friend bool operator==(const ClockSettings&, const ClockSettings&) = default;
};

// The settings given for one run on the command line, over those stored for
// the location; a new entry stores them.
struct ClockOptions {
    // "" for --zone none: the stored zone, candle minutes and havdala rule
    // are all set aside (standard time, 18 minutes, 7.085 degrees, as
    // printed before zones), the other options still apply.
    std::optional<std::string> zone;
    std::optional<int> candleMinutes;
    std::optional<HavdalaRule> havdala;
    ClockSettings over(ClockSettings stored) const;
};

// The zone of --zone: "" for none, the name when the tz database in
// `zoneFolder` has it; nothing for an unknown zone.
std::optional<std::string> clockZoneFrom(std::string_view value, const std::filesystem::path& zoneFolder);

// The values as typed, checked against their ranges; nothing when the text
// is no such value. Minutes are whole numbers.
std::optional<int> candleMinutesFrom(std::string_view text);     // 0..120
std::optional<float> havdalaDegreesFrom(std::string_view text);  // 0..20
std::optional<int> havdalaMinutesFrom(std::string_view text);    // 0..180

// The shortest text of a number of degrees that reads back the same ("7.085", "8.5").
std::string degreesText(float degrees);

// The havdala rule in the settings file: "7.085deg" or "72min".
std::string havdalaRuleText(const HavdalaRule& rule);
std::optional<HavdalaRule> havdalaRuleFrom(std::string_view text);

// The legend lines that say what the times are, under each printed page:
// for a zone "Clock times for <zone>, summer time included" (or, for a zone
// that keeps none in the year, "..., which keeps no summer time"); then, where
// they differ from the defaults, the candle minutes and the havdala rule.
// Without a zone the first line is left to the caller (the month rule).
std::string clockTimesLine(const ClockSettings& settings, bool keepsSummerTime = true);
std::string candleMinutesLine(int minutes);
std::string havdalaRuleLine(const HavdalaRule& rule);

}  // namespace almanac

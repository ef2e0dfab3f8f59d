#include "times/time_texts.h"

#include "times/sun_times.h"

#include "zones/clock_zone.h"

namespace almanac {

std::optional<std::vector<std::chrono::sys_seconds>> utcInstants(const TimesClock& clock,
                                                                 std::span<const std::chrono::sys_seconds> local) {
    std::vector<std::chrono::seconds> offsets;
    if (!clock.zone.empty()) {
        auto file = knownZoneFile(clock.zone);
        const ClockZone::InForce inForce(file);  // one reading of the zone for both queries
        const ClockZone zone(std::move(file));
        // The offset at the local time read as UTC, then at the instant that
        // gives: the second is right unless the clocks change within the
        // difference, which candle times never straddle.
        offsets = zone.offsetsAt(local);
        std::vector<std::chrono::sys_seconds> guess;
        for (std::size_t i = 0; i < local.size(); ++i) guess.push_back(local[i] - offsets[i]);
        offsets = zone.offsetsAt(guess);
    } else if (clock.utcOffsetMinutes) {
        offsets.assign(local.size(), std::chrono::minutes(*clock.utcOffsetMinutes));
    } else {
        return std::nullopt;
    }
    std::vector<std::chrono::sys_seconds> utc;
    for (std::size_t i = 0; i < local.size(); ++i) utc.push_back(local[i] - offsets[i]);
    return utc;
}

std::optional<std::vector<std::chrono::seconds>> clockOffsets(const TimesClock& clock,
                                                              std::span<const std::chrono::sys_seconds> utc) {
    if (!clock.zone.empty()) {
        auto file = knownZoneFile(clock.zone);
        const ClockZone::InForce inForce(file);
        return ClockZone(std::move(file)).offsetsAt(utc);
    }
    if (!clock.utcOffsetMinutes) return std::nullopt;
    return std::vector<std::chrono::seconds>(utc.size(), std::chrono::minutes(*clock.utcOffsetMinutes));
}

std::string TimeTexts::fastEndsTime(int slot) const {
    const std::optional<int> minutes = fastEndsMinutesAt(slot);
    if (!minutes || clockMarkOf(*minutes) != ClockMark::none) return {};
    return std::string(fastEndsMarker) + " " + formatClockTime(*minutes);
}

}  // namespace almanac

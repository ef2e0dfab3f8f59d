// Time zones of the system's tz database (IANA names such as
// "America/New_York"), read through the C library: which names exist, the
// summer time a zone keeps at a moment, and the machine's own zone.
//
// The queries set TZ for the length of one call and put it back: the
// programs are single-threaded and use local time nowhere else. Zone files
// are read only when a query is made.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace almanac {

// The tz database: TZDIR when it is an absolute path, else /usr/share/zoneinfo.
std::filesystem::path zoneFolder();

// The file of a zone name: relative, without "." or ".." parts, naming a
// regular file below `folder` that begins with "TZif". Empty otherwise (the C
// library would silently take an unknown name for UTC).
std::filesystem::path zoneFile(std::string_view name, const std::filesystem::path& folder);

// Seconds since 1970-01-01 00:00 UTC.
using UtcSeconds = std::int64_t;

// One zone, by the path of its file.
class ClockZone {
public:
    explicit ClockZone(std::filesystem::path file) : file_(std::move(file)) {}

    // The zone's offset from UTC, in seconds east, in force at that instant.
    long utcOffset(UtcSeconds instant) const;

    // The minutes the clock stands ahead of the zone's standard time at that
    // instant. The standard offset around the instant is the least offset in
    // force at it or at any 30-day step up to half a year before or after:
    // so summer time is counted alike in zones that keep it in the northern
    // or southern summer, and in those whose files mark winter time as the
    // exception (Dublin). A zone that moves its standard time for good is
    // taken, for the half year before the move, at the lesser of the two.
    // 0 in zones without summer time.
    int summerMinutes(UtcSeconds instant) const;

    // The same for a moment given as the zone's standard time: `minutesAfterNoon`
    // after 12:00 of `date` (as the candle times count). This is how the
    // printed times become clock times: standard time plus summer minutes.
    int summerMinutesAtStandardTime(std::chrono::sys_days date, int minutesAfterNoon) const;

    // The standard offset around an instant, in seconds east.
    long standardOffset(UtcSeconds instant) const;

private:
    std::filesystem::path file_;
};

// What the machine's environment says about its own zone.
struct MachineZoneSources {
    std::optional<std::string> tz;        // the TZ variable
    std::filesystem::path localtime;      // normally /etc/localtime
    std::filesystem::path folder;         // the tz database
};

// The machine's zone name: TZ (a leading ":" dropped) when it names a zone,
// else the zone /etc/localtime links to (a path ending ".../zoneinfo/NAME").
// Empty when it cannot be told, or when it is UTC (no zone worth storing:
// servers and containers often run on UTC).
std::optional<std::string> machineZone(const MachineZoneSources& sources);
MachineZoneSources machineZoneSourcesOfThisProcess();

}  // namespace almanac

// Time zones of the system's tz database (IANA names such as
// "America/New_York"), read through the C library: which names exist, the
// summer time a zone keeps at a moment, and the machine's own zone.
//
// The queries set TZ for the length of one call (or of a ClockZone::InForce
// around several) and put it back: the programs are single-threaded and use
// local time nowhere else. Zone files are read only when a query is made.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace almanac {

// The tz database: TZDIR when it is an absolute path, else /usr/share/zoneinfo.
std::filesystem::path zoneFolder();

// The file of a zone name: relative, without "." or ".." parts, naming a
// regular file below `folder` that begins with "TZif". Empty otherwise (the C
// library would silently take an unknown name for UTC).
std::filesystem::path zoneFile(std::string_view name, const std::filesystem::path& folder);

// The file of a zone the times are asked in, from the tz database of
// zoneFolder(); throws std::invalid_argument ("unknown time zone NAME") for a
// name that names none.
std::filesystem::path knownZoneFile(std::string_view name);

// One zone, by the path of its file.
class ClockZone {
public:
    explicit ClockZone(std::filesystem::path file) : file_(std::move(file)) {}

    // The minutes the clock stands ahead of the zone's standard time at a
    // moment given as standard time: `minutesAfterNoon` after 12:00 of
    // `date` (as the candle times count). The standard offset around a date
    // is the least offset in force at its noon or at any 30-day step up to
    // half a year before or after: so summer time is counted alike in zones
    // that keep it in the northern or southern summer, and in those whose
    // files mark winter time as the exception (Dublin). A zone that moves
    // its standard time for good is taken, for the half year before the
    // move, at the lesser of the two. 0 in zones without summer time. This
    // is how the printed times become clock times: standard time plus
    // summer minutes.
    int summerMinutesAtStandardTime(std::chrono::sys_days date, int minutesAfterNoon) const;
    struct StandardMoment {
        std::chrono::sys_days date;
        int minutesAfterNoon = 0;
    };
    // Many at once, reading the zone file once.
    std::vector<int> summerMinutesAtStandardTimes(std::span<const StandardMoment> moments) const;

    // The clock's offset from UTC at each instant, to the second (local mean
    // times have seconds), reading the zone file once.
    std::vector<std::chrono::seconds> offsetsAt(std::span<const std::chrono::sys_seconds> instants) const;

    // Whether the zone's offset changes between the two dates (looked at
    // every week from the first).
    bool changesClocks(std::chrono::sys_days from, std::chrono::sys_days to) const;

    // The zone set in TZ while the object lives, the old value put back
    // after; queries made meanwhile find it in force and read its file once
    // between them.
    class InForce {
    public:
        explicit InForce(const std::filesystem::path& file);
        ~InForce();
        InForce(const InForce&) = delete;
        InForce& operator=(const InForce&) = delete;

    private:
        std::optional<std::string> old_;
        bool set_ = false;  // false when the zone was in force already
    };

private:
    std::filesystem::path file_;
};

// What the machine's environment says about its own zone.
struct MachineZoneSources {
    std::optional<std::string> tz;    // the TZ variable
    std::filesystem::path localtime;  // normally /etc/localtime
    std::filesystem::path folder;     // the tz database
};

// The machine's zone name: TZ (a leading ":" dropped) when it names a zone,
// else the zone /etc/localtime links to (a path ending ".../zoneinfo/NAME").
// Empty when it cannot be told, or when it is UTC (no zone worth storing:
// servers and containers often run on UTC).
std::optional<std::string> machineZone(const MachineZoneSources& sources);
MachineZoneSources machineZoneSourcesOfThisProcess();

}  // namespace almanac

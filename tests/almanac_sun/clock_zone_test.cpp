// Zones of the tz database: which names count, the summer minutes a zone
// keeps at a moment, and the machine's own zone. Reads the system's tz
// database, never the machine's own zone settings.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "zones/clock_zone.h"

namespace almanac {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

const fs::path systemZones = "/usr/share/zoneinfo";

#define NEEDS_TZDATA() \
    if (zoneFile("America/New_York", systemZones).empty()) GTEST_SKIP() << "tzdata not installed"

// A temporary folder, removed at the end.
struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "clock-zone-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path); }
};

ClockZone zone(std::string_view name) { return ClockZone(zoneFile(name, systemZones)); }

// Summer minutes at a standard-time moment: 18:00 standard on the date.
int summerAtSix(std::string_view name, year_month_day date) {
    return zone(name).summerMinutesAtStandardTime(sys_days{date}, 6 * 60);
}

TEST(ZoneNames, OnlyRelativeNamesOfZoneFilesCount) {
    NEEDS_TZDATA();
    EXPECT_EQ(zoneFile("Asia/Jerusalem", systemZones), systemZones / "Asia/Jerusalem");
    EXPECT_FALSE(zoneFile("America/Argentina/Buenos_Aires", systemZones).empty());
    for (const std::string_view bad : {"", "Mars/Olympus", "/usr/share/zoneinfo/UTC", "../zoneinfo/UTC",
                                       "America/../UTC", "America", "America//New_York", "./UTC"})
        EXPECT_TRUE(zoneFile(bad, systemZones).empty()) << bad;

    // A file that is no zone file, in a folder of our own.
    Folder folder;
    fs::create_directories(folder.path / "Fake");
    std::ofstream(folder.path / "Fake/Zone") << "not a zone";
    fs::copy_file(systemZones / "Europe/London", folder.path / "Fake/London");
    EXPECT_TRUE(zoneFile("Fake/Zone", folder.path).empty());
    EXPECT_EQ(zoneFile("Fake/London", folder.path), folder.path / "Fake/London");
}

struct SummerCase {
    std::string_view zone;
    year_month_day date;
    int minutes;
};

// Fridays and Saturdays around the change-overs of 2026, the zones without
// summer time, a southern zone and one whose file marks winter as the
// exception.
TEST(SummerMinutes, AtTheChangeOvers) {
    NEEDS_TZDATA();
    const SummerCase cases[] = {
        // New York: clocks forward 8 March, back 1 November 2026.
        {"America/New_York", 2026y / March / 6, 0},
        {"America/New_York", 2026y / March / 13, 60},
        {"America/New_York", 2026y / April / 24, 60},
        {"America/New_York", 2026y / October / 30, 60},
        {"America/New_York", 2026y / October / 31, 60},
        {"America/New_York", 2026y / November / 6, 0},
        // London: 29 March and 25 October.
        {"Europe/London", 2026y / March / 27, 0},
        {"Europe/London", 2026y / March / 28, 0},
        {"Europe/London", 2026y / April / 3, 60},
        {"Europe/London", 2026y / October / 24, 60},
        {"Europe/London", 2026y / October / 30, 0},
        // Jerusalem moves its clocks on Friday 27 March 2026 at 2:00: that
        // Friday's candles are already summer time.
        {"Asia/Jerusalem", 2026y / March / 26, 0},
        {"Asia/Jerusalem", 2026y / March / 27, 60},
        {"Asia/Jerusalem", 2026y / March / 28, 60},
        {"Asia/Jerusalem", 2026y / October / 24, 60},
        {"Asia/Jerusalem", 2026y / October / 30, 0},
        // No summer time at all.
        {"America/Argentina/Buenos_Aires", 2026y / January / 9, 0},
        {"America/Argentina/Buenos_Aires", 2026y / July / 10, 0},
        {"Africa/Johannesburg", 2026y / January / 9, 0},
        {"Africa/Johannesburg", 2026y / July / 10, 0},
        // Sydney: summer from 5 October 2025 to 5 April 2026, again from 4 October.
        {"Australia/Sydney", 2026y / January / 9, 60},
        {"Australia/Sydney", 2026y / April / 3, 60},
        {"Australia/Sydney", 2026y / April / 10, 0},
        {"Australia/Sydney", 2026y / July / 10, 0},
        {"Australia/Sydney", 2026y / October / 9, 60},
        // Dublin's file has winter as the "daylight" exception: still an
        // hour of summer time in July and none in January.
        {"Europe/Dublin", 2026y / January / 9, 0},
        {"Europe/Dublin", 2026y / July / 10, 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(summerAtSix(c.zone, c.date), c.minutes)
            << c.zone << " " << static_cast<int>(c.date.year()) << "-" << static_cast<unsigned>(c.date.month()) << "-"
            << static_cast<unsigned>(c.date.day());
}

// The moment counts, not the date: the night of a change-over, 2:00 standard
// time, 600 minutes before noon.
TEST(SummerMinutes, TheMomentOfTheChangeCounts) {
    NEEDS_TZDATA();
    const ClockZone newYork = zone("America/New_York");
    EXPECT_EQ(newYork.summerMinutesAtStandardTime(sys_days{2026y / March / 8}, -601), 0);
    EXPECT_EQ(newYork.summerMinutesAtStandardTime(sys_days{2026y / March / 8}, -600), 60);
    const ClockZone::StandardMoment moments[] = {{sys_days{2026y / March / 7}, 360},
                                                 {sys_days{2026y / March / 8}, 360}};
    EXPECT_EQ(newYork.summerMinutesAtStandardTimes(moments), (std::vector<int>{0, 60}));
    EXPECT_FALSE(
        zone("Africa/Johannesburg").changesClocks(sys_days{2026y / January / 1}, sys_days{2026y / December / 31}));
    EXPECT_TRUE(newYork.changesClocks(sys_days{2026y / January / 1}, sys_days{2026y / April / 1}));
    EXPECT_FALSE(newYork.changesClocks(sys_days{2026y / April / 1}, sys_days{2026y / October / 1}));
}

TEST(SummerMinutes, TheProcessZoneIsLeftAsItWas) {
    NEEDS_TZDATA();
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    ::setenv("TZ", "Pacific/Auckland", 1);
    EXPECT_EQ(summerAtSix("Asia/Jerusalem", 2026y / July / 10), 60);
    ASSERT_NE(std::getenv("TZ"), nullptr);
    EXPECT_STREQ(std::getenv("TZ"), "Pacific/Auckland");
    ::unsetenv("TZ");
    EXPECT_EQ(summerAtSix("Asia/Jerusalem", 2026y / July / 10), 60);
    EXPECT_EQ(std::getenv("TZ"), nullptr);
    if (before) ::setenv("TZ", saved.c_str(), 1);
}

// TZ and a fake /etc/localtime under a temporary folder stand for the machine.
TEST(MachineZone, FromTzOrTheLinkOfLocaltime) {
    NEEDS_TZDATA();
    Folder folder;
    const fs::path localtime = folder.path / "localtime";
    const auto machine = [&](std::optional<std::string> tz) {
        return machineZone(MachineZoneSources{std::move(tz), localtime, systemZones});
    };
    EXPECT_EQ(machine("America/Chicago"), "America/Chicago");
    EXPECT_EQ(machine(":Europe/London"), "Europe/London");
    EXPECT_EQ(machine(":/usr/share/zoneinfo/Asia/Jerusalem"), "Asia/Jerusalem");
    for (const std::string tz : {"UTC", "Etc/UTC", ":UTC", "GMT", "Etc/GMT", "Zulu", "Mars/Olympus", "EST+5"})
        EXPECT_EQ(machine(tz), std::nullopt) << tz;

    EXPECT_EQ(machine(std::nullopt), std::nullopt) << "no localtime at all";
    fs::create_symlink("/usr/share/zoneinfo/Australia/Sydney", localtime);
    EXPECT_EQ(machine(std::nullopt), "Australia/Sydney");
    EXPECT_EQ(machine(""), "Australia/Sydney") << "an empty TZ is no zone";
    fs::remove(localtime);
    fs::create_symlink("../usr/share/zoneinfo/Etc/UTC", localtime);
    EXPECT_EQ(machine(std::nullopt), std::nullopt) << "UTC";
    fs::remove(localtime);
    fs::copy_file(systemZones / "Europe/Paris", localtime);
    EXPECT_EQ(machine(std::nullopt), std::nullopt) << "a copied file does not say its name";
}

}  // namespace
}  // namespace almanac

namespace almanac {
namespace {

// The clock's offset to the second: local mean times before about 1920 had
// seconds, which a minute count would drop.
TEST(ZoneOffsets, KeepTheirSeconds) {
    NEEDS_TZDATA();
    const struct {
        std::string_view zone;
        sys_seconds at;
        seconds offset;
    } cases[] = {
        {"Europe/Dublin", sys_days{1910y / June / 1}, -seconds(25 * 60 + 21)},             // Dublin Mean Time
        {"Pacific/Apia", sys_days{1900y / June / 1}, -seconds(11 * 3600 + 26 * 60 + 56)},  // Apia's local mean time
        {"America/New_York", sys_days{2026y / October / 9} + hours(22), -hours(4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zone(c.zone).offsetsAt({&c.at, 1}), std::vector<seconds>{c.offset}) << c.zone;
    }
}

}  // namespace
}  // namespace almanac

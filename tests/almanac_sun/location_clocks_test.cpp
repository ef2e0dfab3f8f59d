// The clock settings of a location: option values, the file "luset" beside
// "lupar" (lines tied to their slot's lupar line, bad lines reported, a
// rewrite that keeps every other line), and the choice of a location with them.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "almanac/location_choice.h"
#include "almanac/script_run.h"
#include "files/file_in_progress.h"
#include "locations/location_clocks.h"
#include "times/sun_candle_times.h"
#include "memory_console.h"
#include "location_files.h"
#include "test_text.h"

namespace almanac {
namespace {

namespace fs = std::filesystem;
using console::MemoryConsole;
using test_text::HasSubstr;
using testfiles::lupar;
using testfiles::slots;

const fs::path systemZones = "/usr/share/zoneinfo";

#define NEEDS_TZDATA() \
    if (zoneFile("America/New_York", systemZones).empty()) GTEST_SKIP() << "tzdata not installed"

// The clock options as the command line takes them: the refusal, and the options.
std::pair<std::string, ClockOptions> clockOptionsFrom(const std::vector<std::string>& words) {
    ScriptOptions script;
    const console::CommandLine line = console::readCommandLine(words, scriptOptions(englishScript, script), "YEAR");
    return {line.error + line.refused, script.clock};
}

TEST(ClockOptions, ValuesInRangeAreTaken) {
    NEEDS_TZDATA();
    const auto [refused, options] =
        clockOptionsFrom({"--zone", "America/New_York", "--candle-mins", "40", "--havdala-deg", "8.5"});
    EXPECT_EQ(refused, "");
    EXPECT_EQ(options.over({}), (ClockSettings{"America/New_York", 40, HavdalaRule{8.5f, std::nullopt}}));
    // The last havdala option holds; --zone none is standard time.
    const auto [refusedToo, later] =
        clockOptionsFrom({"--zone", "America/New_York", "--candle-mins", "40", "--havdala-deg", "8.5", "--havdala-mins",
                          "72", "--zone", "none"});
    EXPECT_EQ(refusedToo, "");
    EXPECT_EQ(later.over(ClockSettings{"Asia/Jerusalem", 30, HavdalaRule{8.5f, std::nullopt}}),
              (ClockSettings{"", 40, HavdalaRule{defaultHavdalaDepression, 72}}));
    // --zone none alone: the stored settings set aside, as printed before zones.
    EXPECT_EQ(clockOptionsFrom({"--zone", "none"})
                  .second.over(ClockSettings{"Asia/Jerusalem", 40, HavdalaRule{8.5f, std::nullopt}}),
              ClockSettings{});
    // The limits themselves.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{{"--candle-mins", "0"},
                                                                                      {"--candle-mins", "120"},
                                                                                      {"--havdala-deg", "0"},
                                                                                      {"--havdala-deg", "20"},
                                                                                      {"--havdala-mins", "0"},
                                                                                      {"--havdala-mins", "180"}})
        EXPECT_EQ(clockOptionsFrom({name, value}).first, "") << name << " " << value;
}

TEST(ClockOptions, RefusedValuesAreNamed) {
    NEEDS_TZDATA();
    const std::vector<std::pair<std::string, std::string>> refused{
        {"--zone", "Mars/Olympus"},    {"--zone", "/usr/share/zoneinfo/UTC"},
        {"--zone", "../zoneinfo/UTC"}, {"--zone", ""},
        {"--candle-mins", "121"},      {"--candle-mins", "-1"},
        {"--candle-mins", "18.5"},     {"--candle-mins", "abc"},
        {"--candle-mins", ""},         {"--havdala-deg", "20.5"},
        {"--havdala-deg", "-0.1"},     {"--havdala-deg", "nan"},
        {"--havdala-deg", "inf"},      {"--havdala-deg", "7deg"},
        {"--havdala-mins", "181"},     {"--havdala-mins", "42.5"},
    };
    for (const auto& [name, value] : refused) {
        const auto [message, options] = clockOptionsFrom({name, value});
        EXPECT_THAT(message, HasSubstr("\"" + value + "\"")) << name;
        EXPECT_EQ(options.over({}), ClockSettings{}) << name << " " << value << ": nothing taken";
    }
}

const std::string jerusalemSettings = "1 Asia/Jerusalem 40 7.085deg \"Jerusalem\",\"NOAA table\",31.78,-22\r\n";

const std::vector<std::string> luparLines = slots({
    "\"Jerusalem\",\"NOAA table\",31.78,-22",
    "\"New York\",\"NOAA table\",40.71,-6",
});

LocationTable tableOf(const std::vector<std::string>& lines) { return readLocations(lupar(lines)); }

TEST(SettingsFile, LinesCountWhileTheirLuparLineMatches) {
    NEEDS_TZDATA();
    const LocationTable table = tableOf(luparLines);
    const std::string text =
        "# comment\r\n"
        "1 Asia/Jerusalem 40 7.085deg \"Jerusalem\",\"NOAA table\",31.78,-22\r\n"
        "2 America/New_York 18 72min \"New York\",\"NOAA table\",40.71,-5\r\n"  // lupar now says -6
        "\x1A"
        "3 Europe/London 18 7.085deg garbage after the end mark";
    const SlotClocks clocks = readClockSettings(text, table, systemZones);
    EXPECT_TRUE(clocks.problems.empty());
    EXPECT_EQ(clocks.slot(1), (ClockSettings{"Asia/Jerusalem", 40, {}}));
    EXPECT_EQ(clocks.slot(2), std::nullopt) << "a changed lupar line has no settings";
    EXPECT_EQ(clocks.slot(3), std::nullopt);

    // The lines written read back as they were.
    const ClockSettings settings{"America/New_York", 0, HavdalaRule{8.5f, std::nullopt}};
    const std::string line = clockSettingsLine(2, settings, table.slot(2));
    EXPECT_EQ(line, "2 America/New_York 0 8.5deg \"New York\",\"NOAA table\",40.71,-6");
    EXPECT_EQ(readClockSettings(line, table, systemZones).slot(2), settings);
    const ClockSettings noZone{"", 50, HavdalaRule{defaultHavdalaDepression, 50}};
    EXPECT_EQ(readClockSettings(clockSettingsLine(1, noZone, table.slot(1)), table, systemZones).slot(1), noZone);
}

TEST(SettingsFile, UnreadableLinesAreReportedWithTheirNumber) {
    NEEDS_TZDATA();
    const LocationTable table = tableOf(luparLines);
    const std::vector<std::pair<std::string, std::string>> bad{
        {"11 - 18 7.085deg \"\",\"\",0,0", "slot number"},
        {"1 Mars/Olympus 18 7.085deg \"Jerusalem\",\"NOAA table\",31.78,-22", "\"Mars/Olympus\""},
        {"1 Asia/Jerusalem 200 7.085deg \"Jerusalem\",\"NOAA table\",31.78,-22", "\"200\""},
        {"1 Asia/Jerusalem 40 21deg \"Jerusalem\",\"NOAA table\",31.78,-22", "\"21deg\""},
        {"1 Asia/Jerusalem 40 72 \"Jerusalem\",\"NOAA table\",31.78,-22", "\"72\""},
        {"1 Asia/Jerusalem 40 72min", "lupar line"},
    };
    for (const auto& [line, named] : bad) {
        const SlotClocks clocks = readClockSettings("# first\r\n" + line + "\r\n", table, systemZones);
        ASSERT_EQ(clocks.problems.size(), 1u) << line;
        EXPECT_THAT(clocks.problems[0], HasSubstr("luset line 2: "));
        EXPECT_THAT(clocks.problems[0], HasSubstr(named));
        EXPECT_EQ(clocks.slot(1), std::nullopt);
    }
}

// A store puts the slot's new line before its old ones and, once lupar
// holds the new entry, removes the old ones; every other line stays.
TEST(SettingsFile, ASlotsLineIsAddedThenTheOldOnesRemoved) {
    const LocationTable table = tableOf(luparLines);
    const std::string old =
        "# kept\r\n"
        "2 America/New_York 18 7.085deg \"Old\",\"\",1,1\r\n"
        "not a line anyone can read\r\n"
        "1 Asia/Jerusalem 40 7.085deg \"Jerusalem\",\"NOAA table\",31.78,-22\r\n"
        "2 Europe/London 18 7.085deg \"Older\",\"\",1,1\r\n\x1A";
    const ClockSettings settings{"America/Chicago", 18, {}};
    const std::string added = withSlotSettings(old, 2, settings, table.slot(2));
    EXPECT_EQ(added,
              "# kept\r\n"
              "2 America/Chicago 18 7.085deg \"New York\",\"NOAA table\",40.71,-6\r\n"
              "2 America/New_York 18 7.085deg \"Old\",\"\",1,1\r\n"
              "not a line anyone can read\r\n"
              "1 Asia/Jerusalem 40 7.085deg \"Jerusalem\",\"NOAA table\",31.78,-22\r\n"
              "2 Europe/London 18 7.085deg \"Older\",\"\",1,1\r\n");
    EXPECT_EQ(withSlotSettings(added, 2, settings, table.slot(2)), added) << "never twice";
    EXPECT_EQ(withoutStaleSettings(added, 2, locationLine(table.slot(2))),
              "# kept\r\n"
              "2 America/Chicago 18 7.085deg \"New York\",\"NOAA table\",40.71,-6\r\n"
              "not a line anyone can read\r\n"
              "1 Asia/Jerusalem 40 7.085deg \"Jerusalem\",\"NOAA table\",31.78,-22\r\n");
    // The defaults without a zone have their line too: a slot without one is
    // noted when used.
    EXPECT_EQ(
        withoutStaleSettings(withSlotSettings(old, 1, ClockSettings{}, table.slot(1)), 1, locationLine(table.slot(1))),
        "# kept\r\n"
        "2 America/New_York 18 7.085deg \"Old\",\"\",1,1\r\n"
        "not a line anyone can read\r\n"
        "1 - 18 7.085deg \"Jerusalem\",\"NOAA table\",31.78,-22\r\n"
        "2 Europe/London 18 7.085deg \"Older\",\"\",1,1\r\n");
    EXPECT_EQ(withSlotSettings("", 2, settings, table.slot(2)),
              "2 America/Chicago 18 7.085deg \"New York\",\"NOAA table\",40.71,-6\r\n");
}

// Values from the file are shown escaped and cut, and past the first five
// bad lines only their count is reported.
TEST(SettingsFile, EchoedValuesAreSafe) {
    NEEDS_TZDATA();
    const LocationTable table = tableOf(luparLines);
    const std::string escapes = "1 \x1b]0;owned\x07\x1b[2J 40 7.085deg \"Jerusalem\",\"NOAA table\",31.78,-22\r\n";
    SlotClocks clocks = readClockSettings(escapes, table, systemZones);
    ASSERT_EQ(clocks.problems.size(), 1u);
    EXPECT_THAT(clocks.problems[0], HasSubstr("unknown time zone \"\\e]0;owned\\x07\\e[2J\""));

    const std::string huge = "1 Asia/Jerusalem " + std::string(8 << 20, '7') + " 7.085deg x\r\n";
    clocks = readClockSettings(huge, table, systemZones);
    ASSERT_EQ(clocks.problems.size(), 1u);
    EXPECT_LT(clocks.problems[0].size(), 300u);
    EXPECT_THAT(clocks.problems[0], HasSubstr("\"" + std::string(80, '7') + "…\""));

    std::string many;
    for (int line = 0; line < 100000; ++line) many += "bad\r\n";
    clocks = readClockSettings(many + jerusalemSettings, table, systemZones);
    ASSERT_EQ(clocks.problems.size(), 6u);
    EXPECT_THAT(clocks.problems[4], HasSubstr("luset line 5: "));
    EXPECT_EQ(clocks.problems[5], "luset: and 99995 more bad lines");
    EXPECT_EQ(clocks.slot(1), (ClockSettings{"Asia/Jerusalem", 40, {}})) << "the good line still counts";
}

struct Chosen {
    std::optional<Place> active;
    std::string lupar;
    std::string luset;
    std::vector<std::string> notes;
};

Chosen choose(const std::string& luset, std::string_view keys, const LocationChoice& choice = {}) {
    MemoryConsole mc;
    mc.writeFile("lupar", lupar(luparLines));
    if (!luset.empty()) mc.writeFile("luset", luset);
    mc.type(keys);
    Chosen chosen;
    chosen.active = chooseLocation(mc.console(), mc.console(), mc.console(), 365, choice);
    chosen.lupar = mc.readFile("lupar");
    if (fs::exists(mc.folder() / "luset")) chosen.luset = mc.readFile("luset");
    chosen.notes = mc.console().notesAfterRun();
    EXPECT_TRUE(mc.device().keys.empty()) << "keys left over";
    return chosen;
}

TEST(LocationChoice, StoredSettingsComeWithTheSlotAndOptionsGoOverThem) {
    NEEDS_TZDATA();
    EXPECT_EQ(choose(jerusalemSettings, "1\r1").active->clock, (ClockSettings{"Asia/Jerusalem", 40, {}}));
    EXPECT_EQ(choose("", "1\r1").active->clock, ClockSettings{}) << "no file: standard time";
    // A slot without a line (lupar edited by hand) is noted; without a file
    // at all the locations are as before zones, and nothing is noted.
    const Chosen missing = choose(jerusalemSettings, "2\r1");
    EXPECT_EQ(missing.active->clock, ClockSettings{}) << "no line for the slot";
    ASSERT_EQ(missing.notes.size(), 1u);
    EXPECT_THAT(missing.notes[0], HasSubstr("luset has no line for stored location 2 "));
    EXPECT_TRUE(choose("", "2\r1").notes.empty());
    LocationChoice choice;
    choice.options.zone = "";
    EXPECT_EQ(choose(jerusalemSettings, "1\r1", choice).active->clock, ClockSettings{});
    choice.options.candleMinutes = 20;
    EXPECT_EQ(choose(jerusalemSettings, "1\r1", choice).active->clock, (ClockSettings{"", 20, {}}));

    const Chosen bad = choose("1 Asia/Jerusalem 40 7deg\r\n", "1\r1");
    EXPECT_EQ(bad.active->clock, ClockSettings{});
    ASSERT_EQ(bad.notes.size(), 1u);
    EXPECT_THAT(bad.notes[0], HasSubstr("luset line 1"));
    EXPECT_EQ(bad.luset, "1 Asia/Jerusalem 40 7deg\r\n") << "never rewritten on reading";
}

// Slot 3 entered at latitude 40 with the September 23 sunset typed as 7:00.
constexpr std::string_view newEntryKeys = "3\rCity\ryMe\ry40\r700\r1";

TEST(LocationChoice, ANewEntryStoresTheMachineZoneAndTheOptions) {
    NEEDS_TZDATA();
    LocationChoice choice;
    choice.civilYear = 2027;
    choice.options.candleMinutes = 30;
    choice.machineZone = [] { return std::optional<std::string>("America/New_York"); };
    const Chosen chosen = choose(jerusalemSettings, newEntryKeys, choice);
    ASSERT_TRUE(chosen.active);
    EXPECT_EQ(chosen.active->clock, (ClockSettings{"America/New_York", 30, {}}));
    EXPECT_TRUE(chosen.notes.empty());
    // The typed 7:00 was summer time on September 23: the differential is
    // of standard time, an hour less than without a zone.
    EXPECT_EQ(chosen.active->calibration->differential, 3.0f);
    std::string written = jerusalemSettings + "3 America/New_York 30 7.085deg \"City\",\"Me\",40,3\r\n\x1A";
    written.resize((written.size() + 127) / 128 * 128, '\0');
    EXPECT_EQ(chosen.luset, written);

    // Read back by the next run.
    MemoryConsole mc;
    mc.writeFile("lupar", chosen.lupar);
    mc.writeFile("luset", chosen.luset);
    mc.type("3\r1");
    EXPECT_EQ(chooseLocation(mc.console(), mc.console(), mc.console(), 365)->clock,
              (ClockSettings{"America/New_York", 30, {}}));
}

TEST(LocationChoice, ANewEntryWithoutAZoneIsNoted) {
    NEEDS_TZDATA();
    LocationChoice choice;
    choice.civilYear = 2027;
    choice.machineZone = [] { return std::optional<std::string>(); };
    const Chosen chosen = choose(jerusalemSettings, newEntryKeys, choice);
    ASSERT_TRUE(chosen.active);
    EXPECT_EQ(chosen.active->clock, ClockSettings{});
    EXPECT_EQ(chosen.active->calibration->differential, 63.0f) << "7:00 taken as standard time";
    ASSERT_EQ(chosen.notes.size(), 1u);
    EXPECT_THAT(chosen.notes[0], HasSubstr("--zone"));
    std::string written = jerusalemSettings + "3 - 18 7.085deg \"City\",\"Me\",40,63\r\n\x1A";
    written.resize((written.size() + 127) / 128 * 128, '\0');
    EXPECT_EQ(chosen.luset, written) << "a line for the defaults without a zone";

    // --zone none: no zone asked for, none noted.
    choice.options.zone = "";
    EXPECT_TRUE(choose(jerusalemSettings, newEntryKeys, choice).notes.empty());
}

// A luset that cannot be rewritten loses nothing: the entry is used with its
// settings, and the note gives the line to add by hand.
TEST(LocationChoice, SettingsThatCannotBeStoredAreNoted) {
    NEEDS_TZDATA();
    MemoryConsole mc;
    mc.writeFile("lupar", lupar(luparLines));
    fs::create_directory(mc.folder() / "luset");
    mc.type(newEntryKeys);
    LocationChoice choice;
    choice.options.zone = "Europe/London";
    const auto active = chooseLocation(mc.console(), mc.console(), mc.console(), 365, choice);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->clock.zone, "Europe/London");
    ASSERT_EQ(mc.console().notesAfterRun().size(), 1u);
    EXPECT_THAT(mc.console().notesAfterRun()[0],
                HasSubstr("add this line to it: 3 Europe/London 18 7.085deg \"City\",\"Me\",40,"));
    EXPECT_TRUE(fs::is_directory(mc.folder() / "luset"));
    EXPECT_TRUE(mc.readFile("lupar").find("\"City\",\"Me\",40,") != std::string::npos) << "lupar is stored";
}

TEST(SettingsFile, RewriteKeepsTheModeAndASymbolicLink) {
    NEEDS_TZDATA();
    MemoryConsole mc;
    fs::create_directory(mc.folder() / "shared");
    mc.writeFile("lupar", lupar(luparLines));
    std::ofstream(mc.folder() / "shared" / "settings", std::ios::binary) << jerusalemSettings;
    fs::permissions(mc.folder() / "shared" / "settings", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("shared/settings", mc.folder() / "luset");
    LocationTable table = tableOf(luparLines);
    const StoreFailures failures =
        storeLocation(mc.console(), 2, table.slot(2), ClockSettings{"Europe/London", 18, {}});
    EXPECT_FALSE(failures.locations);
    EXPECT_FALSE(failures.settings);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(mc.folder() / "luset")));
    EXPECT_TRUE(mc.readFile("luset").starts_with(jerusalemSettings + "2 Europe/London 18 7.085deg"));
    EXPECT_EQ(fs::status(mc.folder() / "shared" / "settings").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(mc.folder() / "shared"), fs::directory_iterator()), 1);
}

// The temporaries of our own naming in the folder: a run ended by SIGKILL
// leaves them.
std::vector<fs::path> temporariesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if ((name.starts_with(".lupar.") || name.starts_with(".luset.")) && name != ".lupar.lock")
            found.push_back(entry.path());
    }
    return found;
}

// Runs the selection step with these keys in a child process, the file syncs
// counted: the sync numbered `killedAt` (0: none) kills the child, as a
// SIGKILL at that moment of a store would. Returns whether it was killed.
int syncsBeforeKill = 0;
bool runKilledAtSync(MemoryConsole& mc, std::string_view keys, const LocationChoice& choice, int killedAt) {
    const pid_t child = ::fork();
    if (child == 0) {
        syncsBeforeKill = killedAt;
        files::replaceSyncCall([](int descriptor) {
            if (--syncsBeforeKill == 0) ::raise(SIGKILL);
            return ::fsync(descriptor);
        });
        mc.type(keys);
        const auto active = chooseLocation(mc.console(), mc.console(), mc.console(), 365, choice);
        ::_exit(active ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

struct Used {
    std::string location;
    ClockSettings clock;
    bool operator==(const Used&) const = default;
    friend void PrintTo(const Used& used, std::ostream* out) {
        *out << used.location << " in " << (used.clock.zone.empty() ? "standard time" : used.clock.zone) << ", "
             << used.clock.candleMinutes << " minutes";
    }
};

// A store killed at each of its writes leaves the slot with its old entry and
// settings (up to the lupar rename) or with the new ones (from then on),
// never the new entry without its zone; the temporary the kill left is
// removed by the next store once it is an hour old, and a newer one is not.
TEST(StoreTransaction, AKillAtAnyWriteLeavesTheOldEntryOrTheNew) {
    NEEDS_TZDATA();
    const std::string newYork = "2 America/New_York 18 7.085deg \"New York\",\"NOAA table\",40.71,-6\r\n";
    LocationChoice choice;
    choice.civilYear = 2027;
    choice.options.zone = "Europe/London";
    const Used old{"Jerusalem", {"Asia/Jerusalem", 40, {}}};
    const Used entered{"City", {"Europe/London", 18, {}}};
    // Slot 1 overwritten with a new entry; its writes: luset, lupar, luset again.
    const std::string overwrite = "1\r2City\ryMe\ry40\r700\r1";
    for (int killedAt = 1; killedAt <= 4; ++killedAt) {
        SCOPED_TRACE("killed at sync " + std::to_string(killedAt));
        MemoryConsole mc;
        mc.writeFile("lupar", lupar(luparLines));
        mc.writeFile("luset", jerusalemSettings + newYork);
        const bool killed = runKilledAtSync(mc, overwrite, choice, killedAt);
        EXPECT_EQ(killed, killedAt <= 3);

        MemoryConsole reader;
        reader.writeFile("lupar", mc.readFile("lupar"));
        if (fs::exists(mc.folder() / "luset")) reader.writeFile("luset", mc.readFile("luset"));
        reader.type("1\r1");
        const auto active = chooseLocation(reader.console(), reader.console(), reader.console(), 365);
        ASSERT_TRUE(active);
        EXPECT_EQ((Used{active->name, active->clock}), killedAt <= 2 ? old : entered);
        EXPECT_TRUE(reader.console().notesAfterRun().empty());
        reader.type("2\r1");
        EXPECT_EQ(chooseLocation(reader.console(), reader.console(), reader.console(), 365)->clock.zone,
                  "America/New_York")
            << "another slot keeps its settings";

        const auto left = temporariesIn(mc.folder());
        ASSERT_EQ(left.size(), killed ? 1u : 0u);
        if (!killed) continue;
        const auto hoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
        fs::last_write_time(left[0], hoursAgo);
        const fs::path recent = mc.folder() / ".luset.AbC123";
        std::ofstream(recent) << "another run's, under way";
        runKilledAtSync(mc, "3\rOther\ryMe\ry40\r700\r1", choice, 0);
        EXPECT_EQ(temporariesIn(mc.folder()), std::vector<fs::path>{recent});
    }
}

// Twenty runs storing at once, two for each slot: every slot holds one of
// its two entries, with that entry's settings.
TEST(StoreTransaction, ConcurrentStoresKeepEveryEntryWithItsSettings) {
    NEEDS_TZDATA();
    MemoryConsole mc;
    // Every slot filled, so that each run overwrites it ("2") whichever run came first.
    mc.writeFile("lupar", lupar(std::vector<std::string>(10, "\"Old\",\"Me\",40,3")));
    const std::vector<std::string> zones{"Europe/London", "America/Chicago", "Asia/Tokyo", "Australia/Sydney"};
    const auto settingsOf = [&](int run) {
        return ClockSettings{zones[static_cast<std::size_t>(run) % zones.size()], run, {}};
    };
    int barrier[2];
    ASSERT_EQ(::pipe(barrier), 0);
    std::vector<pid_t> children;
    for (int run = 0; run < 20; ++run) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(barrier[1]);
            char none;
            while (::read(barrier[0], &none, 1) > 0) {
            }  // until the parent lets all go at once
            LocationChoice choice;
            choice.options.zone = settingsOf(run).zone;
            choice.options.candleMinutes = run;
            mc.type(std::to_string(run % 10 + 1) + "\r2Run " + std::to_string(run) + "\ryMe\ry40\r600\r1");
            ::_exit(chooseLocation(mc.console(), mc.console(), mc.console(), 365, choice) ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(barrier[0]);
    ::close(barrier[1]);
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::string stored = mc.readFile("lupar");
    for (int slot = 1; slot <= locationSlots; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const auto holds = [&](int run) {
            return stored.find("\"Run " + std::to_string(run) + "\"") != std::string::npos;
        };
        if (!holds(slot - 1) && !holds(slot + 9)) {
            ADD_FAILURE() << "neither entry kept in\n" << stored.substr(0, stored.find('\x1A'));
            continue;
        }
        mc.type(std::to_string(slot) + "\r1");
        const auto active = chooseLocation(mc.console(), mc.console(), mc.console(), 365);
        ASSERT_TRUE(active);
        const int first = slot - 1, second = slot + 9;
        const int run = active->name == "Run " + std::to_string(first) ? first : second;
        EXPECT_EQ(active->name, "Run " + std::to_string(run));
        EXPECT_EQ(active->clock, settingsOf(run));
    }
    EXPECT_TRUE(mc.console().notesAfterRun().empty());
    EXPECT_TRUE(temporariesIn(mc.folder()).empty());
}

// The file of the "lupar" in use: in its folder, the installed copy put in
// the per-user folder on first use, never one of another folder.
TEST(SettingsFile, FoundBesideTheLuparInUse) {
    MemoryConsole mc;
    const fs::path installed = mc.folder() / "installed", user = mc.folder() / "user", here = mc.folder() / "here";
    for (const auto& folder : {installed, user, here}) fs::create_directory(folder);
    std::ofstream(installed / "lupar") << "x";
    std::ofstream(installed / "luset") << "y";
    files::FilePlaces places{here, installed, user, {"lupar"}};
    EXPECT_EQ(clockSettingsFile(places, places.forReading("lupar")), user / "luset");
    EXPECT_TRUE(fs::exists(user / "lupar"));

    // A current folder with its own lupar and no luset: none, not the user's.
    std::ofstream(here / "lupar") << "x";
    EXPECT_EQ(clockSettingsFile(places, places.forReading("lupar")), fs::path());
    // A luset in the current folder without a lupar there is not the user's lupar's.
    fs::remove(here / "lupar");
    std::ofstream(here / "luset") << "z";
    EXPECT_EQ(clockSettingsFile(places, places.forReading("lupar")), user / "luset");
}

}  // namespace
}  // namespace almanac

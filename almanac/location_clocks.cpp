/*
 * Keeps the per-slot clock settings in their own text file, one line per slot: slot number, zone
 * (or "-"), candle minutes, havdala rule, then a copy of the slot's lupar line.
 * `readClockSettings` splits the text into lines, skips comments, turns each bad line into a
 * problem message, and drops any settings whose lupar copy no longer matches the table's current
 * line for that slot. `loadClockSettings` finds the file beside lupar and reads it.
 * `saveClockSettings` replaces only the one slot's line through `withSlotSettings`, and writes the
 * file only when its lines change.
 */
#include "almanac/location_clocks.h"

#include <fstream>
#include <sstream>
#include <variant>

#include "almanac/clock_zone.h"

namespace almanac {

namespace {

// Written in place of an empty zone and read back as no zone, so the zone column is never empty.
constexpr std::string_view noZone = "-";

// The lines of the text up to the end mark, without their line ends.
std::vector<std::string> linesOf(std::string_view text) {
    // Anything after the end-of-file mark is ignored, and a trailing CR is dropped, so CRLF and LF
    // files read alike.
    if (const auto mark = text.find(files::endOfFileMark); mark != std::string_view::npos) text = text.substr(0, mark);
    std::vector<std::string> lines;
    // A final newline adds no empty last line: "a\n\nb\n" gives "a", "", "b".
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool isComment(std::string_view line) {
    // A blank or all-space line counts as a comment, so empty lines are skipped without a problem
    // message.
    const auto first = line.find_first_not_of(' ');
    return first == std::string_view::npos || line[first] == '#';
}

// The next word of the line, up to a blank; the line moves past it and the blank.
std::string_view nextWord(std::string_view& line) {
    // Words are split at each single space, so two blanks in a row yield an empty word.
    const auto end = line.find(' ');
    const std::string_view word = line.substr(0, end);
    line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    return word;
}

std::optional<int> slotOf(std::string_view line) {
    const std::string_view word = nextWord(line);
    // Only "1" to "9" and "10" count; "01", "0" and "11" give no slot.
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '9') return word[0] - '0';
    if (word == "10") return 10;
    return std::nullopt;
}

struct ParsedLine {
    int slot = 0;
    ClockSettings settings;
    std::string luparLine;
};

// The line read, or the reason it cannot be.
std::variant<ParsedLine, std::string> parseLine(std::string_view line, const std::filesystem::path& zoneFolder) {
    ParsedLine parsed;
    const auto slot = slotOf(line);
    if (!slot) return std::string("no slot number 1 to 10 at its start");
    parsed.slot = *slot;
    // `slotOf` worked on its own copy of the line, so the slot word is still here and is skipped
    // now.
    nextWord(line);
    const std::string_view zone = nextWord(line);
    if (zone.empty()) return std::string("no zone (a name, or - for none)");
    if (zone != noZone) {
        // A zone is accepted only if a zone file for it exists in `zoneFolder`; "-" leaves the
        // zone empty.
        if (zoneFile(zone, zoneFolder).empty()) return "unknown time zone \"" + std::string(zone) + "\"";
        parsed.settings.zone = std::string(zone);
    }
    const std::string_view candle = nextWord(line);
    const auto minutes = candleMinutesFrom(candle);
    if (!minutes) return "candle minutes \"" + std::string(candle) + "\" not a whole number from 0 to 120";
    parsed.settings.candleMinutes = *minutes;
    const std::string_view havdala = nextWord(line);
    const auto rule = havdalaRuleFrom(havdala);
    if (!rule) return "havdala rule \"" + std::string(havdala) + "\" not degrees (0deg to 20deg) or minutes (0min to 180min)";
    parsed.settings.havdala = *rule;
    // Everything after the havdala word, blanks included, is the lupar copy, and it must not be
    // empty.
    if (line.empty()) return std::string("no copy of the slot's lupar line");
    parsed.luparLine = std::string(line);
    return parsed;
}

bool isDefault(const ClockSettings& settings) { return settings == ClockSettings{}; }

// Read in binary so CR bytes reach `linesOf`, which strips them; empty when the file cannot be
// opened or the read fails.
std::optional<std::string> wholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

SlotClocks readClockSettings(std::string_view text, const LocationTable& table, const std::filesystem::path& zoneFolder) {
    SlotClocks clocks;
    int number = 0;
    for (const std::string& line : linesOf(text)) {
        // The count includes comment lines, so a problem cites the line's number in the file
        // itself.
        ++number;
        if (isComment(line)) continue;
        auto parsed = parseLine(line, zoneFolder);
        if (const auto* problem = std::get_if<std::string>(&parsed)) {
            clocks.problems.push_back(std::string(clockSettingsFileName) + " line " + std::to_string(number) + ": " +
                                      *problem + "; that slot's times are standard time");
            continue;
        }
        auto& read = std::get<ParsedLine>(parsed);
        // Settings for a slot whose lupar line is no longer the one they were
        // stored with belong to another location: none.
        if (read.luparLine != locationLine(table.slot(read.slot))) continue;
        // `slotOf` keeps the slot in 1..10, giving index 0..9; a later line for the same slot
        // overwrites an earlier one.
        clocks.slots.at(static_cast<std::size_t>(read.slot - 1)) = std::move(read.settings);
    }
    return clocks;
}

std::string clockSettingsLine(int slot, const ClockSettings& settings, const LocationRecord& record) {
    // For slot 3 with no zone and 18 minutes this gives "3 - 18 ", then the havdala text, a blank
    // and the lupar line.
    return std::to_string(slot) + " " + (settings.zone.empty() ? std::string(noZone) : settings.zone) + " " +
           std::to_string(settings.candleMinutes) + " " + havdalaRuleText(settings.havdala) + " " + locationLine(record);
}

std::string withSlotSettings(std::string_view text, int slot, const ClockSettings& settings,
                             const LocationRecord& record) {
    std::string out;
    // Default settings start as already placed, so every line for the slot is dropped and none is
    // written. Otherwise the first line for the slot is replaced, later ones are dropped, and the
    // line is appended when the slot had none. All lines end in CRLF.
    bool placed = isDefault(settings);
    for (const std::string& line : linesOf(text)) {
        if (!isComment(line) && slotOf(line) == slot) {
            if (!placed) out += clockSettingsLine(slot, settings, record) + "\r\n";
            placed = true;
            continue;
        }
        out += line + "\r\n";
    }
    if (!placed) out += clockSettingsLine(slot, settings, record) + "\r\n";
    return out;
}

std::filesystem::path clockSettingsFile(const files::FilePlaces& places, const std::filesystem::path& lupar) {
    // With no lupar path there is no settings file, and loading gives empty settings with no
    // problems.
    if (lupar.empty()) return {};
    const auto folder = lupar.parent_path();
    // Lupar in the current folder means its settings are looked for only there.
    if (folder == places.current) return files::findFile(folder, clockSettingsFileName);
    // The per-user or the installed folder: looked up there (the per-user one
    // gets the installed copy on first use), never in the current folder.
    files::FilePlaces there = places;
    there.current = folder;
    there.userFiles = {std::string(clockSettingsFileName)};
    return there.forReading(clockSettingsFileName);
}

SlotClocks loadClockSettings(const files::FilePlaces& places, const std::filesystem::path& lupar,
                             const LocationTable& table) {
    const auto file = clockSettingsFile(places, lupar);
    // A missing file is not a problem: every slot keeps default settings.
    if (file.empty()) return {};
    const auto text = wholeFile(file);
    if (!text) {
        SlotClocks none;
        none.problems.push_back(std::string(clockSettingsFileName) + " cannot be read; all times are standard time");
        return none;
    }
    return readClockSettings(*text, table, zoneFolder());
}

void saveClockSettings(const files::TextFiles& console, int slot, const ClockSettings& settings,
                       const LocationRecord& record) {
    // The settings are written to the folder lupar is written to, so later loads find them beside
    // it.
    const auto folder = console.places().folderForWriting(locationsFileName);
    std::string old;
    if (const auto file = files::findFile(folder, clockSettingsFileName); !file.empty()) {
        // A file that cannot be read is left as it is, never rewritten from a
        // guess; the slot then has no settings, as its lupar line changed.
        const auto text = wholeFile(file);
        if (!text) files::fail(files::error::deviceIoError, std::string(clockSettingsFileName));
        old = *text;
    }
    const std::string text = withSlotSettings(old, slot, settings, record);
    // Lines are compared rather than bytes, so a file that differs only in line ends or in text
    // after the end mark is left untouched.
    if (linesOf(text) == linesOf(old)) return;  // nothing to change: the file stays as it is
    auto writer = files::TextWriter::create(folder, clockSettingsFileName);
    for (const std::string& line : linesOf(text)) writer.writeLine(line);
    writer.close();
}

}  // namespace almanac

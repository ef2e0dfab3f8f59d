/*
 * Reads, checks and rewrites the "luset" file of per-slot clock settings, and ties it to "lupar"
 * by keeping a copy of the slot's lupar line on each settings line. readClockSettings turns text
 * into SlotClocks, keeping only lines whose copy matches the table's current line;
 * loadStoredLocations reads both files under a shared folder lock. storeLocation takes the
 * exclusive lock, rereads both files, then writes luset with the new line added, lupar with the
 * new entry, and luset again with the slot's other lines dropped. Each step after the reread can
 * fail on its own, and the StoreFailures it returns says which file was left unwritten.
 */
#include "locations/location_clocks.h"

#include <variant>

#include "files/file_in_progress.h"
#include "files/folder_lock.h"
#include "files/shown_value.h"
#include "zones/clock_zone.h"

namespace almanac {

namespace {

// Stands for "no zone" on a line, since an empty zone would leave two blanks and no word.
constexpr std::string_view noZone = "-";

bool isComment(std::string_view line) {
    const auto first = line.find_first_not_of(' ');
    // A line of blanks only counts here too, so empty lines are skipped like comments.
    return first == std::string_view::npos || line[first] == '#';
}

// The next word of the line, up to a blank; the line moves past it and the blank.
std::string_view nextWord(std::string_view& line) {
    const auto end = line.find(' ');
    const std::string_view word = line.substr(0, end);
    // Words are split on single blanks: "1  40" gives "1", then an empty word, then "40".
    line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    return word;
}

std::optional<int> slotOf(std::string_view line) {
    const std::string_view word = nextWord(line);
    // Only "1" to "9" and "10" are slots; "01", "0" and "11" give nothing.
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
    // slotOf read from its own copy of the view, so the slot word is skipped here before the zone
    // is read.
    nextWord(line);
    const std::string_view zone = nextWord(line);
    if (zone.empty()) return std::string("no zone (a name, or - for none)");
    if (zone != noZone) {
        if (zoneFile(zone, zoneFolder).empty()) return "unknown time zone " + files::shownValue(zone);
        parsed.settings.zone = std::string(zone);
    }
    const std::string_view candle = nextWord(line);
    const auto minutes = candleMinutesFrom(candle);
    if (!minutes)
        return "candle minutes " + files::shownValue(candle) + " not a whole number from 0 to " +
               std::to_string(mostCandleMinutes);
    parsed.settings.candleMinutes = *minutes;
    const std::string_view havdala = nextWord(line);
    const auto rule = havdalaRuleFrom(havdala);
    if (!rule)
        return "havdala rule " + files::shownValue(havdala) + " not degrees (0deg to " +
               havdalaRuleText({mostHavdalaDepression, std::nullopt}) + ") or minutes (0min to " +
               havdalaRuleText({0, mostHavdalaMinutes}) + ")";
    parsed.settings.havdala = *rule;
    // Whatever follows the four words, blanks included, is taken as the lupar copy and compared
    // whole.
    if (line.empty()) return std::string("no copy of the slot's lupar line");
    parsed.luparLine = std::string(line);
    return parsed;
}

std::string textOf(const std::vector<std::string>& lines) {
    std::string text;
    // Every line, the last one too, ends with CR LF.
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Writes the file anew with these lines, unless it holds them already.
void rewrite(const std::filesystem::path& folder, std::string_view name, std::string_view old, std::string_view text) {
    const std::vector<std::string> lines = files::fileLines(text);
    // The texts are compared as lines, so one that differs only in its line ends is not written
    // again.
    if (lines == files::fileLines(old)) return;
    auto writer = files::TextWriter::create(folder, name);
    for (const std::string& line : lines) writer.writeLine(line);
    writer.close();
}

}  // namespace

SlotClocks readClockSettings(std::string_view text, const LocationTable& table,
                             const std::filesystem::path& zoneFolder) {
    SlotClocks clocks;
    clocks.fileRead = true;
    files::BadLineTally tally;
    int number = 0;
    for (const std::string& line : files::fileLines(text)) {
        ++number;
        if (isComment(line)) continue;
        auto parsed = parseLine(line, zoneFolder);
        if (const auto* problem = std::get_if<std::string>(&parsed)) {
            // A bad line that still names its slot marks the slot, so that missingFor stays quiet
            // about a problem already reported here.
            if (const auto slot = slotOf(line)) clocks.unreadable.at(static_cast<std::size_t>(*slot - 1)) = true;
            if (tally.report())
                clocks.problems.push_back(std::string(clockSettingsFileName) + " line " + std::to_string(number) +
                                          ": " + *problem + "; that slot's times are standard time");
            continue;
        }
        auto& read = std::get<ParsedLine>(parsed);
        // Settings for a slot whose lupar line is no longer the one they were
        // stored with belong to another location: none.
        if (read.luparLine != locationLine(table.slot(read.slot))) continue;
        // Each matching line of a slot replaces the one read before it, so the last match in the
        // file is the one kept.
        clocks.slots.at(static_cast<std::size_t>(read.slot - 1)) = std::move(read.settings);
    }
    if (const auto rest = tally.rest(); !rest.empty())
        clocks.problems.push_back(std::string(clockSettingsFileName) + ": " + rest);
    return clocks;
}

std::string SlotClocks::missingFor(int number, const ClockOptions& options) const {
    const auto at = static_cast<std::size_t>(number - 1);
    if (!fileRead || slots.at(at) || unreadable.at(at)) return {};
    // These options replace every stored setting: --zone none restores the defaults, and a zone
    // given with both candle minutes and a havdala rule leaves nothing of the stored line in use.
    if ((options.zone && options.zone->empty()) || (options.zone && options.candleMinutes && options.havdala))
        return {};
    return std::string(clockSettingsFileName) + " has no line for stored location " + std::to_string(number) + " as " +
           std::string(locationsFileName) +
           " holds it now, so its times are standard time with the default candle minutes and havdala rule; "
           "--zone NAME gives its zone for a run";
}

std::string clockSettingsLine(int slot, const ClockSettings& settings, const LocationRecord& record) {
    // For example: "1 - 18 7.085deg " followed by the slot's lupar line, for a slot with no zone
    // and the default rule.
    return std::to_string(slot) + " " + (settings.zone.empty() ? std::string(noZone) : settings.zone) + " " +
           std::to_string(settings.candleMinutes) + " " + havdalaRuleText(settings.havdala) + " " +
           locationLine(record);
}

std::string withSlotSettings(std::string_view text, int slot, const ClockSettings& settings,
                             const LocationRecord& record) {
    const std::string added = clockSettingsLine(slot, settings, record);
    std::vector<std::string> lines;
    bool placed = false;
    for (std::string& line : files::fileLines(text)) {
        // An identical old line is dropped, so storing the same settings twice leaves one line
        // rather than two.
        if (line == added) continue;
        // The new line goes before the slot's first line, so the slot's lines stay together.
        if (!placed && !isComment(line) && slotOf(line) == slot) {
            lines.push_back(added);
            placed = true;
        }
        lines.push_back(std::move(line));
    }
    // With no line of the slot, or no file at all, the new line is added at the end.
    if (!placed) lines.push_back(added);
    return textOf(lines);
}

std::string withoutStaleSettings(std::string_view text, int slot, std::string_view luparLine) {
    std::vector<std::string> lines;
    bool kept = false;
    for (std::string& line : files::fileLines(text)) {
        if (!isComment(line) && slotOf(line) == slot) {
            std::string_view copy = line;  // past the slot, the zone, the minutes and the rule
            // Four words are skipped, so what remains is the line's lupar copy; a line with fewer
            // words leaves an empty copy and is dropped.
            for (int word = 0; word < 4; ++word) nextWord(copy);
            // Only the first line holding the current lupar copy stays; every later line of the
            // slot goes, readable or not.
            if (kept || copy != luparLine) continue;
            kept = true;
        }
        lines.push_back(std::move(line));
    }
    return textOf(lines);
}

std::filesystem::path clockSettingsFile(const files::FilePlaces& places, const std::filesystem::path& lupar) {
    // No lupar in use means no settings file, and loadClockSettings then returns empty SlotClocks.
    if (lupar.empty()) return {};
    const auto folder = lupar.parent_path();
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
    // fileRead stays false here and on a failed read, so missingFor then notes nothing for any
    // slot.
    if (file.empty()) return {};
    try {
        return readClockSettings(files::readStoredFile(file, clockSettingsFileName), table, zoneFolder());
    } catch (const files::Failure& failure) {
        SlotClocks none;
        none.problems.push_back(failure.detail() + "; all times are standard time");
        return none;
    }
}

StoredLocations loadStoredLocations(const files::FilePlaces& places, const std::filesystem::path& lupar) {
    // The lock is held until this function returns, over both reads, so a store that holds the
    // exclusive lock cannot change either file between them.
    const files::FolderLock reading(lupar.parent_path(), locationsLockName, files::FolderLock::shared);
    StoredLocations stored{loadLocations(lupar), {}};
    stored.clocks = loadClockSettings(places, lupar, stored.table);
    return stored;
}

std::vector<std::string> StoredLocations::problems() const {
    std::vector<std::string> all = table.problems();
    all.insert(all.end(), clocks.problems.begin(), clocks.problems.end());
    return all;
}

StoreFailures storeLocation(const files::TextFiles& textFiles, int slot, const LocationRecord& record,
                            const ClockSettings& settings) {
    StoreFailures failures;
    const files::FilePlaces& places = textFiles.places();
    const auto folder = places.folderForWriting(locationsFileName);
    // Only temporaries of the two files this store writes are considered.
    files::removeStaleTemporaries(folder, [](std::string_view name) {
        return files::sameFileName(name, locationsFileName) || files::sameFileName(name, clockSettingsFileName);
    });
    const files::FolderLock lock(folder, locationsLockName);

    // Both files as they are now: other runs may have stored since they were listed.
    const auto lupar = places.forReading(locationsFileName);
    std::string luparBytes;
    try {
        // With no lupar yet, luparBytes stays empty; linesWithSlot then reads every slot as
        // unreadable with no line, and writes each other slot from the table's record for it.
        if (!lupar.empty()) luparBytes = files::readStoredFile(lupar, locationsFileName);
    } catch (const files::Failure& failure) {
        // Never rewritten from a guess: neither file is written.
        failures.locations = failures.settings = failure;
        return failures;
    }
    // Starting with an empty text lets a missing luset be created holding only the new line.
    std::optional<std::string> settingsText = std::string();  // none when it cannot be read or written
    try {
        if (const auto file = clockSettingsFile(places, lupar); !file.empty())
            settingsText = files::readStoredFile(file, clockSettingsFileName);
        const std::string added = withSlotSettings(*settingsText, slot, settings, record);
        rewrite(folder, clockSettingsFileName, *settingsText, added);
        // From here the text is what was just written, so the later removal of stale lines starts
        // from the file as it is on disk.
        settingsText = added;
    } catch (const files::Failure& failure) {
        // The slot then has no settings, and the caller says so.
        failures.settings = failure;
        // With no text to start from, the removal of the old line after lupar is written is
        // skipped.
        settingsText.reset();
    }

    try {
        auto writer = files::TextWriter::create(folder, locationsFileName);
        for (const std::string& line : linesWithSlot(luparBytes, slot, record)) writer.writeLine(line);
        writer.close();
    } catch (const files::Failure& failure) {
        // Both settings lines stay: the old one serves the old entry, the new
        // one the line the message offers to add by hand.
        failures.locations = failure;
        return failures;
    }
    // Only after lupar holds the new entry may the old settings line go; removed earlier, a run
    // ended between the writes would leave the old entry without settings.
    if (settingsText) {
        try {
            rewrite(folder, clockSettingsFileName, *settingsText,
                    withoutStaleSettings(*settingsText, slot, locationLine(record)));
        } catch (const files::Failure&) {
            // The old line stays beside the new one, which lupar's line picks
            // out; the next store of the slot removes it.
        }
    }
    return failures;
}

}  // namespace almanac

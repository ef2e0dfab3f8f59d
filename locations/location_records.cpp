/*
 * Reads "lupar" into a table of location slots and writes its lines back. Each line holds four
 * comma-separated items (location, enterer, latitude, differential) and is turned into a record,
 * or into a reason it cannot be read; an unreadable slot counts as free and its reason is
 * reported. linesWithSlot rebuilds the whole file around one changed slot, keeping each unreadable
 * line as it was. Texts with double quotes are written so they read back the same or with quotes
 * turned into apostrophes.
 */
#include "locations/location_records.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "files/number_form.h"
#include "files/shown_value.h"

namespace almanac {

namespace {

// enteredName cuts a typed name to this many characters.
constexpr std::size_t longestName = 15;

std::string withoutDoubleQuotes(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '"', '\'');
    return out;
}

// Whether a text reads back unchanged as an item without quotes: it runs to
// the next comma or line end, blanks before and after it are dropped, and an
// opening double quote would make it a quoted item.
bool readsBackUnquoted(std::string_view text) {
    return !text.empty() && text.front() != '"' && text.front() != ' ' && text.back() != ' ' &&
           text.find_first_of(std::string_view(",\r\n\0\x1A", 5)) == std::string_view::npos;
}

// A text as an item of the file; see locationLine.
files::RecordItem textItem(std::string_view text) {
    if (text.find('"') == std::string_view::npos) return files::FileText{std::string(text)};
    // A quoted text that reads back bare keeps its quotes: `5" Ridge` is written as it is, while
    // `"Old" Town`, which starts with a quote, becomes `'Old' Town`.
    if (readsBackUnquoted(text)) return files::BareText{std::string(text)};
    return files::FileText{withoutDoubleQuotes(text)};
}

// One line of the file as a record, or why it cannot be read.
std::variant<LocationRecord, std::string> recordOf(std::string_view line) {
    // Blanks at the end are never part of an item; without them, a line at
    // its end has no item left.
    files::TextReader items(std::string(line.substr(0, line.find_last_not_of(' ') + 1)));
    LocationRecord record;
    const auto shortLine = [](int read) {
        return "it has " + std::to_string(read) + " of the four items (location, enterer, latitude, differential)";
    };
    // A line of blanks only is cut to nothing, since find_last_not_of gives npos and npos + 1 is
    // 0, so it reads as 0 of the four items.
    if (items.atEnd()) return shortLine(0);
    record.location = items.readTextItem();
    if (items.atEnd()) return shortLine(1);
    record.enterer = items.readTextItem();
    if (items.atEnd()) return shortLine(2);
    std::string text;
    const auto latitude = items.readCheckedNumberItem(text);
    if (!latitude) return "the latitude " + files::shownValue(text) + " is not a number";
    if (!std::isfinite(*latitude)) return "the latitude " + files::shownValue(text) + " is too large";
    record.latitude = *latitude;
    if (items.atEnd()) return shortLine(3);
    const auto differential = items.readCheckedNumberItem(text);
    if (!differential) return "the differential " + files::shownValue(text) + " is not a number";
    // The differential is rounded first, so -32768.4 fits and 32767.5 does not.
    if (!fitsDifferential(*differential))
        return "the differential " + files::shownValue(text) + " is not a whole number from -32768 to 32767";
    record.differential = files::toWhole(*differential);
    // Items past the fourth make the whole line unreadable, not just ignored.
    if (!items.atEnd()) return "more than four items";
    return record;
}

}  // namespace

LocationTable readLocations(std::string_view bytes) {
    const std::vector<std::string> lines = files::fileLines(bytes);
    LocationTable table;
    for (int number = 1; number <= locationSlots; ++number) {
        const auto at = static_cast<std::size_t>(number - 1);
        auto read = at < lines.size() ? recordOf(lines[at])
                                      : "missing, the file ends after line " + std::to_string(lines.size());
        if (auto* record = std::get_if<LocationRecord>(&read))
            table.slots[at] = std::move(*record);
        else
            table.unreadable[at] = std::string(locationsFileName) + " line " + std::to_string(number) + ": " +
                                   std::get<std::string>(read) + "; slot " + std::to_string(number) + " is free";
    }
    return table;
}

std::vector<std::string> LocationTable::problems() const {
    std::vector<std::string> reported;
    files::BadLineTally tally;
    for (const auto& why : unreadable)
        if (!why.empty() && tally.report()) reported.push_back(why);
    if (const auto rest = tally.rest(); !rest.empty()) reported.push_back(std::string(locationsFileName) + ": " + rest);
    return reported;
}

LocationTable loadLocations(const std::filesystem::path& file) {
    return readLocations(files::readStoredFile(file, locationsFileName));
}

std::string locationLine(const LocationRecord& record) {
    return files::TextWriter::recordText({textItem(record.location), textItem(record.enterer), record.latitude,
                                          static_cast<float>(record.differential)});
}

std::vector<std::string> linesWithSlot(std::string_view bytes, int slot, const LocationRecord& record) {
    const LocationTable table = readLocations(bytes);
    const std::vector<std::string> lines = files::fileLines(bytes);
    std::vector<std::string> written;
    for (int number = 1; number <= locationSlots; ++number) {
        const auto at = static_cast<std::size_t>(number - 1);
        if (number == slot)
            written.push_back(locationLine(record));
        else if (!table.unreadable[at].empty() && at < lines.size())
            written.push_back(lines[at]);
        else
            written.push_back(locationLine(table.slots[at]));
    }
    return written;
}

Place storedPlace(int slot, const LocationRecord& record, ClockSettings clock) {
    Place place;
    place.name = record.location;
    place.latitude = record.latitude;
    place.clock = std::move(clock);
    // The differential, a whole number in the record, goes into the calibration as a float.
    place.calibration = Calibration{slot, record.enterer, static_cast<float>(record.differential)};
    return place;
}

bool fitsDifferential(float differential) {
    // std::round rounds halves away from zero, and a NaN fails both comparisons, so it never fits.
    const float whole = std::round(differential);
    return whole >= -32768.0f && whole <= 32767.0f;
}

std::string enteredName(std::string_view typed) { return withoutDoubleQuotes(typed.substr(0, longestName)); }

}  // namespace almanac

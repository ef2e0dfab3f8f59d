/*
 * Reads the user's anniversary list from text in memory. readListFile cuts the text into lines,
 * drops a leading byte order mark, a trailing carriage return, blank lines and "#" comments. It
 * hands every other line to readLine. readLine takes fields in order with nextField: the date, an
 * optional after-sunset word, the kind, and then the rest as the name. It checks the name's bytes
 * with nameFault and finds the Hebrew date of the event. Each line ends as either an Entry or a
 * LineFault, both carrying the file's line number.
 */
#include "anniversaries/list_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <variant>

namespace anniversaries {

namespace {

using calendar::AnniversaryKind;

// This one table serves both readLine, which parses a word, and kindWord, which writes it back, so
// a list that is written out reads back the same.
constexpr std::array<std::pair<std::string_view, AnniversaryKind>, 3> kindWords{{
    {"yahrzeit", AnniversaryKind::yahrzeit},
    {"birthday", AnniversaryKind::birthday},
    {"anniversary", AnniversaryKind::anniversary},
}};
constexpr std::string_view afterSunsetWord = "after-sunset";
constexpr std::string_view blanks = " \t";
// What some editors write at the start of a UTF-8 file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Cuts the next field off the front of `rest`, blanks before it skipped.
std::string_view nextField(std::string_view& rest) {
    // A rest of blanks only yields an empty field and an empty rest, which readLine reports as a
    // missing field. For example, "  birthday Ann" gives "birthday" and leaves " Ann".
    const std::size_t start = rest.find_first_not_of(blanks);
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    // A field that runs to the end makes find_first_of return npos, and min clamps it to the size.
    const std::size_t end = std::min(rest.find_first_of(blanks), rest.size());
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end);
    return field;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) return {};
    // find_last_not_of cannot be npos here, because start already found a non-blank.
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

bool digitsOnly(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    // An empty text is not a number, so an empty field fails isoDate.
    return !text.empty();
}

int number(std::string_view digits) {
    int value = 0;
    // Only the four or two digits that isoDate has checked come here, so the value stays below
    // 10000.
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

// What is wrong with a name's bytes: not UTF-8, or a control character.
std::optional<std::string> nameFault(std::string_view name) {
    for (std::size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // A tab is below 0x20, so a tab inside a name is refused.
        if (lead < 0x20 || lead == 0x7F) return "a control character in the name";
        std::size_t length = 1;
        char32_t c = lead;
        if (lead >= 0x80) {
            // Leads 0xC0, 0xC1 (always overlong) and 0xF5 or above fall to the else branch and are
            // refused.
            if (lead >= 0xC2 && lead <= 0xDF)
                length = 2, c = lead & 0x1Fu;
            else if (lead >= 0xE0 && lead <= 0xEF)
                length = 3, c = lead & 0x0Fu;
            else if (lead >= 0xF0 && lead <= 0xF4)
                length = 4, c = lead & 0x07u;
            else
                return "the name is not UTF-8";
            // A sequence cut off at the end of the name.
            if (i + length > name.size()) return "the name is not UTF-8";
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(name[i + k]);
                if ((next & 0xC0) != 0x80) return "the name is not UTF-8";
                // Each continuation byte adds six bits. For example, 0xD7 0x90 gives (0x17 << 6) |
                // 0x10 = 0x5D0.
                c = (c << 6) | (next & 0x3Fu);
            }
            // Overlong forms, surrogates and values beyond Unicode.
            const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
            if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return "the name is not UTF-8";
            // The C1 controls U+0080..U+009F, which are the two-byte forms 0xC2 0x80..0xC2 0x9F.
            if (c >= 0x80 && c < 0xA0) return "a control character in the name";
        }
        i += length;
    }
    return std::nullopt;
}

// One line that is neither empty nor a comment: an entry, or the cause of its fault.
std::variant<Entry, std::string> readLine(std::string_view rest) {
    const std::string_view dateField = nextField(rest);
    const std::optional<calendar::CivilDate> date = isoDate(dateField);
    if (!date) return "\"" + std::string(dateField) + "\" is not a date written YYYY-MM-DD";
    // isoDate checks only the shape, so 2023-02-30 passes it and fails here.
    if (!calendar::isCivilDate(*date)) return std::string(dateField) + " is not a day of the calendar";
    Entry entry;
    entry.date = *date;
    std::string_view kindField = nextField(rest);
    // after-sunset is recognized only right after the date.
    if (kindField == afterSunsetWord) {
        entry.afterSunset = true;
        kindField = nextField(rest);
    }
    if (kindField.empty()) return "the kind is missing: yahrzeit, birthday or anniversary";
    const auto* kind =
        std::find_if(kindWords.begin(), kindWords.end(), [&](const auto& k) { return k.first == kindField; });
    if (kind == kindWords.end())
        return "\"" + std::string(kindField) + "\" is not a kind: yahrzeit, birthday or anniversary";
    entry.kind = kind->second;
    // Inner blanks of the name are kept; only the ends are trimmed.
    entry.name = std::string(trimmed(rest));
    if (entry.name.empty()) return "the name is missing";
    std::string_view nameStart = rest;
    // "2020-01-01 birthday after-sunset Ann" would otherwise take after-sunset as the first word
    // of the name.
    if (nextField(nameStart) == afterSunsetWord) return "after-sunset goes before the kind";
    if (const std::optional<std::string> fault = nameFault(entry.name)) return *fault;
    // With afterSunset the next civil day's Hebrew date is used.
    const std::optional<calendar::FullHebrewDate> hebrew = calendar::hebrewDateOfEvent(entry.date, entry.afterSunset);
    if (!hebrew) return std::string(dateField) + " is outside the years the calendar can date";
    entry.hebrew = *hebrew;
    return entry;
}

}  // namespace

std::optional<calendar::CivilDate> isoDate(std::string_view field) {
    // The fixed size and dash positions refuse shapes such as "2024-1-05".
    if (field.size() != 10 || field[4] != '-' || field[7] != '-') return std::nullopt;
    const std::string_view year = field.substr(0, 4), month = field.substr(5, 2), day = field.substr(8, 2);
    if (!digitsOnly(year) || !digitsOnly(month) || !digitsOnly(day)) return std::nullopt;
    return calendar::CivilDate{number(year), number(month), number(day)};
}

ListFile readListFile(std::string_view text) {
    ListFile file;
    // The mark is removed only at the very start of the text.
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    int lineNumber = 0;
    while (!text.empty()) {
        // A last line without a newline runs to the end of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The min keeps the last line, which has no newline, from removing past the end.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Skipped lines are counted too, so the numbers match the file's own lines.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        std::variant<Entry, std::string> read = readLine(line);
        if (auto* entry = std::get_if<Entry>(&read)) {
            entry->line = lineNumber;
            file.entries.push_back(std::move(*entry));
        } else {
            file.faults.push_back({lineNumber, std::get<std::string>(std::move(read))});
        }
    }
    return file;
}

std::string_view kindWord(calendar::AnniversaryKind kind) {
    for (const auto& [word, k] : kindWords)
        if (k == kind) return word;
    // Reached only for a value outside the table's three kinds.
    return {};
}

}  // namespace anniversaries

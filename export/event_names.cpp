#include "export/event_names.h"

#include <vector>

#include "calendar/hebrew_numerals.h"
#include "export/name_table.h"

namespace almanac {

namespace {

// What a slot of a luach phrase took: the words it stands for in the style
// asked for, and its number where it is one.
struct Taken {
    std::string words;
    std::optional<int> number;
};

enum class Slot { phrase, number, hebrewNumber, words };

// The slot at the start of a pattern, and its length; none at a plain "{".
std::optional<Slot> slotAt(std::string_view pattern, std::size_t& length) {
    static constexpr std::pair<std::string_view, Slot> slots[] = {
        {"{}", Slot::phrase}, {"{#}", Slot::number}, {"{h}", Slot::hebrewNumber}, {"{*}", Slot::words}};
    for (const auto& [mark, slot] : slots)
        if (pattern.starts_with(mark)) {
            length = mark.size();
            return slot;
        }
    return std::nullopt;
}

std::optional<int> digitsValue(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || value > 100000) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The value of a Hebrew numeral ("כ״ג" 23, "תשפ״ז" 787), its geresh and
// gershayim (or apostrophe and quote) left out; none for other text.
std::optional<int> hebrewNumeralValue(std::string_view text) {
    // The letters alef..tav (U+05D0..U+05EA), final forms with their letters.
    static constexpr std::array<int, 27> values{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  20,  20,  30, 40,
                                                40, 50, 50, 60, 70, 80, 80, 90, 90, 100, 200, 300, 400};
    int value = 0;
    while (!text.empty()) {
        if (text.front() == '\'' || text.front() == '"') {
            text.remove_prefix(1);
            continue;
        }
        if (text.size() < 2 || static_cast<unsigned char>(text[0]) != 0xD7) return std::nullopt;
        const unsigned code = 0x5C0 + (static_cast<unsigned char>(text[1]) & 0x3F);
        text.remove_prefix(2);
        if (code == 0x5F3 || code == 0x5F4) continue;  // geresh, gershayim
        if (code < 0x5D0 || code > 0x5EA) return std::nullopt;
        value += values[code - 0x5D0];
    }
    return value > 0 ? std::optional(value) : std::nullopt;
}

std::string_view wordsIn(const NameRow& row, NameStyle style) {
    switch (style) {
    case NameStyle::title: return row.title;
    case NameStyle::ashkenazi: return row.ashkenazi;
    default: return row.hebrew;
    }
}

// What a phrase reads through: the rows, the style, how deep it stands.
struct Reading {
    std::span<const NameRow> rows;
    NameStyle style;
    int depth = 0;
    Reading deeper() const { return {rows, style, depth + 1}; }
};

std::optional<std::string> phrase(std::string_view text, const Reading& reading, std::optional<EventKind> kind);

// Whether `text` is what the slot stands for, and what it took.
std::optional<Taken> take(Slot slot, std::string_view text, const Reading& reading) {
    switch (slot) {
    case Slot::phrase:
        if (auto words = phrase(text, reading.deeper(), std::nullopt)) return Taken{std::move(*words), std::nullopt};
        return std::nullopt;
    case Slot::number:
        if (text.find_first_not_of("0123456789:.-") != std::string_view::npos) return std::nullopt;
        return Taken{std::string(text), digitsValue(text)};
    case Slot::hebrewNumber:
        if (const auto value = hebrewNumeralValue(text)) return Taken{std::string(text), value};
        return std::nullopt;
    case Slot::words: return Taken{std::string(text), std::nullopt};
    }
    return std::nullopt;
}

// Whether `text` is read whole by `pattern`, its slots taken into `taken`.
bool reads(std::string_view pattern, std::string_view text, const Reading& reading, std::vector<Taken>& taken) {
    const std::size_t open = pattern.find('{');
    const std::string_view literal = pattern.substr(0, open);
    if (!text.starts_with(literal)) return false;
    text.remove_prefix(literal.size());
    if (open == std::string_view::npos) return text.empty();
    pattern.remove_prefix(open);
    std::size_t length = 1;
    const std::optional<Slot> slot = slotAt(pattern, length);
    if (!slot) return false;
    pattern.remove_prefix(length);
    // A slot is never empty, and what follows it in the pattern must follow it in the text.
    const std::string_view after = pattern.substr(0, pattern.find('{'));
    for (std::size_t end = 1; end <= text.size(); ++end) {
        if (!text.substr(end).starts_with(after)) continue;
        if (slot != Slot::words && slot != Slot::phrase && text[end - 1] == ' ') break;  // a token has no blank
        std::optional<Taken> part = take(*slot, text.substr(0, end), reading);
        if (!part) continue;
        taken.push_back(std::move(*part));
        if (reads(pattern, text.substr(end), reading, taken)) return true;
        taken.pop_back();
    }
    return false;
}

// A style's words with their slots filled in order.
std::string filled(std::string_view pattern, const std::vector<Taken>& taken) {
    std::string out;
    std::size_t next = 0;
    while (!pattern.empty()) {
        std::size_t length = 1;
        const std::optional<Slot> slot = pattern.front() == '{' ? slotAt(pattern, length) : std::nullopt;
        if (!slot || next >= taken.size()) {
            out += pattern.front();
            pattern.remove_prefix(1);
            continue;
        }
        const Taken& part = taken[next++];
        if (*slot == Slot::hebrewNumber && part.number)
            out += *part.number >= 1000 ? calendar::hebrewYearNumeral(*part.number)
                                        : calendar::hebrewNumeral(*part.number);
        else if (*slot == Slot::number && part.number && !digitsValue(part.words))
            out += std::to_string(*part.number);
        else
            out += part.words;
        pattern.remove_prefix(length);
    }
    return out;
}

// Every literal of a pattern appears in the text, in order: a quick refusal
// before the slots are tried.
bool mayRead(std::string_view pattern, std::string_view text) {
    // Words that begin or end the pattern begin or end the text: the first
    // and last letters refuse most rows at once.
    if (pattern.front() != '{' && pattern.front() != text.front()) return false;
    if (pattern.back() != '}' && pattern.back() != text.back()) return false;
    std::size_t at = 0;
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        const std::string_view literal = pattern.substr(0, open);
        if (!literal.empty()) {
            at = text.find(literal, at);
            if (at == std::string_view::npos) return false;
            at += literal.size();
        }
        if (open == std::string_view::npos) break;
        const std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) break;
        pattern.remove_prefix(close + 1);
    }
    return true;
}

constexpr int deepest = 6;  // phrases within phrases; the table's go three deep

std::optional<std::string> phrase(std::string_view text, const Reading& reading, std::optional<EventKind> kind) {
    if (text.empty() || reading.depth > deepest) return std::nullopt;
    std::vector<Taken> taken;
    for (const NameRow& row : reading.rows) {
        if (row.kind && row.kind != kind) continue;
        for (const std::string_view key : {row.capitals, row.israel}) {
            if (key.empty() || !mayRead(key, text)) continue;
            taken.clear();
            if (reads(key, text, reading, taken)) return filled(wordsIn(row, reading.style), taken);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> tableWords(std::span<const NameRow> rows, std::string_view luachText, NameStyle style,
                                      std::optional<EventKind> kind) {
    if (style == NameStyle::luach) return std::string(luachText);
    return phrase(luachText, {rows, style}, kind);
}

std::optional<std::string> tableWords(std::string_view luachText, NameStyle style, std::optional<EventKind> kind) {
    return tableWords(nameRows, luachText, style, kind);
}

std::string titleCase(std::string_view capitals) {
    std::string out(capitals);
    bool first = true;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z' && !first) c = static_cast<char>(c - 'A' + 'a');
        first = c == ' ' || c == '-' || c == '(';
    }
    return out;
}

std::string eventWords(const YearEvent& event, NameStyle style) {
    if (auto words = tableWords(event.text, style, event.kind)) return std::move(*words);
    return style == NameStyle::title || style == NameStyle::ashkenazi ? titleCase(event.text) : event.text;
}

}  // namespace almanac

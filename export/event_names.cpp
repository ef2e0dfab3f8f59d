#include "export/event_names.h"

#include <limits>
#include <vector>

#include "calendar/hebrew_numerals.h"
#include "export/name_index.h"
#include "export/name_table.h"

namespace almanac {

namespace {

enum class Slot { phrase, number, hebrewNumber, words };

// The slot at the start of a pattern ("{}", "{#}", "{h}", "{*}"), and its
// length; none at a plain "{".
std::optional<Slot> slotAt(std::string_view pattern, std::size_t& length) {
    if (pattern.size() < 2 || pattern[0] != '{') return std::nullopt;
    length = 2;
    if (pattern[1] == '}') return Slot::phrase;
    if (pattern.size() < 3 || pattern[2] != '}') return std::nullopt;
    length = 3;
    switch (pattern[1]) {
    case '#': return Slot::number;
    case 'h': return Slot::hebrewNumber;
    case '*': return Slot::words;
    default: return std::nullopt;
    }
}

// Digits, a clock time ("18:53") or its blank ("--:--").
bool isNumberText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == ':' || c == '.' || c == '-'; });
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

// What a slot of a luach phrase took: its words, and its number where it is
// one; a phrase's words in the style asked for stand in the reading's buffer.
struct Taken {
    std::string_view text;
    std::optional<int> number;
    Slot slot = Slot::words;
    std::size_t at = 0;  // a phrase's words in the buffer
    std::size_t length = 0;
};

// The slots a pattern took so far, and the words of those that are phrases.
struct TakenSlots {
    static constexpr std::size_t most = 4;
    std::array<Taken, most> parts;
    std::size_t count = 0;
    std::string words;
};

// Which rows of a kind a phrase may be read by: the whole text of an event
// reads those of its kind; a slot of a row of a kind reads that kind's rows
// without slots; a slot of another row reads no row of a kind.
struct Scope {
    std::optional<EventKind> kind;
    bool whole = false;
    bool admits(const NameRow& row, const NameKey& key) const {
        return !row.kind || (row.kind == kind && (whole || !key.slots));
    }
};

// What a phrase reads through: the rows and their keys, the style, how deep it stands.
struct Reading {
    std::span<const NameRow> rows;
    NameKeys keys;
    NameStyle style;
    int depth = 0;
    Reading deeper() const { return {rows, keys, style, depth + 1}; }
};

bool phrase(std::string_view text, const Reading& reading, Scope scope, std::string& out);

// Whether `text` is what the slot stands for, and what it took.
bool take(Slot slot, std::string_view text, const Reading& reading, Scope inner, TakenSlots& taken) {
    Taken& part = taken.parts[taken.count];
    part.text = text;
    part.slot = slot;
    part.number = std::nullopt;
    switch (slot) {
    case Slot::phrase:
        part.at = taken.words.size();
        if (!phrase(text, reading, inner, taken.words)) return false;
        part.length = taken.words.size() - part.at;
        return true;
    case Slot::number:
        if (!isNumberText(text)) return false;
        part.number = digitsValue(text);
        return true;
    case Slot::hebrewNumber: part.number = hebrewNumeralValue(text); return part.number.has_value();
    case Slot::words: return true;
    }
    return false;
}

// Whether `text` is read whole by `pattern`, its slots taken into `taken`;
// the slots read through `reading` (one deeper than the pattern's row) in
// the row's scope. Each slot tries its ends from the shortest.
bool reads(std::string_view pattern, std::string_view text, const Reading& reading, Scope inner, TakenSlots& taken) {
    const std::size_t open = pattern.find('{');
    const std::string_view literal = pattern.substr(0, open);
    if (!text.starts_with(literal)) return false;
    text.remove_prefix(literal.size());
    if (open == std::string_view::npos) return text.empty();
    pattern.remove_prefix(open);
    std::size_t length = 1;
    const std::optional<Slot> slot = slotAt(pattern, length);
    if (!slot || taken.count == TakenSlots::most) return false;
    pattern.remove_prefix(length);
    // A slot is never empty, a number's has no blank, and what follows it in
    // the pattern must follow it in the text.
    const std::size_t longest =
        slot == Slot::number || slot == Slot::hebrewNumber ? std::min(text.find(' '), text.size()) : text.size();
    const std::size_t wordsBefore = taken.words.size();
    const auto triedTo = [&](std::size_t end) {
        if (!take(*slot, text.substr(0, end), reading, inner, taken)) return false;
        ++taken.count;
        if (reads(pattern, text.substr(end), reading, inner, taken)) return true;
        --taken.count;
        taken.words.resize(wordsBefore);
        return false;
    };
    if (pattern.empty()) return !text.empty() && text.size() <= longest && triedTo(text.size());
    const std::string_view after = pattern.substr(0, pattern.find('{'));
    if (after.empty()) {
        for (std::size_t end = 1; end <= longest; ++end)
            if (triedTo(end)) return true;
        return false;
    }
    for (std::size_t end = text.find(after, 1); end <= longest; end = text.find(after, end + 1))
        if (triedTo(end)) return true;
    return false;
}

// A style's words with their slots filled in order, after `out`.
void fill(std::string_view pattern, const TakenSlots& taken, std::string& out) {
    std::size_t next = 0;
    while (!pattern.empty()) {
        const std::size_t open = std::min(pattern.find('{'), pattern.size());
        out.append(pattern.substr(0, open));
        pattern.remove_prefix(open);
        if (pattern.empty()) break;
        std::size_t length = 1;
        const std::optional<Slot> slot = slotAt(pattern, length);
        if (!slot || next >= taken.count) {
            out += pattern.front();
            pattern.remove_prefix(1);
            continue;
        }
        const Taken& part = taken.parts[next++];
        if (*slot == Slot::hebrewNumber && part.number)
            out += *part.number >= 1000 ? calendar::hebrewYearNumeral(*part.number)
                                        : calendar::hebrewNumeral(*part.number);
        else if (*slot == Slot::number && part.slot == Slot::hebrewNumber)  // digits for a Hebrew numeral
            out += std::to_string(*part.number);
        else if (part.slot == Slot::phrase)
            out.append(taken.words, part.at, part.length);
        else
            out += part.text;
        pattern.remove_prefix(length);
    }
}

constexpr int deepest = 6;  // phrases within phrases; the table's go three deep

// Whether a key of the rows reads the whole text; the words of the first
// that does, in the table's order, after `out`. The keys without slots are
// found by the text's words; of those with slots only the ones that begin
// with the text's first letter or with a slot are tried, and their words
// before the first slot and after the last refuse most texts before any slot
// is tried.
bool phrase(std::string_view text, const Reading& reading, Scope scope, std::string& out) {
    if (text.empty() || reading.depth > deepest) return false;
    // The first key without slots that is the text...
    const NameKey* same = nullptr;
    for (const NameKey& key : keysOfWords(reading.keys.words, reading.keys.places, text))
        if (scope.admits(reading.rows[key.row], key)) {
            same = &key;
            break;
        }
    // ... unless a key with slots before it reads the text.
    const std::size_t before = same ? same->order() : std::numeric_limits<std::size_t>::max();
    const std::span<const NameKey> group = reading.keys.group(bucketOf(text));
    const std::span<const NameKey> open = reading.keys.open;
    auto grouped = group.begin();
    auto opening = open.begin();
    std::optional<TakenSlots> taken;
    while (grouped != group.end() || opening != open.end()) {
        const bool fromGroup = opening == open.end() || (grouped != group.end() && grouped->order() < opening->order());
        const NameKey& key = fromGroup ? *grouped++ : *opening++;
        if (key.order() > before) break;
        const NameRow& row = reading.rows[key.row];
        if (!scope.admits(row, key) || text.size() < key.lead + key.tail || !text.starts_with(key.leadWords()) ||
            !text.ends_with(key.tailWords()) ||
            (!key.inner.empty() && text.find(key.inner, key.lead + 1) == std::string_view::npos))
            continue;
        if (!taken) taken.emplace();
        taken->count = 0;
        taken->words.clear();
        if (reads(key.pattern.substr(key.lead), text.substr(key.lead), reading.deeper(), {row.kind, false}, *taken)) {
            fill(wordsIn(row, reading.style), *taken, out);
            return true;
        }
    }
    if (!same) return false;
    out += wordsIn(reading.rows[same->row], reading.style);
    return true;
}

static_assert(std::all_of(std::begin(nameRows), std::end(nameRows),
                          [](const NameRow& row) {
                              return slotCount(row.capitals) <= static_cast<int>(TakenSlots::most) &&
                                     slotCount(row.israel) <= static_cast<int>(TakenSlots::most);
                          }),
              "a phrase has at most as many slots as a reading takes");

// The table's keys, grouped at compile time.
constexpr NameIndex<std::size(nameRows)> nameIndex{nameRows};

constexpr std::array<std::uint16_t, bucketCount + 1> noGroups{};

}  // namespace

std::optional<std::string> tableWords(std::span<const NameRow> rows, std::string_view luachText, NameStyle style,
                                      std::optional<EventKind> kind) {
    if (style == NameStyle::luach) return std::string(luachText);
    // Other rows than the table's are few: their keys with slots are all open.
    std::vector<NameKey> words;
    std::vector<NameKey> open;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const bool israel : {false, true})
            if (const std::string_view pattern = israel ? rows[r].israel : rows[r].capitals; !pattern.empty()) {
                const NameKey key = keyOf(pattern, r, israel);
                (key.slots ? open : words).push_back(key);
            }
    std::sort(words.begin(), words.end(), wordsBefore);
    std::vector<std::uint16_t> places(placesFor(words.size()));
    placeWords(words, places);
    std::string out;
    if (!phrase(luachText, {rows, {words, places, {}, noGroups, open}, style}, {kind, true}, out)) return std::nullopt;
    return out;
}

std::optional<std::string> tableWords(std::string_view luachText, NameStyle style, std::optional<EventKind> kind) {
    if (style == NameStyle::luach) return std::string(luachText);
    std::string words;
    if (!phrase(luachText, {nameRows, nameIndex.keys(), style}, {kind, true}, words)) return std::nullopt;
    return words;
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

namespace {

std::string textWords(std::string_view text, EventKind kind, NameStyle style) {
    if (auto words = tableWords(text, style, kind)) return std::move(*words);
    return style == NameStyle::title || style == NameStyle::ashkenazi ? titleCase(text) : std::string(text);
}

// The length of the clock time that ends a text after a blank (" 18:53"); 0 when none does.
std::size_t clockTail(std::string_view text) {
    constexpr std::size_t tail = 6;
    if (text.size() <= tail) return 0;
    const std::string_view time = text.substr(text.size() - tail);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const bool clock =
        time[0] == ' ' && digit(time[1]) && digit(time[2]) && time[3] == ':' && digit(time[4]) && digit(time[5]);
    return clock ? tail : 0;
}

// The words before `tail` of `words`, when `words` ends in it.
std::optional<std::string> withoutTail(std::string words, std::string_view tail) {
    if (!words.ends_with(tail)) return std::nullopt;
    words.resize(words.size() - tail.size());
    return words;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What a run of digits is made in a text's shape: a byte no text holds.
constexpr char numberMark = '\x01';

// The runs of digits of a text, in order, into `runs`; the text with each
// made one mark after `shape`'s own bytes.
void readNumbers(std::string_view text, std::string& shape, std::vector<std::string_view>& runs) {
    runs.clear();
    for (std::size_t k = 0; k < text.size();) {
        const std::size_t start = k;
        while (k < text.size() && !isDigit(text[k])) ++k;
        shape.append(text, start, k - start);
        if (k == text.size()) break;
        const std::size_t digits = k;
        while (k < text.size() && isDigit(text[k])) ++k;
        runs.push_back(text.substr(digits, k - digits));
        shape += numberMark;
    }
}

// The words cut before each run in turn and after the last, where each run
// stands in them in the text's order.
std::optional<std::vector<std::string>> piecesOf(std::string_view words, const std::vector<std::string_view>& runs) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (const std::string_view run : runs) {
        const std::size_t at = words.find(run, from);
        if (at == std::string_view::npos) return std::nullopt;
        pieces.emplace_back(words.substr(from, at - from));
        from = at + run.size();
    }
    pieces.emplace_back(words.substr(from));
    return pieces;
}

// The pieces with the numbers between them, into `out`.
template <class Number>
void joinPieces(const std::vector<std::string>& pieces, const std::vector<Number>& numbers, std::string& out) {
    out.clear();
    for (std::size_t k = 0; k < numbers.size(); ++k) out.append(pieces[k]).append(numbers[k]);
    out.append(pieces.back());
}

// Other numbers for the runs, each as long as its own and each run's with
// another last digit after zeros: from `first` on.
std::vector<std::string> otherNumbers(const std::vector<std::string_view>& runs, int first) {
    std::vector<std::string> numbers;
    for (std::size_t k = 0; k < runs.size(); ++k)
        numbers.push_back(std::string(runs[k].size() - 1, '0') +
                          static_cast<char>('0' + (first + static_cast<int>(k)) % 10));
    return numbers;
}

// A shape's text with the numbers in place of its marks.
std::string withNumbers(std::string_view shape, const std::vector<std::string>& numbers) {
    std::string text;
    std::size_t next = 0;
    for (const char c : shape)
        if (c == numberMark && next < numbers.size())
            text += numbers[next++];
        else
            text += c;
    return text;
}

}  // namespace

std::string eventWords(const YearEvent& event, NameStyle style) { return textWords(event.text, event.kind, style); }

std::string_view EventWordsMemo::words(const YearEvent& event, NameStyle style) {
    if (style == NameStyle::luach) return event.text;
    const std::string_view text = event.text;
    const std::size_t tail = clockTail(text);
    if (tail == 0) return numberedWords(event, style);
    const std::string_view lead = text.substr(0, text.size() - tail);
    const std::string_view time = text.substr(lead.size());
    const auto same = [&](const Shape& shape) {
        return shape.kind == event.kind && shape.style == style && shape.lead == lead;
    };
    std::size_t at = next_;
    for (std::size_t looked = 0; looked < shapes_.size(); ++looked, ++at) {
        if (at == shapes_.size()) at = 0;
        if (!same(shapes_[at])) continue;
        next_ = at + 1;
        const std::optional<std::string>& words = shapes_[at].words;
        if (!words) return words_ = textWords(text, event.kind, style);
        return words_.assign(*words).append(time);
    }
    // Read whole, and with another time, whose digits are not those of their
    // number ("05" is 5), so that a time read as a number shows.
    words_ = textWords(text, event.kind, style);
    const std::string_view other = time == " 05:05" ? " 00:00" : " 05:05";
    std::optional<std::string> words = withoutTail(words_, time);
    if (words && withoutTail(textWords(std::string(lead).append(other), event.kind, style), other) != words)
        words.reset();
    shapes_.push_back({std::string(lead), event.kind, style, std::move(words)});
    next_ = shapes_.size();
    return words_;
}

std::string_view EventWordsMemo::numberedWords(const YearEvent& event, NameStyle style) {
    const std::string_view text = event.text;
    if (std::none_of(text.begin(), text.end(), isDigit)) return words_ = textWords(text, event.kind, style);
    shape_.assign({static_cast<char>(event.kind), static_cast<char>(style)});
    readNumbers(text, shape_, numbers_);
    Numbered& shape = numbered_[shape_];
    if (shape.texts == 2 && shape.pieces) {
        joinPieces(*shape.pieces, numbers_, words_);
        return words_;
    }
    words_ = textWords(text, event.kind, style);
    if (shape.texts < 2 && ++shape.texts == 2) {
        // The shape's second text: read with other numbers too.
        shape.pieces = piecesOf(words_, numbers_);
        std::string other;
        for (const int first : {5, 1}) {
            if (!shape.pieces) break;
            const std::vector<std::string> numbers = otherNumbers(numbers_, first);
            joinPieces(*shape.pieces, numbers, other);
            if (textWords(withNumbers(std::string_view(shape_).substr(2), numbers), event.kind, style) != other)
                shape.pieces.reset();
        }
    }
    return words_;
}

}  // namespace almanac

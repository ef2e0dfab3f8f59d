// Where a luach text looks for its phrase in a table of rows (name_table.h):
// the keys (the luach's words of each edition) without slots in the order of
// their words, so that a text finds the one it is at once, and those with
// slots grouped by the first letter they begin with, so that a text tries
// only those that begin with its own first letter and those that begin with
// a slot. The table's index is made at compile time; event_names.cpp reads
// through it.
//
//   constexpr NameIndex<std::size(nameRows)> index{nameRows};
//   const NameKeys keys = index.keys();  // keys.words, keys.group(bucketOf(text)), keys.open
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "export/event_names.h"

namespace almanac {

// The group of a text by its first letter: an ASCII byte, or a Hebrew letter
// (U+05C0..U+05FF, by the second byte of its UTF-8), or another lead byte.
inline constexpr std::size_t bucketCount = 256;
constexpr std::size_t bucketOf(std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    if (first == 0xD7 && text.size() > 1) return 0x80 | (static_cast<unsigned char>(text[1]) & 0x3F);
    return first;
}

// A key of a row, with what refuses most texts at once: the words before its
// first slot and those after its last one (both the whole key without slots).
struct NameKey {
    std::string_view pattern;
    std::uint16_t row = 0;
    std::uint8_t lead = 0;  // the bytes before the first slot
    std::uint8_t tail = 0;  // the bytes after the last slot
    // The words between the first slot and the next, which the text holds
    // after the lead; nothing when none are.
    std::string_view inner;
    bool israel = false;  // the Israel edition's words, else the capitals
    bool slots = false;
    constexpr std::string_view leadWords() const { return pattern.substr(0, lead); }
    constexpr std::string_view tailWords() const { return pattern.substr(pattern.size() - tail); }
    // The table's order: a row's capitals before its Israel words.
    constexpr std::size_t order() const { return 2u * row + (israel ? 1u : 0u); }
};

constexpr NameKey keyOf(std::string_view pattern, std::size_t row, bool israel) {
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.rfind('}');
    NameKey key;
    key.pattern = pattern;
    key.row = static_cast<std::uint16_t>(row);
    key.israel = israel;
    key.slots = open != std::string_view::npos;
    key.lead = static_cast<std::uint8_t>(key.slots ? open : pattern.size());
    key.tail = static_cast<std::uint8_t>(key.slots ? pattern.size() - close - 1 : pattern.size());
    if (key.slots) {
        const std::string_view rest = pattern.substr(pattern.find('}', open) + 1);
        key.inner = rest.substr(0, rest.find('{'));
        if (key.inner.size() == rest.size()) key.inner = {};  // the tail, checked apart
    }
    return key;
}

// Whether a key is tried by texts of every group: it begins with a slot, or
// with too little of a letter to tell its group.
constexpr bool openKey(const NameKey& key) {
    return key.lead == 0 || (key.lead < 2 && static_cast<unsigned char>(key.pattern.front()) >= 0x80);
}

// Keys without slots in the order of their words, and of the table among equal words.
constexpr bool wordsBefore(const NameKey& a, const NameKey& b) {
    return a.pattern < b.pattern || (a.pattern == b.pattern && a.order() < b.order());
}

// Where a text's words stand in a table of words: from its length and a few
// of its bytes, enough to part the table's words.
constexpr std::uint32_t wordsHash(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const std::size_t size = text.size();
    return static_cast<std::uint32_t>(size * 97 + byte(0) * 31 + byte(size / 2) * 7 + byte(size - 1) * 131 +
                                      byte(size * 3 / 4) * 17);
}

// An open-addressed table of the keys without slots (`words`, by wordsBefore)
// by their words' hash: each place 0 or 1 + the first of the keys of some
// words, the places of one hash in a row. `places` is a power of two, at
// least twice the keys.
constexpr void placeWords(std::span<const NameKey> words, std::span<std::uint16_t> places) {
    const std::size_t mask = places.size() - 1;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (k > 0 && words[k].pattern == words[k - 1].pattern) continue;
        std::size_t at = wordsHash(words[k].pattern) & mask;
        while (places[at] != 0) at = (at + 1) & mask;
        places[at] = static_cast<std::uint16_t>(k + 1);
    }
}

// The first key (by wordsBefore) whose words are `text`, and those with the
// same words after it; nothing when no key is the text.
constexpr std::span<const NameKey> keysOfWords(std::span<const NameKey> words, std::span<const std::uint16_t> places,
                                               std::string_view text) {
    const std::size_t mask = places.size() - 1;
    for (std::size_t at = wordsHash(text) & mask; places[at] != 0; at = (at + 1) & mask) {
        const std::size_t first = places[at] - 1u;
        if (words[first].pattern != text) continue;
        std::size_t end = first + 1;
        while (end < words.size() && words[end].pattern == text) ++end;
        return words.subspan(first, end - first);
    }
    return {};
}

constexpr std::size_t placesFor(std::size_t keys) {
    std::size_t places = 2;
    while (places < 2 * keys) places *= 2;
    return places;
}

// The keys to try, as a reader sees them: those without slots by their words,
// to be found at once, and those with slots, a group's and the open ones, each
// in the table's order, which a reader merges.
struct NameKeys {
    std::span<const NameKey> words;                         // without slots, by wordsBefore
    std::span<const std::uint16_t> places;                  // of `words`, by placeWords
    std::span<const NameKey> grouped;                       // with slots, by group
    std::span<const std::uint16_t, bucketCount + 1> start;  // where each group begins in `grouped`
    std::span<const NameKey> open;                          // with slots, beginning with one
    constexpr std::span<const NameKey> group(std::size_t bucket) const {
        return grouped.subspan(start[bucket], start[bucket + 1] - start[bucket]);
    }
};

// The keys of at most `Rows` rows, made once (at compile time for the table).
template <std::size_t Rows>
class NameIndex {
public:
    constexpr explicit NameIndex(std::span<const NameRow> rows) {
        static_assert(Rows <= 0x7FFF);
        std::array<std::uint16_t, bucketCount> counts{};
        const auto each = [&rows](auto&& use) {
            for (std::size_t r = 0; r < rows.size(); ++r) {
                if (!rows[r].capitals.empty()) use(keyOf(rows[r].capitals, r, false));
                if (!rows[r].israel.empty()) use(keyOf(rows[r].israel, r, true));
            }
        };
        each([&](const NameKey& key) {
            if (!key.slots)
                words_[wordCount_++] = key;
            else if (openKey(key))
                open_[openCount_++] = key;
            else
                ++counts[bucketOf(key.pattern)];
        });
        std::sort(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(wordCount_), wordsBefore);
        placeWords(std::span(words_).first(wordCount_), places_);
        for (std::size_t b = 0; b < bucketCount; ++b) start_[b + 1] = static_cast<std::uint16_t>(start_[b] + counts[b]);
        std::array<std::uint16_t, bucketCount> next{};
        each([&](const NameKey& key) {
            if (!key.slots || openKey(key)) return;
            const std::size_t b = bucketOf(key.pattern);
            grouped_[start_[b] + next[b]++] = key;
        });
    }

    constexpr NameKeys keys() const {
        return {std::span(words_).first(wordCount_), places_, grouped_, start_, std::span(open_).first(openCount_)};
    }

private:
    std::array<NameKey, 2 * Rows> words_{};
    std::array<std::uint16_t, placesFor(2 * Rows)> places_{};
    std::array<NameKey, 2 * Rows> grouped_{};
    std::array<NameKey, 2 * Rows> open_{};
    std::array<std::uint16_t, bucketCount + 1> start_{};
    std::size_t wordCount_ = 0;
    std::size_t openCount_ = 0;
};

}  // namespace almanac

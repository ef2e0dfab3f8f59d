// The words of an event in the style a reader asks for, from the luach's own
// words (YearEvent::text) through the one table of phrases (name_table.h):
//
//   title      "Erev Rosh Hashana", "Candle lighting 18:53", "Parashat Haazinu"
//   ashkenazi  "Erev Rosh Hashana", "Candle lighting 18:53", "Parshas Haazinu"
//   hebrew     "ערב ראש השנה", "הדלקת נרות 18:53", "פרשת האזינו"
//   luach      the luach's words unchanged: "EVE OF ROSH HASHANA"
//
// Either edition's words are read (the English capitals or the Israel
// edition's Hebrew), so every style serves both.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "export/year_events.h"

namespace almanac {

enum class NameStyle { title, ashkenazi, hebrew, luach };

// In the order of NameStyle: the values of --names.
inline constexpr std::array<std::string_view, 4> nameStyleNames{"title", "ashkenazi", "hebrew", "luach"};

constexpr std::string_view styleName(NameStyle style) { return nameStyleNames[static_cast<std::size_t>(style)]; }

// A row of the table of phrases (name_table.h, which says how patterns read).
struct NameRow {
    std::string_view capitals;  // the English edition's words
    std::string_view israel;    // the Israel edition's words
    std::string_view title;
    std::string_view ashkenazi;
    std::string_view hebrew;
    std::optional<EventKind> kind;  // only the whole text of an event of this kind

    constexpr NameRow(std::string_view c, std::string_view i, std::string_view t, std::string_view a,
                      std::string_view h)
        : capitals(c), israel(i), title(t), ashkenazi(a), hebrew(h) {}
    constexpr NameRow(EventKind k, std::string_view c, std::string_view i, std::string_view t, std::string_view a,
                      std::string_view h)
        : capitals(c), israel(i), title(t), ashkenazi(a), hebrew(h), kind(k) {}
};

// The number of slots of a pattern: "{}", "{#}", "{h}", "{*}".
constexpr int slotCount(std::string_view pattern) {
    return static_cast<int>(std::count(pattern.begin(), pattern.end(), '{'));
}

// Whether every key and every style of a row has the same number of slots.
constexpr bool slotsAgree(const NameRow& row) {
    const int slots = slotCount(row.capitals.empty() ? row.israel : row.capitals);
    for (const std::string_view words : {row.capitals, row.israel, row.title, row.ashkenazi, row.hebrew})
        if (!words.empty() && slotCount(words) != slots) return false;
    return !row.title.empty() && !row.ashkenazi.empty() && !row.hebrew.empty() &&
           !(row.capitals.empty() && row.israel.empty());
}

// The words of an event in a style; a text no row of the table reads keeps the
// luach's words (title and Ashkenazi with capitals in title case).
std::string eventWords(const YearEvent& event, NameStyle style);

// eventWords for a writer that names many events: a text that ends in a clock
// time ("SUNRISE 07:01") is read once for its words before the time, its kind
// and the style, and those words serve every text that differs from it only
// in the time. Words are kept only where the time is copied as it stands:
// when the text read whole and the same words with another time both give
// the kept words and their own time. Other texts with numbers ("23 TISHRI
// 5787", "DAF YOMI: ARACHIN 2") are read once for their shape, each run of
// digits one mark: the words between the numbers are kept where, read whole
// and with other numbers (with leading zeros, and ones and twos), the text
// gives them with its own numbers; a shape's first text is read alone.
// Made for one writer's run.
//
// The words given stand until the next call.
//
//   EventWordsMemo memo;
//   for (const YearEvent& event : events) out += memo.words(event, names);
class EventWordsMemo {
public:
    std::string_view words(const YearEvent& event, NameStyle style);

private:
    std::string_view numberedWords(const YearEvent& event, NameStyle style);

    struct Shape {
        std::string lead;  // the text before " HH:MM"
        EventKind kind;
        NameStyle style;
        std::optional<std::string> words;  // nothing: each such text is read whole
    };
    std::vector<Shape> shapes_;
    std::size_t next_ = 0;  // where the next look begins: texts mostly come in the same round
    // By the kind, the style and the text with each run of digits made one
    // mark; looked into from a shape's second text on, as most are alone.
    struct Numbered {
        int texts = 0;  // read so far, up to two
        // From the second: the words before each number and after the
        // last; nothing: each such text is read whole.
        std::optional<std::vector<std::string>> pieces;
    };
    std::unordered_map<std::string, Numbered> numbered_;
    std::string shape_;                      // of the numbered text asked last
    std::vector<std::string_view> numbers_;  // its runs of digits
    std::string words_;                      // the words given last
};

// The words of a luach text in a style as the table gives them, of the whole
// text of an event of `kind` when one is given; nothing when no row reads the
// text (the luach style reads every text).
std::optional<std::string> tableWords(std::string_view luachText, NameStyle style,
                                      std::optional<EventKind> kind = std::nullopt);
// The same through other rows than the table's (a key of more than four
// slots reads no text).
std::optional<std::string> tableWords(std::span<const NameRow> rows, std::string_view luachText, NameStyle style,
                                      std::optional<EventKind> kind = std::nullopt);

// "Candle Lighting 18:53" for "CANDLE LIGHTING 18:53": each word's first
// letter kept, the other capital letters made small.
std::string titleCase(std::string_view capitals);

}  // namespace almanac

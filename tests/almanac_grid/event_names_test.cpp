// The words of the events in each style of names, read from the one table of
// phrases, and the year as a JSON document read back by a JSON parser.
#include "export/event_names.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "almanac_heb/israel_edition.h"
#include "almanac_heb/israel_times.h"
#include "almanac_heb/israel_wording.h"
#include "calendar/date_words.h"
#include "calendar/hebrew_date.h"
#include "export/day_hours.h"
#include "export/english_wording.h"
#include "export/event_formats.h"
#include "export/name_table.h"
#include "export/year_content.h"
#include "export/year_json.h"
#include "times/solar_candle_times.h"
#include "times/sun_candle_times.h"
#include "test_places.h"

using namespace almanac;

namespace {

// "2026-09-11T18:53:00", with or without an offset ("-04:00").
bool isIsoMinute(std::string_view text) {
    // Each character of the shape constrains the character at the same place in the text: '9'
    // takes any digit, '+' takes either sign, and any other character must be itself; texts of a
    // different length never match.
    const auto shaped = [](std::string_view text, std::string_view shape) {  // '9' a digit
        return text.size() == shape.size() && std::equal(shape.begin(), shape.end(), text.begin(), [](char s, char c) {
                   return s == '9' ? c >= '0' && c <= '9' : s == '+' ? c == '+' || c == '-' : s == c;
               });
    };
    // A minute with no offset is the 19 characters "2026-09-11T18:53:00"; one with an offset is
    // 25, its first 19 as before and its last 6 such as "-04:00", which "+99:99" accepts because
    // '+' also takes '-'. The seconds must be the literal "00" in both.
    return shaped(text, "9999-99-99T99:99:00") ||
           (text.size() == 25 && shaped(text.substr(0, 19), "9999-99-99T99:99:00") &&
            shaped(text.substr(19), "+99:99"));
}

// A letter outside the slots ("{h}" is a Hebrew numeral's slot).
bool hasAsciiLetter(std::string_view text) {
    // The flag is captured by reference, so it carries from one character to the next across the
    // scan.
    bool inSlot = false;
    return std::any_of(text.begin(), text.end(), [&inSlot](char c) {
        // '{' opens a slot and '}' closes it, so in "{h}" the 'h' is skipped; the braces
        // themselves are not letters either way.
        if (c == '{' || c == '}') inSlot = c == '{';
        return !inSlot && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    });
}

// The words without the slots of a pattern ("{h}" is no letter of the words).
std::string withoutSlots(std::string_view text) {
    // Builds the text with every slot removed, braces included, so that only the row's own words
    // are checked.
    std::string words;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // On '{' the index jumps to the next '}' and the loop's increment then steps past it,
        // dropping the whole slot; any other character is kept.
        if (text[i] == '{')
            i = text.find('}', i);
        else
            words += text[i];
    }
    return words;
}

bool hasNonAscii(std::string_view text) {
    // The cast to unsigned char is needed because char may be signed; any byte of 0x80 or more
    // belongs to a multi-byte UTF-8 character.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

TEST(NameTable, EveryRowIsWrittenAsItsStyleIs) {
    // A key is unique only together with whether its row has a kind, so the same text may be read
    // once by a row with a kind and once by a row without one.
    std::set<std::pair<std::string_view, bool>> keys;
    for (const NameRow& row : nameRows) {
        SCOPED_TRACE(std::string(row.capitals) + " / " + std::string(row.israel));
        EXPECT_TRUE(slotsAgree(row));
        // Both the English and the Israel key of a row go into the one set; an empty key is
        // skipped, as that edition has no text for the row.
        for (const std::string_view key : {row.capitals, row.israel})
            if (!key.empty()) {
                // insert reports false when the pair is already in the set, which is the duplicate
                // this checks for.
                EXPECT_TRUE(keys.insert({key, row.kind.has_value()}).second) << "a key read twice";
            }
        EXPECT_FALSE(hasNonAscii(row.capitals)) << "the English edition's words are ASCII";
        // The English edition's keys are all in capitals: no lowercase ASCII letter anywhere.
        EXPECT_EQ(row.capitals.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos);
        // The Israel key may use ASCII only inside its slots; its own words carry no Latin
        // letters.
        EXPECT_FALSE(hasAsciiLetter(withoutSlots(row.israel)));
        EXPECT_FALSE(hasNonAscii(row.title) || hasNonAscii(row.ashkenazi)) << "English words";
        // Hebrew in full: geresh and gershayim, never the apostrophe and quote of a keyboard.
        EXPECT_FALSE(hasAsciiLetter(withoutSlots(row.hebrew)));
        // The Israel keys may use the keyboard apostrophe, quote and backtick (as in "ש' שובה"),
        // but the Hebrew style must not.
        EXPECT_EQ(row.hebrew.find_first_of("'\"`"), std::string_view::npos) << row.hebrew;
    }
}

TEST(NameTable, WordsOfEachStyle) {
    // Each case is a text with its kind and the words expected in each style; the kind takes part,
    // as "HAAZINU" gives "Parashat Haazinu" as a portion but plain "Haazinu" as a festival.
    const struct {
        std::string_view luach;
        EventKind kind;
        std::string_view title, ashkenazi, hebrew;
    } cases[] = {
        {"EVE OF ROSH HASHANA", EventKind::festival, "Erev Rosh Hashana", "Erev Rosh Hashana", "ערב ראש השנה"},
        {"CANDLE LIGHTING 18:53", EventKind::candleLighting, "Candle lighting 18:53", "Candle lighting 18:53",
         "הדלקת נרות 18:53"},
        {"HAVDALA --:--", EventKind::havdala, "Havdala --:--", "Havdalah --:--", "הבדלה --:--"},
        {"YOM-TOV CANDLES 19:45", EventKind::havdala, "Yom Tov candles 19:45", "Yom Tov candles 19:45",
         "הדלקת נרות יום טוב 19:45"},
        {"HAAZINU", EventKind::portion, "Parashat Haazinu", "Parshas Haazinu", "פרשת האזינו"},
        {"VAYAKHEL & PEKUDEI", EventKind::portion, "Parashat Vayakhel-Pekudei", "Parshas Vayakhel-Pekudei",
         "פרשת ויקהל-פקודי"},
        {"SHABBAT SHUVAH", EventKind::specialSabbath, "Shabbat Shuvah", "Shabbos Shuva", "שבת שובה"},
        {"SUKKOTH", EventKind::festival, "Sukkoth", "Sukkos", "סוכות"},
        {"YOM KIPPUR (YIZKOR)", EventKind::festival, "Yom Kippur (Yizkor)", "Yom Kippur (Yizkor)",
         "יום הכפורים (יזכור)"},
        {"FAST OF TEVET", EventKind::fast, "Fast of Tevet", "Asara B'Teves", "צום י׳ בטבת"},
        {"R. CHODESH ADAR 1", EventKind::roshChodesh, "Rosh Chodesh Adar I", "Rosh Chodesh Adar I", "ראש חודש אדר א׳"},
        {"SHABBAT MEVARCHIM ADAR 2", EventKind::shabbatMevarchim, "Shabbat Mevarchim Adar II",
         "Shabbos Mevorchim Adar II", "שבת מברכים אדר ב׳"},
        {"MOLAD CHESHVAN SUNDAY 9:43 + 2 CHALAKIM", EventKind::molad, "Molad Cheshvan: Sunday 9:43 and 2 chalakim",
         "Molad Cheshvan: Sunday 9:43 and 2 chalakim", "מולד חשון: יום ראשון 9:43 ו־2 חלקים"},
        {"MOLAD ADAR 2 SHABBAT 0:00 + 17 CHALAKIM", EventKind::molad, "Molad Adar II: Shabbat 0:00 and 17 chalakim",
         "Molad Adar II: Shabbos 0:00 and 17 chalakim", "מולד אדר ב׳: שבת 0:00 ו־17 חלקים"},
        // The Israel edition's words.
        {"ש' שובה", EventKind::specialSabbath, "Shabbat Shuvah", "Shabbos Shuva", "שבת שובה"},
        {"ויקהל-פקודי", EventKind::portion, "Parashat Vayakhel-Pekudei", "Parshas Vayakhel-Pekudei",
         "פרשת ויקהל-פקודי"},
        {"שמיני עצרת-שמחת תורה", EventKind::festival, "Shmini Atzeret-Simchat Torah", "Shemini Atzeres-Simchas Torah",
         "שמיני עצרת-שמחת תורה"},
        {"צום גדלי'ה", EventKind::fast, "Fast of Gedalya", "Tzom Gedalya", "צום גדליה"},
        {"ליל `איכה'", EventKind::fast, "Echa night", "Eicha night", "ליל איכה"},
        {"מולד אדר א' יום שני 3:33 + 4 חלקים", EventKind::molad, "Molad Adar I: Monday 3:33 and 4 chalakim",
         "Molad Adar I: Monday 3:33 and 4 chalakim", "מולד אדר א׳: יום שני 3:33 ו־4 חלקים"},
        {"ז' של פסח", EventKind::festival, "Seventh day of Pesach", "Shvi'i shel Pesach", "שביעי של פסח"},
        // A portion's name that is not a portion's event keeps no "Parashat".
        {"HAAZINU", EventKind::festival, "Haazinu", "Haazinu", "האזינו"},
        // Words no row reads; a tractate is read only in a page of Daf Yomi.
        {"NEW MOON 3", EventKind::festival, "New Moon 3", "New Moon 3", "NEW MOON 3"},
        {"BERACHOT", EventKind::festival, "Berachot", "Berachot", "BERACHOT"},
        {"DAF YOMI: SHABBAT 2", EventKind::festival, "Daf Yomi: Shabbat 2", "Daf Yomi: Shabbat 2",
         "DAF YOMI: SHABBAT 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.luach);
        // The date is the zero day and there is no clock time or UTC, so the expected words here
        // come from kind and text alone.
        const YearEvent event{std::chrono::sys_days{}, c.kind, std::string(c.luach), std::nullopt, std::nullopt};
        EXPECT_EQ(eventWords(event, NameStyle::title), c.title);
        EXPECT_EQ(eventWords(event, NameStyle::ashkenazi), c.ashkenazi);
        EXPECT_EQ(eventWords(event, NameStyle::hebrew), c.hebrew);
        // The luach style gives the text back unchanged, whether it is an English or an Israel
        // key.
        EXPECT_EQ(eventWords(event, NameStyle::luach), c.luach);
    }
}

// Every page of Daf Yomi of a cycle with Shekalim's 13 pages and of one with
// its 22: the English edition's words in Hebrew as the Israel edition writes
// them, the title and Ashkenazi styles in title case (the tractate as the
// English calendars spell it, "Shabbat" too), the Israel edition's words kept.
TEST(NameTable, ReadsEveryPageOfDafYomi) {
    // Two cycles, so that both lengths of Shekalim named in the comment above are read.
    for (const int cycle : {7, 8}) {
        const std::chrono::sys_days start = calendar::daysOf(learning::cycleStart(cycle));
        for (int d = 0; d < learning::cycleDays(cycle); ++d) {
            // Every day from the cycle's start through its length must have a page, or the test
            // stops.
            const std::optional<learning::Daf> daf =
                learning::dafYomiOn(calendar::civilDateAt(start + std::chrono::days{d}));
            ASSERT_TRUE(daf);
            // Both events carry the cycle's start as their date rather than the page's own day,
            // since only kind and text are checked.
            const YearEvent english{start, EventKind::dafYomi, englishContent.daf(*daf), std::nullopt, std::nullopt};
            const YearEvent israel{start, EventKind::dafYomi, hebrewContent.daf(*daf), std::nullopt, std::nullopt};
            SCOPED_TRACE(english.text);
            // For an English page, the title and Ashkenazi styles give its title case and the
            // Hebrew style gives the Israel edition's text for the same page.
            EXPECT_EQ(eventWords(english, NameStyle::title), titleCase(english.text));
            EXPECT_EQ(eventWords(english, NameStyle::ashkenazi), titleCase(english.text));
            EXPECT_EQ(eventWords(english, NameStyle::hebrew), israel.text);
            // An Israel page is returned unchanged in every style.
            for (const NameStyle style : {NameStyle::title, NameStyle::ashkenazi, NameStyle::hebrew})
                EXPECT_EQ(eventWords(israel, style), israel.text);
        }
    }
}

// Rows as the other kinds of events add them: numbers, Hebrew numerals and names.
TEST(NameTable, RowsReadNumbersHebrewNumeralsAndNames) {
    // clang-format off
    static constexpr NameRow rows[] = {
        {"DAF YOMI: {} {#}", "דף יומי: {} {h}", "Daf Yomi: {} {#}", "Daf Yomi: {} {#}", "דף יומי: {} {h}"},
        {"BERAKHOT", "ברכות", "Berakhot", "Berachos", "ברכות"},
        {"{#} {} {#}", "{h} {} {h}", "{#} {} {#}", "{#} {} {#}", "{h} {} {h}"},
        {"TISHRI", "תשרי", "Tishri", "Tishrei", "תשרי"},
        {"YAHRZEIT: {*}", "יארצייט: {*}", "Yahrzeit: {*}", "Yahrzeit: {*}", "יארצייט: {*}"},
    };
    // clang-format on
    static_assert(std::all_of(std::begin(rows), std::end(rows), slotsAgree));
    // The cases use the local rows: "{}" is filled by another row's key, "{#}" takes a decimal
    // number, "{h}" a Hebrew numeral and "{*}" any text kept as written. A missing number, an
    // extra number or a month the rows lack gives no words.
    const struct {
        std::string_view luach;
        NameStyle style;
        std::optional<std::string_view> words;
    } cases[] = {
        {"DAF YOMI: BERAKHOT 2", NameStyle::hebrew, "דף יומי: ברכות ב׳"},
        {"DAF YOMI: BERAKHOT 64", NameStyle::ashkenazi, "Daf Yomi: Berachos 64"},
        {"דף יומי: ברכות ס״ד", NameStyle::title, "Daf Yomi: Berakhot 64"},
        {"23 TISHRI 5787", NameStyle::hebrew, "כ״ג תשרי תשפ״ז"},
        {"כ״ג תשרי ט״ו", NameStyle::title, "23 Tishri 15"},
        {"YAHRZEIT: Miriam bat Sarah", NameStyle::title, "Yahrzeit: Miriam bat Sarah"},
        {"DAF YOMI: BERAKHOT", NameStyle::title, std::nullopt},
        {"DAF YOMI: BERAKHOT 2 3", NameStyle::title, std::nullopt},
        {"23 NISAN 5787", NameStyle::title, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.luach);
        // tableWords returns an empty optional when no row reads the text in full.
        EXPECT_EQ(tableWords(rows, c.luach, c.style), c.words);
    }
}

// Every text either edition writes in 1901..2099 is read by a row, through
// the table's index as by trying each of its keys.
TEST(NameTable, ReadsEveryEventOfEveryYear) {
    // Distinct pairs only, so a text written in many years is looked up once per style.
    std::set<std::pair<EventKind, std::string>> texts;
    for (int civil = 1901; civil <= 2099; ++civil) {
        for (const auto& [edition, wording] : {std::pair{&englishEdition, &englishWording},
                                               std::pair{&almanac_heb::israelEdition, &almanac_heb::israelWording}}) {
            const AlmanacYear year = prepareAlmanacYear(civil, *edition);
            // With noTimeTexts no place's times are asked for, so every time appears in its blank
            // form.
            for (const YearEvent& event : yearEvents(year, noTimeTexts, *wording))
                texts.insert({event.kind, event.text});
        }
    }
    for (const auto& [kind, text] : texts)
        for (const NameStyle style : {NameStyle::title, NameStyle::ashkenazi, NameStyle::hebrew}) {
            // This overload finds the row through the table's index.
            const std::optional<std::string> words = tableWords(text, style, kind);
            EXPECT_TRUE(words) << text << " in " << styleName(style);
            // The span overload tries the table's rows one by one; both ways must give the same
            // words, or the same absence.
            EXPECT_EQ(words, tableWords(std::span(nameRows), text, style, kind)) << text << " in " << styleName(style);
        }
}

// New York's year 2026 in both editions: the printed events (printed) or the
// day's hours with the day's times (hours).
std::vector<YearEvent> newYorkEvents(bool printed, bool hours) {
    // Gathers the events of both editions for 2026 at one New York point, choosing by the two
    // flags which lists are kept.
    std::vector<YearEvent> events;
    ClockSettings clock;
    clock.zone = "America/New_York";
    for (const auto& [edition, wording] : {std::pair{&englishEdition, &englishWording},
                                           std::pair{&almanac_heb::israelEdition, &almanac_heb::israelWording}}) {
        const AlmanacYear year = prepareAlmanacYear(2026, *edition);
        const SolarCandleTimes times =
            solarCandleTimesFor(year, test_places::sunPlace("", {40.71, -74.01}, clock), Slots::marked);
        const std::vector<YearEvent> yearOwn = yearEvents(year, times, *wording);
        // The year's own events are always computed, because the day's hours are built from them
        // even when they are not returned.
        if (printed) events.insert(events.end(), yearOwn.begin(), yearOwn.end());
        // Without hours there is nothing more to add for this edition.
        if (!hours) continue;
        const std::vector<YearEvent> dayHours =
            dayHourEvents(year, yearOwn, {{40.71, -74.01, 0}, times.timesClock()}, *wording->dayHours, true);
        // Only the day-hour events are appended here; the year's own events enter only through the
        // printed branch above.
        events.insert(events.end(), dayHours.begin(), dayHours.end());
    }
    return events;
}

// The day's hours of a place, with the day's times, in either edition.
TEST(NameTable, ReadsTheDayHoursOfAPlace) {
    std::set<std::pair<EventKind, std::string>> texts;
    // Hours only: the printed events are read by the test before this one.
    for (const YearEvent& event : newYorkEvents(false, true)) texts.insert({event.kind, event.text});
    for (const auto& [kind, text] : texts)
        for (const NameStyle style : {NameStyle::title, NameStyle::ashkenazi, NameStyle::hebrew}) {
            const std::optional<std::string> words = tableWords(text, style, kind);
            EXPECT_TRUE(words) << text << " in " << styleName(style);
            EXPECT_EQ(words, tableWords(std::span(nameRows), text, style, kind)) << text << " in " << styleName(style);
        }
    // The hours must include the first Chanukah candle, written with the singular "CANDLE".
    EXPECT_TRUE(texts.contains({EventKind::chanukahCandles, "CHANUKAH: 1 CANDLE 16:10"}));
}

// A writer's memo gives each event the words eventWords gives it, in every
// style, whether it reads the text or finds the words of its shape kept.
TEST(EventWordsMemo, GivesTheWordsOfEachEvent) {
    // The memo is tested on every printed and hourly event as well as on the hand-made texts added
    // below.
    std::vector<YearEvent> events = newYorkEvents(true, true);
    // Words that change with a number before the time, the same words of
    // another kind, a text no row reads, a time's blank.
    const auto event = [](EventKind kind, std::string text) {
        // Only kind and text are set; the date and times stay at their defaults, as the words do
        // not use them.
        YearEvent made{};
        made.kind = kind;
        made.text = std::move(text);
        return made;
    };
    // Texts that share a shape but differ in a number, the same text under different kinds, texts
    // no row reads and a blank time; a memo that kept words by shape must not hand one text's
    // words to another.
    for (const auto& [kind, text] : std::initializer_list<std::pair<EventKind, std::string_view>>{
             {EventKind::chanukahCandles, "CHANUKAH: 1 CANDLE 16:10"},
             {EventKind::chanukahCandles, "CHANUKAH: 2 CANDLES 16:11"},
             {EventKind::chanukahCandles, "CHANUKAH: 2 CANDLES 17:05"},
             {EventKind::chanukahCandles, "נר חנוכה ב׳ 16:12"},
             {EventKind::chanukahCandles, "נר חנוכה ג׳ 16:12"},
             {EventKind::zman, "SUNRISE 07:01"},
             {EventKind::portion, "SUNRISE 07:01"},
             {EventKind::portion, "SUNRISE 07:02"},
             {EventKind::zman, "SUNRISE 07:02"},
             {EventKind::hebrewDate, "5 NISAN 12:34"},
             {EventKind::hebrewDate, "5 NISAN 05:05"},
             {EventKind::zman, "NO SUCH TIME 07:01"},
             {EventKind::zman, "NO SUCH TIME 07:02"},
             {EventKind::candleLighting, "CANDLE LIGHTING --:--"},
             {EventKind::candleLighting, "CANDLE LIGHTING 05:05"},
             {EventKind::candleLighting, "CANDLE LIGHTING 00:00"},
             {EventKind::candleLighting, "CANDLE LIGHTING 18:53"},
             // Numbers that are not times: a date's day and year, a page,
             // the Omer's count, a month's number that names it.
             {EventKind::hebrewDate, "23 TISHRI 5787"},
             {EventKind::hebrewDate, "1 TISHRI 5787"},
             {EventKind::hebrewDate, "5 ADAR 1 5784"},
             {EventKind::hebrewDate, "5 ADAR 2 5784"},
             {EventKind::hebrewDate, "12 ADAR 2 5784"},
             {EventKind::dafYomi, "DAF YOMI: BERAKHOT 2"},
             {EventKind::dafYomi, "DAF YOMI: BERAKHOT 64"},
             {EventKind::omer, "OMER DAY 8: 1 WEEK AND 1 DAY"},
             {EventKind::omer, "OMER DAY 9: 1 WEEK AND 2 DAYS"},
             {EventKind::omer, "OMER DAY 16: 2 WEEKS AND 2 DAYS"},
             {EventKind::molad, "MOLAD ADAR 1: MONDAY 5:43 AND 3 CHALAKIM"},
             {EventKind::molad, "MOLAD ADAR 2: TUESDAY 18:27 AND 4 CHALAKIM"},
         })
        events.push_back(event(kind, std::string(text)));
    for (const NameStyle style : {NameStyle::title, NameStyle::ashkenazi, NameStyle::hebrew, NameStyle::luach}) {
        // A fresh memo for each style, so nothing kept for one style is read back for another.
        EventWordsMemo memo;
        // The second round reads words the memo kept in the first, and each must still equal a
        // fresh eventWords.
        for (int round = 0; round < 2; ++round)
            for (const YearEvent& named : events)
                ASSERT_EQ(std::string(memo.words(named, style)), eventWords(named, style))
                    << named.text << " in " << styleName(style) << ", round " << round;
    }
}

// The year as JSON, read back: its header, every day of the pages, and the
// events of the list on their days.
struct JsonCase {
    std::string name;
    const Edition* edition;
    const EventWording* wording;
    std::string_view editionName;
    NameStyle names;
    // With a calibrated place the stored times are used, with any other place the solar ones, and
    // with none the blank times.
    std::optional<Place> place;
};

void checkYearJson(const JsonCase& c, int civil) {
    SCOPED_TRACE(c.name + " " + std::to_string(civil));
    const AlmanacYear year = prepareAlmanacYear(civil, *c.edition);
    // These hold whichever times are built; the pointer below refers into them, so they must live
    // until the events are made.
    std::optional<SolarCandleTimes> solar;
    std::optional<CandleTimes> stored;
    std::unique_ptr<TimeTexts> israel;
    // Default with no place: times in their blank form.
    const TimeTexts* times = &noTimeTexts;
    if (c.place && c.place->calibration) {
        stored = candleTimesFor(year, *c.place);
        // operator-> on the filled optional gives the address of the times it holds.
        times = stored.operator->();
    } else if (c.place) {
        solar = solarCandleTimesFor(year, *c.place);
        times = solar.operator->();
    }
    // The Israel edition with stored times reads them through IsraelTimeTexts, which the
    // unique_ptr keeps alive.
    if (c.edition == &almanac_heb::israelEdition && stored) {
        israel = std::make_unique<almanac_heb::IsraelTimeTexts>(*stored);
        times = israel.get();
    }
    const std::vector<YearEvent> events = yearEvents(year, *times, *c.wording);
    // parse throws on a malformed document, which fails the test.
    const nlohmann::json json = nlohmann::json::parse(
        yearJson(year, events, *c.wording, {"almanac", c.editionName, c.names, c.place ? &*c.place : nullptr}));

    EXPECT_EQ(json.at("format"), "luach-year");
    EXPECT_EQ(json.at("version"), 1);
    EXPECT_EQ(json.at("edition"), c.editionName);
    EXPECT_EQ(json.at("names"), styleName(c.names));
    // Hebrew is named when the Hebrew style is asked for, or the luach style of the Israel
    // edition, whose texts are Hebrew.
    EXPECT_EQ(json.at("language"),
              c.names == NameStyle::hebrew || (c.names == NameStyle::luach && c.edition == &almanac_heb::israelEdition)
                  ? "he"
                  : "en");
    EXPECT_EQ(json.at("civilYear"), civil);
    // The Hebrew year that begins in the autumn of the civil year: 2026 gives 5787.
    EXPECT_EQ(json.at("hebrewYear"), civil + 3761);
    if (c.place) {
        const nlohmann::json& place = json.at("place");
        // A place without a name is shown by its coordinates.
        EXPECT_EQ(place.at("name"), c.place->name.empty() ? coordinatesText(c.place->coordinates()) : c.place->name);
        EXPECT_EQ(place.at("candleMinutes"), c.place->clock.candleMinutes);
        // The zone is null exactly when the clock has no zone, as in the London case below.
        EXPECT_EQ(place.at("zone").is_null(), c.place->clock.zone.empty());
        EXPECT_TRUE(place.at("havdala").contains("degrees") || place.at("havdala").contains("minutes"));
        EXPECT_TRUE(place.at("times").is_string());
    } else {
        EXPECT_TRUE(json.at("place").is_null());
    }

    const nlohmann::json& days = json.at("days");
    // The pages run from firstShown through the day after the year, both included; when firstShown
    // is 1, the eve in slot 0 is not a day of the document.
    ASSERT_EQ(days.size(), static_cast<std::size_t>(year.plan.dayAfterYear() - year.plan.firstShown + 1));
    // The events are walked in order alongside the days, so the document must list them on their
    // days in the same order as the vector.
    auto event = events.begin();
    // The expected date starts at the first shown slot and gains one day per JSON day.
    std::chrono::sys_days date = year.plan[year.plan.firstShown].civilDate;
    for (const nlohmann::json& day : days) {
        const std::chrono::year_month_day ymd{date};
        // Sixteen bytes hold "YYYY-MM-DD" and its terminator with room to spare.
        char iso[16];
        std::snprintf(iso, sizeof iso, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
        ASSERT_EQ(day.at("date"), iso) << "the days follow each other";
        // 1 is Sunday and 7 the Sabbath, as c_encoding counts Sunday as 0.
        EXPECT_EQ(day.at("weekday"), std::chrono::weekday{date}.c_encoding() + 1);
        // The optional is dereferenced without a check; every shown day is taken to have a Hebrew
        // date.
        const calendar::FullHebrewDate hebrew = *calendar::hebrewDateOf(calendar::civilDateAt(date));
        const nlohmann::json& hebrewDate = day.at("hebrewDate");
        EXPECT_EQ(hebrewDate.at("day"), hebrew.day);
        EXPECT_EQ(hebrewDate.at("year"), hebrew.year);
        // The month's English name is looked up through its name index.
        EXPECT_EQ(hebrewDate.at("month"), calendar::EnglishMonthNames[calendar::nameIndexOf(hebrew.month)]);
        EXPECT_EQ(hebrewDate.at("hebrew"), calendar::hebrewDateHebrew(hebrew));
        for (const nlohmann::json& shown : day.at("events")) {
            ASSERT_NE(event, events.end());
            EXPECT_EQ(event->date, date);
            EXPECT_EQ(shown.at("kind"), kindName(event->kind));
            EXPECT_EQ(shown.at("luach"), event->text);
            EXPECT_EQ(shown.at("text"), eventWords(*event, c.names));
            EXPECT_EQ(shown.at("hebrew"), eventWords(*event, NameStyle::hebrew));
            // A time is written exactly when the event has a clock time.
            EXPECT_EQ(shown.contains("time"), event->clockTime.has_value()) << event->text;
            if (shown.contains("time")) {
                const std::string at = shown.at("time");
                EXPECT_TRUE(isIsoMinute(at)) << at;
                // Longer than the 19 characters of a bare minute means an offset is appended;
                // there must be one exactly when the UTC instant is known.
                EXPECT_EQ(at.size() > 19, event->utc.has_value()) << "an offset where the clock's is known: " << at;
            }
            // The festival-candle mark appears exactly when the text begins with the wording's Yom
            // Tov candle words.
            EXPECT_EQ(shown.contains("festivalCandles"), event->text.starts_with(c.wording->yomTovCandles));
            ++event;
        }
        date += std::chrono::days(1);
    }
    // Every event must have been consumed by some day.
    EXPECT_EQ(event, events.end()) << "every event on its day";
}

TEST(YearJson, BothEditionsWithAndWithoutAPlace) {
    ClockSettings newYork;
    newYork.zone = "America/New_York";
    ClockSettings noZone;
    // A clock with a havdala rule and no zone, so the place's zone is written as null.
    noZone.havdala = HavdalaRule{8.5f, 50};
    // Jerusalem with stored times and its own clock, for the Israel case with a place.
    const Place jerusalem = test_places::stored("Jerusalem", "NOAA table", 31.78f, -22.0f, {"Asia/Jerusalem", 40, {}});
    const JsonCase cases[] = {
        {"diaspora", &englishEdition, &englishWording, "diaspora", NameStyle::title, std::nullopt},
        {"diaspora in New York", &englishEdition, &englishWording, "diaspora", NameStyle::ashkenazi,
         test_places::sunPlace("New York", {40.71, -74.01}, newYork)},
        {"diaspora without a zone", &englishEdition, &englishWording, "diaspora", NameStyle::luach,
         test_places::sunPlace("", {51.5, -0.12}, noZone)},
        {"israel", &almanac_heb::israelEdition, &almanac_heb::israelWording, "israel", NameStyle::hebrew, std::nullopt},
        {"israel in Jerusalem", &almanac_heb::israelEdition, &almanac_heb::israelWording, "israel", NameStyle::luach,
         jerusalem},
    };
    // Each case is checked for two consecutive civil years.
    for (const JsonCase& c : cases)
        for (const int civil : {2026, 2027}) checkYearJson(c, civil);
}

// The copy for a program is the same document on one line.
TEST(YearJson, CompactLayoutIsTheSameDocumentOnOneLine) {
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    const std::vector<YearEvent> events = yearEvents(year, noTimeTexts, englishWording);
    // Default options: only the program and edition names, so the layout is the indented one.
    const std::string indented = yearJson(year, events, englishWording, {"almanac", "diaspora"});
    const std::string compact =
        yearJson(year, events, englishWording, {"almanac", "diaspora", NameStyle::title, nullptr, JsonLayout::compact});
    EXPECT_LT(compact.size(), indented.size());
    // The one newline is the last character.
    EXPECT_EQ(compact.find('\n'), compact.size() - 1);
    // ordered_json compares keys in their written order, so both layouts must agree on order as
    // well as on values.
    EXPECT_EQ(nlohmann::ordered_json::parse(compact), nlohmann::ordered_json::parse(indented));
}

TEST(YearJson, TimesCarryTheirZonesOffset) {
    ClockSettings clock;
    clock.zone = "America/New_York";
    const AlmanacYear year = prepareAlmanacYear(2026, englishEdition);
    // New York's zone is given, so each time gets an offset.
    const SolarCandleTimes times = solarCandleTimesFor(year, test_places::sunPlace("New York", {40.71, -74.01}, clock));
    const std::vector<YearEvent> events = yearEvents(year, times, englishWording);
    std::set<std::string> offsets;
    for (const YearEvent& event : events)
        if (event.clockTime) offsets.insert(isoTime(event).substr(19));
    // New York's two offsets across the year: daylight time and standard time.
    EXPECT_EQ(offsets, (std::set<std::string>{"-04:00", "-05:00"}));
    const nlohmann::json json = nlohmann::json::parse(yearJson(year, events, englishWording, {"almanac", "diaspora"}));
    // The first shown day of 2026 is the eve of Rosh Hashana, a Friday, so its weekday is 6.
    const nlohmann::json& eve = json.at("days").at(0);
    EXPECT_EQ(eve.at("date"), "2026-09-11");
    EXPECT_EQ(eve.at("weekday"), 6);
    EXPECT_EQ(eve.at("hebrewDate").at("text"), "29 Elul 5786");
    EXPECT_EQ(eve.at("hebrewDate").at("hebrew"), "כ״ט אלול תשפ״ו");
    EXPECT_EQ(eve.at("events").at(0).at("text"), "Erev Rosh Hashana");
    // The second event of the eve carries a time in the daylight offset of mid-September.
    EXPECT_TRUE(eve.at("events").at(1).at("time").get<std::string>().ends_with(":00-04:00"));
}

}  // namespace

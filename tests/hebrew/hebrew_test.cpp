/*
 * Checks the console's Hebrew support: the _cp862 literal, which turns UTF-8 into one code-page
 * byte per character, day and year numerals built in visual order, the Latin-to-Hebrew key map,
 * and the switch that takes effect only while the device has a Hebrew display. Expected texts go
 * through utf8, so a failure shows letters rather than bytes.
 */
#include "hebrew/hebrew.h"

#include <gtest/gtest.h>

#include "memory_console.h"

namespace {

using namespace hebrew::literals;
using console::CodePage;
using console::MemoryConsole;

// Texts compared as UTF-8, so that a failure shows the letters.
std::string utf8(std::string_view bytes) { return console::toUtf8(CodePage::pc862, bytes); }

// Box-drawing characters and the arrow U+2190 also become single bytes, and an empty literal stays
// empty.
TEST(Cp862Literal, ConvertsLettersMarksAndFrames) {
    EXPECT_EQ("כ"_cp862, "\x8B");
    EXPECT_EQ("א"_cp862, "\x80");
    EXPECT_EQ("ת"_cp862, "\x9A");
    EXPECT_EQ("ך"_cp862, "\x8A");  // a final form stands just before its ordinary form
    EXPECT_EQ("(ל/כ)  "_cp862, "(\x8C/\x8B)  ");
    EXPECT_EQ("╔═║"_cp862, "\xC9\xCD\xBA");
    EXPECT_EQ("\u2190"_cp862, "\x1B");
    EXPECT_EQ(""_cp862.size(), 0u);
    // One byte, one cell.
    EXPECT_EQ("'א םוי"_cp862.size(), 6u);
}

struct NumeralCase {
    int value;
    const char* expected;  // UTF-8, visual order
};

// The expected texts are in visual order, so they read from the right: 11 is י, the ~ mark, then
// א. A single letter takes an apostrophe and a leading blank to fill three cells, and 15 and 16
// are written 9+6 and 9+7.
TEST(HebrewDayNumeral, EdgeCases) {
    const NumeralCase cases[] = {
        {1, " 'א"},  {5, " 'ה"},  {9, " 'ט"},  {10, " 'י"}, {20, " 'כ"}, {30, " 'ל"}, {11, "א~י"},
        {14, "ד~י"}, {15, "ו~ט"}, {16, "ז~ט"}, {19, "ט~י"}, {21, "א~כ"}, {23, "ג~כ"}, {29, "ט~כ"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8(hebrew::hebrewDayNumeral(c.value)), c.expected) << c.value;
}

TEST(HebrewDayNumeral, AlwaysThreeCells) {
    for (int day = 1; day <= 30; ++day) EXPECT_EQ(hebrew::hebrewDayNumeral(day).size(), 3u) << day;
}

// The thousands are dropped: 5661 leaves 661 = 400 + 200 + 60 + 1, which reads ת ר ס, then ~ and
// א, and is stored reversed as א~סרת. A year with no tens or units, such as 5700, ends in an
// apostrophe instead.
TEST(HebrewYearNumeral, EdgeCases) {
    const NumeralCase cases[] = {
        {5661, "א~סרת"}, {5662, "ב~סרת"}, {5700, "'שת"},   {5703, "ג~שת"},  {5710, "י~שת"},  {5714, "ד~ישת"},
        {5715, "ו~טשת"}, {5716, "ז~טשת"}, {5750, "נ~שת"},  {5753, "ג~נשת"}, {5749, "ט~משת"}, {5799, "ט~צשת"},
        {5800, "'תת"},   {5860, "ס~תת"},  {5861, "א~סתת"}, {5615, "ו~טרת"}, {5899, "ט~צתת"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8(hebrew::hebrewYearNumeral(c.value)), c.expected) << c.value;
}

TEST(HebrewYearNumeral, TwoToFiveCellsOverTheWholeRange) {
    for (int year = 5600; year <= 5899; ++year) {
        const auto length = hebrew::hebrewYearNumeral(year).size();
        EXPECT_GE(length, 2u) << year;
        EXPECT_LE(length, 5u) << year;
    }
}

// Upper and lower case give the same letter. The digits, Enter, blank and other keys tested come
// back unchanged, and so does a byte that is already a Hebrew letter.
TEST(HebrewKeys, LatinKeysOfTheIsraeliLayout) {
    const std::pair<char, std::string_view> cases[] = {
        {'f', "כ"_cp862}, {'F', "כ"_cp862}, {'t', "א"_cp862}, {'g', "ע"_cp862},
        {'l', "ך"_cp862}, {',', "ת"_cp862}, {'e', "ק"_cp862}, {'m', "צ"_cp862},
    };
    for (const auto& [latin, letter] : cases)
        EXPECT_EQ(hebrew::hebrewKeyFor(static_cast<std::uint8_t>(latin)), static_cast<std::uint8_t>(letter[0]))
            << latin;
    for (char unchanged : {'1', '2', '\r', ' ', 'q', 'w', '/'})
        EXPECT_EQ(hebrew::hebrewKeyFor(static_cast<std::uint8_t>(unchanged)), static_cast<std::uint8_t>(unchanged));
    EXPECT_EQ(hebrew::hebrewKeyFor(0x8B), 0x8B);
}

// Two f keys are typed: the one read before engaging comes back as f, the one read after as the
// letter.
TEST(HebrewKeys, RemappedOnlyWhileTheSwitchIsOn) {
    MemoryConsole memory(CodePage::pc862);
    memory.type("ff");
    auto& console = memory.console();
    EXPECT_EQ(hebrew::readAnswerKey(console), 'f');
    ASSERT_TRUE(hebrew::hebrewSupportEngage(console, console));
    EXPECT_EQ(hebrew::readAnswerKey(console), 0x8B);
}

// ---- Display support ----

TEST(HebrewSupport, EngageWithTheDisplaySetsTheSwitch) {
    MemoryConsole memory(CodePage::pc862);
    auto& console = memory.console();
    EXPECT_FALSE(hebrew::hebrewSwitchOn(console));
    ASSERT_TRUE(hebrew::hebrewSupportEngage(console, console));
    EXPECT_TRUE(hebrew::hebrewSwitchOn(console));
    hebrew::hebrewSupportRelease(console);
    EXPECT_FALSE(hebrew::hebrewSwitchOn(console));
    // The device records each switch change in order, and engaging or releasing neither beeps nor
    // prints.
    EXPECT_EQ(memory.device().hebrewSwitch, (std::vector<bool>{true, false}));
    EXPECT_EQ(memory.device().beeps, 0);
    EXPECT_EQ(memory.device().transcript, "");
}

TEST(HebrewSupport, TheSwitchCountsOnlyWhileTheDisplayIsThere) {
    MemoryConsole memory(CodePage::pc862);
    auto& console = memory.console();
    ASSERT_TRUE(hebrew::hebrewSupportEngage(console, console));
    // Once the display is gone, the switch no longer counts as on and keys are not remapped.
    memory.device().hebrewDisplay = false;
    EXPECT_FALSE(hebrew::hebrewSupportPresent(console));
    EXPECT_FALSE(hebrew::hebrewSwitchOn(console));
    memory.type("f");
    EXPECT_EQ(hebrew::readAnswerKey(console), 'f');
}

// A refusal leaves the switch untouched: one clear, one beep, the message on row 2 and exit status
// 1.
void expectRefused(MemoryConsole& memory) {
    EXPECT_FALSE(hebrew::hebrewSupportEngage(memory.console(), memory.console()));
    EXPECT_EQ(memory.device().beeps, 1);
    EXPECT_EQ(memory.device().clears, 1);
    EXPECT_EQ(memory.screenRow(1), "");
    EXPECT_EQ(memory.screenRow(2), "Load hebrew support from DOS and run again. This program requires Hebrew");
    EXPECT_TRUE(memory.device().hebrewSwitch.empty());
    EXPECT_EQ(memory.console().exitStatus(), 1) << "a refusal is not a success";
}

TEST(HebrewSupport, RefusedWithoutTheDisplay) {
    MemoryConsole memory(CodePage::pc862, false);
    expectRefused(memory);
}

TEST(HebrewSupport, RefusedOnceTheDisplayIsGone) {
    MemoryConsole memory(CodePage::pc862);
    memory.device().hebrewDisplay = false;
    expectRefused(memory);
}

}  // namespace

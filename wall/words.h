// The fixed words of the wall pages in English and in Hebrew.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "wall/wall.h"

namespace wall {

// clang-format off
inline constexpr std::array<std::string_view, 12> civilMonths{
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};
inline constexpr std::array<std::string_view, 12> civilMonthsShort{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// 0 = Sunday .. 6 = the Sabbath.
inline constexpr std::array<std::string_view, 7> weekdaysEnglish{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Shabbat"};
inline constexpr std::array<std::string_view, 7> weekdaysHebrew{
    "ראשון", "שני", "שלישי", "רביעי", "חמישי", "שישי", "שבת"};
inline constexpr std::array<std::string_view, 7> weekdaysEnglishShort{
    "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Shab"};
inline constexpr std::array<std::string_view, 7> weekdaysHebrewShort{
    "א׳", "ב׳", "ג׳", "ד׳", "ה׳", "ו׳", "שבת"};
// clang-format on

// What the pages say in the edition's language.
struct Words {
    // The legend of the marks.
    std::string_view candles;
    std::string_view festivalCandles;
    std::string_view havdala;
    std::string_view roshChodesh;
    std::string_view fast;
    // The footer without a place.
    std::string_view noPlace;
    // The heading of the times page and of its columns.
    std::string_view timesTitle;
    std::string_view candlesHead;
    std::string_view havdalaHead;
    std::string_view dateHead;
    std::string_view occasionHead;
};

inline constexpr Words englishWords{
    "candle lighting",
    "festival candles, lit from an existing flame",
    "havdala",
    "Rosh Chodesh",
    "fast",
    "No place was given: the pages show no candle-lighting or havdala times "
    "(almanac --city NAME or --geo LAT,LONG gives them).",
    "Candle lighting and havdala",
    "Candles",
    "Havdala",
    "Date",
    "Sabbath or festival",
};

inline constexpr Words hebrewWords{
    "הדלקת נרות",
    "נרות יום טוב, מאש קיימת",
    "הבדלה",
    "ראש חודש",
    "תענית",
    "לא ניתן מקום: אין בלוח זמני הדלקת נרות והבדלה "
    "(almanac-heb --city NAME או --geo LAT,LONG נותנים אותם).",
    "זמני הדלקת נרות והבדלה",
    "נרות",
    "הבדלה",
    "תאריך",
    "שבת או חג",
};

inline const Words& wordsFor(const Year& year) { return year.hebrew ? hebrewWords : englishWords; }

// The place and its rules in a line: "New York, US · 40.71° N 74.01° W ·
// America/New_York · candles 18 minutes before sunset · havdala when the sun
// is 8.5° below the horizon · <where the times come from>"; without a place,
// that there are no times.
std::string placeLine(const Year& year);

}  // namespace wall

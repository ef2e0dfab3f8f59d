/*
 * Writes the count of an Omer day in English and in Hebrew. Both forms split the day into whole
 * weeks and leftover days by daysInWeek. The English form is an ordinal, followed by the weeks
 * when there is at least one whole week. The Hebrew form builds the day count from the word tables
 * and adds the weeks and leftover days after it. The helpers are local to this file and keep no
 * state.
 */
#include "calendar/omer.h"

#include <array>
#include <string_view>

namespace calendar {

namespace {

// The number of days 1..10 as it is counted, with the word for days.
constexpr std::array<std::string_view, 11> smallCounts{"",           "יום אחד",   "שני ימים", "שלושה ימים",
                                                       "ארבעה ימים", "חמשה ימים", "ששה ימים", "שבעה ימים",
                                                       "שמונה ימים", "תשעה ימים", "עשרה ימים"};
// The units of 11..49 in the count: "אחד עשר", "שנים וארבעים".
constexpr std::array<std::string_view, 10> units{"",     "אחד", "שנים", "שלושה", "ארבעה",
                                                 "חמשה", "ששה", "שבעה", "שמונה", "תשעה"};
constexpr std::array<std::string_view, 5> tens{"", "עשר", "עשרים", "שלושים", "ארבעים"};
// 1..7 weeks.
constexpr std::array<std::string_view, 8> weekCounts{
    "", "שבוע אחד", "שני שבועות", "שלושה שבועות", "ארבעה שבועות", "חמשה שבועות", "ששה שבועות", "שבעה שבועות"};

std::string countWords(int days) {
    // Days 1..10 come whole from smallCounts, each with its own word for days. Above 10, the count
    // is built from the unit and tens words and ends in the singular word for day.
    if (days <= 10) return std::string(smallCounts[static_cast<std::size_t>(days)]);
    const auto unit = static_cast<std::size_t>(days % 10);
    const auto ten = static_cast<std::size_t>(days / 10);
    std::string words;
    // For 11..19 the unit stands before ten with no joining letter. 20, 30 and 40 stand alone.
    // Otherwise the unit comes first, then the joining vav, then the tens: 42 splits into unit 2
    // and ten 4.
    if (ten == 1)
        words = std::string(units[unit]) + " " + std::string(tens[1]);  // "אחד עשר"
    else if (unit == 0)
        words = std::string(tens[ten]);  // "עשרים"
    else
        words = std::string(units[unit]) + " ו" + std::string(tens[ten]);  // "אחד ועשרים"
    return words + " יום";
}

std::string ordinal(int number) {
    const int lastTwo = number % 100;
    const int last = number % 10;
    const char* suffix = "th";
    // Numbers ending in 11, 12 or 13 keep "th", so 12 gives 12th while 22 gives 22nd.
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1)
            suffix = "st";
        else if (last == 2)
            suffix = "nd";
        else if (last == 3)
            suffix = "rd";
    }
    return std::to_string(number) + suffix;
}

std::string counted(int number, const char* one, const char* many) {
    return std::to_string(number) + " " + (number == 1 ? one : many);
}

}  // namespace

std::string omerWeeksEnglish(int omerDay) {
    const int weeks = omerDay / daysInWeek;
    const int days = omerDay % daysInWeek;
    // Days 1..6 have no whole week, and the empty text tells omerEnglish to leave the weeks out.
    if (weeks == 0) return {};
    std::string words = counted(weeks, "week", "weeks");
    // Day 12 is 1 week with 5 left over: "1 week and 5 days". Day 14 gives only "2 weeks".
    if (days > 0) words += " and " + counted(days, "day", "days");
    return words;
}

std::string omerEnglish(int omerDay) {
    const std::string words = ordinal(omerDay) + " day of the Omer";
    const std::string weeks = omerWeeksEnglish(omerDay);
    return weeks.empty() ? words : words + ": " + weeks;
}

std::string omerHebrew(int omerDay) {
    std::string words = "היום " + countWords(omerDay);
    const int weeks = omerDay / daysInWeek;
    const int days = omerDay % daysInWeek;
    // Only a count of at least one whole week gets the weeks part.
    if (weeks > 0) {
        words += " שהם " + std::string(weekCounts[static_cast<std::size_t>(weeks)]);
        // The leftover days 1..6 reuse smallCounts after the joining vav. For day 12 this is one
        // week and five days.
        if (days > 0) words += " ו" + std::string(smallCounts[static_cast<std::size_t>(days)]);
    }
    return words + " לעומר";
}

}  // namespace calendar

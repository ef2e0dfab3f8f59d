// The days of the Omer and the words of the count.
#include "calendar/omer.h"

#include <gtest/gtest.h>

using namespace calendar;
using enum HebrewMonth;

// omerDayOf takes no year, so it counts with a 30-day Nisan and a 29-day Iyar: 30 Nisan is day 15,
// 1 Iyar day 16, 1 Sivan day 45 and 5 Sivan day 49. Every other day, including 15 Nisan and 6
// Sivan, gives 0.
TEST(Omer, TheFortyNineDaysFromTheSecondDayOfPassover) {
    const struct {
        HebrewMonth month;
        int day;
        int omer;
    } cases[] = {
        {nisan, 15, 0},  {nisan, 16, 1},   {nisan, 30, 15}, {iyar, 1, 16}, {iyar, 18, 33},  // Lag Ba'omer
        {iyar, 29, 44},  {sivan, 1, 45},   {sivan, 5, 49},  {sivan, 6, 0}, {adar, 16, 0},
        {tishri, 16, 0}, {cheshvan, 1, 0},
    };
    // The month prints as its enum number on failure.
    for (const auto& c : cases)
        EXPECT_EQ(omerDayOf(c.month, c.day), c.omer) << static_cast<int>(c.month) << ' ' << c.day;
}

// English ordinals keep "th" for 11 and 12, and weeks are named from day 7 on, with "week"
// singular only for one. The Hebrew uses "יום" after the numbers from eleven up and "ימים" below
// eleven.
TEST(Omer, WordsOfTheCount) {
    // The Hebrew as the prayer books count, from an independent calendar's text without its vowels.
    const struct {
        int day;
        const char* english;
        const char* hebrew;
    } cases[] = {
        {1, "1st day of the Omer", "היום יום אחד לעומר"},
        {2, "2nd day of the Omer", "היום שני ימים לעומר"},
        {3, "3rd day of the Omer", "היום שלושה ימים לעומר"},
        {7, "7th day of the Omer: 1 week", "היום שבעה ימים שהם שבוע אחד לעומר"},
        {8, "8th day of the Omer: 1 week and 1 day", "היום שמונה ימים שהם שבוע אחד ויום אחד לעומר"},
        {11, "11th day of the Omer: 1 week and 4 days", "היום אחד עשר יום שהם שבוע אחד וארבעה ימים לעומר"},
        {12, "12th day of the Omer: 1 week and 5 days", "היום שנים עשר יום שהם שבוע אחד וחמשה ימים לעומר"},
        {14, "14th day of the Omer: 2 weeks", "היום ארבעה עשר יום שהם שני שבועות לעומר"},
        {20, "20th day of the Omer: 2 weeks and 6 days", "היום עשרים יום שהם שני שבועות וששה ימים לעומר"},
        {21, "21st day of the Omer: 3 weeks", "היום אחד ועשרים יום שהם שלושה שבועות לעומר"},
        {22, "22nd day of the Omer: 3 weeks and 1 day", "היום שנים ועשרים יום שהם שלושה שבועות ויום אחד לעומר"},
        {33, "33rd day of the Omer: 4 weeks and 5 days", "היום שלושה ושלושים יום שהם ארבעה שבועות וחמשה ימים לעומר"},
        {49, "49th day of the Omer: 7 weeks", "היום תשעה וארבעים יום שהם שבעה שבועות לעומר"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(omerEnglish(c.day), c.english);
        // The English and Hebrew of each day are checked together, so a failure names the day it
        // belongs to.
        EXPECT_EQ(omerHebrew(c.day), c.hebrew);
    }
}

// Dumps the Hebrew dates, the Omer and the anniversaries for comparison with
// an independent calendar.
//   year_words_dump days FIRST LAST             every civil day of the years FIRST..LAST, tab-separated:
//     yyyy-mm-dd YEAR MONTH DAY ENGLISH HEBREW OMER OMER_ENGLISH OMER_HEBREW
//     (MONTH: 1 = Tishri .. 14 = Elul in the order of the month names; OMER 0 and empty words outside the count)
//   year_words_dump anniversaries FIRST LAST    every civil day of FIRST..LAST as a day of death and of birth:
//     H FIRST_YEAR LAST_YEAR                    once: the Hebrew years of the civil years 2026..2035
//     Y yyyy-mm-dd DATE...                      the yahrzeit in each of those years, "-" when there is none
//     B yyyy-mm-dd DATE...                      the birthday in each of those years
#include <chrono>
#include <iostream>
#include <string>

#include "calendar/anniversary.h"
#include "calendar/date_words.h"
#include "calendar/omer.h"

using namespace calendar;

namespace {

std::string iso(const CivilDate& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

std::string isoOf(const std::optional<FullHebrewDate>& date) {
    if (!date) return "-";
    const std::optional<CivilDate> civil = civilDateOf(*date);
    return civil ? iso(*civil) : "?";
}

template <class Each>
void everyDay(int first, int last, Each each) {
    for (auto day = daysOf({first, 1, 1}); day <= daysOf({last, 12, 31}); day += std::chrono::days{1})
        each(civilDateAt(day));
}

void writeDays(int first, int last) {
    everyDay(first, last, [](const CivilDate& civil) {
        const std::optional<FullHebrewDate> h = hebrewDateOf(civil);
        if (!h) return;
        const int omer = omerDayOf(h->month, h->day);
        std::cout << iso(civil) << '\t' << h->year << '\t' << nameNumberOf(h->month) << '\t' << h->day << '\t'
                  << hebrewDateEnglish(*h) << '\t' << hebrewDateHebrew(*h) << '\t' << omer << '\t'
                  << (omer ? omerEnglish(omer) : "") << '\t' << (omer ? omerHebrew(omer) : "") << '\n';
    });
}

void writeAnniversaries(int first, int last) {
    const int firstYear = hebrewDateOf({2026, 1, 1})->year;
    const int lastYear = hebrewDateOf({2035, 12, 31})->year;
    std::cout << "H " << firstYear << ' ' << lastYear << '\n';
    everyDay(first, last, [&](const CivilDate& civil) {
        const std::optional<FullHebrewDate> h = hebrewDateOf(civil);
        if (!h) return;
        for (const auto kind : {AnniversaryKind::yahrzeit, AnniversaryKind::birthday}) {
            std::cout << (kind == AnniversaryKind::yahrzeit ? 'Y' : 'B') << ' ' << iso(civil);
            for (int year = firstYear; year <= lastYear; ++year)
                std::cout << ' ' << isoOf(anniversaryIn(kind, *h, year));
            std::cout << '\n';
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode == "days" || mode == "anniversaries") {
        (mode == "days" ? writeDays : writeAnniversaries)(std::stoi(argv[2]), std::stoi(argv[3]));
        return 0;
    }
    std::cerr << "usage: year_words_dump days|anniversaries FIRST LAST\n";
    return 2;
}

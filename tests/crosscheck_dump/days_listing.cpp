/*
 * Writes the days listing year by year: for each civil year it prepares that year's almanac, walks
 * its days from Rosh Hashana onward, and writes an S line for every Sabbath and a D line for every
 * day that has an event. Each Sabbath draws one reading from a local copy of the year's portion
 * list, in day order. The year's E line then reports that list's counter and count once all its
 * Sabbaths have drawn.
 */
#include "days_listing.h"

#include <chrono>
#include <cstdio>

#include "grid/calendar_print.h"

namespace crosscheck_dump {

namespace {

// Formats a day as zero-padded yyyy-mm-dd; the year goes through int and month and day through
// unsigned, to match the format.
std::string isoDate(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    char iso[16];
    std::snprintf(iso, sizeof iso, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return iso;
}

// Builds "P[+Q] S": portion 5 read with the next one, on special Sabbath 0, gives "5+6 0".
std::string readingText(const almanac::PortionReading& reading) {
    const int portion = static_cast<int>(reading.portion);
    std::string text = std::to_string(portion);
    if (reading.joinedWithNext) text += "+" + std::to_string(portion + 1);
    return text + " " + std::to_string(static_cast<int>(reading.specialSabbath));
}

}  // namespace

// The years run from first to last inclusive; when first is greater than last, nothing is written.
void writeDays(std::ostream& out, const almanac::Edition& edition, int first, int last, const EventText& text) {
    using namespace almanac;
    const auto name = [&](Event event) { return text(edition.eventNames[static_cast<std::size_t>(event)]); };
    for (int civil = first; civil <= last; ++civil) {
        const AlmanacYear a = prepareAlmanacYear(civil, edition);
        // The year's first day, slot 1, is Rosh Hashana on the month and day the prepared year
        // gives within the civil year.
        const std::chrono::sys_days roshHashana{std::chrono::year{civil} /
                                                static_cast<unsigned>(a.year.roshHashanaMonth) /
                                                static_cast<unsigned>(a.year.roshHashanaDay)};
        // The copy is what take() draws from, so the prepared year is left as it was.
        PortionList portions = a.portions;
        for (int slot = 1; slot <= a.days.yearLength; ++slot) {
            // Slot n falls n - 1 days after Rosh Hashana; slot 3, for example, is two days after
            // it.
            const std::string date = isoDate(roshHashana + std::chrono::days{slot - 1});
            const DayEvents events = a.days[slot].events;
            if (events.sabbath) {
                // Every Sabbath takes its entry, shown or not, so the list stays in step.
                const PortionReading reading = portions.take();
                out << "S " << date << ' ';
                if (showsWeeklyPortion(events, edition))
                    out << readingText(reading) << '\n';
                else
                    out << "-\n";
            }
            // Days with no first event write no D line; their Sabbath line, if any, is already
            // out.
            if (events.first == Event::none) continue;
            out << "D " << date << ' ' << name(events.first);
            if (events.second != Event::none) out << '+' << name(events.second);
            out << '\n';
        }
        out << "E " << civil << ' ' << portions.counter << ' ' << portions.count() << '\n';
    }
}

}  // namespace crosscheck_dump

// The Hebrew anniversary of a date in a later year: the yahrzeit of a day
// of death, and the anniversary of a birth or a wedding, which follow rules
// of their own for the days that a year may lack.
//
// Yahrzeit:
// - a death in Adar of a common year is remembered in Adar 1 of a leap year,
//   a death in Adar 2 in the year's last Adar, one in Adar 1 in Adar of a
//   common year, and 30 Adar 1 on 30 Shvat of a common year;
// - a death on 30 Cheshvan or 30 Kislev whose first anniversary year lacks
//   that day is remembered on the month's last day every year; otherwise,
//   in a year without the 30th, on the first of the month after.
// Birthday and anniversary:
// - a date in Adar of a common year or in Adar 2 falls in the year's last
//   Adar, one in Adar 1 in Adar 1 or the common Adar, and 30 Adar 1 on 1
//   Nisan of a common year;
// - 30 Cheshvan or 30 Kislev falls on the first of the month after in a year
//   without it.
#pragma once

#include <optional>

#include "calendar/hebrew_date.h"

namespace calendar {

enum class AnniversaryKind : std::uint8_t { yahrzeit, birthday, anniversary };

// The yahrzeit in `hebrewYear`, none before the year after the death.
std::optional<FullHebrewDate> yahrzeitIn(const FullHebrewDate& death, int hebrewYear);
// The birthday or wedding anniversary in `hebrewYear`: the date itself in
// its own year, none before it.
std::optional<FullHebrewDate> birthdayIn(const FullHebrewDate& date, int hebrewYear);
std::optional<FullHebrewDate> anniversaryIn(AnniversaryKind kind, const FullHebrewDate& date, int hebrewYear);

// The Hebrew date of an event on a civil day: after sunset it belongs to the
// next Hebrew day.
std::optional<FullHebrewDate> hebrewDateOfEvent(const CivilDate& date, bool afterSunset);

}  // namespace calendar

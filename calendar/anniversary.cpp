#include "calendar/anniversary.h"

namespace calendar {

namespace {

using enum HebrewMonth;

// The year's last Adar: Adar, or Adar 2 in a leap year.
HebrewMonth lastAdar(const HebrewYearShape& year) { return year.leap() ? adar2 : adar; }
// The Adar that comes first: Adar, or Adar 1 in a leap year.
HebrewMonth firstAdar(const HebrewYearShape& year) { return year.leap() ? adar1 : adar; }

// 30 Cheshvan or 30 Kislev in a year whose month has 29 days: the first of
// the month after.
FullHebrewDate rollShortMonth(FullHebrewDate date, const HebrewYearShape& year) {
    if ((date.month == cheshvan || date.month == kislev) && date.day == 30 && year.lengthOf(date.month) == 29)
        return {date.year, date.month == cheshvan ? kislev : tevet, 1};
    return date;
}

bool inDatedYears(int hebrewYear) { return hebrewYear >= firstDatedHebrewYear && hebrewYear <= lastDatedHebrewYear; }

}  // namespace

std::optional<FullHebrewDate> yahrzeitIn(const FullHebrewDate& death, int hebrewYear) {
    if (hebrewYear <= death.year || !inDatedYears(hebrewYear)) return std::nullopt;
    const HebrewYearShape year = hebrewYearShape(hebrewYear);
    FullHebrewDate date{hebrewYear, death.month, death.day};
    if ((death.month == cheshvan || death.month == kislev) && death.day == 30) {
        // The first anniversary decides: without the 30th then, the month's last day ever after.
        if (!inDatedYears(death.year + 1)) return std::nullopt;
        if (hebrewYearShape(death.year + 1).lengthOf(death.month) == 29) date.day = year.lengthOf(death.month);
    } else if (death.month == adar2) {
        date.month = lastAdar(year);
    } else if (death.month == adar1 || death.month == adar) {
        date.month = firstAdar(year);
        if (death.day == 30 && !year.leap()) date.month = shvat;
    }
    return rollShortMonth(date, year);
}

std::optional<FullHebrewDate> birthdayIn(const FullHebrewDate& birth, int hebrewYear) {
    if (hebrewYear < birth.year || !inDatedYears(hebrewYear)) return std::nullopt;
    if (hebrewYear == birth.year) return birth;
    const HebrewYearShape year = hebrewYearShape(hebrewYear);
    FullHebrewDate date{hebrewYear, birth.month, birth.day};
    if (birth.month == adar || birth.month == adar2) {
        date.month = lastAdar(year);
    } else if (birth.month == adar1) {
        date.month = firstAdar(year);
        if (birth.day == 30 && !year.leap()) date = {hebrewYear, nisan, 1};
    }
    return rollShortMonth(date, year);
}

std::optional<FullHebrewDate> anniversaryIn(AnniversaryKind kind, const FullHebrewDate& date, int hebrewYear) {
    return kind == AnniversaryKind::yahrzeit ? yahrzeitIn(date, hebrewYear) : birthdayIn(date, hebrewYear);
}

std::optional<FullHebrewDate> hebrewDateOfEvent(const CivilDate& date, bool afterSunset) {
    if (!isCivilDate(date)) return std::nullopt;
    return hebrewDateOf(afterSunset ? civilDateAt(daysOf(date) + std::chrono::days{1}) : date);
}

}  // namespace calendar

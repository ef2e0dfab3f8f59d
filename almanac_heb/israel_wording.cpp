#include "almanac_heb/israel_wording.h"

#include "calendar/hebrew_numerals.h"
#include "export/day_hours.h"
#include "hebrew/reading_order.h"

namespace almanac_heb {

namespace {

// "נר חנוכה ג׳": the light of the third night.
std::string chanukahNight(int night) {
    return std::string(zmanim::chanukahCandlesNames.hebrew) + " " + calendar::hebrewNumeral(night);
}

const almanac::DayHoursWording israelDayHours{&zmanim::Names::hebrew, chanukahNight, "זמני היום"};

}  // namespace

const almanac::EventWording israelWording{
    .text = hebrew::readingOrderUtf8,
    .candleLighting = "הדלקת נרות",
    .havdala = "הבדלה",
    .yomTovCandles = "הדלקת נרות יום טוב",
    .specialSabbath = "",  // the edition's names say "ש'" themselves
    .mevarchim = "שבת מברכים",
    .molad = "מולד",
    .chalakim = "חלקים",
    .weekdays = {"", "יום ראשון", "יום שני", "יום שלישי", "יום רביעי", "יום חמישי", "יום שישי", "שבת"},
    .language = "HE",
    .dayHours = &israelDayHours,
};

}  // namespace almanac_heb

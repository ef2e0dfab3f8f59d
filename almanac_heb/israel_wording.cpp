#include "almanac_heb/israel_wording.h"

#include "hebrew/reading_order.h"

namespace almanac_heb {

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
};

}  // namespace almanac_heb

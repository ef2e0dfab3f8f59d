// The candle-lighting and havdala times in the Israel grid. The times are
// those of a stored location's CandleTimes (times/sun_candle_times.h) or of
// the sun at a place (times/solar_candle_times.h); this edition
// writes them its own way: the time first and the Hebrew mark to its right,
// where a reader from the right meets it first ("4:37 'ה" for candle lighting,
// "6:35 'ב" for havdala or Yom-Tov candles), and a Hebrew legend in visual
// order under each printed month.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hebrew/cp862_literal.h"
#include "times/solar_candle_times.h"
#include "times/sun_candle_times.h"
#include "times/time_texts.h"

namespace almanac_heb {

using namespace hebrew::literals;

// The marks: candle lighting (הדלקה) and havdala (הבדלה), in visual order.
inline constexpr std::string_view candleLightingMark = "'ה"_cp862;
inline constexpr std::string_view havdalaMark = "'ב"_cp862;
// The word after the end of a fast in its cell ("7:40 סוף", in visual order).
inline constexpr std::string_view fastEndsMark = "ףוס"_cp862;

// The legend lines explaining the marks.
inline constexpr std::string_view candleLightingLegend = "וז העשמ רחואי אל תורנ תקלדה = 'ה"_cp862;
inline constexpr std::string_view havdalaLegend = "וז העש ינפל אל בוט םוי תורנ תקלדה וא הלדבה = 'ב"_cp862;
// The line naming the location and the enterer: the enterer, `enteredBy`,
// the location and `computedFor` ("times computed for LOCATION only!  data
// entered by ENTERER", read from the right).
inline constexpr std::string_view legendEnteredBy = " ידיב ונזוה םינותנה      !דבלב "_cp862;
inline constexpr std::string_view legendComputedFor = " רובע ובשוח םינמזה"_cp862;

// The line for the sun's times: the coordinates in parentheses, the place
// and `legendSunComputedFor` ("times computed by the sun for PLACE
// (COORDINATES)");
// for coordinates alone, they and `legendSunComputedFor`; without a zone
// `legendStandardTimeIn` and the time of the longitude's hour first (", in UTC+2").
inline constexpr std::string_view legendSunComputedFor = " רובע שמשה יפל ובשוח םינמזה"_cp862;
inline constexpr std::string_view legendStandardTimeIn = " ןועשב ,"_cp862;
// "--:-- = the sun does not set, or does not sink far enough, that day".
inline constexpr std::string_view noSunLegend = "הז םויב ,יד תדרוי הניא וא ,תעקוש הניא שמשה = --:--"_cp862;
// The marks of a time before noon and after midnight (times/time_texts.h):
// "a = in the morning, before noon", "+ = after midnight, early on the next day".
inline constexpr std::string_view morningLegend = "םיירהצה ינפל ,רקובב = a"_cp862;
inline constexpr std::string_view nextDayLegend = "תרחמלש םויב םדקומ ,תוצח ירחא = +"_cp862;

// The lines about the clock, with their values (a zone's name, a number)
// between the parts:
//   "clock times of ZONE, summer time included" / "..., which keeps no summer time"
inline constexpr std::string_view clockTimesSummer = "ץיק ןועש ללוכ ,"_cp862;
inline constexpr std::string_view clockTimesNoSummer = "ץיק ןועש וב ןיאש ,"_cp862;
inline constexpr std::string_view clockTimesOf = " ןועש יפל םינמזה"_cp862;
//   "add one hour in summer time" (no zone, by the month rule)
inline constexpr std::string_view daylightSavingLegend = "ץיק ןועשב תחא העש ףסוה"_cp862;
//   "candles lit N minutes before sunset"
inline constexpr std::string_view candleMinutesBefore = "העיקשה ינפל תוקד "_cp862;
inline constexpr std::string_view candleMinutesLit = " תורנ תקלדה"_cp862;
//   "havdala N minutes after sunset"
inline constexpr std::string_view havdalaMinutesAfter = "העיקשה ירחא תוקד "_cp862;
inline constexpr std::string_view havdalaAt = " הלדבה"_cp862;
//   "havdala when the sun is D degrees below the horizon, plus a minute"
inline constexpr std::string_view havdalaDegreesBelow = "הקד דועו ,קפואל תחתמ תולעמ "_cp862;
inline constexpr std::string_view havdalaWhenTheSun = " שמשהשכ הלדבה"_cp862;

// The widest values: a zone name of the tz database
// ("America/Argentina/ComodRivadavia"), minutes up to 180, degrees as
// degreesText writes them.
inline constexpr std::size_t widestZone = 32;
inline constexpr std::size_t widestMinutes = 3;
inline constexpr std::size_t widestDegrees = 9;
inline constexpr std::size_t printedLineWidth = 79;

// A time ("10:05"), a blank and a mark fill at most the eight places of a
// cell's time line; each legend line ends with the mark it explains and fits
// the printed line.
static_assert(candleLightingMark.size() == 2 && havdalaMark.size() == 2);
static_assert(candleLightingLegend.ends_with(candleLightingMark) && havdalaLegend.ends_with(havdalaMark));
static_assert(candleLightingLegend.size() <= printedLineWidth && havdalaLegend.size() <= printedLineWidth);
static_assert(noSunLegend.size() <= printedLineWidth && daylightSavingLegend.size() <= printedLineWidth);
static_assert(morningLegend.ends_with(almanac::clockMarkTexts[1]) &&
              nextDayLegend.ends_with(almanac::clockMarkTexts[2]));
static_assert(std::max(clockTimesSummer.size(), clockTimesNoSummer.size()) + widestZone + clockTimesOf.size() <=
              printedLineWidth);
static_assert(candleMinutesBefore.size() + widestMinutes + candleMinutesLit.size() <= printedLineWidth);
static_assert(havdalaMinutesAfter.size() + widestMinutes + havdalaAt.size() <= printedLineWidth);
static_assert(havdalaDegreesBelow.size() + widestDegrees + havdalaWhenTheSun.size() <= printedLineWidth);

// The Hebrew lines about the clock: those of almanac::legendLines for the
// same settings, in this edition's words.
std::string clockTimesLegend(const almanac::ClockSettings& clock, bool keepsSummerTime);
std::string candleMinutesLegend(int minutes);
std::string havdalaRuleLegend(const almanac::HavdalaRule& rule);

class IsraelTimeTexts final : public almanac::TimeTexts {
public:
    // The times of a stored location; `source` must outlive this object.
    explicit IsraelTimeTexts(const almanac::CandleTimes& source);
    // The times of the sun at a place; `source` must outlive this object.
    explicit IsraelTimeTexts(const almanac::SolarCandleTimes& source);

    bool active() const override { return source_.active(); }
    std::string candleLightingTime(int slot) const override;
    std::string havdalaTime(int slot) const override;
    // The source's lines in Hebrew: the lines about the clock, the mark
    // lines and the closing line naming the place.
    std::vector<std::string> legendLines(int civilMonth) const override;
    std::optional<int> candleLightingMinutesAt(int slot) const override {
        return source_.candleLightingMinutesAt(slot);
    }
    std::optional<int> havdalaMinutesAt(int slot) const override { return source_.havdalaMinutesAt(slot); }
    std::optional<int> fastEndsMinutesAt(int slot) const override { return source_.fastEndsMinutesAt(slot); }
    std::string fastEndsTime(int slot) const override;
    almanac::TimesClock timesClock() const override { return source_.timesClock(); }
    std::string clockMarkLine(almanac::ClockMark mark) const override;

private:
    const almanac::TimeTexts& source_;
    almanac::ClockSettings clock_;
    std::string closingLine_;
};

// An English time text ("\xA1\xA1 4:37") written with this edition's mark
// ("4:37 'ה"; a marked time without the blank where the cell has no room for
// it: "11:27a'ה"); a text without the English mark is kept as it is.
std::string israelTimeText(std::string_view englishText, std::string_view englishMark, std::string_view mark);

}  // namespace almanac_heb

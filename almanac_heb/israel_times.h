// The candle-lighting and havdala times in the Israel grid. The times are
// those of a location's CandleTimes (almanac/sun_candle_times.h); this edition
// writes them its own way: the time first and the Hebrew mark to its right,
// where a reader from the right meets it first ("4:37 'ה" for candle lighting,
// "6:35 'ב" for havdala or Yom-Tov candles), and a Hebrew legend in visual
// order under each printed month.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/sun_candle_times.h"
#include "almanac/time_texts.h"
#include "hebrew/cp862_literal.h"

namespace almanac_heb {

using namespace hebrew::literals;

// The marks: candle lighting (הדלקה) and havdala (הבדלה), in visual order.
inline constexpr std::string_view candleLightingMark = "'ה"_cp862;
inline constexpr std::string_view havdalaMark = "'ב"_cp862;

// The legend lines explaining the marks.
inline constexpr std::string_view candleLightingLegend = "וז העשמ רחואי אל תורנ תקלדה = 'ה"_cp862;
inline constexpr std::string_view havdalaLegend = "וז העש ינפל אל בוט םוי תורנ תקלדה וא הלדבה = 'ב"_cp862;
// The line naming the location and the enterer: the enterer, `enteredBy`,
// the location and `computedFor` ("times computed for LOCATION only!  data
// entered by ENTERER", read from the right).
inline constexpr std::string_view legendEnteredBy = " ידיב ונזוה םינותנה      !דבלב "_cp862;
inline constexpr std::string_view legendComputedFor = " רובע ובשוח םינמזה"_cp862;

// A time ("10:05"), a blank and a mark fill at most the eight places of a
// cell's time line; each legend line ends with the mark it explains and fits
// the printed line.
static_assert(candleLightingMark.size() == 2 && havdalaMark.size() == 2);
static_assert(candleLightingLegend.ends_with(candleLightingMark) && havdalaLegend.ends_with(havdalaMark));
static_assert(candleLightingLegend.size() <= 79 && havdalaLegend.size() <= 79);

class IsraelTimeTexts final : public almanac::TimeTexts {
public:
    // `source` must outlive this object.
    explicit IsraelTimeTexts(const almanac::CandleTimes& source) : source_(source) {}

    bool active() const override { return source_.active(); }
    std::string candleLightingTime(int slot) const override;
    std::string havdalaTime(int slot) const override;
    // The source's lines with the mark lines and the location line in
    // Hebrew; its lines about the clock (zone, candle minutes, havdala rule)
    // as they are.
    std::vector<std::string> legendLines(int civilMonth) const override;
    std::optional<int> candleLightingMinutesAt(int slot) const override { return source_.candleLightingMinutesAt(slot); }
    std::optional<int> havdalaMinutesAt(int slot) const override { return source_.havdalaMinutesAt(slot); }
    almanac::TimesClock timesClock() const override { return source_.timesClock(); }

private:
    const almanac::CandleTimes& source_;
};

// An English time text ("\xA1\xA1 4:37") written with this edition's mark
// ("4:37 'ה"); a text without the English mark is kept as it is.
std::string israelTimeText(std::string_view englishText, std::string_view englishMark, std::string_view mark);

}  // namespace almanac_heb

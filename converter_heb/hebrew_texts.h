// The Hebrew edition of the date converter: the same calendar core and
// dialog steps as the English one, with Hebrew words in visual order (code
// page 862), lines placed towards the right, Hebrew answer letters, the
// display support engaged at every question and released on the way out,
// and a closing question that takes only its two answers.
#pragma once

#include <array>
#include <string_view>

#include "converter/texts.h"
#include "hebrew/hebrew.h"

namespace converter_heb {

using namespace hebrew::literals;

// Hebrew months by name index 1..14 (Tishri .. Elul, with Adar, Adar I and
// Adar II), padded on the left to 6 characters so that their right ends line up.
inline constexpr std::array<std::string_view, 14> HebrewMonthNames{
    "  ירשת"_cp862, "  ןושח"_cp862, "  ולסכ"_cp862, "   תבט"_cp862, "   טבש"_cp862, "   רדא"_cp862, "'א רדא"_cp862,
    "'ב רדא"_cp862, "  ןסינ"_cp862, "  רייא"_cp862, "  ןויס"_cp862, "  זומת"_cp862, "    בא"_cp862, "  לולא"_cp862};

// January .. December, padded on the left to 7 characters.
inline constexpr std::array<std::string_view, 12> CivilMonthNames{
    "  ראוני"_cp862, " ראורבפ"_cp862, "    סרמ"_cp862, "  לירפא"_cp862, "    יאמ"_cp862, "   ינוי"_cp862,
    "   ילוי"_cp862, " טסוגוא"_cp862, " רבמטפס"_cp862, "רבוטקוא"_cp862, " רבמבונ"_cp862, "  רבמצד"_cp862};

// The answer letters: yes, a civil source date, a Hebrew source date.
inline constexpr std::string_view yesKey = "כ"_cp862;
inline constexpr std::string_view civilSourceKey = "א"_cp862;
inline constexpr std::string_view hebrewSourceKey = "ע"_cp862;

// The pager's prompt between pages of the instructions.
inline constexpr std::string_view pageContinuePrompt = ".....ךישמהל תוא לכ שקה"_cp862;

// The Hebrew edition's texts, for converter::runConverter.
const converter::ConverterTexts& hebrewTexts();

}  // namespace converter_heb

/*
 * Provides the Hebrew wording for the --yahrzeit list. Hebrew dates come from
 * calendar::hebrewDateHebrew, and civil dates are digits in day.month.year order, with the weekday
 * name converted to reading-order UTF-8 when it is wanted. The heading and the "none" text are
 * written directly as UTF-8 literals in reading order, not in the dialog's code page 862.
 */
#include "converter_heb/yahrzeit_words.h"

#include "calendar/date_words.h"
#include "hebrew/hebrew.h"
#include "hebrew/reading_order.h"

namespace converter_heb {

namespace {

// "יום ב' 22.2.2027", or without the weekday "12.3.1998".
std::string civilDate(std::chrono::sys_days day, bool withWeekday) {
    const calendar::CivilDate date = calendar::civilDateAt(day);
    const std::string digits =
        std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year);
    if (!withWeekday) return digits;
    // Entry 0 of hebrew::HebrewWeekdayNames is empty, so number() indexes it as it is, with no -
    // 1.
    const auto weekday = static_cast<std::size_t>(calendar::weekdayOf(day).number());
    // readingOrderUtf8 turns the dialog's code-page name into UTF-8 in reading order, to match the
    // rest of the line.
    return hebrew::readingOrderUtf8(hebrew::HebrewWeekdayNames[weekday]) + " " + digits;
}

std::string heading(std::string_view death, bool afterSunset, std::string_view hebrewDeath, std::string_view from) {
    return "יארצייט של פטירה ב־" + std::string(death) + (afterSunset ? " אחרי השקיעה" : "") + " (" +
           std::string(hebrewDeath) + "), מ־" + std::string(from) + ":";
}

}  // namespace

const converter::YahrzeitWords hebrewYahrzeitWords{
    .hebrewDate = calendar::hebrewDateHebrew,
    .civilDate = civilDate,
    .heading = heading,
    .none = "אין עוד יארצייט בשנים שהלוח מונה (עד תת״ס)",
};

}  // namespace converter_heb

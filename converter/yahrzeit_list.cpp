/*
 * Builds the text of the --yahrzeit list and runs that option. The option's handler checks DATE
 * and stores it in a YahrzeitRequest. runYahrzeits then checks the operands and calls
 * yahrzeitList. That function turns the death into a Hebrew date, asks nextYahrzeits for up to ten
 * anniversaries from the run's day, and lays them out in two columns using an edition's
 * YahrzeitWords. The English words take their month and weekday names from the dialog's
 * englishTexts(), so the list and the dialog spell them alike.
 */
#include "converter/yahrzeit_list.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "anniversaries/list_file.h"
#include "calendar/date_words.h"
#include "converter/texts.h"
#include "files/posix_io.h"
#include "files/run_moment.h"
#include "files/shown_value.h"

namespace converter {

namespace {

using std::chrono::sys_days;

// The only operand accepted after DATE, compared byte for byte.
constexpr std::string_view afterSunsetWord = "after-sunset";

std::string englishHebrewDate(const calendar::FullHebrewDate& date) {
    return calendar::hebrewDateEnglish(date, calendar::LetterCase::capitals);
}

// "Monday, FEBRUARY 22, 2027" in the dialog's names.
std::string englishCivilDate(sys_days day, bool withWeekday) {
    // The names come from the dialog's table, so the list spells months and weekdays as the
    // converter does.
    const ConverterTexts& texts = englishTexts();
    // number() - 1 and month - 1 turn one-based numbers into array indexes; February, month 2,
    // reads civilMonthNames[1].
    const calendar::CivilDate date = calendar::civilDateAt(day);
    std::string text =
        withWeekday
            ? std::string((*texts.weekdayNames)[static_cast<std::size_t>(calendar::weekdayOf(day).number() - 1)]) + ", "
            : std::string();
    return text + std::string((*texts.civilMonthNames)[static_cast<std::size_t>(date.month - 1)]) + " " +
           std::to_string(date.day) + ", " + std::to_string(date.year);
}

// With death "MARCH 12, 1998", afterSunset true and from "JANUARY 5, 2027", this gives "Yahrzeits
// of a death on MARCH 12, 1998 after sunset (…), from JANUARY 5, 2027:".
std::string englishHeading(std::string_view death, bool afterSunset, std::string_view hebrewDeath,
                           std::string_view from) {
    return "Yahrzeits of a death on " + std::string(death) + (afterSunset ? " after sunset" : "") + " (" +
           std::string(hebrewDeath) + "), from " + std::string(from) + ":";
}

}  // namespace

const YahrzeitWords englishYahrzeitWords{
    .hebrewDate = englishHebrewDate,
    .civilDate = englishCivilDate,
    .heading = englishHeading,
    .none = "none within the years the calendar dates (to 5860)",
};

std::vector<Yahrzeit> nextYahrzeits(const calendar::FullHebrewDate& death, sys_days from, int count) {
    std::vector<Yahrzeit> found;
    // When `from` has no Hebrew date, the search starts in the year after the death instead.
    const std::optional<calendar::FullHebrewDate> today = calendar::hebrewDateOf(calendar::civilDateAt(from));
    // The Hebrew year of `from` may hold its yahrzeit before `from`, or after.
    const int firstYear = today ? today->year : death.year + 1;
    // The loop stops after `count` finds or after the last dated Hebrew year, whichever comes
    // first, so the list runs short near the end of the calendar.
    for (int year = firstYear; year <= calendar::lastDatedHebrewYear && static_cast<int>(found.size()) < count;
         ++year) {
        const std::optional<calendar::FullHebrewDate> date = calendar::yahrzeitIn(death, year);
        // A year without a yahrzeit for this death is skipped and does not count towards `count`.
        if (!date) continue;
        const std::optional<calendar::CivilDate> civil = calendar::civilDateOf(*date);
        // A yahrzeit that falls earlier in the first year than `from` is dropped; one on `from`
        // itself is kept.
        if (!civil || calendar::daysOf(*civil) < from) continue;
        found.push_back({*date, calendar::daysOf(*civil)});
    }
    return found;
}

std::string yahrzeitList(const calendar::CivilDate& death, bool afterSunset, sys_days from,
                         const YahrzeitWords& words) {
    // The Hebrew date of the death, moved to the next Hebrew day when afterSunset is set; with
    // none, the whole list is empty.
    const std::optional<calendar::FullHebrewDate> hebrew = calendar::hebrewDateOfEvent(death, afterSunset);
    if (!hebrew) return {};
    // The heading shows both civil dates without a weekday.
    std::string text = words.heading(words.civilDate(calendar::daysOf(death), false), afterSunset,
                                     words.hebrewDate(*hebrew), words.civilDate(from, false)) +
                       "\n";
    // The Hebrew dates in a column as wide as the widest, counted in characters.
    const auto width = [](std::string_view utf8) {
        std::size_t characters = 0;
        // Only bytes that do not have the UTF-8 continuation shape 10xxxxxx are counted, so a
        // two-byte Hebrew letter counts as one column.
        for (const char byte : utf8) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        return characters;
    };
    std::vector<std::string> dates;
    std::size_t widest = 0;
    const std::vector<Yahrzeit> found = nextYahrzeits(*hebrew, from);
    for (const Yahrzeit& yahrzeit : found) {
        dates.push_back(words.hebrewDate(yahrzeit.hebrew));
        widest = std::max(widest, width(dates.back()));
    }
    // Padding is widest - width + 2 blanks; with widest 18, a 15-character date gets 5, so every
    // civil date starts two columns past the widest Hebrew one.
    for (std::size_t i = 0; i < found.size(); ++i)
        text += "  " + dates[i] + std::string(widest - width(dates[i]) + 2, ' ') +
                words.civilDate(found[i].civil, true) + "\n";
    if (found.empty()) text += "  " + std::string(words.none) + "\n";
    return text;
}

console::Option yahrzeitOption(YahrzeitRequest& request) {
    return {"--yahrzeit",
            "DATE",
            console::OptionGroup::output,
            "list the next ten yahrzeits of a death on DATE (YYYY-MM-DD; after-sunset: after that day's sunset), "
            "from today (SOURCE_DATE_EPOCH's date when it is set)",
            console::ValueRule::nonEmpty("a date YYYY-MM-DD"),
            {},
            false,
            false,
            [&request](const console::OptionValue& value) {
                const std::optional<calendar::CivilDate> date = anniversaries::isoDate(value.text);
                // The text must have the YYYY-MM-DD shape and also name a day the civil calendar
                // has.
                if (!date || !calendar::isCivilDate(*date))
                    return "--yahrzeit " + files::shownValue(value.text) + ": a day of the calendar, YYYY-MM-DD";
                // Both the day's own Hebrew date and the one after sunset must exist, because the
                // after-sunset operand is only seen later, in runYahrzeits.
                if (!calendar::hebrewDateOfEvent(*date, true) || !calendar::hebrewDateOf(*date))
                    return "--yahrzeit " + files::shownValue(value.text) +
                           ": a day from 1583-09-17 to 2100-02-27 (Hebrew years 5344 to 5860)";
                // The request is filled only when both checks pass; the empty string tells the
                // option reader there is no error.
                request.death = *date;
                return std::string();
            }};
}

std::optional<int> runYahrzeits(std::string_view program, const YahrzeitRequest& request,
                                const std::vector<std::string>& operands, const YahrzeitWords& words,
                                int standardOutput, std::ostream& messages) {
    const std::string name(program);
    if (!request.death) {
        // No --yahrzeit and no operands: nullopt lets the caller go on to the dialog.
        if (operands.empty()) return std::nullopt;
        messages << name << ": " << files::shownValue(operands.front()) << " goes with --yahrzeit DATE\n";
        return 2;
    }
    // Any operand at all means after sunset; the next check makes sure it is the one allowed word.
    const bool afterSunset = !operands.empty();
    // With more than one operand the message names the last one, so "after-sunset x" reports x.
    if (operands.size() > 1 || (afterSunset && operands.front() != afterSunsetWord)) {
        messages << name << ": after DATE only after-sunset, not "
                 << files::shownValue(operands.size() > 1 ? operands.back() : operands.front()) << "\n";
        return 2;
    }
    // The list counts from the run's day.
    const std::string list = yahrzeitList(*request.death, afterSunset, files::runDay(), words);
    // A write that does not finish gives status 1, with errno's message.
    if (!files::writeAllBytes(standardOutput, list)) {
        messages << name << ": standard output: " << std::generic_category().message(errno) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace converter

/*
 * Runs the date converter dialogs on a console, taking every word, key set and layout choice from
 * a ConverterTexts edition. runConverter loops through the banner, a one-time instructions offer,
 * a direction question that hands off to runHebrewToCivil or runCivilToHebrew, and a closing
 * question that either goes back to the banner or returns. Each dialog reads numbers with
 * inputNumber and filters them through wholeInRange. It builds its year's facts once, then repeats
 * the month and day questions until the user confirms. The chosen date then goes to the conversion
 * functions in converter/core.h.
 */
#include "converter/converter.h"

#include <cmath>
#include <optional>

namespace converter {

namespace {
// Screen row where the banner title is placed; its column comes from the texts.
constexpr int titleRow = 5;
// Foreground and background pairs handed to setColours: the title is drawn black on white, and
// everything after it white on black.
constexpr int blackOnWhite[2] = {0, 7};
constexpr int whiteOnBlack[2] = {7, 0};

// Matches one key byte against a set of key characters. An empty set never matches, which is why
// runConverter tests an empty exit set separately.
bool isOneOf(std::uint8_t key, std::string_view keys) {
    return keys.find(static_cast<char>(key)) != std::string_view::npos;
}

// An entry as a whole number within the range; entries with a fraction are
// refused like those out of range.
std::optional<int> wholeInRange(float value, int low, int high) {
    // The negated form also refuses NaN, because every comparison with NaN is false. Both bounds
    // are inclusive.
    if (!(value >= static_cast<float>(low) && value <= static_cast<float>(high))) return std::nullopt;
    // A fraction such as 12.5 for a month is refused here even though it lies within 1..12.
    if (value != std::floor(value)) return std::nullopt;
    return static_cast<int>(value);
}

std::string_view weekdayName(const ConverterTexts& texts, calendar::Weekday weekday) {
    // Weekday numbers start at 1, so number 1 takes the first name in the list, which is "Sunday"
    // in the English texts.
    return (*texts.weekdayNames)[static_cast<std::size_t>(weekday.number() - 1)];
}
std::string_view civilMonthName(const ConverterTexts& texts, int month) {
    // Civil months are 1..12, and the name list is indexed from 0.
    return (*texts.civilMonthNames)[static_cast<std::size_t>(month - 1)];
}
std::string_view hebrewMonthName(const ConverterTexts& texts, calendar::HebrewMonth month) {
    return (*texts.hebrewMonthNames)[calendar::nameIndexOf(month)];
}
}  // namespace

// Draws the banner on a cleared screen. The colours switch back before the title's line ends, so
// the rest of the screen uses the normal pair.
void showConverterBanner(console::Terminal& console, const ConverterTexts& texts) {
    console::Channel& screen = console.screen();
    console.clearScreen();
    console.locate(titleRow, texts.titleColumn);
    console.setColours(blackOnWhite[0], blackOnWhite[1]);
    screen.text(texts.title);
    console.setColours(whiteOnBlack[0], whiteOnBlack[1]);
    screen.endLine();
    for (const BannerLine& line : *texts.bannerLines) {
        // A line whose column is not positive prints nothing but still ends the line, giving the
        // blank lines of the banner.
        if (line.column > 0) screen.tab(line.column).text(line.text);
        screen.endLine();
    }
}

// Shows the instructions file, pausing for a key after every linesPerPage lines and once more at
// the end.
void showInstructions(console::Terminal& console, const files::TextFiles& textFiles, const ConverterTexts& texts) {
    console::Channel& screen = console.screen();
    console.clearScreen();
    int linesOnPage = 0;
    files::TextReader file = textFiles.openForReading(texts.instructionsFile);
    // Ends the current line, shows the edition's prompt and blocks until any key is pressed.
    auto pageEnd = [&] {
        screen.endLine();
        texts.pagePrompt(screen);
        console.waitForKey();
    };
    while (!file.atEnd()) {
        screen.text(file.readLine()).endLine();
        if (++linesOnPage == linesPerPage) {
            linesOnPage = 0;
            pageEnd();
        }
    }
    file.close();
    // This final pause always runs. A file of exactly 21 lines therefore pauses twice, the second
    // time with no new lines shown.
    pageEnd();
}

// Asks until a whole year within firstCivilYear..lastCivilYear is given. Out-of-range or
// fractional entries beep and show the refusal message.
void runCivilToHebrew(console::Terminal& console, const ConverterTexts& texts) {
    console::Channel& screen = console.screen();
    int year = 0;
    for (;;) {
        screen.endLine().endLine();
        texts.civilYearQuestion(screen);
        const float entry = console.inputNumber(texts.civilYearEntry);
        if (const auto whole = wholeInRange(entry, firstCivilYear, lastCivilYear)) {
            year = *whole;
            break;
        }
        console.beep();
        screen.endLine();
        texts.civilYearOutOfRange(screen, entry);
    }

    // The facts for the year are computed once. Later retries of month and day reuse them and
    // never ask for the year again.
    const CivilYearFacts facts = civilYearFacts(year);
    const CivilMonths& civil = facts.months;
    console.clearScreen();
    screen.endLine().endLine();
    // The leap flag comes from the summed month lengths; 366 days means a leap year.
    texts.civilYearLine(screen, year, civil.civilYearLength == 366);

    for (;;) {
        screen.endLine();
        // Lists all twelve months each time round. A refused confirmation comes back here with the
        // year kept.
        for (int m = 1; m <= 12; ++m) texts.civilMonthLine(screen, m, civilMonthName(texts, m));

        screen.endLine();
        int month = 0;
        for (;;) {
            texts.civilMonthQuestion(screen);
            // A bad month only beeps and asks again; no message is shown.
            if (const auto whole = wholeInRange(console.inputNumber(texts.civilMonthEntry), 1, 12)) {
                month = *whole;
                break;
            }
            console.beep();
        }
        const std::string_view monthName = civilMonthName(texts, month);
        // The month-length array is indexed 1..12, so the month number is used directly.
        const int monthLength = civil.length[static_cast<std::size_t>(month)];

        int day = 0;
        for (;;) {
            screen.endLine();
            texts.civilDayQuestion(screen, monthName);
            const float entry = console.inputNumber(texts.civilDayEntry);
            // Written before the check, so the extra blank line appears whether the day is
            // accepted or refused.
            if (texts.emptyLineAfterCivilDay) screen.endLine();
            if (const auto whole = wholeInRange(entry, 1, monthLength)) {
                day = *whole;
                break;
            }
            // A refused day shows the month's real length and does not beep, unlike a refused year
            // or month.
            texts.civilDayInvalid(screen, entry, monthName, monthLength);
        }

        texts.civilConfirm(screen, year, day, monthName);
        // Any answer that is not a yes key restarts at the month list.
        if (!isOneOf(texts.readAnswer(console), texts.yesKeys)) continue;

        const HebrewDay found = civilToHebrew(facts, month, day);
        // The result is printed without ending its line; the caller's next endLine finishes it.
        texts.civilResult(screen, found, hebrewMonthName(texts, found.month), weekdayName(texts, found.weekday));
        return;
    }
}

// Mirrors runCivilToHebrew for a Hebrew year in firstHebrewYear..lastHebrewYear. Here the refusal
// message is shown before the beep.
void runHebrewToCivil(console::Terminal& console, const ConverterTexts& texts) {
    console::Channel& screen = console.screen();
    int hebrewYear = 0;
    for (;;) {
        screen.endLine().endLine();
        texts.hebrewYearQuestion(screen);
        const float entry = console.inputNumber(texts.hebrewYearEntry);
        if (const auto whole = wholeInRange(entry, firstHebrewYear, lastHebrewYear)) {
            hebrewYear = *whole;
            break;
        }
        texts.hebrewYearOutOfRange(screen, entry);
        console.beep();
    }

    const HebrewYearFacts facts = hebrewYearFacts(hebrewYear);
    const calendar::MonthTable& months = facts.months;
    screen.endLine();
    // Shows the year's civil span, the weekdays of Rosh Hashana and of the Pesach inside the year,
    // and its length in days.
    texts.hebrewYearFacts(
        screen, YearFactsView{facts.hebrewYear, facts.civilYear, weekdayName(texts, facts.roshHashana.weekday),
                              weekdayName(texts, facts.pesachWeekday), facts.yearLength});
    screen.endLine();

    for (;;) {
        // Months are listed by their position from Tishri, 1..monthCount. The count and each
        // length come from the year's own month table, so a leap year lists more positions.
        for (int position = 1; position <= months.monthCount; ++position)
            texts.hebrewMonthLine(screen, position, hebrewMonthName(texts, months.nameOf(position)),
                                  months.length[position]);

        screen.endLine();
        texts.hebrewMonthQuestion(screen, months.monthCount);
        // An out-of-range month beeps and goes back to relist every month.
        const auto month = wholeInRange(console.inputNumber(texts.hebrewMonthEntry), 1, months.monthCount);
        if (!month) {
            console.beep();
            continue;
        }
        const std::string_view monthName = hebrewMonthName(texts, months.nameOf(*month));
        // The month table's length array is indexed by position, the same number the user entered.
        const int monthLength = months.length[*month];

        int day = 0;
        for (;;) {
            screen.endLine();
            texts.hebrewDayQuestion(screen, monthName);
            const float entry = console.inputNumber(texts.hebrewDayEntry);
            screen.endLine();
            if (const auto whole = wholeInRange(entry, 1, monthLength)) {
                day = *whole;
                break;
            }
            texts.hebrewDayInvalid(screen, entry, monthName, hebrewYear, monthLength);
        }

        texts.hebrewConfirm(screen, hebrewYear, day, monthName);
        if (!isOneOf(texts.readAnswer(console), texts.yesKeys)) {
            // The optional blank line separates the refused confirmation from the month list drawn
            // again below it.
            if (texts.endLineAfterHebrewRefusal) screen.endLine();
            continue;
        }

        // The month is passed as its position in the year's list, not as a fixed month number.
        const CivilDay found = hebrewToCivil(facts, *month, day);
        texts.hebrewResult(screen, found.date, civilMonthName(texts, found.date.month),
                           weekdayName(texts, found.weekday));
        return;
    }
}

// Turns Num Lock on first, so number entry on the keypad works through every dialog.
void runConverter(console::Terminal& console, const files::TextFiles& textFiles, console::RunReport& report,
                  const ConverterTexts& texts) {
    console::Channel& screen = console.screen();
    console.setNumLock();
    bool instructionsOffered = false;
    for (;;) {
        showConverterBanner(console, texts);

        // Instructions are offered only on the first pass. Later passes, started by the "more"
        // answer, show just the banner.
        if (!instructionsOffered) {
            // A false result from engageSupport ends the program at once, and releaseSupport is
            // not called on this path.
            if (!texts.engageSupport(console, report)) return;
            console.beep();
            screen.endLine();
            texts.instructionsQuestion(screen);
            if (isOneOf(texts.readAnswer(console), texts.yesKeys)) showInstructions(console, textFiles, texts);
            instructionsOffered = true;
        }

        for (;;) {
            // Checked again before every direction question, including after a wrong key.
            if (!texts.engageSupport(console, report)) return;
            screen.endLine().endLine();
            texts.directionQuestion(screen);
            const std::uint8_t key = texts.readAnswer(console);
            // Hebrew source keys are tested first, so a key listed in both sets starts the Hebrew
            // dialog.
            if (isOneOf(key, texts.hebrewSourceKeys)) {
                runHebrewToCivil(console, texts);
                break;
            }
            if (isOneOf(key, texts.civilSourceKeys)) {
                runCivilToHebrew(console, texts);
                break;
            }
            console.beep();
        }

        for (;;) {
            screen.endLine();
            texts.closingQuestion(screen);
            const std::uint8_t key = texts.readAnswer(console);
            if (isOneOf(key, texts.moreKeys)) break;
            // An empty exit set makes any key that is not a "more" key end the program. Otherwise
            // an unlisted key beeps and the question is asked again.
            if (texts.exitKeys->empty() || isOneOf(key, texts.exitKeys)) {
                texts.releaseSupport(console);
                return;
            }
            console.beep();
        }
    }
}

}  // namespace converter

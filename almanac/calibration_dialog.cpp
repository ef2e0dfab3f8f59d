/*
 * Fills one location slot of the location table by asking the user for a city name, the enterer's
 * name and a latitude, then calibrating a time differential against the user's printed sunset
 * table. enterLocation drives the flow and hands the latitude to calibrateDifferential. That
 * function first takes a reference differential from the typed September 23 sunset, then shows
 * three check dates. When those are rejected it offers remedies: a new latitude, a one-minute
 * step, or a new reference, looping until the user accepts or gives up. The working differential
 * lives in the active place's calibration, which is created on first use; the slot's record gets
 * the rounded value and the latitude only when the user accepts.
 */
#include "almanac/calibration_dialog.h"

#include <array>
#include <cmath>

#include "files/number_form.h"

namespace almanac {

namespace {

constexpr std::string_view namePrompt = "15 letter limit ";
constexpr std::string_view sunsetPrompt =
    "Enter the time for that date ignoring the ~:~ (e.g. - if time is 6:32 - enter 632) ";

// Asks for a name until the user confirms it with Y.
std::string askName(console::Terminal& console, std::string_view question) {
    auto& screen = console.screen();
    for (;;) {
        screen.endLine();
        screen.text(question).endLine();
        const std::string name = enteredName(console.inputText(namePrompt));
        screen.text(name).zone().text("OK Y/N").endLine();
        const auto key = console.readKey();
        // Any key other than Y or y repeats the whole question, so the name can be typed again as
        // often as needed.
        if (key == 'Y' || key == 'y') return name;
    }
}

// One date the user checks against the table. emptyLinesAfter only spaces the output; the last
// date gets two blank lines before the accept prompt.
struct CheckDate {
    std::string_view question;
    int month;
    int day;
    int emptyLinesAfter;
};

constexpr std::array<CheckDate, 3> checkDates{{
    {"Please check sunset time for Jan 1 . Is it ", 1, 1, 1},
    {"Also check sunset time for July 1 . Is it ", 7, 1, 1},
    {"Also check sunset time for Dec. 1 . Is it ", 12, 1, 2},
}};

// Asks for the table's sunset of September 23; the differential is its
// distance from the computed sunset.
int summerMinutes(const SummerShift& summer, int month, int day, int standardMinutes) {
    // An empty SummerShift converts to false and adds no minutes, so a location without a zone is
    // calibrated in plain standard time.
    return summer ? summer(month, day, standardMinutes) : 0;
}

// Asks for the table's sunset on September 23. The differential is the typed sunset in minutes,
// minus the formula's sunset with no differential, minus the zone's summer minutes at that
// computed time. Example: typed 632 gives 392; with 380 computed and 60 summer minutes the
// differential is 392 - 380 - 60 = -48. A value that fitsDifferential rejects prints a message and
// asks again.
float referenceDifferential(console::Terminal& console, const SunTables& tables, const Place& active,
                            const SummerShift& summer) {
    auto& screen = console.screen();
    screen.text("Now look at your sunset table for ").text(active.name).endLine();
    screen.endLine();
    screen.text("Find September 23").endLine();
    for (;;) {
        screen.endLine();
        const float typed = console.inputNumber(sunsetPrompt);
        // A typed 0 is asked again without any message.
        if (typed == 0.0f) continue;
        const int computed = sunsetMinutes(tables, static_cast<float>(active.latitude), 0.0f,
                                           dayNumberOf(tables, 9, 23), SunsetKind::Sunset);
        const float differential = typedSunsetMinutes(typed) - static_cast<float>(computed) -
                                   static_cast<float>(summerMinutes(summer, 9, 23, computed));
        if (fitsDifferential(differential)) return differential;
        // So far from the computed sunset that the differential cannot be stored.
        screen.text("Sunset time not in range").endLine();
    }
}

// Shows the computed sunsets of three check dates; true when the user finds
// them right.
bool sunsetsAccepted(console::Terminal& console, const SunTables& tables, const Place& active, float differential,
                     const SummerShift& summer) {
    auto& screen = console.screen();
    // Each check date uses the current differential; the summer minutes are added only for
    // display, so the shown time is clock time like the user's table.
    for (const auto& date : checkDates) {
        const int minutes = sunsetMinutes(tables, static_cast<float>(active.latitude), differential,
                                          dayNumberOf(tables, date.month, date.day), SunsetKind::Sunset);
        const int clock = minutes + summerMinutes(summer, date.month, date.day, minutes);
        screen.text(date.question).text(formatClockTime(clock)).text(" ?").endLine();
        for (int i = 0; i < date.emptyLinesAfter; ++i) screen.endLine();
    }
    screen.text("All sunsets are correct or less than 2 min. deviations(1)  2 or more(2)").endLine();
    // Only the key 1 accepts. Any other key, 2 included, counts as a rejection and leads to the
    // remedies.
    return console.readKey() == '1';
}

// Offers the remedies for wrong check dates; returns 1 to 4.
int chosenRemedy(console::Terminal& console, float differential) {
    auto& screen = console.screen();
    screen.text("Possible causes of error:").endLine();
    screen.endLine();
    screen.text(" 1- latitude error or greater than can be accurately handled by this program ( 50\xF8 or above).")
        .endLine();
    screen.text(" 2- Rounding of parameters. REMEDY - change time zone differential which was computed as ")
        .number(differential)
        .endLine();
    screen.text(" 3- You made an error in entering the sunset time. REMEDY - re-enter correctly").endLine();
    for (;;) {
        screen.endLine();
        screen.text("Remedy (1,2 or 3)   Never mind(4)").endLine();
        const auto key = console.readKey();
        // Non-digit keys map to 0 and are rejected like 5 to 9; only 1 to 4 leave the loop, and
        // every other key beeps.
        const int value = key >= '0' && key <= '9' ? key - '0' : 0;
        if (value >= 1 && value <= 4) return value;
        console.beep();
    }
}

// Moves the differential one minute the way the user says the sunsets are off.
float steppedDifferential(console::Terminal& console, float differential) {
    auto& screen = console.screen();
    for (;;) {
        screen.text("Computed sunsets were higher than your table listings (1)  lower (2)").endLine();
        const auto key = console.readKey();
        if (key == '1' || key == '2') {
            // Computed sunsets later than the table (key 1) take a minute off; earlier ones (key
            // 2) add a minute. A step that fitsDifferential rejects beeps and asks again, so the
            // differential never leaves the storable range.
            const float stepped = differential + (key == '1' ? -1.0f : 1.0f);
            if (fitsDifferential(stepped)) return stepped;
        }
        console.beep();
    }
}

}  // namespace

float typedSunsetMinutes(float typed) {
    // The floor takes the hour digits; subtracting hours * 100 leaves the minute digits, and hours
    // * 60 adds them back as minutes. Example: 759 gives 7 * 60 - 700 + 759 = 479.
    const float hours = std::floor(typed / 100.0f);
    return hours * 60.0f - hours * 100.0f + typed;
}

CalibrationOutcome calibrateDifferential(console::Terminal& console, const SunTables& tables, Place& active,
                                         const SummerShift& summer) {
    // Binds to the active place's calibration, creating a default one when the place has none.
    // Later steps all write through this reference.
    float& differential = (active.calibration ? *active.calibration : active.calibration.emplace()).differential;
    differential = referenceDifferential(console, tables, active, summer);
    for (;;) {
        if (sunsetsAccepted(console, tables, active, differential, summer)) return CalibrationOutcome::Accepted;
        // Remedy 1 leaves for a new latitude, 2 steps one minute, 3 asks for September 23 again,
        // and 4 (the default case) gives up. After a 2 or a 3 the check dates are shown again with
        // the new value.
        switch (chosenRemedy(console, differential)) {
        case 1: return CalibrationOutcome::ReenterLatitude;
        case 2: differential = steppedDifferential(console, differential); break;
        case 3: differential = referenceDifferential(console, tables, active, summer); break;
        default: return CalibrationOutcome::NeverMind;
        }
    }
}

// The record and the calibration are changed in place. With EntryStart::Name the two typed names
// go into the slot's record at once, before the latitude is checked. With EntryStart::Latitude
// both names are copied from the record into the place.
EntryOutcome enterLocation(console::Terminal& console, const SunTables& tables, LocationTable& table, int slot,
                           Place& active, EntryStart start, const SummerShift& summer) {
    LocationRecord& record = table.slot(slot);
    Calibration& calibration = active.calibration ? *active.calibration : active.calibration.emplace();
    calibration.slot = slot;
    if (start == EntryStart::Name) {
        record.location = active.name =
            askName(console, "Please type city name for which LUACH is intended.(e.g. ~Winnipeg, Man.~");
        record.enterer = calibration.enterer = askName(console, "Now type your name.");
    } else {
        active.name = record.location;
        calibration.enterer = record.enterer;
    }

    auto& screen = console.screen();
    for (;;) {
        screen.text("Now enter the latitude for ").text(active.name).text(" use + for North and - for South").endLine();
        screen.text("(Parts of a degree in decimals! e.g., ~30\xF8 50'N.~ as ~+30.83~ or ~21\xF8 6'S.~ as ~-21.1~")
            .endLine();
        float latitude = console.inputNumber("");
        // An out-of-range latitude returns at once: neither the place nor the record takes it, but
        // names asked above stay in the record.
        if (latitude > northmostLatitude || latitude < southmostLatitude) {
            screen.text("Latitude not in range  60 N - 50 S").endLine();
            return EntryOutcome::LatitudeOutOfRange;
        }
        // The substitute value is also what the record stores on acceptance.
        if (latitude == 0.0f) latitude = equatorLatitude;
        active.latitude = latitude;
        calibration.differential = 0.0f;

        switch (calibrateDifferential(console, tables, active, summer)) {
        case CalibrationOutcome::Accepted:
            // The record keeps the differential as a whole number through files::toWhole, while
            // the place's calibration keeps it unrounded. The latitude reaches the record only
            // here.
            record.differential = files::toWhole(calibration.differential);
            record.latitude = latitude;
            return EntryOutcome::Accepted;
        // Goes back to the latitude prompt; the names are not asked again.
        case CalibrationOutcome::ReenterLatitude: break;
        case CalibrationOutcome::NeverMind: return EntryOutcome::NeverMind;
        }
    }
}

}  // namespace almanac

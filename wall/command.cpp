/*
 * Defines the luach-wall command: its usage line, a --times option placed before the shared
 * drawing options, its help text and its entry point. runWall parses the arguments into a drawing
 * request, starts loading the fonts on another thread when the request is to write, and hands
 * pdf::runDrawing two callbacks: one reads and checks the year, the other draws it. The --times
 * flag, the read year and the fonts' future are locals shared by reference between the option
 * handler and these callbacks, so the reader has to run before the writer.
 */
#include <algorithm>
#include <future>
#include <memory>

#include "pdf/drawing_program.h"
#include "wall/wall.h"

namespace wall {

namespace {
// The program's name, its usage line and the name of its input argument, used by both the help and
// the run.
constexpr pdf::DrawingProgram luachWall{"luach-wall", "Usage: luach-wall [YEAR.json] [--times] [-o OUTPUT.pdf]",
                                        "YEAR.json"};

// luach-wall's options, --times before the common ones.
std::vector<console::Option> wallOptions(pdf::DrawingCommand& command, bool& times) {
    // clang-format off
    return pdf::drawingOptions(command, {
        {"--times", "", console::OptionGroup::output,
         "the candle-lighting and havdala times of the year on one portrait page, instead of the months",
         {}, {}, false, false,
         [&times](const console::OptionValue&) {
             // Sets the flag captured by reference from the caller; the run's callbacks read it
             // once the arguments are parsed.
             times = true;
             return std::string();
         }},
    });
    // clang-format on
}
}  // namespace

std::string wallHelp() {
    // The command and flag exist only so the option list can be built for the help text; nothing
    // reads what they receive.
    pdf::DrawingCommand unused;
    bool times = false;
    return pdf::drawingHelp(luachWall,
                            "Draws a year of the almanacs as a calendar for the wall: a landscape page for\n"
                            "each civil month of the Hebrew year on the system's paper size, a grid of the\n"
                            "weeks from Sunday to the Sabbath (from the right in the Israel edition), each\n"
                            "day with its Hebrew date, its festivals, fasts, Rosh Chodesh and portion, and\n"
                            "its candle-lighting and havdala times with drawn marks; festival days shaded;\n"
                            "the place and its rules at the foot of each page. With --times, the year's\n"
                            "times on one page instead.\n\n"
                            "YEAR.json (standard input without it or for -) is the year as\n"
                            "`almanac --format json YEAR` writes it. The almanacs start this program for\n"
                            "--format wall and --format times. The pages are drawn in Noto Sans and Noto\n"
                            "Sans Hebrew (Debian package fonts-noto-core) with Pango.\n\n"
                            "A regular OUTPUT.pdf is written under a temporary name beside it and replaces\n"
                            "it only once complete, keeping its mode; a device or a pipe is written as it\n"
                            "is.\n\n",
                            wallOptions(unused, times),
                            "  almanac --city Boston --format json 2026 | luach-wall -o luach-wall-2026.pdf\n"
                            "  luach-wall --times year.json -o times.pdf\n"
                            "Exit status 0 when the PDF is written, 1 when the year cannot be read, a font\n"
                            "is missing or the output cannot be written (no file is left), 2 for a wrong\n"
                            "argument or a terminal as the output.\n");
}

int runWall(int argc, char** argv) {
    pdf::DrawingCommand command;
    bool times = false;
    // argv[0] is left out of the arguments; std::min keeps the range empty when argc is 0.
    const pdf::DrawingCommand request =
        pdf::readDrawingCommand(luachWall, std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                                wallOptions(command, times), command);
    std::optional<Year> year;
    // The fonts' files are read while the year is.
    std::future<std::unique_ptr<Fonts>> fonts;
    // Loading the fonts overlaps reading and parsing the year; for any other action the future is
    // never started.
    if (request.action == pdf::DrawingCommand::Action::write)
        fonts = std::async(std::launch::async, [] { return std::make_unique<Fonts>(); });
    return pdf::runDrawing(luachWall, request, wallHelp,
                           {[&](std::string_view text, const std::string& shownInput) -> std::optional<std::string> {
                                // A year that cannot be read becomes an error message prefixed
                                // with the input's shown name; returning nullopt means the year is
                                // usable.
                                try {
                                    year = readYear(text);
                                } catch (const BadYear& bad) {
                                    return shownInput + ": " + bad.what();
                                }
                                // A --times run whose year has no place has no times to draw, so
                                // it is refused before any drawing starts.
                                if (times && !year->place) return "the times page needs a place: the year has no times";
                                return std::nullopt;
                            },
                            [&](const pdf::Paper& paper, const pdf::Sink& sink) {
                                // Waits for the font loading started above and puts the fonts in
                                // use before any page is drawn; get() can be called on the future
                                // only once.
                                fonts.get()->use();
                                if (times)
                                    writeTimesPage(*year, paper, sink);
                                else
                                    writeMonthPages(*year, paper, sink);
                            }});
}

}  // namespace wall

/*
 * Runs a program from its command line to its exit status. It first makes sure the standard
 * streams are open, then reads the options, with --no-pdf added for printing programs. --help,
 * --version, a wrong argument and a run without the dialog end early; otherwise the body runs on a
 * terminal console or a stream console. runReported turns every exception into one failure report.
 * The terminal path then restores the terminal and names what was printed, the stream path
 * completes and flushes the transcript, and after either run the console's notes go to standard
 * error last.
 */
#include "console_program/program.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <source_location>
#include <string>
#include <fcntl.h>
#include <unistd.h>

#include "files/posix_io.h"
#include "printing/pdf_printout.h"
#include "console_program/stream_device.h"
#include "console_program/terminal_device.h"

namespace console {

namespace {
void put(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

std::string usage(const ProgramInfo& info) {
    // With options the usage takes two lines: for name "almanac" and operand "YEAR", "Usage:
    // almanac [OPTIONS] [YEAR]" and then "almanac --help | --version" indented below it.
    if (info.options.empty()) return "Usage: " + std::string(info.name) + " [--help | --version]";
    const std::string operand = info.operandName.empty() ? "" : " [" + std::string(info.operandName) + "]";
    return "Usage: " + std::string(info.name) + " [OPTIONS]" + operand + "\n       " + std::string(info.name) +
           " --help | --version";
}

// The order of the headed option sections in --help; the files and other groups are placed in
// their own parts further down.
constexpr std::pair<OptionGroup, std::string_view> optionGroups[] = {
    {OptionGroup::place, "Place"}, {OptionGroup::times, "Times"}, {OptionGroup::output, "Output"}};

std::string helpText(const ProgramInfo& info, const files::FilePlaces& places) {
    const std::vector<Option>& options = info.options;
    std::string text = usage(info) + "\n\n" + std::string(info.purpose) + "\n\n" + std::string(info.moreHelp);
    // A group with no options gets no heading at all.
    for (const auto& [group, heading] : optionGroups)
        if (const std::string lines = groupHelp(options, group); !lines.empty())
            text += std::string(heading) + ":\n" + lines + "\n";
    text +=
        "Files, each looked up in the current folder first:\n" + std::string(info.files) + "\n" +
        groupHelp(options, OptionGroup::files) + "The files that come with the program are otherwise read from\n  " +
        (places.installed.empty() ? "(no installed data folder beside the program)" : places.installed.string()) + "\n";
    // One paragraph per user file, naming the per-user folder where it is kept, or why there is
    // none.
    for (const auto& name : places.userFiles)
        text += std::string(name) + ", when the current folder holds none, is kept and rewritten in\n  " +
                (places.user.empty() ? "(no per-user folder: neither XDG_DATA_HOME nor HOME is an absolute path)"
                                     : places.user.string()) +
                "\n  (${XDG_DATA_HOME:-$HOME/.local/share}/luach), first copied there from the\n"
                "  installed one, which is read as it is when that folder cannot be used.\n";
    text += printing::printerFileHelp();
    if (!info.pdfPrefix.empty()) text += printing::pdfCopyHelp(info.pdfPrefix);
    // The Other section appears only when options are declared; runProgram adds --no-pdf before
    // this text is built, so a printing program always has one.
    if (!info.options.empty()) {
        text += "\nOther:\n" + groupHelp(options, OptionGroup::other) + helpLine("--help", "show this help") +
                helpLine("--version", "show the version");
        if (!info.operandName.empty())
            text += helpLine("--", "end the options: the words after it are " + std::string(info.operandName) +
                                       "s even when they start with -");
    }
    if (!info.examples.empty()) text += "\nExamples:\n" + std::string(info.examples);
    text +=
        "\nIn a terminal of at least 80x25 the program is interactive; otherwise standard\n"
        "input is read as the keystrokes and a plain transcript of the screen is written\n"
        "to standard output.\n";
    return text;
}

// --help's or --version's text on standard output: status 0, or 1 with a
// message when it cannot be written.
int putOwnText(const ProgramInfo& info, std::string_view text) {
    // writeOwnText gives back a description of what went wrong, or nothing when the text was
    // written.
    const std::optional<std::string> problem = files::writeOwnText(text);
    if (problem) put(stderr, std::string(info.name) + ": " + *problem + "\n");
    return problem ? 1 : 0;
}

void reportFailure(Console& console, const files::Failure& failure) {
    Channel& screen = console.screen();
    // The report starts on a line of its own when the cursor stands mid-line.
    if (screen.column() != 1) screen.endLine();
    screen.text(files::failureReport(failure)).endLine();
}

// Runs the body and returns the exit status. Every exception that reaches
// here ends the run the same way: a Failure as it is, any other as an illegal
// function call naming what went wrong; reported on the screen and to
// `reported`, status 1.
int runReported(Console& console, const std::function<void(Console&)>& body,
                const std::function<void(const files::Failure&)>& reported) {
    // The screen and the caller's reporter see the same failure, and the status is 1 in every
    // case.
    const auto report = [&](const files::Failure& failure) {
        reportFailure(console, failure);
        reported(failure);
        return 1;
    };
    try {
        body(console);
        // Flushing inside the try makes a failure to write the held output at the end a reported
        // failure like any other.
        console.flush();
        return console.exitStatus();
    } catch (const files::Failure& failure) {
        return report(failure);
    } catch (const std::exception& other) {
        // A standard exception becomes an illegal function call carrying its what() text.
        return report(files::Failure(files::error::illegalFunctionCall, other.what(), std::source_location::current()));
    } catch (...) {
        return report(
            files::Failure(files::error::illegalFunctionCall, "unknown exception", std::source_location::current()));
    }
}

// Hands each printout on to the PDF and counts its pages, for the line that
// names what an interactive run printed.
class CountedPrintout final : public PrintoutCopy {
public:
    explicit CountedPrintout(printing::PdfPrintout* pdf) : pdf_(pdf) {}
    void write(std::string_view title, std::string_view printerText) override {
        if (pdf_) pdf_->write(title, printerText);
        // Pages are counted by form feeds, as the printer text ends each page with one.
        pages_ += static_cast<int>(std::count(printerText.begin(), printerText.end(), '\f'));
    }
    // "Printed 14 pages to PRN.TXT and luach-2026.pdf"; empty when nothing was printed.
    std::string line() const {
        if (pages_ == 0) return {};
        // One page gives "Printed 1 page to ...", any other count the plural.
        std::string text = "Printed " + std::to_string(pages_) + (pages_ == 1 ? " page" : " pages") + " to " +
                           std::string(printing::printerFileName);
        // With no PDF, or none written yet, only the printer file is named.
        if (pdf_ && !pdf_->lastWritten().empty()) text += " and " + pdf_->lastWritten().filename().string();
        return text;
    }

private:
    printing::PdfPrintout* pdf_;
    int pages_ = 0;
};

void putNotes(const ProgramInfo& info, const Console& console) {
    // Each note goes on its own line, prefixed with the program name.
    for (const auto& note : console.notesAfterRun()) put(stderr, std::string(info.name) + ": " + note + "\n");
}
}  // namespace

bool openClosedStandardStreams(const char* nullDevice) {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        // Only a descriptor that fcntl reports as EBADF counts as closed; any other result leaves
        // it alone.
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // The lower numbers are open, so the null device takes this one.
        const int opened = ::open(nullDevice, descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened < 0) return false;
        // dup2 covers an open that did not return the wanted number; the extra descriptor is
        // closed either way.
        if (opened != descriptor) {
            const bool moved = ::dup2(opened, descriptor) == descriptor;
            ::close(opened);
            if (!moved) return false;
        }
    }
    return true;
}

// info is taken by value because --no-pdf is appended to its options.
int runProgram(int argc, char** argv, ProgramInfo info, const std::function<void(Console&)>& body) {
    // This comes first, so that no file opened later can take a closed standard stream's number.
    if (!openClosedStandardStreams()) {
        put(stderr, std::string(info.name) +
                        ": a closed standard stream cannot be opened on /dev/null: " + std::strerror(errno) + "\n");
        return 1;
    }
    bool noPdf = false;
    static const std::string noPdfHelp =
        "print to " + std::string(printing::printerFileName) + " only, without the PDF copy";
    if (!info.pdfPrefix.empty())
        info.options.push_back({.name = "--no-pdf",
                                .valueName = {},
                                .group = OptionGroup::output,
                                .help = noPdfHelp,
                                .take = [&](const OptionValue&) {
                                    // The lambda holds noPdf by reference, so the flag is set
                                    // while readCommandLine runs, before withPdf reads it.
                                    noPdf = true;
                                    return std::string();
                                }});
    // argv[0] is skipped when present; an argc of 0 gives an empty argument list.
    const CommandLine line = readCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                                             info.options, info.operandName);
    // --help and --version are checked before any error, so they win even beside a wrong argument.
    if (line.help) return putOwnText(info, helpText(info, files::filePlacesOfThisProcess(info.userFiles)));
    if (line.version) return putOwnText(info, std::string(info.name) + " " + LUACH_VERSION + "\n");
    if (!line.error.empty()) {
        // A short reminder where the options fill lines of their own.
        const std::string reminder =
            info.options.empty() ? usage(info)
                                 : "Usage: " + std::string(info.name) + " [OPTIONS]" +
                                       (info.operandName.empty() ? "" : " [" + std::string(info.operandName) + "]") +
                                       "; see " + std::string(info.name) + " --help";
        put(stderr, std::string(info.name) + ": " + line.error + "\n" + reminder + "\n");
        return 2;
    }
    // A refused option value also ends with status 2, but without the usage reminder.
    if (!line.refused.empty()) {
        put(stderr, std::string(info.name) + ": " + line.refused + "\n");
        return 2;
    }
    // A program that can run without its dialog decides from the operands; an empty result means
    // the dialog runs.
    if (info.withoutDialog)
        if (const std::optional<int> status = info.withoutDialog(line.operands)) return *status;
    const bool withPdf = !info.pdfPrefix.empty() && !noPdf;

    const files::FilePlaces places = files::filePlacesOfThisProcess(info.userFiles);
    const std::filesystem::path& folder = places.current;
    // Declared before the consoles, so it is destroyed after them while they hold a pointer to it.
    std::optional<printing::PdfPrintout> pdf;
    if (withPdf) pdf.emplace(std::string(info.pdfPrefix), folder);
    if (TerminalDevice::available()) {
        // A terminal that is too small is refused with status 1 before its settings are changed.
        if (const std::string problem = TerminalDevice::sizeProblem(); !problem.empty()) {
            put(stderr, std::string(info.name) + ": " + problem + "\n");
            return 1;
        }
        auto device = std::make_unique<TerminalDevice>(info.codePage, folder);
        // A reference kept before the device moves into the console, for finish after the run.
        TerminalDevice& terminal = *device;
        Console console(std::move(device), info.codePage, places);
        CountedPrintout counted(pdf ? &*pdf : nullptr);
        // The counter is set for every printing program, even under --no-pdf, when it has no PDF,
        // so the pages line still appears.
        if (!info.pdfPrefix.empty()) console.setPrintoutCopy(&counted);
        const int status = runReported(console, body, [](const files::Failure&) {});
        // The terminal is restored before anything goes to standard error, below the last row that
        // shows text.
        terminal.finish(console.cursorRow());
        if (const std::string printed = counted.line(); !printed.empty()) put(stderr, printed + "\n");
        putNotes(info, console);
        return status;
    }

    // Here the PDF itself is the copy, with no counter, as a stream run prints no pages line.
    Console console(std::make_unique<StreamDevice>(info.codePage, folder), info.codePage, places);
    if (pdf) console.setPrintoutCopy(&*pdf);
    const auto reportOnStandardError = [&](const files::Failure& failure) {
        put(stderr, std::string(info.name) + ": " + files::failureReport(failure) + "\n");
    };
    int status = runReported(console, body, [&](const files::Failure& failure) {
        // The transcript goes out before the message on standard error.
        try {
            // A failing flush is passed over: the run's own failure is the one reported.
            console.flush();
        } catch (const files::Failure&) {
        }
        reportOnStandardError(failure);
    });
    // The transcript ends with a whole line, and all of it is written.
    try {
        // A partly written last line is ended before the final flush, which may still fail.
        if (console.cursorColumn() != 1) console.screen().endLine();
        console.flush();
    } catch (const files::Failure& failure) {
        if (status == 0) reportOnStandardError(failure);  // else the run's own failure is reported
        status = 1;
    }
    // After the transcript, the notes.
    putNotes(info, console);
    return status;
}

}  // namespace console

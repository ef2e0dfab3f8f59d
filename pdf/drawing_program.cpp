/*
 * Turns a drawing program's command line into a DrawingCommand, then carries that command out: the
 * help or version text, a usage error, or the PDF. The handlers that drawingOptions returns write
 * into the same DrawingCommand that readDrawingCommand then completes, so that command must
 * outlive the options and be passed to both. runDrawing reads the whole input and calls the
 * program's prepare step before it looks up the paper or opens any output. It then calls draw
 * through a buffered descriptor sink, and calls afterWrite only once the output file is finished.
 */
#include "pdf/drawing_program.h"

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

#include "files/ending_signals.h"
#include "files/output_file.h"
#include "files/posix_io.h"
#include "files/shown_value.h"
#include "files/system_error.h"

namespace pdf {

std::vector<console::Option> drawingOptions(DrawingCommand& command, std::vector<console::Option> own) {
    using console::OptionGroup;
    // Help and version only set the action; readDrawingCommand then returns that action without
    // checking operands or refused values.
    const auto asked = [&command](DrawingCommand::Action action) {
        return [&command, action](const console::OptionValue&) {
            command.action = action;
            return std::string();
        };
    };
    // clang-format off
    own.push_back(
        {"-o", "OUTPUT.pdf", OptionGroup::output,
         "write the PDF to OUTPUT.pdf, or to standard output for - (as without -o); never to a terminal",
         console::ValueRule::nonEmpty("a file name (- for standard output)"), {}, false, false,
         [&command](const console::OptionValue& value) {
             // A second -o is refused rather than replacing the first; a non-empty returned string
             // is the handler's refusal of the value.
             if (command.output) return std::string("one -o only");
             command.output = std::string(value.text);
             return std::string();
         }});
    own.push_back({"--help", "", OptionGroup::other, "show this help", {}, {}, false, false,
                   asked(DrawingCommand::Action::help)});
    own.push_back({"--version", "", OptionGroup::other, "show the version", {}, {}, false, false,
                   asked(DrawingCommand::Action::version)});
    // clang-format on
    return own;
}

DrawingCommand readDrawingCommand(const DrawingProgram& program, const std::vector<std::string>& words,
                                  const std::vector<console::Option>& options, DrawingCommand& command) {
    const console::CommandLine line =
        console::readCommandLine(words, options, program.operandName, console::LoneDash::operand);
    // readCommandLine can report --help or --version on its own as well as through the handlers;
    // either way the result ends up in command.action.
    if (line.help || line.version)
        command.action = line.help ? DrawingCommand::Action::help : DrawingCommand::Action::version;
    std::string wrong = line.error;
    // With no unknown word, a help or version request returns at once, ahead of any refused value
    // or extra operand.
    if (wrong.empty() && command.action != DrawingCommand::Action::write) return {command.action, {}, {}, {}};
    if (wrong.empty()) wrong = line.refused;
    if (wrong.empty() && line.operands.size() > 1)
        wrong = "one " + std::string(program.operandName) + " only, not " + files::shownValue(line.operands[1]);
    if (!wrong.empty()) return {DrawingCommand::Action::wrongArgument, {}, {}, wrong};
    // Without an operand, input stays empty, which means standard input; "-" is kept as it is and
    // is treated the same way in runDrawing.
    if (!line.operands.empty()) command.input = line.operands.front();
    return command;
}

std::string drawingHelp(const DrawingProgram& program, std::string_view description,
                        const std::vector<console::Option>& options, std::string_view examples) {
    return std::string(program.usage) + "\n       " + std::string(program.name) + " --help | --version\n\n" +
           std::string(description) + "Output:\n" + console::groupHelp(options, console::OptionGroup::output) +
           "\nOther:\n" + console::groupHelp(options, console::OptionGroup::other) +
           console::helpLine("--", "end the options: the word after it is " + std::string(program.operandName) +
                                       " even when it starts with -") +
           "\nEnvironment:\n" +
           console::helpLine("PAPERSIZE", "the paper (a4, letter); without it the one of /etc/papersize, else A4") +
           "\nExamples:\n" + std::string(examples);
}

int runDrawing(const DrawingProgram& program, const DrawingCommand& command, const std::function<std::string()>& help,
               const DrawingSteps& steps) {
    const auto refuse = [&program](std::string_view message) {
        std::cerr << program.name << ": " << message << "\n";
        return 1;
    };
    switch (command.action) {
    case DrawingCommand::Action::help:
    case DrawingCommand::Action::version: {
        const std::string text = command.action == DrawingCommand::Action::help
                                     ? help()
                                     : std::string(program.name) + " " + LUACH_VERSION + "\n";
        // A failed write of the program's own text: status 1.
        if (const auto problem = files::writeOwnText(text)) return refuse(*problem);
        return 0;
    }
    case DrawingCommand::Action::wrongArgument:
        std::cerr << program.name << ": " << command.wrong << "\n" << program.usage << "\n";
        return 2;
    case DrawingCommand::Action::write: break;
    }
    // Only a named file other than "-" is opened and later closed; otherwise the inherited
    // standard input is read and left open.
    const bool fromFile = command.input && *command.input != "-";
    const std::string shownInput = fromFile ? *command.input : "standard input";
    int input = STDIN_FILENO;
    if (fromFile) {
        input = ::open(command.input->c_str(), O_RDONLY | O_CLOEXEC);
        if (input < 0) return refuse(files::systemReason(shownInput, errno));
    }
    const std::optional<std::string> text = files::readAllBytes(input);
    // errno is taken right after the read, because close could change it before the message is
    // built.
    const int readError = errno;
    if (fromFile) ::close(input);
    if (!text) return refuse(files::systemReason(shownInput, readError));
    // A refusal here comes before the paper lookup and before any output file is created, so no
    // output is left behind.
    if (const auto refused = steps.prepare(*text, shownInput)) return refuse(*refused);
    const std::optional<Paper> paper = systemPaper();
    if (!paper) return refuse("the paper size set in PAPERSIZE or /etc/papersize is unknown");
    files::ending::install();
    try {
        const std::optional<std::string>& name = command.output;
        // Without -o, or with "-o -", the PDF goes to standard output. The last argument is the
        // refusal text used for a terminal, and it suggests -o only when no file was named.
        files::OutputFile file(name.value_or("-"), STDOUT_FILENO,
                               name && *name != "-" ? "a PDF is not written to a terminal" : "name the PDF with -o");
        DescriptorSink output(file.descriptor());
        try {
            steps.draw(*paper, output.sink());
        } catch (const std::runtime_error& e) {
            // A failed write is named with its cause below.
            if (output.writeError() == 0) return refuse(e.what());
        }
        if (!output.flush()) return refuse(files::systemReason(file.shownName(), output.writeError()));
        // The file is finished only after every byte is flushed; afterWrite comes after it, so its
        // messages appear only beside a complete PDF.
        file.finish();
        if (steps.afterWrite) steps.afterWrite();
    } catch (const files::OutputRefused& refused) {
        std::cerr << program.name << ": " << refused.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
    return 0;
}

}  // namespace pdf

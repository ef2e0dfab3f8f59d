// The run of a program that reads one input and writes one PDF (luach-pdf,
// luach-wall): its command line (its own options, -o, --help, --version and
// one operand naming the input, standard input without it or for "-"), the
// common part of its --help, the reading of the input and the writing of the
// output, complete or absent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/options.h"
#include "pdf/pdf.h"

namespace pdf {

struct DrawingProgram {
    std::string_view name;         // "luach-pdf", in messages
    std::string_view usage;        // "Usage: luach-pdf [PRINTED-PAGES] [-o OUTPUT.pdf]"
    std::string_view operandName;  // "PRINTED-PAGES"
};

// `own` (the program's options, output first), then -o, --help and
// --version, taking their values into `command`.
std::vector<console::Option> drawingOptions(DrawingCommand& command, std::vector<console::Option> own = {});
// Reads the words after the program's name with `options` (which take their
// values into `command`). A word not understood goes first; then --help or
// --version, when it came before a value refused.
DrawingCommand readDrawingCommand(const DrawingProgram& program, const std::vector<std::string>& words,
                                  const std::vector<console::Option>& options, DrawingCommand& command);
// --help: the usage, `description`, the options by group, the environment
// and `examples` (with the exit status).
std::string drawingHelp(const DrawingProgram& program, std::string_view description,
                        const std::vector<console::Option>& options, std::string_view examples);

// What a program does with its input: prepares the drawing from the input's
// bytes (its name for messages: the file or "standard input"), returning a
// refusal's message or nothing; then draws it on the paper into the sink
// (throwing std::runtime_error when it cannot), and when the file is complete
// may say more on standard error.
struct DrawingSteps {
    std::function<std::optional<std::string>(std::string_view input, const std::string& shownInput)> prepare;
    std::function<void(const Paper& paper, const Sink& sink)> draw;
    std::function<void()> afterWrite = {};
};
// The run: --help's text `help()`, --version, a wrong argument (status 2
// with the usage), or the PDF written: 0 done; 1 refused or failed, a
// message on standard error and no output file left behind; 2 a terminal as
// the output.
int runDrawing(const DrawingProgram& program, const DrawingCommand& command, const std::function<std::string()>& help,
               const DrawingSteps& steps);

}  // namespace pdf

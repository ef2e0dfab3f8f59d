// An output the user names ("-o NAME"), written one way whatever NAME is: a
// regular file (or none yet) is written under a temporary name beside it and
// replaces it only when complete, keeping its mode and owner; a symbolic link
// is followed and the file it stands for written so, the link staying a link;
// a device, a pipe, a folder or a name of an open descriptor (/dev/stdout)
// is opened and written as a stream, never replaced; "-" is standard output.
// A terminal may be refused (a PDF is no text for a screen). Failures name
// the output as the user named it, never a temporary, and throw
// std::system_error; a refused terminal throws OutputRefused.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace files {

class FileInProgress;

struct OutputRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class OutputFile {
public:
    // Opens the output: "-" is `standardOutput` (shown as "standard
    // output"). With `terminalRefused` a terminal is refused before anything
    // is written, the message "<output> is a terminal; <terminalRefused>".
    // Temporaries of this name that a killed run left beside a file are
    // removed (see removeStaleTemporaries).
    OutputFile(const std::string& name, int standardOutput,
               std::optional<std::string_view> terminalRefused = std::nullopt);
    ~OutputFile();  // unless finished: a file stays as it was, nothing is left
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int descriptor() const { return descriptor_; }
    // The name the user gave, or "standard output" for "-".
    const std::string& shownName() const { return shown_; }
    bool isStandardOutput() const { return kind_ == Kind::standardOutput; }

    void write(std::string_view bytes);
    // The output made complete: a file put in place, a stream closed.
    void finish();

private:
    // Throws the failure (errno) naming the output.
    [[noreturn]] void fail(int errnoValue) const;
    enum class Kind { standardOutput, stream, file };
    Kind kind_ = Kind::standardOutput;
    std::string shown_;
    std::unique_ptr<FileInProgress> file_;  // of a file, until it is finished
    int descriptor_ = -1;
};

}  // namespace files

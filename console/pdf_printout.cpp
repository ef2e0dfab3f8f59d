/*
 * Turns printer text into a PDF by running a converter program whose output lands in a temporary
 * file, which then takes the first free numbered name in the output folder. write creates the
 * FileInProgress, opens two pipes, and starts the converter with its input on one pipe, its output
 * on the file and its messages on the other pipe. It then writes the whole text with SIGPIPE
 * ignored, reads the messages to their end, waits for the converter and keeps the file. Every
 * failure is passed to fail with a printer error number. Descriptor and BrokenPipeIgnored undo
 * their effect when their scope ends.
 */
#include "console/pdf_printout.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include "console/failure.h"
#include "console/file_in_progress.h"

// The converter is given this process's environment.
extern char** environ;

namespace console {

namespace {
// As the printer file reports them: no room is "Out of Paper".
int printerErrorNumber(int errnoValue) {
    // ENOSPC and EDQUOT become outOfPaper; every other error number becomes deviceFault.
    return errnoValue == ENOSPC || errnoValue == EDQUOT ? error::outOfPaper : error::deviceFault;
}

// A descriptor closed however the function ends.
class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Any descriptor already held is closed before the new one is taken.
    void reset(int fd) {
        close();
        fd_ = fd;
    }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Descriptor reading, writing;
    bool open() {
        int ends[2];
        // Close-on-exec keeps the pipe ends out of the converter. The copies dup2 makes onto its
        // standard descriptors do not carry the flag, so only those three stay open in the child.
        if (::pipe2(ends, O_CLOEXEC) != 0) return false;
        reading.reset(ends[0]);
        writing.reset(ends[1]);
        return true;
    }
};

// While the pages go to the converter, a converter that ended early makes the
// write fail instead of ending this program with SIGPIPE.
class BrokenPipeIgnored {
public:
    // The previous action is saved in saved_ and restored by the destructor.
    BrokenPipeIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &saved_);
    }
    ~BrokenPipeIgnored() { ::sigaction(SIGPIPE, &saved_, nullptr); }
    BrokenPipeIgnored(const BrokenPipeIgnored&) = delete;
    BrokenPipeIgnored& operator=(const BrokenPipeIgnored&) = delete;

private:
    struct sigaction saved_ {};
};

// Starts the converter with its standard input, output and error on the
// given descriptors; the error number of posix_spawn, or 0.
int startConverter(const std::filesystem::path& converter, int input, int output, int messages, pid_t& child) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, messages, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so SIGPIPE is reset to its default in the
    // child, and its signal mask is emptied.
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string program = converter.string();
    char* arguments[] = {program.data(), nullptr};
    // posix_spawn uses the path as given, with no PATH search.
    const int result = ::posix_spawn(&child, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

// Returns -1 when waitpid fails for a reason other than an interrupted call; otherwise returns the
// raw wait status.
int waitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

// With no newline, find gives npos and the whole text is kept.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
}  // namespace

std::filesystem::path besideThisProgram(std::string_view name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Never a bare name, which would be looked up in the current folder.
    if (error || !self.is_absolute()) return {};
    return self.parent_path() / std::string(name);
}

// n = 1 gives "stem.pdf", and n = 2 gives "stem-2.pdf".
std::filesystem::path numberedPdfName(const std::filesystem::path& folder, std::string_view stem, int n) {
    std::string name(stem);
    if (n > 1) name += "-" + std::to_string(n);
    return folder / (name + ".pdf");
}

void PdfPrintout::write(std::string_view title, std::string_view printerText) {
    const std::string stem = prefix_ + "-" + std::string(title);
    const std::string converterName = converter_.filename().string();
    std::optional<FileInProgress> file;
    try {
        // The first name only places the temporary file beside where the PDF will go; the final
        // name is chosen after the conversion.
        file.emplace(numberedPdfName(folder_, stem, 1));
    } catch (const std::system_error& e) {
        fail(printerErrorNumber(e.code().value()), e.what());
    }
    Pipe input, messages;
    if (!input.open() || !messages.open()) fail(error::deviceFault, "no pipe to " + converterName);

    pid_t child = 0;
    if (const int result =
            startConverter(converter_, input.reading.get(), file->descriptor(), messages.writing.get(), child);
        result != 0)
        fail(error::deviceTimeout,
             (converter_.empty() ? std::string(pdfConverterName) : converter_.string()) + ": " + std::strerror(result));
    // The parent's copies are closed here. Without this, a write would never fail with EPIPE when
    // the converter ends early, and reading its messages would never see end of file while the
    // parent still held the writing end.
    input.reading.close();
    messages.writing.close();
    bool delivered = false;
    {
        const BrokenPipeIgnored whileWriting;
        delivered = writeAllBytes(input.writing.get(), printerText);
        // Closing the input gives the converter end of file. This must happen before its messages
        // are read, or both sides would wait on each other.
        input.writing.close();
    }
    // The messages are read to their end before waiting, so a converter with much to say is not
    // blocked on a full pipe. A failed read counts as no message.
    const std::string said = readAllBytes(messages.reading.get()).value_or("");
    const int status = waitFor(child);
    if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // The reason is the converter's first message line, else the signal that ended it, else a
        // plain failure.
        const std::string why = !said.empty()            ? firstLine(said)
                                : status >= 0 && WIFSIGNALED(status) ? converterName + " ended by signal " +
                                                                          std::to_string(WTERMSIG(status))
                                                                    : converterName + " failed";
        fail(error::deviceFault, why);
    }
    // A failed delivery is reported only if the converter itself exited with 0.
    if (!delivered) fail(error::deviceFault, "the pages did not reach " + converterName);
    try {
        // The PDF takes "stem.pdf", or "stem-2.pdf" and so on if that name is taken; the name
        // chosen is kept in lastWritten_.
        lastWritten_ = file->keepUnderFreeName([&](int n) { return numberedPdfName(folder_, stem, n); });
    } catch (const std::system_error& e) {
        fail(printerErrorNumber(e.code().value()), e.what());
    }
}

}  // namespace console

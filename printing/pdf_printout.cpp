#include "printing/pdf_printout.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include "files/posix_io.h"
#include "files/ending_signals.h"
#include "files/failure.h"
#include "files/file_in_progress.h"
#include "files/system_error.h"
#include "printing/printer_file.h"

extern char** environ;

namespace printing {

namespace {
// A descriptor closed however the function ends.
class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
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
// given descriptors, the signals at their defaults; it ends when this
// program ends (SIGTERM), however this program ends. The error number of
// the failed start, or 0.
int startConverter(const std::filesystem::path& converter, const std::vector<std::string>& words, int input, int output,
                   int messages, pid_t& child) {
    std::string program = converter.string();
    std::vector<std::string> copies(words);
    std::vector<char*> arguments{program.data()};
    for (std::string& word : copies) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const pid_t parent = ::getpid();
    // A pipe that closes when the program starts, or carries the errno of a
    // failed start.
    Pipe started;
    if (!started.open()) return errno;
    child = ::fork();
    if (child < 0) return errno;
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(127);
        // Handled signals take their defaults when the program starts; those
        // this program was started ignoring (nohup) stay ignored, SIGPIPE
        // apart, which this program may ignore for itself.
        ::signal(SIGPIPE, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (::dup2(input, STDIN_FILENO) >= 0 && ::dup2(output, STDOUT_FILENO) >= 0 &&
            ::dup2(messages, STDERR_FILENO) >= 0)
            ::execve(program.c_str(), arguments.data(), environ);
        const int failed = errno;
        files::writeAllBytes(started.writing.get(),
                             std::string_view(reinterpret_cast<const char*>(&failed), sizeof failed));
        ::_exit(127);
    }
    started.writing.close();
    int failed = 0;
    const ssize_t n = files::retryInterrupted([&] { return ::read(started.reading.get(), &failed, sizeof failed); });
    if (n == static_cast<ssize_t>(sizeof failed)) {
        files::retryInterrupted([&] { return ::waitpid(child, nullptr, 0); });
        return failed;
    }
    return 0;
}

int waitFor(pid_t child) {
    int status = 0;
    if (files::retryInterrupted([&] { return ::waitpid(child, &status, 0); }) < 0) return -1;
    return status;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
}  // namespace

std::string pdfCopyHelp(std::string_view prefix) {
    const std::string pdf(prefix), printer(printerFileName);
    return "Each printed calendar is also written as a PDF in the current folder, a month\n"
           "a page, on the system's paper size (PAPERSIZE, /etc/papersize; A4 if unset),\n"
           "for lp: " +
           pdf + "-<year>.pdf (" + pdf +
           "-<year>-2.pdf, -3, ... when taken).\n"
           "After an interactive print a line on standard error names what was written:\n"
           "  Printed 14 pages to " +
           printer + " and " + pdf + "-2026.pdf\n";
}

std::filesystem::path besideThisProgram(std::string_view name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Never a bare name, which would be looked up in the current folder.
    if (error || !self.is_absolute()) return {};
    return self.parent_path() / std::string(name);
}

std::filesystem::path numberedPdfName(const std::filesystem::path& folder, std::string_view stem, int n) {
    std::string name(stem);
    if (n > 1) name += "-" + std::to_string(n);
    return folder / (name + ".pdf");
}

// The converter reads the pages from one pipe and writes the PDF into
// another; this program writes it into the output, so that a failing write is
// reported like a failing printer write, naming the output.
void convertToPdf(const std::filesystem::path& converter, std::string_view printerText, int output,
                  std::string_view shownOutput, const std::vector<std::string>& arguments) {
    const std::string converterName = converter.filename().string();
    Pipe input, pdf, messages;
    if (!input.open() || !pdf.open() || !messages.open())
        files::fail(files::error::deviceFault, "no pipe to " + converterName);

    pid_t child = 0;
    {
        const files::ending::Deferred signalsWait;
        if (const int result = startConverter(converter, arguments, input.reading.get(), pdf.writing.get(),
                                              messages.writing.get(), child);
            result != 0)
            files::fail(files::error::deviceTimeout,
                        (converter.empty() ? std::string(pdfConverterName) : converter.string()) + ": " +
                            std::strerror(result));
        files::ending::holdChild(child);
    }
    input.reading.close();
    pdf.writing.close();
    messages.writing.close();
    bool delivered = false;
    int writeError = 0;
    {
        const BrokenPipeIgnored whileWriting;
        delivered = files::writeAllBytes(input.writing.get(), printerText);
        input.writing.close();
        char buffer[65536];
        for (;;) {
            const ssize_t n = files::retryInterrupted([&] { return ::read(pdf.reading.get(), buffer, sizeof buffer); });
            if (n <= 0) break;
            if (!files::writeAllBytes(output, std::string_view(buffer, static_cast<std::size_t>(n)))) {
                writeError = errno;
                break;  // closing the pipe ends the converter
            }
        }
        pdf.reading.close();
    }
    const std::string said = files::readAllBytes(messages.reading.get()).value_or("");
    const int status = waitFor(child);
    files::ending::releaseChild();
    if (writeError != 0) files::failPrinting(shownOutput, writeError);
    if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string why = !said.empty() ? firstLine(said)
                                : status >= 0 && WIFSIGNALED(status)
                                    ? converterName + " ended by signal " + std::to_string(WTERMSIG(status))
                                    : converterName + " failed";
        files::fail(files::error::deviceFault, why);
    }
    if (!delivered) files::fail(files::error::deviceFault, "the pages did not reach " + converterName);
}

void writePdfInto(int output, std::string_view shownOutput, std::string_view printerText, const PdfDrawer& drawer) {
    convertToPdf(besideThisProgram(drawer.program), printerText, output, shownOutput, drawer.arguments);
}

void PdfPrintout::write(std::string_view title, std::string_view printerText) {
    const std::string stem = prefix_ + "-" + std::string(title);
    const std::filesystem::path intended = numberedPdfName(folder_, stem, 1);
    files::removeStaleTemporaries(
        folder_, [&](std::string_view name) { return name.starts_with(prefix_ + "-") && name.ends_with(".pdf"); });
    std::optional<files::FileInProgress> file;
    try {
        file.emplace(intended);
    } catch (const std::system_error& e) {
        files::failPrinting(intended.string(), e.code().value());
    }
    convertToPdf(converter_, printerText, file->descriptor(), intended.string(), arguments_);
    try {
        lastWritten_ = file->keepUnderFreeName([&](int n) { return numberedPdfName(folder_, stem, n); });
    } catch (const std::system_error& e) {
        files::fail(files::printerErrorNumber(e.code().value()), e.what());  // names the file and the cause
    }
}

std::filesystem::path writePdf(const std::filesystem::path& folder, std::string_view prefix, std::string_view title,
                               std::string_view printerText, const PdfDrawer& drawer) {
    PdfPrintout pdf(std::string(prefix), folder, besideThisProgram(drawer.program), drawer.arguments);
    pdf.write(title, printerText);
    return pdf.lastWritten();
}

}  // namespace printing

/*
 * Opens the output the user named and chooses its kind once, in the constructor: standard output,
 * a stream opened in place, or a file written through FileInProgress. kind_ then decides what
 * finish and the destructor do. write goes through descriptor_ for every kind. Only a stream's
 * descriptor is closed by this class, and a file's descriptor is given up once finish has had
 * FileInProgress put the file in place.
 */
#include "files/output_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "files/file_in_progress.h"
#include "files/posix_io.h"

namespace files {

namespace {
// The names of standard output and the other open descriptors stand for the
// descriptor, not for a file to replace.
bool namesADescriptor(std::string_view name) {
    return name == "/dev/stdout" || name == "/dev/stderr" || name.starts_with("/dev/fd/") || name.starts_with("/proc/");
}
}  // namespace

OutputFile::OutputFile(const std::string& name, int standardOutput, std::optional<std::string_view> terminalRefused)
    : shown_(name == "-" ? "standard output" : name) {
    struct stat status {};
    if (name == "-") {
        descriptor_ = standardOutput;
    } else if (::stat(name.c_str(), &status) == 0 && (!S_ISREG(status.st_mode) || namesADescriptor(name))) {
        kind_ = Kind::stream;
        // No O_CREAT is needed, because stat has just found the name.
        descriptor_ = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        if (descriptor_ < 0) fail(errno);
    } else {
        kind_ = Kind::file;
        const std::filesystem::path path = linkTarget(name);
        const std::string fileName = path.filename().string();
        // Only temporaries matching this file's name are removed, and they are looked for in the
        // folder of the link's target.
        removeStaleTemporaries(path.parent_path(), [&](std::string_view n) { return n == fileName; });
        try {
            file_ = std::make_unique<FileInProgress>(path);
        } catch (const std::system_error& e) {
            fail(e.code().value());
        }
        descriptor_ = file_->descriptor();
    }
    // Files are never refused. Standard output's descriptor is not closed, because this object did
    // not open it.
    if (terminalRefused && kind_ != Kind::file && ::isatty(descriptor_)) {
        const std::string message = shown_ + " is a terminal; " + std::string(*terminalRefused);
        if (kind_ == Kind::stream) ::close(std::exchange(descriptor_, -1));
        throw OutputRefused(message);
    }
}

OutputFile::~OutputFile() {
    if (kind_ == Kind::stream && descriptor_ >= 0) ::close(descriptor_);
}

void OutputFile::write(std::string_view bytes) {
    if (!writeAllBytes(descriptor_, bytes)) fail(errno);
}

void OutputFile::finish() {
    switch (kind_) {
    case Kind::standardOutput: return;
    case Kind::stream:
        // std::exchange sets descriptor_ to -1 first, so the destructor cannot close the
        // descriptor a second time. EINTR from close is not reported.
        if (::close(std::exchange(descriptor_, -1)) != 0 && errno != EINTR) fail(errno);
        return;
    case Kind::file: try { file_->replaceIntended();
        } catch (const std::system_error& e) {
            fail(e.code().value());
        }
        // After replacement, the FileInProgress is dropped and its descriptor is no longer used.
        file_.reset();
        descriptor_ = -1;
        return;
    }
}

void OutputFile::fail(int errnoValue) const { throw std::system_error(errnoValue, std::generic_category(), shown_); }

}  // namespace files

/*
 * Writes a file under a hidden temporary name beside its intended path, then either renames it
 * over that path or moves it to the first free numbered name, so the final name only ever appears
 * once the file is complete. The constructor creates the temporary file, and close syncs and
 * closes it. replaceIntended and keepUnderFreeName each call close before naming the file, and set
 * kept_ so the destructor leaves the file in place. The sync call is a swappable function pointer,
 * fsync unless replaceSyncCall sets another.
 */
#include "console/file_in_progress.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace console {

namespace {
// The path goes in as the message text, so the exception's what() names the file along with the
// system's description of the error number.
[[noreturn]] void throwErrno(int number, const std::filesystem::path& path) {
    throw std::system_error(number, std::generic_category(), path.string());
}

// Beyond this many taken names something is wrong with the folder.
constexpr int mostNamesTried = 10000;

SyncCall currentSync = ::fsync;
}  // namespace

// Returns the call it replaces, so a caller can put it back afterwards.
SyncCall replaceSyncCall(SyncCall call) { return std::exchange(currentSync, call); }
int syncFile(int descriptor) { return currentSync(descriptor); }

// Loops because write may take fewer bytes than asked: with 100 bytes, a write of 60 leaves the
// other 40 for the next pass. False means a real error, and errno is left as the failing write set
// it.
bool writeAllBytes(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(descriptor, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A read of 0 marks the end of the input; an interrupted read is retried, and any other error
// discards the bytes gathered so far.
std::optional<std::string> readAllBytes(int descriptor) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
        if (n == 0) return bytes;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

FileInProgress::FileInProgress(const std::filesystem::path& intended) : intended_(intended) {
    // For "/d/out.pdf" the pattern is "/d/.out.pdf.XXXXXX". mkostemp rewrites the six Xs in place,
    // so the buffer must be writable, and afterwards it holds the real name.
    std::string pattern = (intended.parent_path() / ("." + intended.filename().string() + ".XXXXXX")).string();
    descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor_ < 0) throwErrno(errno, intended);
    temporary_ = pattern;
    // The umask can only be read by setting it, so it is set to 0 and put straight back. The file
    // then gets the mode a plain create would give, replacing mkostemp's 0600: a mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor_, 0666 & ~mask);
}

FileInProgress::~FileInProgress() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!kept_) ::unlink(temporary_.c_str());
}

// descriptor_ is cleared first so the destructor never closes it a second time, even when this
// throws. A sync refused with EINVAL means the file cannot be synced and is not counted as a
// failure.
void FileInProgress::close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (syncFile(descriptor) != 0 && errno != EINVAL) {
        const int saved = errno;
        ::close(descriptor);
        throwErrno(saved, intended_);
    }
    if (::close(descriptor) != 0 && errno != EINTR) throwErrno(errno, intended_);
}

void FileInProgress::replaceIntended() {
    close();
    if (::rename(temporary_.c_str(), intended_.c_str()) != 0) throwErrno(errno, intended_);
    kept_ = true;
}

// Tries nameFor(1), nameFor(2) and so on. The no-replace rename fails with EEXIST on a taken name,
// so an existing file is never overwritten.
std::filesystem::path FileInProgress::keepUnderFreeName(const std::function<std::filesystem::path(int)>& nameFor) {
    close();
    for (int n = 1; n <= mostNamesTried; ++n) {
        const std::filesystem::path name = nameFor(n);
        if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            kept_ = true;
            return name;
        }
        if (errno == EEXIST) continue;
        // EINVAL or ENOSYS means this file system or kernel lacks the no-replace rename, so a link
        // is tried under the same name instead.
        if (errno != EINVAL && errno != ENOSYS) throwErrno(errno, name);
        // A file system without the no-replace rename: a hard link fails the
        // same way on a taken name.
        if (::link(temporary_.c_str(), name.c_str()) == 0) {
            ::unlink(temporary_.c_str());
            kept_ = true;
            return name;
        }
        if (errno != EEXIST) throwErrno(errno, name);
    }
    // Every name up to mostNamesTried was taken; the error is reported against the intended path.
    throwErrno(EEXIST, intended_);
}

}  // namespace console

/*
 * Creates a temporary file beside its intended name with mkostemp and registers it with the
 * ending-signals code, so that a signal which ends the process can remove it. The file gets a name
 * only after close() has synced and closed it. replaceIntended renames it over the intended file,
 * while keepUnderFreeName tries numbered names without replacing any. Both then call kept(), which
 * sets kept_ so the destructor no longer unlinks the temporary. The sync call is a replaceable
 * function pointer, and syncFile goes through it.
 */
#include "files/file_in_progress.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "files/ending_signals.h"

namespace files {

namespace {
// Failures travel as std::system_error in the generic (errno) category with the path as message,
// so callers read the errno back from code().value().
[[noreturn]] void throwErrno(int number, const std::filesystem::path& path) {
    throw std::system_error(number, std::generic_category(), path.string());
}

// Beyond this many taken names something is wrong with the folder.
constexpr int mostNamesTried = 10000;

// Only these letters may fill a temporary's six-letter suffix; a name whose suffix holds any other
// character is not taken for a temporary.
constexpr std::string_view temporaryLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t temporarySuffix = 6;  // the XXXXXX of mkostemp
// An hour: a temporary unchanged this long is taken as left by a killed run, not as one still
// being written.
constexpr std::time_t staleAfterSeconds = 60 * 60;

// The intended name of a temporary's file name, empty when it is none.
std::string_view intendedNameOf(std::string_view file) {
    // The shortest temporary is a dot, a one-character name, a dot and six letters, 9 characters
    // in all.
    if (file.size() < 2 + 1 + temporarySuffix || file.front() != '.') return {};
    const std::string_view suffix = file.substr(file.size() - temporarySuffix);
    if (file[file.size() - temporarySuffix - 1] != '.' ||
        suffix.find_first_not_of(temporaryLetters) != std::string_view::npos)
        return {};
    // Example: ".notes.txt.Ab12Cd" has 17 characters, so 17 - 6 - 2 = 9 characters from position 1
    // give "notes.txt".
    return file.substr(1, file.size() - temporarySuffix - 2);
}
// Starts as fsync; replaceSyncCall swaps it and returns the previous call so that it can be put
// back.
SyncCall currentSync = ::fsync;
}  // namespace

SyncCall replaceSyncCall(SyncCall call) { return std::exchange(currentSync, call); }
int syncFile(int descriptor) { return currentSync(descriptor); }

std::filesystem::path linkTarget(std::filesystem::path path) {
    std::error_code error;
    // At most 40 links are followed, so a loop of links ends. An error, such as a missing path,
    // stops the walk at the path reached so far.
    for (int depth = 0; depth < 40 && std::filesystem::is_symlink(path, error); ++depth) {
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) break;
        // A relative target is read from the link's folder: a link /a/b pointing to ../c gives
        // /a/../c.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

void removeStaleTemporaries(const std::filesystem::path& folder,
                            const std::function<bool(std::string_view name)>& ours) {
    // An empty folder means the current one.
    const std::string where = folder.empty() ? std::string(".") : folder.string();
    DIR* directory = ::opendir(where.c_str());
    if (directory == nullptr) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name = intendedNameOf(entry->d_name);
        if (name.empty() || !ours(name)) continue;
        struct stat status {};
        // AT_SYMLINK_NOFOLLOW looks at the entry itself, so a link is neither a regular file nor a
        // folder below and is left.
        if (::fstatat(::dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Another user's temporary, or one changed within the hour and perhaps still being
        // written, is left.
        if (status.st_uid != ::geteuid() || now - status.st_mtime <= staleAfterSeconds) continue;
        if (S_ISREG(status.st_mode)) {
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
        } else if (S_ISDIR(status.st_mode)) {
            std::error_code ignored;
            // A folder of that name goes with all it holds; a failure is ignored, as is that of
            // the unlink above.
            std::filesystem::remove_all(folder / entry->d_name, ignored);
        }
    }
    ::closedir(directory);
}

FileInProgress::FileInProgress(const std::filesystem::path& intended) : intended_(intended) {
    std::string pattern = (intended.parent_path() / ("." + intended.filename().string() + ".XXXXXX")).string();
    {
        const ending::Deferred signalsWait;
        // mkostemp replaces the XXXXXX inside pattern, so pattern holds the real name afterwards.
        // The file is created and registered in one scope with signalsWait.
        descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (descriptor_ < 0) throwErrno(errno, intended);
        signalSlot_ = ending::holdTemporary(pattern.c_str());
    }
    temporary_ = pattern;
    // The umask can only be read by setting it, so it is set to 0 and put back at once. Example:
    // 0666 & ~022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor_, 0666 & ~mask);
}

FileInProgress::~FileInProgress() {
    if (descriptor_ >= 0) ::close(descriptor_);
    // Without kept(), the temporary goes even after a failed sync, close or rename, so no half
    // file remains.
    if (!kept_) ::unlink(temporary_.c_str());
    ending::releaseTemporary(signalSlot_);
}

void FileInProgress::kept() {
    kept_ = true;
    ending::releaseTemporary(signalSlot_);
    signalSlot_ = -1;
}

void FileInProgress::close() {
    // descriptor_ is cleared first, so the destructor cannot close the descriptor again, however
    // this call ends.
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // EINVAL means the descriptor cannot be synced and is not a failure; any other error closes it
    // and throws before anything is named.
    if (syncFile(descriptor) != 0 && errno != EINVAL) {
        const int saved = errno;
        ::close(descriptor);
        throwErrno(saved, intended_);
    }
    if (::close(descriptor) != 0 && errno != EINTR) throwErrno(errno, intended_);
}

void FileInProgress::replaceIntended() {
    struct stat old {};
    // Only an existing regular file hands on its owner and mode; 07777 keeps the permission,
    // set-id and sticky bits.
    if (::stat(intended_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchown(descriptor_, old.st_uid, old.st_gid) != 0) {
            // Not permitted (another owner): the file stays the process's.
        }
        ::fchmod(descriptor_, old.st_mode & 07777);
    }
    close();
    // rename replaces the intended file in one step, so a reader sees either the old file or the
    // new one.
    if (::rename(temporary_.c_str(), intended_.c_str()) != 0) throwErrno(errno, intended_);
    kept();
}

std::filesystem::path FileInProgress::keepUnderFreeName(const std::function<std::filesystem::path(int)>& nameFor) {
    close();
    for (int n = 1; n <= mostNamesTried; ++n) {
        const std::filesystem::path name = nameFor(n);
        // RENAME_NOREPLACE fails with EEXIST instead of replacing, so a name taken at the same
        // moment is skipped.
        if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            kept();
            return name;
        }
        if (errno == EEXIST) continue;
        // Only EINVAL or ENOSYS, a system without the no-replace rename, leads to the link below;
        // other errors throw for that name.
        if (errno != EINVAL && errno != ENOSYS) throwErrno(errno, name);
        // A file system without the no-replace rename: a hard link fails the
        // same way on a taken name.
        if (::link(temporary_.c_str(), name.c_str()) == 0) {
            ::unlink(temporary_.c_str());
            kept();
            return name;
        }
        if (errno != EEXIST) throwErrno(errno, name);
    }
    // After 10000 taken names, EEXIST is thrown for the intended name.
    throwErrno(EEXIST, intended_);
}

}  // namespace files

/*
 * Decides which folder a named file is read from and written to. The current folder comes first,
 * then the per-user data folder for the user's own files, then the installed data folder. lookUp
 * goes further than lookUpWithoutCopy: it copies an installed user file into the per-user folder,
 * making that folder when it is missing. When the copy cannot be made, lookUp returns the
 * installed path with a reason in `why`. filePlacesOfThisProcess fills FilePlaces from the
 * executable's path, the environment and the current folder.
 */
#include "files/file_places.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/posix_io.h"
#include "files/file_in_progress.h"
#include "files/files.h"
#include "files/system_error.h"

namespace files {

namespace {
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives nullopt; a set but empty one is kept and then rejected by
    // absoluteOrNothing.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Makes the folder and the missing folders above it, each new one private to
// the user (mode 0700). Returns 0 or the errno of the failure.
int makeFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    // An existing folder ends the recursion, so only the missing tail of the path is made, from
    // the top down.
    if (std::filesystem::is_directory(folder, ec)) return 0;
    // The parent != self check stops at the root, whose parent_path is itself.
    if (folder.has_parent_path() && folder.parent_path() != folder)
        if (const int problem = makeFolders(folder.parent_path()); problem != 0) return problem;
    // EEXIST counts as success: another run may have made the folder between the check and mkdir.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

// Copies a file to a new path; an existing file there is kept as it is. The
// copy is written beside the target and linked into place whole. Returns 0 or
// the errno of the failure.
int copyWhereAbsent(const std::filesystem::path& from, const std::filesystem::path& to) {
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return errno;
    const std::optional<std::string> bytes = readAllBytes(source);
    // errno is saved before close, which may change it.
    const int readProblem = errno;
    ::close(source);
    if (!bytes) return readProblem;
    if (const int problem = makeFolders(to.parent_path()); problem != 0) return problem;
    std::string temporary = (to.parent_path() / ("." + to.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return errno;
    const bool written =
        ::fchmod(descriptor, 0644) == 0 && writeAllBytes(descriptor, *bytes) && syncFile(descriptor) == 0;
    int problem = written ? 0 : errno;
    if (::close(descriptor) != 0 && problem == 0) problem = errno;
    // Unlike rename, link fails with EEXIST on a taken name. That counts as success here, because
    // a file already there is kept as it is.
    if (problem == 0 && ::link(temporary.c_str(), to.c_str()) != 0 && errno != EEXIST) problem = errno;
    ::unlink(temporary.c_str());
    return problem;
}

std::filesystem::path absoluteOrNothing(const std::optional<std::string>& value, std::string_view below) {
    // Only an absolute value counts. Example: /x/data gives /x/data/luach, while "data" or an
    // empty value gives an empty path.
    if (!value || value->empty() || (*value)[0] != '/') return {};
    return (std::filesystem::path(*value) / below / "luach").lexically_normal();
}
}  // namespace

bool FilePlaces::isUserFile(std::string_view name) const {
    for (const auto& own : userFiles)
        if (sameFileName(own, name)) return true;
    return false;
}

FileChoice FilePlaces::lookUpWithoutCopy(std::string_view name) const {
    if (auto here = findFile(current, name); !here.empty()) return {here, FilePlace::current, {}};
    // The per-user folder is searched only for the user's own files.
    if (isUserFile(name) && !user.empty())
        if (auto kept = findFile(user, name); !kept.empty()) return {kept, FilePlace::user, {}};
    const auto original = installed.empty() ? std::filesystem::path() : findFile(installed, name);
    return original.empty() ? FileChoice{} : FileChoice{original, FilePlace::installed, {}};
}

FileChoice FilePlaces::lookUp(std::string_view name) const {
    FileChoice found = lookUpWithoutCopy(name);
    // Only an installed user file with a known per-user folder is copied; every other result is
    // returned as found.
    if (found.place != FilePlace::installed || !isUserFile(name) || user.empty()) return found;
    // A per-user folder not made yet is made now; any other trouble with it
    // leaves the installed file to be read as it is.
    std::error_code problem;
    // The search is made for its error alone. With no error or a missing folder, the copy is
    // tried, and makeFolders inside it makes the folder. Any other error keeps the installed file.
    findFile(user, name, problem);
    int reason = problem.value();
    if (!problem || problem == std::errc::no_such_file_or_directory) {
        const auto copy = user / std::string(name);
        // When another run put a file there first, that file is kept and its path returned.
        reason = copyWhereAbsent(found.path, copy);
        if (reason == 0) return {copy, FilePlace::user, {}};
    }
    // reason is the findFile error, or the copy's errno when the copy failed.
    found.why =
        "The installed " + std::string(name) + " is used read-only (" + systemReason(user.string(), reason) + ")";
    return found;
}

std::filesystem::path FilePlaces::folderForWriting(std::string_view name) const {
    // A user file already in the current folder is written back there. Otherwise the per-user
    // folder is used, and a failure to make it shows in the write that follows.
    if (!isUserFile(name) || user.empty() || !findFile(current, name).empty()) return current;
    makeFolders(user);
    return user;
}

std::filesystem::path userDataFolder(const UserEnvironment& environment) {
    if (auto folder = absoluteOrNothing(environment.xdgDataHome, ""); !folder.empty()) return folder;
    return absoluteOrNothing(environment.home, ".local/share");
}

std::filesystem::path installedDataFolder(const std::filesystem::path& executable) {
    if (executable.empty()) return {};
    // The data folder lies at LUACH_DATA_FROM_PROGRAMS from the executable's folder and counts
    // only if it is a folder.
    const auto folder = (executable.parent_path() / LUACH_DATA_FROM_PROGRAMS).lexically_normal();
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec) ? folder : std::filesystem::path();
}

FilePlaces filePlacesOfThisProcess(std::vector<std::string> userFiles) {
    std::error_code ec;
    // /proc/self/exe names the running executable; when it cannot be read, no installed folder is
    // known.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto installed = ec ? std::filesystem::path() : installedDataFolder(executable);
    auto user = userDataFolder(UserEnvironment{variable("XDG_DATA_HOME"), variable("HOME")});
    // When current_path fails, it returns an empty path.
    return FilePlaces{std::filesystem::current_path(ec), installed, std::move(user), std::move(userFiles)};
}

}  // namespace files

/*
 * Finds the data files the program reads and writes by name. It looks in the current folder first,
 * then, for names listed as user files, in a per-user data folder, and last in a folder installed
 * beside the program. A user file found only in the installed folder is copied into the user
 * folder on first read, so later writes to that name go there. filePlacesOfThisProcess builds the
 * places from the current folder, /proc/self/exe and the XDG_DATA_HOME or HOME variables. An empty
 * path stands for a folder that could not be found.
 */
#include "console/file_places.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "console/files.h"

namespace console {

namespace {
// The variable's text is copied into a string; an unset variable gives nullopt.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Makes the folder and the missing folders above it, each new one private to
// the user (mode 0700).
bool makeFolders(const std::filesystem::path& folder) {
    // The error code keeps is_directory from throwing; an error counts as "not a folder", so
    // creation is attempted.
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    // The recursion stops at the root, whose parent is itself. For "/a/b/c" with only "/a"
    // present, "/a/b" is made, then "/a/b/c". EEXIST is accepted in case the folder appeared in
    // the meantime.
    if (folder.has_parent_path() && folder.parent_path() != folder && !makeFolders(folder.parent_path())) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Copies a file to a new path; an existing file there is kept as it is. The
// copy is written beside the target and linked into place whole.
bool copyWhereAbsent(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    std::ostringstream contents;
    contents << in.rdbuf();
    const std::string bytes = contents.str();
    if (!makeFolders(to.parent_path())) return false;
    std::string temporary = (to.parent_path() / ("." + to.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return false;
    // mkstemp creates the file with mode 0600; 0644 gives the copy the usual mode of a data file.
    bool written = ::fchmod(descriptor, 0644) == 0;
    for (std::string_view rest = bytes; written && !rest.empty();) {
        const ssize_t n = ::write(descriptor, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) written = false;
        else rest.remove_prefix(static_cast<std::size_t>(n));
    }
    written = written && ::fsync(descriptor) == 0;
    // close runs even after a failed write, so the descriptor is always released; its result only
    // adds to the failure.
    written = ::close(descriptor) == 0 && written;
    // link fails with EEXIST when the target already exists, so a file placed there meanwhile is
    // kept and still counts as success. The temporary name is unlinked either way.
    const bool placed = written && (::link(temporary.c_str(), to.c_str()) == 0 || errno == EEXIST);
    ::unlink(temporary.c_str());
    return placed;
}

// Only absolute values are used: "/home/u" with ".local/share" gives "/home/u/.local/share/luach",
// while a relative or empty value gives an empty path.
std::filesystem::path absoluteOrNothing(const std::optional<std::string>& value, std::string_view below) {
    if (!value || value->empty() || (*value)[0] != '/') return {};
    return (std::filesystem::path(*value) / below / "luach").lexically_normal();
}
}  // namespace

bool FilePlaces::isUserFile(std::string_view name) const {
    for (const auto& own : userFiles)
        if (sameFileName(own, name)) return true;
    return false;
}

// Returns an empty path when the name is found nowhere.
std::filesystem::path FilePlaces::forReading(std::string_view name) const {
    if (auto here = findFile(current, name); !here.empty()) return here;
    if (isUserFile(name) && !user.empty()) {
        if (auto kept = findFile(user, name); !kept.empty()) return kept;
        if (installed.empty()) return {};
        const auto original = findFile(installed, name);
        if (original.empty()) return {};
        const auto copy = user / std::string(name);
        // If the copy cannot be made, the installed original is still returned, so reading works
        // even without a writable user folder.
        return copyWhereAbsent(original, copy) ? copy : original;
    }
    return installed.empty() ? std::filesystem::path() : findFile(installed, name);
}

std::filesystem::path FilePlaces::folderForWriting(std::string_view name) const {
    // Writes go to the current folder unless the name is a user file, a user folder is known, and
    // no copy of it sits in the current folder. A file read from the current folder is therefore
    // written back there.
    if (!isUserFile(name) || user.empty() || !findFile(current, name).empty()) return current;
    makeFolders(user);
    return user;
}

std::filesystem::path userDataFolder(const UserEnvironment& environment) {
    // XDG_DATA_HOME wins when it is absolute; otherwise the folder falls under HOME.
    if (auto folder = absoluteOrNothing(environment.xdgDataHome, ""); !folder.empty()) return folder;
    return absoluteOrNothing(environment.home, ".local/share");
}

std::filesystem::path installedDataFolder(const std::filesystem::path& executable) {
    if (executable.empty()) return {};
    // The macro's path is joined to the program's folder and normalized. It is kept only if a
    // folder really exists there.
    const auto folder = (executable.parent_path() / LUACH_DATA_FROM_PROGRAMS).lexically_normal();
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec) ? folder : std::filesystem::path();
}

FilePlaces filePlacesOfThisProcess(std::vector<std::string> userFiles) {
    std::error_code ec;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto installed = ec ? std::filesystem::path() : installedDataFolder(executable);
    auto user = userDataFolder(UserEnvironment{variable("XDG_DATA_HOME"), variable("HOME")});
    // current_path with an error code gives an empty path instead of throwing.
    return FilePlaces{std::filesystem::current_path(ec), installed, std::move(user), std::move(userFiles)};
}

}  // namespace console

#include "files/folder_lock.h"

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include "files/posix_io.h"

namespace files {

FolderLock::FolderLock(const std::filesystem::path& folder, std::string_view lockName, Kind kind) {
    const std::string path = (folder / std::string(lockName)).string();
    int descriptor = kind == exclusive ? ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644) : -1;
    // Another user's lock file in a shared folder: a lock is taken on it read-only.
    if (descriptor < 0) descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) return;
    if (retryInterrupted([&] { return ::flock(descriptor, kind == exclusive ? LOCK_EX : LOCK_SH); }) != 0) {
        ::close(descriptor);
        return;
    }
    descriptor_ = descriptor;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace files

// A file written under a temporary name beside the name it is meant for, and
// given a real name only when it is complete: a failed or interrupted write
// leaves no half file under that name, and a signal that ends the process
// removes the temporary (see ending_signals.h). Failures throw
// std::system_error.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace files {

class FileInProgress {
public:
    // Creates ".<name>.XXXXXX" in the folder of `intended`, with the mode a
    // new file gets (0666 less the umask).
    explicit FileInProgress(const std::filesystem::path& intended);
    ~FileInProgress();  // removes the temporary file unless it was kept
    FileInProgress(const FileInProgress&) = delete;
    FileInProgress& operator=(const FileInProgress&) = delete;

    int descriptor() const { return descriptor_; }
    const std::filesystem::path& temporary() const { return temporary_; }

    // Closes the file and renames it to the intended name, replacing any file
    // of that name; a replaced regular file's mode and, where permitted, its
    // owner pass to the new one.
    void replaceIntended();
    // Closes the file and gives it the first name of nameFor(1), nameFor(2),
    // ... that no file has, without ever replacing one, even one made at the
    // same moment by another program. Returns that name.
    std::filesystem::path keepUnderFreeName(const std::function<std::filesystem::path(int)>& nameFor);

private:
    void close();
    void kept();
    std::filesystem::path intended_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    int signalSlot_ = -1;
    bool kept_ = false;
};

// The call that makes a complete file's bytes durable before the file is
// named (fsync). Tests put a failing call in its place to see the failure
// handled; returns the call it replaces.
using SyncCall = int (*)(int descriptor);
SyncCall replaceSyncCall(SyncCall call);
int syncFile(int descriptor);

// The file a symbolic link stands for, following a chain of links (relative
// ones from the folder of their link); the path itself when it is no link.
std::filesystem::path linkTarget(std::filesystem::path path);

// Removes the temporaries that a process ended by SIGKILL left in `folder`:
// files (and folders, with what they hold) named ".<name>.XXXXXX" as
// FileInProgress names them, for the names that `ours` accepts, owned by this
// user and unchanged for an hour. A link of such a name is left alone.
void removeStaleTemporaries(const std::filesystem::path& folder,
                            const std::function<bool(std::string_view name)>& ours);

}  // namespace files

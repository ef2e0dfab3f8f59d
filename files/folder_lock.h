// An advisory lock that runs of the programs take before they read, change
// and rewrite files of a folder that other runs may change at the same
// moment. It is held on a lock file in that folder, which stays there.
#pragma once

#include <filesystem>
#include <string_view>

namespace files {

class FolderLock {
public:
    enum Kind {
        exclusive,  // to change the files: made when missing
        shared,     // to read them: taken only where a lock file exists, as it does once files were changed
    };
    // Waits until no other run holds the lock of that name in the folder
    // (for a shared lock, none holds it exclusively). Where the lock file
    // can be neither made nor opened (a folder that cannot be written), no
    // lock is held: the writes that follow fail there all the same.
    FolderLock(const std::filesystem::path& folder, std::string_view lockName, Kind kind = exclusive);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace files

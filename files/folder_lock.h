// An advisory lock that runs of the programs take before they read, change
// and rewrite files of a folder that other runs may change at the same
// moment. It is held on a lock file in that folder, which stays there.
#pragma once

#include <filesystem>
#include <string_view>

namespace files {

class FolderLock {
public:
    // Waits until no other run holds the lock of that name in the folder.
    // Where the lock file can be neither made nor opened (a folder that
    // cannot be written), no lock is held: the writes that follow fail there
    // all the same.
    FolderLock(const std::filesystem::path& folder, std::string_view lockName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace files

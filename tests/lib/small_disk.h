// A small tmpfs mounted on a fresh folder under the temporary folder, for
// the faults of a full disk; unmounted and removed at the end. Mounting needs
// root (or the right to mount): `problem()` says why there is none, for
// GTEST_SKIP.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace test_disk {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t kilobytes) {
        std::string pattern = (std::filesystem::temp_directory_path() / "small_disk_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            problem_ = std::string("no temporary folder: ") + std::strerror(errno);
            return;
        }
        folder_ = pattern;
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
            problem_ = std::string("cannot mount a small tmpfs (needs root): ") + std::strerror(errno);
        else
            mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        if (!folder_.empty()) ::rmdir(folder_.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& problem() const { return problem_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::string problem_;
    bool mounted_ = false;
};

}  // namespace test_disk

// Where the programs' files are. Every file is looked up in the current
// folder first, so a folder that holds the data files works as it is. The
// texts that come with the programs are then read from the installed data
// folder. The user's own files (those a program rewrites) live, when the
// current folder holds none, in the per-user data folder, where the
// installed copy is put on first use and never overwritten. Printed pages
// go to the current folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// Which place a file to read was taken from.
enum class FilePlace { none, current, user, installed };

// The outcome of looking a file up: the file (empty when there is none), its
// place and, when the installed file is read as it is because the per-user
// folder could not serve, one line saying why.
struct FileChoice {
    std::filesystem::path path;
    FilePlace place = FilePlace::none;
    std::string why;
};

struct FilePlaces {
    std::filesystem::path current;
    std::filesystem::path installed;     // empty when no installed data folder was found
    std::filesystem::path user;          // empty when no per-user folder is known
    std::vector<std::string> userFiles;  // names of the user's own files

    bool isUserFile(std::string_view name) const;
    // The file to read. A user's file missing from the current and the
    // per-user folder is first copied from the installed folder into the
    // per-user one. When that folder cannot be looked through, made or
    // written, the installed file is read as it is, and `why` says so.
    FileChoice lookUp(std::string_view name) const;
    // The file lookUp would read, for a run that only reads it: the
    // installed file is read as it is rather than copied.
    FileChoice lookUpWithoutCopy(std::string_view name) const;
    // The path of lookUp: empty when there is none.
    std::filesystem::path forReading(std::string_view name) const { return lookUp(name).path; }
    // The folder a file of that name is written in: the current folder when
    // it holds the file or no per-user folder is known, else the per-user one.
    std::filesystem::path folderForWriting(std::string_view name) const;
};

// What the program's environment says about the per-user folder.
struct UserEnvironment {
    std::optional<std::string> xdgDataHome;  // XDG_DATA_HOME
    std::optional<std::string> home;         // HOME
};

// The per-user folder: XDG_DATA_HOME/luach, else HOME/.local/share/luach.
// Only absolute paths count (a relative XDG_DATA_HOME is ignored); empty when
// none is usable, and then the current folder serves. The account database is
// not asked: the programs are linked statically, where it cannot be used safely.
std::filesystem::path userDataFolder(const UserEnvironment& environment);

// The installed data folder of a program at that path, when it exists.
std::filesystem::path installedDataFolder(const std::filesystem::path& executable);

// The places of this process: its current folder, its executable, its environment.
FilePlaces filePlacesOfThisProcess(std::vector<std::string> userFiles);

}  // namespace files

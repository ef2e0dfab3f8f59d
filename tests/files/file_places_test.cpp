/*
 * Tests how file names are found and where they are kept. A text is read from the current folder
 * first, else from the installed data folder. The names given to FilePlaces as per-user files are
 * copied once into the per-user folder and rewritten there. The per-user folder comes from
 * XDG_DATA_HOME or HOME. A per-user folder that cannot serve leaves the installed file read-only,
 * with the reason. A helper drops root so that the permission cases are denied as they would be
 * for an ordinary user.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/posix_io.h"
#include "files/file_in_progress.h"
#include "memory_console.h"

using namespace console;
namespace fs = std::filesystem;

namespace {

// Makes any missing parent folders first, so a test can place a file anywhere under the scratch
// folder.
void write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Reads the file's bytes unchanged; a missing file gives an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A current folder, an installed data folder holding "lu1" and "lupar", and a
// per-user folder that does not exist yet, in a scratch folder.
struct Places : ::testing::Test {
    // The scratch folder that every place lies under; TearDown removes it whole.
    fs::path root;
    files::FilePlaces places;
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable buffer, and
        // after the call it holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "places-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directory(root / "current");
        write(root / "share/luach/lu1", "installed opening\r\n");
        write(root / "share/luach/lupar", "installed locations\r\n");
        // The fourth argument lists the names kept per user: lupar is copied on use, while lu1
        // stays in the installed folder.
        places = files::FilePlaces{root / "current", root / "share/luach", root / "home/.local/share/luach", {"lupar"}};
    }
    void TearDown() override { fs::remove_all(root); }
    // Each call makes a fresh console over an in-memory device that uses these places, so a test
    // sees only what the files hold.
    Console console() { return Console(std::make_unique<MemoryDevice>(CodePage::pc437), CodePage::pc437, places); }
};

}  // namespace

// An absolute XDG_DATA_HOME gets "luach" appended, with a trailing slash making no difference. An
// empty, unset or relative one falls back to HOME/.local/share/luach, and an empty, unset or
// relative HOME then gives an empty path.
TEST(UserDataFolder, FromTheEnvironment) {
    const struct {
        files::UserEnvironment environment;
        const char* folder;
    } cases[] = {
        {{"/data", "/home/u"}, "/data/luach"},
        {{"/data/", "/home/u"}, "/data/luach"},
        {{"relative/data", "/home/u"}, "/home/u/.local/share/luach"},  // a relative XDG_DATA_HOME is ignored
        {{"", "/home/u"}, "/home/u/.local/share/luach"},
        {{{}, "/home/u"}, "/home/u/.local/share/luach"},
        {{{}, ""}, ""},
        {{{}, "home"}, ""},
        {{{}, {}}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files::userDataFolder(c.environment), fs::path(c.folder))
            << c.environment.xdgDataHome.value_or("(unset)") << " " << c.environment.home.value_or("(unset)");
    }
}

TEST_F(Places, TextsFromTheCurrentFolderFirstThenTheInstalledOne) {
    // LU1 finds lu1, because names match regardless of case.
    EXPECT_EQ(console().openForReading("LU1").readLine(), "installed opening");
    write(root / "current/lu1", "own opening\r\n");
    EXPECT_EQ(console().openForReading("lu1").readLine(), "own opening");
    EXPECT_FALSE(fs::exists(places.user));  // read-only texts are never copied
    try {
        console().openForReading("LU2");
        FAIL();
    } catch (const files::Failure& f) {
        EXPECT_EQ(f.number(), files::error::fileNotFound);
    }
}

TEST_F(Places, TheUsersFileIsCopiedOnceAndRewrittenInItsFolder) {
    EXPECT_EQ(console().openForReading("lupar").readLine(), "installed locations");
    const fs::path kept = places.user / "lupar";
    ASSERT_EQ(contents(kept), "installed locations\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(places.user.c_str(), &status), 0);
    // Only the owner can enter a per-user folder that lookUp makes.
    EXPECT_EQ(status.st_mode & 0777, 0700u);  // a new per-user folder is private
    EXPECT_EQ(std::distance(fs::directory_iterator(places.user), {}), 1);

    // Rewritten where it is kept; a later installed file does not replace it.
    auto writer = console().openForWriting("lupar");
    writer.writeLine("stored");
    writer.close();
    // A newer installed file is ignored once a per-user copy exists.
    write(root / "share/luach/lupar", "upgraded locations\r\n");
    EXPECT_EQ(console().openForReading("lupar").readLine(), "stored");
    EXPECT_FALSE(fs::exists(root / "current/lupar"));
    EXPECT_EQ(std::distance(fs::directory_iterator(places.user), {}), 1);
}

// A run that only reads finds the file where lookUp would, but never copies it.
TEST_F(Places, LookingUpWithoutCopyLeavesThePerUserFolderAlone) {
    // Without a copy the lookup points at the installed file; after lookUp copies it, both lookups
    // point at the per-user copy. A file in the current folder then comes before both.
    EXPECT_EQ(places.lookUpWithoutCopy("lupar").path, root / "share/luach/lupar");
    EXPECT_FALSE(fs::exists(places.user));
    EXPECT_EQ(places.lookUp("lupar").path, places.user / "lupar");
    EXPECT_EQ(places.lookUpWithoutCopy("lupar").path, places.user / "lupar");
    write(root / "current/lupar", "here\r\n");
    EXPECT_EQ(places.lookUpWithoutCopy("lupar").path, root / "current/lupar");
    EXPECT_EQ(places.lookUpWithoutCopy("nothing").place, files::FilePlace::none);
}

TEST_F(Places, AUsersFileInTheCurrentFolderIsUsedThere) {
    // The upper-case name in the current folder is found and rewritten there, so no per-user copy
    // is made.
    write(root / "current/LUPAR", "here\r\n");
    EXPECT_EQ(console().openForReading("lupar").readLine(), "here");
    auto writer = console().openForWriting("lupar");
    writer.writeLine("stored here");
    writer.close();
    EXPECT_EQ(console().openForReading("lupar").readLine(), "stored here");
    EXPECT_FALSE(fs::exists(places.user));
}

TEST_F(Places, WithoutAPerUserFolderTheInstalledFileIsStillRead) {
    write(root / "blocked", "a file where the per-user folder would go");
    // A folder path below a regular file can never be made; the read still succeeds from the
    // installed folder.
    places.user = root / "blocked/luach";
    EXPECT_EQ(console().openForReading("lupar").readLine(), "installed locations");
    places.user.clear();
    EXPECT_EQ(console().openForReading("lupar").readLine(), "installed locations");
    // With no per-user folder, writes go to the current folder.
    EXPECT_EQ(places.folderForWriting("lupar"), places.current);
}

namespace {

// Runs a check as a user who owns none of the test's files: as root in a
// child process that gives up root (the folders are opened to others for
// it), else in this process. The check returns what went wrong, or nothing.
std::string asAnotherUser(const fs::path& root, const std::function<std::string()>& check) {
    // A non-root owner is denied by the mode bits themselves, so the check runs here. Root would
    // pass them, hence the child process.
    if (::geteuid() != 0) return check();
    // Others need read and search rights on the scratch folder to reach the places below it once
    // root is given up.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        constexpr uid_t nobody = 65534;
        // Supplementary groups and the group id are given up before the user id, because after
        // setuid the process can no longer change them.
        std::string problem = ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0
                                  ? check()
                                  : std::string("cannot give up root: ") + std::strerror(errno);
        // The child writes the problem to the pipe and exits with status 2 if it cannot. Its empty
        // answer means success.
        if (!files::writeAllBytes(ends[1], problem)) std::_Exit(2);
        // _Exit skips atexit handlers and static destructors, so the child cannot run the parent's
        // test teardown.
        std::_Exit(0);
    }
    ::close(ends[1]);
    // Reads until the child's end of the pipe is closed.
    const auto problem = files::readAllBytes(ends[0]);
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the check as another user did not end normally";
    // An empty answer means the check passed; a failed read is reported as a problem instead.
    return problem.value_or("nothing from the check as another user");
}

}  // namespace

// A per-user folder that cannot be looked through, made or written: the
// installed file is read as it is, with the line that says why, and nothing
// is thrown.
TEST_F(Places, APerUserFolderThatCannotServeLeavesTheInstalledFileReadOnly) {
    const struct {
        const char* what;
        std::function<void(const fs::path& root)> make;
        const char* below;  // the per-user folder below the scratch folder
        const char* reason;
        bool asAnotherUser;
    } cases[] = {
        {"a file in its place", [](const fs::path& r) { write(r / "data", "a file"); }, "data/luach", "Not a directory",
         false},
        {"a symbolic link loop", [](const fs::path& r) { fs::create_symlink("loop", r / "loop"); }, "loop/luach",
         "Too many levels of symbolic links", false},
        {"a dangling symbolic link", [](const fs::path& r) { fs::create_symlink("nowhere", r / "dangling"); },
         "dangling/luach", "No such file or directory", false},
        {"an unreadable home",
         [](const fs::path& r) {
             // Making the home closed to everyone means its owner, when not root, cannot look
             // through it.
             fs::create_directories(r / "closed/.local/share/luach");
             fs::permissions(r / "closed", fs::perms::none);
         },
         "closed/.local/share/luach", "Permission denied", true},
        {"an unwritable folder",
         [](const fs::path& r) {
             fs::create_directories(r / "fixed/luach");
             using enum fs::perms;
             // Read and search rights without write: the folder can be looked through but not
             // written.
             fs::permissions(r / "fixed/luach",
                             owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
         },
         "fixed/luach", "Permission denied", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scratch folder, and each makes its own differently named entry.
        c.make(root);
        places.user = root / c.below;
        const auto check = [&]() -> std::string {
            try {
                const files::FileChoice choice = places.lookUp("lupar");
                if (choice.path != root / "share/luach/lupar" || choice.place != files::FilePlace::installed)
                    return "not the installed file: " + choice.path.string();
                // The exact line lookUp is expected to give: the per-user folder, then the
                // system's reason.
                const std::string why =
                    "The installed lupar is used read-only (" + places.user.string() + ": " + c.reason + ")";
                if (choice.why != why) return "said \"" + choice.why + "\", not \"" + why + "\"";
                if (console().openForReading("lupar").readLine() != "installed locations") return "not read";
                return "";
            } catch (const std::exception& e) {
                return std::string("thrown: ") + e.what();
            }
        };
        EXPECT_EQ(c.asAnotherUser ? asAnotherUser(root, check) : check(), "");
        // Opened again for the scratch folder's removal.
        std::error_code absent;
        // The closed home is opened again so TearDown can remove it. The error_code absorbs the
        // failure in the cases that run before that folder exists.
        fs::permissions(root / "closed", fs::perms::owner_all, fs::perm_options::add, absent);
    }
    // A folder that serves says nothing.
    places.user = root / "home/.local/share/luach";
    // The default per-user folder can be made, so lupar is copied there with no reason given.
    const files::FileChoice copied = places.lookUp("lupar");
    EXPECT_EQ(copied.place, files::FilePlace::user);
    EXPECT_EQ(copied.why, "");
    EXPECT_EQ(places.lookUp("lupar").path, places.user / "lupar");
    // lu1 is not a per-user name, so it stays installed; LU2 exists nowhere.
    EXPECT_EQ(places.lookUp("lu1").place, files::FilePlace::installed);
    EXPECT_EQ(places.lookUp("LU2").place, files::FilePlace::none);
}

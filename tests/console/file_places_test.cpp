/*
 * Tests where a Console finds and writes its files: a current folder, an installed data folder,
 * and a per-user folder named by userDataFolder from XDG_DATA_HOME and HOME. The Places fixture
 * builds these in a fresh scratch folder and removes it afterwards. Read-only texts are looked up
 * in the current folder first and then in the installed one. Files named in the last field of
 * FilePlaces ("lupar" here) are copied once from the installed folder into the per-user folder and
 * rewritten there, unless the current folder already holds one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "console/memory_console.h"

using namespace console;
namespace fs = std::filesystem;

namespace {

// The parent folders are created first so that nested paths in the scratch tree can be written.
void write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Reads the whole file as raw bytes, so the CR LF line ends are kept.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A current folder, an installed data folder holding "lu1" and "lupar", and a
// per-user folder that does not exist yet, in a scratch folder.
struct Places : ::testing::Test {
    fs::path root;
    FilePlaces places;
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, which is why it is given the string's own buffer.
        std::string pattern = (fs::temp_directory_path() / "places-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directory(root / "current");
        write(root / "share/luach/lu1", "installed opening\r\n");
        write(root / "share/luach/lupar", "installed locations\r\n");
        // The fields are the current, installed and per-user folders, then the names of the files
        // kept per user.
        places = FilePlaces{root / "current", root / "share/luach", root / "home/.local/share/luach", {"lupar"}};
    }
    void TearDown() override { fs::remove_all(root); }
    // Each call builds a fresh Console over the same places, so every open sees the files as they
    // are at that moment.
    Console console() { return Console(std::make_unique<MemoryDevice>(CodePage::pc437), CodePage::pc437, places); }
};

}  // namespace

// An absolute XDG_DATA_HOME is used, with a trailing slash dropped; a relative, empty or unset one
// falls back to HOME/.local/share; an empty, relative or unset HOME then gives an empty path.
TEST(UserDataFolder, FromTheEnvironment) {
    const struct {
        UserEnvironment environment;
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
        EXPECT_EQ(userDataFolder(c.environment), fs::path(c.folder))
            << c.environment.xdgDataHome.value_or("(unset)") << " " << c.environment.home.value_or("(unset)");
    }
}

TEST_F(Places, TextsFromTheCurrentFolderFirstThenTheInstalledOne) {
    // Names match without regard to case, so "LU1" finds "lu1".
    EXPECT_EQ(console().openForReading("LU1").readLine(), "installed opening");
    write(root / "current/lu1", "own opening\r\n");
    EXPECT_EQ(console().openForReading("lu1").readLine(), "own opening");
    EXPECT_FALSE(fs::exists(places.user));  // read-only texts are never copied
    // A text in neither folder throws Failure with fileNotFound.
    try {
        console().openForReading("LU2");
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), error::fileNotFound);
    }
}

// The first read of a per-user file copies the installed one into a newly made per-user folder.
TEST_F(Places, TheUsersFileIsCopiedOnceAndRewrittenInItsFolder) {
    EXPECT_EQ(console().openForReading("lupar").readLine(), "installed locations");
    const fs::path kept = places.user / "lupar";
    ASSERT_EQ(contents(kept), "installed locations\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(places.user.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);  // a new per-user folder is private
    EXPECT_EQ(std::distance(fs::directory_iterator(places.user), {}), 1);

    // Rewritten where it is kept; a later installed file does not replace it.
    auto writer = console().openForWriting("lupar");
    writer.writeLine("stored");
    writer.close();
    // Once the per-user copy exists, a newer installed file is not read in its place.
    write(root / "share/luach/lupar", "upgraded locations\r\n");
    EXPECT_EQ(console().openForReading("lupar").readLine(), "stored");
    EXPECT_FALSE(fs::exists(root / "current/lupar"));
    EXPECT_EQ(std::distance(fs::directory_iterator(places.user), {}), 1);
}

// A per-user file already in the current folder, in any case spelling, is read and rewritten
// there, and no per-user folder is made.
TEST_F(Places, AUsersFileInTheCurrentFolderIsUsedThere) {
    write(root / "current/LUPAR", "here\r\n");
    EXPECT_EQ(console().openForReading("lupar").readLine(), "here");
    auto writer = console().openForWriting("lupar");
    writer.writeLine("stored here");
    writer.close();
    EXPECT_EQ(console().openForReading("lupar").readLine(), "stored here");
    EXPECT_FALSE(fs::exists(places.user));
}

// A per-user folder that cannot be made, under a plain file or with an empty path, still lets the
// installed file be read, and writing then goes to the current folder.
TEST_F(Places, WithoutAPerUserFolderTheInstalledFileIsStillRead) {
    write(root / "blocked", "a file where the per-user folder would go");
    places.user = root / "blocked/luach";
    EXPECT_EQ(console().openForReading("lupar").readLine(), "installed locations");
    places.user.clear();
    EXPECT_EQ(console().openForReading("lupar").readLine(), "installed locations");
    EXPECT_EQ(places.folderForWriting("lupar"), places.current);
}

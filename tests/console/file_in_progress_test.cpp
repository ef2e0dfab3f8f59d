// A file written under a temporary name: named only when complete, never
// replacing a taken name when asked not to, leaving nothing when abandoned.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <system_error>

#include "console/file_in_progress.h"
#include "console/memory_console.h"
#include "console/pdf_printout.h"

namespace {

using console::FileInProgress;
using console::MemoryConsole;

// The number of entries in the folder, used to show that no temporary file is left behind.
std::size_t filesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

void writeText(const FileInProgress& file, std::string_view text) {
    ASSERT_TRUE(console::writeAllBytes(file.descriptor(), text));
}

// Number 1 is the plain name and higher numbers add "-n"; with the names for 1 and 2 taken,
// keepUnderFreeName settles on 3 and leaves the other two untouched.
TEST(FileInProgress, TakesTheFirstFreeNameAndReplacesNone) {
    MemoryConsole memory;
    const auto name = [&](int n) { return console::numberedPdfName(memory.folder(), "luach-2025", n); };
    EXPECT_EQ(name(1).filename(), "luach-2025.pdf");
    EXPECT_EQ(name(3).filename(), "luach-2025-3.pdf");
    memory.writeFile("luach-2025.pdf", "first");
    memory.writeFile("luach-2025-2.pdf", "second");
    {
        FileInProgress file(name(1));
        writeText(file, "third");
        EXPECT_EQ(file.keepUnderFreeName(name), name(3));
    }
    EXPECT_EQ(memory.readFile("luach-2025.pdf"), "first");
    EXPECT_EQ(memory.readFile("luach-2025-2.pdf"), "second");
    EXPECT_EQ(memory.readFile("luach-2025-3.pdf"), "third");
    EXPECT_EQ(filesIn(memory.folder()), 3u);  // no temporary file left
}

// Destroying the file without keeping it removes the temporary and leaves the existing file as it
// was; the temporary lives in the same folder as the intended file.
TEST(FileInProgress, AbandonedLeavesNothingAndTheOldFileWhole) {
    MemoryConsole memory;
    memory.writeFile("out.pdf", "old");
    {
        FileInProgress file(memory.folder() / "out.pdf");
        writeText(file, "half");
        EXPECT_EQ(file.temporary().parent_path(), memory.folder());
    }
    EXPECT_EQ(memory.readFile("out.pdf"), "old");
    EXPECT_EQ(filesIn(memory.folder()), 1u);
}

// A replaced file keeps its mode; a file made anew has the mode of a new file.
TEST(FileInProgress, ReplacesTheIntendedFileKeepingItsMode) {
    // The existing file is set to 0600 so the test can see that replacing it keeps that mode.
    MemoryConsole memory;
    memory.writeFile("out.pdf", "old");
    ASSERT_EQ(::chmod((memory.folder() / "out.pdf").c_str(), 0600), 0);
    // With umask 027, a new file gets 0666 & ~027 = 0640; the old mask is put back after the loop.
    const mode_t mask = ::umask(027);
    for (const char* name : {"out.pdf", "new.pdf"}) {
        FileInProgress file(memory.folder() / name);
        writeText(file, "new");
        file.replaceIntended();
    }
    ::umask(mask);
    EXPECT_EQ(memory.readFile("out.pdf"), "new");
    const auto modeOf = [&](const char* name) {
        struct stat status {};
        EXPECT_EQ(::stat((memory.folder() / name).c_str(), &status), 0);
        return status.st_mode & 0777;
    };
    EXPECT_EQ(modeOf("out.pdf"), 0600u);
    EXPECT_EQ(modeOf("new.pdf"), 0640u);
    EXPECT_EQ(filesIn(memory.folder()), 2u);
}

// Creating the temporary in a folder that does not exist fails at once with std::system_error.
TEST(FileInProgress, UnwritableFolderThrows) {
    EXPECT_THROW(FileInProgress("/nonexistent/folder/out.pdf"), std::system_error);
}

}  // namespace

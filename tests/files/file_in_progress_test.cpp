// A file written under a temporary name: named only when complete, never
// replacing a taken name when asked not to, leaving nothing when abandoned.
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <system_error>

#include "files/posix_io.h"
#include "files/file_in_progress.h"
#include "memory_console.h"
#include "printing/pdf_printout.h"

namespace {

using files::FileInProgress;
using console::MemoryConsole;

std::size_t filesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

void writeText(const files::FileInProgress& file, std::string_view text) {
    ASSERT_TRUE(files::writeAllBytes(file.descriptor(), text));
}

TEST(FileInProgress, TakesTheFirstFreeNameAndReplacesNone) {
    MemoryConsole memory;
    const auto name = [&](int n) { return printing::numberedPdfName(memory.folder(), "luach-2025", n); };
    EXPECT_EQ(name(1).filename(), "luach-2025.pdf");
    EXPECT_EQ(name(3).filename(), "luach-2025-3.pdf");
    memory.writeFile("luach-2025.pdf", "first");
    memory.writeFile("luach-2025-2.pdf", "second");
    {
        files::FileInProgress file(name(1));
        writeText(file, "third");
        EXPECT_EQ(file.keepUnderFreeName(name), name(3));
    }
    EXPECT_EQ(memory.readFile("luach-2025.pdf"), "first");
    EXPECT_EQ(memory.readFile("luach-2025-2.pdf"), "second");
    EXPECT_EQ(memory.readFile("luach-2025-3.pdf"), "third");
    EXPECT_EQ(filesIn(memory.folder()), 3u);  // no temporary file left
}

TEST(FileInProgress, AbandonedLeavesNothingAndTheOldFileWhole) {
    MemoryConsole memory;
    memory.writeFile("out.pdf", "old");
    {
        files::FileInProgress file(memory.folder() / "out.pdf");
        writeText(file, "half");
        EXPECT_EQ(file.temporary().parent_path(), memory.folder());
    }
    EXPECT_EQ(memory.readFile("out.pdf"), "old");
    EXPECT_EQ(filesIn(memory.folder()), 1u);
}

// A replaced file keeps its mode; a file made anew has the mode of a new file.
TEST(FileInProgress, ReplacesTheIntendedFileKeepingItsMode) {
    MemoryConsole memory;
    memory.writeFile("out.pdf", "old");
    ASSERT_EQ(::chmod((memory.folder() / "out.pdf").c_str(), 0600), 0);
    const mode_t mask = ::umask(027);
    for (const char* name : {"out.pdf", "new.pdf"}) {
        files::FileInProgress file(memory.folder() / name);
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

TEST(FileInProgress, UnwritableFolderThrows) {
    EXPECT_THROW(files::FileInProgress("/nonexistent/folder/out.pdf"), std::system_error);
}

// While it lives, the file system fails every fsync with an I/O error.
struct FailingSync {
    files::SyncCall previous = files::replaceSyncCall([](int) {
        errno = EIO;
        return -1;
    });
    ~FailingSync() { files::replaceSyncCall(previous); }
};

// A file whose bytes cannot be made durable is not named: each way of
// finishing a file reports the failure, keeps the old file whole and leaves
// no temporary file.
TEST(FileInProgress, FailedSyncIsAFailureThatKeepsTheOldFile) {
    const struct {
        const char* how;
        std::function<void(MemoryConsole&)> finish;
    } ways[] = {
        {"replacing the file",
         [](MemoryConsole& memory) {
             files::FileInProgress file(memory.folder() / "out");
             writeText(file, "new");
             try {
                 file.replaceIntended();
                 ADD_FAILURE() << "no failure";
             } catch (const std::system_error& failure) {
                 EXPECT_EQ(failure.code().value(), EIO);
             }
         }},
        {"taking a free name",
         [](MemoryConsole& memory) {
             files::FileInProgress file(memory.folder() / "out");
             writeText(file, "new");
             EXPECT_THROW(file.keepUnderFreeName([&](int n) { return memory.folder() / ("out-" + std::to_string(n)); }),
                          std::system_error);
         }},
        {"a text file",
         [](MemoryConsole& memory) {
             auto writer = memory.console().openForWriting("out");
             writer.writeLine("new");
             try {
                 writer.close();
                 ADD_FAILURE() << "no failure";
             } catch (const files::Failure& failure) {
                 EXPECT_EQ(failure.number(), files::error::deviceIoError);
                 EXPECT_EQ(failure.detail(), (memory.folder() / "out").string() + ": Input/output error");
             }
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        MemoryConsole memory;
        memory.writeFile("out", "old");
        {
            FailingSync failing;
            way.finish(memory);
        }
        EXPECT_EQ(memory.readFile("out"), "old");
        EXPECT_EQ(filesIn(memory.folder()), 1u) << "a temporary file is left";
    }
}

}  // namespace

// What a killed run left: temporaries of an accepted name, files and
// folders with what they hold, go once they are an hour old; fresh ones,
// other names and links stay.
TEST(FileInProgress, StaleTemporariesAreSwept) {
    MemoryConsole memory;
    const std::filesystem::path folder = memory.folder();
    enum class Kind { file, folder, link };
    const struct {
        const char* name;
        Kind kind;
        bool old;
        bool swept;
    } entries[] = {
        {".out.pdf.Ab12Cd", Kind::file, true, true},
        {".out.pdf.Ef34Gh", Kind::folder, true, true},
        {".out.pdf.Ij56Kl", Kind::file, false, false},  // a write under way
        {".out.pdf.Mn78Op", Kind::folder, false, false},
        {".other.pdf.Qr90St", Kind::file, true, false},  // not an accepted name
        {".out.pdf.Uv12Wx", Kind::link, true, false},    // a link is not removed
        {".out.pdf.toolong", Kind::file, true, false},   // not the temporary's form
    };
    for (const auto& entry : entries) {
        const std::filesystem::path path = folder / entry.name;
        if (entry.kind == Kind::folder) {
            std::filesystem::create_directory(path);
            std::ofstream(path / ".luach-2026.pdf.Ab12Cd") << "half";
        } else if (entry.kind == Kind::link) {
            std::filesystem::create_symlink(".other.pdf.Qr90St", path);
        } else {
            std::ofstream(path) << "half";
        }
        if (!entry.old) continue;
        const timespec twoHoursAgo[2] = {{::time(nullptr) - 2 * 60 * 60, 0}, {::time(nullptr) - 2 * 60 * 60, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), twoHoursAgo, AT_SYMLINK_NOFOLLOW), 0) << entry.name;
    }
    files::removeStaleTemporaries(folder, [](std::string_view name) { return name == "out.pdf"; });
    for (const auto& entry : entries)
        EXPECT_EQ(std::filesystem::symlink_status(folder / entry.name).type() == std::filesystem::file_type::not_found,
                  entry.swept)
            << entry.name;
}

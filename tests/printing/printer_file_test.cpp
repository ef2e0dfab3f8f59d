#include "printing/printer_file.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "files/failure.h"
#include "files/posix_io.h"
#include "small_disk.h"

using namespace console;
using namespace printing;

namespace {
class PrinterFolder : public testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("printer_file_test_" + std::to_string(::getpid()) + "_" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path file() const { return folder_ / std::string(printerFileName); }
    std::string contents() const {
        std::ifstream in(file(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path folder_;
};

// The error a printer write stops the program with, or 0.
int failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const files::Failure& failure) {
        return failure.number();
    }
    return 0;
}
}  // namespace

TEST_F(PrinterFolder, AppendsPagesAndKeepsAnUnfinishedOne) {
    std::ofstream(file(), std::ios::binary) << "earlier\r\n\f\r\n";
    {
        PrinterFile printer(CodePage::pc437, folder_);
        printer.write("\xC4 one\r\n");
        printer.write("\f");
        printer.write("\r\n");
        printer.write("two, unfinished");
    }  // the program ends: what is held still goes out
    EXPECT_EQ(contents(), "earlier\r\n\f\r\n\u2500 one\r\n\f\r\ntwo, unfinished");
}

TEST_F(PrinterFolder, FailingWritesStopWithTheirError) {
    // A folder in the printer file's place cannot be opened: Device Fault at
    // the first printed byte.
    std::filesystem::create_directory(file());
    {
        PrinterFile printer(CodePage::pc437, folder_);
        EXPECT_EQ(failureOf([&] { printer.write("x"); }), files::error::deviceFault);
    }
    std::filesystem::remove(file());

    // No room: Out of Paper, at the latest when the page is sent; an
    // unfinished page fails when it is flushed.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::filesystem::create_symlink("/dev/full", file());
    PrinterFile page(CodePage::pc437, folder_);
    EXPECT_EQ(failureOf([&] {
                  page.write("line\r\n");
                  page.write("\f");
                  page.write("\r\n");
              }),
              files::error::outOfPaper);
    PrinterFile unfinished(CodePage::pc437, folder_);
    EXPECT_EQ(failureOf([&] {
                  unfinished.write("line\r\n");
                  unfinished.flush();
              }),
              files::error::outOfPaper);
}

namespace {
// The detail of the failure a printer write stops with.
std::string detailOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const files::Failure& failure) {
        return failure.detail();
    }
    return {};
}

std::uintmax_t sizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}
}  // namespace

// A disk that fills while a page is written: the page is cut off again, so
// the file ends with the last whole page, and the message names the file and
// the cause.
TEST(PrinterFileOnASmallDisk, KeepsWholePagesWhenTheDiskFills) {
    const test_disk::SmallDisk disk(16);
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    const std::string page = std::string(2998, 'x') + "\r\n" + "\f\r\n";  // 3003 bytes
    PrinterFile printer(CodePage::pc437, disk.folder());
    int pages = 0;
    const std::string detail = detailOf([&] {
        for (; pages < 100; ++pages) printer.write(page);
    });
    const std::filesystem::path file = disk.folder() / std::string(printerFileName);
    EXPECT_EQ(failureOf([&] { printer.write(page); }), files::error::outOfPaper);
    EXPECT_EQ(detail, file.string() + ": No space left on device");
    EXPECT_GT(pages, 0);
    EXPECT_EQ(sizeOf(file), static_cast<std::uintmax_t>(pages) * page.size());
}

// The causes a printer file can meet, each named with the file.
TEST(PrinterFileOnASmallDisk, NamesTheFileAndTheCause) {
    const test_disk::SmallDisk disk(16);
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    const std::filesystem::path file = disk.folder() / std::string(printerFileName);
    ASSERT_EQ(::mount(nullptr, disk.folder().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    PrinterFile printer(CodePage::pc437, disk.folder());
    EXPECT_EQ(failureOf([&] { printer.write("x"); }), files::error::deviceFault);
    EXPECT_EQ(detailOf([&] { printer.write("x"); }), file.string() + ": Read-only file system");
}

namespace {
// Another program printing to the same folder while this one writes its
// page: the page write is replaced by one that writes half the page, lets
// the other program print (or, with `foreign`, appends bytes without the
// lock as a program that knows nothing of it would), waits a moment, then
// fails or writes the rest.
struct Interleaving {
    static inline std::filesystem::path folder;
    static inline bool fails = false;
    static inline bool foreign = false;
    static inline pid_t other = -1;
    static inline bool otherEnded = false;
    static inline int otherStatus = -1;
    static constexpr std::string_view otherPage = "other page\r\n\f\r\n";

    static bool writeHalfThenWait(int descriptor, std::string_view bytes) {
        const std::string_view first = bytes.substr(0, bytes.size() / 2);
        if (::write(descriptor, first.data(), first.size()) != static_cast<ssize_t>(first.size())) return false;
        if (foreign) {
            std::ofstream(folder / std::string(printerFileName), std::ios::binary | std::ios::app) << otherPage;
        } else {
            other = ::fork();
            if (other == 0) {
                replacePageWriteCall(files::writeAllBytes);
                {
                    PrinterFile printer(CodePage::pc437, folder);
                    printer.write(otherPage);
                }
                ::_exit(0);
            }
            // Long enough for the other program to append, were it not held.
            for (int k = 0; k < 30 && !otherEnded; ++k) {
                otherEnded = ::waitpid(other, &otherStatus, WNOHANG) == other;
                ::usleep(10000);
            }
        }
        if (fails) {
            errno = ENOSPC;
            return false;
        }
        return files::writeAllBytes(descriptor, bytes.substr(first.size()));
    }
};
}  // namespace

// Two programs printing at once append whole pages in turn, and a page taken
// back after a failure is only this program's own: never what was appended
// after it.
TEST_F(PrinterFolder, TwoPrintersKeepEachOthersPages) {
    const std::string earlier = "earlier\r\n\f\r\n";
    const std::string page = "this page, long enough to be cut in two\r\n\f\r\n";
    const std::string other(Interleaving::otherPage);
    const struct {
        const char* what;
        bool fails;
        bool foreign;
        std::string printed;
    } cases[] = {
        {"the write falls short, then the rest goes out", false, false, earlier + page + other},
        {"the write fails: the page is taken back", true, false, earlier + other},
        // Not under the lock: what follows the half page is not this page's
        // alone, so nothing is cut.
        {"another writer appends without the lock, then the write fails", true, true,
         earlier + page.substr(0, page.size() / 2) + other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << earlier;
        Interleaving::folder = folder_;
        Interleaving::fails = c.fails;
        Interleaving::foreign = c.foreign;
        Interleaving::other = -1;
        Interleaving::otherEnded = false;
        const PageWriteCall original = replacePageWriteCall(Interleaving::writeHalfThenWait);
        int failure = 0;
        {
            PrinterFile printer(CodePage::pc437, folder_);
            failure = failureOf([&] { printer.write(page); });
        }
        replacePageWriteCall(original);
        if (Interleaving::other > 0) {
            int& status = Interleaving::otherStatus;
            if (!Interleaving::otherEnded) {
                EXPECT_EQ(::waitpid(Interleaving::other, &status, 0), Interleaving::other);
            }
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        EXPECT_EQ(failure, c.fails ? files::error::outOfPaper : 0);
        EXPECT_EQ(contents(), c.printed);
    }
}

#include "printing/printer_file.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "files/failure.h"
#include "small_disk.h"

using namespace console;
using namespace printing;

namespace {
class PrinterFolder : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("printer_file_test_" + std::to_string(::getpid()) + "_" +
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

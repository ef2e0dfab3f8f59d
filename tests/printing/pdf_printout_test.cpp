// The PDF step of a printout, with stand-in converters: a full disk reads as
// for the printer file, naming the PDF; a signal that ends the program ends
// the converter and leaves no temporary; a converter whose program was
// killed ends too; stale temporaries of the PDFs are swept.
#include "printing/pdf_printout.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "files/failure.h"
#include "memory_console.h"
#include "process_gone.h"
#include "small_disk.h"

namespace {

using console::MemoryConsole;
using printing::PdfPrintout;
namespace fs = std::filesystem;

// The files of a folder whose names begin with `start`.
std::vector<std::string> filesStartingWith(const fs::path& folder, std::string_view start) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(start)) names.push_back(entry.path().filename().string());
    return names;
}

// Waits up to five seconds for a condition.
bool waitUntil(const std::function<bool()>& condition) {
    for (int k = 0; k < 500; ++k) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

// A converter that says where it runs and then waits, reading nothing.
fs::path waitingConverter(const fs::path& folder) {
    const fs::path script = folder / "waiting-converter";
    std::ofstream(script) << "#!/bin/sh\necho $$ > '" << (folder / "converter.pid").string() << ".new'\nmv '"
                          << (folder / "converter.pid").string() << ".new' '" << (folder / "converter.pid").string()
                          << "'\nexec sleep 30\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

pid_t converterPid(const fs::path& folder) {
    pid_t pid = 0;
    std::ifstream(folder / "converter.pid") >> pid;
    return pid;
}

const std::string aPage = "page\r\n\f\r\n";

// A process printing a page whose converter waits: the process, and the
// converter once it runs.
struct PrintingProcess {
    pid_t program = -1;
    pid_t converter = -1;
};

PrintingProcess startPrinting(const MemoryConsole& memory) {
    const fs::path converter = waitingConverter(memory.folder());
    PrintingProcess started;
    started.program = ::fork();
    if (started.program == 0) {
        PdfPrintout printout("luach", memory.folder(), converter);
        printout.write("2024", aPage);
        ::_exit(0);
    }
    if (started.program > 0 && waitUntil([&] { return converterPid(memory.folder()) > 0; }))
        started.converter = converterPid(memory.folder());
    return started;
}

TEST(PdfStep, FullDiskIsOutOfPaperNamingThePdf) {
    const test_disk::SmallDisk disk(16);
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    PdfPrintout printout("luach", disk.folder(), "/bin/cat");
    std::string pages;
    while (pages.size() < 40000) pages += std::string(70, 'x') + "\r\n\f\r\n";
    try {
        printout.write("2024", pages);
        ADD_FAILURE() << "no failure";
    } catch (const files::Failure& failure) {
        EXPECT_EQ(failure.number(), files::error::outOfPaper);
        EXPECT_EQ(failure.detail(), (disk.folder() / "luach-2024.pdf").string() + ": No space left on device");
    }
    EXPECT_TRUE(filesStartingWith(disk.folder(), ".luach").empty());
    EXPECT_TRUE(filesStartingWith(disk.folder(), "luach").empty());
}

// SIGTERM, SIGHUP or SIGINT to the program while the converter works: the
// converter ends with it and no temporary is left.
TEST(PdfStep, SignalEndsTheConverterAndRemovesTheTemporary) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signalNumber));
        MemoryConsole memory;
        const PrintingProcess printing = startPrinting(memory);
        ASSERT_GT(printing.converter, 0);
        EXPECT_EQ(filesStartingWith(memory.folder(), ".luach-2024.pdf.").size(), 1u);
        ::kill(printing.program, signalNumber);
        int status = 0;
        ASSERT_EQ(::waitpid(printing.program, &status, 0), printing.program);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << status;
        EXPECT_TRUE(filesStartingWith(memory.folder(), ".luach").empty());
        EXPECT_TRUE(test_process::gone(printing.converter));
    }
}

// Killed outright, the program cannot clean up: its converter still ends,
// and the temporary left is swept by a later printout once it is an hour
// old. Fresh temporaries, and those of other names, stay.
TEST(PdfStep, KilledProgramsConverterEndsAndItsTemporaryIsSweptLater) {
    MemoryConsole memory;
    const PrintingProcess printing = startPrinting(memory);
    ASSERT_GT(printing.converter, 0);
    ::kill(printing.program, SIGKILL);
    ::waitpid(printing.program, nullptr, 0);
    EXPECT_TRUE(waitUntil([&] { return test_process::gone(printing.converter); }));

    const std::vector<std::string> left = filesStartingWith(memory.folder(), ".luach-2024.pdf.");
    ASSERT_EQ(left.size(), 1u);
    memory.writeFile(".luach-2023.pdf.Fresh1", "under way");
    memory.writeFile(".notes.pdf.AbCdEf", "another program's");
    const auto twoHoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(memory.folder() / left[0], twoHoursAgo);
    fs::last_write_time(memory.folder() / ".notes.pdf.AbCdEf", twoHoursAgo);

    PdfPrintout later("luach", memory.folder(), "/bin/cat");
    later.write("2025", aPage);
    EXPECT_EQ(memory.readFile("luach-2025.pdf"), aPage);
    EXPECT_FALSE(fs::exists(memory.folder() / left[0]));
    EXPECT_TRUE(fs::exists(memory.folder() / ".luach-2023.pdf.Fresh1"));
    EXPECT_TRUE(fs::exists(memory.folder() / ".notes.pdf.AbCdEf"));
}

}  // namespace

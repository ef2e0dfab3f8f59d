#include "printing/printer_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "files/posix_io.h"
#include "files/ending_signals.h"
#include "files/system_error.h"

namespace printing {

std::string printerFileHelp() {
    const std::string printer(printerFileName);
    return "Printed pages are appended to " + printer +
           " in the current folder (UTF-8, CR LF lines,\n"
           "a form feed after each page); print it with: lp " +
           printer + "\n";
}

namespace {
PageWriteCall currentPageWrite = files::writeAllBytes;

// Whether the lock was taken; a file system without locks is written unlocked.
bool lockFile(int descriptor, int operation) {
    return files::retryInterrupted([&] { return ::flock(descriptor, operation); }) == 0;
}
}  // namespace

PageWriteCall replacePageWriteCall(PageWriteCall call) { return std::exchange(currentPageWrite, call); }

// Printed bytes are held as UTF-8 and written a page at a time, so a printed
// year takes one write per page. A failing write is reported where its page
// is sent; bytes held when the program ends for another reason still go out
// when the file closes.

void PrinterFile::write(std::string_view bytes) {
    if (descriptor_ < 0) {
        const std::filesystem::path file = path();
        // Read too, to see that a page taken back is still there; a file that
        // may only be written is written without taking pages back.
        descriptor_ = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor_ < 0 && errno == EACCES)
            descriptor_ = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (const int fault = errno; descriptor_ < 0) files::failPrinting(file.string(), fault);
    }
    appendGlyphsUtf8(held_, page_, bytes, console::ControlBytes::kept);
    if (bytes.find('\f') != std::string_view::npos) pageEnded_ = true;
    if (pageEnded_ && bytes.find('\n') != std::string_view::npos) flush();
}

void PrinterFile::flush() {
    if (const int fault = sendHeld()) files::failPrinting(path().string(), fault);
}

int PrinterFile::sendHeld() {
    if (held_.empty()) return 0;
    // Under a lock on the file, so that the pages of two programs printing at
    // once do not run into each other, and a page taken back is this one.
    const bool locked = lockFile(descriptor_, LOCK_EX);
    // A regular file is cut back to where this page began if the write fails,
    // falls short or a signal ends the program meanwhile, unless what follows
    // there is no longer this page alone.
    struct stat before {};
    const bool rollback = ::fstat(descriptor_, &before) == 0 && S_ISREG(before.st_mode);
    if (rollback) files::ending::holdRollback(descriptor_, before.st_size, held_.data(), held_.size());
    // A short write is followed by one for the rest, which fails when the
    // first fell short for want of room.
    const int fault = currentPageWrite(descriptor_, held_) ? 0 : errno;
    if (fault != 0 && rollback)
        files::ending::takeBackAppended(descriptor_, before.st_size, held_.data(), held_.size());
    if (rollback) files::ending::releaseRollback();
    if (locked) lockFile(descriptor_, LOCK_UN);
    // After a failure too: what could not be written is not tried again.
    held_.clear();
    pageEnded_ = false;
    return fault;
}

PrinterFile::~PrinterFile() {
    if (descriptor_ < 0) return;
    sendHeld();
    ::close(descriptor_);
}

}  // namespace printing

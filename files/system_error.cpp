/*
 * Maps errno values to the programs' error numbers through one table that both the printer and the
 * file lookups share. Values not in the table get a default per side. failPrinting joins the
 * printer lookup with the systemReason text.
 */
#include "files/system_error.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "files/failure.h"

namespace files {

namespace {
struct SystemError {
    int errnoValue;
    int printer;  // the error of a printer write
    int file;     // the error of a text file write
};
// Each row gives the printer error and the file error for one errno. The search is linear and the
// first match wins.
constexpr std::array systemErrors{
    SystemError{ENOSPC, error::outOfPaper, error::diskFull},
    SystemError{EDQUOT, error::outOfPaper, error::diskFull},
    SystemError{EFBIG, error::outOfPaper, error::diskFull},
    SystemError{EROFS, error::deviceFault, error::diskWriteProtect},
    SystemError{EACCES, error::deviceFault, error::diskWriteProtect},
    SystemError{EPERM, error::deviceFault, error::diskWriteProtect},
    SystemError{EMFILE, error::deviceFault, error::tooManyFiles},
    SystemError{ENFILE, error::deviceFault, error::tooManyFiles},
};

const SystemError* entryOf(int errnoValue) {
    for (const SystemError& entry : systemErrors)
        if (entry.errnoValue == errnoValue) return &entry;
    return nullptr;
}
}  // namespace

int printerErrorNumber(int errnoValue) {
    const SystemError* entry = entryOf(errnoValue);
    // An errno not in the table is Device Fault on the printer.
    return entry ? entry->printer : error::deviceFault;
}

int fileErrorNumber(int errnoValue) {
    const SystemError* entry = entryOf(errnoValue);
    // An errno not in the table is Device I/O Error for a file.
    return entry ? entry->file : error::deviceIoError;
}

std::string systemReason(std::string_view what, int errnoValue) {
    return std::string(what) + ": " + std::strerror(errnoValue);
}

void failPrinting(std::string_view what, int errnoValue, std::source_location where) {
    // The default argument is evaluated at the caller, so fail reports the caller's location.
    fail(printerErrorNumber(errnoValue), systemReason(what, errnoValue), where);
}

}  // namespace files

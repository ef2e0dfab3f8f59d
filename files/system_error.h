// The system's error codes (errno) as the programs' error numbers, in one
// table, so that one condition reads the same on every path: a full disk is
// "Out of Paper" wherever printed pages go (PRN.TXT and the PDF copy alike)
// and "Disk full" for a text file being written.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace files {

// Printed pages: no room is Out of Paper, every other fault Device Fault.
int printerErrorNumber(int errnoValue);
// Written text files: no room is Disk full, a protected disk or folder Disk
// Write Protect, no descriptor left Too many files, else Device I/O Error.
int fileErrorNumber(int errnoValue);

// "<what>: <the system's reason>", as the messages name a file and its cause.
std::string systemReason(std::string_view what, int errnoValue);

// Stops the program with the printer's error for errnoValue, naming `what`.
[[noreturn]] void failPrinting(std::string_view what, int errnoValue,
                               std::source_location where = std::source_location::current());

}  // namespace files

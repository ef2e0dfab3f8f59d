/*
 * Maps error numbers to fixed messages and builds the exception the programs report. Failure
 * carries the number, a free detail, and an address derived from the caller's source location,
 * which fail receives as a default argument. failureReport joins these into one line.
 */
#include "files/failure.h"

#include <array>
#include <cstdio>
#include <utility>

namespace files {

namespace {
struct ErrorEntry {
    int number;
    std::string_view message;
};
constexpr std::array errorTable{
    ErrorEntry{error::outOfData, "Out of DATA"},
    ErrorEntry{error::illegalFunctionCall, "Illegal function call"},
    ErrorEntry{error::overflow, "Overflow"},
    ErrorEntry{error::divisionByZero, "Division by zero"},
    ErrorEntry{error::deviceTimeout, "Device Timeout"},
    ErrorEntry{error::deviceFault, "Device Fault"},
    ErrorEntry{error::outOfPaper, "Out of Paper"},
    ErrorEntry{error::fileNotFound, "File not found"},
    ErrorEntry{error::deviceIoError, "Device I/O Error"},
    ErrorEntry{error::diskFull, "Disk full"},
    ErrorEntry{error::inputPastEnd, "Input past end"},
    ErrorEntry{error::tooManyFiles, "Too many files"},
    ErrorEntry{error::diskWriteProtect, "Disk Write Protect"},
    ErrorEntry{error::diskNotReady, "Disk not Ready"},
    ErrorEntry{error::diskMediaError, "Disk Media Error"},
};

// The bytes of the file name and then the line number are hashed into 32 bits, so the same file
// and line always give the same address.
std::string addressOf(const std::source_location& where) {
    // A stable stand-in for a code position: a hash of the source file and line.
    std::uint32_t hash = 2166136261u;
    for (const char* p = where.file_name(); *p; ++p) hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
    hash = (hash ^ where.line()) * 16777619u;
    char text[10];
    // Printed as the high and low 16 bits in hex; 10 bytes hold the 9 characters and the
    // terminator.
    std::snprintf(text, sizeof text, "%04X:%04X", hash >> 16, hash & 0xFFFFu);
    return text;
}
}  // namespace

// A linear search through the 15 entries; any other number gives "Unprintable error".
std::string_view errorMessage(int number) {
    for (const auto& entry : errorTable)
        if (entry.number == number) return entry.message;
    return "Unprintable error";
}

// what() gives only the message; the detail is kept apart for the report.
Failure::Failure(int number, std::string detail, std::source_location where)
    : std::runtime_error(std::string(errorMessage(number))),
      number_(number),
      detail_(std::move(detail)),
      address_(addressOf(where)) {}

void fail(int number, std::string detail, std::source_location where) {
    throw Failure(number, std::move(detail), where);
}

std::string failureReport(const Failure& failure) {
    std::string report = std::string(errorMessage(failure.number())) + " at address " + failure.address();
    // The detail is added in parentheses only when it is not empty.
    if (!failure.detail().empty()) report += " (" + failure.detail() + ")";
    return report;
}

}  // namespace files

// Failures of the programs' services (files, printer, screen and keys): a
// numbered error that stops the program with a report, as the programs have
// no error recovery of their own. The lowest room holds it, so every room can
// raise and report it.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace files {

namespace error {
inline constexpr int outOfData = 4;
inline constexpr int illegalFunctionCall = 5;
inline constexpr int overflow = 6;
inline constexpr int divisionByZero = 11;
inline constexpr int deviceTimeout = 24;
inline constexpr int deviceFault = 25;
inline constexpr int outOfPaper = 27;
inline constexpr int fileNotFound = 53;
inline constexpr int deviceIoError = 57;
inline constexpr int diskFull = 61;
inline constexpr int inputPastEnd = 62;
inline constexpr int tooManyFiles = 67;
inline constexpr int diskWriteProtect = 70;
inline constexpr int diskNotReady = 71;
inline constexpr int diskMediaError = 72;
}  // namespace error

// The fixed message of an error number ("File not found" for 53).
std::string_view errorMessage(int number);

class Failure : public std::runtime_error {
public:
    Failure(int number, std::string detail, std::source_location where);
    int number() const { return number_; }
    const std::string& detail() const { return detail_; }
    // Two groups of four hexadecimal digits, derived from where it failed.
    const std::string& address() const { return address_; }

private:
    int number_;
    std::string detail_;
    std::string address_;
};

[[noreturn]] void fail(int number, std::string detail = {},
                       std::source_location where = std::source_location::current());

// The report line: message, " at address ", the address, then the detail.
std::string failureReport(const Failure& failure);

}  // namespace files

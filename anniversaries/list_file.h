// The file of anniversaries a user keeps: one per line,
//
//   YYYY-MM-DD [after-sunset] yahrzeit|birthday|anniversary NAME
//
// fields apart by blanks or tabs, the name the rest of the line; empty lines
// and lines that begin with "#" are left out, and a carriage return at a
// line's end and a byte order mark at the file's start (a file written on
// DOS or Windows) are allowed; a name is UTF-8 without control characters
// (a tab inside it would break a tab-separated list). Read from text
// already in memory: every line is checked, and each bad one is told by its
// number and cause.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/anniversary.h"

namespace anniversaries {

struct Entry {
    int line = 0;              // from 1
    calendar::CivilDate date;  // as written
    bool afterSunset = false;
    calendar::AnniversaryKind kind{};
    std::string name;                 // UTF-8
    calendar::FullHebrewDate hebrew;  // of the event, the next day's after sunset
    friend bool operator==(const Entry&, const Entry&) = default;
};

struct LineFault {
    int line = 0;
    std::string cause;
    friend bool operator==(const LineFault&, const LineFault&) = default;
};

struct ListFile {
    std::vector<Entry> entries;     // in the order of the file
    std::vector<LineFault> faults;  // in the order of the file; the file is good when there is none
};

ListFile readListFile(std::string_view text);

// A date written YYYY-MM-DD with exactly those digits; none for any other
// shape. Whether the day exists is left to calendar::isCivilDate.
std::optional<calendar::CivilDate> isoDate(std::string_view text);

// The words of the kinds as the file writes them.
std::string_view kindWord(calendar::AnniversaryKind kind);

}  // namespace anniversaries

// Values from the user or from a file as the messages show them: a file line
// or an argument may hold anything, and a message must neither send control
// sequences to a terminal nor flood it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace files {

inline constexpr std::size_t longestShownValue = 80;

// The value with each control byte written as an escape ("\e", "\t", "\x7f",
// C1 controls of UTF-8 too), a backslash as "\\", cut after
// longestShownValue characters with "…". UTF-8 letters stay as they are.
std::string shownText(std::string_view value);
// The same in double quotes, a double quote in it escaped ("\"").
std::string shownValue(std::string_view value);

// Counts the bad lines of a file and says which to report: the first
// `reported` in full, then one line with the count of the rest.
class BadLineTally {
public:
    explicit BadLineTally(std::size_t reported = 5) : reported_(reported) {}
    // Whether this bad line is one of those reported in full.
    bool report() { return ++count_ <= reported_; }
    // The count of bad lines not reported ("and 99995 more bad lines"), or
    // empty when every one was.
    std::string rest() const;

private:
    std::size_t reported_;
    std::size_t count_ = 0;
};

}  // namespace files

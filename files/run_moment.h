// When a run is, for what it dates: SOURCE_DATE_EPOCH (seconds since 1970,
// the reproducible-builds variable) when it holds one, so that a test or a
// build makes the same files every time; else the system's clock.
#pragma once

#include <chrono>
#include <optional>

namespace files {

// SOURCE_DATE_EPOCH when it holds a whole number of seconds from 0 on.
std::optional<std::chrono::sys_seconds> sourceDateEpoch();
// The moment a run makes its files: SOURCE_DATE_EPOCH, or now.
std::chrono::sys_seconds runMoment();
// The day a run counts from: SOURCE_DATE_EPOCH's date (UTC), or today's
// date on the local clock (TZ, else the system's zone).
std::chrono::sys_days runDay();

}  // namespace files

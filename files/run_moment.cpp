/*
 * Chooses the moment and the day a run dates its files by. A valid SOURCE_DATE_EPOCH is preferred,
 * and both runMoment and runDay read it afresh through sourceDateEpoch. runMoment otherwise uses
 * the system clock in whole seconds, and runDay uses the local calendar date.
 */
#include "files/run_moment.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace files {

std::optional<std::chrono::sys_seconds> sourceDateEpoch() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || !*epoch) return std::nullopt;
    const std::string_view text(epoch);
    long long seconds = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Trailing text ("12x"), a leading '+', a negative number, and a value beyond long long are
    // all refused.
    if (error != std::errc() || stop != text.data() + text.size() || seconds < 0) return std::nullopt;
    return std::chrono::sys_seconds{std::chrono::seconds(seconds)};
}

std::chrono::sys_seconds runMoment() {
    return sourceDateEpoch().value_or(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

std::chrono::sys_days runDay() {
    if (const auto epoch = sourceDateEpoch()) return std::chrono::floor<std::chrono::days>(*epoch);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If localtime_r fails, the day falls back to the UTC date of the moment.
    if (!::localtime_r(&now, &local)) return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    // tm_year counts from 1900 and tm_mon from 0. The local date is taken as a sys_days count.
    return std::chrono::sys_days{std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
}

}  // namespace files

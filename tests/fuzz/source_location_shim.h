// clang 14 with libstdc++ 12 has no std::source_location (its header needs a
// builtin that came with clang 15). The fuzz build, which must use clang 14,
// forces this header first and supplies the few members the console uses.
#pragma once

#include <version>

#if !defined(__cpp_lib_source_location) && !__has_builtin(__builtin_source_location)
#include <cstdint>
#include <source_location>  // defines nothing here; keeps it from defining later

namespace std {
struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             const char* function = __builtin_FUNCTION(),
                                             std::uint_least32_t line = __builtin_LINE(),
                                             std::uint_least32_t column = __builtin_COLUMN()) noexcept {
        source_location where;
        where.file_ = file;
        where.function_ = function;
        where.line_ = line;
        where.column_ = column;
        return where;
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }
    constexpr std::uint_least32_t line() const noexcept { return line_; }
    constexpr std::uint_least32_t column() const noexcept { return column_; }

private:
    const char* file_ = "";
    const char* function_ = "";
    std::uint_least32_t line_ = 0;
    std::uint_least32_t column_ = 0;
};
}  // namespace std
#endif

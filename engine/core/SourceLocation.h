#pragma once
// The call site a default argument captures: std::source_location where the standard library
// has it, else the same four members from the compiler's built-ins (libstdc++'s needs
// __builtin_source_location, which clang gained only in version 15).
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>

namespace engine {
using SourceLocation = std::source_location;
} // namespace engine
#else
#include <cstdint>

namespace engine {

class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            uint_least32_t line = __builtin_LINE(),
                                            uint_least32_t column = __builtin_COLUMN()) noexcept {
        SourceLocation site;
        site.file_ = file;
        site.function_ = function;
        site.line_ = line;
        site.column_ = column;
        return site;
    }
    constexpr SourceLocation() noexcept = default;
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }
    constexpr uint_least32_t line() const noexcept { return line_; }
    constexpr uint_least32_t column() const noexcept { return column_; }

private:
    const char* file_ = "";
    const char* function_ = "";
    uint_least32_t line_ = 0;
    uint_least32_t column_ = 0;
};

} // namespace engine
#endif

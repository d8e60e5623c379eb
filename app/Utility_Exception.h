#pragma once
// Utility_Exception: throw helpers that write an error line before failing.
#include <exception>
#include <string>

class Utility_Exception {
public:
    Utility_Exception() = delete;
    // Error line with the text, then a general failure carrying it.
    [[noreturn]] static void Throw(const std::string& text);
    // Error line with the failure's message, then a failure carrying its inner failure (the
    // failure's own message when it has none).
    [[noreturn]] static void Throw(const std::exception& failure);
};

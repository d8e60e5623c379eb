#pragma once
// Plain readings of the number rules of engine/core/Parse.h, for checks to hold the fast
// parsers to: white space around, an optional sign, '.' as the decimal point.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace orv3fuzz {

inline bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Digits alone after the sign; nothing outside [lo, hi].
inline std::optional<__int128> ReferenceInteger(std::string_view s, __int128 lo, __int128 hi) {
    s = Trim(s);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) negative = s[0] == '-', s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    __int128 value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        if (value <= hi + 1) value = value * 10 + (c - '0');  // past the range it only needs to stay past
    }
    if (negative) value = -value;
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

// NaN, [sign] Infinity, [sign] digits [. digits] [e [sign] digits] with a digit before the
// exponent, rounded as strtof / strtod round; a finite text too large is refused, one too small
// reads as zero of its sign.
template <class T>
std::optional<T> ReferenceFloating(std::string_view s) {
    s = Trim(s);
    if (s == "NaN") return std::numeric_limits<T>::quiet_NaN();
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) negative = s[0] == '-', s.remove_prefix(1);
    if (s == "Infinity") return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    size_t i = 0, mantissa = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++mantissa;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++mantissa;
    if (mantissa == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i == s.size()) return std::nullopt;
        for (; i < s.size(); ++i)
            if (s[i] < '0' || s[i] > '9') return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    const std::string copy(s);
    T value;
    if constexpr (std::is_same_v<T, float>) value = std::strtof(copy.c_str(), nullptr);
    else value = std::strtod(copy.c_str(), nullptr);
    if (std::isinf(value)) return std::nullopt;
    return negative ? -value : value;
}

template <class T>
bool SameFloating(T a, T b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

} // namespace orv3fuzz

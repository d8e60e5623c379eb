#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Exception.h"

namespace engine {

namespace {

constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

template <class Round>
double RoundScaled(double x, int decimals, Round round) {
    if (decimals < 0 || decimals > 15)
        throw ArgumentOutOfRangeException("Rounding digits must be between 0 and 15, got " +
                                          std::to_string(decimals));
    if (!std::isfinite(x)) return x;
    double scale = kPow10[decimals];
    double scaled = x * scale;
    // From 2^52 on a double has no fraction left to round at this scale.
    if (std::fabs(scaled) >= 4503599627370496.0) return x;
    return round(scaled) / scale;
}

double HalfEvenOf(double x) { return Math::RoundHalfEven(x); }
double HalfAwayOf(double x) { return std::round(x); }

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

float Math::RoundHalfEven(float x, int decimals) {
    return static_cast<float>(RoundScaled(x, decimals, HalfEvenOf));
}
double Math::RoundHalfEven(double x, int decimals) { return RoundScaled(x, decimals, HalfEvenOf); }
float Math::RoundHalfAway(float x, int decimals) {
    return static_cast<float>(RoundScaled(x, decimals, HalfAwayOf));
}
double Math::RoundHalfAway(double x, int decimals) { return RoundScaled(x, decimals, HalfAwayOf); }

void Math::ThrowDivideByZero(const std::source_location& site) {
    throw DivideByZeroException("Attempted to divide by zero.", site);
}

std::string Math::FormatFixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    decimals = Clamp(decimals, 0, 99);

    // digits: the value's digits times 10^decimals, as a decimal integer.
    std::string digits = "0";
    if (value != 0.0f) {
        // The exact expansion of a float has at most 112 significant digits, so this is exact.
        char buf[160];
        auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(value)),
                                 std::chars_format::scientific, 120);
        const char* e = std::find(buf, res.ptr, 'e');
        int exponent = 0;
        std::from_chars(e + 1 + (e[1] == '+'), res.ptr, exponent);

        // Seven significant digits, half away from zero.
        std::string sig{buf[0]};
        sig.append(buf + 2, buf + 8);
        if (buf[8] >= '5') Increment(sig);
        if (sig.size() > 7) {
            sig.pop_back();
            ++exponent;
        }

        // value = sig * 10^(exponent - 6); scale by 10^decimals and round half away.
        int shift = exponent - 6 + decimals;
        if (shift >= 0) {
            digits = sig + std::string(static_cast<size_t>(shift), '0');
        } else if (int keep = 7 + shift; keep >= 0) {
            digits = keep > 0 ? sig.substr(0, static_cast<size_t>(keep)) : "0";
            if (sig[static_cast<size_t>(keep)] >= '5') Increment(digits);
        }
    }

    bool zero = digits.find_first_not_of('0') == std::string::npos;
    size_t width = static_cast<size_t>(decimals) + 1;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
    if (value < 0 && !zero) digits.insert(0, 1, '-');
    return digits;
}

} // namespace engine

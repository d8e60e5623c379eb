/*
 * Rounds to a given number of decimals through one shared template, RoundScaled, which takes the
 * tie rule as a function. It also holds the division error and the fixed-point text of Math.
 */
#include "engine/core/Math.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Exception.h"

namespace engine {

namespace {

// Indexed by the number of decimals; each of these powers is exact in a double.
constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

template <class Round>
double RoundScaled(double x, int decimals, Round round) {
    if (decimals < 0 || decimals > 15)
        throw ArgumentOutOfRangeException("Rounding digits must be between 0 and 15, got " +
                                          std::to_string(decimals));
    if (!std::isfinite(x)) return x;
    double scale = kPow10[decimals];
    // For 0.125 and 2 decimals this is 12.5, which half to even turns into 0.12 and half away into
    // 0.13. An overflow to infinity is caught by the next test, which returns x.
    double scaled = x * scale;
    // From 2^52 on a double has no fraction left to round at this scale.
    if (std::fabs(scaled) >= 4503599627370496.0) return x;
    return round(scaled) / scale;
}

// Plain functions with one signature, because an overloaded name cannot be deduced as a template
// argument.
double HalfEvenOf(double x) { return Math::RoundHalfEven(x); }
double HalfAwayOf(double x) { return std::round(x); }

} // namespace

float Math::RoundHalfEven(float x, int decimals) {
    return static_cast<float>(RoundScaled(x, decimals, HalfEvenOf));
}
double Math::RoundHalfEven(double x, int decimals) { return RoundScaled(x, decimals, HalfEvenOf); }
float Math::RoundHalfAway(float x, int decimals) {
    return static_cast<float>(RoundScaled(x, decimals, HalfAwayOf));
}
double Math::RoundHalfAway(double x, int decimals) { return RoundScaled(x, decimals, HalfAwayOf); }

void Math::ThrowDivideByZero(const engine::SourceLocation& site) {
    throw DivideByZeroException("Attempted to divide by zero.", site);
}

// The formatter's "F<n>": one implementation of fixed-point text.
std::string Math::FormatFixed(float value, int decimals) {
    // Out-of-range counts are clamped, not rejected: -3 gives "F0" and 120 gives "F99".
    return engine::ToString(value, "F" + std::to_string(Clamp(decimals, 0, 99)));
}

} // namespace engine

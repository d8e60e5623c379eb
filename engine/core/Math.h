#pragma once
// Scalar math in single precision. Rounding is always named: half to even or half away from zero.
#include "engine/core/SourceLocation.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {

struct Math {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // NaN passes through the clamps unchanged.
    static float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    // Chosen only when all three are the same integer type, so Clamp(x, 0, 1) stays float.
    template <std::integral T>
    static T Clamp(T value, T min, T max) {
        return value < min ? min : (value > max ? max : value);
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // std::fmin / std::fmax, inlined: the number when the other is NaN; of equal values (+0 and
    // -0) the second.
    static float MinNum(float a, float b) { return a < b ? a : (b == b ? b : a); }
    static float MaxNum(float a, float b) { return a > b ? a : (b == b ? b : a); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // t wrapped into [0, length].
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Shortest signed difference of two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static bool Approximately(float a, float b) {
        float scale = std::fmax(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8.0f);
    }

    // Rounding to an integral value. Independent of the floating-point rounding mode.
    static float RoundHalfEven(float x) { return HalfEven(x); }
    static double RoundHalfEven(double x) { return HalfEven(x); }
    static float RoundHalfAway(float x) { return std::round(x); }
    static double RoundHalfAway(double x) { return std::round(x); }
    // Rounding to `decimals` places (0..15): the value is scaled by 10^decimals in double,
    // rounded, and scaled back. Other counts throw ArgumentOutOfRangeException.
    static float RoundHalfEven(float x, int decimals);
    static double RoundHalfEven(double x, int decimals);
    static float RoundHalfAway(float x, int decimals);
    static double RoundHalfAway(double x, int decimals);

    // Conversions to int: NaN or a result outside the int range gives INT32_MIN.
    static int RoundHalfEvenToInt(float x) { return ToInt(HalfEven(x)); }
    static int RoundHalfEvenToInt(double x) { return ToInt(HalfEven(x)); }
    static int RoundHalfAwayToInt(float x) { return ToInt(std::round(x)); }
    static int RoundHalfAwayToInt(double x) { return ToInt(std::round(x)); }
    static int FloorToInt(float x) { return ToInt(std::floor(x)); }
    static int FloorToInt(double x) { return ToInt(std::floor(x)); }
    static int CeilToInt(float x) { return ToInt(std::ceil(x)); }
    static int CeilToInt(double x) { return ToInt(std::ceil(x)); }
    static int TruncToInt(float x) { return ToInt(std::trunc(x)); }
    static int TruncToInt(double x) { return ToInt(std::trunc(x)); }

    // Integer division that throws DivideByZeroException for b == 0, reported at the caller's
    // site (the failing method); MIN / -1 wraps to MIN.
    static int32_t CheckedDiv(int32_t a, int32_t b,
                              engine::SourceLocation site = engine::SourceLocation::current()) {
        if (b == 0) ThrowDivideByZero(site);
        if (b == -1) return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
        return a / b;
    }
    static int64_t CheckedDiv(int64_t a, int64_t b,
                              engine::SourceLocation site = engine::SourceLocation::current()) {
        if (b == 0) ThrowDivideByZero(site);
        if (b == -1) return static_cast<int64_t>(0ull - static_cast<uint64_t>(a));
        return a / b;
    }

    // Fixed-point text with `decimals` places, as the math types print their components: the
    // value is taken to 7 significant digits, then rounded half away from zero; a result that
    // shows as zero has no minus sign. NaN and infinities print as "NaN", "Infinity", "-Infinity".
    static std::string FormatFixed(float value, int decimals);

private:
    template <class T>
    static T HalfEven(T x) {
        T r = std::round(x);
        if (std::fabs(x - std::trunc(x)) == T(0.5)) r = T(2) * std::round(x * T(0.5));
        return r;
    }
    // x is integral (or NaN/infinite) here.
    static int ToInt(double x) {
        if (!(x >= -2147483648.0 && x < 2147483648.0)) return std::numeric_limits<int>::min();
        return static_cast<int>(x);
    }
    [[noreturn]] static void ThrowDivideByZero(const engine::SourceLocation& site);
};

} // namespace engine

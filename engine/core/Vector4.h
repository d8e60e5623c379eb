#pragma once
// A 4D vector: homogeneous points, shader parameters.
#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w = 0, and back by dropping w.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr operator Vector3() const { return Vector3(x, y, z); }

    static const Vector4 zero, one;

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // A vector of length <= 1e-5 normalises to zero, never NaN.
    Vector4 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Vector4();
    }
    void Normalize() { *this = Normalized(); }
    // "(x, y, z, w)", two decimals each.
    std::string ToString() const;

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return Vector4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
    }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).Magnitude();
    }
    static Vector4 Scale(Vector4 a, Vector4 b) { return Vector4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w); }
    static bool ExactlyEqual(Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

inline Vector4 operator+(Vector4 a, Vector4 b) { return Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w); }
inline Vector4 operator-(Vector4 a, Vector4 b) { return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); }
inline Vector4 operator-(Vector4 a) { return Vector4(-a.x, -a.y, -a.z, -a.w); }
inline Vector4 operator*(Vector4 a, float s) { return Vector4(a.x * s, a.y * s, a.z * s, a.w * s); }
inline Vector4 operator*(float s, Vector4 a) { return a * s; }
inline Vector4 operator/(Vector4 a, float s) { return Vector4(a.x / s, a.y / s, a.z / s, a.w / s); }
// Approximate: squared distance below 1e-10.
inline bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }
inline bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

} // namespace engine

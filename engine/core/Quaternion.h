#pragma once
// Rotations as unit quaternions (Hamilton product, v' = q v q*), angles in degrees.
// Euler(x, y, z) = Ry(y) * Rx(x) * Rz(z): roll first, then pitch, then yaw, about parent axes.
#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    // The inverse of Euler, each angle in [0, 360).
    Vector3 EulerAngles() const;

    // A zero axis gives the identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // +z along forward, +y as close to up as possible; a zero forward gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q) { return Quaternion(-q.x, -q.y, -q.z, q.w); }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    // Normalised linear interpolation along the shorter arc, t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Spherical interpolation along the shorter arc, t clamped.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // The same without clamping t (an overshooting ease).
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from toward to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Unit length; a near-zero quaternion gives the identity.
    static Quaternion Normalize(Quaternion q);
    Quaternion Normalized() const { return Normalize(*this); }
    static bool ExactlyEqual(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    // "(x, y, z, w)", two decimals each.
    std::string ToString() const;
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// a * b applies b first, then a.
inline Quaternion operator*(Quaternion a, Quaternion b) {
    return Quaternion(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                      a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                      a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                      a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}

// Rotates v: v + w t + q.xyz x t with t = 2 q.xyz x v.
inline Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

// Approximate: the same rotation within |dot| > 1 - 1e-6 (q and -q are equal).
inline bool operator==(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f; }
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

inline Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return identity;
    float half = angle * Math::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return Quaternion(n.x * s, n.y * s, n.z * s, std::cos(half));
}

inline Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    if (m < 1e-6f) return identity;
    return Quaternion(q.x / m, q.y / m, q.z / m, q.w / m);
}

} // namespace engine

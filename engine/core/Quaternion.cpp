#include "engine/core/Quaternion.h"

#include <numbers>

namespace engine {

namespace {

// Degrees into [0, 360).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

// The rotation whose matrix has the orthonormal columns right, up, forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        return Quaternion((u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s);
    }
    if (r.x >= u.y && r.x >= f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return Quaternion(0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s);
    }
    if (u.y >= f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return Quaternion((u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s);
    }
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return Quaternion((f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s);
}

} // namespace

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = Quaternion(-b.x, -b.y, -b.z, -b.w);
        cosine = -cosine;
    }
    float wa, wb;
    if (cosine > 0.9995f) {
        // Nearly parallel: sin(theta) vanishes, the linear blend is exact enough.
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(cosine);
        float sine = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sine;
        wb = std::sin(t * theta) / sine;
    }
    return Normalize(
        Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w));
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    float hx = x * Math::Deg2Rad * 0.5f, hy = y * Math::Deg2Rad * 0.5f, hz = z * Math::Deg2Rad * 0.5f;
    float sx = std::sin(hx), cx = std::cos(hx);
    float sy = std::sin(hy), cy = std::cos(hy);
    float sz = std::sin(hz), cz = std::cos(hz);
    // Ry * Rx * Rz expanded.
    return Quaternion(sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz,
                      cx * cy * cz + sx * sy * sz);
}

Vector3 Quaternion::EulerAngles() const {
    // Entries of the rotation matrix Ry * Rx * Rz, in double: m12 = -sin x,
    // (m02, m22) = cos x (sin y, cos y), (m10, m11) = cos x (sin z, cos z).
    double qx = x, qy = y, qz = z, qw = w;
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz), m01 = 2.0 * (qx * qy - qz * qw), m02 = 2.0 * (qx * qz + qy * qw);
    double m10 = 2.0 * (qx * qy + qz * qw), m11 = 1.0 - 2.0 * (qx * qx + qz * qz), m12 = 2.0 * (qy * qz - qx * qw);
    double m20 = 2.0 * (qx * qz - qy * qw), m21 = 2.0 * (qy * qz + qx * qw);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    double cosPitch = std::hypot(m10, m11);
    double pitch = std::atan2(-m12, cosPitch);
    // At pitch +-90 yaw and roll turn about the same axis: all of it goes to yaw.
    double yaw = cosPitch > 1e-6 ? std::atan2(m02, m22) : std::atan2(-m20, m00);
    // Roll is what remains once pitch and yaw are undone; near the poles this also absorbs
    // the poorly conditioned part of yaw, so the angles still rebuild the same rotation.
    double sp = std::sin(pitch), cp = std::cos(pitch), sy = std::sin(yaw), cy = std::cos(yaw);
    double roll = std::atan2(cp * m10 + sp * (sy * m00 + cy * m20), cp * m11 + sp * (sy * m01 + cy * m21));

    constexpr double toDegrees = 180.0 / std::numbers::pi;
    return Vector3(WrapDegrees(pitch * toDegrees), WrapDegrees(yaw * toDegrees), WrapDegrees(roll * toDegrees));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return identity;
    Vector3 r = Vector3::Cross(up, f);
    float rLength = r.Magnitude();
    if (rLength < 1e-6f) return FromToRotation(Vector3::forward, f); // up is parallel to forward
    r = r / rLength;
    return Normalize(FromBasis(r, Vector3::Cross(f, r), f));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return identity;
    float cosine = Vector3::Dot(a, b);
    if (cosine < -0.999999f) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    // Half-way quaternion: (a x b, 1 + a.b), normalised.
    Vector3 c = Vector3::Cross(a, b);
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + cosine));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float cosine = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return cosine > 1.0f - 1e-6f ? 0.0f : std::acos(cosine) * 2.0f * Math::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Math::Clamp01(t);
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t, wb = t * sign;
    return Normalize(Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Math::Clamp01(t)); }

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

std::string Quaternion::ToString() const {
    return "(" + Math::FormatFixed(x, 2) + ", " + Math::FormatFixed(y, 2) + ", " + Math::FormatFixed(z, 2) + ", " +
           Math::FormatFixed(w, 2) + ")";
}

} // namespace engine

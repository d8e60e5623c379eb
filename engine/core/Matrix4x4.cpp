/*
 * Builds a transform from its parts, inverts a general 4x4 matrix and multiplies two matrices, all
 * for column points, so in a product the right-hand matrix acts first.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

namespace engine {

// Expects a unit quaternion, since the terms are not normalised. Each of the first three columns
// is a rotated axis times its scale. For 90 degrees about z, zz and wz are both 0.5, so with scale
// 1 the first column is (0, 1, 0): x turns into y.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Starts as the identity, which supplies the bottom row 0 0 0 1 that is not written below.
    Matrix4x4 m;
    m.m00 = (1.0f - 2.0f * (yy + zz)) * s.x;
    m.m10 = 2.0f * (xy + wz) * s.x;
    m.m20 = 2.0f * (xz - wy) * s.x;
    m.m01 = 2.0f * (xy - wz) * s.y;
    m.m11 = (1.0f - 2.0f * (xx + zz)) * s.y;
    m.m21 = 2.0f * (yz + wx) * s.y;
    m.m02 = 2.0f * (xz + wy) * s.z;
    m.m12 = 2.0f * (yz - wx) * s.z;
    m.m22 = (1.0f - 2.0f * (xx + yy)) * s.z;
    m.m03 = t.x;
    m.m13 = t.y;
    m.m23 = t.z;
    return m;
}

// Laplace expansion by 2x2 minors of the top two rows (s) and the bottom two rows (c).
Matrix4x4 Matrix4x4::Inverse() const {
    // The six minors take the column pairs 01, 02, 03, 12, 13, 23 in that order; c0 to c5 use the
    // same order.
    float s0 = m00 * m11 - m01 * m10;
    float s1 = m00 * m12 - m02 * m10;
    float s2 = m00 * m13 - m03 * m10;
    float s3 = m01 * m12 - m02 * m11;
    float s4 = m01 * m13 - m03 * m11;
    float s5 = m02 * m13 - m03 * m12;
    float c0 = m20 * m31 - m21 * m30;
    float c1 = m20 * m32 - m22 * m30;
    float c2 = m20 * m33 - m23 * m30;
    float c3 = m21 * m32 - m22 * m31;
    float c4 = m21 * m33 - m23 * m31;
    float c5 = m22 * m33 - m23 * m32;
    // Each top minor meets the bottom minor of the two other columns, hence s0 with c5 and s1 with
    // c4.
    float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exact zero counts as singular, but tiny scales get there by underflow: 1e-16 on all
    // three axes would need 1e-48. NaN or infinity in the determinant also ends here.
    if (det == 0.0f || !std::isfinite(det)) return zero;
    float k = 1.0f / det;

    Matrix4x4 r;
    r.m00 = (m11 * c5 - m12 * c4 + m13 * c3) * k;
    r.m01 = (-m01 * c5 + m02 * c4 - m03 * c3) * k;
    r.m02 = (m31 * s5 - m32 * s4 + m33 * s3) * k;
    r.m03 = (-m21 * s5 + m22 * s4 - m23 * s3) * k;
    r.m10 = (-m10 * c5 + m12 * c2 - m13 * c1) * k;
    r.m11 = (m00 * c5 - m02 * c2 + m03 * c1) * k;
    r.m12 = (-m30 * s5 + m32 * s2 - m33 * s1) * k;
    r.m13 = (m20 * s5 - m22 * s2 + m23 * s1) * k;
    r.m20 = (m10 * c4 - m11 * c2 + m13 * c0) * k;
    r.m21 = (-m00 * c4 + m01 * c2 - m03 * c0) * k;
    r.m22 = (m30 * s4 - m31 * s2 + m33 * s0) * k;
    r.m23 = (-m20 * s4 + m21 * s2 - m23 * s0) * k;
    r.m30 = (-m10 * c3 + m11 * c1 - m12 * c0) * k;
    r.m31 = (m00 * c3 - m01 * c1 + m02 * c0) * k;
    r.m32 = (-m30 * s3 + m31 * s1 - m32 * s0) * k;
    r.m33 = (m20 * s3 - m21 * s1 + m22 * s0) * k;
    return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Column j of the product is a applied to column j of b. With b scaling by 2 and a moving x by
    // 1, x = 3 becomes 7.
    auto column = [&a](float x, float y, float z, float w) { return a * Vector4(x, y, z, w); };
    return Matrix4x4(column(b.m00, b.m10, b.m20, b.m30), column(b.m01, b.m11, b.m21, b.m31),
                     column(b.m02, b.m12, b.m22, b.m32), column(b.m03, b.m13, b.m23, b.m33));
}

} // namespace engine

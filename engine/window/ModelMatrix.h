#pragma once
// The matrices the window's renderers draw objects with.
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace engine::window {

inline bool Finite(const Matrix4x4& m) {
    const float* f = &m.m00;
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(f[i])) return false;
    return true;
}

// The exact local-to-world matrix (skew from non-uniform scales included).
inline Matrix4x4 ModelOf(const Transform& transform) {
    const Vector3 o = transform.TransformPoint(Vector3(0, 0, 0));
    const Vector3 x = transform.TransformPoint(Vector3(1, 0, 0)) - o;
    const Vector3 y = transform.TransformPoint(Vector3(0, 1, 0)) - o;
    const Vector3 z = transform.TransformPoint(Vector3(0, 0, 1)) - o;
    return Matrix4x4(Vector4(x.x, x.y, x.z, 0), Vector4(y.x, y.y, y.z, 0), Vector4(z.x, z.y, z.z, 0),
                     Vector4(o.x, o.y, o.z, 1));
}

} // namespace engine::window

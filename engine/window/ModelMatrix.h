#pragma once
// Checks of the matrices the window's renderers draw with: finite, and culling against the view.
#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"

#include <cmath>

namespace engine::window {

inline bool Finite(const Matrix4x4& m) {
    const float* f = &m.m00;
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(f[i])) return false;
    return true;
}

// Whether a box of model space lies wholly beyond one plane of the view.
inline bool OutsideView(const Matrix4x4& clip, const Bounds& box) {
    const Vector3 lo = box.Min(), hi = box.Max();
    int outside[6] = {};
    for (int i = 0; i < 8; ++i) {
        const Vector4 p = clip * Vector4((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z, 1);
        outside[0] += p.x < -p.w;
        outside[1] += p.x > p.w;
        outside[2] += p.y < -p.w;
        outside[3] += p.y > p.w;
        outside[4] += p.z < -p.w;
        outside[5] += p.z > p.w;
    }
    for (int n : outside)
        if (n == 8) return true;
    return false;
}

} // namespace engine::window

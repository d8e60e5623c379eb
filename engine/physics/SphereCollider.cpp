/*
 * Checks a sphere's new centre or radius before storing it, then reports the changed shape through
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionGeometry.h"

#include <cmath>

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    if (!CollisionGeometry::Finite(center)) {
        Log::Error("sphere collider of '" + Name() + "': centre refused, not finite");
        return;
    }
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    // NaN < 0 is false, so isfinite has to catch NaN; a radius of 0 is accepted.
    if (!std::isfinite(radius) || radius < 0) {
        Log::Error("sphere collider of '" + Name() + "': radius refused, it must be finite and not negative");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

} // namespace engine

/*
 * Both setters check first and store second, so a refused value leaves the old box and its shape
 * version as they were.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionGeometry.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    if (!CollisionGeometry::Finite(center)) {
        Log::Error("box collider of '" + Name() + "': centre refused, not finite");
        return;
    }
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    // NaN passes each < 0 test, so Finite has to catch it; zero is accepted.
    if (!CollisionGeometry::Finite(size) || size.x < 0 || size.y < 0 || size.z < 0) {
        Log::Error("box collider of '" + Name() + "': size refused, it must be finite and not negative");
        return;
    }
    size_ = size;
    ShapeChanged();
}

} // namespace engine

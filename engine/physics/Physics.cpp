/*
 * Checks and normalises query arguments before handing them to PhysicsWorld. Bad input is answered
 * in two ways: a cast reports no hit, while a nearness question with a radius that is not finite
 * answers near.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionGeometry.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// NaN fails maxDistance > 0, but infinity passes, so an unbounded cast is allowed. Length is
// tested after normalising, since that is the vector the casts pass on.
bool ValidCast(Vector3 origin, Vector3 direction, float maxDistance) {
    return CollisionGeometry::Finite(origin) && CollisionGeometry::Finite(direction) && maxDistance > 0 &&
           direction.Normalized().SqrMagnitude() > 0;
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask) {
    if (!ValidCast(origin, direction, maxDistance)) return std::nullopt;
    return PhysicsWorld::Raycast(origin, direction.Normalized(), maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                              uint32_t layerMask) {
    if (!ValidCast(origin, direction, maxDistance) || !std::isfinite(radius) || radius < 0) return std::nullopt;
    // A sphere of no size is a ray, so it takes the ray query.
    if (radius == 0) return PhysicsWorld::Raycast(origin, direction.Normalized(), maxDistance, layerMask);
    return PhysicsWorld::SphereCast(origin, radius, direction.Normalized(), maxDistance, layerMask);
}

bool Physics::SegmentsNear(std::span<const Vector3> points, float radius, uint32_t layerMask, std::span<bool> near) {
    // Every flag is set as well as the result; with no flags to set the answer is false.
    if (!std::isfinite(radius)) {
        std::fill(near.begin(), near.end(), true);
        return !near.empty();
    }
    // A negative radius counts as zero.
    return PhysicsWorld::SegmentsNear(points, std::max(radius, 0.0f), layerMask, near);
}

bool Physics::BoxNear(Vector3 lo, Vector3 hi, float radius, uint32_t layerMask) {
    if (!std::isfinite(radius)) return true;
    return PhysicsWorld::BoxNear(lo, hi, std::max(radius, 0.0f), layerMask);
}

bool Physics::BoxNearFaces(Vector3 lo, Vector3 hi, float radius, uint32_t layerMask) {
    if (!std::isfinite(radius)) return true;
    return PhysicsWorld::BoxNearFaces(lo, hi, std::max(radius, 0.0f), layerMask);
}

} // namespace engine

#pragma once
// The collision world behind the physics queries: the colliders that are active and enabled,
// in one Bullet collision world. Colliders enter and leave with OnEnable and OnDisable; before a
// query, the colliders whose transform or shape changed get their world pose and shape again.
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class Collider;

class PhysicsWorld {
public:
    static void Add(Collider* collider);
    static void Remove(Collider* collider);
    // The collider's own shape fields changed.
    static void MarkChanged(Collider* collider);

    // Direction of unit length, maxDistance > 0.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask);
    // Also radius > 0.
    static std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                uint32_t layerMask);

    // For each segment of the path, whether a collider of the mask may lie near it (see Physics).
    static bool SegmentsNear(std::span<const Vector3> points, float radius, uint32_t layerMask, std::span<bool> near);
    static bool BoxNear(Vector3 lo, Vector3 hi, float radius, uint32_t layerMask);
    static bool BoxNearFaces(Vector3 lo, Vector3 hi, float radius, uint32_t layerMask);

    // Engine start and shutdown: every collider leaves and the mesh shapes are dropped.
    static void Reset();
    // Colliders that take part in queries (enabled, with a usable shape).
    static int ColliderCount();

private:
    // The box queries: a mesh is near by its grid cells, or with faces by its triangles.
    static bool AnyBoxNear(Vector3 lo, Vector3 hi, float radius, uint32_t layerMask, bool faces);
};

} // namespace engine

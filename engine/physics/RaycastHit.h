#pragma once
// What a ray or sphere cast hit.
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
    // The contact on the collider's surface.
    Vector3 point;
    // The surface normal there (for a sphere cast on an edge or corner: from the contact toward
    // the sphere's centre).
    Vector3 normal;
    // Along the direction from the origin: to the point for a ray, to the sphere's centre at
    // contact for a sphere cast.
    float distance = 0;
    Ref<Collider> collider;
    Ref<Transform> transform;
    Ref<Object> gameObject;
};

} // namespace engine

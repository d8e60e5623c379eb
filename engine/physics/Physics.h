#pragma once
// Queries against the static colliders of the loaded scenes. A layer mask selects the
// colliders by their object's layer. Mesh triangles are hit on their front face only; a box or
// sphere that contains a ray's origin, or any collider the cast sphere already overlaps at its
// start, is not hit.
#include "engine/core/Vector3.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance along direction (normalised); none for a zero
    // direction, a non-finite origin or a distance that is not positive.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                             uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    // The first contact of a sphere swept from origin along direction over maxDistance.
    static std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                float maxDistance = Infinity,
                                                uint32_t layerMask = LayerMask::DefaultRaycastLayers);
};

} // namespace engine

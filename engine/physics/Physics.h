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
#include <span>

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
    // A quick test before casts along a path: near[i] tells whether a collider of the mask may
    // lie near the segment from points[i] to points[i + 1] (by its bounds, a mesh by the cells
    // its triangles fill and by the bounds and planes of those triangles, radius added for
    // sphere casts). False there means that no ray along
    // the segment, nor a sphere of at most that radius swept along it, can hit one; true may
    // still mean nothing is hit. The result tells whether any segment is near.
    static bool SegmentsNear(std::span<const Vector3> points, float radius, uint32_t layerMask, std::span<bool> near);
    // The same test for a whole path at once, from bounds of its points (lo to hi): false means
    // SegmentsNear marks no segment of any path inside them.
    static bool BoxNear(Vector3 lo, Vector3 hi, float radius, uint32_t layerMask);
    // The same test down to a mesh's triangles: whether one may lie near the box by its bounds
    // and its plane. Slower than BoxNear on a large box, finer on a small one; false means the
    // same as there.
    static bool BoxNearFaces(Vector3 lo, Vector3 hi, float radius, uint32_t layerMask);
};

} // namespace engine

#pragma once
// Exact tests of rays and swept spheres against boxes, spheres and triangles, used by the
// physics queries on the candidates Bullet finds.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <optional>

namespace engine::CollisionGeometry {

bool Finite(Vector3 v);

// Where a ray or a swept sphere first touches a shape: the distance along the (unit) direction,
// the point on the shape and the shape's normal there (on an edge or a corner: from the point
// toward the sphere's centre).
struct Contact {
    float distance = 0;
    Vector3 point;
    Vector3 normal;
};

// None when the ray misses, when the origin lies inside, or when the contact lies beyond
// maxDistance. A ray starting on the surface and pointing in touches at distance 0.
std::optional<Contact> RaySphere(Vector3 origin, Vector3 direction, float maxDistance, Vector3 centre, float radius);
// The box: its centre, rotation and half extents.
std::optional<Contact> RayBox(Vector3 origin, Vector3 direction, float maxDistance, Vector3 centre, Quaternion rotation,
                              Vector3 halfExtents);

// A sphere swept from origin. The triangle is solid on the side of its unit normal only: a
// contact from behind its plane is none. Assumes the sphere does not overlap at its start.
std::optional<Contact> SweepSphereTriangle(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                           Vector3 a, Vector3 b, Vector3 c, Vector3 normal);
std::optional<Contact> SweepSphereBox(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                      Vector3 centre, Quaternion rotation, Vector3 halfExtents);

// The point of the triangle nearest to p.
Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);
// Whether the sphere overlaps the triangle or the box (touching counts as apart).
bool SphereOverlapsTriangle(Vector3 centre, float radius, Vector3 a, Vector3 b, Vector3 c);
bool SphereOverlapsBox(Vector3 centre, float radius, Vector3 boxCentre, Quaternion rotation, Vector3 halfExtents);

} // namespace engine::CollisionGeometry

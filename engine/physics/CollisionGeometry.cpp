/*
 * Answers where a ray or a moving sphere first touches a shape, and whether a resting sphere
 * overlaps one, with pure functions that share no state. A sphere swept against a box becomes
 * sweeps against twelve triangles, and each triangle is tried as a face, then as three edges and
 * three corners, with KeepNearer holding the earliest touch. Box tests first carry the query into
 * the box's own frame, where its sides line up with the axes. The overlap tests instead compare
 * the squared distance to the nearest point with the squared radius.
 */
#include "engine/physics/CollisionGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::CollisionGeometry {

namespace {

// On equal distances the earlier candidate stays, so the order of the calls settles ties.
void KeepNearer(std::optional<Contact>& best, const std::optional<Contact>& candidate) {
    if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
}

// The sphere touching the edge e0-e1 from outside: the ray against the edge's cylinder, with
// the contact within the segment (its ends are the corners' business).
std::optional<Contact> SweepSphereEdge(Vector3 origin, Vector3 direction, float radius, float maxDistance, Vector3 e0,
                                       Vector3 e1) {
    const Vector3 u = e1 - e0;
    const float length2 = Vector3::Dot(u, u);
    if (length2 <= 0) return std::nullopt;
    const Vector3 w = origin - e0;
    // Removing the part along the edge from both the direction and the start offset leaves a
    // circle problem in the plane across the edge. Dividing by length2 spares normalising u, and
    // is why an edge of no length left above.
    const Vector3 across = direction - u * (Vector3::Dot(direction, u) / length2);
    const Vector3 offset = w - u * (Vector3::Dot(w, u) / length2);
    const float a = Vector3::Dot(across, across), b = Vector3::Dot(across, offset);
    const float c = Vector3::Dot(offset, offset) - radius * radius;
    if (a <= 1e-12f || c < 0 || b >= 0) return std::nullopt;  // along the edge, inside, or moving away
    const float disc = b * b - a * c;
    if (disc < 0) return std::nullopt;
    // The smaller root of a*t*t + 2*b*t + c is the first touch. Starting 5 away with radius 1 and
    // heading straight in: a = 1, b = -5, c = 24, disc = 1, so t = 4.
    const float t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > maxDistance) return std::nullopt;
    const Vector3 centre = origin + direction * t;
    const float s = Vector3::Dot(centre - e0, u) / length2;
    if (s < 0 || s > 1) return std::nullopt;
    const Vector3 point = e0 + u * s;
    return Contact{t, point, (centre - point).Normalized()};
}

// A sphere reaching a point is the same as its centre reaching a sphere of that radius around the
// point. The contact is then p itself, while the normal still runs from p to the centre.
std::optional<Contact> SweepSpherePoint(Vector3 origin, Vector3 direction, float radius, float maxDistance, Vector3 p) {
    auto hit = RaySphere(origin, direction, maxDistance, p, radius);
    if (!hit) return std::nullopt;
    return Contact{hit->distance, p, hit->normal};
}

// Whether p, in the triangle's plane, lies inside it (either winding).
bool InsideTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 n = Vector3::Cross(b - a, c - a);
    // Each product tells on which side of one edge p lies, measured against a normal built from
    // the same winding, so reversing the corners changes nothing. A triangle without area gives
    // zero for all three, which would pass; the last test on n turns it away.
    const float u = Vector3::Dot(Vector3::Cross(b - a, p - a), n), v = Vector3::Dot(Vector3::Cross(c - b, p - b), n),
                w = Vector3::Dot(Vector3::Cross(a - c, p - c), n);
    return u >= 0 && v >= 0 && w >= 0 && Vector3::Dot(n, n) > 0;
}

} // namespace

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::optional<Contact> RaySphere(Vector3 origin, Vector3 direction, float maxDistance, Vector3 centre, float radius) {
    const Vector3 m = origin - centre;
    const float c = Vector3::Dot(m, m) - radius * radius;
    if (c < 0) return std::nullopt;  // inside
    const float b = Vector3::Dot(m, direction);
    if (b > 0) return std::nullopt;  // outside and pointing away
    // The quadratic has no leading coefficient because direction is of unit length; any other
    // length would give wrong distances.
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    // Rounding could push a touch at the very start slightly below zero.
    const float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return std::nullopt;
    const Vector3 point = origin + direction * t;
    return Contact{t, point, (point - centre).Normalized()};
}

std::optional<Contact> RayBox(Vector3 origin, Vector3 direction, float maxDistance, Vector3 centre, Quaternion rotation,
                              Vector3 halfExtents) {
    const Quaternion inverse = Quaternion::Inverse(rotation);
    // Rotation keeps lengths, so a distance found in the box's frame holds in the world too.
    const Vector3 o = inverse * (origin - centre);
    const Vector3 d = inverse * direction;
    const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z}, ha[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it is either between them all
        // the way or misses. Dividing by zero here could also yield NaN for an origin on a face.
        if (da[i] == 0) {
            if (oa[i] < -ha[i] || oa[i] > ha[i]) return std::nullopt;
            continue;
        }
        float t1 = (-ha[i] - oa[i]) / da[i], t2 = (ha[i] - oa[i]) / da[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            // The face met first has its outward normal against the ray.
            enterSign = da[i] > 0 ? -1.0f : 1.0f;
        }
        leave = std::min(leave, t2);
    }
    // The ray is inside the box between the latest entry and the earliest exit. From x = -5 toward
    // +x with half extent 1, the x faces give 4 and 6, so it enters at 4. A negative entry means
    // that the origin is inside or the box is behind. The axis stays -1 for a zero direction.
    if (enterAxis < 0 || enter > leave || enter < 0 || enter > maxDistance) return std::nullopt;
    Vector3 local;
    (enterAxis == 0 ? local.x : enterAxis == 1 ? local.y : local.z) = enterSign;
    return Contact{enter, origin + direction * enter, rotation * local};
}

std::optional<Contact> SweepSphereTriangle(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                           Vector3 a, Vector3 b, Vector3 c, Vector3 normal) {
    // The face first: a touch inside it comes before any touch of its edges.
    const float facing = Vector3::Dot(normal, direction);
    if (facing < 0) {
        // Solves for the centre being one radius above the plane: at height 5 with radius 1 and
        // facing -1, t = (1 - 5) / -1 = 4. A negative t means the centre starts nearer the plane
        // than that, or behind it, and the edges and corners decide.
        const float t = (radius - Vector3::Dot(normal, origin - a)) / facing;
        if (t >= 0 && t <= maxDistance) {
            const Vector3 point = origin + direction * t - normal * radius;
            if (InsideTriangle(point, a, b, c)) return Contact{t, point, normal};
        }
    }
    // Edges miss touches beyond their ends and corners fill those gaps, so all six are needed.
    std::optional<Contact> best;
    KeepNearer(best, SweepSphereEdge(origin, direction, radius, maxDistance, a, b));
    KeepNearer(best, SweepSphereEdge(origin, direction, radius, maxDistance, b, c));
    KeepNearer(best, SweepSphereEdge(origin, direction, radius, maxDistance, c, a));
    KeepNearer(best, SweepSpherePoint(origin, direction, radius, maxDistance, a));
    KeepNearer(best, SweepSpherePoint(origin, direction, radius, maxDistance, b));
    KeepNearer(best, SweepSpherePoint(origin, direction, radius, maxDistance, c));
    // The back of the triangle is not solid.
    if (best && Vector3::Dot(normal, origin + direction * best->distance - a) <= 0) return std::nullopt;
    return best;
}

std::optional<Contact> SweepSphereBox(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                      Vector3 centre, Quaternion rotation, Vector3 halfExtents) {
    const Quaternion inverse = Quaternion::Inverse(rotation);
    const Vector3 o = inverse * (origin - centre), d = inverse * direction;
    std::optional<Contact> best;
    // Each face as two triangles of the local box.
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            auto corner = [&](float u, float v) {
                std::array<float, 3> p{};
                const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
                // The other two axes follow in cyclic order. For axis 1, sign 1, u = -1, v = 1 and
                // half extents (1, 2, 3) the corner is (1, 2, -3).
                p[static_cast<size_t>(axis)] = sign * h[axis];
                p[static_cast<size_t>((axis + 1) % 3)] = u * h[(axis + 1) % 3];
                p[static_cast<size_t>((axis + 2) % 3)] = v * h[(axis + 2) % 3];
                return Vector3(p[0], p[1], p[2]);
            };
            Vector3 n;
            (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = sign;
            const Vector3 c00 = corner(-1, -1), c01 = corner(-1, 1), c11 = corner(1, 1), c10 = corner(1, -1);
            KeepNearer(best, SweepSphereTriangle(o, d, radius, maxDistance, c00, c01, c11, n));
            KeepNearer(best, SweepSphereTriangle(o, d, radius, maxDistance, c00, c11, c10, n));
        }
    }
    if (!best) return std::nullopt;
    // The point needs rotation and offset, the normal rotation alone.
    return Contact{best->distance, centre + rotation * best->point, rotation * best->normal};
}

Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    // Voronoi regions of the corners, then of the edges, then the face.
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // The divisor d1 - d3 equals the squared length of ab. With a = (0,0,0), b = (4,0,0), c =
    // (0,4,0) and p = (1,-1,0), d1 = 4 and d3 = -12 give 4 / 16, hence (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Here p projects into the face, and va, vb, vc weigh the corners. For the same triangle and p
    // = (1,1,5) they are 128, 64 and 64, giving (1,1,0).
    const float sum = va + vb + vc;
    if (!(sum > 0)) return a;  // degenerate
    return a + ab * (vb / sum) + ac * (vc / sum);
}

bool SphereOverlapsTriangle(Vector3 centre, float radius, Vector3 a, Vector3 b, Vector3 c) {
    return (ClosestPointOnTriangle(centre, a, b, c) - centre).SqrMagnitude() < radius * radius;
}

bool SphereOverlapsBox(Vector3 centre, float radius, Vector3 boxCentre, Quaternion rotation, Vector3 halfExtents) {
    const Vector3 local = Quaternion::Inverse(rotation) * (centre - boxCentre);
    // Clamping to the box gives its nearest point, or the centre itself when inside. std::clamp
    // requires half extents that are not negative.
    const Vector3 clamped(std::clamp(local.x, -halfExtents.x, halfExtents.x),
                          std::clamp(local.y, -halfExtents.y, halfExtents.y),
                          std::clamp(local.z, -halfExtents.z, halfExtents.z));
    return (clamped - local).SqrMagnitude() < radius * radius;
}

} // namespace engine::CollisionGeometry

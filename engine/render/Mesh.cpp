/*
 * Validates and stores triangle meshes and works out face normals from them. SetData runs every
 * check on its arguments before it touches a member, so a refused call leaves the data, the bounds
 * and both counters as they were. An accepted call replaces vertices, triangles and bounds
 * together, then raises the mesh's own version and the edit count shared by all meshes.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

namespace {

uint64_t edits = 0;

} // namespace

uint64_t Mesh::EditCount() { return edits; }

bool Mesh::SetData(std::vector<Vector3> vertices, std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error(Format("mesh '{0}': {1} triangle indices is not a multiple of 3", Name(), triangles.size()));
        return false;
    }
    // With no vertices even index 0 fails (0 >= 0), so an empty vertex list passes only with an
    // empty index list.
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            Log::Error(Format("mesh '{0}': triangle index {1} outside {2} vertices", Name(), index, vertices.size()));
            return false;
        }
    }
    if (!vertices.empty()) {
        Vector3 lo = vertices[0], hi = vertices[0];
        for (const Vector3& v : vertices) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
                Log::Error(Format("mesh '{0}': a vertex is not finite", Name()));
                return false;
            }
            lo = Vector3(std::fmin(lo.x, v.x), std::fmin(lo.y, v.y), std::fmin(lo.z, v.z));
            hi = Vector3(std::fmax(hi.x, v.x), std::fmax(hi.y, v.y), std::fmax(hi.z, v.z));
        }
        // Every size derived from the mesh (its bounds, a collider's grid) comes from its extent.
        const Vector3 extent = hi - lo;
        // Finite coordinates can still be too far apart: -3e38 and 3e38 each fit a float, but
        // their difference of 6e38 becomes infinity.
        if (!std::isfinite(extent.x) || !std::isfinite(extent.y) || !std::isfinite(extent.z)) {
            Log::Error(Format("mesh '{0}': the vertices spread wider than a float holds", Name()));
            return false;
        }
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    bounds_ = Bounds();
    // The box starts at a vertex, so it covers the vertices and nothing else; an empty mesh keeps
    // the default box.
    if (!vertices_.empty()) {
        bounds_.SetMinMax(vertices_[0], vertices_[0]);
        for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
    }
    ++version_;
    ++edits;
    return true;
}

Vector3 Mesh::TriangleNormal(int i) const {
    // Triangle 2 uses index entries 6, 7 and 8; i must be 0 to TriangleCount() - 1.
    const size_t base = static_cast<size_t>(i) * 3;
    const Vector3 a = vertices_[static_cast<size_t>(triangles_[base])];
    const Vector3 b = vertices_[static_cast<size_t>(triangles_[base + 1])];
    const Vector3 c = vertices_[static_cast<size_t>(triangles_[base + 2])];
    return Vector3::Cross(b - a, c - a).Normalized();
}

} // namespace engine

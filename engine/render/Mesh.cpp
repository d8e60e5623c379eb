#include "engine/render/Mesh.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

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
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            Log::Error(Format("mesh '{0}': triangle index {1} outside {2} vertices", Name(), index, vertices.size()));
            return false;
        }
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    bounds_ = Bounds();
    if (!vertices_.empty()) {
        bounds_.SetMinMax(vertices_[0], vertices_[0]);
        for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
    }
    ++version_;
    ++edits;
    return true;
}

Vector3 Mesh::TriangleNormal(int i) const {
    const size_t base = static_cast<size_t>(i) * 3;
    const Vector3 a = vertices_[static_cast<size_t>(triangles_[base])];
    const Vector3 b = vertices_[static_cast<size_t>(triangles_[base + 1])];
    const Vector3 c = vertices_[static_cast<size_t>(triangles_[base + 2])];
    return Vector3::Cross(b - a, c - a).Normalized();
}

} // namespace engine

#pragma once
// Triangle meshes: vertices and index triples. Renderers draw them (headless: recorded) and
// mesh colliders test against them. A triangle's front face is the one its vertices wind
// clockwise around, seen from the front (left-handed frame).
#include "engine/core/Asset.h"
#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Mesh : public Asset {
public:
    explicit Mesh(std::string name = "Mesh") : Asset(std::move(name)) {}
    std::string TypeName() const override { return "Mesh"; }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // False (and an error line) when an index is out of range, the count is not a multiple of
    // three, a vertex is not finite or the vertices spread wider than a float holds; the mesh
    // keeps its previous data.
    bool SetData(std::vector<Vector3> vertices, std::vector<int> triangles);
    int TriangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    // Face normal of triangle i (unit; zero for a degenerate triangle).
    Vector3 TriangleNormal(int i) const;
    Bounds bounds() const { return bounds_; }
    // Changes with every SetData, so a collider can rebuild what it derived.
    int Version() const { return version_; }
    // Counts every SetData of any mesh.
    static uint64_t EditCount();

    // Mesh space to the space of each bone of a skinned renderer drawing it, in the rest pose
    // (empty: none given). Renderers read from object data give theirs when their bones are bound.
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> poses) { bindposes_ = std::move(poses); }

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    Bounds bounds_;
    int version_ = 0;
    std::vector<Matrix4x4> bindposes_;
};

} // namespace engine

#pragma once
// GL vertex buffers of the engine's meshes: uploaded on first use with flat normals (vertices
// unshared per face), texture coordinates projected over the mesh bounds and, for a mesh with
// bind poses, each vertex's nearest bone at rest; uploaded again only when the mesh's version
// (or its bind poses) change, and deleted once the mesh is gone.
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::window {

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    struct Entry {
        Ref<Asset> mesh;
        int version = -1;
        size_t poses = 0;
        unsigned vao = 0;
        unsigned vbo = 0;
        int vertexCount = 0;  // 0: nothing to draw
    };
    // The buffers of a mesh (uploaded when new or changed); an empty mesh has no buffer.
    const Entry& Get(const Mesh& mesh);

    void Collect();
    int Buffers() const { return buffers_; }
    uint64_t Uploads() const { return uploads_; }

    // Floats per vertex: position, normal, texture coordinate, bone.
    static constexpr int kStride = 9;
    // Bones a vertex may follow.
    static constexpr int kMaxBones = 16;
    // The vertices of a mesh as drawn (exposed for tests).
    static void BuildVertices(const Mesh& mesh, std::vector<float>& out);
    // The attribute layout of those vertices on the bound vertex array and buffer.
    static void SetVertexLayout();

private:
    void Release(Entry& entry);

    std::unordered_map<int, Entry> entries_;
    std::vector<float> scratch_;
    int buffers_ = 0;
    uint64_t uploads_ = 0;
};

} // namespace engine::window

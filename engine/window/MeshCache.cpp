/*
 * Turns meshes into flat-shaded GL vertex buffers and keeps them per mesh instance until the mesh
 * is gone. A request either returns the stored entry or rebuilds the vertices in a shared scratch
 * vector and uploads them into the entry's buffer. Buffers are freed when a mesh becomes empty,
 * when a collection finds its reference dead, and on destruction, so these calls need the GL
 * context current.
 */
#include "engine/window/MeshCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace engine::window {
namespace {

// An axis without extent gives 0 instead of a division by zero; otherwise value 3 with low 1 and
// size 4 gives 0.5.
float Span(float value, float low, float size) { return size > 1e-6f ? (value - low) / size : 0.0f; }

} // namespace

MeshCache::~MeshCache() {
    for (auto& [id, entry] : entries_) Release(entry);
}

// The zeroed names make the next Get that finds triangles create new objects.
void MeshCache::Release(Entry& entry) {
    if (entry.vbo) {
        glDeleteBuffers(1, &entry.vbo);
        --buffers_;
    }
    if (entry.vao) glDeleteVertexArrays(1, &entry.vao);
    entry.vbo = entry.vao = 0;
    entry.vertexCount = 0;
}

void MeshCache::BuildVertices(const Mesh& mesh, std::vector<float>& out) {
    out.clear();
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<int>& triangles = mesh.triangles();
    const Vector3 low = mesh.bounds().Min();
    const Vector3 size = mesh.bounds().Size();
    // Where each bone rests, in mesh space.
    Vector3 rest[kMaxBones];
    const int bones = static_cast<int>(std::min<size_t>(mesh.bindposes().size(), kMaxBones));
    // A bind pose takes mesh space to bone space, so its inverse applied to the origin gives the
    // bone's place in the mesh.
    for (int b = 0; b < bones; ++b) rest[b] = mesh.bindposes()[static_cast<size_t>(b)].Inverse().MultiplyPoint3x4(Vector3());
    out.reserve(triangles.size() * kStride);
    for (int t = 0; t < mesh.TriangleCount(); ++t) {
        const Vector3 n = mesh.TriangleNormal(t);
        const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        for (int k = 0; k < 3; ++k) {
            const Vector3 v = vertices[static_cast<size_t>(triangles[static_cast<size_t>(t) * 3 + k])];
            // Box projection: the face's dominant axis picks the plane its coordinates come from.
            float u, w;
            // Ties go to y first, then to x; a face with normal (0, 1, 0) takes its coordinates
            // from x and z.
            if (ay >= ax && ay >= az) {
                u = Span(v.x, low.x, size.x);
                w = Span(v.z, low.z, size.z);
            } else if (ax >= az) {
                u = Span(v.z, low.z, size.z);
                w = Span(v.y, low.y, size.y);
            } else {
                u = Span(v.x, low.x, size.x);
                w = Span(v.y, low.y, size.y);
            }
            int bone = 0;
            // A later bone must be strictly nearer to win, so ties keep the lower index, and with
            // no or one bind pose the answer stays 0.
            for (int b = 1; b < bones; ++b)
                if ((v - rest[b]).SqrMagnitude() < (v - rest[bone]).SqrMagnitude()) bone = b;
            const float vertex[kStride] = {v.x, v.y, v.z, n.x, n.y, n.z, u, w, static_cast<float>(bone)};
            out.insert(out.end(), vertex, vertex + kStride);
        }
    }
}

const MeshCache::Entry& MeshCache::Get(const Mesh& mesh) {
    Entry& entry = entries_[mesh.InstanceId()];
    if (entry.version == mesh.Version() && entry.poses == mesh.bindposes().size() && entry.mesh) return entry;
    entry.mesh = Ref<Asset>(const_cast<Mesh*>(&mesh));
    entry.version = mesh.Version();
    entry.poses = mesh.bindposes().size();
    BuildVertices(mesh, scratch_);
    const int count = static_cast<int>(scratch_.size() / kStride);
    // The version is already recorded above, so an unchanged empty mesh is not rebuilt at the next
    // request.
    if (count == 0) {
        Release(entry);
        return entry;
    }
    if (!entry.vao) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vbo);
        ++buffers_;
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
        // The attribute pointers capture the buffer bound at this moment; later uploads refill the
        // same buffer name, so the vertex array stays valid.
        SetVertexLayout();
        glBindVertexArray(0);
    }
    glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    entry.vertexCount = count;
    ++uploads_;
    return entry;
}

void MeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh) {
            ++it;
            continue;
        }
        Release(it->second);
        it = entries_.erase(it);
    }
}

void MeshCache::SetVertexLayout() {
    // 9 floats make 36 bytes a vertex, with the attributes at bytes 0, 12, 24 and 32; the
    // locations must match the scene vertex shader's inputs.
    const GLsizei stride = kStride * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
}

} // namespace engine::window

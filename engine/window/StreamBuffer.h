#pragma once
// Vertices written anew each frame, appended to one GL buffer without waiting for the draws
// already queued from it. When the rest of the buffer cannot take a batch its storage is
// orphaned (the driver keeps the old storage for the queued draws) and writing starts over at
// the beginning, in a larger buffer when the batch alone does not fit.
#include <cstddef>
#include <cstdint>

namespace engine::window {

class StreamBuffer {
public:
    // `stride`: bytes a vertex; `layout` sets the attributes on the bound vertex array and buffer.
    StreamBuffer(size_t stride, size_t initialVertices, void (*layout)());
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Copies `count` vertices in and returns the index of the first one, for a draw with Vao()
    // bound; -1 for no vertices. Leaves the buffer bound to GL_ARRAY_BUFFER.
    int Append(const void* vertices, int count);
    unsigned Vao() const { return vao_; }
    size_t CapacityBytes() const { return capacity_; }
    // Times the storage was orphaned or grown.
    uint64_t Orphans() const { return orphans_; }

private:
    size_t stride_;
    size_t capacity_;
    size_t used_ = 0;  // bytes, a whole number of vertices
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    uint64_t orphans_ = 0;
};

} // namespace engine::window

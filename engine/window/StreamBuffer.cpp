/*
 * Suballocates vertex batches from one streaming buffer through a byte cursor, used_. Append
 * writes at the cursor and moves it on; the index it returns must be added to the first vertex of
 * draws made with this vertex array.
 */
#include "engine/window/StreamBuffer.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

namespace engine::window {

StreamBuffer::StreamBuffer(size_t stride, size_t initialVertices, void (*layout)())
    : stride_(std::max<size_t>(stride, 1)), capacity_(std::max<size_t>(initialVertices, 1) * stride_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    // Runs while both objects are bound: the vertex array records the buffer bound at the moment
    // each attribute pointer is set.
    layout();
    glBindVertexArray(0);
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

int StreamBuffer::Append(const void* vertices, int count) {
    if (count <= 0 || !vertices) return -1;
    const size_t bytes = static_cast<size_t>(count) * stride_;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (used_ + bytes > capacity_) {
        // Capacity 1000 and a batch of 1500 give max(2000, 3000) = 3000; a batch of 400 that
        // merely missed the end keeps 1000.
        if (bytes > capacity_) capacity_ = std::max(capacity_ * 2, bytes * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
        used_ = 0;
        ++orphans_;
    }
    // Unsynchronised: the range was not written since the storage was made, so no queued draw reads it.
    void* at = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(used_), static_cast<GLsizeiptr>(bytes),
                                GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (at) {
        std::memcpy(at, vertices, bytes);
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        Log::ErrorOnce("window: a vertex buffer cannot be mapped; its vertices are copied in");
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(used_), static_cast<GLsizeiptr>(bytes), vertices);
    }
    // Divides exactly, since used_ starts at 0 and grows by whole vertices.
    const int first = static_cast<int>(used_ / stride_);
    used_ += bytes;
    return first;
}

} // namespace engine::window

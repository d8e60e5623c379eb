#include "engine/window/StreamBuffer.h"

#include "engine/window/GlProgram.h"
#include "engine/window/tests/GlFixture.h"

#include <epoxy/gl.h>

#include <array>
#include <vector>

namespace engine::window {
namespace {

// A vertex of the test's own: a position in clip space and a colour.
struct Vertex {
    float x, y;
    float r, g, b;
};

void Layout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(2 * sizeof(float)));
}

// Two triangles over x0..x1 (clip space), full height.
std::array<Vertex, 6> Quad(float x0, float x1, float r, float g, float b) {
    return {{{x0, -1, r, g, b}, {x1, -1, r, g, b}, {x1, 1, r, g, b}, {x0, -1, r, g, b}, {x1, 1, r, g, b}, {x0, 1, r, g, b}}};
}

std::vector<Vertex> Read(const StreamBuffer& stream, int first, int count) {
    std::vector<Vertex> out(static_cast<size_t>(count));
    glBindVertexArray(stream.Vao());
    GLint buffer = 0;
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<unsigned>(buffer));
    glGetBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex)),
                       static_cast<GLsizeiptr>(out.size() * sizeof(Vertex)), out.data());
    glBindVertexArray(0);
    return out;
}

using StreamBufferTest = GlFixture;

TEST_F(StreamBufferTest, BatchesFollowEachOtherUntilOneDoesNotFitThenStartOverInFreshStorage) {
    struct Step {
        int count;
        int first;       // where it lands
        uint64_t orphans;  // after it
    };
    // Room for 8 vertices at first.
    const Step steps[] = {
        {3, 0, 0},   // at the start
        {4, 3, 0},   // right after
        {1, 7, 0},   // fills it
        {2, 0, 1},   // no room left: fresh storage
        {0, -1, 1},  // nothing: nowhere
        {20, 0, 2},  // larger than the whole buffer: grown
        {5, 20, 2},  // the grown buffer has room after it
    };
    StreamBuffer stream(sizeof(Vertex), 8, &Layout);
    float tag = 0;
    for (const Step& step : steps) {
        std::vector<Vertex> batch(static_cast<size_t>(step.count));
        for (Vertex& v : batch) v = {tag++, 0, 0, 0, 0};
        const int first = stream.Append(batch.data(), step.count);
        EXPECT_EQ(first, step.first) << step.count << " vertices";
        EXPECT_EQ(stream.Orphans(), step.orphans) << step.count << " vertices";
        if (first < 0) continue;
        const std::vector<Vertex> stored = Read(stream, first, step.count);
        for (size_t i = 0; i < batch.size(); ++i) EXPECT_EQ(stored[i].x, batch[i].x) << "vertex " << i;
    }
    EXPECT_GE(stream.CapacityBytes(), 25 * sizeof(Vertex));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(StreamBufferTest, DrawsQueuedBeforeTheStorageIsOrphanedKeepTheirVertices) {
    Framebuffer target;
    ASSERT_TRUE(target.Resize(8, 4));
    const unsigned program = BuildProgram("stream test",
                                          "#version 330 core\n"
                                          "layout(location = 0) in vec2 p;\nlayout(location = 1) in vec3 c;\n"
                                          "out vec3 v;\nvoid main() { v = c; gl_Position = vec4(p, 0.0, 1.0); }\n",
                                          "#version 330 core\nin vec3 v;\nout vec4 o;\nvoid main() { o = vec4(v, 1.0); }\n");
    target.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    // Room for one quad: the second starts over in fresh storage while the first is still queued.
    StreamBuffer stream(sizeof(Vertex), 6, &Layout);
    const std::array<Vertex, 6> red = Quad(-1, 0, 1, 0, 0), green = Quad(0, 1, 0, 1, 0);
    const int first = stream.Append(red.data(), 6);
    glBindVertexArray(stream.Vao());
    glDrawArrays(GL_TRIANGLES, first, 6);
    const int second = stream.Append(green.data(), 6);
    glBindVertexArray(stream.Vao());
    glDrawArrays(GL_TRIANGLES, second, 6);
    EXPECT_EQ(stream.Orphans(), 1u);
    glBindVertexArray(0);
    glUseProgram(0);
    const std::vector<uint8_t> pixels = target.ReadPixels();
    EXPECT_EQ(PixelAt(pixels, 8, 1, 2), 0xFF0000FFu) << "the first quad, drawn from the old storage";
    EXPECT_EQ(PixelAt(pixels, 8, 6, 2), 0x00FF00FFu);
    glDeleteProgram(program);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
} // namespace engine::window

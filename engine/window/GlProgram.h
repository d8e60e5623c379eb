#pragma once
// A GL program from a vertex and a fragment shader's source; what does not compile or link is
// one error line naming the program (`what`) with GL's own message.
#include <cstdint>

namespace engine::window {

unsigned BuildProgram(const char* what, const char* vertexSource, const char* fragmentSource);

// A vertex with a position, texture coordinates and a colour, as the UI and 3D texts draw them.
struct TexturedVertex {
    float x, y, z;
    float u, v;
    uint8_t r, g, b, a;
};
// Sets the attributes of TexturedVertex on the bound vertex array and buffer.
void SetTexturedVertexLayout();
// The program drawing TexturedVertex: texture unit 0 times the vertex colour, through the
// returned program's "mvp" uniform.
unsigned BuildTexturedProgram(const char* what);

} // namespace engine::window

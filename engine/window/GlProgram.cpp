/*
 * Compiles and links GL programs and holds the one shader pair that draws textured, coloured
 * vertices. The attribute locations 0, 1 and 2 written in that vertex shader are the ones the
 * layout function sets, so the two must change together. The textured program is built through the
 * general builder and then has its sampler fixed to unit 0.
 */
#include "engine/window/GlProgram.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

namespace engine::window {
namespace {

// The shader name is returned even when compilation failed, after GL's message has been logged
// under the caller's label.
unsigned Compile(const char* what, GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log::Error(std::string(what) + ": shader does not compile: " + text);
    }
    return shader;
}

const char* const kTexturedVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 mvp;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = mvp * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
}
)";

const char* const kTexturedFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D image;
out vec4 outColor;
void main() { outColor = texture(image, vUv) * vColor; }
)";

} // namespace

// The attributes take their data from the buffer bound at the time of the call. A vertex is 24
// bytes: position at offset 0, texture coordinates at 12, colour at 20.
void SetTexturedVertexLayout() {
    using Vertex = TexturedVertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
}

unsigned BuildTexturedProgram(const char* what) {
    const unsigned program = BuildProgram(what, kTexturedVertexShader, kTexturedFragmentShader);
    glUseProgram(program);
    // A uniform is set on the program in use, hence the switch around it; afterwards no program is
    // current.
    glUniform1i(glGetUniformLocation(program, "image"), 0);
    glUseProgram(0);
    return program;
}

unsigned BuildProgram(const char* what, const char* vertexSource, const char* fragmentSource) {
    const unsigned vs = Compile(what, GL_VERTEX_SHADER, vertexSource);
    const unsigned fs = Compile(what, GL_FRAGMENT_SHADER, fragmentSource);
    const unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // While attached, the shaders are only marked for deletion; GL frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        Log::Error(std::string(what) + ": shader program does not link: " + text);
    }
    return program;
}

} // namespace engine::window

#include "engine/window/GlProgram.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#include <string>

namespace engine::window {
namespace {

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

} // namespace

unsigned BuildProgram(const char* what, const char* vertexSource, const char* fragmentSource) {
    const unsigned vs = Compile(what, GL_VERTEX_SHADER, vertexSource);
    const unsigned fs = Compile(what, GL_FRAGMENT_SHADER, fragmentSource);
    const unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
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

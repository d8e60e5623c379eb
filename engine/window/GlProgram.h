#pragma once
// A GL program from a vertex and a fragment shader's source; what does not compile or link is
// one error line naming the program (`what`) with GL's own message.
namespace engine::window {

unsigned BuildProgram(const char* what, const char* vertexSource, const char* fragmentSource);

} // namespace engine::window

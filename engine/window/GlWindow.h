#pragma once
// An SDL window with an OpenGL 3.3 core context, current on the calling thread. Hidden windows
// serve tests and off-screen drawing.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine::window {

struct WindowOptions {
    std::string title = "orv3";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool resizable = true;
    bool vsync = true;
};

class GlWindow {
public:
    // Null, with the reason in `error`, when there is no display or no GL 3.3 core context.
    static std::unique_ptr<GlWindow> Open(const WindowOptions& options, std::string* error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Sdl() const { return window_; }
    // The drawable size in pixels (HiDPI: may exceed the window size).
    int DrawableWidth() const;
    int DrawableHeight() const;
    void Swap();
    // GL_VERSION and GL_RENDERER, for the log.
    std::string Describe() const;

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine::window

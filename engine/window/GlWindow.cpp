/*
 * Opens an SDL window with an OpenGL 3.3 core context and presents its frames. Opening goes step
 * by step from the video subsystem through the GL library, window and context to a version check,
 * and each failure returns null with the reason when the caller passed a string for it. The
 * context is current on the opening thread afterwards, which the vsync setting and the description
 * rely on.
 */
#include "engine/window/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine::window {

std::unique_ptr<GlWindow> GlWindow::Open(const WindowOptions& options, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing: a window meant to be seen
    // needs a real one.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The name can be null, which std::string must not be given.
    const std::string name = driver ? driver : "";
    if (!options.hidden && (name == "offscreen" || name == "dummy")) {
        if (error) *error = "no display: only SDL's " + name + " video driver is available";
        return nullptr;
    }
    // The GL library stays loaded for the process (the video subsystem too): unloading a driver
    // hides where its allocations came from.
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    // The load is tried once per process and its result kept, so after a failure later calls fail
    // here too.
    if (!glLoaded) {
        if (error) *error = std::string("no OpenGL library: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these when it creates the window and context, so they must be set beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // From here on an early return destroys w, which frees whatever window and context exist by
    // then.
    std::unique_ptr<GlWindow> w(new GlWindow());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        if (error) *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // epoxy reports major * 10 + minor, so 3.3 is 33, and it needs the current context to ask.
    if (epoxy_gl_version() < 33) {
        if (error) *error = "OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                            std::to_string(epoxy_gl_version() % 10) + " is below 3.3 core";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return w;
}

GlWindow::~GlWindow() {
    // The context goes first, while the window it was made for still exists.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
}

// Counted in pixels, which on a high-DPI display can exceed the window size asked for; viewports
// need this one.
int GlWindow::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlWindow::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

std::string GlWindow::Describe() const {
    // glGetString returns null when it fails, for which a question mark is shown.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
}

} // namespace engine::window

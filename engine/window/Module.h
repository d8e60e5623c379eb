#pragma once
// The entry points of the orv3_window module, which the program opens with dlopen: plain types
// only, so the program includes this without the window layer's libraries.
#include <string>

namespace engine::window {

struct ModuleOptions {
    int width = 1280;   // window size in window units
    int height = 720;
    bool hidden = false;
};

// Opens the window and installs the clock, input and render (and audio) backends; false with the
// reason in `error` (no display, no GL 3.3 core context).
using ModuleOpenFn = bool (*)(const ModuleOptions& options, std::string& error);
// Uninstalls the backends and closes the window (after Engine::Shutdown).
using ModuleCloseFn = void (*)();

inline constexpr const char* kModuleOpenSymbol = "orv3_window_open";
inline constexpr const char* kModuleCloseSymbol = "orv3_window_close";

} // namespace engine::window

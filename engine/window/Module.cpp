/*
 * Keeps one window backend in a function-local static and exposes opening and closing it as
 * unmangled symbols for a program that loads the module at run time.
 */
#include "engine/window/Module.h"

#include "engine/window/WindowBackend.h"

#include <type_traits>

namespace {

std::unique_ptr<engine::window::WindowBackend>& Opened() {
    static std::unique_ptr<engine::window::WindowBackend> backend;
    return backend;
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool orv3_window_open(const engine::window::ModuleOptions& options,
                                                                       std::string& error) {
    engine::window::BackendOptions backend;
    backend.window.width = options.width;
    backend.window.height = options.height;
    backend.window.hidden = options.hidden;
    Opened() = engine::window::WindowBackend::Open(backend, &error);
    if (!Opened()) return false;
    Opened()->Install();
    return true;
}

extern "C" __attribute__((visibility("default"))) void orv3_window_close() { Opened().reset(); }

// A symbol looked up by name carries no type, so the signatures are checked against the header's
// pointer types here, at compile time.
static_assert(std::is_same_v<decltype(&orv3_window_open), engine::window::ModuleOpenFn>);
static_assert(std::is_same_v<decltype(&orv3_window_close), engine::window::ModuleCloseFn>);

#pragma once
// The desktop backend: a real clock, the mouse as finger 0 and the keyboard, and each frame drawn
// at the device resolution off screen, then shown letterboxed in the window.
#include "engine/core/Backends.h"
#include "engine/core/Input.h"
#include "engine/core/Vector2.h"
#include "engine/window/Framebuffer.h"
#include "engine/window/GlWindow.h"
#include "engine/window/TextureCache.h"

#include <functional>
#include <memory>
#include <string>

union SDL_Event;

namespace engine {
class Camera;
} // namespace engine

namespace engine::window {

// Frames advance by the real time since the last one began (the engine caps it; the real and wall
// clocks take the rest as a jump), at most one per frame length: the source sleeps out what is
// left of a short frame.
class RealClock : public ClockSource {
public:
    using NowFn = std::function<double()>;        // seconds, monotonic
    using SleepFn = std::function<void(double)>;  // seconds
    // Empty functions: the steady clock and a real sleep.
    explicit RealClock(NowFn now = {}, SleepFn sleep = {});

    double FrameDelta(double frameLength) override;
    void EndFrame() override;

private:
    NowFn now_;
    SleepFn sleep_;
    bool begun_ = false;
    double frameBegin_ = 0;
    double frameLength_ = 1.0 / 60.0;
};

// Where the device picture lies in the drawable: scaled to fit with its aspect kept, centred,
// bars on the two other sides. Pixels, origin top-left.
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float scale = 0;  // drawable pixels per device pixel
};
Letterbox FitPicture(int deviceWidth, int deviceHeight, int drawableWidth, int drawableHeight);

// A window point (origin top-left, in window units; the drawable may have more pixels) to device
// pixels (origin bottom-left). False in the bars or outside, unless `clamp` pulls it onto the
// picture's edge.
bool WindowToDevice(const Letterbox& box, float pixelsPerUnitX, float pixelsPerUnitY, float windowX, float windowY,
                    int deviceWidth, int deviceHeight, bool clamp, Vector2& device);

// The engine key for an SDL key symbol; None for keys the game has no code for.
KeyCode KeyFromSdl(int sym);

struct BackendOptions {
    WindowOptions window;
    bool realClock = true;       // false: the engine's simulated clock (tests)
    bool audio = true;           // false: sounds stay recorded only (tests)
};

class SceneRenderer;
class UiRenderer;
class Fonts;

class WindowBackend : public InputSource, public RenderBackend {
public:
    // Null, with the reason in `error`, when there is no display or no GL 3.3 core context.
    static std::unique_ptr<WindowBackend> Open(const BackendOptions& options, std::string* error);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Sets (or clears) the engine's clock, input, render and audio backends to this one's.
    void Install();
    void Uninstall();

    void Poll() override;
    // The frame into the screen target; after the GUI pass its labels go over it and it is shown.
    void RenderFrame() override;
    void RenderGui() override;
    // An explicit Camera::Render: that camera into its target now.
    void RenderCamera(Camera& camera);

    GlWindow& Window() { return *window_; }
    // The device-resolution picture of the last frame.
    Framebuffer& Screen() { return screen_; }
    TextureCache& Textures() { return textures_; }
    const TextureCache& Textures() const { return textures_; }
    // The renderers drawing its frames; null where the build has none.
    const SceneRenderer* Scene() const { return scene_.get(); }
    const UiRenderer* Ui() const { return ui_.get(); }
    ClockSource* Clock() { return clock_.get(); }
    // The picture's place in the window's drawable now.
    Letterbox Picture() const;
    // Frames shown in the window (not counting those a minimised or 1x1 window skipped).
    long long FramesShown() const { return framesShown_; }
    // SDL events handled since the window opened.
    long long EventsHandled() const { return eventsHandled_; }

    // Most SDL events handled in one poll; the rest wait for the next frame.
    static constexpr int kMaxEventsPerPoll = 4096;

private:
    WindowBackend() = default;
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    bool ToDevice(float windowX, float windowY, bool clamp, Vector2& device) const;
    void FlushMove();
    void CancelTouch();
    void DrawLayers();
    void Present();

    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<RealClock> clock_;
    Framebuffer screen_;
    TextureCache textures_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<AudioBackend> audio_;
    bool installed_ = false;
    bool drawn_ = false;  // a frame waits for its labels and to be shown

    // Finger 0: down since a press on the picture, until release or loss.
    bool touching_ = false;
    bool movePending_ = false;
    Vector2 lastSent_;
    Vector2 pending_;
    bool focused_ = true;
    bool minimised_ = false;

    long long framesShown_ = 0;
    long long eventsHandled_ = 0;
};

} // namespace engine::window

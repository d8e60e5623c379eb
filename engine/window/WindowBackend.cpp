/*
 * Turns SDL's window, mouse and key events into simulated touches and keys, draws each frame into
 * an off-screen target and copies that into the window with black bars where the shapes differ.
 * Install puts the object in the engine's backend slots; from then on Poll feeds input,
 * RenderFrame draws and sets drawn_, and RenderGui consumes that flag to add the GUI and present.
 * The mouse mapping and the final copy both take their rectangle from FitPicture, so a click lands
 * on the pixel the player sees. RealClock paces the frames separately from the drawing.
 */
#include "engine/window/WindowBackend.h"

#include "engine/core/AppNotices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

// The scene and UI renderers draw into the screen target, the audio device plays the sounds,
// when the build has them.
#ifdef ORV3_HAS_AUDIODEVICE
#include "engine/window/AudioDevice.h"
#endif
#ifdef ORV3_HAS_SCENERENDERER
#include "engine/window/SceneRenderer.h"
#endif
#ifdef ORV3_HAS_UIRENDERER
#include "engine/window/Fonts.h"
#include "engine/window/UiRenderer.h"
#endif

namespace engine::window {

// Without them the types stay empty and the backend's pointers null.
#ifndef ORV3_HAS_SCENERENDERER
class SceneRenderer {};
#endif
#ifndef ORV3_HAS_UIRENDERER
class UiRenderer {};
class Fonts {};
#endif

// An empty function is replaced here, so FrameDelta and EndFrame can call both without a check.
RealClock::RealClock(NowFn now, SleepFn sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {
    if (!now_) {
        now_ = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    }
    if (!sleep_) sleep_ = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
}

// Returns the whole time since the last frame began, uncapped. With a cap of 0.1, a last begin at
// 10.0 and now 10.5, it returns 0.5 and passes the 0.4 beyond the cap to AdvanceReal.
double RealClock::FrameDelta(double frameLength) {
    frameLength_ = frameLength;
    const double now = now_();
    // The first frame has nothing to measure from and counts as one nominal frame. A non-finite
    // reading does the same and clears begun_, so the next finite reading starts afresh instead of
    // being subtracted from garbage.
    if (!begun_ || !std::isfinite(now)) {
        begun_ = std::isfinite(now);
        frameBegin_ = now;
        return frameLength;
    }
    // A clock that stepped back counts as no time.
    const double delta = std::max(0.0, now - frameBegin_);
    // Stored even when the clock went back: after 10.0 then 4.0 the delta is 0, and a next reading
    // of 4.02 gives 0.02 rather than zeros until 10.0 is reached again.
    frameBegin_ = now;
    // The frame's clocks stop at the engine's cap; the real clock and the wall clock keep the rest.
    const double cap = Engine::Config().maxDelta;
    if (delta > cap) TimeControl::AdvanceReal(delta - cap);
    return delta;
}

// Measures from the frame's begin, so the work done counts toward its length: a 1/60 s frame with
// 5 ms of work sleeps about 11.7 ms. An overlong frame leaves a negative rest and doesn't sleep.
void RealClock::EndFrame() {
    if (!begun_) return;
    const double left = frameBegin_ + frameLength_ - now_();
    if (left > 0) sleep_(left);
}

// The smaller of the two ratios wins, so the picture fits both ways. A 1080x1920 device in a
// 1280x720 drawable gives min(1.185, 0.375) = 0.375, a 405x720 box at x = 437, y = 0; the odd
// spare pixel goes to the right bar.
Letterbox FitPicture(int deviceWidth, int deviceHeight, int drawableWidth, int drawableHeight) {
    Letterbox box;
    // The default box has zero size and scale, which WindowToDevice refuses and Present doesn't
    // draw.
    if (deviceWidth <= 0 || deviceHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return box;
    const float scale = std::min(static_cast<float>(drawableWidth) / static_cast<float>(deviceWidth),
                                 static_cast<float>(drawableHeight) / static_cast<float>(deviceHeight));
    box.scale = scale;
    // Clamped so that rounding can't make the box larger than the drawable, which would turn x or
    // y negative.
    box.width = std::clamp(static_cast<int>(std::lround(deviceWidth * scale)), 0, drawableWidth);
    box.height = std::clamp(static_cast<int>(std::lround(deviceHeight * scale)), 0, drawableHeight);
    box.x = (drawableWidth - box.width) / 2;
    box.y = (drawableHeight - box.height) / 2;
    return box;
}

// Scales the point to drawable pixels, moves it into the box, then stretches it to the device and
// flips y. With a 405x720 box at (437, 0), a 1080x1920 device and one pixel per unit, window (437,
// 180) becomes device (0, 1440). On false, `device` is left untouched.
bool WindowToDevice(const Letterbox& box, float pixelsPerUnitX, float pixelsPerUnitY, float windowX, float windowY,
                    int deviceWidth, int deviceHeight, bool clamp, Vector2& device) {
    if (box.width <= 0 || box.height <= 0 || !(box.scale > 0) || !std::isfinite(windowX) || !std::isfinite(windowY))
        return false;
    const float px = windowX * pixelsPerUnitX - static_cast<float>(box.x);
    const float py = windowY * pixelsPerUnitY - static_cast<float>(box.y);
    // Inside: on one of the picture's pixels (a window point names the pixel below and right of it).
    const bool inside = px >= 0 && py >= 0 && px < static_cast<float>(box.width) && py < static_cast<float>(box.height);
    const float x = px / static_cast<float>(box.width) * static_cast<float>(deviceWidth);
    const float y = static_cast<float>(deviceHeight) - py / static_cast<float>(box.height) * static_cast<float>(deviceHeight);
    if (!inside && !clamp) return false;
    // The upper limits are inclusive: a drag past the right edge gives x = deviceWidth, and the
    // picture's top row starts at y = deviceHeight.
    device = Vector2(std::clamp(x, 0.0f, static_cast<float>(deviceWidth)),
                     std::clamp(y, 0.0f, static_cast<float>(deviceHeight)));
    return true;
}

// The three ranges work by offset, so they need the KeyCode values of letters, digits and F1 to
// F12 to run in the same unbroken order as SDL's: SDLK_c becomes KeyCode::A + 2.
KeyCode KeyFromSdl(int sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    default: return KeyCode::None;
    }
}

// Only a missing window makes this fail. The backend is created before the renderers because they
// are built on its own texture cache and fonts.
std::unique_ptr<WindowBackend> WindowBackend::Open(const BackendOptions& options, std::string* error) {
    std::unique_ptr<GlWindow> window = GlWindow::Open(options.window, error);
    if (!window) return nullptr;
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    backend->window_ = std::move(window);
    // Without it clock_ stays null, and Install then sets a null clock.
    if (options.realClock) backend->clock_ = std::make_unique<RealClock>();
#ifdef ORV3_HAS_UIRENDERER
    backend->fonts_ = std::make_unique<Fonts>();
    backend->ui_ = std::make_unique<UiRenderer>(backend->textures_, *backend->fonts_);
#endif
#ifdef ORV3_HAS_SCENERENDERER
    backend->scene_ = std::make_unique<SceneRenderer>(backend->textures_, backend->fonts_.get());
#endif
#ifdef ORV3_HAS_AUDIODEVICE
    // Without an audio device the game runs silent (the device names why in the log).
    if (options.audio) {
        std::string why;
        backend->audio_ = AudioDevice::Open(&why);
    }
#endif
    // Typed text arrives as text events whether a field is edited or not; the poll picks.
    SDL_StartTextInput();
    return backend;
}

// The engine's slots are cleared first, while the objects they point to still exist. The renderers
// go before the fonts they were given, and window_, declared first, is destroyed last, after the
// screen target and the textures.
WindowBackend::~WindowBackend() {
    Uninstall();
    audio_.reset();
    scene_.reset();
    ui_.reset();
    fonts_.reset();
}

// The slots get plain pointers while ownership stays here, so the backend has to outlive its
// installation; the destructor sees to that through Uninstall.
void WindowBackend::Install() {
    Backends::SetClock(clock_.get());
    Backends::SetInput(this);
    Backends::SetRender(this);
    Backends::SetAudio(audio_.get());
    installed_ = true;
}

// Clears a slot only while it still holds this backend's object, so one installed later by someone
// else stays in place. A second call does nothing.
void WindowBackend::Uninstall() {
    if (!installed_) return;
    if (Backends::Clock() == clock_.get()) Backends::SetClock(nullptr);
    if (Backends::Input() == this) Backends::SetInput(nullptr);
    if (Backends::Render() == this) Backends::SetRender(nullptr);
    if (audio_ && Backends::Audio() == audio_.get()) Backends::SetAudio(nullptr);
    installed_ = false;
}

Letterbox WindowBackend::Picture() const {
    return FitPicture(engine::Screen::Width(), engine::Screen::Height(), window_->DrawableWidth(),
                      window_->DrawableHeight());
}

// SDL reports the mouse in window units, while the box is in drawable pixels: a window 800 units
// wide with a 1600-pixel drawable gives sx = 2. All sizes are read on each call, so a resize takes
// effect with the next event.
bool WindowBackend::ToDevice(float windowX, float windowY, bool clamp, Vector2& device) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->Sdl(), &w, &h);
    if (w <= 0 || h <= 0) return false;
    const float sx = static_cast<float>(window_->DrawableWidth()) / static_cast<float>(w);
    const float sy = static_cast<float>(window_->DrawableHeight()) / static_cast<float>(h);
    return WindowToDevice(Picture(), sx, sy, windowX, windowY, engine::Screen::Width(), engine::Screen::Height(), clamp,
                          device);
}

void WindowBackend::Poll() {
    SDL_PumpEvents();
    SDL_Event event;
    // The count is tested before SDL_PollEvent, which removes the event it returns; the other way
    // round, the event met at the limit would be taken from the queue and lost.
    for (int i = 0; i < kMaxEventsPerPoll && SDL_PollEvent(&event); ++i) {
        ++eventsHandled_;
        Handle(event);
    }
    // Motions only overwrite pending_, so twenty of them in one poll send a single TouchMove with
    // the last position.
    FlushMove();
}

void WindowBackend::FlushMove() {
    if (!touching_ || !movePending_) return;
    movePending_ = false;
    // A pointer that wandered off and came back within one poll has not moved as far as the game
    // can tell.
    if (pending_.x == lastSent_.x && pending_.y == lastSent_.y) return;
    InputSim::TouchMove(0, pending_);
    lastSent_ = pending_;
}

// Drops the waiting move and ends the touch as cancelled, not released. Without a touch it does
// nothing, so a leave followed by a focus loss cancels once.
void WindowBackend::CancelTouch() {
    if (!touching_) return;
    touching_ = false;
    movePending_ = false;
    InputSim::TouchCancel(0);
}

void WindowBackend::Handle(const SDL_Event& event) {
    const Uint32 ours = SDL_GetWindowID(window_->Sdl());
    switch (event.type) {
    case SDL_QUIT:
        Engine::RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.windowID == ours) HandleWindowEvent(event);
        break;
    case SDL_MOUSEBUTTONDOWN: {
        // A press while finger 0 is already down is ignored, so a TouchBegin is never sent twice
        // without an end or a cancel between.
        if (event.button.windowID != ours || event.button.button != SDL_BUTTON_LEFT || touching_) break;
        Vector2 at;
        // Unclamped: a press in the bars starts no touch. Moves and the release are clamped
        // instead, so a drag that leaves the picture goes on along its edge.
        if (!ToDevice(static_cast<float>(event.button.x), static_cast<float>(event.button.y), false, at)) break;
        touching_ = true;
        movePending_ = false;
        lastSent_ = at;
        InputSim::TouchBegin(0, at);
        break;
    }
    case SDL_MOUSEMOTION: {
        if (!touching_ || event.motion.windowID != ours) break;
        Vector2 at;
        if (!ToDevice(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), true, at)) break;
        pending_ = at;
        movePending_ = true;
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        if (!touching_ || event.button.button != SDL_BUTTON_LEFT) break;
        Vector2 at;
        if (ToDevice(static_cast<float>(event.button.x), static_cast<float>(event.button.y), true, at)) {
            pending_ = at;
            movePending_ = true;
        }
        // The last position has to go out before TouchEnd, so that the touch ends where the button
        // came up.
        FlushMove();
        touching_ = false;
        InputSim::TouchEnd(0);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is dropped: a held key gives one KeyDown.
        if (event.key.repeat) break;
        const bool editing = TouchScreenKeyboard::visible();
        // Either Enter key finishes the edit and is not passed on as a key.
        if (event.type == SDL_KEYDOWN && editing &&
            (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)) {
            InputSim::KeyboardDone();
            break;
        }
        const KeyCode code = KeyFromSdl(event.key.keysym.sym);
        if (code == KeyCode::None) break;
        // While a field is edited, keys that type text go to the field only.
        if (editing && code != KeyCode::Escape && (code < KeyCode::F1 || code > KeyCode::F12)) break;
        if (event.type == SDL_KEYDOWN)
            InputSim::KeyDown(code);
        else
            InputSim::KeyUp(code);
        break;
    }
    case SDL_TEXTINPUT:
        if (TouchScreenKeyboard::visible()) InputSim::TypeText(event.text.text);
        break;
    default:
        break;
    }
}

// focused_ and minimised_ let a notice out only on a change: MINIMIZED followed by HIDDEN pauses
// once, and the first FOCUS_GAINED is silent because focused_ starts true.
void WindowBackend::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        Engine::RequestQuit();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        CancelTouch();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        CancelTouch();
        if (focused_) AppNotices::Focus(false);
        focused_ = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (!focused_) AppNotices::Focus(true);
        focused_ = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        CancelTouch();
        if (!minimised_) AppNotices::Pause(true);
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (minimised_) AppNotices::Pause(false);
        minimised_ = false;
        break;
    default:
        break;
    }
}

void WindowBackend::RenderFrame() {
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    if (screen_.Width() != width || screen_.Height() != height) {
        // On failure drawn_ is not set, so a target that could not be made is not presented.
        if (!screen_.Resize(width, height)) {
            Log::ErrorOnce("window: no screen target of " + std::to_string(width) + "x" + std::to_string(height));
            return;
        }
    }
    textures_.Collect();
    DrawLayers();
    drawn_ = true;
}

void WindowBackend::RenderGui() {
    if (!drawn_) return;
    // Cleared at once, so one RenderFrame leads to at most one Present.
    drawn_ = false;
#ifdef ORV3_HAS_UIRENDERER
    ui_->RenderGui(screen_);
#endif
    Present();
}

void WindowBackend::RenderCamera([[maybe_unused]] Camera& camera) {
#ifdef ORV3_HAS_SCENERENDERER
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    // The size is checked here too, because this can run before RenderFrame has sized the target.
    if ((screen_.Width() != width || screen_.Height() != height) && !screen_.Resize(width, height)) return;
    scene_->RenderOnce(camera, screen_, ui_.get());
#endif
}

void WindowBackend::DrawLayers() {
    screen_.Bind();
    glViewport(0, 0, screen_.Width(), screen_.Height());
    // glClear obeys the scissor box and the depth mask, so both are reset first; a leftover
    // scissor would leave part of the old frame standing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
#ifdef ORV3_HAS_SCENERENDERER
    scene_->Collect();
    scene_->Render(screen_, ui_.get());
#endif
#ifdef ORV3_HAS_UIRENDERER
    // After the scene, so the overlay lies on top of it.
    ui_->Collect();
    ui_->RenderOverlay(screen_);
#endif
}

void WindowBackend::Present() {
    const int dw = window_->DrawableWidth(), dh = window_->DrawableHeight();
    // A minimised or 1x1 window shows nothing; the game keeps running.
    if (minimised_ || (SDL_GetWindowFlags(window_->Sdl()) & SDL_WINDOW_MINIMIZED) || dw <= 1 || dh <= 1) return;
    const Letterbox box = FitPicture(screen_.Width(), screen_.Height(), dw, dh);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A scissor box would cut the clear and the blit alike.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, dw, dh);
    // Only bars need clearing: the picture covers the rest.
    if (box.width < dw || box.height < dh) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (box.width > 0 && box.height > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // GL's rows run bottom-up: the box's top-left origin turns into its bottom edge.
        const int bottom = dh - box.y - box.height;
        // With dh = 720, box.y = 100 and a height of 500, bottom is 120. Only colour is copied: GL
        // allows linear filtering in a blit for colour alone.
        glBlitFramebuffer(0, 0, screen_.Width(), screen_.Height(), box.x, bottom, box.x + box.width,
                          bottom + box.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    window_->Swap();
    ++framesShown_;
}

} // namespace engine::window

#pragma once
// The game started as the program starts it (its scenes, built-in resources, the platform SDK
// plug-in and its own backend on a scratch data folder), with the window backend on a hidden
// window and the simulated clock: frames run, screenshots of the device-resolution picture, the
// screen rect of a UI element and the screen pixel of a world point, clicks sent as SDL mouse
// events. Screenshots go to the build folder's desktop_screenshots/, kept when the test fails.
#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/java/LocalSdk.h"
#include "engine/render/Camera.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/RectUtil.h"
#include "engine/window/WindowBackend.h"
#include "server/backend/EmbeddedBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace desktop_test {

struct DesktopSetup {
    bool window = true;  // false: the same start, headless
    uint64_t seed = 1;
    int screenWidth = 2400;  // the device (the program's default)
    int screenHeight = 1080;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string language;  // empty: the device's
};

class DesktopFixture : public ::testing::Test {
protected:
    virtual void Configure(DesktopSetup&) {}

    void SetUp() override {
        Configure(setup_);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        testName_ = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : testName_)
            if (c == '/') c = '_';
        dataDir_ = ::testing::TempDir() + "orv3_desktop_" + std::to_string(::getpid()) + "_" + testName_;
        if (engine::Fs::DirectoryExists(dataDir_)) engine::Fs::DeleteDirectory(dataDir_, true);
        engine::Fs::CreateDirectory(dataDir_);
        if (setup_.window) {
            std::string error;
            if (!OpenWindow(error)) {
                if (std::getenv("ORV3_REQUIRE_DISPLAY")) FAIL() << error;
                GTEST_SKIP() << error;
            }
        }
        StartGame();
    }

    void TearDown() override {
        StopGame();
        if (window_) window_->Uninstall();
        window_.reset();
        engine::Scenes::ClearBuildList();
        if (engine::Fs::DirectoryExists(dataDir_)) engine::Fs::DeleteDirectory(dataDir_, true);
        const bool failed = ::testing::Test::HasFailure();
        for (const std::string& shot : shots_) {
            if (failed)
                std::printf("screenshot kept: %s\n", shot.c_str());
            else
                std::remove(shot.c_str());
        }
    }

    // The engine as the program starts it (again, after StopGame).
    void StartGame() {
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        engine::Scenes::ClearBuildList();
        RegisterGameScenes();
        sdk_ = std::make_unique<engine::java::LocalSdk>();
        engine::EngineConfig config;
        config.seed = setup_.seed;
        config.screenWidth = config.displayWidth = setup_.screenWidth;
        config.screenHeight = config.displayHeight = setup_.screenHeight;
        config.persistentDataPath = dataDir_ + "/data";
        if (!setup_.language.empty()) config.systemLanguage = setup_.language;
        engine::Fs::CreateDirectory(config.persistentDataPath);
        log_.clear();
        sink_ = engine::Log::AddSink([this](const engine::LogEntry& e) { log_.push_back(e.text); }, true);
        engine::Engine::Start(config);
        server_ = std::make_unique<Server::EmbeddedBackend>();
        std::string error;
        if (!server_->Start(config.persistentDataPath + "/server", setup_.seed, error))
            ADD_FAILURE() << "the game's own backend did not start: " << error;
        started_ = true;
    }

    void StopGame() {
        if (!started_) return;
        started_ = false;
        if (server_) server_->Stop();
        engine::Engine::Shutdown();
        server_.reset();
        sdk_.reset();
        engine::Log::RemoveSink(sink_);
    }

    // One program frame: the engine's, then the backend's step and the SDK's due notices.
    void Frame() {
        engine::Engine::Frame();
        if (server_) server_->Step();
        if (sdk_) sdk_->DeliverDueNotices();
    }
    void RunFrames(int n) {
        for (int i = 0; i < n && !engine::Engine::Finished(); ++i) Frame();
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !engine::Engine::Finished(); ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    // Frames until the active scene is `name` (and a few more for its first layout).
    bool RunUntilScene(const std::string& name, int maxFrames) {
        return RunUntil([&] { return engine::Scenes::ActiveScene().Name() == name; }, maxFrames);
    }

    // Every log line since the (last) start, as the program's log would have them.
    const std::vector<std::string>& LogLines() const { return log_; }

    engine::window::WindowBackend& Backend() { return *window_; }
    bool HasWindow() const { return window_ != nullptr; }

    // The device-resolution picture of the last frame: RGBA, bottom row first.
    std::vector<uint8_t> Pixels() { return window_->Screen().ReadPixels(); }
    // 0xRRGGBBAA of device pixel (x, y), origin bottom-left, from pixels read by Pixels().
    uint32_t PixelAt(const std::vector<uint8_t>& pixels, int x, int y) const {
        const int w = window_->Screen().Width();
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        return (uint32_t(pixels[i]) << 24) | (uint32_t(pixels[i + 1]) << 16) | (uint32_t(pixels[i + 2]) << 8) |
               pixels[i + 3];
    }
    // Writes the last frame's picture as a PNG (named after the test) and returns its path.
    std::string Screenshot(const std::string& name) {
        const std::string dir = std::string(ORV3_SCREENSHOT_DIR);
        engine::Fs::CreateDirectory(dir);
        const std::string path = dir + "/" + testName_ + "." + name + ".png";
        const auto& screen = window_->Screen();
        if (engine::window::WritePng(path, screen.Width(), screen.Height(), screen.ReadPixels())) shots_.push_back(path);
        return path;
    }

    // The screen rect (device pixels, origin bottom-left) of an active UI element by path.
    static bool ScreenRectOf(const std::string& path, engine::Rect& rect) {
        engine::Ref<engine::Object> element = engine::UiProbe::Find(path);
        return element && engine::RectUtil::ScreenRect(element, rect);
    }
    // The screen pixel (device pixels, origin bottom-left) a camera projects a world point to.
    static engine::Vector2 ScreenPointOf(const engine::Camera& camera, engine::Vector3 world) {
        const engine::Vector3 p = camera.WorldToScreenPoint(world);
        return engine::Vector2(p.x, p.y);
    }

    // A device point (origin bottom-left) as a point of the window (origin top-left, window units).
    engine::Vector2 WindowPointOf(engine::Vector2 device) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_->Window().Sdl(), &w, &h);
        const engine::window::Letterbox box = window_->Picture();
        const float sx = static_cast<float>(window_->Window().DrawableWidth()) / static_cast<float>(w);
        const float sy = static_cast<float>(window_->Window().DrawableHeight()) / static_cast<float>(h);
        const float px = box.x + device.x / static_cast<float>(engine::Screen::Width()) * box.width;
        const float py = box.y + (engine::Screen::Height() - device.y) / static_cast<float>(engine::Screen::Height()) *
                                     box.height;
        return engine::Vector2(px / sx, py / sy);
    }

    // SDL mouse events for the window, as the desktop would queue them (window units).
    void PushMouse(Uint32 type, float windowX, float windowY) {
        SDL_Event event{};
        event.type = type;
        const Uint32 id = SDL_GetWindowID(window_->Window().Sdl());
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = id;
            event.motion.x = static_cast<Sint32>(windowX);
            event.motion.y = static_cast<Sint32>(windowY);
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.windowID = id;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<Sint32>(windowX);
            event.button.y = static_cast<Sint32>(windowY);
        }
        SDL_PushEvent(&event);
    }
    void PushWindowEvent(Uint8 kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window_->Window().Sdl());
        event.window.event = kind;
        SDL_PushEvent(&event);
    }
    // A left click at a window point: press, a frame, release, frames for the touch to play.
    void ClickWindowPoint(engine::Vector2 at, int framesAfter = 4) {
        PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        RunFrames(2);
        PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        RunFrames(framesAfter);
    }
    void ClickDevicePoint(engine::Vector2 device, int framesAfter = 4) {
        ClickWindowPoint(WindowPointOf(device), framesAfter);
    }
    void ResizeWindow(int width, int height) {
        SDL_SetWindowSize(window_->Window().Sdl(), width, height);
        SDL_PumpEvents();
    }

    DesktopSetup setup_;
    std::string dataDir_;

private:
    bool OpenWindow(std::string& error) {
        engine::window::BackendOptions options;
        options.window.hidden = true;
        options.window.vsync = false;
        options.window.width = setup_.windowWidth;
        options.window.height = setup_.windowHeight;
        options.realClock = false;
        options.audio = false;
        window_ = engine::window::WindowBackend::Open(options, &error);
        if (!window_) return false;
        window_->Install();
        return true;
    }

    std::string testName_;
    std::unique_ptr<engine::window::WindowBackend> window_;
    std::unique_ptr<engine::java::LocalSdk> sdk_;
    std::unique_ptr<Server::EmbeddedBackend> server_;
    std::vector<std::string> log_;
    std::vector<std::string> shots_;
    int sink_ = 0;
    bool started_ = false;
};

} // namespace desktop_test

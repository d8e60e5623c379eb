#pragma once
// The application against the embedded backend for the menu benchmarks: the game's scenes, the
// engine and a backend on a fresh data folder, stepped one frame at a time, and what the road
// from the login scene waits on.
#include "app/AppConfig.h"
#include "app/AppData.h"
#include "app/GameScenes.h"
#include "app/ServerConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/java/LocalSdk.h"
#include "engine/testing/UiProbe.h"
#include "net/NetworkManager.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneUI.h"
#include "server/backend/EmbeddedBackend.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace menu_bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}
inline double Microseconds(std::clock_t spent, int times) {
    return 1e6 * static_cast<double>(spent) / CLOCKS_PER_SEC / times;
}
inline int Fail(const char* why) {
    std::printf("%s\n", why);
    return 2;
}

inline std::string ActiveScene() { return engine::Scenes::ActiveScene().Name(); }
inline engine::Ref<LoginScene> Login() {
    engine::Ref<engine::Object> object = engine::Object::Find("LoginScene");
    return object ? object->GetComponent<LoginScene>() : engine::Ref<LoginScene>();
}
// The login scene shows its touch prompt.
inline bool Prompted() {
    engine::Ref<LoginScene> scene = Login();
    return scene && scene->isLoginComplete && scene->sceneUI && scene->sceneUI->loginCompleteUI->ActiveSelf() &&
           scene->sceneUI->txtComplete->text == LoginSceneUI::kTouchPrompt;
}

class MenuRig {
public:
    // The scenes, the engine and the backend on a fresh folder named for the bench; false
    // (printed) when the backend does not start.
    bool Start(const std::string& name) {
        dataDir = (std::filesystem::temp_directory_path() / ("orv3-" + name + "-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dataDir);
        sdk = std::make_unique<engine::java::LocalSdk>();
        engine::Log::SetEnabled(false);
        AppConfig::Reset();
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        engine::Scenes::ClearBuildList();
        RegisterGameScenes();
        engine::Engine::Start(engine::EngineConfig{});
        std::string error;
        if (!backend.Start(dataDir, 7, error)) {
            std::printf("the backend did not start: %s\n", error.c_str());
            return false;
        }
        ServerConfig::SetOverride(
            ServerConfig::ServerData{"local", "127.0.0.1", std::to_string(backend.backend()->LoginPort())});
        return true;
    }
    void Stop() {
        if (NetworkManager* net = NetworkManager::Instance()) net->Release();
        if (AppData::isValid) AppData::Destroy();
        engine::Engine::Shutdown();
        backend.Stop();
        ServerConfig::SetOverride(std::nullopt);
        sdk.reset();
        std::filesystem::remove_all(dataDir);
    }
    void Frame() {
        engine::Engine::Frame();
        backend.Step();
    }
    // Frames until done, at most limit; the frames it took, or -1.
    int FramesUntil(const std::function<bool()>& done, int limit) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (done()) return frames;
            Frame();
        }
        return -1;
    }
    // A new device's road to the main menu with the first club of the picker, then `settle`
    // frames; false when a step did not come.
    bool ToMainMenu(int settle) {
        const auto until = [this](const std::function<bool()>& done, int limit) { return FramesUntil(done, limit) >= 0; };
        if (!until([] { return static_cast<bool>(Login()); }, 2000) || !until(Prompted, 4000)) return false;
        Login()->sceneUI->OnClickTouch();
        if (!until([] { return ActiveScene() == "TeamCreateScene"; }, 600)) return false;
        for (const char* button : {"TeamCreateSceneUI/WelcomeUI/btn_NextStep", "TeamCreateSceneUI/TeamSelectUI/btn_NextStep",
                                   "TeamCreateSceneUI/SelectConfirmUI/btn_Confirm"}) {
            engine::Engine::RunFrames(3);
            engine::UiProbe::Tap(button);
        }
        if (!until([] { return ActiveScene() == "MainMenuScene"; }, 600)) return false;
        engine::Engine::RunFrames(settle);
        return true;
    }

    Server::EmbeddedBackend backend;

private:
    std::string dataDir;
    std::unique_ptr<engine::java::LocalSdk> sdk;
};

} // namespace menu_bench

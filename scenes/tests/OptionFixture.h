#pragma once
// The two settings panels on the menu fixture: a 2340 x 1080 device (so the game resolution is
// 1560 x 720), a scripted platform SDK that answers the user record and the service mode, and
// helpers to open the panels, read the store and restart the settings from prefs.json.
#include "app/GameSetting.h"
#include "engine/core/Application.h"
#include "engine/core/Fs.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/testing/JavaFake.h"
#include "scenes/Option/OptionBoxUI.h"
#include "scenes/Option/OptionUI.h"
#include "scenes/tests/MainMenuFixture.h"
#include "ui/MainUI.h"

#include <string>
#include <variant>

namespace option_test {

constexpr const char* kPlugin = "com.vpsdk.JavaPlugin";

class OptionFixture : public menu_test::MainMenuFixture {
protected:
    static constexpr int kDeviceWidth = 2340;
    static constexpr int kDeviceHeight = 1080;

    void Configure(engine::EngineConfig& config) override {
        config.screenWidth = config.displayWidth = kDeviceWidth;
        config.screenHeight = config.displayHeight = kDeviceHeight;
    }
    void SetUp() override {
        MainMenuFixture::SetUp();
        if (HasFatalFailure()) return;
        sdk.OnStatic(kPlugin, "javaGetUser", [this](const engine::JavaFake::Args&) { return userJson; });
        sdk.OnStatic(kPlugin, "javaGetServiceMode", [this](const engine::JavaFake::Args&) { return serviceMode; });
        engine::Engine::Frame();
    }

    // A user record of the provider with the given extra members (a JSON object's inside).
    void SetUser(const std::string& provider, const std::string& extra = "") {
        userJson = R"({"id":"7","provider":")" + provider + R"(","platformUID":"public-uid-7","accessTokenPlatform":"acc-secret","gameToken":"game-secret")" +
                   (extra.empty() ? "" : "," + extra) + "}";
    }

    engine::Ref<OptionUI> OpenWindow() {
        engine::Ref<OptionUI> window = OptionUI::Open({});
        engine::Engine::Frame();
        return window;
    }
    engine::Ref<OptionBoxUI> OpenBox() {
        engine::Ref<OptionBoxUI> box = OptionBoxUI::Open(OptionBoxUI::kResc);
        engine::Engine::Frame();
        return box;
    }

    // The stored value of a key as a number; NaN when it is missing or a text.
    static double Stored(SettingType key) {
        const auto all = engine::Prefs::Snapshot();
        const auto found = all.find(engine::EnumName(key));
        if (found == all.end()) return std::nan("");
        if (const int* i = std::get_if<int>(&found->second)) return *i;
        if (const float* f = std::get_if<float>(&found->second)) return *f;
        return std::nan("");
    }
    // The store written to prefs.json and read back, then the settings loaded as at a start.
    static void Restart() {
        engine::Prefs::Save();
        engine::Prefs::Open(engine::Application::PersistentDataPath());
        GameSetting::Initialize();
    }
    // A prefs.json of the given entries (the inside of its JSON object), then a start.
    static void StartWithPrefs(const std::string& entries) {
        engine::Prefs::DeleteAll();
        engine::Fs::CreateDirectory(engine::Application::PersistentDataPath());
        engine::Fs::WriteAllText(engine::Application::PersistentDataPath() + "/prefs.json", "{" + entries + "}");
        engine::Prefs::Open(engine::Application::PersistentDataPath());
        GameSetting::Initialize();
    }

    engine::JavaFake sdk;
    std::string userJson;
    std::string serviceMode = "real";
};

} // namespace option_test

#pragma once
// The application as the login leaves it: the shipped tables and the application data built,
// the main UI root with its global popups and the top bar, the real main menu scene among stub
// scenes, and a network object with nothing connected (the writers' packets stay on its send
// queue). Texts in English.
#include "app/AppConfig.h"
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/AppSound.h"
#include "app/GameScenes.h"
#include "app/GameSetting.h"
#include "common/ScreenCalls.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/java/JavaStub.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "scenes/MainMenuScene.h"
#include "scenes/tests/MenuScenes.h"
#include "testing/ClientReset.h"
#include "testing/TableFixture.h"
#include "ui/MainUI.h"

#include <string>

namespace menu_test {

class MainMenuFixture : public testing_support::TableFixture {
protected:
    void RegisterScenes() override { RegisterMenuScenes({}); }
    void SetUp() override {
        AppConfig::Reset();
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        TableFixture::SetUp();
        RegisterGameStartup();
        GameSetting::Initialize();
        GameSetting::Language = 1;
        ASSERT_TRUE(AppData::Initialize());
        testing_support::UnlockAllRequests();
        NetworkManager::Initialize(nullptr);
        net().ResetSendQ();
        MainUI::SettingUI();
        engine::Engine::Frame();
        ScreenCalls::Reset();
    }
    void TearDown() override {
        testing_support::UnlockAllRequests();
        net().Release();
        net().ResetSendQ();
        if (AppData::isValid) AppData::Destroy();
        SetBuiltInResourceRoot("");
        AppConfig::Reset();
        TableFixture::TearDown();
    }
    static NetworkManager& net() { return NetworkManager::Inst(); }
    static std::string Scene() { return engine::Scenes::ActiveScene().Name(); }
    // Loads the main menu and lets it start.
    static void OpenMainMenu() {
        AppScene::Instance()->Load(SceneType::MainMenuScene, true);
        engine::Engine::RunFrames(4);
    }
    // Plays of a UI sound so far.
    static int UIPlays(UIEffectSound sound) {
        const std::string suffix = "/" + engine::EnumName(sound);
        int count = 0;
        for (const engine::AudioEvent& e : engine::AudioLog::EventsOf(engine::AudioEventKind::Play))
            if (e.sourcePath.size() >= suffix.size() &&
                e.sourcePath.compare(e.sourcePath.size() - suffix.size(), suffix.size(), suffix) == 0)
                ++count;
        return count;
    }
    // Exit banners asked of the platform SDK so far.
    static int Banners() {
        int count = 0;
        for (const auto& call : engine::java::Stub::Calls())
            if (call.method == "javaShowBanner" && call.ArgsText() == "\"end\"") ++count;
        return count;
    }
    static int Lines(const std::string& fragment) {
        int count = 0;
        for (const std::string& line : engine::Log::Lines())
            if (line.find(fragment) != std::string::npos) ++count;
        return count;
    }
};

} // namespace menu_test

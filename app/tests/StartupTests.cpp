/*
 * Drives the game's real scene list from the logo to the login scene and checks what start-up
 * leaves behind: configuration, video order, settings, screen size, global popups and calls to the
 * Java stub. The fixture registers the scenes; a test then runs frames, either a single one to
 * enter the logo scene or as many as it takes to reach the login scene. Much of the state checked
 * is static, so it is shared between tests in one process and has to be put back after them.
 */
#include "app/AppConfig.h"
#include "app/AppEditor.h"
#include "app/AppMaster.h"
#include "app/AppScene.h"
#include "app/Config.h"
#include "app/FPSDisplay.h"
#include "app/GameScenes.h"
#include "app/GameSetting.h"
#include "app/LoadScene.h"
#include "app/LoadingPageUI.h"
#include "app/LogoScene.h"
#include "engine/audio/VideoLog.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/java/JavaStub.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gui.h"
#include "net/NetworkManager.h"
#include "net/VPSDK.h"
#include "testing/EngineFixture.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/UI.h"
#include "ui/WaitingUI.h"

#include <string>
#include <vector>

namespace {

class StartupTest : public testing_support::EngineFixture {
protected:
    // The configuration is cleared and the resource root set before the scenes are registered,
    // because the configuration is applied on creation, ahead of the first frame, and would
    // otherwise start from what the previous test left.
    void RegisterScenes() override {
        AppConfig::Reset();
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        RegisterGameScenes();
    }
    // The engine goes down first, while the resource root and configuration it ran with are still
    // in place. Logging is switched on again because reaching the login scene turns it off, which
    // would carry over to the next test.
    void TearDown() override {
        EngineFixture::TearDown();
        SetBuiltInResourceRoot("");
        AppConfig::Reset();
        engine::Log::SetEnabled(true);
    }
    // Gives an event as its kind and clip, such as "Start Logo_Vark", so that order and content
    // can be compared in one step.
    static std::vector<std::string> VideoEvents() {
        std::vector<std::string> out;
        for (const engine::VideoEvent& e : engine::VideoLog::Events())
            out.push_back(engine::EnumName(e.kind) + " " + e.clip);
        return out;
    }
    // Frames until the login scene is active, at most `limit`.
    static bool RunToLogin(int limit = 600) {
        // The condition reads the active scene only, so callers that check the login scene's own
        // start-up run one or two more frames.
        return engine::Engine::RunUntil([] { return engine::Scenes::ActiveScene().Name() == "LoginScene"; }, limit);
    }
};

TEST_F(StartupTest, TheLogoSceneAppliesTheConfigurationAndRegisters) {
    EXPECT_EQ(engine::Scenes::BuildListCount(), 14) << "the eleven scenes, then the three stadiums";
    EXPECT_EQ(engine::Scenes::NameOfBuildIndex(8), "GamePlayScene");
    // Indices count from 0: 10 is the last of the eleven scenes, and the stadiums take 11 to 13.
    EXPECT_EQ(engine::Scenes::NameOfBuildIndex(10), "LoadScene");
    // Configuration on creation, before the first frame.
    EXPECT_EQ(Config::project, Config::ProjectType::Orv);
    EXPECT_TRUE(LogContains("[CONFIG] ProjectType : '"));
    ASSERT_TRUE(Config::serverConfig);
    EXPECT_EQ(Config::serverConfig->GetServerIP(), "127.0.0.1");

    engine::Engine::Frame();
    EXPECT_EQ(AppScene::sceneType(), SceneType::LogoScene);
    EXPECT_TRUE(LogContains("[SCENE] LogoScene enter!"));
    bool pushed = false;
    // ArgsText puts quotes around string arguments, so the expected text carries them too.
    for (const auto& call : engine::java::Stub::Calls())
        if (call.method == "javaPushLog" && call.ArgsText() == "\"[LogoScene] Initialize\"") pushed = true;
    EXPECT_TRUE(pushed);

    auto ui = engine::Object::Find("LogoSceneUI")->GetComponent<LogoSceneUI>();
    ASSERT_TRUE(ui->renderTexture);
    EXPECT_EQ(ui->renderTexture->Width(), 1280);
    EXPECT_EQ(ui->renderTexture->Height(), 720);
    EXPECT_EQ(ui->renderTexture->Depth(), 100);
    // Player and image must share one texture: the video is drawn into it and the image shows it.
    EXPECT_EQ(ui->videoPlayer->targetTexture, ui->renderTexture);
    EXPECT_EQ(ui->imageLogo->texture, engine::Ref<engine::Asset>(ui->renderTexture));
    EXPECT_FLOAT_EQ(ui->videoPlayer->GetDirectAudioVolume(0), 1.0f);
}

TEST_F(StartupTest, TheTwoClipsPlayInOrderThenTheLoginSceneLoads) {
    engine::Engine::Frame();
    EXPECT_EQ(VideoEvents(), (std::vector<std::string>{"Start Logo_Vark"}));
    // The first clip is 2.5 s long: the login scene must wait for both.
    engine::Engine::RunFor(3.0);
    // At 3.0 seconds the 2.5 second clip has ended and the second has begun, yet the scene is
    // still the logo.
    EXPECT_EQ(VideoEvents(), (std::vector<std::string>{"Start Logo_Vark", "End Logo_Vark", "Start Logo_Orv3"}));
    EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "LogoScene");
    ASSERT_TRUE(RunToLogin());
    const std::vector<std::string> events = VideoEvents();
    // The size is asserted first because the fourth entry is read by index.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[3], "End Logo_Orv3");
}

TEST_F(StartupTest, TheBackKeyIsSwallowedDuringTheLogo) {
    engine::Engine::Frame();
    AppMaster::appMgr();
    // One second falls inside the first clip, so a scene change could only come from the key and
    // not from the end of the videos.
    engine::Engine::RunFor(1.0);
    engine::InputSim::KeyDown(engine::KeyCode::Escape);
    engine::Engine::Frame();
    EXPECT_EQ(AppScene::sceneType(), SceneType::LogoScene);
    EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "LogoScene");
}

TEST_F(StartupTest, TheLoginSceneRunsTheStartUpAsFarAsTheFrameReaches) {
    // Must be set before the login scene runs: start-up disables the log, and the lines written
    // after that can be read back only if they were captured.
    engine::Log::CaptureWhileDisabled(true);
    ASSERT_TRUE(RunToLogin());
    engine::Engine::RunFrames(2);

    EXPECT_FALSE(engine::Log::IsEnabled());
    EXPECT_EQ(AppScene::sceneType(), SceneType::LoginScene);
    const std::vector<std::string> lines = engine::Log::Lines(true);
    auto has = [&](const std::string& text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("[SCENE] LogoScene exit!"));
    EXPECT_TRUE(has("[SCENE] LoginScene enter!"));
    EXPECT_TRUE(has("[TBL] Table load complete! : AppStringTBL("));
    // Settings: stored on first start, resolution rule, touch sensitivity.
    EXPECT_EQ(engine::Prefs::Snapshot().count("Volume_BGM"), 1u);
    // The default of -1 tells a missing entry from a stored one.
    EXPECT_EQ(engine::Prefs::GetInt("Play_MASTER", -1), 1);
    // The screen starts at 2400 x 1080. The height is brought to 720 and the width keeps the
    // ratio: 2400 * 720 / 1080 = 1600.
    EXPECT_EQ(engine::Screen::Width(), 1600);
    EXPECT_EQ(engine::Screen::Height(), 720);
    EXPECT_EQ(engine::Prefs::GetInt("TouchSens"), 30);
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::NeverSleep);
    // The main UI root with its global popups and the touch threshold.
    ASSERT_TRUE(MainUI::eventSystem);
    EXPECT_EQ(MainUI::eventSystem->dragThreshold, 30);
    EXPECT_TRUE(MessageBoxUI::main);
    EXPECT_TRUE(WaitingUI::main);
    EXPECT_TRUE(NetworkManager::Instance());
    EXPECT_TRUE(engine::Object::Find("[Network]"));
}

TEST_F(StartupTest, ANewStartForgetsTheStoreBuildFlagOfTheLastOne) {
    // The login scene starts the SDK, which copies the shipped settings' store-build flag.
    ASSERT_TRUE(RunToLogin());
    engine::Engine::Frame();
    // The flag has to be seen set first, or finding it false afterwards would prove nothing.
    ASSERT_TRUE(Vark::Platform::VPSDK::isGooglePlayBuild);
    RegisterGameStartup();
    EXPECT_FALSE(Vark::Platform::VPSDK::isGooglePlayBuild) << "as a new process has it, until the SDK starts";
}

TEST_F(StartupTest, AStoredTouchSensitivityBelowOneBecomesThirty) {
    ASSERT_TRUE(RunToLogin());
    engine::Engine::Frame();
    // 0 is below the smallest accepted value. UpdateTouchSens must correct both places, the stored
    // setting and the threshold of the running event system.
    GameSetting::UpdateSetting(SettingType::TouchSens, 0);
    MainUI::UpdateTouchSens();
    EXPECT_EQ(engine::Prefs::GetInt("TouchSens"), 30);
    EXPECT_EQ(MainUI::eventSystem->dragThreshold, 30);
}

TEST_F(StartupTest, TheFrameRateOverlayDrawsItsLines) {
    engine::Engine::Frame();
    FPSDisplay::isShow = true;
    engine::Engine::RunFor(2.0);
    const auto& labels = engine::Gui::Labels();
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[1].text, "[ 2400 x 1080 ]");
    EXPECT_EQ(labels[2].text, "[local] 127.0.0.1");
    EXPECT_EQ(labels[0].style.alignment, engine::TextAnchor::UpperRight);
    EXPECT_TRUE(labels[0].style.bold);
    // Sizes follow the screen height: the font is 1080 / 40 = 27, and the lines are 1080 / 480 *
    // 15 = 33.75 apart.
    EXPECT_EQ(labels[0].style.fontSize, 1080 / 40);
    EXPECT_FLOAT_EQ(labels[1].rect.y - labels[0].rect.y, 1080.0f / 480.0f * 15.0f);

    engine::InputSim::KeyDown(engine::KeyCode::L);
    engine::Engine::Frame();
    EXPECT_FALSE(FPSDisplay::isShow);
    // The key takes effect in the frame before; this further frame is drawn with the overlay
    // hidden, so its label list is empty.
    engine::Engine::Frame();
    EXPECT_TRUE(engine::Gui::Labels().empty());
}

TEST_F(StartupTest, AOneSecondWindowOf30FramesGives33MsAnd30Fps) {
    engine::Engine::Frame();
    auto display = engine::Object::Find("FPSDisplay")->GetComponent<FPSDisplay>();
    // Sets the counters just short of a full window: the next frame is the 30th and its delta,
    // taken to equal the last one, brings the sum to 1 second. The result is 1000 / 30 = 33.33 ms.
    display->fps = 29;
    display->deltaTime = 1.0f - engine::Time::UnscaledDeltaTime();
    display->timeA = engine::Time::UnscaledTime() - 1.0f;
    FPSDisplay::AddTime("ball", 60.0f);
    engine::Engine::Frame();
    EXPECT_EQ(display->lastFPS, 30);
    EXPECT_NEAR(display->lastTime, 33.33f, 0.01f);
    EXPECT_EQ(display->FrameLine(), "33.3 ms (30 fps)");
    // The 60 added is averaged over the 30 frames and scaled by 1000 like the frame time: 60 / 30
    // * 1000 = 2000.
    EXPECT_FLOAT_EQ(display->time_["ball"], 2000.0f);
}

TEST_F(StartupTest, TheLoadingPageAndTheLoadSceneShowProgress) {
    engine::Engine::Frame();
    // The login scene does not run in this test, so the main UI is set up by hand before a page is
    // opened in it.
    MainUI::SettingUI();
    LoadingPageUI::Open();
    ASSERT_TRUE(LoadingPageUI::main_);
    EXPECT_TRUE(LoadingPageUI::main_->isStatic);
    EXPECT_EQ(MainUI::GetUI<LoadingPageUI>(UI::LoadingPage), LoadingPageUI::main_);
    LoadingPageUI::Doing(0.25f);
    EXPECT_FLOAT_EQ(LoadingPageUI::main_->sldLoadingBar->value(), 0.25f);
    LoadingPageUI::Close();
    // Closing must clear both ways to the page, the static pointer and the entry in MainUI.
    EXPECT_FALSE(LoadingPageUI::main_);
    EXPECT_FALSE(MainUI::GetUI<LoadingPageUI>(UI::LoadingPage));

    AppScene::Instance()->Load(SceneType::LoadScene, false);
    engine::Engine::RunFrames(3);
    auto scene = engine::Object::Find("LoadScene")->GetComponent<LoadScene>();
    scene->SetProgress(0.5f);
    EXPECT_EQ(scene->txtLoadingProgress->text, "Loading 50%...");
    EXPECT_FALSE(scene->OnBack());
}

TEST_F(StartupTest, HelpTextListsTheCommonCommands) {
    const std::string help = AppEditor::HelpMessage();
    // rfind with position 0 can match only at the very start, so this checks a prefix.
    EXPECT_EQ(help.rfind("** 게임 공통 도움말 **\n", 0), 0u);
    EXPECT_NE(help.find("\nF6 = FPS Display 표기/표기 안함"), std::string::npos);
    EXPECT_EQ(help.find("인게임"), std::string::npos);
}

TEST_F(StartupTest, TheExitBannerAndTheForcedQuit) {
    engine::Engine::Frame();
    AppMaster::OnForceQuit(MsgID::Cancel);
    AppMaster::OnForceQuit(MsgID::Ok);
    int banners = 0;
    // The banner is counted, not just looked for: if both answers sent it, the count would be 2.
    for (const auto& call : engine::java::Stub::Calls())
        if (call.method == "javaShowBanner" && call.ArgsText() == "\"end\"") ++banners;
    EXPECT_EQ(banners, 1);
    EXPECT_TRUE(engine::Object::Find("VPListener"));
    AppMaster::OnUpdateVersion(MsgID::Cancel);
    engine::Engine::Frame();
    EXPECT_TRUE(engine::Engine::Finished());
}

} // namespace

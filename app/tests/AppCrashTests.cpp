#include "app/AppConfig.h"
#include "app/AppCrash.h"
#include "app/AppScene.h"
#include "app/GameGlobal.h"
#include "app/GameScenes.h"
#include "engine/core/Exception.h"
#include "engine/core/Fs.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "tables/StringTBL.h"
#include "testing/EngineFixture.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"

#include <stdexcept>
#include <string>

namespace {

// A match-scene part whose per-frame update fails while `fail` is set.
class FailingPart : public engine::Cloneable<FailingPart> {
public:
    void Update() override {
        if (fail) Tick();
        if (failStd) throw std::runtime_error("the bat broke");
    }
    void LateUpdate() override {
        if (failLate) LateTick();
    }
    // Throwing from a method of its own puts a distinct name in the trace; the first test looks
    // for FailingPart::Tick in the log, and LateTick counts there as a different failure.
    static void Tick() { throw engine::NullReferenceException("the ball is gone"); }
    static void LateTick() { throw engine::IndexOutOfRangeException("no such base"); }
    // The flags are static because the scene builders create the parts, so a test holds no
    // instance to switch. SetUp must clear them, or a failure would carry over into the next test.
    static inline bool fail = false;
    static inline bool failLate = false;
    static inline bool failStd = false;
};

// Pushes itself on the AppScene stack at Start, as a scene would, and handles neither back nor
// move.
class SceneObject : public engine::Cloneable<SceneObject>, public IScene {
public:
    void Start() override { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};

class AppCrashTest : public testing_support::EngineFixture {
protected:
    void RegisterScenes() override {
        for (SceneType type : engine::EnumValues<SceneType>()) {
            if (type == SceneType::None) continue;
            const std::string name = engine::EnumName(type);
            // Type and name are captured by value because the builder runs later, after the loop
            // variables are gone.
            engine::Scenes::Register(name, [type, name] {
                engine::Ref<engine::Object> object = engine::Object::Create(name);
                object->AddComponent<SceneObject>();
                // The failing part goes into the main menu as well, so a test can show that the
                // same failure is treated differently outside the match scene.
                if (type == SceneType::GamePlayScene || type == SceneType::MainMenuScene)
                    object->AddComponent<FailingPart>();
            });
        }
    }
    // Static crash and configuration state is cleared first, because a remembered prevCrash could
    // suppress the report a test waits for. The resource root is set before the string table
    // loads, and the table before the UI is set up.
    void SetUp() override {
        FailingPart::fail = FailingPart::failLate = FailingPart::failStd = false;
        AppCrash::prevCrash.clear();
        AppConfig::Reset();
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        EngineFixture::SetUp();
        RegisterGameStartup();
        StringTBL::Inst().Initialize();
        MainUI::SettingUI();
        engine::Engine::Frame();
    }
    void TearDown() override {
        StringTBL::Inst().Destroy();
        AppConfig::Reset();
        SetBuiltInResourceRoot("");
        EngineFixture::TearDown();
    }
    static void Go(SceneType type) {
        AppScene::Instance()->Load(type, false);
        // Several frames are run so the scene is loaded and its Start has been called before a
        // test goes on.
        engine::Engine::RunFrames(4);
    }
    // Counts reports, not lines of text: a report begins with a 19-character time stamp followed
    // by a comma and a space, so '-' stands at index 4 and ", " at index 19. Trace lines do not
    // match, and a missing file counts as 0.
    static int LogFileLines() {
        if (!engine::Fs::FileExists(GameGlobal::LogFilePath())) return 0;
        int dated = 0;
        for (const std::string& line : engine::Split(engine::Fs::ReadAllText(GameGlobal::LogFilePath()), '\n'))
            if (line.size() > 21 && line[4] == '-' && line.substr(19, 2) == ", ") ++dated;
        return dated;
    }
    static bool BoxShown() { return MessageBoxUI::main && MessageBoxUI::main->isActive(); }
};

TEST_F(AppCrashTest, AFailureInTheMatchSceneOpensTheBoxWritesTheLogAndStops) {
    Go(SceneType::GamePlayScene);
    ASSERT_TRUE(MessageBoxUI::main);
    EXPECT_FALSE(BoxShown());

    FailingPart::fail = true;
    engine::Engine::Frame();
    EXPECT_TRUE(BoxShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(LogFileLines(), 1);
    // The Korean crash text with its placeholder filled.
    const std::string expected = engine::Format(StringTBL::GetString(9999909, 0), "SERVER_MAX");
    EXPECT_EQ(MessageBoxUI::main->txtMessage->text, expected);
    const std::string log = engine::Fs::ReadAllText(GameGlobal::LogFilePath());
    EXPECT_NE(log.find(", ["), std::string::npos);
    EXPECT_NE(log.find("FailingPart::Tick"), std::string::npos);

    // The same failing method again and again: reported once.
    MessageBoxUI::Close(true);
    // The fail flag is still set, so Update throws in each of these frames; no new box or line may
    // follow.
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(LogFileLines(), 1);

    // Another method fails: a second box and line.
    FailingPart::failLate = true;
    // Both callbacks throw in this frame. Tick is already known, so the one added line belongs to
    // LateTick.
    engine::Engine::Frame();
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(LogFileLines(), 2);
}

TEST_F(AppCrashTest, AStandardExceptionIsLoggedWithItsTypeMessageAndTrace) {
    Go(SceneType::GamePlayScene);
    FailingPart::failStd = true;
    engine::Engine::Frame();
    EXPECT_TRUE(BoxShown());
    ASSERT_EQ(LogFileLines(), 1);
    const std::string log = engine::Fs::ReadAllText(GameGlobal::LogFilePath());
    // Empty brackets would mean that the report was written without a trace.
    EXPECT_EQ(log.find(", []"), std::string::npos) << log;
    // The trace of the place that caught it: the frame loop that ran the update.
    EXPECT_NE(log.find("engine::Engine::Frame"), std::string::npos) << log;
    // The report names the exception type, the message, the callback and the scene.
    EXPECT_NE(log.find("std.runtime_error: the bat broke (in Update of GamePlayScene)"), std::string::npos) << log;
    EXPECT_TRUE(LogContains("std.runtime_error: the bat broke"));

    // Without a throw site the same type, message and callback identify it: reported once.
    MessageBoxUI::Close(true);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(LogFileLines(), 1);
}

// The same exception as in the match scene leaves the game running: no box, no file line and a
// time scale of 1.
TEST_F(AppCrashTest, FailuresOutsideTheMatchSceneOnlyReachTheEngineLog) {
    Go(SceneType::MainMenuScene);
    FailingPart::fail = true;
    engine::Engine::Frame();
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(LogFileLines(), 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(LogContains("the ball is gone"));
}

TEST_F(AppCrashTest, TheErrorLogTextCanBeShownInDevelopmentBuilds) {
    engine::Resources::Register("app_config", std::make_unique<engine::TextAsset>("app_config", R"({"useErrorLogPopup":true})"));
    // Drops any configuration held since SetUp, so the newly registered asset is the one read.
    AppConfig::Reset();
    Go(SceneType::GamePlayScene);
    FailingPart::fail = true;
    engine::Engine::Frame();
    ASSERT_TRUE(BoxShown());
    // A reverse search from position 0 can only match at the start, so this tests that the text
    // begins with the bracketed trace.
    EXPECT_EQ(MessageBoxUI::main->txtMessage->text.value().rfind("[", 0), 0u);
}

TEST_F(AppCrashTest, AFullDiskDoesNotBreakTheHandler) {
    // The directory makes writing the log fail, yet the box must still open and the time scale
    // still drop to 0.
    engine::Fs::CreateDirectory(GameGlobal::LogFilePath());  // a folder where the file should be
    Go(SceneType::GamePlayScene);
    FailingPart::fail = true;
    engine::Engine::Frame();
    EXPECT_TRUE(BoxShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(LogContains("GameLog.txt could not be written"));
}

TEST_F(AppCrashTest, RestartGoesBackToTheLoginSceneAndForgetsTheCrash) {
    Go(SceneType::MainMenuScene);
    AppCrash::prevCrash = "somewhere";
    // Cancel forgets the remembered crash but stays in the current scene.
    AppCrash::RestartGame(MsgID::Cancel);
    EXPECT_TRUE(AppCrash::prevCrash.empty());
    EXPECT_EQ(AppScene::sceneType(), SceneType::MainMenuScene);
    AppCrash::CrashProcess(AppCrash::Crash::Null, MsgID::Ok);
    EXPECT_EQ(AppScene::sceneType(), SceneType::MainMenuScene);
    // A lost network leads to the login scene even on Cancel, whereas the Null crash above stays
    // put even on Ok.
    AppCrash::CrashProcess(AppCrash::Crash::NetworkLost, MsgID::Cancel);
    EXPECT_EQ(AppScene::sceneType(), SceneType::LoginScene);
    // No frame runs after the call, so the scene type and the empty stack are what the call itself
    // leaves behind.
    EXPECT_EQ(AppScene::Instance()->stackCount(), 0);
}

// Eight trace lines go in; all eight stay in the bracketed part, but only Step0 to Step5 appear in
// the shortened list after it.
TEST(AppCrashText, ErrorLogKeepsTheTraceAndSixMethodLines) {
    engine::Failure failure;
    for (int i = 0; i < 8; ++i)
        failure.stackTrace += "  at Match::Step" + std::to_string(i) + " (int) in /src/match/Step.cpp:" +
                              std::to_string(i) + "\n";
    const std::string text = AppCrash::ErrorLogBuild(failure);
    EXPECT_EQ(text.rfind("[" + failure.stackTrace + "]\n", 0), 0u);
    // The 3 skips the opening bracket, the closing bracket and the line break around the trace.
    const std::string methods = text.substr(failure.stackTrace.size() + 3);
    EXPECT_EQ(engine::Split(methods, '\n').size(), 7u);  // six lines and the final break
    // The argument list and the directory are dropped: "Step0 (int) in /src/match/Step.cpp:0"
    // shrinks to "Step0( Step.cpp:0)".
    EXPECT_EQ(methods.substr(0, methods.find('\n')), "  at Match::Step0( Step.cpp:0)");
    EXPECT_EQ(methods.find("Step6"), std::string::npos);

    engine::Failure windows;
    windows.stackTrace = "Game.Update () (at C:\\src\\Game.cs:12)\r\n\r\nNoParen";
    // Backslashes and carriage returns are handled and the blank line is skipped. The tail
    // "Game.cs:12)" keeps its own bracket before the added one, and a line with neither bracket
    // nor path serves as both method and file.
    EXPECT_EQ(AppCrash::ErrorLogBuild(windows), "[" + windows.stackTrace + "]\nGame.Update( Game.cs:12))\nNoParen( NoParen)\n");
}

} // namespace

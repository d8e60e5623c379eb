/*
 * Checks the simulated device: platform, screen, quality, clipboard, identity, data folders and
 * ending the run. Settings come from the configuration handed to an engine start, so tests that
 * need other values start the engine again in place. Actions that would reach a real phone are
 * written to a device log, and the tests read their kind and value back from it. Screen resolution
 * is the one setting here that waits for a frame to take effect.
 */
#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Device.h"
#include "engine/core/DeviceLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Fs.h"
#include "engine/core/Object.h"
#include "engine/core/Quality.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

class DeviceTest : public EngineFixture {};

// An empty text passes as well, so the caller checks the length apart.
bool IsLowerHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(DeviceTest, DefaultsDescribeALandscapeAndroidPhone) {
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_EQ(Screen::Width(), 2400);
    EXPECT_EQ(Screen::Height(), 1080);
    // This is the display's own size. It equals the screen size only until another resolution is
    // set.
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{2400, 1080}));
    EXPECT_EQ(Device::SystemLanguage(), SystemLanguage::English);
    EXPECT_EQ(Device::RegionTwoLetter(), "US");
    // Only the device's own host name is resolved here, to the loopback address; another name
    // gives an empty list.
    EXPECT_EQ(Device::ResolveHost(Device::HostName()), std::vector<std::string>{"127.0.0.1"});
    EXPECT_TRUE(Device::ResolveHost("elsewhere").empty());
    EXPECT_EQ(Quality::Level(), Quality::High);
    EXPECT_TRUE(Screen::Autorotate(ScreenOrientation::LandscapeLeft));
    EXPECT_TRUE(Screen::Autorotate(ScreenOrientation::LandscapeRight));
    EXPECT_FALSE(Screen::Autorotate(ScreenOrientation::Portrait));
}

TEST_F(DeviceTest, DeviceIdIsFortyHexDigitsFromTheSeed) {
    const std::string first = Device::DeviceId();
    EXPECT_EQ(first.size(), 40u);
    EXPECT_TRUE(IsLowerHex(first)) << first;

    EngineConfig config;
    // A second start with the same default configuration must give the same id, so the id depends
    // on the seed and not on chance or time.
    Engine::Start(config);
    EXPECT_EQ(Device::DeviceId(), first);
    config.seed = 2;
    Engine::Start(config);
    EXPECT_NE(Device::DeviceId(), first);
    // The seed is still 2 here; an id given in the configuration takes precedence over the derived
    // one.
    config.deviceId = "configured";
    Engine::Start(config);
    EXPECT_EQ(Device::DeviceId(), "configured");
}

TEST_F(DeviceTest, SystemLanguageComesFromTheConfig) {
    struct Case {
        const char* configured;
        SystemLanguage expected;
        bool warns;
    };
    // A name that is not known falls back to Unknown and leaves a warning in the log, so a
    // mistyped configuration does not pass unnoticed.
    const Case cases[] = {
        {"Korean", SystemLanguage::Korean, false},
        {"Japanese", SystemLanguage::Japanese, false},
        {"Klingon", SystemLanguage::Unknown, true},
        // Names only: no number, in the enum or beyond it.
        {"99", SystemLanguage::Unknown, true},
        {"-1", SystemLanguage::Unknown, true},
        {"11", SystemLanguage::Unknown, true},
    };
    for (const Case& c : cases) {
        EngineConfig config;
        config.systemLanguage = c.configured;
        Engine::Start(config);
        EXPECT_EQ(Device::SystemLanguage(), c.expected) << c.configured;
        EXPECT_EQ(LogContains("unknown system language"), c.warns) << c.configured;
    }
}

TEST_F(DeviceTest, ResolutionChangesAtTheNextFrameStart) {
    Engine::Frame();
    // The request is only kept for now. Width still reads 2400 until the next frame starts, so
    // sizes do not change in the middle of a frame.
    Screen::SetResolution(1600, 720, true);
    EXPECT_EQ(Screen::Width(), 2400);
    Engine::Frame();
    EXPECT_EQ(Screen::Width(), 1600);
    EXPECT_EQ(Screen::Height(), 720);
    // The display's resolution is not touched by the request.
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{2400, 1080}));
    EXPECT_EQ(DeviceLog::Values(DeviceEventKind::ResolutionApplied), std::vector<std::string>{"1600x720 fullscreen"});
}

TEST_F(DeviceTest, ResolutionRequestedInTheInputPhaseWaitsAFrame) {
    // The posted call runs inside the frame, after the point where a waiting resolution is
    // applied. The first frame therefore ends at the old width and the second one starts with the
    // new.
    PostToMainThread([] { Screen::SetResolution(1280, 576, false); });
    Engine::Frame();
    EXPECT_EQ(Screen::Width(), 2400);
    Engine::Frame();
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_FALSE(Screen::FullScreen());
}

TEST_F(DeviceTest, BadSettingsAreRefused) {
    // Each call gets one value outside its range: a zero width, a level past the highest, and an
    // orientation that is not a single direction.
    Screen::SetResolution(0, 720, true);
    Quality::SetLevel(3);
    Screen::SetAutorotate(ScreenOrientation::AutoRotation, true);
    // A frame must pass before the width is checked, or a resolution wrongly accepted would still
    // be waiting and go unseen.
    Engine::Frame();
    EXPECT_EQ(Screen::Width(), 2400);
    EXPECT_EQ(Quality::Level(), Quality::High);
    EXPECT_TRUE(LogContains("resolution 0x720 refused"));
    EXPECT_TRUE(LogContains("quality level 3 refused"));
    // Refused calls leave warnings in the ordinary log but no event in the device log.
    EXPECT_TRUE(DeviceLog::Events().empty());
}

TEST_F(DeviceTest, EveryChangeIsRecorded) {
    struct Case {
        std::function<void()> act;
        DeviceEventKind kind;
        std::string value;
    };
    // Values are recorded as text, with the flag spelled out where there is one, as in "Portrait
    // on" and "0 expensive". Vibration has no value and records an empty one.
    const Case cases[] = {
        {[] { Device::Vibrate(); }, DeviceEventKind::Vibrate, ""},
        {[] { Application::OpenURL("https://example.org/withdraw"); }, DeviceEventKind::OpenUrl,
         "https://example.org/withdraw"},
        {[] { Clipboard::Set("user 42"); }, DeviceEventKind::ClipboardSet, "user 42"},
        {[] { Application::SetTargetFrameRate(60); }, DeviceEventKind::TargetFrameRate, "60"},
        {[] { Screen::SetSleepTimeout(Screen::NeverSleep); }, DeviceEventKind::SleepTimeout, "-1"},
        {[] { Screen::SetOrientation(ScreenOrientation::LandscapeLeft); }, DeviceEventKind::Orientation,
         "LandscapeLeft"},
        {[] { Screen::SetAutorotate(ScreenOrientation::Portrait, true); }, DeviceEventKind::Autorotate,
         "Portrait on"},
        {[] { Quality::SetLevel(Quality::Low, true); }, DeviceEventKind::QualityLevel, "0 expensive"},
        {[] { Graphics::SetActiveTier(2); }, DeviceEventKind::GraphicsTier, "2"},
    };
    for (const Case& c : cases) {
        // Clearing first leaves only the event of this action, so exactly one is expected; the
        // assertion also guards the reads of the first element below.
        DeviceLog::Clear();
        c.act();
        ASSERT_EQ(DeviceLog::Events().size(), 1u) << EnumName(c.kind);
        EXPECT_EQ(DeviceLog::Events()[0].kind, c.kind);
        EXPECT_EQ(DeviceLog::Events()[0].value, c.value);
    }
    // Clearing the log does not undo the actions, so their lasting effects can be checked together
    // after the loop.
    EXPECT_EQ(Device::VibrationCount(), 1);
    EXPECT_EQ(Clipboard::Get(), "user 42");
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Quality::Level(), Quality::Low);
    EXPECT_EQ(Graphics::ActiveTier(), 2);
}

TEST_F(DeviceTest, QuitAndKillEndTheRunAndStayRecorded) {
    struct Case {
        std::function<void()> end;
        DeviceEventKind kind;
    };
    const Case cases[] = {
        {Application::Quit, DeviceEventKind::Quit},
        {Application::KillProcess, DeviceEventKind::KillProcess},
    };
    for (const Case& c : cases) {
        // The previous case has ended its run, so each one needs a new start.
        Engine::Start(EngineConfig{});
        c.end();
        // Three frames are asked for, but the run ends after the first: the frame count stays at
        // 1.
        Engine::RunFrames(3);
        EXPECT_TRUE(Engine::Finished()) << EnumName(c.kind);
        EXPECT_EQ(Time::FrameCount(), 1);
        EXPECT_EQ(DeviceLog::Count(c.kind), 1);
    }
}

TEST_F(DeviceTest, PersistentDataFolderIsFreshPerEngineUnlessConfigured) {
    const std::string first = Application::PersistentDataPath();
    EXPECT_TRUE(Fs::DirectoryExists(first));
    EXPECT_EQ(Application::DataPath(), first);

    // A new start makes another folder and removes the earlier one, so no data passes from one run
    // to the next.
    Engine::Start(EngineConfig{});
    const std::string second = Application::PersistentDataPath();
    EXPECT_NE(second, first);
    EXPECT_TRUE(Fs::DirectoryExists(second));
    EXPECT_FALSE(Fs::DirectoryExists(first));

    TempFolder folder;
    EngineConfig config;
    // The test does not create "data" itself; the engine start has to.
    config.persistentDataPath = folder / "data";
    Engine::Start(config);
    EXPECT_EQ(Application::PersistentDataPath(), folder / "data");
    EXPECT_TRUE(Fs::DirectoryExists(folder / "data"));
}

TEST_F(DeviceTest, PackagedFilesAreReadFromTheConfiguredFolder) {
    // With no folder configured, a read gives an empty result instead of an error, just as it does
    // for a missing file.
    EXPECT_FALSE(Application::ReadPackagedFile("game.db"));
    TempFolder folder;
    Fs::WriteAllText(folder / "game.db", "rows");
    EngineConfig config;
    config.packagedFilesPath = folder.Path();
    Engine::Start(config);
    auto bytes = Application::ReadPackagedFile("game.db");
    // The result is optional and must be checked before the bytes are read through it.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "rows");
    EXPECT_FALSE(Application::ReadPackagedFile("missing.db"));
}

} // namespace
} // namespace engine

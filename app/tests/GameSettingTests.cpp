#include "app/FPSDisplay.h"
#include "app/GameSetting.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/Quality.h"
#include "engine/core/Screen.h"
#include "testing/EngineFixture.h"

#include <string>
#include <variant>

namespace {

class GameSettingTest : public testing_support::EngineFixture {
protected:
    static bool Stored(SettingType type) { return engine::Prefs::HasKey(engine::EnumName(type)); }
    static engine::PrefValue Value(SettingType type) {
        return engine::Prefs::Snapshot().at(engine::EnumName(type));
    }
};

class KoreanDeviceTest : public GameSettingTest {
protected:
    void Configure(engine::EngineConfig& config) override { config.systemLanguage = "Korean"; }
};

TEST_F(GameSettingTest, FirstStartWritesEveryStoredKeyWithItsDefault) {
    ASSERT_TRUE(engine::Prefs::Snapshot().empty());
    GameSetting::Initialize();

    int stored = 0;
    for (SettingType type : engine::EnumValues<SettingType>()) {
        const bool never = type == SettingType::HitEffect || type == SettingType::HomerunEffect ||
                           type == SettingType::SettingType_Max;
        EXPECT_EQ(Stored(type), !never) << engine::EnumName(type);
        stored += Stored(type) ? 1 : 0;
    }
    EXPECT_EQ(stored, 56);

    struct Case {
        SettingType type;
        engine::PrefValue value;
    };
    const Case cases[] = {
        {SettingType::PlayOptionAutoTracking, 1}, {SettingType::PlayOptionAutoDefense, 0},
        {SettingType::PlayOptionCatcherLead, 1},  {SettingType::FPS_DISPLAY, 0},
        {SettingType::Ingame_Speed_3X, 0},        {SettingType::Volume_BGM, 1.0f},
        {SettingType::FixResolutionRatio, 1.0f},  {SettingType::TouchSens, 30},
        {SettingType::FrameRate, 60},             {SettingType::ShadowType, 1},
        {SettingType::QualitySetting, 2},         {SettingType::GraphicSetting, 2},
        {SettingType::Language, 1},               {SettingType::NameLanguage, 1},
        {SettingType::OriginalWidth, 2400},       {SettingType::OriginalHeight, 1080},
        {SettingType::Unit_Distance, 0},          {SettingType::Play_MASTER, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(c.type), c.value) << engine::EnumName(c.type);
}

TEST_F(KoreanDeviceTest, LanguagesStartInKoreanOnAKoreanDevice) {
    GameSetting::Initialize();
    EXPECT_EQ(GameSetting::Language, 0);
    EXPECT_EQ(GameSetting::Name_Language, 0);
    EXPECT_EQ(Value(SettingType::Language), engine::PrefValue(0));
}

TEST_F(GameSettingTest, StoredValuesAreReadBackAndBooleansAreAnyNonZeroInteger) {
    GameSetting::Initialize();
    engine::Prefs::SetFloat("Volume_BGM", 0.25f);
    engine::Prefs::SetInt("Play_BGM", 0);
    engine::Prefs::SetInt("Vibrate", 7);
    engine::Prefs::SetInt("TouchSens", 55);
    engine::Prefs::SetInt("Language", 0);
    engine::Prefs::SetInt("GraphicSetting", 1);

    GameSetting::Initialize();
    EXPECT_FLOAT_EQ(GameSetting::fVolume_BGM, 0.25f);
    EXPECT_FALSE(GameSetting::IsBGM);
    EXPECT_TRUE(GameSetting::IsVibrate);
    EXPECT_EQ(GameSetting::touchSens, 55);
    EXPECT_EQ(GameSetting::Language, 0);
    // GraphicSetting is rewritten with 2 by every Initialize.
    EXPECT_EQ(GameSetting::graphic, 2);
    EXPECT_EQ(Value(SettingType::GraphicSetting), engine::PrefValue(2));
}

TEST_F(GameSettingTest, AMissingKeyIsWrittenWithTheCurrentValueOnLoad) {
    GameSetting::Initialize();
    GameSetting::fVolume_EFFECT = 0.5f;
    engine::Prefs::DeleteKey("Volume_EFFECT");
    engine::Prefs::DeleteKey("PlayOptionCatcherLead");
    GameSetting::IsPlayOptionCatcherLead = false;

    GameSetting::LoadSetting();
    EXPECT_EQ(Value(SettingType::Volume_EFFECT), engine::PrefValue(0.5f));
    // The catcher lead always gets true as its default.
    EXPECT_EQ(Value(SettingType::PlayOptionCatcherLead), engine::PrefValue(1));
    EXPECT_TRUE(GameSetting::IsPlayOptionCatcherLead);
}

TEST_F(GameSettingTest, OneWriteStoresItsKeyAndReappliesEverySetting) {
    GameSetting::Initialize();
    engine::Quality::SetLevel(engine::Quality::Low);
    engine::Application::SetTargetFrameRate(30);
    GameSetting::fVolume_CHEERSONG = 0.1f;  // not stored: the reload puts the stored value back

    GameSetting::UpdateSetting(SettingType::Volume_BGM, 0.5f);
    EXPECT_EQ(Value(SettingType::Volume_BGM), engine::PrefValue(0.5f));
    EXPECT_FLOAT_EQ(GameSetting::fVolume_BGM, 0.5f);
    EXPECT_EQ(engine::Quality::Level(), engine::Quality::High);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(GameSetting::fVolume_CHEERSONG, 1.0f);

    GameSetting::UpdateSetting(SettingType::FPS_DISPLAY, true);
    EXPECT_EQ(Value(SettingType::FPS_DISPLAY), engine::PrefValue(1));
    EXPECT_TRUE(FPSDisplay::isShow);
    GameSetting::UpdateSetting(SettingType::FPS_DISPLAY, false);
    EXPECT_FALSE(FPSDisplay::isShow);
}

TEST_F(GameSettingTest, AValueOfAnotherTypeInTheStoreKeepsTheDefault) {
    engine::Prefs::SetString("TouchSens", "many");
    engine::Prefs::SetFloat("Vibrate", 0.0f);
    GameSetting::Initialize();
    EXPECT_EQ(GameSetting::touchSens, 30);
    EXPECT_TRUE(GameSetting::IsVibrate);
}

TEST_F(GameSettingTest, GameResolutionTurns2400x1080Into1600x720) {
    GameSetting::Initialize();
    engine::Engine::Frame();
    EXPECT_EQ(engine::Screen::Width(), 1600);
    EXPECT_EQ(engine::Screen::Height(), 720);
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::NeverSleep);
}

TEST_F(GameSettingTest, DeviceResolutionUsesTheStoredDeviceSize) {
    engine::Prefs::SetInt("GameResolution", 0);
    GameSetting::Initialize();
    engine::Engine::Frame();
    EXPECT_EQ(engine::Screen::Width(), 2400);
    EXPECT_EQ(engine::Screen::Height(), 1080);
}

TEST_F(GameSettingTest, TypedGettersRefuseSettingsOfAnotherType) {
    GameSetting::Initialize();
    engine::Log::Clear();
    EXPECT_FALSE(GameSetting::GetSetting_Bool(SettingType::HomerunEffect));
    EXPECT_TRUE(LogContains("잘못된 형식으로 참조 : HomerunEffect"));
    // The master sound switch is a stored bool like the other four.
    engine::Log::Clear();
    EXPECT_TRUE(GameSetting::GetSetting_Bool(SettingType::Play_MASTER));
    EXPECT_FALSE(LogContains("잘못된 형식으로 참조"));

    EXPECT_EQ(GameSetting::GetSetting_Int(SettingType::Volume_BGM), -1);
    EXPECT_FLOAT_EQ(GameSetting::GetSetting_Float(SettingType::TouchSens), -1.0f);
    EXPECT_EQ(GameSetting::GetSetting_Quality(SettingType::TouchSens), 2);
    EXPECT_FALSE(GameSetting::GetSetting_Bool(SettingType::HitEffect));
    EXPECT_EQ(GameSetting::GetSetting_String(SettingType::Language), "");

    EXPECT_EQ(GameSetting::GetSetting_Int(SettingType::TouchSens), 30);
    EXPECT_EQ(GameSetting::GetSetting_Quality(SettingType::PartsQuality), 0);
    EXPECT_FLOAT_EQ(GameSetting::GetSetting_Float(SettingType::Volume_MASTER), 1.0f);
    EXPECT_TRUE(GameSetting::GetSetting_Bool(SettingType::Camera_Bloom));
}

TEST_F(GameSettingTest, FindSettingWritesTheDefaultOnlyWhenMissing) {
    int value = 99;
    EXPECT_FALSE(GameSetting::FindSettingInt(SettingType::TouchSens, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(Stored(SettingType::TouchSens));

    EXPECT_FALSE(GameSetting::FindSettingInt(SettingType::TouchSens, 40, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Value(SettingType::TouchSens), engine::PrefValue(40));
    EXPECT_TRUE(GameSetting::FindSettingInt(SettingType::TouchSens, 50, value));
    EXPECT_EQ(value, 40);
}

TEST_F(GameSettingTest, HitBallMemoRoundTripsAndAMissingPrefixLeavesTheOutputs) {
    engine::Vector3 position(9, 9, 9);
    float lh = 5, lr = 6, force = 7;
    EXPECT_FALSE(GameSetting::FindHitBall("A_", position, lh, lr, force));
    EXPECT_FLOAT_EQ(position.x, 9);
    EXPECT_FLOAT_EQ(lh, 5);
    EXPECT_EQ(GameSetting::FindBatterCardTID("A_"), 0);

    GameSetting::UpdateHitBall("A_", 1234, 1.5f, 2.5f, 3.5f, 30, -10, 0.75f);
    EXPECT_EQ(GameSetting::FindBatterCardTID("A_"), 1234);
    ASSERT_TRUE(GameSetting::FindHitBall("A_", position, lh, lr, force));
    EXPECT_FLOAT_EQ(position.y, 2.5f);
    EXPECT_FLOAT_EQ(lr, -10);
    EXPECT_FLOAT_EQ(force, 0.75f);
    EXPECT_TRUE(engine::Prefs::HasKey("A_HitBall_hitPosZ"));
}

TEST_F(GameSettingTest, VibrationFollowsTheSetting) {
    GameSetting::IsVibrate = false;
    GameSetting::PlayVibrate();
    EXPECT_EQ(engine::Device::VibrationCount(), 0);
    GameSetting::IsVibrate = true;
    GameSetting::PlayVibrate();
    EXPECT_EQ(engine::Device::VibrationCount(), 1);
}

} // namespace

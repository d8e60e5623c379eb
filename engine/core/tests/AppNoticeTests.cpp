/*
 * Simulates a trip to the background and checks three effects: the notices components get, the
 * jump of the real clock and the saving of preferences. NoticeProbe records each notice as a word,
 * so a test compares both content and order.
 */
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/testing/Background.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class NoticeProbe : public Cloneable<NoticeProbe> {
public:
    std::vector<std::string> got;
    void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
};

class AppNoticeTest : public EngineFixture {
protected:
    TempFolder data;
    void Configure(EngineConfig& config) override { config.persistentDataPath = data.Path(); }
};

} // namespace

TEST_F(AppNoticeTest, BackgroundSendsBothPairsInOrderAndJumpsTheRealClock) {
    auto probe = Object::Create("p")->AddComponent<NoticeProbe>();
    auto inactive = Object::Create("off")->AddComponent<NoticeProbe>();
    inactive->gameObject()->SetActive(false);
    double before = Time::RealtimeSinceStartupAsDouble();
    Testing::SimulateBackground(30);
    EXPECT_EQ(probe->got, (std::vector<std::string>{"blur", "pause"}));
    // SimulateBackground gives only the leaving pair; the returning pair comes with the next
    // frame, in mirrored order.
    Engine::Frame();
    EXPECT_EQ(probe->got, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(inactive->got.empty());
    EXPECT_GE(Time::RealtimeSinceStartupAsDouble() - before, 30.0);
    EXPECT_NEAR(Time::UnscaledTime(), 2.0 / 60.0, 1e-6);  // no frames ran for the jump
}

TEST_F(AppNoticeTest, PreferencesAreWrittenWhenPausedAndSurviveARestart) {
    Prefs::SetInt("Sound_BGM", 1);
    Testing::SimulateBackground(1);
    // The test makes no save call of its own, so the value read after the restart must have been
    // written on pausing.
    Engine::Start(Engine::Config());
    EXPECT_EQ(Prefs::GetInt("Sound_BGM", 0), 1);
}

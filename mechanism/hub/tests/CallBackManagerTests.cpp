/*
 * Checks that CallBackManager passes requests on to whichever interfaces are installed, and that
 * it does nothing when none are. The tests install recorders by pointer, call the shared manager
 * from Instance, then compare what the recorders collected. They also pin down the filter on judge
 * reports during replay and the handing over of run orders by value.
 */
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vark::Mechanism::Instance;

using Vark::Mechanism::AI_REPORT;
using Vark::Mechanism::CallBackManager;
using Vark::Mechanism::MCameraType;
using Vark::Mechanism::MControlType;
using Vark::Mechanism::OChangeToBaseInfo;
using Vark::Mechanism::runDirection;
using Sound = CallBackManager::SoundPlayAction;

// Writes each request as one text line into a single list, so a comparison checks the order across
// different methods as well as the arguments. The lines contain enumerator names, so renaming an
// enumerator changes the expected text.
class RecordingAction : public CallBackManager::Action {
public:
    void OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION position, MBaseType base) override {
        calls.push_back("Judge " + engine::EnumName(report) + " " + engine::EnumName(position) + " " +
                        engine::EnumName(base));
    }
    void OnActiveCamera(MCameraType type) override { calls.push_back("Camera " + engine::EnumName(type)); }
    void SetupThrowToInfieldCam(float time) override { calls.push_back("ThrowCam " + std::to_string(time)); }
    void Bat_To_OtherHand() override { calls.push_back("OtherHand"); }
    void Bat_To_MainHand() override { calls.push_back("MainHand"); }
    std::vector<std::string> calls;
};

// Keeps the whole order rather than a text, so that a test can check its fields one by one.
class RecordingSender : public CallBackManager::Sender {
public:
    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo info) override { sent.push_back(info); }
    std::vector<OChangeToBaseInfo> sent;
};

// Commentary and effect sounds share one list, which records their relative order.
class RecordingSound : public Sound {
public:
    void PlayCommentary(Mechanism_Commentary type) override { calls.push_back(engine::EnumName(type)); }
    void PlayEffectSound(Mechanism_Effect_Sound type) override { calls.push_back(engine::EnumName(type)); }
    std::vector<std::string> calls;
};

using CallBackManagerTest = mechanism_test::HubFixture;

// No recorder is set here, so there is no result to compare; the test passes if no call crashes or
// throws. Default-built arguments are enough, since nobody receives them.
TEST_F(CallBackManagerTest, EveryForwardIsSafeWithNothingInstalled) {
    CallBackManager& callbacks = *Instance::CALLBACK_MANAGER;
    callbacks.OnJudgeReport(AI_REPORT::eAR_FLY_CATCH, E_PLAYER_POSITION::ePP_CF, MBaseType::None);
    callbacks.OnSetCamTarget({});
    callbacks.OnActiveCamera(MCameraType::HomeRun_Base2);
    callbacks.SetupThrowToInfieldCam(1.0f);
    callbacks.Bat_To_OtherHand();
    callbacks.Bat_To_MainHand();
    callbacks.PlayCommentary(Sound::Mechanism_Commentary::Hit);
    callbacks.PlayEffectSound(Sound::Mechanism_Effect_Sound::DefenseCatch);
    callbacks.OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo());
    callbacks.OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(Vark::Mechanism::DThrowRoundingInfo());
    SUCCEED();
}

// The calls below follow the order of the expected lists. std::to_string prints six decimals, so
// the time 1.5f is expected as "1.500000".
TEST_F(CallBackManagerTest, InstalledInterfacesReceiveEachRequestWithItsArguments) {
    RecordingAction action;
    RecordingSound sound;
    CallBackManager& callbacks = *Instance::CALLBACK_MANAGER;
    callbacks.SetAction(&action);
    callbacks.SetSoundPlayAction(&sound);
    callbacks.OnJudgeReport(AI_REPORT::eAR_DEFENDER_BASE_CATCH, E_PLAYER_POSITION::ePP_SS, MBaseType::Base2);
    callbacks.OnActiveCamera(MCameraType::HomeRun_Score1);
    callbacks.SetupThrowToInfieldCam(1.5f);
    callbacks.Bat_To_OtherHand();
    callbacks.Bat_To_MainHand();
    callbacks.PlayCommentary(Sound::Mechanism_Commentary::NiceCatch);
    callbacks.PlayEffectSound(Sound::Mechanism_Effect_Sound::RunnerSliding);
    EXPECT_EQ(action.calls, (std::vector<std::string>{"Judge eAR_DEFENDER_BASE_CATCH ePP_SS Base2",
                                                      "Camera HomeRun_Score1", "ThrowCam 1.500000", "OtherHand",
                                                      "MainHand"}));
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"NiceCatch", "RunnerSliding"}));

    // Setting null uninstalls the action. The extra Bat_To_OtherHand must not reach the old
    // recorder, so its count stays at 5 instead of rising to 6.
    callbacks.SetAction(nullptr);
    callbacks.Bat_To_OtherHand();
    EXPECT_EQ(action.calls.size(), 5u);
}

// Reports are held back only when defence and offence are both Replay_Playing, and even then a fly
// catch passes. The first three rows cover that state, the next two have just one side replaying,
// and the last shows that Replay_Recording on both sides does not count as replaying.
TEST_F(CallBackManagerTest, OnlyFlyCatchesPassWhileBothSidesReplay) {
    const struct {
        MControlType defense;
        MControlType offense;
        AI_REPORT report;
        bool forwarded;
    } cases[] = {
        {MControlType::Replay_Playing, MControlType::Replay_Playing, AI_REPORT::eAR_DEFENDER_BASE_TAG, false},
        {MControlType::Replay_Playing, MControlType::Replay_Playing, AI_REPORT::eAR_ATTACKER_BASE_REACH, false},
        {MControlType::Replay_Playing, MControlType::Replay_Playing, AI_REPORT::eAR_FLY_CATCH, true},
        {MControlType::Replay_Playing, MControlType::AI, AI_REPORT::eAR_DEFENDER_BASE_TAG, true},
        {MControlType::Player, MControlType::Replay_Playing, AI_REPORT::eAR_DEFENDER_BASE_TAG, true},
        {MControlType::Replay_Recording, MControlType::Replay_Recording, AI_REPORT::eAR_DEFENDER_BASE_CATCH, true},
    };
    for (const auto& c : cases) {
        // A new recorder for each row keeps the count at 0 or 1, with nothing carried over from
        // the row before.
        RecordingAction action;
        Instance::CALLBACK_MANAGER->SetAction(&action);
        Info().SetDefenseControlType(c.defense);
        Info().SetOffenseControlType(c.offense);
        Instance::CALLBACK_MANAGER->OnJudgeReport(c.report, E_PLAYER_POSITION::ePP_2B, MBaseType::Base1);
        // EXPECT lets the remaining rows run after a failure, and the streamed names tell which
        // row failed.
        EXPECT_EQ(action.calls.size(), c.forwarded ? 1u : 0u)
            << engine::EnumName(c.defense) << " " << engine::EnumName(c.offense) << " " << engine::EnumName(c.report);
        // The recorder is destroyed at the end of this pass, so the manager must let go of its
        // pointer first.
        Instance::CALLBACK_MANAGER->SetAction(nullptr);
    }
}

// The caller changes its own order after sending it, and the received one must still hold the
// values from the time of the call: target base 2, not 3, and end time 3.2, not 9.
TEST_F(CallBackManagerTest, TheRunOrderIsHandedOverAsACopy) {
    RecordingSender sender;
    Instance::CALLBACK_MANAGER->SetSender(&sender);
    OChangeToBaseInfo info(E_PLAYER_POSITION::ePP_RUNNER_1B, engine::Vector3(19.1f, 0.0f, 19.4f), runDirection::RunTo2B,
                           2, 1, 0.5f, 3.2f);
    Instance::CALLBACK_MANAGER->OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(info);
    info.targetBase = 3;
    info.endTime = 9.0f;
    // ASSERT ends the test here if nothing arrived, since sent[0] on an empty vector would be
    // undefined behaviour.
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].targetBase, 2);
    EXPECT_EQ(sender.sent[0].endTime, 3.2f);
    EXPECT_EQ(sender.sent[0].runState, runDirection::RunTo2B);
    EXPECT_EQ(sender.sent[0].runnerRole, E_PLAYER_POSITION::ePP_RUNNER_1B);
}

} // namespace

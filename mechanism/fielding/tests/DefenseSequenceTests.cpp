/*
 * Runs complete defensive plays from contact until a fielder holds the ball, and checks what the
 * managers and the match are left with. A play sets up the hit, lets the defence decide who
 * catches, rewinds, and starts the clock; the tests then step time until a catch or a loose-ball
 * chase is done. Probabilities and options have to be set before the hit, because the catch
 * decision is already made when Play returns. Judgements sent to the match are gathered in a
 * recorder, so a test can also show that none was sent.
 */
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/Option.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fielding_test {
namespace {

using Vark::Mechanism::AI_REPORT;
using Vark::Mechanism::CallBackManager;
using Vark::Mechanism::DEFENSE_REWIND_TIMING;
using Vark::Mechanism::DInvokeManager;
using Vark::Mechanism::MBaseType;
using Vark::Mechanism::Option;
using Role = E_PLAYER_POSITION;

// Records the judgements the defence sends to the match.
class JudgeRecorder : public CallBackManager::Action {
public:
    void OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION position, MBaseType) override {
        reports.push_back({report, position});
    }
    std::vector<std::pair<AI_REPORT, E_PLAYER_POSITION>> reports;
};

class DefenseSequenceTest : public FieldingFixture {
protected:
    void SetUp() override {
        FieldingFixture::SetUp();
        Field(kStadiums[0]);
        Instance::CALLBACK_MANAGER->SetAction(&judge);
    }
    void TearDown() override {
        // The recorder is a member of this fixture and dies with it, so the callback manager must
        // not keep its address.
        Instance::CALLBACK_MANAGER->SetAction(nullptr);
        FieldingFixture::TearDown();
    }
    // Contact, the decision, the rewind, then the play clock runs.
    void Play(float speed, float lh, float lr) {
        // GroundBall is just the starting value; the decision may replace it, as the clean catch
        // shows by ending with FlyOut.
        Info().SetHitResult(Match::HitResult::GroundBall);
        Hit(speed, lh, lr);
        Defense().OnHit();
        Defense().OnHitDefenseSetup();
        Defense().OnRewind(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
        Defense().SetPlay(true);
    }
    JudgeRecorder judge;
};

TEST_F(DefenseSequenceTest, ACleanFlyCatchEndsWithTheBallInTheGlove) {
    Play(36, 40, 5);
    ASSERT_TRUE(Catch().SetupDone);
    const Role catcher = Catch().CatchPlayerRole();
    ASSERT_TRUE(Vark::Mechanism::Utility::IsOutFielder(catcher)) << engine::EnumName(catcher);
    EXPECT_EQ(Info().hitResult, Match::HitResult::FlyOut);
    const float catchTime = Catch().Time();
    ASSERT_TRUE(StepUntil([] { return Defense().BallHavePlayer != Role::ePP_NONE; }, 10));
    EXPECT_EQ(Defense().BallHavePlayer, catcher);
    // The catch is noticed on a step of the clock, so it may differ slightly from the planned
    // time.
    EXPECT_NEAR(Defense().CurTime, catchTime, 0.03f);
    ASSERT_EQ(judge.reports.size(), 1u);
    EXPECT_EQ(judge.reports[0], std::make_pair(AI_REPORT::eAR_FLY_CATCH, catcher));
    ASSERT_TRUE(StepUntil([] { return Catch().PlayDone; }, 5));
    // The fielder ran to the point.
    EXPECT_LT(Vector3::Distance(Fielder(catcher)->GetFootStepPos(), Catch().CatchPos()), 3.0f);
}

TEST_F(DefenseSequenceTest, AFumbledGrounderIsPickedUpByTheSameFielder) {
    DPlayer* shortstop = Fielder(Role::ePP_SS);
    shortstop->SetEasyCatch_Fumble_Probability(100.0f);
    Instance::OPTION->SetFlag(Option::Flag::Always_Safe_Catch);
    const Vector3 foot = shortstop->GetFootStepPos();
    // Aims the ball at the shortstop: the angle from the z axis, turned from radians into degrees.
    // A foot at x = -10, z = 30 gives about -18.4.
    Play(22, -6, std::atan2(foot.x, foot.z) * 57.29578f);
    ASSERT_EQ(Catch().CatchPlayerRole(), Role::ePP_SS);
    ASSERT_TRUE(Catch().GetCatchInfo()->IsFumble);
    auto& lose = *Defense().LOSE_BALL_CATCH_MANAGER();
    ASSERT_TRUE(StepUntil([&] { return lose.SetupDone; }, 6));
    EXPECT_TRUE(Catch().PlayDone);
    EXPECT_TRUE(shortstop->IsFumbled());
    EXPECT_EQ(lose.CatchPlayer(), shortstop);
    // Between the fumble and the pick-up the ball belongs to nobody.
    EXPECT_EQ(Defense().BallHavePlayer, Role::ePP_NONE);
    ASSERT_TRUE(StepUntil([&] { return lose.PlayDone; }, 6));
    EXPECT_EQ(Defense().BallHavePlayer, Role::ePP_SS);
    EXPECT_TRUE(judge.reports.empty());
}

TEST_F(DefenseSequenceTest, AFailedDiveLeavesTheBallToAnOutfielder) {
    for (Role role : {Role::ePP_LF, Role::ePP_CF, Role::ePP_RF})
        Fielder(role)->SetOutfielder_Diving_Fail_Probability(100.0f);
    Instance::OPTION->SetFlag(Option::Flag::Always_Tough_Catch);
    Instance::OPTION->SetFlag(Option::Flag::Disable_Safe_Catch);
    Play(36, 40, 5);
    ASSERT_TRUE(Catch().SetupDone);
    ASSERT_TRUE(Catch().GetCatchInfo()->IsOutFielderDivingFail);
    // Taken before the play runs on, so the error is checked on the man who dived, whoever chases
    // the ball afterwards.
    DPlayer* diver = Catch().CatchPlayer();
    auto& lose = *Defense().LOSE_BALL_CATCH_MANAGER();
    ASSERT_TRUE(StepUntil([&] { return lose.SetupDone; }, 8));
    EXPECT_EQ(diver->GetErrorCount(), 1);
    EXPECT_EQ(Info().hitBallCatchType, Vark::Mechanism::HITBALL_CATCH_TYPE::OutfieldHit_Long);
    ASSERT_TRUE(StepUntil([&] { return lose.PlayDone; }, 15));
    EXPECT_TRUE(Vark::Mechanism::Utility::IsOutFielder(Defense().BallHavePlayer));
    EXPECT_TRUE(judge.reports.empty());
}

TEST_F(DefenseSequenceTest, AHomeRunDecidesNoCatch) {
    Info().SetHitResult(Match::HitResult::Homerun);
    Hit(50, 30, 0);
    Defense().OnHit();
    Defense().OnHitDefenseSetup();
    EXPECT_FALSE(Catch().SetupDone);
    EXPECT_EQ(Info().hitBallCatchType, Vark::Mechanism::HITBALL_CATCH_TYPE::HomeRun);
    Defense().OnRewind(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
    // The clock was not started here, so the call scheduled by the rewind is still waiting, and it
    // is the sole one.
    EXPECT_EQ(DInvokeManager::Count(), 1u);
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnHitExpectDone"));
}

} // namespace
} // namespace fielding_test

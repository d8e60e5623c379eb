// Scripted runs on the offence clock, step by step: the batter-runner from the box to first
// (accelerating, then straight) and a runner from first to third on a long hit (curved), their
// paths and times; and the times the shipped cards run, against real players' times.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "match/team/Player.h"
#include "mechanism/Utility.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "mechanism/running/move/RunnerAIMove.h"
#include "model/PlayerFactory.h"
#include "tables/AddPitcherTBL.h"
#include "tables/BallDataTBL.h"
#include "tables/CorrectionStatVSTBL.h"
#include "tables/CorrectionStatValueTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/PlayerReportPitcherTBL.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/StringTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/UniformListTBL.h"
#include "testing/RunnerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace running_test {
namespace {

using namespace Vark::Mechanism;
using engine::Vector3;
using B = MBaseType;
using Role = E_PLAYER_POSITION;

// Distance of p from the line through a and b, positive on the side away from the diamond's
// centre (0, 0, 19.25).
float OutsideOf(Vector3 a, Vector3 b, Vector3 p) {
    auto side = [&](Vector3 q) { return (b.x - a.x) * (q.z - a.z) - (b.z - a.z) * (q.x - a.x); };
    const float length = (b - a).Magnitude();
    const float s = side(p) / length;
    return side(Vector3(0, 0, 19.25f)) > 0 ? -s : s;
}

using ScriptedRunTest = RunnerFixture;

TEST_F(ScriptedRunTest, BatterRunsToFirstAcceleratingThenStraight) {
    const float v = 7.5f;
    RunnerAI* batter = MakeRunner(Role::ePP_BATTER, v);
    Info().SetHit(true);
    Offense().StartTimer();
    const Vector3 box = Pos(batter);
    const Vector3 compare = AIFunc::GetBatterComparePos();
    const Vector3 first = Utility::GetBasePos(B::Base1);
    Offense().SetBaseRun(batter, B::Base1, runner_reach::none, true);
    EXPECT_EQ(batter->GetMoveType(), runnerMoveType::Accel);
    EXPECT_EQ(batter->nextRunType(), runnerMoveType::Linear);
    const std::vector<Sample> samples = RunUntilOn(batter, B::Base1);
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(batter->currentBase(), B::Base1);
    EXPECT_EQ(batter->runState(), runDirection::OnBase1B);

    // Accelerating toward the point in front of the plate, then at full speed straight to first.
    const float accelTime = 12.0f / (3.5f + v) + ((compare - box).Magnitude() - 6.0f) / v;
    const float expected = accelTime + (first - compare).Magnitude() / v;
    // A leg ends in the step after its time runs out: the arrival comes a step or two late.
    EXPECT_GE(samples.back().time, expected);
    EXPECT_LE(samples.back().time, expected + 0.041f);
    float lastSpeed = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i) {
        const float speed = (samples[i].pos - samples[i - 1].pos).Magnitude() / 0.02f;
        if (samples[i].time < accelTime - 0.2f) {
            EXPECT_NEAR(OutsideOf(box, compare, samples[i].pos), 0.0f, 1e-3f) << samples[i].time;
            EXPECT_GE(speed, lastSpeed - 1e-2f) << "speeding up at " << samples[i].time;
        } else if (samples[i].time > accelTime + 0.05f && samples[i].time < expected - 0.05f) {
            EXPECT_NEAR(OutsideOf(compare, first, samples[i].pos), 0.0f, 1e-3f) << samples[i].time;
            EXPECT_NEAR(speed, v, 0.05f) << samples[i].time;
        }
        lastSpeed = speed;
    }
    EXPECT_LE(MaxStep(samples, box), v * 0.04f + 1e-2f) << "no jump on the way: at most the carried-over step";
    EXPECT_LT((samples.back().pos - first).Magnitude(), v * 0.02f + 1e-2f);
}

TEST_F(ScriptedRunTest, RunnerFromFirstToThirdRoundsSecondOnACurve) {
    const float v = 7.7f;
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B, v);
    MakeRunner(Role::ePP_BATTER);
    Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::OutfieldHit_Long, HITBALL_CATCH_TYPE::None);
    runner->SetLeadPosition(3.5f, true);
    const Vector3 lead = Pos(runner);
    Offense().StartTimer();
    Offense().SetBaseRun(runner, B::Base2, runner_reach::none, true);
    EXPECT_EQ(runner->GetMoveType(), runnerMoveType::Accel);
    EXPECT_EQ(runner->nextRunType(), runnerMoveType::Curve);
    EXPECT_TRUE(runner->GetIsCurve());
    Offense().SetBaseRun(runner, B::Base3, runner_reach::none, true);
    EXPECT_EQ(runner->reserveBase(), B::Base3);
    const std::vector<Sample> samples = RunUntilOn(runner, B::Base3);
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(runner->currentBase(), B::Base3);

    const Vector3 first = Utility::GetBasePos(B::Base1);
    const Vector3 second = Utility::GetBasePos(B::Base2);
    const Vector3 third = Utility::GetBasePos(B::Base3);
    float widest12 = 0.0f;
    float widest23 = 0.0f;
    bool passedSecond = false;
    for (const Sample& s : samples) {
        const float fromSecond = (s.pos - second).Magnitude();
        passedSecond = passedSecond || fromSecond < 0.3f;
        if (fromSecond < 1.0f) continue;
        const float outside = passedSecond ? OutsideOf(second, third, s.pos) : OutsideOf(first, second, s.pos);
        (passedSecond ? widest23 : widest12) = std::max(passedSecond ? widest23 : widest12, outside);
        EXPECT_GT(outside, -0.05f) << "never inside the base line at " << s.time;
    }
    EXPECT_TRUE(passedSecond) << "he touches second";
    // A runner swings out a metre or three rounding a base.
    EXPECT_TRUE(widest12 >= 0.8f && widest12 <= 3.5f) << widest12;
    EXPECT_TRUE(widest23 >= 0.8f && widest23 <= 3.5f) << widest23;
    EXPECT_LE(MaxStep(samples, lead), v * 0.04f + 1e-2f) << "no jump on the way: at most the carried-over step";
    // First to third on a hit takes a real runner about 6.5 to 7.5 s.
    EXPECT_GE(samples.back().time, 6.5f);
    EXPECT_LE(samples.back().time, 7.5f);
}

class ShippedRunnerTest : public RunnerFixture {
protected:
    static std::vector<ITable*> CardTables() {
        return {&DefaultPitcherTBL::Inst(), &AddPitcherTBL::Inst(), &CorrectionStatValueTBL::Inst(),
                &CorrectionStatVSTBL::Inst(), &PlayerTBL::Inst(), &PlayerStatTBL::Inst(), &PlayerPositionTBL::Inst(),
                &PlayerBallStatTBL::Inst(), &PlayerBaseRecordTBL::Inst(), &PlayerDefineOverallValueTBL::Inst(),
                &PlayerReportPitcherTBL::Inst(), &BallDataTBL::Inst(), &StringTBL::Inst(), &TeamGroupTBL::Inst(),
                &TeamListTBL::Inst(), &UniformListTBL::Inst()};
    }
    void SetUp() override {
        RunnerFixture::SetUp();
        mechanism_test::LoadTables(CardTables());
    }
    void TearDown() override {
        mechanism_test::DropTables(CardTables());
        RunnerFixture::TearDown();
    }
    // The run speeds of the shipped position players, from their cards, slowest first.
    static std::vector<float> CardSpeeds() {
        std::vector<float> speeds;
        for (const auto& [cardTID, data] : PlayerTBL::GetDicData()) {
            const PlayerPosition position = data.mainposition;
            if (position == PlayerPosition::P || position >= PlayerPosition::SP) continue;
            std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(cardTID);
            if (!card) continue;
            card->batterPosition = position;
            card->batterIndex = 0;
            Match::Player player(card, true);
            auto actor = std::make_shared<Actor>();
            actor->SetPlayerPosition(Role::ePP_BATTER);
            if (!player.Initialize(false, actor, true)) continue;
            speeds.push_back(actor->actorAttrib->GetAttrib(ActorAttributeType::R_Default_Speed) +
                             actor->actorAttrib->GetAttrib(ActorAttributeType::R_AddRun_Normal));
        }
        std::sort(speeds.begin(), speeds.end());
        return speeds;
    }
    // Seconds of a run of the role from his place to the base, ordered at clock 0.
    float RunTime(Role role, float speed, B base, float lead = 0.0f) {
        Offense().ClearRunner(true);
        RunnerAI* runner = MakeRunner(role, speed);
        if (lead > 0.0f) runner->SetLeadPosition(lead, true);
        Offense().StartTimer();
        Offense().SetBaseRun(runner, base, runner_reach::none, true);
        const std::vector<Sample> samples = RunUntilOn(runner, base);
        return samples.empty() ? -1.0f : samples.back().time;
    }
};

// Home to first from contact (the swing's follow-through, then the run) for a right-handed
// batter: the fastest near 3.9 s, the slowest near 4.8 s, most between 4.0 and 4.5 s. A steal of
// second from a lead of 3.5 m takes 3.2 to 3.6 s for a runner of average speed or better.
TEST_F(ShippedRunnerTest, ShippedCardsRunLikeRealPlayers) {
    const std::vector<float> speeds = CardSpeeds();
    ASSERT_GT(speeds.size(), 50u);
    Info().SetHit(true);
    const float swing = RunnerMotionConstTBL::GetData(RunnerMotionConstType::time_mid_center_swing_R);
    std::vector<float> times;
    for (float speed : {speeds.front(), speeds[speeds.size() / 4], speeds[speeds.size() / 2],
                        speeds[speeds.size() * 3 / 4], speeds.back()})
        times.push_back(swing + RunTime(Role::ePP_BATTER, speed, B::Base1));
    SCOPED_TRACE(testing::Message() << "speeds " << speeds.front() << " .. " << speeds.back() << ", times "
                                    << times.front() << " " << times[1] << " " << times[2] << " " << times[3]
                                    << " " << times.back());
    EXPECT_NEAR(times.back(), 3.9f, 0.15f) << "the fastest";
    EXPECT_NEAR(times.front(), 4.8f, 0.2f) << "the slowest";
    for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(times[i] >= 4.0f && times[i] <= 4.5f) << times[i];

    Info().SetHit(false);
    for (float speed : {speeds[speeds.size() / 2], speeds[speeds.size() * 3 / 4]}) {
        // The time is a sum of 0.02 s steps: 160 of them may add up a hair under 3.2.
        const float steal = RunTime(Role::ePP_RUNNER_1B, speed, B::Base2, 3.5f);
        EXPECT_TRUE(steal >= 3.2f - 1e-4f && steal <= 3.6f + 1e-4f) << speed << " m/s: " << steal;
    }
}

} // namespace
} // namespace running_test

// The ball path played step by step: placement on the path, the reports and their order, and
// the end of the path.
#include "ball/BallPhysics.h"
#include "engine/core/Transform.h"
#include "tables/AIDefenseConstTBL.h"
#include "testing/BallFlightFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;

constexpr float kStep = 0.02f;

struct Sent {
    ObjectReportType type;
    int step;
};

class BallPlaybackTest : public ball_test::BallFlightFixture {
protected:
    void Listen() {
        ball->SetReportFunction([this](ObjectReportType type) { sent.push_back({type, step}); });
    }
    // Steps until the path is inactive (at most a bound); the number of steps played.
    int PlayOut(int maxSteps = 5000) {
        for (step = 1; step <= maxSteps; ++step) {
            ball->UpdatePosition(kStep);
            if (!ball->IsActive()) return step;
        }
        return -1;
    }
    std::vector<Sent> Of(ObjectReportType type) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.type == type) out.push_back(s);
        return out;
    }
    // The first step whose clock reaches t.
    static int StepAt(float t) {
        float clock = 0;
        int n = 0;
        while (clock < t) {
            clock += kStep;
            ++n;
        }
        return n;
    }

    std::vector<Sent> sent;
    int step = 0;
};

TEST_F(BallPlaybackTest, EachStepAdvancesTheClockOnceAndPlacesTheBallOnThePath) {
    ASSERT_TRUE(Launch(40, 25));
    for (int i = 1; i <= 50; ++i) {
        ball->UpdatePosition(kStep);
        EXPECT_NEAR(ball->GetActionTime(), kStep * static_cast<float>(i), 1e-4f);
        EXPECT_EQ(ball->transform()->position(), ball->GetPosition(ball->GetActionTime()));
    }
    EXPECT_NEAR(ball->GetCurAliveTime(), 1.0f, 1e-4f);
}

TEST_F(BallPlaybackTest, AFlyBallSendsImpactAndInfieldFlyTimingOnceThenEndsOnce) {
    Listen();
    ASSERT_TRUE(Launch(40, 25));
    const int steps = PlayOut();
    ASSERT_GT(steps, 0);
    const float callTime = AIDefenseConstTBL::GetData(AIDefenseConstantsType::INFIELDFLY_CALL_TIME);
    const BallBounceItem* first = ball->GetBallBounceItem(0);
    ASSERT_EQ(Of(ObjectReportType::BallImpact).size(), 1u);
    EXPECT_EQ(Of(ObjectReportType::BallImpact)[0].step, StepAt(first->GetEndTime()));
    ASSERT_EQ(Of(ObjectReportType::BallInfieldFlyJudgeTiming).size(), 1u);
    EXPECT_EQ(Of(ObjectReportType::BallInfieldFlyJudgeTiming)[0].step, StepAt(std::min(callTime, first->GetMaxTime())));
    EXPECT_TRUE(Of(ObjectReportType::BallDead).empty());
    ASSERT_EQ(Of(ObjectReportType::BallEnd).size(), 1u);
    EXPECT_EQ(Of(ObjectReportType::BallEnd)[0].step, steps);
    EXPECT_EQ(sent.back().type, ObjectReportType::BallEnd);
    // The first step past the path's end leaves the ball there, inactive.
    EXPECT_GT(kStep * static_cast<float>(steps), ball->GetLiveTime());
    EXPECT_LE(kStep * static_cast<float>(steps - 1), ball->GetLiveTime() + 1e-4f);
    EXPECT_FALSE(ball->IsActive());
    EXPECT_EQ(ball->transform()->position(), ball->GetPosition(ball->GetLiveTime()));
    EXPECT_TRUE(ball->IsImpacted());
    // Later steps send nothing more.
    const size_t count = sent.size();
    for (int i = 0; i < 10; ++i) ball->UpdatePosition(kStep);
    EXPECT_EQ(sent.size(), count);
}

TEST_F(BallPlaybackTest, AHomeRunIsDeadAtTheFirstImpactNotAtTheLine) {
    LoadStadium("stadium_ASH");
    Listen();
    ASSERT_TRUE(Launch(48, 30));
    int over = -1;
    ASSERT_TRUE(ball->IsOverFence(over));
    ASSERT_EQ(over, 0);
    ASSERT_GT(PlayOut(), 0);
    const auto dead = Of(ObjectReportType::BallDead);
    ASSERT_EQ(dead.size(), 1u);
    EXPECT_EQ(dead[0].step, StepAt(ball->GetImpactTime(0)));
    EXPECT_GT(dead[0].step, StepAt(ball->GetOverFenseTime()));
    EXPECT_EQ(Of(ObjectReportType::BallEnd).size(), 1u);
}

TEST_F(BallPlaybackTest, ABounceOverTheFenceIsDeadWhenItCrossesTheLine) {
    LoadStadium("stadium_ASH");
    Listen();
    ASSERT_TRUE(Launch(48, 12, -40));
    int over = -1;
    ASSERT_TRUE(ball->IsOverFence(over));
    ASSERT_GT(over, 0);
    ASSERT_GT(PlayOut(), 0);
    const auto dead = Of(ObjectReportType::BallDead);
    ASSERT_EQ(dead.size(), 1u);
    // The first step whose clock is past the crossing.
    const float crossing = ball->GetBallBounceItem(over)->GetOverFenceTime();
    EXPECT_GT(kStep * static_cast<float>(dead[0].step), crossing);
    EXPECT_LE(kStep * static_cast<float>(dead[0].step - 1), crossing + 1e-4f);
}

TEST_F(BallPlaybackTest, ADeadBallDueAtTheEndHoldsTheEndBackOneStep) {
    LoadStadium("stadium_ASH");
    Listen();
    ASSERT_TRUE(Launch(48, 30));
    // The path ends where the dead-ball report falls due.
    ball->SetLiveTime(ball->GetImpactTime(0));
    const int steps = PlayOut();
    ASSERT_GT(steps, 0);
    const auto dead = Of(ObjectReportType::BallDead);
    const auto end = Of(ObjectReportType::BallEnd);
    ASSERT_EQ(dead.size(), 1u);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].step, dead[0].step + 1);
}

TEST_F(BallPlaybackTest, WithoutAReceiverTheMarksAreStillSetAndNoDeadBallIsMarked) {
    LoadStadium("stadium_ASH");
    ASSERT_TRUE(Launch(48, 30));
    ASSERT_GT(PlayOut(), 0);
    EXPECT_TRUE(ball->IsImpacted());
    // A receiver installed afterwards for a new launch hears every report again.
    Listen();
    ASSERT_TRUE(Launch(48, 30));
    ASSERT_GT(PlayOut(), 0);
    EXPECT_EQ(Of(ObjectReportType::BallImpact).size(), 1u);
    EXPECT_EQ(Of(ObjectReportType::BallDead).size(), 1u);
    EXPECT_EQ(Of(ObjectReportType::BallEnd).size(), 1u);
}

TEST_F(BallPlaybackTest, ALaunchLeavesNoRollOfTheLastPath) {
    // A grounder with rolls, then a launch that fails on its first arc: the old rolls are gone.
    ASSERT_TRUE(Launch(30, -5));
    ASSERT_TRUE(ball->GetBallRollItem(0)->GetUseItem());
    const float old = ball->GetBallRollItem(0)->GetStartTime() + 0.1f;
    ball->NEW_AIR_RESIST = true;
    ball->Initialize();
    EXPECT_FALSE(ball->GetBallRollItem(0)->GetUseItem());
    EXPECT_FALSE(ball->IsRoll(old));
    EXPECT_EQ(ball->GetPosition(old), Vector3::zero);
}

} // namespace

// Batted balls against the shipped stadiums' collision sets: home runs over the line, balls off
// the fence, rolls to the wall, fair and foul balls, bounces out of the park.
#include "ball/BallPhysics.h"
#include "ball/BallUtility.h"
#include "engine/physics/Physics.h"
#include "mechanism/Utility.h"
#include "testing/BallFlightFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

enum class Outcome { InPark, FenceOnFly, RollToWall, HomeRun, GroundDouble, Foul };

struct LaunchCase {
    const char* what;
    float speed, lh, lr;
    Outcome outcome;
    // Only in this stadium; every stadium when none.
    const char* stadium = nullptr;
};

const LaunchCase kLaunches[] = {
    {"hard grounder through the middle", 40, -10, 10, Outcome::InPark},
    {"grounder toward third", 40, -20, -10, Outcome::InPark},
    {"drive off the centre-field fence on the bounce", 44.7f, 20, 0, Outcome::FenceOnFly},
    {"low liner rolling to the wall", 44.7f, 5, 0, Outcome::RollToWall},
    {"deep drive to centre", 48, 30, 0, Outcome::HomeRun},
    {"drive down the right-field line", 44.7f, 25, 40, Outcome::HomeRun, "stadium_ASH"},
    {"liner bouncing over the left-centre fence", 48, 12, -40, Outcome::GroundDouble, "stadium_ASH"},
    {"fly far foul down the third-base side", 44.7f, 30, -60, Outcome::Foul},
    {"pop-up behind home plate", 40, 60, 180, Outcome::Foul},
};

class BallStadiumTest : public ball_test::BallFlightFixture {};

TEST_F(BallStadiumTest, LaunchesEndAsTheyWouldInEachStadium) {
    for (const char* stadium : ball_test::kStadiums) {
        LoadStadium(stadium);
        for (const LaunchCase& c : kLaunches) {
            if (c.stadium && std::string(c.stadium) != stadium) continue;
            SCOPED_TRACE(std::string(stadium) + ": " + c.what);
            ASSERT_TRUE(Launch(c.speed, c.lh, c.lr));
            ExpectSegmentsMeet();
            int over = -1, out = -1, wall = -1;
            Vector3 contact;
            const bool overFence = ball->IsOverFence(over);
            ball->IsOutSideFenceAfterFair(out);
            const bool onFly = ball->IsCollision(contact, wall);
            const bool foul = Vark::BallUtility::CheckFoulBall(ball.Get(), -1);
            const Vector3 end = ball->GetPosition(ball->GetLiveTime());
            switch (c.outcome) {
            case Outcome::InPark:
                EXPECT_FALSE(foul);
                EXPECT_FALSE(overFence);
                EXPECT_FLOAT_EQ(ball->GetFenceImpactTime(), -1.0f);
                EXPECT_TRUE(Vark::Mechanism::Utility::IsFloor(end)) << end.ToString();
                break;
            case Outcome::FenceOnFly:
                EXPECT_FALSE(foul);
                EXPECT_FALSE(overFence);
                ASSERT_TRUE(onFly);
                EXPECT_EQ(ball->GetBallBounceItem(wall)->GetImapctMeshAttribute(), MeshAttribute::FS_Fence);
                // The arc ends 0.01 s short of the fence; the contact point is on it.
                EXPECT_GT(Vector3::Distance(ball->GetBallBounceItem(wall)->GetRealPickImpactPos(), contact), 0.0f);
                EXPECT_GT(ball->GetFenceImpactTime(), 0.0f);
                EXPECT_TRUE(Vark::Mechanism::Utility::IsFloor(end)) << end.ToString();
                break;
            case Outcome::RollToWall: {
                EXPECT_FALSE(foul);
                EXPECT_FALSE(overFence);
                const BallRollItem* roll = ball->GetBallRollItem(0);
                ASSERT_TRUE(roll->GetUseItem());
                EXPECT_TRUE(roll->GetCollision());
                EXPECT_GT(roll->GetImpactForce(), 0.0f);
                EXPECT_NEAR(ball->GetFenceImpactTime(), roll->GetEndTime(), 1e-3f);
                // Off the fence it comes back toward the field.
                ASSERT_TRUE(ball->GetBallRollItem(1)->GetUseItem());
                EXPECT_LT(ball->GetBallRollItem(1)->GetImpactPos().z, roll->GetImpactPos().z);
                break;
            }
            case Outcome::HomeRun:
                EXPECT_FALSE(foul);
                ASSERT_TRUE(overFence);
                EXPECT_EQ(over, 0);
                EXPECT_GT(ball->GetOverFenseTime(), 0.0f);
                EXPECT_LT(ball->GetOverFenseTime(), ball->GetImpactTime(0));
                EXPECT_GT(Horizontal(Vector3::zero, ball->GetBallBounceItem(0)->GetHomeRunPos()), 95.0f);
                break;
            case Outcome::GroundDouble:
                EXPECT_FALSE(foul);
                ASSERT_TRUE(overFence);
                EXPECT_GT(over, 0);
                EXPECT_FALSE(Vark::Mechanism::Utility::IsFloor(ball->GetImpactPosition(over)));
                break;
            case Outcome::Foul:
                EXPECT_TRUE(foul);
                // A foul clears every over-fence mark.
                EXPECT_FALSE(overFence);
                break;
            }
        }
    }
}

TEST_F(BallStadiumTest, ABallOnTheMoundBouncesOffItWithoutAFenceContact) {
    LoadStadium("stadium_ASH");
    // A chopper coming down on the raised mound around (0, 0.25, 18.8).
    ASSERT_TRUE(Launch(14, 35, 0));
    const BallBounceItem* first = ball->GetBallBounceItem(0);
    EXPECT_EQ(first->GetImapctMeshAttribute(), MeshAttribute::MD_Mound);
    EXPECT_FALSE(first->GetFenceCollision());
    EXPECT_GT(first->GetRealPickImpactPos().y, 0.02f);
    EXPECT_LT(Horizontal(Vector3(0, 0, 18.8f), first->GetRealPickImpactPos()), 3.0f);
}

TEST_F(BallStadiumTest, TheFoulLinesRunAtFortyFiveDegrees) {
    LoadStadium("stadium_ASH");
    struct Case {
        float lr;
        bool foul;
    };
    // Slow choppers that stop in front of first base are judged where they stop.
    const Case rollers[] = {{0, false}, {30, false}, {-44, false}, {46, true}, {-50, true}, {-75, true}};
    for (const Case& c : rollers) {
        SCOPED_TRACE(c.lr);
        ASSERT_TRUE(Launch(4, -5, c.lr, true, Vector3(0, 0.3f, 0)));
        ASSERT_GT(ball->GetImpactPosition(0).z, 0.0f);
        ASSERT_LT(Horizontal(Vector3::zero, ball->GetPosition(ball->GetLiveTime())), 27.0f);
        EXPECT_EQ(Vark::BallUtility::CheckFoulBall(ball.Get(), -1), c.foul);
    }
    // A ball dropped onto the line: a point exactly on it is foul.
    ASSERT_TRUE(Launch(0, -90, 0, true, Vector3(3, 1, 3)));
    ASSERT_EQ(ball->GetImpactPosition(0).x, ball->GetImpactPosition(0).z);
    EXPECT_TRUE(Vark::BallUtility::CheckFoulBall(ball.Get(), 0));
}

TEST_F(BallStadiumTest, AFoulFlyIntoTheStandsBouncesTenTimesAndStillRolls) {
    LoadStadium("stadium_ASH");
    ASSERT_TRUE(Launch(44.7f, 30, -60));
    EXPECT_EQ(ArcsInPath(), BallPhysicsUtil::cfBallImpactCount);
    EXPECT_GE(RollsInPath(), 1);
    EXPECT_EQ(ball->GetBallBounceItem(0)->GetImapctMeshAttribute(), MeshAttribute::HD_Stand);
    // Inside the last arc, earlier arcs met the stands.
    const BallBounceItem* last = ball->GetBallBounceItem(BallPhysicsUtil::cfBallImpactCount - 1);
    EXPECT_TRUE(ball->CheckFenseImpact((last->GetStartTime() + last->GetEndTime()) / 2));
    ExpectSegmentsMeet();
}

TEST_F(BallStadiumTest, AFirstImpactBehindHomePlateIsFoulWhereverTheBallEnds) {
    LoadStadium("stadium_ASH");
    // Straight up and a little back: first impact 0.1 m or so behind the plate, the roll forward.
    ASSERT_TRUE(Launch(10, 89.5f, 180, true, Vector3(0, 1, 0)));
    ASSERT_LT(ball->GetImpactPosition(0).z, 0.0f);
    EXPECT_TRUE(Vark::BallUtility::CheckFoulBall(ball.Get(), -1));
    EXPECT_TRUE(Vark::BallUtility::CheckFoulBall(ball.Get(), 0));
}

TEST_F(BallStadiumTest, AFairBallKickingIntoTheSideStandsLeavesThePark) {
    LoadStadium("stadium_ASH");
    // Landing fair near the right-field line, sliced outward, the bounce carries it foul into
    // the stands: out of the park after a fair landing, dead when that arc ends.
    ball->NEW_AIR_RESIST = true;
    ball->Initialize();
    ball->SetLRDegree(38);
    ball->SetRotation(engine::Quaternion::AngleAxis(38, Vector3::up));
    ball->SetMass(BallPhysicsUtil::cfBallMass);
    ball->SetLHDegree(26);
    ball->SetStartPos(Vector3(0, 1, 0));
    ball->SetSlice(true, 5, 0.3f);
    ASSERT_TRUE(ball->AddForce(BallPhysicsUtil::RevertForce(36.5f * BallPhysicsUtil::cfBallMass), false, false));
    EXPECT_FALSE(Vark::BallUtility::CheckFoulBall(ball.Get(), -1));
    EXPECT_GT(ball->GetBallBounceItem(0)->GetImpactLRDegree(), 45.0f);
    int out = -1, over = -1;
    ASSERT_TRUE(ball->IsOutSideFenceAfterFair(out));
    EXPECT_GE(out, 1);
    EXPECT_FALSE(ball->IsOverFence(over));
    EXPECT_FALSE(Vark::Mechanism::Utility::IsFloor(ball->GetImpactPosition(out)));
    std::vector<int> dead;
    ball->SetReportFunction([&](ObjectReportType type) {
        if (type == ObjectReportType::BallDead) dead.push_back(static_cast<int>(std::lround(ball->GetActionTime() / 0.02f)));
    });
    for (int i = 0; i < 2000 && ball->IsActive(); ++i) ball->UpdatePosition(0.02f);
    ASSERT_EQ(dead.size(), 1u);
    const float end = ball->GetBallBounceItem(out)->GetEndTime();
    EXPECT_GT(0.02f * static_cast<float>(dead[0]), end);
    EXPECT_LE(0.02f * static_cast<float>(dead[0] - 1), end + 1e-4f);
}

// Whether a batted ball that carries past the fence line was seen there: a home run over the
// line, or a contact on the fly (fence, wall, stands). Otherwise it went through both unseen.
struct FenceCrossing {
    bool overFence, onFly;
    float carry;
    bool landsInPark;
};

// Flies whose arc crosses the fence line within centimetres of the fence's top at Harborview
// (fence 3.2 m): the first six dip under their sweep step's straight chord near the line, the
// other six come down over the top and reach the line's plane, just behind the fence, lower
// than the fence's top.
const struct {
    float speed, lh, lr;
} kNearTheTop[] = {
    {44, 26, -34}, {44, 26, 34}, {44, 32, -16}, {44, 32, 16}, {44, 34, -8}, {44, 34, 8},
    {42, 34, -30}, {42, 34, 30}, {48, 20, -34}, {48, 20, 34}, {48, 24, -2}, {48, 24, 2},
};

class FenceLineTest : public ball_test::BallFlightFixture {
protected:
    FenceCrossing Cross(float speed, float lh, float lr) {
        FenceCrossing c{};
        if (!Launch(speed, lh, lr)) return c;
        int over = -1, wall = -1;
        Vector3 contact;
        c.overFence = ball->IsOverFence(over);
        c.onFly = ball->IsCollision(contact, wall);
        c.carry = Carry();
        c.landsInPark = Vark::Mechanism::Utility::IsFloor(ball->GetImpactPosition(0));
        return c;
    }
};

TEST_F(FenceLineTest, FliesCrossingNearTheFenceTopAreHomeRunsOrMeetTheFence) {
    LoadStadium("stadium_ASH");
    for (const auto& l : kNearTheTop) {
        SCOPED_TRACE(std::to_string(l.speed) + " m/s, " + std::to_string(l.lh) + " up, " + std::to_string(l.lr));
        const FenceCrossing c = Cross(l.speed, l.lh, l.lr);
        EXPECT_GT(c.carry, 105.0f);
        EXPECT_FALSE(c.landsInPark);
        EXPECT_TRUE(c.overFence || c.onFly);
    }
}

// Flies that come down on the first row of the stands, just behind a wall, where the straight
// chord of their last sweep step passes under the row's edge: they land on the stands, not on the
// ground beneath them.
TEST_F(FenceLineTest, FliesComingDownOnTheStandsFrontRowLandOnIt) {
    const struct {
        const char* stadium;
        float speed, lh, lr;
    } cases[] = {
        {"stadium_ASH", 26, 19, 77}, {"stadium_BAY", 23, 52, 71}, {"stadium_BAY", 23, 64, -79},
        {"stadium_BRK", 26, 22, -76}, {"stadium_BRK", 32, 25, 62}, {"stadium_BRK", 44, 49, -19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stadium) + " " + std::to_string(c.speed) + " m/s, " + std::to_string(c.lh) + " up, " +
                     std::to_string(c.lr));
        LoadStadium(c.stadium);
        ASSERT_TRUE(Launch(c.speed, c.lh, c.lr));
        const BallBounceItem* first = ball->GetBallBounceItem(0);
        EXPECT_TRUE(first->GetFenceCollision());
        EXPECT_EQ(first->GetImapctMeshAttribute(), MeshAttribute::HD_Stand);
        EXPECT_GT(first->GetRealPickImpactPos().y, 1.4f);
    }
}

// Every fly of a wide spread that lands beyond the fence is a home run or met something on its
// way there.
TEST_F(FenceLineTest, NoFlyLandsBeyondTheFenceUnseen) {
    for (const char* stadium : ball_test::kStadiums) {
        LoadStadium(stadium);
        int flies = 0, unseen = 0;
        // Every 2 degrees across the field at the first, every 4 at the others.
        const float across = stadium == std::string(ball_test::kStadiums[0]) ? 2 : 4;
        for (float speed = 40; speed <= 50; speed += 2)
            for (float lh = 14; lh <= 40; lh += 2)
                for (float lr = -44; lr <= 44; lr += across) {
                    const FenceCrossing c = Cross(speed, lh, lr);
                    if (c.landsInPark || c.carry < 90) continue;
                    ++flies;
                    if (c.overFence || c.onFly) continue;
                    if (++unseen <= 10) ADD_FAILURE() << stadium << ": " << speed << " m/s, " << lh << " up, " << lr;
                }
        EXPECT_GT(flies, 250) << stadium;
        EXPECT_EQ(unseen, 0) << stadium;
    }
}

// Straight paths coming down across the fence line, in the plane through home plate, at many
// places along the fence: one crossing the fence's plane below its top meets the fence first;
// one crossing it above meets the home-run line first, however steeply it comes down.
TEST_F(FenceLineTest, APathOverTheFenceTopMeetsTheHomeRunLineAndOneBelowItTheFence) {
    const uint32_t vis = BallPhysicsUtil::MakeLayer(ObjectLayer::VisCollision);
    const uint32_t both = BallPhysicsUtil::MakeLayer(ObjectLayer::VisCollision, ObjectLayer::InvCollision);
    for (const char* stadium : ball_test::kStadiums) {
        LoadStadium(stadium);
        for (float lr = -43.9f; lr <= 44; lr += 3.1f) {
            const Vector3 out = engine::Quaternion::AngleAxis(lr, Vector3::up) * Vector3::forward;
            auto fence = engine::Physics::Raycast(Vector3(0, 1, 0), out, 150, vis);
            ASSERT_TRUE(fence && fence->gameObject && fence->gameObject->Name() == "Fence") << stadium << " " << lr;
            // The fence's top: the highest a level ray from home still meets it.
            float top = 0, above = 6;
            for (int i = 0; i < 30; ++i) {
                const float mid = 0.5f * (top + above);
                auto level = engine::Physics::Raycast(Vector3(0, mid, 0), out, 150, vis);
                (level && level->gameObject->Name() == "Fence" ? top : above) = mid;
            }
            const Vector3 at = out * fence->distance;
            for (float slope : {10.0f, 35.0f, 60.0f, 80.0f})
                for (float height : {-0.05f, -0.005f, 0.003f, 0.01f, 0.03f, 0.1f, 0.5f}) {
                    const float rise = std::tan(slope * BallPhysicsUtil::cfRadian);
                    const Vector3 from = at - out * 1.0f + Vector3(0, top + height + rise, 0);
                    const Vector3 to = at + out * 1.0f + Vector3(0, top + height - rise, 0);
                    auto hit = engine::Physics::Raycast(from, (to - from).Normalized(), Vector3::Distance(from, to), both);
                    char what[160];
                    std::snprintf(what, sizeof what, "%s at %.1f deg, %.3f m over the top, %.0f deg down", stadium, lr,
                                  height, slope);
                    ASSERT_TRUE(hit && hit->gameObject) << what;
                    EXPECT_EQ(hit->gameObject->Name(), height < 0 ? "Fence" : "HomerunLine") << what;
                }
        }
    }
}

} // namespace

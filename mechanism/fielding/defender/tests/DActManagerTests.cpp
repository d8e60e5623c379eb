/*
 * Has the act manager build a fielder's catch acts and reads them back from his queue without ever
 * running them, so the checks are on planned times, distances and kinds. The cases sit on both
 * sides of the bounds at which the plan changes, such as run length, lateness and line drives. The
 * last test needs no field: it checks the table from ball side, height and distance to a hustle
 * motion.
 */
#include "mechanism/fielding/defender/DActManager.h"

#include "mechanism/fielding/DHitCatchInfo.h"
#include "mechanism/fielding/defender/DActAnimation.h"
#include "mechanism/fielding/defender/DActMove.h"
#include "mechanism/fielding/defender/DActRotation.h"
#include "mechanism/fielding/defender/HUSTLE_CATCH_PARAMETER.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace fielding_test {
namespace {

using Vark::Mechanism::DActAnimation;
using Vark::Mechanism::DActManager;
using Vark::Mechanism::DActMove;
using Vark::Mechanism::DActRotation;
using Vark::Mechanism::DHitCatchInfo;
using Move = Vark::Mechanism::HIT_CATCH_MOVE_TYPE;
using Role = E_PLAYER_POSITION;

class CatchActTest : public FieldingFixture {
protected:
    void SetUp() override {
        FieldingFixture::SetUp();
        Field(kStadiums[0]);
    }
    static DActManager& Acts() { return *Defense().ACT_MANAGER(); }
    // Picks the acts of one class in queue order. The pointers still belong to the queue, so read
    // them before the next Reset.
    template <class A>
    static std::vector<const A*> Queue(const DPlayer* player) {
        std::vector<const A*> found;
        for (const auto& act : player->GetActList())
            if (const A* a = dynamic_cast<const A*>(act.get())) found.push_back(a);
        return found;
    }
    static std::vector<const DActAnimation*> Animations(const DPlayer* player, const std::string& trigger) {
        std::vector<const DActAnimation*> found;
        for (const DActAnimation* a : Queue<DActAnimation>(player))
            if (a->Trigger == trigger) found.push_back(a);
        return found;
    }
    // A motion row with the adjustments given.
    static DHitCatchMotionInfo Motion(float actStartX, float actStartZ, int rotateType = 0) {
        DHitCatchMotionInfo motion;
        motion.ParameterValue = 5003;
        // The two-step cases pass the same 0.9 s as the motion length; with the ball due at 2.0 s
        // the catch animation starts at 1.1 s.
        motion.MotionTime = 0.9f;
        motion.ActStartPosAdjustX = actStartX;
        motion.ActStartPosAdjustZ = actStartZ;
        motion.RotateType = rotateType;
        return motion;
    }
};

TEST_F(CatchActTest, UnderAFlyTheFielderRunsThenSettlesOverTheLastTwoMetres) {
    DPlayer* center = Fielder(Role::ePP_CF);
    const Vector3 foot = center->GetFootStepPos();
    struct Case {
        float dist;
        size_t moves;
    };
    // The bound is 5 m and belongs to the longer run: 4.9 m is one move, 5.0 m already a run and a
    // settling move.
    for (const Case& c : {Case{4.9f, 1}, Case{5.0f, 2}, Case{20.0f, 2}}) {
        center->Reset(false);
        const float end = Acts().SetupCatchMove(center, &Ball(), 0.0f, 6.0f, foot + Vector3(c.dist, 0, 0), nullptr,
                                                0.4f, false, false, Move::FLY_ARRIVE_AND_WAIT);
        const auto moves = Queue<DActMove>(center);
        ASSERT_EQ(moves.size(), c.moves) << c.dist;
        EXPECT_FLOAT_EQ(moves.back()->m_EndTime, end);
        // A single move is timed by the safe catching speed, not by the 6 s the ball takes.
        if (c.moves == 1) {
            EXPECT_FLOAT_EQ(end, center->Catch_Reach_Time(foot + Vector3(c.dist, 0, 0),
                                                          Vark::Mechanism::HIT_CATCH_SPEED_TYPE::SafeSpeed));
        } else {
            // Two metres in 0.7 s is just under 3 m/s, whatever the length of the run before it.
            EXPECT_NEAR(moves[1]->m_EndTime - moves[1]->m_StartTime, 0.7f, 1e-5f) << c.dist;
            EXPECT_NEAR(Vector3::Distance(moves[1]->m_StartPos, moves[1]->m_EndPos), 2.0f, 1e-3f) << c.dist;
        }
    }
    // With more than three seconds to wait after the stop, one call for the ball two seconds later.
    center->Reset(false);
    const float arrive = Acts().SetupCatchMove(center, &Ball(), 0.0f, 9.0f, foot + Vector3(8, 0, 0), nullptr, 0.4f,
                                               false, false, Move::FLY_ARRIVE_AND_WAIT);
    const auto calls = Animations(center, "CallPlay");
    ASSERT_EQ(calls.size(), 1u);
    // The two seconds count from one second before the arrival, so the call comes at arrive + 1.
    EXPECT_FLOAT_EQ(calls[0]->StartTime, arrive - 1.0f + 2.0f);
}

TEST_F(CatchActTest, ApproachesEndWhenTheBallArrivesOrEarlier) {
    DPlayer* shortstop = Fielder(Role::ePP_SS);
    const Vector3 foot = shortstop->GetFootStepPos();

    // A ground ball he cannot reach before the catch animation starts is met at that start.
    float end = Acts().SetupCatchMove(shortstop, &Ball(), 0.0f, 1.0f, foot + Vector3(0, 0, -15), nullptr, 0.4f,
                                      false, false, Move::GROUND_ARRIVE_AND_WAIT);
    // The ball is due at 1.0 s and the motion takes 0.4 s, which leaves 0.6 s for 15 m.
    EXPECT_FLOAT_EQ(end, 0.6f);
    EXPECT_FLOAT_EQ(Queue<DActMove>(shortstop).back()->m_EndTime, 0.6f);

    // A two-step catch whose first step would be a stroll (under 3 m/s) runs straight to the point.
    shortstop->Reset(false);
    // The small offset leaves at most 3.1 m to cover in the 1.1 s before the animation, about 2.8
    // m/s and so below the bound.
    const DHitCatchMotionInfo stroll = Motion(0.1f, 0.0f);
    end = Acts().SetupCatchMove(shortstop, &Ball(), 0.0f, 2.0f, foot + Vector3(0, 0, -3), &stroll, 0.9f, false, false,
                                Move::AT_BALL_REACH_TIME_2STEP);
    EXPECT_FLOAT_EQ(end, 2.0f);
    auto moves = Queue<DActMove>(shortstop);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(moves[0]->m_Accel);
    EXPECT_FLOAT_EQ(moves[0]->m_EndTime, 2.0f);

    // A real side step first: two moves, the first ending as the catch animation starts.
    shortstop->Reset(false);
    const DHitCatchMotionInfo step = Motion(3.0f, 0.5f);
    end = Acts().SetupCatchMove(shortstop, &Ball(), 0.0f, 2.0f, foot + Vector3(0, 0, -6), &step, 0.9f, false, false,
                                Move::AT_BALL_REACH_TIME_2STEP);
    // With two moves the time returned is the end of the first, 2.0 - 0.9 = 1.1 s, while the
    // second goes on until the ball arrives.
    EXPECT_FLOAT_EQ(end, 1.1f);
    moves = Queue<DActMove>(shortstop);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_FLOAT_EQ(moves[0]->m_EndTime, 1.1f);
    EXPECT_FLOAT_EQ(moves[1]->m_EndTime, 2.0f);
    EXPECT_TRUE(moves[1]->m_AtStartTimePos);
}

TEST_F(CatchActTest, ALateStartSlidesToThePointExceptOnALineDrive) {
    DPlayer* third = Fielder(Role::ePP_3B);
    const Vector3 point = third->GetFootStepPos() + Vector3(1, 0, 0);
    for (bool lineDrive : {false, true}) {
        third->Reset(false);
        // The clock stands at 0.5 s and the catch is at 0.6 s, but a 0.4 s motion should have
        // begun at 0.2 s, so the start is late.
        const float end =
            Acts().SetupCatchMove(third, &Ball(), 0.5f, 0.6f, point, nullptr, 0.4f, lineDrive, false, Move::None);
        EXPECT_FLOAT_EQ(end, 0.6f);
        bool lateTurn = false;
        // The queue may hold other turns, so this looks for one with exactly these times instead
        // of counting turns.
        for (const DActRotation* turn : Queue<DActRotation>(third))
            lateTurn = lateTurn || (turn->StartTime == 0.5f && turn->fTargetTime == 0.51f);
        EXPECT_EQ(lateTurn, !lineDrive);
        ASSERT_FALSE(Queue<DActMove>(third).empty());
        // The slide is a plain move; on a line drive the fielder still accelerates.
        EXPECT_EQ(Queue<DActMove>(third).front()->m_Accel, lineDrive) << lineDrive;
    }
}

TEST_F(CatchActTest, TheCatchAnimationStartsItsMotionTimeBeforeTheCatch) {
    struct Case {
        Role role;
        bool lineDrive;
        float expectedStart;
    };
    // The motion row 101 takes 0.7 s; the catch is at 1.5 s.
    const Case cases[] = {{Role::ePP_SS, false, 0.8f}, {Role::ePP_SS, true, 0.0f}, {Role::ePP_P, true, 0.8f}};
    for (const Case& c : cases) {
        DPlayer* player = Fielder(c.role);
        DHitCatchInfo info;
        info.Setup(player, true, player->GetFootStepPos() + Vector3(0.5f, 0, -1), 1.5f, 120);
        // Set after Setup, so that these values are the ones CatchAct sees.
        info.IsLinedrive = c.lineDrive;
        info.MotionInfo = DHitCatchMotionInfoTBL::GetData(101);
        ASSERT_NE(info.MotionInfo, nullptr);
        Acts().CatchAct(player, 0.0f, &Ball(), &info);
        const auto catches = Animations(player, "HitCatch");
        // The shortstop comes up twice without a reset here, so a count of one also shows that his
        // first catch animation is gone by the second pass.
        ASSERT_EQ(catches.size(), 1u) << engine::EnumName(c.role);
        EXPECT_FLOAT_EQ(catches[0]->StartTime, c.expectedStart) << engine::EnumName(c.role) << " " << c.lineDrive;
        EXPECT_FLOAT_EQ(player->GetCatchDelayEndTime(), 1.5f + info.MotionInfo->DelayTime);
        EXPECT_EQ(player->GetStateParameter(), 101);
    }
    // Without a record nothing is built.
    EXPECT_FLOAT_EQ(Acts().CatchAct(Fielder(Role::ePP_2B), 0.0f, &Ball(), nullptr), 0.0f);
    EXPECT_TRUE(Fielder(Role::ePP_2B)->GetActList().empty());
}

// The hustle catch motion by side, ball height (100 and 200 the bounds) and distance (2 the
// diving bound).
TEST(DActFuncTest, HustleCatchMotionBySideHeightAndDistance) {
    using P = Vark::Mechanism::HUSTLE_CATCH_PARAMETER;
    using Dir = Vark::Mechanism::DEFENSE_DIRECTION;
    struct Case {
        Dir dir;
        float height;
        float dist;
        P motion;
    };
    // A bound belongs to the upper band: 100 is centre, 200 a jump, and 2 a dive. To the side,
    // height 200 and over wins over distance, so 250 at 9 is a jump and not a dive. In front
    // distance plays no part: 99.9 at 5 stays low. Back and None take the backhand motions.
    const Case cases[] = {
        {Dir::Front, 99.9f, 5, P::FRONT_LOW},           {Dir::Front, 100, 0, P::FRONT_CENTER},
        {Dir::Front, 200, 0, P::FRONT_JUMP},            {Dir::ForeHand, 0, 1.9f, P::FOREHAND_LOW},
        {Dir::ForeHand, 150, 1.9f, P::FOREHAND_CENTER}, {Dir::ForeHand, 150, 2, P::FOREHAND_DIVING},
        {Dir::ForeHand, 0, 2, P::FOREHAND_DIVING},      {Dir::ForeHand, 250, 9, P::FOREHAND_JUMP},
        {Dir::BackHand, 0, 1, P::BACKHAND_LOW},         {Dir::BackHand, 199.9f, 1, P::BACKHAND_CENTER},
        {Dir::BackHand, 50, 3, P::BACKHAND_DIVING},     {Dir::BackHand, 200, 1, P::BACKHAND_JUMP},
        {Dir::Back, 0, 1, P::BACKHAND_LOW},             {Dir::None, 300, 1, P::BACKHAND_JUMP},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vark::Mechanism::DActFunc::GetHustleCatchParameter(c.height, c.dist, static_cast<int>(c.dir)),
                  static_cast<int>(c.motion))
            << engine::EnumName(c.dir) << " " << c.height << " " << c.dist;
    // The function returns plain integers, so a renumbered enum would still pass the loop above;
    // these lines pin the numbers.
    EXPECT_EQ(static_cast<int>(P::FRONT_LOW), 112);
    EXPECT_EQ(static_cast<int>(P::FOREHAND_DIVING), 90004);
    EXPECT_EQ(static_cast<int>(P::BACKHAND_JUMP), 90007);
}

} // namespace
} // namespace fielding_test

// Throw physics and set-ups: flight time and elevation from the arm, launch values that land on
// the ball's real path, the throw catch's motion choice and the tag's stance.
#include "engine/core/Random.h"
#include "mechanism/fielding/DBaseDefenseTimeInfo.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowFunc.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/types/EventDefenderThrow.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fielding_test {
namespace {

using namespace Vark::Mechanism;
using Role = E_PLAYER_POSITION;
using Base = MBaseType;

// Keeps the throw, throw-catch and tag motion tables loaded for the length of each test, since the
// set-ups and motion choices below pick their rows from them.
class ThrowTest : public FieldingFixture {
protected:
    void SetUp() override {
        FieldingFixture::SetUp();
        // A table that fails to load ends SetUp here, before the field is set up, and the test
        // body is skipped.
        for (ITable* table : ThrowTables()) ASSERT_TRUE(table->Initialize());
        Field(kStadiums[0]);
    }
    // googletest calls this even after SetUp stopped early, so Destroy can reach a table whose
    // Initialize failed or was not reached. The tables go before the base fixture, the reverse of
    // the set-up order.
    void TearDown() override {
        for (ITable* table : ThrowTables()) table->Destroy();
        FieldingFixture::TearDown();
    }
    // The one list behind both loading and unloading, so a table added here gets both. The
    // pointers refer to the tables' shared instances and own nothing.
    static std::vector<ITable*> ThrowTables() {
        return {&DThrowMotionInfoTBL::Inst(),      &DThrowMotionConditionTBL::Inst(),
                &DThrowCatchMotionInfoTBL::Inst(), &DThrowCatchMotionConditionTBL::Inst(),
                &DTagCastMotionInfoTBL::Inst(),    &DTagCastMotionConditionTBL::Inst()};
    }
    // An arm of speed m/s in every direction, without deviation.
    static DPlayer* Arm(Role role, float speed) {
        // Changes the fixture's own fielder in place, so the arm stays set for the rest of the
        // test. The rates are percentages: 100 leaves the base speed as it is.
        DPlayer* p = Fielder(role);
        p->SetBase_Throw_Speed(speed);
        p->SetThrow_Speed_Deviation(0.0f);
        p->SetThrow_Back_Speed_Rate(100.0f);
        p->SetThrow_Front_Speed_Rate(100.0f);
        p->SetThrow_BackHand_Speed_Rate(100.0f);
        p->SetThrow_ForeHand_Speed_Rate(100.0f);
        return p;
    }
};

// Real range: an outfielder's 70 m throw to a base is about 2 to 3 s in the air at 30 to 40 m/s;
// a shortstop's 35 m throw to first 1.0 to 1.5 s. An outfielder's throw needing more than 20
// degrees of elevation goes through the relay.
TEST_F(ThrowTest, FlightTimeAndElevationComeFromTheArm) {
    struct Case {
        const char* name;
        Role role;
        // Metres and m/s. The distance is laid out along z from the fielder's feet, so the target
        // is not the real base; the base is passed separately and decides which limits apply.
        float distance, arm;
        Base base;
        bool accepted;
        // Bounds on the flight time in seconds, not read for a rejected throw. The last case
        // expects 90 m / 20 m/s = 4.5 s, with no slowing down counted.
        float lo, hi;
    };
    const Case cases[] = {
        {"centre fielder 70 m, weak arm", Role::ePP_CF, 70, 30, Base::Base3, true, 2.0f, 3.0f},
        {"centre fielder 70 m, average arm", Role::ePP_CF, 70, 35, Base::Base3, true, 2.0f, 3.0f},
        {"centre fielder 70 m, strong arm", Role::ePP_CF, 70, 40, Base::Base3, true, 1.8f, 3.0f},
        {"shortstop to first, 28 m/s", Role::ePP_SS, 35, 28, Base::Base1, true, 1.0f, 1.5f},
        {"shortstop to first, 34 m/s", Role::ePP_SS, 35, 34, Base::Base1, true, 1.0f, 1.5f},
        {"outfielder home from 90 m: too steep", Role::ePP_CF, 90, 25, Base::BaseH, false, 0, 0},
        {"the same throw to the relay man", Role::ePP_CF, 90, 25, Base::Relay, true, 4.0f, 6.0f},
        {"outfielder whose ball stops short", Role::ePP_LF, 90, 20, Base::Relay, false, 0, 0},
        {"infielder whose ball stops short: taken at the launch speed", Role::ePP_3B, 90, 20, Base::Base1, true, 4.4f,
         4.6f},
    };
    for (const Case& c : cases) {
        DPlayer* p = Arm(c.role, c.arm);
        const Vector3 from = p->GetFootStepPos();
        const Vector3 to = from + Vector3(0, 0, c.distance);
        float t = 0.0f;
        const bool ok = DThrowFunc::CalcThrowTime(p, from, to, c.base, t, true);
        EXPECT_EQ(ok, c.accepted) << c.name;
        if (!c.accepted) {
            // A rejected throw reports the largest float rather than leaving the 0 from above,
            // which would look like the quickest throw of all when times are compared.
            EXPECT_EQ(t, std::numeric_limits<float>::max()) << c.name;
            continue;
        }
        EXPECT_GE(t, c.lo) << c.name;
        EXPECT_LE(t, c.hi) << c.name;
        // Relay throws and infielders are exempt from the limit: the accepted 90 m relay throw
        // takes at least 4 s at 25 m/s, which already means about 21 degrees.
        if (c.base != Base::Relay && !p->isInfielder()) {
            // A ball that comes back to its starting height after t seconds needs an upward speed
            // of 2.4525 t. With t = 2.5 and an arm of 35 that is 6.13 / 35, about 10 degrees.
            EXPECT_LE(std::atan(2.4525f * t / c.arm) * 57.29578f, 20.0f) << c.name;
        }
    }
}

TEST_F(ThrowTest, DirectionRatesApplyWithoutDeviationAndTheBaseSpeedVaries) {
    DPlayer* p = Arm(Role::ePP_SS, 30);
    p->SetThrow_ForeHand_Speed_Rate(90.0f);
    p->SetThrow_Back_Speed_Rate(70.0f);
    p->SetThrow_Speed_Deviation(10.0f);
    // The undirected speed is drawn at random, so one call would prove little; the directed speeds
    // must come out the same on each pass: 30 at 90 percent is 27, at 70 percent 21.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FLOAT_EQ(DThrowFunc::CalcSpeed(p, DEFENSE_DIRECTION::ForeHand), 27.0f);
        EXPECT_FLOAT_EQ(DThrowFunc::CalcSpeed(p, DEFENSE_DIRECTION::Back), 21.0f);
        // Without a direction the deviation applies instead of a rate: 10 percent of 30 either way
        // gives 27 to 33.
        const float v = DThrowFunc::CalcSpeed(p, DEFENSE_DIRECTION::None);
        EXPECT_GE(v, 27.0f);
        EXPECT_LE(v, 33.0f);
    }
}

// The launch speed and angle for a flight time bring the ball over the target distance at that
// time and at about the height it left, on the ball's own decelerating path.
TEST_F(ThrowTest, LaunchValuesArriveOnTheBallPathAtTheFlightTime) {
    struct Case {
        const char* name;
        Role thrower;
        Base base;
        float flight;
    };
    const Case cases[] = {
        {"shortstop to first", Role::ePP_SS, Base::Base1, 1.2f},
        {"centre fielder to second", Role::ePP_CF, Base::Base2, 2.3f},
        {"third baseman to first, slow", Role::ePP_3B, Base::Base1, 1.8f},
    };
    for (const Case& c : cases) {
        // A separate manager, not the one Defense() holds. Setup is skipped, so the Info fields
        // are filled by hand before CalcDetail, which takes the flight time as given and works out
        // direction, angle and speed from it.
        DThrowManager throwing(&Defense());
        throwing.Info.Player = Fielder(c.thrower);
        throwing.Info.TargetBase = c.base;
        throwing.Info.OnBaseCatch = true;
        const Vector3 start = Fielder(c.thrower)->GetFootStepPos() + Vector3(0, 1.5f, 0);
        throwing.CalcDetail(c.flight, start, -1, -1);
        const Vector3 target = Utility::GetBasePos(c.base);
        EXPECT_EQ(throwing.Info.TargetPos, target) << c.name;
        // The ball has to be made from the computed values before its path can be asked for a time
        // or a position.
        Balls().MakeThrowBall(start, throwing.Info.vDir, throwing.Info.LHAngle, throwing.Info.Speed * 0.145f, true);
        const Vector3 d(target.x - start.x, 0, target.z - start.z);
        // The height was left out of d, so this is the time at which the ball has covered the
        // ground distance. For the shortstop it must lie between 1.1 and 1.3 s.
        const float arrive = Ball().GetZPosTime(d.Magnitude());
        EXPECT_NEAR(arrive, c.flight, 0.1f) << c.name;
        EXPECT_NEAR(Ball().GetPosition(arrive).y, start.y, 0.6f) << c.name;
    }
}

TEST_F(ThrowTest, AOneBoundThrowOf40MetresBouncesTwoToSixMetresShort) {
    // A fixed seed makes the thirty bounces the same on each run.
    engine::Random::InitState(7);
    for (int i = 0; i < 30; ++i) {
        const float xSpeed = 30.0f;
        const Vector3 start(0, 1.5f, 0);
        const float vy = DThrowFunc::CalcOneBoundYSpeed(xSpeed, start, Vector3(0, 0, 40), start.y);
        // y(t) = 1.5 + vy t - 2.4525 t² reaches the ground at:
        const float t = (vy + std::sqrt(vy * vy + 4 * 2.4525f * 1.5f)) / (2 * 2.4525f);
        // The horizontal speed is held constant here. With vy = 1.69 the ball lands after 1.2 s,
        // 36 m out and 4 m short; the allowed 2 to 6 m means 1.13 to 1.27 s.
        const float shortBy = 40.0f - xSpeed * t;
        EXPECT_GE(shortBy, 2.0f - 0.01f);
        EXPECT_LE(shortBy, 6.0f + 0.01f);
    }
}

TEST_F(ThrowTest, TheThrowFollowsItsPlan) {
    DBaseDefenseTimeInfo plan;
    plan.Type = DEFENSE_STATE_TYPE::Throw;
    plan.Player = Arm(Role::ePP_SS, 30);
    plan.Target = Fielder(Role::ePP_1B);
    plan.Base = Base::Base1;
    plan.StartTime = 1.0f;
    plan.ActionStartTime = 1.4f;
    plan.ReachTime = 2.9f;
    DThrowManager& throwing = *Defense().THROW_MANAGER();
    throwing.Setup(&plan, 0.5f, true);
    // Stops the test before it reads Info values that a refused set-up would not have filled.
    ASSERT_TRUE(throwing.SetupDone);
    EXPECT_EQ(throwing.TargetPos(), Utility::GetBasePos(Base::Base1));
    // The flight is never shorter than the plan's: 2.9 - (1.4 - 1.0).
    EXPECT_NEAR(throwing.Info.RealReachTime, 2.5f, 1e-4f);
    const DThrowMotionInfo* motion = throwing.Info.MotionInfo;
    ASSERT_NE(motion, nullptr);
    // The three times form a chain, each built on the one before. It starts from the plan's
    // StartTime of 1.0, not from its ActionStartTime of 1.4.
    EXPECT_NEAR(throwing.Info.Time, 1.0f + motion->BeforeDelay, 1e-5f);
    EXPECT_NEAR(throwing.Info.BallStartTime, throwing.Info.Time + motion->MotionTime, 1e-5f);
    EXPECT_NEAR(throwing.Info.DelayEndTime, throwing.Info.BallStartTime + motion->DelayTime, 1e-5f);
    // A pitcher holding a runner keeps his follow-through a second longer.
    plan.Player = Fielder(Role::ePP_P);
    plan.Hold = true;
    // Setting up the same manager again must replace the shortstop's throw, motion row and times
    // included.
    throwing.Setup(&plan, 0.5f, true);
    ASSERT_NE(throwing.Info.MotionInfo, nullptr);
    EXPECT_NEAR(throwing.Info.DelayEndTime - throwing.Info.BallStartTime, throwing.Info.MotionInfo->DelayTime + 1.0f,
                1e-5f);
    // Without a receiver nothing is set up.
    plan.Target = nullptr;
    // SetupDone is still true from the throw before, so the call has to clear it and not merely
    // return.
    throwing.Setup(&plan, 0.5f, true);
    EXPECT_FALSE(throwing.SetupDone);
}

TEST_F(ThrowTest, ABallRoundThrowTakesItsDistanceOverTwentyAndAtLeastASecond) {
    struct Case {
        float apart, expected;
    };
    // 30 m / 20 = 1.5 s and 50 m / 20 = 2.5 s, while 10 m would give 0.5 s and is raised to the
    // minimum of 1.
    for (const Case c : {Case{30, 1.5f}, Case{10, 1.0f}, Case{50, 2.5f}}) {
        DPlayer* thrower = Fielder(Role::ePP_SS);
        DPlayer* receiver = Fielder(Role::ePP_P);
        // The receiver is moved before the set-up because the flight time comes from where the two
        // players stand.
        receiver->SetPosition_Force(thrower->GetFootStepPos() + Vector3(c.apart, 0, 0));
        DThrowManager& throwing = *Defense().THROW_MANAGER();
        throwing.Setup_Rounding(thrower, receiver, 2.0f, false);
        // A ball-round throw counts as played as soon as it is set up, with no separate call to
        // start it.
        EXPECT_TRUE(throwing.SetupDone && throwing.PlayDone && throwing.isRounding());
        EXPECT_NEAR(throwing.Info.RealReachTime, c.expected, 0.05f) << c.apart;
        DThrowCatchManager& catching = *Defense().THROW_CATCH_MANAGER();
        // The receiver comes first here, the reverse of the throwing side. Given the same start
        // time, the catch must fall when the throw arrives: 2.0 + 1.5 = 3.5 for 30 m.
        catching.Setup_Rounding(receiver, thrower, 2.0f);
        EXPECT_TRUE(catching.SetupDone && catching.PlayDone);
        ASSERT_NE(catching.Info.MotionInfo, nullptr);
        EXPECT_EQ(catching.Info.MotionInfo->ParameterValue, 1001);
        EXPECT_NEAR(catching.Time(), 2.0f + c.expected, 0.05f) << c.apart;
    }
}

TEST_F(ThrowTest, TheCatchMotionComesFromFixedRowsThenThePriorityRows) {
    // One record is reused to the end of the test, so each stage changes only the fields it is
    // about and inherits the rest.
    DThrowCatchInfo info;
    info.Player = Fielder(Role::ePP_1B);
    info.ThrowPlayer = Fielder(Role::ePP_SS);
    struct Case {
        const char* name;
        bool miss;
        Base base;
        int expected;
    };
    // A miss picks its motion by base: first has its own row, second and home share one.
    const Case fixed[] = {{"miss at first", true, Base::Base1, 2002},
                          {"miss at second", true, Base::Base2, 2001},
                          {"miss at home", true, Base::BaseH, 2001}};
    for (const Case& c : fixed) {
        info.catchMiss = c.miss;
        info.TargetBase = c.base;
        const DThrowCatchMotionInfo* m = DThrowCatchFunc::SelectMotion(&info);
        ASSERT_NE(m, nullptr) << c.name;
        EXPECT_EQ(m->ParameterValue, c.expected) << c.name;
    }
    info.catchMiss = false;
    // A running catch never qualifies a tag-ready row, whatever its value: the row that asks for
    // a tag-ready catch picks motion 41 only for a standing catch.
    info.TargetBase = Base::Base3;
    info.tagNeed = true;
    info.RunCatch = false;
    const DThrowCatchMotionInfo* standing = DThrowCatchFunc::SelectMotion(&info);
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->ParameterValue, 41);
    // Nothing else changes between the two calls, so a different motion can only come from the
    // running catch. It must still find some row, just not the tag-ready one.
    info.RunCatch = true;
    const DThrowCatchMotionInfo* running = DThrowCatchFunc::SelectMotion(&info);
    ASSERT_NE(running, nullptr);
    EXPECT_NE(running->ParameterValue, 41);
    // Without a receiver there is no motion.
    info.Player = nullptr;
    // The other fields are those that found a motion a moment ago, so the null comes from the
    // missing player alone.
    EXPECT_EQ(DThrowCatchFunc::SelectMotion(&info), nullptr);
}

// A later catch that is not on the run must not be matched against an earlier running catch's
// direction: a new set-up clears it.
TEST_F(ThrowTest, ANewThrowCatchForgetsTheEarlierRunningDirection) {
    DThrowCatchManager& catching = *Defense().THROW_CATCH_MANAGER();
    // Leftovers of an earlier catch, planted by hand. Reset clears the direction but keeps the
    // height, as the two checks after it show.
    catching.Info.DetailDir = DEFENSE_DIRECTION::Back_BackHand;
    catching.Info.Height = 120.0f;
    catching.Reset();
    EXPECT_EQ(catching.Info.DetailDir, DEFENSE_DIRECTION::None);
    EXPECT_EQ(catching.Info.Height, 120.0f);
    EventDefenderThrow record;
    record.throwPlayerRole = Role::ePP_SS;
    record.throwTargetRole = Role::ePP_1B;
    record.targetBase = Base::Base1;
    // Stands for a recorded motion that the table does not hold; the set-up then falls back to
    // motion 1 instead of failing.
    record.catchMotionParameter = 987654;
    catching.Setup_By_Network(record);
    ASSERT_TRUE(catching.SetupDone);
    EXPECT_EQ(catching.Info.Dir, DEFENSE_DIRECTION::None);
    EXPECT_FALSE(catching.Info.tagNeed);
    ASSERT_NE(catching.Info.MotionInfo, nullptr);
    EXPECT_EQ(catching.Info.MotionInfo->ParameterValue, 1);
    // A record naming a role that is no fielder sets nothing up.
    record.throwTargetRole = Role::ePP_BATTER;
    catching.Setup_By_Network(record);
    // The record before it succeeded, so this also shows that a refused one clears SetupDone.
    EXPECT_FALSE(catching.SetupDone);
}

// A replayed throw's receiver tags the runner coming to its base as the sender's plan has it: one
// who is not forced there, not out and not on it yet.
TEST_F(ThrowTest, AReplayedThrowsReceiverTagsARunnerNotForcedToTheBase) {
    // The runner has to be added before GetRunner can find him.
    AddRunner(Role::ePP_BATTER);
    RunnerAI* batter = Instance::GetRunner(Role::ePP_BATTER);
    ASSERT_NE(batter, nullptr);
    struct Case {
        const char* name;
        bool force, out;
        bool tagNeed;
    };
    // Only the first runner needs a tag: on a force touching the base is enough, and a runner
    // already out is no longer in play.
    const Case cases[] = {
        {"not forced", false, false, true},
        {"forced", true, false, false},
        {"out", false, true, false},
    };
    DThrowCatchManager& catching = *Defense().THROW_CATCH_MANAGER();
    EventDefenderThrow record;
    record.throwPlayerRole = Role::ePP_SS;
    record.throwTargetRole = Role::ePP_1B;
    record.targetBase = Base::Base1;
    record.catchMotionParameter = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        batter->SetRunDirection(runDirection::RunTo1B);
        batter->SetForce(c.force);
        batter->SetOutFlag(c.out);
        // Comes after the runner's state is set, because tagNeed is worked out during this call.
        // Manager and record are reused, so a tag left over from the first case would fail the
        // next two.
        catching.Setup_By_Network(record);
        ASSERT_TRUE(catching.SetupDone);
        EXPECT_EQ(catching.Info.tagNeed, c.tagNeed);
    }
}

TEST_F(ThrowTest, TheTagStanceComesFromTheAngleAndTheHand) {
    DTagManager& tag = *Defense().TAG_MANAGER();
    struct Case {
        float angle;
        bool left;
        TAG_TYPE dir;
        bool rotate;
    };
    // Small angles to either side count as front. Beyond that the sign picks the side and a left
    // hand swaps it: 30 is forehand for a right-hander, backhand for a left-hander. The turn is
    // not mirrored: 50 right-handed turns, -50 left-handed does not.
    const Case cases[] = {
        {0, false, TAG_TYPE::FrontTag, true},       {14.9f, false, TAG_TYPE::FrontTag, true},
        {-14.9f, true, TAG_TYPE::FrontTag, true},   {30, false, TAG_TYPE::ForeHandTag, false},
        {50, false, TAG_TYPE::ForeHandTag, true},   {-50, false, TAG_TYPE::BackHandTag, false},
        {30, true, TAG_TYPE::BackHandTag, false},   {-50, true, TAG_TYPE::ForeHandTag, false},
    };
    for (const Case& c : cases) {
        Vark::Mechanism::Actor* actor = Fielder(Role::ePP_SS)->GetActor();
        actor->isLeftHand = c.left;
        tag.Info.Player = Fielder(Role::ePP_SS);
        bool rotate = false;
        tag.SetTagType(c.angle, rotate);
        EXPECT_EQ(tag.Info.Dir, c.dir) << c.angle << " left " << c.left;
        EXPECT_EQ(rotate, c.rotate) << c.angle << " left " << c.left;
        // The actor is shared with the fixture, so the hand is put back for whatever uses him
        // next. The checks above are EXPECTs, which do not return early and skip this.
        actor->isLeftHand = false;
    }
}

TEST_F(ThrowTest, TheTagMotionIsTheFirstRowThatPassesElseRowOne) {
    DTagInfo info;
    info.Player = Fielder(Role::ePP_SS);
    struct Case {
        TAG_TYPE dir;
        float height;
        int expected;
    };
    // Shipped rows: forehand below 1 cm of height 101, forehand above 111, front 102, backhand 103.
    const Case cases[] = {{TAG_TYPE::ForeHandTag, 0, 101},
                          {TAG_TYPE::ForeHandTag, 80, 111},
                          {TAG_TYPE::FrontTag, 80, 102},
                          {TAG_TYPE::BackHandTag, 10, 103},
                          {TAG_TYPE::NONE, 10, 1}};
    // Direction and height are both set on each pass, since info carries over. The last case has
    // no direction, matches no row and gets the first one.
    for (const Case& c : cases) {
        info.Dir = c.dir;
        info.Height = c.height;
        const DTagCastMotionInfo* m = DTagFunc::SelectMotion(&info);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ParameterValue, c.expected) << engine::EnumName(c.dir) << " " << c.height;
    }
    // The last case's direction and height stay in place and had just fallen back to row one, so
    // this shows that a missing player is turned away without that fallback.
    info.Player = nullptr;
    EXPECT_EQ(DTagFunc::SelectMotion(&info), nullptr);
}

} // namespace
} // namespace fielding_test

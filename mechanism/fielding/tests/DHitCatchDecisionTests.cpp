/*
 * Checks which fielder is given a hit ball and how that choice is finished. Some tests hand
 * made-up candidates straight to Decide_Catch, some let a simulated hit run through OnHit, and
 * some feed in a decision received from the other side through Setup_By_Network. The fielders, the
 * out count, the runners and the option flags are shared state that outlives a single decision, so
 * table rows set again what an earlier row may have changed. Candidate records are owned by the
 * fixture, and the decision only hands back a pointer to one of them.
 */
#include "engine/core/Random.h"
#include "mechanism/fielding/DHitCatchFunc.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/OffenseManager.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace fielding_test {
namespace {

using Vark::Mechanism::DHitCatchInfo;
using Role = E_PLAYER_POSITION;
using Vark::Mechanism::Option;

class CatchDecisionTest : public FieldingFixture {
protected:
    // The base set-up has to run first, since a field is placed on top of it. Each test then
    // starts from the first stadium with fielders in position.
    void SetUp() override {
        FieldingFixture::SetUp();
        Field(kStadiums[0]);
    }
    // A candidate of the fielder: catch point, time and fly flag.
    DHitCatchInfo* Candidate(Role role, Vector3 pos, float time, bool fly) {
        // A fly is given a catch height of 150 cm and a ground ball 0. The record is completed
        // only as far as Setup goes, so speed class and motion play no part in tests that use
        // these candidates.
        auto info = std::make_unique<DHitCatchInfo>();
        info->Setup(Fielder(role), fly, pos, time, fly ? 150.0f : 0.0f);
        records_.push_back(std::move(info));
        return records_.back().get();
    }
    DHitCatchInfo* Decide(std::vector<DHitCatchInfo*> candidates) { return Catch().Decide_Catch(candidates); }
    // No choice, or a choice without a player, becomes ePP_NONE, so a failed decision shows as a
    // wrong role instead of a crash.
    static Role RoleOf(const DHitCatchInfo* info) {
        return info && info->Player ? info->Player->DefenseRole() : Role::ePP_NONE;
    }

    // Holding the records by unique_ptr keeps their addresses fixed while the vector grows, so the
    // raw pointers given to Decide stay valid until the test ends.
    std::vector<std::unique_ptr<DHitCatchInfo>> records_;
};

TEST_F(CatchDecisionTest, GroundBallsGoToTheEarliestEligibleFielder) {
    // Equal times: the lower role wins.
    EXPECT_EQ(RoleOf(Decide({Candidate(Role::ePP_2B, Vector3(5, 0, 33), 1.2f, false),
                             Candidate(Role::ePP_SS, Vector3(-4, 0, 33), 1.2f, false)})),
              Role::ePP_2B);
    // An infielder's ground point 55 m out never counts; the outfielder's does.
    EXPECT_EQ(RoleOf(Decide({Candidate(Role::ePP_SS, Vector3(-10, 0, 54), 2.0f, false),
                             Candidate(Role::ePP_LF, Vector3(-12, 0, 58), 3.5f, false)})),
              Role::ePP_LF);
    // The distance rule holds even when nobody else is left: the lone shortstop at about 54.9 m
    // gives no catch at all rather than a poor one.
    EXPECT_EQ(Decide({Candidate(Role::ePP_SS, Vector3(-10, 0, 54), 2.0f, false)}), nullptr);
}

TEST_F(CatchDecisionTest, FliesGoToTheNearestEligibleFielder) {
    const Vector3 mound = Fielder(Role::ePP_P)->GetFootStepPos();
    const Vector3 plate = Fielder(Role::ePP_C)->GetFootStepPos();
    // The pitcher is nearer, but with another fly candidate he is skipped.
    const Vector3 popUp = mound + Vector3(0, 0, -3);
    // The pop-up falls 3 m from the pitcher's feet, so by distance alone he would win. The next
    // check leaves him as the sole candidate and he gets the ball, which shows that he is passed
    // over and not barred.
    EXPECT_EQ(RoleOf(Decide({Candidate(Role::ePP_P, popUp, 3.0f, true), Candidate(Role::ePP_C, popUp, 3.0f, true)})),
              Role::ePP_C);
    EXPECT_EQ(RoleOf(Decide({Candidate(Role::ePP_P, popUp, 3.0f, true)})), Role::ePP_P);
    (void)plate;
    // An infielder going out 55 m yields to an outfielder who is farther away.
    const Vector3 shallow(-14, 0, 53);
    // Times are equal here, so the result rests on position and role: the spot is about 54.8 m
    // from home.
    EXPECT_EQ(
        RoleOf(Decide({Candidate(Role::ePP_SS, shallow, 3.2f, true), Candidate(Role::ePP_LF, shallow, 3.2f, true)})),
        Role::ePP_LF);
    // A fly beats an earlier ground answer of another fielder.
    EXPECT_EQ(RoleOf(Decide({Candidate(Role::ePP_2B, Vector3(6, 0, 40), 1.0f, false),
                             Candidate(Role::ePP_CF, Vector3(2, 0, 85), 4.0f, true)})),
              Role::ePP_CF);
}

// The first baseman's 0.9 s is the best time in each row, so choosing the earliest man would
// always pick him. Any other result comes from the yield rule, which depends on the sideways angle
// of the hit and on the times of the pitcher and the second baseman.
TEST_F(CatchDecisionTest, TheFirstBasemanYieldsTheSlowRoller) {
    const Vector3 roller(14, 0, 22);
    struct Case {
        const char* name;
        float lr;
        float secondTime;
        float pitcherTime;
        Role expected;
    };
    // At 20 degrees each helper has his own limit: the second baseman passes at 2.9 s and fails at
    // 3.1 s, the pitcher passes at 2.0 s and fails at 2.6 s. When both pass, as in the first row,
    // the pitcher with 2.0 s gets the ball. At 10 degrees the limits fall away and the smaller
    // time decides, 3.4 against 3.6. At 40 degrees even 1.0 s does not move the first baseman off
    // the ball.
    const Case cases[] = {
        {"20 degrees, second baseman within 3.0 s", 20, 2.9f, 2.0f, Role::ePP_P},
        {"20 degrees, second baseman in time, pitcher late", 20, 2.9f, 2.6f, Role::ePP_2B},
        {"20 degrees, both late", 20, 3.1f, 2.6f, Role::ePP_1B},
        {"10 degrees, the faster whatever the times", 10, 3.6f, 3.4f, Role::ePP_P},
        {"10 degrees, second baseman faster", 10, 3.2f, 3.4f, Role::ePP_2B},
        {"40 degrees, no yield", 40, 1.0f, 1.0f, Role::ePP_1B},
    };
    AddRunner(Role::ePP_RUNNER_1B);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Info().LRValue = c.lr;
        Info().SetOutCount(0);
        // Deciding leaves a mark on the first baseman himself, and he is the same object in each
        // row. Without this reset, a yield in one row could show up as a yield in the next.
        Fielder(Role::ePP_1B)->SetNoHustle(false);
        const DHitCatchInfo* choice = Decide({Candidate(Role::ePP_P, roller, c.pitcherTime, false),
                                              Candidate(Role::ePP_1B, roller, 0.9f, false),
                                              Candidate(Role::ePP_2B, roller, c.secondTime, false)});
        EXPECT_EQ(RoleOf(choice), c.expected);
        // Yielding has two effects that must agree: someone else gets the ball, and the first
        // baseman is told not to hustle for it.
        EXPECT_EQ(Fielder(Role::ePP_1B)->GetNoHustleFlag(), c.expected != Role::ePP_1B);
    }
}

TEST_F(CatchDecisionTest, TheThirdBasemanYieldsToTheShortstopWithARunnerAhead) {
    const Vector3 grounder(-16, 0, 30);
    struct Case {
        float shortstopTime;
        bool runnerOnSecond;
        Role expected;
    };
    // The shortstop may be later by 0.4 s and still take the ball, but not by 0.5 s. Without a
    // runner on second a gap of just 0.1 s leaves it with the third baseman.
    const Case cases[] = {{1.4f, true, Role::ePP_SS}, {1.5f, true, Role::ePP_3B}, {1.1f, false, Role::ePP_3B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortstopTime);
        // Runners stay on the field between rows, so the last row has to remove the one that the
        // rows before it added.
        if (c.runnerOnSecond) AddRunner(Role::ePP_RUNNER_2B);
        else Instance::OFFENSE_MANAGER->DestroyRunner(Role::ePP_RUNNER_2B);
        EXPECT_EQ(RoleOf(Decide({Candidate(Role::ePP_3B, grounder, 1.0f, false),
                                 Candidate(Role::ePP_SS, grounder, c.shortstopTime, false)})),
                  c.expected);
    }
}

TEST_F(CatchDecisionTest, TheLineDriveRuleFollowsItsSwitches) {
    // A liner hit right at the shortstop, reaching him after about 1.1 s.
    struct Case {
        Option::Flag flag;
        bool lineDrive;
    };
    for (const Case& c : {Case{Option::Flag::None, true}, Case{Option::Flag::Always_Line_Drive_Catch, true},
                          Case{Option::Flag::Disable_Line_Drive_Catch, false}}) {
        // Both switches are written in each round, which also clears the one left on by the round
        // before. For None neither matches, so both are off and the ordinary rule decides.
        for (Option::Flag flag : {Option::Flag::Always_Line_Drive_Catch, Option::Flag::Disable_Line_Drive_Catch})
            Instance::OPTION->AddFlag(flag, flag == c.flag);
        Hit(38, 8, -14);
        Catch().OnHit(Ball());
        // Stops here when no catch was set up, because the next line follows the catch pointer.
        ASSERT_TRUE(Catch().SetupDone) << engine::EnumName(c.flag);
        EXPECT_EQ(Catch().GetCatchInfo()->IsLinedrive, c.lineDrive) << engine::EnumName(c.flag);
        if (c.lineDrive) {
            EXPECT_EQ(Catch().CatchPlayerRole(), Role::ePP_SS);
            EXPECT_EQ(Catch().CatchType(), Vark::Mechanism::DEFENSE_HIT_CATCH_TYPE::Fly_Linedrive);
        }
    }
}

TEST_F(CatchDecisionTest, AReceivedDecisionIsRebuiltAndCheckedBeforeUse) {
    using Vark::Mechanism::DEFENSE_HIT_CATCH_TYPE;
    using Vark::Mechanism::HIT_CATCH_MOVE_TYPE;
    // One runner on first stands for all rows, so what changes between the first two is only the
    // out count.
    AddRunner(Role::ePP_RUNNER_1B);
    struct Case {
        const char* name;
        int8_t role;
        int outs;
        float time;
        int motion;
        bool decided;
        bool toEnd;
        bool divingFail;
        int motionKept;
        HIT_CATCH_MOVE_TYPE move;
    };
    // A received motion number is looked up, not taken on trust: 31337 falls back to motion 1, and
    // the move type then becomes AT_BALL_REACH_TIME in place of the one sent. Motion 90012 marks
    // the catch as a failed dive. For a refused message the last two values are never compared.
    const Case cases[] = {
        {"fly with two outs", 8, 2, 3.5f, 4001, true, true, false, 4001, HIT_CATCH_MOVE_TYPE::FLY_ARRIVE_AND_WAIT},
        {"fly with one out and a runner", 8, 1, 3.5f, 4001, true, false, false, 4001,
         HIT_CATCH_MOVE_TYPE::FLY_ARRIVE_AND_WAIT},
        {"a failed dive", 8, 0, 3.5f, 90012, true, false, true, 90012, HIT_CATCH_MOVE_TYPE::FLY_ARRIVE_AND_WAIT},
        {"an unknown motion", 8, 0, 3.5f, 31337, true, false, false, 1, HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME},
        {"a runner's role", 12, 0, 3.5f, 4001, false, false, false, 0, HIT_CATCH_MOVE_TYPE::None},
        {"a time that is not a number", 8, 0, std::nanf(""), 4001, false, false, false, 0, HIT_CATCH_MOVE_TYPE::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Info().SetOutCount(c.outs);
        // The enums travel as single bytes, hence the casts. The pair 4.0 and 85.0 is the catch
        // point on the ground, checked below as (4, 0, 85), so a swapped argument would show
        // there.
        Catch().Setup_By_Network(static_cast<int8_t>(Vark::Mechanism::HITBALL_CATCH_TYPE::EasyOutfieldFly_Long), c.role,
                                 static_cast<int8_t>(DEFENSE_HIT_CATCH_TYPE::Fly_Easy), 0, 1,
                                 static_cast<int8_t>(HIT_CATCH_MOVE_TYPE::FLY_ARRIVE_AND_WAIT), true, 4.0f, 85.0f,
                                 200.0f, c.time, 3.0f, 80.0f, 5.0f, 1.2f, false, c.motion);
        EXPECT_EQ(Catch().SetupDone, c.decided);
        if (!c.decided) {
            // The refused rows come after accepted ones on the same catch object, so the null
            // pointer also proves that the previous play's catch is gone.
            EXPECT_EQ(Catch().GetCatchInfo(), nullptr);
            continue;
        }
        const DHitCatchInfo& info = *Catch().GetCatchInfo();
        EXPECT_EQ(info.IsToEndMotion, c.toEnd);
        EXPECT_EQ(info.IsOutFielderDivingFail, c.divingFail);
        ASSERT_NE(info.MotionInfo, nullptr);
        EXPECT_EQ(info.MotionInfo->ParameterValue, c.motionKept);
        EXPECT_EQ(info.MoveType, c.move);
        EXPECT_EQ(info.Position, Vector3(4, 0, 85));
        EXPECT_FLOAT_EQ(Catch().MoveEndTime, c.time);
        // An accepted message also moves the fielder himself into the catching state, not just the
        // record.
        EXPECT_EQ(Fielder(Role::ePP_CF)->GetState(), Vark::Mechanism::DEFENSE_STATE_TYPE::HitCatch);
    }
}

// A received catch of a line drive is played as the sender's, without an approach, whatever move
// its motion has: the sender's catch type tells it, a fumble's too.
TEST_F(CatchDecisionTest, AReceivedLineDriveIsCaughtAsALineDrive) {
    using Vark::Mechanism::DEFENSE_HIT_CATCH_TYPE;
    using Vark::Mechanism::HIT_CATCH_MOVE_TYPE;
    struct Case {
        DEFENSE_HIT_CATCH_TYPE type;
        bool lineDrive;
    };
    // The fumble types are listed because the line-drive mark has to survive a mishap; an easy
    // ground fumble shows that fumbling alone does not set it.
    const Case cases[] = {
        {DEFENSE_HIT_CATCH_TYPE::Fly_Linedrive, true},
        {DEFENSE_HIT_CATCH_TYPE::Ground_Linedrive, true},
        {DEFENSE_HIT_CATCH_TYPE::Ground_Linedrive_Fumble, true},
        {DEFENSE_HIT_CATCH_TYPE::Fly_Easy, false},
        {DEFENSE_HIT_CATCH_TYPE::Ground_Easy_Fumble, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        // Hit type, move and motion are the same in each row, and the hit type even says line
        // drive in the rows that expect false. Only the catch type is left to decide the mark.
        Catch().Setup_By_Network(static_cast<int8_t>(Vark::Mechanism::HITBALL_CATCH_TYPE::InfieldLineDrive), 1,
                                 static_cast<int8_t>(c.type), 0, 1, static_cast<int8_t>(HIT_CATCH_MOVE_TYPE::NO_MOVE),
                                 true, 0.5f, 17.5f, 150.0f, 0.62f, 3.0f, 80.0f, 5.0f, 1.2f, false, 4001);
        ASSERT_TRUE(Catch().SetupDone);
        EXPECT_EQ(Catch().GetCatchInfo()->IsLinedrive, c.lineDrive);
    }
}

// A catch chosen at a faster speed is swapped for the same fielder's safe-speed catch when he can
// make it nearly as soon; not for a line drive, and not when safe catches are switched off.
TEST_F(CatchDecisionTest, TheSafeReCheckSlowsARoutineCatchDown) {
    using Vark::Mechanism::HIT_CATCH_SPEED_TYPE;
    struct Case {
        const char* name;
        float speed, lh, lr;
        bool disableSafe;
        Role role;
        HIT_CATCH_SPEED_TYPE expected;
    };
    const Case cases[] = {
        {"routine fly to centre", 34, 35, 5, false, Role::ePP_CF, HIT_CATCH_SPEED_TYPE::SafeSpeed},
        {"routine fly with safe catches off", 34, 35, 5, true, Role::ePP_CF, HIT_CATCH_SPEED_TYPE::ToughSpeed},
        {"line drive at the shortstop", 38, 8, -14, false, Role::ePP_SS, HIT_CATCH_SPEED_TYPE::ToughSpeed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forces the first choice to the tough speed, so a safe speed in the result can only come
        // from the later check. Both flags are written per row, since options carry over from one
        // row to the next.
        Instance::OPTION->AddFlag(Option::Flag::Always_Tough_Catch, true);
        Instance::OPTION->AddFlag(Option::Flag::Disable_Safe_Catch, c.disableSafe);
        // Restarts the random sequence before each hit, so a row does not depend on how many draws
        // the rows before it used.
        engine::Random::InitState(7);
        Hit(c.speed, c.lh, c.lr);
        Catch().OnHit(Ball());
        ASSERT_TRUE(Catch().SetupDone);
        EXPECT_EQ(Catch().CatchPlayerRole(), c.role);
        EXPECT_EQ(Catch().GetCatchInfo()->CatchSpeedType, c.expected)
            << engine::EnumName(Catch().GetCatchInfo()->CatchSpeedType);
    }
}

} // namespace
} // namespace fielding_test

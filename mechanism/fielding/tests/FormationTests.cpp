// The formation: who covers which base and who backs up in each play event, the behaviour
// tables and their scheduling on the defence clock, the behaviours' set-up, and the defence in
// the pitch phase.
#include "mechanism/fielding/DFieldFormationFunction.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/defender/DActAnimation.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/MPlaySetter.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace fielding_test {
namespace {

using namespace Vark::Mechanism;
using Role = E_PLAYER_POSITION;
using Base = MBaseType;
using Behav = FIELD_FORMATION_BEHAVIOUR;
using Ev = FIELD_FORMATION_EVENT;

// Reads the formation's tables through small helpers that turn a missing behaviour or owner into
// None, so a test can compare kinds and roles without checking pointers. Current behaviours and
// reserved ones, which wait for their start time, sit in separate tables and have separate
// helpers.
class FormationTest : public FieldingFixture {
protected:
    void SetUp() override {
        FieldingFixture::SetUp();
        Field(kStadiums[0]);
    }
    static DFieldFormationManager& Formation() { return *Defense().FIELD_FORMATION_MANAGER(); }
    static Behav KindOf(Role role) {
        const DFieldFormationBehaviour* b = Formation().GetFormationBehaviour(Fielder(role));
        return b ? b->actionType : Behav::None;
    }
    static Behav ReservedOf(Role role) {
        const DFieldFormationBehaviour* b = Formation().GetReserveFormationBehaviour(Fielder(role));
        return b ? b->actionType : Behav::None;
    }
    // A base can have two owners; the flag asks for the second, who stands in when the first is
    // busy elsewhere.
    static Role Owner(Base base, bool second = false) {
        const DPlayer* p = Formation().GetBaseOwner(base, second);
        return p ? p->DefenseRole() : Role::ePP_NONE;
    }
    // Contact and the catch decision; the formation answers the hit.
    void Hit(float speed, float lh, float lr) {
        Info().SetHitResult(Match::HitResult::GroundBall);
        // The pitch phase runs before the contact, so the formation has its standard owners when
        // it answers the hit.
        Defense().OnEnterThrowWait();
        Defense().OnEnterThrowStart(Vector3(0, 0.8f, 0));
        // The qualified name is needed: this Hit hides the fixture's, and a plain call would call
        // itself without end.
        FieldingFixture::Hit(speed, lh, lr);
        Defense().OnHit();
        Defense().OnHitDefenseSetup();
    }
    // The pitcher's pick-off throw to second as the computing client sends it.
    static EventDefenderThrow PickOffToSecond(float throwStart, float ballStart, float ballReach) {
        // The three times are on the defence clock and belong in this order: the throwing motion
        // starts, the ball leaves the hand, the ball reaches the receiver.
        EventDefenderThrow pickOff;
        pickOff.throwPlayerRole = Role::ePP_P;
        pickOff.throwTargetRole = Role::ePP_2B;
        pickOff.targetBase = Base::Base2;
        pickOff.targetPosition = Utility::GetBasePos(Base::Base2);
        pickOff.fThrowStartTime = throwStart;
        pickOff.fBallStartTime = ballStart;
        pickOff.fBallReachTime = ballReach;
        pickOff.fThrowSpeed = 30.0f;
        pickOff.catchMotionParameter = 1;
        return pickOff;
    }
    // The foot of the role aimed along LR from the plate.
    static float LRTo(Role role) {
        const Vector3 foot = Fielder(role)->GetFootStepPos();
        // In degrees, positive toward +x: a foot at x = 10, z = 10 gives 45.
        return std::atan2(foot.x, foot.z) * 57.29578f;
    }
};

// ---- covers and backups per event ----

TEST_F(FormationTest, EachPitchStartsWithTheStandardOwners) {
    Defense().OnEnterThrowWait();
    // The pair holds the first owner and then the second one.
    const std::map<Base, std::pair<Role, Role>> expected = {{Base::Base1, {Role::ePP_1B, Role::ePP_P}},
                                                      {Base::Base2, {Role::ePP_2B, Role::ePP_SS}},
                                                      {Base::Base3, {Role::ePP_3B, Role::ePP_SS}},
                                                      {Base::BaseH, {Role::ePP_C, Role::ePP_P}}};
    for (const auto& [base, owners] : expected) {
        EXPECT_EQ(Owner(base), owners.first) << engine::EnumName(base);
        EXPECT_EQ(Owner(base, true), owners.second) << engine::EnumName(base);
    }
    // Nobody is the relay man until an event names one.
    EXPECT_EQ(Owner(Base::Relay), Role::ePP_NONE);
    EXPECT_EQ(Formation().GetCurEvent(), Ev::PitcherThrow_Ready);
}

// Who covers and who backs up on a grounder, by the runners on base (each case adds runners to
// the last): the bases that must be covered in a hurry and the backups of first base.
TEST_F(FormationTest, GroundersSendTheForcedBasesCoversAndTheFirstBaseBackup) {
    // The kinds are the behaviours expected after the hit and the owners the men expected at each
    // base. An outfielder missing from the kinds is expected to dash to the ball.
    struct Case {
        const char* name;
        std::vector<Role> runners;
        Role fielded;  // the infielder the ball is hit at
        std::map<Role, Behav> kinds;
        std::map<Base, Role> owners;
    };
    const Case cases[] = {
        {"bases empty, to short",
         {},
         Role::ePP_SS,
         {{Role::ePP_1B, Behav::Cover_To_Base}, {Role::ePP_C, Behav::Base_BackUp_1B}},
         {{Base::BaseH, Role::ePP_P}, {Base::Base2, Role::ePP_2B}}},
        {"runner on first, to third",
         {Role::ePP_RUNNER_1B},
         Role::ePP_3B,
         {{Role::ePP_1B, Behav::Cover_To_Base},
          {Role::ePP_2B, Behav::Cover_To_Base},
          {Role::ePP_C, Behav::Base_BackUp_1B}},
         {{Base::BaseH, Role::ePP_P}, {Base::Base2, Role::ePP_2B}}},
        {"runners on first and second, to short",
         {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B},
         Role::ePP_SS,
         {{Role::ePP_1B, Behav::Cover_To_Base},
          {Role::ePP_2B, Behav::Cover_To_Base},
          {Role::ePP_3B, Behav::Cover_To_Base},
          {Role::ePP_RF, Behav::Base_BackUp_1B}},
         {{Base::BaseH, Role::ePP_C}, {Base::Base3, Role::ePP_3B}, {Base::Base2, Role::ePP_2B}}},
        {"bases loaded, to second",
         {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B},
         Role::ePP_2B,
         {{Role::ePP_1B, Behav::Cover_To_Base},
          {Role::ePP_SS, Behav::Cover_To_Base},
          {Role::ePP_3B, Behav::Cover_To_Base},
          {Role::ePP_C, Behav::Cover_To_Base},
          {Role::ePP_RF, Behav::Base_BackUp_1B}},
         {{Base::BaseH, Role::ePP_C}, {Base::Relay, Role::ePP_2B}, {Base::Base2, Role::ePP_SS}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field(kStadiums[0]);
        // Adds just the runners not yet there, since those of the case before may still be on
        // base. This relies on the cases growing: a case with fewer runners than the one before it
        // would have to remove some.
        for (Role runner : c.runners)
            if (!Instance::GetRunner(runner)) AddRunner(runner);
        Hit(24, -8, LRTo(c.fielded));
        ASSERT_TRUE(Catch().SetupDone);
        // The tables below hold for a ball fielded in the infield, so a hit that got through would
        // make them meaningless.
        ASSERT_TRUE(Fielder(Catch().CatchPlayerRole())->isInfielder()) << engine::EnumName(Catch().CatchPlayerRole());
        for (const auto& [role, kind] : c.kinds) {
            // The man who fields the ball has another job than the table gives him, and he need
            // not be the one the ball was aimed at, so he is left out here and in the owners'
            // check.
            if (Fielder(role) != Catch().CatchPlayer()) {
                EXPECT_EQ(KindOf(role), kind) << engine::EnumName(role);
            }
        }
        for (const auto& [base, role] : c.owners) {
            if (Fielder(role) != Catch().CatchPlayer()) {
                EXPECT_EQ(Owner(base), role) << engine::EnumName(base);
            }
        }
        // Every outfielder who does not field the ball dashes toward it.
        for (Role role : {Role::ePP_LF, Role::ePP_CF, Role::ePP_RF}) {
            // The right fielder may be listed as backing up first base; he was checked above and
            // does not dash.
            if (!c.kinds.count(role)) {
                EXPECT_EQ(KindOf(role), Behav::Dash_To_Ball) << engine::EnumName(role);
            }
        }
    }
}

TEST_F(FormationTest, AnOutfieldBallSendsTheRelayManOutAndThePitcherBehindHome) {
    AddRunner(Role::ePP_RUNNER_2B);
    Hit(40, 22, 25);
    ASSERT_TRUE(Catch().SetupDone);
    ASSERT_FALSE(Catch().CatchPlayer()->isInfielder());
    // LR > 0: the second baseman is the relay man, the shortstop takes second.
    EXPECT_EQ(Owner(Base::Relay), Role::ePP_2B);
    EXPECT_EQ(Owner(Base::Base2), Role::ePP_SS);
    // The kind of hit is set by hand before the event, so that the answer below is the one for a
    // long outfield hit whatever the decision had chosen.
    Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::OutfieldHit_Long, HITBALL_CATCH_TYPE::OutfieldHit_Long);
    // The infielders watch the ball first.
    for (Role role : {Role::ePP_2B, Role::ePP_SS, Role::ePP_3B})
        Formation().AddFormationBehaviour(Fielder(role), Behav::Look_Hit_Ball, Fielder(role)->GetFootStepPos(), 0, -1);
    // The event has to replace the watching behaviours just given; otherwise the three infielders
    // would still be looking at the ball.
    Formation().OnEvent(Ev::Hit_Ball_Expect_Done);
    EXPECT_EQ(KindOf(Role::ePP_2B), Behav::Move_To_Relay);
    EXPECT_EQ(KindOf(Role::ePP_SS), Behav::Jog_Near_Base);
    EXPECT_EQ(KindOf(Role::ePP_3B), Behav::Jog_Near_Base);
    EXPECT_EQ(KindOf(Role::ePP_P), Behav::Base_BackUp_HB);
    // The levels agree with what the owners are doing: the relay man is moving out to his spot,
    // while the shortstop merely jogs near second.
    EXPECT_EQ(Formation().GetBaseCoverLevel(Base::Relay), DEFENSE_BASE_COVER_LEVEL::Fast);
    EXPECT_EQ(Formation().GetBaseCoverLevel(Base::Base2), DEFENSE_BASE_COVER_LEVEL::Slow);
}

TEST_F(FormationTest, AWildPitchSendsTheNextManNearHomeWhileTheCatcherChases) {
    // The chase needs a runner; with the bases empty a wild pitch sets none up.
    AddRunner(Role::ePP_RUNNER_1B);
    Defense().OnEnterThrowWait();
    Info().wildPitchStartPos = Vector3(0.3f, 0.2f, 0.5f);
    Info().wildPitchLHDegeree = 10.0f;
    Info().wildPitchLRDegeree = 160.0f;
    Info().wildPitchPower = 40.0f;
    Defense().SetPlay(true);
    Defense().OnWildPitch();
    EXPECT_TRUE(Formation().Set_Behaviour_ByHost);
    // Home belonged to the catcher, who chases the ball: the pitcher takes it.
    EXPECT_EQ(Owner(Base::BaseH), Role::ePP_P);
    // The pitcher was home's second owner, so moving him up leaves that place empty.
    EXPECT_EQ(Owner(Base::BaseH, true), Role::ePP_NONE);
    EXPECT_EQ(KindOf(Role::ePP_P), Behav::Cover_Near_Base);
    EXPECT_EQ(KindOf(Role::ePP_2B), Behav::Cover_Near_Base);
    EXPECT_EQ(KindOf(Role::ePP_C), Behav::LoseBall_CatchAct);
    // With the one runner on first, second base is at stake and third is not, so its owner gets no
    // new task.
    EXPECT_EQ(KindOf(Role::ePP_3B), Behav::None);
}

TEST_F(FormationTest, AStealSendsTheOwnerOfTheStolenBaseToCoverIt) {
    RunnerAI* runner = Instance::GetRunner(Role::ePP_RUNNER_1B);
    if (!runner) {
        AddRunner(Role::ePP_RUNNER_1B);
        runner = Instance::GetRunner(Role::ePP_RUNNER_1B);
    }
    ASSERT_TRUE(runner);
    runner->SetTargetBase(Base::Base2, false);
    runner->SetIsSteal(true);
    // Written straight into the offence's table, whose index is the base number, so the formation
    // finds a runner heading for second without the offence having to run.
    Instance::OFFENSE_MANAGER->aheadBaseRunner[2] = Role::ePP_RUNNER_1B;
    Defense().OnEnterThrowWait();
    Formation().OnEvent(Ev::Runner_Steal);
    EXPECT_EQ(KindOf(Role::ePP_2B), Behav::Cover_To_Base);
    EXPECT_EQ(KindOf(Role::ePP_3B), Behav::None);
    // A cover brings its own follow-up: the approach to the bag is reserved along with the run.
    EXPECT_EQ(ReservedOf(Role::ePP_2B), Behav::Approching_Base);
    EXPECT_EQ(Formation().GetBaseCoverLevel(Base::Base2), DEFENSE_BASE_COVER_LEVEL::Fast);
}

TEST_F(FormationTest, AFirstBaseBackupStopsAndWaitsWhenTheThrowIsAway) {
    Formation().AddFormationBehaviour(Fielder(Role::ePP_C), Behav::Base_BackUp_1B,
                                      Utility::GetBaseBackupPos(Base::Base1), 0, -1);
    EXPECT_EQ(ReservedOf(Role::ePP_C), Behav::Base_BackUp_1B_Ready);
    Formation().AddFormationBehaviour(Fielder(Role::ePP_RF), Behav::Dash_To_Ball, Vector3(30, 0, 60), 0, -1);
    // Only the first-base backup answers this event; the right fielder's dash must survive it.
    Formation().OnEvent(Ev::Throw_Ball_After);
    EXPECT_EQ(KindOf(Role::ePP_C), Behav::Base_BackUp_1B_Ready);
    EXPECT_EQ(KindOf(Role::ePP_RF), Behav::Dash_To_Ball);
}

TEST_F(FormationTest, TheInningEndSendsEveryFielderToHisDugoutNotBeforeHisEndMotion) {
    Fielder(Role::ePP_SS)->SetEndMotionTime(3.0f);
    // All nine get the same dugout time, so the end motion set above is what sets the shortstop
    // apart.
    for (int role = 1; role <= 9; ++role) Fielder(static_cast<Role>(role))->SetGoDugoutTime(-1.0f);
    Formation().OnEvent(Ev::Inning_End);
    for (int role = 1; role <= 9; ++role) {
        const DFieldFormationBehaviour* b = Formation().GetFormationBehaviour(Fielder(static_cast<Role>(role)));
        ASSERT_TRUE(b) << role;
        EXPECT_EQ(b->actionType, Behav::Go_Dugout);
        // The away side's dugout is on one side of the field for everybody.
        EXPECT_GT(std::fabs(b->endPos.x), 17.0f) << role;
    }
    // The shortstop waits for his motion to end at 3.0, while the left fielder, who has none set,
    // leaves at 0.5.
    EXPECT_FLOAT_EQ(Formation().GetFormationBehaviour(Fielder(Role::ePP_SS))->startTime, 3.0f);
    EXPECT_FLOAT_EQ(Formation().GetFormationBehaviour(Fielder(Role::ePP_LF))->startTime, 0.5f);
}

// ---- tables and scheduling ----

TEST_F(FormationTest, ANewCurrentBehaviourDropsTheReservedOne) {
    Defense().OnEnterThrowWait();
    DPlayer* p = Fielder(Role::ePP_2B);
    // Giving the cover also fills the reserve with its approach, which is what the next behaviour
    // has to clear away.
    Formation().AddFormationBehaviour(p, Behav::Cover_To_Base, Utility::GetBasePos(Base::Base2), 0, -1);
    ASSERT_EQ(ReservedOf(Role::ePP_2B), Behav::Approching_Base);
    Formation().AddFormationBehaviour(p, Behav::Look_Hit_Ball, p->GetFootStepPos(), 0, -1);
    EXPECT_EQ(ReservedOf(Role::ePP_2B), Behav::None);
    // Giving None empties the current entry instead of storing a behaviour of that kind.
    Formation().AddFormationBehaviour(p, Behav::None, Vector3(), 0, -1);
    EXPECT_EQ(KindOf(Role::ePP_2B), Behav::None);
}

TEST_F(FormationTest, DueReservationsArePromotedUnlessRetiredFirst) {
    DPlayer* p = Fielder(Role::ePP_3B);
    struct Case {
        float neverPlayAfter;
        Behav promoted;
    };
    // Both reservations start at 1.0. The first has no practical limit and is promoted; the second
    // may not be played after 0.5, so it has expired before its start comes.
    for (const Case& c : {Case{std::numeric_limits<float>::max(), Behav::Idle_Stand}, Case{0.5f, Behav::None}}) {
        Formation().Reset(true, true);
        Formation().ReserveFormationBehaviour(p, Behav::Idle_Stand, p->GetFootStepPos(), 1.0f);
        // The getter returns the table's own entry, so the limit set through it takes effect.
        Formation().GetReserveFormationBehaviour(p)->NeverPlayAfter = c.neverPlayAfter;
        Formation().Update(0.9f);
        EXPECT_EQ(KindOf(Role::ePP_3B), Behav::None);
        Formation().Update(1.1f);
        EXPECT_EQ(KindOf(Role::ePP_3B), c.promoted);
        // The reserve is empty either way: the entry was promoted or it was dropped.
        EXPECT_EQ(ReservedOf(Role::ePP_3B), Behav::None);
    }
    // Retiring before the start removes it at once; after it, a due one is promoted first.
    Formation().ReserveFormationBehaviour(p, Behav::Idle_Stand, p->GetFootStepPos(), 2.0f);
    // The limit of 1.5 lies before the start at 2.0, so the entry can no longer be played and goes
    // at once, without waiting for an update.
    Formation().RemoveReserveFormationBehaviour(p, 1.5f, true);
    EXPECT_EQ(ReservedOf(Role::ePP_3B), Behav::None);
}

TEST_F(FormationTest, ThePeerMakesNoBehaviourWhileTheHostSendsButPlaysReceivedOnesOnePerRoleAndStep) {
    // With no control of the defence, this client is the peer that follows what the other one
    // sends.
    Info().SetDefenseControlType(MControlType::None);
    Formation().SetFieldFormation_ByHost(true);
    Info().SetStealOrHoldOrWildPitch(true);
    DPlayer* p = Fielder(Role::ePP_2B);
    // While the host sends the moves, both ways of making a behaviour here are ignored, and so the
    // two tables stay empty.
    Formation().AddFormationBehaviour(p, Behav::Cover_To_Base, Utility::GetBasePos(Base::Base2), 0, -1);
    Formation().ReserveFormationBehaviour(p, Behav::Idle_Stand, p->GetFootStepPos(), 0);
    EXPECT_EQ(KindOf(Role::ePP_2B), Behav::None);
    EXPECT_EQ(ReservedOf(Role::ePP_2B), Behav::None);
    // Local behaviours have a table of their own and are accepted even while the host's moves are
    // in force.
    Formation().AddLocalBeahviour(p, Behav::Stop_Dash_To_Ball, p->GetFootStepPos(), 0);
    EXPECT_TRUE(Formation().GetLocalFormationBehaviour(p));

    // Builds a record as it arrives from the link, with role and kind as bytes and an end 1 s
    // after the start.
    auto record = [](uint8_t role, Behav kind, float start, float x, float z) {
        EventFormationBehav e;
        e.defenseRole = role;
        e.actionType = static_cast<uint8_t>(kind);
        e.startTime = start;
        e.endTime = start + 1.0f;
        e.posX = x;
        e.posZ = z;
        return e;
    };
    // Two records for role 4 are both due at 0, but one role plays one record per step, so the
    // second waits. The hustle of role 6 is played on arrival although it starts at 5.0, while the
    // cover of role 5 with the same start waits for its time.
    Formation().RecieveFormationBehaviour(record(4, Behav::Cover_To_Base, 0.0f, 0.0f, 38.5f));
    Formation().RecieveFormationBehaviour(record(4, Behav::Approching_Base, 0.0f, 0.0f, 38.5f));
    Formation().RecieveFormationBehaviour(record(6, Behav::Hustle_To_Ball, 5.0f, -5.0f, 20.0f));
    Formation().RecieveFormationBehaviour(record(5, Behav::Cover_To_Base, 5.0f, -19.1f, 19.4f));
    Formation().Update(0.02f);
    const auto played = [] {
        std::vector<bool> out;
        for (const DFieldFormationRecieved& r : Formation().RecievedPacket) out.push_back(r.played);
        return out;
    };
    EXPECT_EQ(played(), (std::vector<bool>{true, false, true, false}));
    // A received cover takes the nearest base.
    EXPECT_EQ(Owner(Base::Base2), Role::ePP_2B);
    // The next step plays the record of role 4 that was held back; the cover at 5.0 is still not
    // due.
    Formation().Update(0.04f);
    EXPECT_EQ(played(), (std::vector<bool>{true, true, true, false}));
    // The clock is now past 5.0, so the last waiting cover is played.
    Formation().Update(5.02f);
    EXPECT_EQ(played(), (std::vector<bool>{true, true, true, true}));
}

// A received behaviour played after its start (it waited behind others on the link) is played
// from where the fielder stood after the first step at or past its start, as on the computing
// client, which plays a reserved behaviour in that step; one played on time, or with no step kept
// from its start (the clock restarted since), from where he stands.
TEST_F(FormationTest, AReceivedBehaviourPlayedLateStartsFromWhereTheFielderStoodAtItsStart) {
    // Each case plays a stop record at 0.2 and differs in when the record was meant to start and
    // in whether the fielder's clock was restarted before it.
    struct Case {
        const char* name;
        float start;
        bool restart;
        float expectedX; // the foot's x after the record is played
    };
    // The fielder runs along x at 5 m/s: x = 5 t at step t.
    const std::vector<Case> cases = {
        // The fifth step's clock, 0.02 five times over, falls just short of 0.1.
        {"five steps late", 0.10f, false, 0.6f},
        {"four steps late, on a step", 0.12f, false, 0.6f},
        {"on time", 0.20f, false, 1.0f},
        {"older than the clock's restart", 0.10f, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Defense().Reset();
        Info().SetDefenseControlType(MControlType::None);
        Formation().SetFieldFormation_ByHost(true);
        Info().SetStealOrHoldOrWildPitch(true);
        DPlayer* p = Fielder(Role::ePP_3B);
        // A start of 0.10 is first reached by the sixth step, at 0.12, where x was 5 × 0.12 = 0.6;
        // a start of 0.12 falls on that same step. In the restart case the loop begins at 11 and
        // so does not run.
        for (int step = c.restart ? 11 : 1; step <= 10; ++step) {
            const float t = 0.02f * static_cast<float>(step);
            p->SetPosition(Vector3(5.0f * t, 0.0f, 20.0f));
            // The update after each move lets the fielder remember where he stood at that time.
            p->Update(t, nullptr);
        }
        if (c.restart) {
            // Time going back from 0.3 to 0.2 is the restart. No step from 0.10 is left
            // afterwards, so the late record has nothing earlier to start from.
            p->Update(0.3f, nullptr);
            p->Update(0.2f, nullptr);
        }
        // He ends at x = 1.0 in each case, so an expected 1.0 means he was left where he stands
        // and 0.6 that he was put back.
        p->SetPosition(Vector3(1.0f, 0.0f, 20.0f));
        Defense().CurTime = 0.2f;
        EventFormationBehav stop;
        stop.defenseRole = static_cast<uint8_t>(Role::ePP_3B);
        stop.actionType = static_cast<uint8_t>(Behav::Stop_Dash_To_Ball);
        stop.startTime = c.start;
        stop.posX = 1.0f;
        stop.posZ = 20.0f;
        Formation().RecieveFormationBehaviour(stop);
        Formation().Update(0.2f);
        // Without this a record still waiting would leave him at 1.0 and look like a correct
        // result in two of the cases.
        ASSERT_TRUE(Formation().RecievedPacket.back().played);
        EXPECT_NEAR(p->GetFootStepPos().x, c.expectedX, 1e-4f);
        EXPECT_NEAR(p->GetFootStepPos().z, 20.0f, 1e-4f);
    }
}

// The pitcher's reaction to the hit comes without its motion: a received one takes the motion
// this client chose for its own reaction of that kind before the rewind, else none (0).
TEST_F(FormationTest, AReceivedPitcherReactionTakesTheMotionThisClientChoseForIt) {
    // The received reaction is the same in all cases; what varies is the reaction this client had
    // recorded for itself.
    struct Case {
        const char* name;
        Behav recorded;
        int expectedMotion;
    };
    const Case cases[] = {
        {"the same reaction", Behav::Hustle_LineDrive_Pitcher, 1021},
        {"another reaction", Behav::Look_Hit_Ball_Pitcher, 0},
        {"no reaction of its own", Behav::None, 0},
    };
    DPlayer* pitcher = Fielder(Role::ePP_P);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Defense().Reset();
        Info().SetDefenseControlType(MControlType::None);
        Formation().SetFieldFormation_ByHost(true);
        Info().SetStealOrHoldOrWildPitch(true);
        // Cleared for each case, so that the last one really has no reaction of its own to borrow
        // from.
        Formation().PitcherRecordedAction.reset();
        if (c.recorded != Behav::None) {
            auto own = std::make_shared<DFieldFormationBehaviour>();
            own->Player = pitcher;
            own->actionType = c.recorded;
            // Both recorded reactions carry this same motion, so the 0 expected in the second case
            // shows that the kind has to match, not merely that something was recorded.
            own->parameter = 1021;
            Formation().PitcherRecordedAction = own;
        }
        // Emptied so that the acts collected below come from the received reaction alone.
        pitcher->GetActList().clear();
        pitcher->SetParameterBool("PRewind", true);
        EventFormationBehav reaction;
        reaction.defenseRole = static_cast<uint8_t>(Role::ePP_P);
        reaction.actionType = static_cast<uint8_t>(Behav::Hustle_LineDrive_Pitcher);
        reaction.startTime = 0.0f;
        reaction.endTime = 3.0f;
        reaction.posX = 0.5f;
        reaction.posZ = 15.0f;
        Formation().RecieveFormationBehaviour(reaction);
        Formation().Update(0.02f);
        std::vector<int> motions;
        for (const auto& act : pitcher->GetActList()) {
            // The type check has to come before the cast, since the list can hold other kinds of
            // act.
            if (act->type != D_ACT_TYPE::Animation) continue;
            const auto* a = static_cast<const DActAnimation*>(act.get());
            if (a->Trigger == "DefenseReady" && !a->Parameter.empty()) motions.push_back(a->Parameter[0].second);
        }
        // Comparing the whole list also shows that exactly one such motion was queued.
        EXPECT_EQ(motions, std::vector<int>{c.expectedMotion});
    }
}

// A received throw is answered by this client's own formation where it is its own (a pick-off:
// no formation moves come from the computing client), as the computing client's answered it.
TEST_F(FormationTest, AReceivedThrowIsAnsweredByTheFormationOnlyWhereItIsThisClientsOwn) {
    for (const bool byHost : {false, true}) {
        SCOPED_TRACE(byHost ? "moves from the computing client" : "own formation");
        Defense().Reset();
        Info().SetDefenseControlType(MControlType::None);
        Info().SetStealOrHoldOrWildPitch(true);
        // Puts the formation into some event other than the throw decision, so that finding the
        // throw decision afterwards proves the throw was answered.
        Formation().OnEvent(Ev::Pitcher_Hold);
        Formation().SetFieldFormation_ByHost(byHost);
        Defense().SetBallHavePlayer(Role::ePP_P);
        MPlaySetter::OnDefenderThrow(PickOffToSecond(0.0f, 0.3f, 0.6f));
        ASSERT_TRUE(Defense().THROW_MANAGER()->SetupDone);
        // With its own formation the event must have moved on to the throw decision; with moves
        // from the other client it must not have.
        EXPECT_EQ(Formation().GetCurEvent() == Ev::Throw_Decision, !byHost);
    }
}

// The receiver's own answer to a pick-off throw starts as the hold began, when the computing
// client decided the throw, however many steps later the throw came here: a cover planned from its
// arrival would end after the catch.
TEST_F(FormationTest, AReceivedPickOffThrowIsAnsweredAsTheHoldBegan) {
    // The delays with which the throw may arrive after the hold began, counted on the defence
    // clock.
    for (const float arrival : {0.0f, 0.02f, 0.06f}) {
        SCOPED_TRACE(arrival);
        Defense().Reset();
        Info().SetDefenseControlType(MControlType::None);
        Defense().OnHold_Event();
        Formation().SetFieldFormation_ByHost(false);
        // Moves the clock by hand to the moment of arrival; no steps run between the hold and the
        // throw.
        Defense().CurTime = arrival;
        MPlaySetter::OnDefenderThrow(PickOffToSecond(0.5f, 1.3f, 1.8f));
        ASSERT_TRUE(Defense().THROW_MANAGER()->Info.Hold);
        const DFieldFormationBehaviour* cover = Formation().GetFormationBehaviour(Fielder(Role::ePP_2B));
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->actionType, Behav::Cover_To_Base_Full_Speed);
        // The start stays at 0 for each arrival. A cover planned from the arrival would begin at
        // 0.06 in the last case.
        EXPECT_FLOAT_EQ(cover->startTime, 0.0f);
    }
}

TEST_F(FormationTest, BaseOwnershipKeepsOneTargetPerFielderAndItsOrder) {
    DPlayer* second = Fielder(Role::ePP_2B);
    Formation().SetBaseOwner(Base::Relay, second);
    Formation().SetBaseOwner(Base::Base2, second);
    // Taking second base ends his duty as relay man, so a fielder is not expected in both places.
    EXPECT_EQ(Owner(Base::Relay), Role::ePP_NONE);
    EXPECT_EQ(Formation().GetOwnBase(second), Base::Base2);
    // A fielder owning two bases answers the one given first.
    Formation().SetBaseOwner(Base::Base3, Fielder(Role::ePP_SS));
    Formation().SetBaseOwner(Base::Base1, Fielder(Role::ePP_SS));
    // Third was given before first, so a lookup that went by base number would answer first base
    // here.
    EXPECT_EQ(Formation().GetOwnBase(Fielder(Role::ePP_SS)), Base::Base3);
    // No base means no cover level, and a base nobody is on the way to has the largest float as
    // its arrival time, which counts as later than any real one.
    EXPECT_EQ(Formation().GetBaseCoverLevel(Base::None), DEFENSE_BASE_COVER_LEVEL::None);
    EXPECT_EQ(Formation().GetOnBaseTime(Base::Base1), std::numeric_limits<float>::max());
}

TEST_F(FormationTest, AClockRestartShiftsStartsButNotReservedEnds) {
    DPlayer* p = Fielder(Role::ePP_SS);
    Formation().AddFormationBehaviour(p, Behav::Cover_To_Base_Full_Speed, Utility::GetBasePos(Base::Base2), 2.0f, -1);
    // Copied by value, because the restart changes the table's entries in place and pointers would
    // show the new times.
    const DFieldFormationBehaviour current = *Formation().GetFormationBehaviour(p);
    const DFieldFormationBehaviour reserved = *Formation().GetReserveFormationBehaviour(p);
    // Restarting by 1.5 takes that much off both times of the current entry, so a start of 2.0
    // becomes 0.5.
    Formation().ReCalcCurTime(1.5f);
    EXPECT_FLOAT_EQ(Formation().GetFormationBehaviour(p)->startTime, current.startTime - 1.5f);
    EXPECT_FLOAT_EQ(Formation().GetFormationBehaviour(p)->endTime, current.endTime - 1.5f);
    EXPECT_FLOAT_EQ(Formation().GetReserveFormationBehaviour(p)->startTime, reserved.startTime - 1.5f);
    // A reserved entry has its start moved and keeps its end, unlike the current one.
    EXPECT_FLOAT_EQ(Formation().GetReserveFormationBehaviour(p)->endTime, reserved.endTime);
}

// ---- behaviour set-up ----

TEST_F(FormationTest, BehavioursSetUpTheirEndPointTimeAndParameter) {
    DPlayer* ss = Fielder(Role::ePP_SS);
    const Vector3 foot = ss->GetFootStepPos();
    // Already within 1 m of the target: he stays.
    DFieldFormationBehaviour near(ss, Behav::Cover_To_Base, foot + Vector3(0.5f, 0, 0), 1.0f, -1);
    // The end point is his own foot, so the move has no length and ends as it starts.
    EXPECT_EQ(near.endPos, foot);
    EXPECT_FLOAT_EQ(near.endTime, near.startTime);
    // Farther: 1 m short of the target.
    const Vector3 bag = Utility::GetBasePos(Base::Base2);
    DFieldFormationBehaviour cover(ss, Behav::Cover_To_Base, bag, 0.0f, -1);
    // An ordinary cover waits for the default delay before it sets off, though the time asked for
    // was 0; the full-speed cover below leaves at once.
    EXPECT_FLOAT_EQ(cover.startTime, DDefine::Default_Base_Cover_Delay);
    EXPECT_NEAR(Vector3::Distance(cover.endPos, bag), 1.0f, 1e-3f);
    EXPECT_GT(cover.endTime, cover.startTime);
    DFieldFormationBehaviour full(ss, Behav::Cover_To_Base_Full_Speed, bag, 0.0f, -1);
    EXPECT_FLOAT_EQ(full.startTime, 0.0f);
    // The run is timed over the whole distance to the bag at the best cover speed.
    EXPECT_NEAR(full.endTime, Vector3::Distance(foot, bag) / DDefine::Base_Cover_Speed_Best, 1e-4f);
    DFieldFormationBehaviour look(ss, Behav::Look_Hit_Ball, foot, 0.0f, -1);
    EXPECT_FLOAT_EQ(look.startTime, 0.1f);
    // The pitcher watching a ball behind the plate, with no ball in flight.
    DFieldFormationBehaviour pitcher(Fielder(Role::ePP_P), Behav::Look_Hit_Ball_Pitcher, Vector3(2, 0, -5), 0.0f, 0);
    EXPECT_EQ(pitcher.parameter, 2020);
    // The end is counted from the moment the motion takes effect and not from the start of the
    // behaviour.
    EXPECT_FLOAT_EQ(pitcher.endTime, pitcher.motionActivateTime + 2.5f);
    // A Texas fly run never goes beyond 20 m.
    DFieldFormationBehaviour texas(ss, Behav::Hustle_To_Texas_Fly_Ball, Vector3(-60, 0, 90), 20.0f, -1);
    // The 20.0 passed in is not used as the start; the run begins at 0.
    EXPECT_FLOAT_EQ(texas.startTime, 0.0f);
    EXPECT_LE(Vector3::Distance(texas.endPos, foot), 20.0f + 1e-3f);
}

TEST_F(FormationTest, AHustleAtABallTooHighGivesUp) {
    Hit(30, 60, LRTo(Role::ePP_SS));
    const float high = 1.5f;
    // Makes sure the case is the intended one: at 1.5 the steep fly must be above the height a
    // hustle can reach.
    ASSERT_GT(Ball().GetPosition(high).y, DDefine::Hustle_Ball_Height_Max);
    DFieldFormationBehaviour hustle(Fielder(Role::ePP_3B), Behav::Hustle_To_Ball,
                                    Fielder(Role::ePP_3B)->GetFootStepPos(), high, -1);
    EXPECT_EQ(hustle.parameter, -1);
}

TEST_F(FormationTest, MovementFunctionsRelayPointAndTimes) {
    DPlayer* ss = Fielder(Role::ePP_SS);
    const Vector3 foot = ss->GetFootStepPos();
    // Just 0.5 lies between the two times, too little to go anywhere useful, so he stays where he
    // stands.
    EXPECT_EQ(DFieldFormationFunction::CalcRelayPos(ss, 1.0f, 1.5f, Vector3(0, 0, 80)), foot);
    const Vector3 mound(0, 0, DDefine::Mound_Dist);
    struct Case {
        float catchDist;
        float relayFromMound;
    };
    // A ball caught 40 m beyond the mound puts the relay man 10 m from it, and one caught at 70 m
    // draws him out to 30 m.
    for (const Case& c : {Case{40, 10}, Case{70, 30}}) {
        const Vector3 catchPos = mound + Vector3(0, 0, c.catchDist);
        // Plenty of time: he gets to the point itself.
        const Vector3 relay = DFieldFormationFunction::CalcRelayPos(ss, 0.0f, 60.0f, catchPos);
        EXPECT_NEAR(Vector3::Distance(relay, mound), c.relayFromMound, 1e-3f) << c.catchDist;
    }
    // The three results are travel times: 12 m in 10 s is 1.2 m/s for the walk, 10 m in 4 s is 2.5
    // m/s for the walking cover, and 10 m in 2 s is 5 m/s for the fast one.
    EXPECT_FLOAT_EQ(DFieldFormationFunction::Calc_Walk(Vector3(), Vector3(0, 0, 12)), 10.0f);
    EXPECT_FLOAT_EQ(DFieldFormationFunction::Calc_WalkBaseCover(Vector3(), Vector3(0, 0, 10)), 4.0f);
    // The difference in height is ignored. Counting the 5 m would give a distance of about 11.2 m
    // and a time of about 2.24 s.
    EXPECT_FLOAT_EQ(DFieldFormationFunction::Calc_SpeedBaseCover(Vector3(0, 5, 0), Vector3(0, 0, 10)), 2.0f);
}

// ---- the pitch phase ----

TEST_F(FormationTest, ThePitchPhaseSetsTheClockTheBallHolderAndTheFormationEvent) {
    // Before the throw the clock stands still and the pitcher has the ball; the start of the throw
    // sets the clock to 0, lets it run and takes the ball from him.
    Defense().OnEnterThrowWait();
    EXPECT_FALSE(Defense().Play);
    EXPECT_EQ(Defense().BallHavePlayer, Role::ePP_P);
    Defense().OnEnterThrowStart(Vector3(0, 0.8f, 0));
    EXPECT_TRUE(Defense().Play);
    EXPECT_EQ(Defense().CurTime, 0.0f);
    EXPECT_EQ(Defense().BallHavePlayer, Role::ePP_NONE);
    EXPECT_EQ(Formation().GetCurEvent(), Ev::Pitcher_ThrowMotion_Start);
    // The catcher's catch comes at the pitch's reach less his catch motion, the framing after it.
    Info().SetPitchBallReachTime(0.6f);
    Defense().OnCatcherCatchSetup();
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnCatcherCatch"));
    // The framing calls are made by the catch itself, so seeing them pending shows that the catch
    // has happened.
    ASSERT_TRUE(StepUntil([] { return DInvokeManager::IsInvoking("CatcherCatchFramingEnd"); }, 1.0f));
    EXPECT_TRUE(DInvokeManager::IsInvoking("CatcherCatchFramingStart"));
    ASSERT_TRUE(StepUntil([] { return !DInvokeManager::IsInvoking("CatcherCatchFramingEnd"); }, 2.0f));
}

TEST_F(FormationTest, TheReturnThrowGoesTowardTheBaseAsked) {
    struct Case {
        int base;
        float sign;
    };
    // The sign is the side of the field: third base lies toward -x, first toward +x, and 0 asks
    // for a throw straight out along z.
    for (const Case& c : {Case{3, -1.0f}, Case{1, 1.0f}, Case{0, 0.0f}}) {
        Defense().OnCatcherReturnBall(c.base);
        const Vector3 start = Balls().GetBallPos();
        // Steps the ball alone, so nothing the fielders do can change its path.
        for (int i = 0; i < 10; ++i) Balls().FixedUpdate(engine::Time::FixedDeltaTime());
        const Vector3 moved = Balls().GetBallPos() - start;
        EXPECT_GT(moved.z, 0.1f) << c.base;
        if (c.sign == 0.0f) {
            EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
        } else {
            // Multiplying by the sign lets one check serve both sides: a move of -0.5 toward third
            // becomes 0.5.
            EXPECT_GT(moved.x * c.sign, 0.1f) << c.base;
        }
    }
}

TEST_F(FormationTest, AStealHandsTheBallToTheCatcherWhoThrowsAfterHisDelay) {
    struct Case {
        float delay;
        DEFENSE_STATE_TYPE state;
    };
    for (const Case& c : {Case{0.0f, DEFENSE_STATE_TYPE::CatcherCatch}, Case{0.4f, DEFENSE_STATE_TYPE::HaveBall}}) {
        Defense().Reset();
        Defense().OnEnterThrowWait();
        // A clock already at 2.0 shows that the steal restarts it: the times below are 0.4 and
        // 0.15, not 2.4 and 2.15.
        Defense().CurTime = 2.0f;
        DPlayer* catcher = Fielder(Role::ePP_C);
        catcher->SetCatcher_Steal_Throw_Delay(c.delay);
        Defense().OnSteal();
        EXPECT_EQ(Defense().BallHavePlayer, Role::ePP_C);
        EXPECT_TRUE(Defense().Play);
        EXPECT_TRUE(Formation().Set_Behaviour_ByHost);
        EXPECT_FLOAT_EQ(catcher->GetCatchDelayEndTime(), c.delay);
        EXPECT_FLOAT_EQ(catcher->GetEndMotionTime(), 0.15f);
        if (c.delay > 0.0f) {
            EXPECT_EQ(catcher->GetState(), c.state);
        }
        // The pitcher no longer has the ball and just stands by while the catcher throws.
        EXPECT_EQ(KindOf(Role::ePP_P), Behav::Idle_Stand);
    }
}

// The pitch is the same as in the chase above, but no runner has been added, so nobody can gain a
// base by it.
TEST_F(FormationTest, AWildPitchWithTheBasesEmptyStartsNoChase) {
    Info().wildPitchStartPos = Vector3(0.3f, 0.2f, 0.5f);
    Info().wildPitchLHDegeree = 10.0f;
    Info().wildPitchLRDegeree = 160.0f;
    Info().wildPitchPower = 40.0f;
    Defense().OnWildPitch();
    EXPECT_FALSE(Defense().LOSE_BALL_CATCH_MANAGER()->SetupDone);
    EXPECT_FALSE(Formation().Set_Behaviour_ByHost);
    // The kind of ball is recorded even though no chase follows.
    EXPECT_EQ(Info().hitBallCatchType, HITBALL_CATCH_TYPE::WildPitch);
}

TEST_F(FormationTest, APickOffResetsTheFormationAndCoversTheBases) {
    Defense().OnHold_Event();
    EXPECT_EQ(Defense().BallHavePlayer, Role::ePP_P);
    EXPECT_EQ(Fielder(Role::ePP_P)->GetState(), DEFENSE_STATE_TYPE::PitcherHold);
    EXPECT_EQ(Formation().GetCurEvent(), Ev::PitcherThrow_Ready);
    EXPECT_TRUE(Fielder(Role::ePP_P)->GetMoundCheckException());
    // No runner is set up here, yet all three basemen are sent to their bags by the pick-off
    // itself.
    for (Role role : {Role::ePP_1B, Role::ePP_2B, Role::ePP_3B})
        EXPECT_EQ(KindOf(role), Behav::Cover_To_Base) << engine::EnumName(role);
    // The other client sets the base and the expectation but throws nothing.
    Info().SetDefenseControlType(MControlType::None);
    Defense().OnHold_Throw(Base::Base1);
    EXPECT_EQ(Info().HoldBase, Base::Base1);
    EXPECT_FALSE(Defense().THROW_MANAGER()->SetupDone);
}

TEST_F(FormationTest, TheThirdStrikeOutEndsTheInningAndAHomeRunShiftsOnlyTheInfield) {
    // A strikeout does not raise the count by itself here; it reads the outs already set, so 2
    // leaves the fielders alone and 3 sends them off.
    Info().SetOutCount(2);
    Defense().OnStrikeOut();
    EXPECT_EQ(KindOf(Role::ePP_CF), Behav::None);
    Info().SetOutCount(3);
    Defense().OnStrikeOut();
    EXPECT_EQ(KindOf(Role::ePP_CF), Behav::Go_Dugout);

    // Copied before the home run, so that the exact comparison below shows the outfielder was not
    // moved at all.
    const Vector3 lf = Fielder(Role::ePP_LF)->GetFootStepPos();
    // Puts the shortstop far out of place, so that being brought back into the formation is a move
    // of well over 5 m.
    Fielder(Role::ePP_SS)->SetPosition(Vector3(-3, 0, 60));
    Defense().OnHomeRun();
    EXPECT_EQ(Fielder(Role::ePP_LF)->GetFootStepPos(), lf);
    EXPECT_GT(Vector3::Distance(Fielder(Role::ePP_SS)->GetFootStepPos(), Vector3(-3, 0, 60)), 5.0f);

    const int before = Defense().CurrentFormationID;
    // A group the table does not have leaves the current formation in force.
    Defense().SetFormationShift(987654, false);
    EXPECT_EQ(Defense().CurrentFormationID, before);
}

TEST_F(FormationTest, AFormationTheTableLacksIsRefusedWithOneLineNamingIt) {
    // Kept so that the real stadium can be restored after the cases, one of which replaces it with
    // a number that has no formations.
    const int stadium = Info().stadiumTID;
    struct Case {
        const char* name;
        int stadium;
        int group;
        std::string line;
    };
    const Case cases[] = {
        {"a group the stadium does not have", stadium, 987654,
         "SetFormationShift: DefenseFormationTBL has no group 987654 for stadium " + std::to_string(stadium)},
        {"a stadium without formations", 999999, 1,
         "SetFormationShift: DefenseFormationTBL has no group 1 for stadium 999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Info().SetStadiumTID(c.stadium);
        const int before = Defense().CurrentFormationID;
        Defense().SetFormationShift(c.group, false);
        // Asked twice on purpose: the same refusal is logged the first time and must stay silent
        // the second.
        Defense().SetFormationShift(c.group, false);
        EXPECT_EQ(Defense().CurrentFormationID, before);
        const std::vector<std::string> lines = LogLines();
        // Counts exact matches, so lines left by other calls or by the case before do not matter.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.line), 1);
    }
    // A formation the table has says nothing.
    Info().SetStadiumTID(stadium);
    // Taken after the refusals, so any line added from here on would come from the accepted
    // formation.
    const size_t lineCount = LogLines().size();
    Defense().SetFormationShift(1, false);
    EXPECT_EQ(Defense().CurrentFormationID, 1);
    EXPECT_EQ(LogLines().size(), lineCount);
}

TEST_F(FormationTest, AFormationShiftHoldsTheRunnerOnFirst) {
    // The runner has to be there before the shift, since the shift decides from the runners which
    // basemen stay on their bags.
    AddRunner(Role::ePP_RUNNER_1B);
    Defense().SetFormationShift(1, false);
    EXPECT_TRUE(Formation().Formation1BOnBase);
    EXPECT_FALSE(Formation().Formation3BOnBase);
    Defense().OnEnterThrowWait();
    EXPECT_EQ(KindOf(Role::ePP_1B), Behav::Base_Hold_Ready);
    Defense().OnEnterThrowStart(Vector3(0, 0.8f, 0));
    // He holds the runner until the pitcher starts his throw, and then moves off the bag to his
    // fielding position.
    EXPECT_EQ(KindOf(Role::ePP_1B), Behav::To_Defense_Position_1B);
    // A runner starting for first raises nothing.
    Defense().OnRunnerRun(Base::Base1);
    // The event is still the one from the throw, so the call changed nothing.
    EXPECT_EQ(Formation().GetCurEvent(), Ev::Pitcher_ThrowMotion_Start);
}

} // namespace
} // namespace fielding_test

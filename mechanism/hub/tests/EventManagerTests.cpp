/*
 * Fires event codes at the hub's event manager and checks what they do to the runners, the
 * fielders and the shared play record. The static helpers look the managers up in the hub on each
 * call, so a test can tear the hub down, build it again and still reach the current objects. The
 * two big tables rely on this: a row gets a fresh hub and field, then its arrange step, the event
 * and its check, in that order. Smaller tests cover role changes at turn end, codes that must
 * change nothing, control types and the stored aim vector.
 */
#include "ball/BallManager.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DUserControllManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Vark::Mechanism::Instance;
using Vark::Mechanism::Actor;

using Vark::Mechanism::BallAttachType;
using Vark::Mechanism::DEFENSE_EVENT_TYPE;
using Vark::Mechanism::DefenseManager;
using Vark::Mechanism::EventManager;
using Vark::Mechanism::FIELD_FORMATION_EVENT;
using Vark::Mechanism::HITBALL_CATCH_TYPE;
using Vark::Mechanism::MControlType;
using Vark::Mechanism::OFFENSE_EVENT_TYPE;
using Vark::Mechanism::OffenseManager;
using Vark::Mechanism::RunnerAI;
using Vark::Mechanism::runDirection;
using Flag = Vark::Mechanism::Option::Flag;
using Role = E_PLAYER_POSITION;

// Adds the two defence tables and a stadium to the plain hub fixture. The helpers dereference hub
// pointers without a check, so they may be called only while the hub is live, not between
// Instance::Destroy() and Instance::Initialize().
class EventManagerTest : public mechanism_test::HubFixture {
protected:
    // The base set-up goes first because Info() needs a live hub. A failed ASSERT here makes
    // googletest skip the test body, so no test runs on tables that did not load.
    void SetUp() override {
        HubFixture::SetUp();
        ASSERT_TRUE(DefenseFormationTBL::Inst().Initialize());
        ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
        Info().SetStadiumTID(1001);
    }
    // Releases the tables before the base fixture takes its own part down, the reverse of the
    // order in SetUp.
    void TearDown() override {
        DefenseFormationTBL::Inst().Destroy();
        AIDefenseConstTBL::Inst().Destroy();
        HubFixture::TearDown();
    }

    // These return references to whatever the hub holds at the moment of the call. A reference
    // kept across Instance::Destroy() would refer to a manager of the old hub, so call the helper
    // again instead of storing its result.
    static EventManager& Events() { return *Instance::EVENT_MANAGER; }
    static DefenseManager& Defense() { return *Instance::DEFENSE_MANAGER; }
    static OffenseManager& Offense() { return *Instance::OFFENSE_MANAGER; }
    static Vark::Mechanism::DFieldFormationManager& Formation() { return *Defense().FIELD_FORMATION_MANAGER(); }
    static RunnerAI* Runner(Role role) { return Instance::GetRunner(role); }
    // The default of -1 stands for an event without a parameter. It matters for events that branch
    // on the number: Reset with 0 drops the runners, while Reset with -1 keeps them.
    static void Offence(OFFENSE_EVENT_TYPE type, int param = -1) { Events().OnEvent_Offense(type, param); }
    static void Defence(DEFENSE_EVENT_TYPE type, int param = -1) { Events().OnEvent_Defense(type, param); }
};

// Each row names one event and the visible trace it must leave on a runner, the offence clock or
// the play record. Where a row marks one runner, it also checks a neighbour, so an event that hits
// every runner would fail.
TEST_F(EventManagerTest, OffenceEventsReachTheRunnersWithTheirParameter) {
    // Runner parameters are role numbers: 11, 12 and 13 are the runners on first, second and
    // third, so OnBaseOut with 12 must put out the runner on second and leave the one on first
    // alone. The lambdas capture nothing and look objects up when called, which lets the table be
    // built before the hub is rebuilt for its rows.
    const struct {
        const char* name;
        // Puts the hub in a state where the event has something to change, such as an out flag
        // that a safe call must clear. An empty lambda means the fresh field is enough.
        std::function<void()> arrange;
        OFFENSE_EVENT_TYPE type;
        int param;
        // Evaluated after the event. It returns a bool instead of using EXPECT itself, so that the
        // loop can report the row's name on failure.
        std::function<bool()> holds;
    } cases[] = {
        {"reset 0 drops the runners", [] {}, OFFENSE_EVENT_TYPE::Reset, 0,
         [] { return !Runner(Role::ePP_BATTER) && !Runner(Role::ePP_RUNNER_3B); }},
        {"reset -1 keeps them", [] {}, OFFENSE_EVENT_TYPE::Reset, -1,
         [] { return Runner(Role::ePP_BATTER) && Runner(Role::ePP_RUNNER_3B); }},
        {"the batting order is kept", [] {}, OFFENSE_EVENT_TYPE::EnterPitchAndSteal, 7,
         [] { return Info().LastBatterOrder == 7; }},
        {"a base out marks that runner", [] {}, OFFENSE_EVENT_TYPE::OnBaseOut, 12,
         [] { return Runner(Role::ePP_RUNNER_2B)->isOut() && !Runner(Role::ePP_RUNNER_1B)->isOut(); }},
        {"a fly out marks that runner", [] {}, OFFENSE_EVENT_TYPE::OnFlyOut, 11,
         [] { return Runner(Role::ePP_RUNNER_1B)->isOut() && !Runner(Role::ePP_RUNNER_2B)->isOut(); }},
        {"a safe call clears the out", [] { Runner(Role::ePP_RUNNER_3B)->SetOutFlag(true); },
         OFFENSE_EVENT_TYPE::OnBaseSafe, 13, [] { return !Runner(Role::ePP_RUNNER_3B)->isOut(); }},
        {"a home run scores everybody", [] {}, OFFENSE_EVENT_TYPE::HomeRun, -1,
         [] {
             // Roles 10 to 13 are the batter and the three runners; a home run must score all
             // four. The first one without a score ends the check with false.
             for (int role = 10; role <= 13; ++role)
                 if (!Runner(static_cast<Role>(role))->isScore()) return false;
             return true;
         }},
        {"clear keeps the batter", [] {}, OFFENSE_EVENT_TYPE::ClearRunner, -1,
         [] { return Runner(Role::ePP_BATTER) && !Runner(Role::ePP_RUNNER_1B) && !Runner(Role::ePP_RUNNER_3B); }},
        {"clear 1 takes the batter too", [] {}, OFFENSE_EVENT_TYPE::ClearRunner, 1,
         [] { return !Runner(Role::ePP_BATTER) && !Runner(Role::ePP_RUNNER_2B); }},
        {"the fixed step advances the offence clock", [] {}, OFFENSE_EVENT_TYPE::FixedStep, -1,
         [] { return std::abs(Offense().curTime - 0.02f) < 1e-6f; }},
        {"the rewind goes back to the hit", [] { Info().SetHitTime(1.25f); }, OFFENSE_EVENT_TYPE::HitRewind, -1,
         [] { return Offense().curTime == 1.25f; }},
        {"the pitch motion restarts the offence clock", [] { Offense().curTime = 3.0f; },
         OFFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1, [] { return Offense().curTime == 0.0f; }},
        {"a hit ends the steal scene", [] { Offense().isStealScene = true; }, OFFENSE_EVENT_TYPE::Hit, -1,
         [] { return !Offense().isStealScene; }},
        {"a wild pitch frees the forced runners", [] { Runner(Role::ePP_RUNNER_1B)->SetForce(true); },
         OFFENSE_EVENT_TYPE::WildPitch, -1, [] { return !Runner(Role::ePP_RUNNER_1B)->isForce(); }},
        {"turn end with the game over keeps everybody",
         [] { Runner(Role::ePP_RUNNER_1B)->SetOutFlag(true); }, OFFENSE_EVENT_TYPE::TurnEnd, 1,
         [] { return Runner(Role::ePP_RUNNER_1B) != nullptr; }},
    };
    // Every row starts from a new hub, so rows may be added, removed or reordered freely. Without
    // the rebuild, the runners dropped by the first row would be missing in the second, and clock
    // values such as 0.02 after one step would depend on earlier rows.
    for (const auto& c : cases) {
        Instance::Destroy();
        Instance::Initialize();
        // The field must exist before arrange runs, since several rows dereference a runner there.
        MakeField();
        c.arrange();
        Offence(c.type, c.param);
        // EXPECT keeps the loop going after a failure, so one run shows every broken row by name.
        EXPECT_TRUE(c.holds()) << c.name;
    }
}

// Roles move in a chain here: batter to second, first to third, second to home, with the runner on
// third out. Second and third are both given up and taken in the same event, so a move that
// handled the slots in a careless order could overwrite an actor who has yet to move.
TEST_F(EventManagerTest, TurnEndMovesEveryRunnerToTheRoleOfHisTargetBase) {
    MakeField();
    mechanism_test::RecordingGraphic graphic;
    // The actors are fetched before the event because afterwards the same roles lead to other
    // actors. The checks compare these pointers to prove that the actor himself moved and was not
    // replaced.
    Actor* batter = Instance::GetActor(Role::ePP_BATTER);
    Actor* first = Instance::GetActor(Role::ePP_RUNNER_1B);
    Actor* second = Instance::GetActor(Role::ePP_RUNNER_2B);
    batter->SetActorGraphic(&graphic);
    Runner(Role::ePP_BATTER)->SetTargetBase(MBaseType::Base2, true);
    Runner(Role::ePP_RUNNER_1B)->SetTargetBase(MBaseType::Base3, true);
    Runner(Role::ePP_RUNNER_2B)->SetTargetBase(MBaseType::BaseH, true);
    // The out on third empties that base, so the runner from first can take its role.
    Runner(Role::ePP_RUNNER_3B)->SetOutFlag(true);
    // Sent with the default -1. The table above shows the other branch: with 1, for a finished
    // game, even a runner who is out stays in his slot.
    Offence(OFFENSE_EVENT_TYPE::TurnEnd);

    EXPECT_FALSE(Runner(Role::ePP_BATTER));
    EXPECT_EQ(Instance::GetActor(Role::ePP_RUNNER_2B), batter);
    EXPECT_EQ(batter->playerRole, Role::ePP_RUNNER_2B);
    // Comparing the whole call list also proves that the figure was switched once and straight to
    // the role at second, with no stop at first.
    EXPECT_EQ(graphic.calls, (std::vector<std::string>{"SwitchPartsRole ePP_RUNNER_2B"}));
    EXPECT_EQ(Instance::GetActor(Role::ePP_RUNNER_3B), first);
    EXPECT_EQ(first->playerRole, Role::ePP_RUNNER_3B);
    // Nobody had first base as his target, so that slot must end up empty.
    EXPECT_FALSE(Runner(Role::ePP_RUNNER_1B));
    // The runner who scored leaves the field without a role.
    EXPECT_EQ(second->playerRole, Role::ePP_NONE);
}

// Only the graphic is checked. The exact list means that the event makes this one call on the
// batter's figure and no other.
TEST_F(EventManagerTest, TheBatterSwitchesToRunnerPartsOnHisWayToFirst) {
    MakeField();
    mechanism_test::RecordingGraphic graphic;
    Instance::GetActor(Role::ePP_BATTER)->SetActorGraphic(&graphic);
    Offence(OFFENSE_EVENT_TYPE::ChangeBatter2Runner);
    EXPECT_EQ(graphic.calls, (std::vector<std::string>{"SwitchBatter2RunnerParts"}));
}

// Sends codes that have no visible effect, along with -1 and 1000 as numbers outside the range.
// All share one field, so a change made by one code would also show up in the checks after the
// later ones.
TEST_F(EventManagerTest, QuietAndOutOfRangeOffenceEventsChangeNothing) {
    MakeField();
    Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::HardInfieldFly, HITBALL_CATCH_TYPE::None);
    for (int type : {0, 6, 27, 32, -1, 1000}) {
        // The cast lets numbers that name no event reach the manager. The parameter 0 is a telling
        // choice: a code wrongly handled as Reset would drop the runners and fail the next check.
        Offence(static_cast<OFFENSE_EVENT_TYPE>(type), 0);
        for (int role = 10; role <= 13; ++role) EXPECT_TRUE(Runner(static_cast<Role>(role))) << type << " " << role;
        EXPECT_EQ(Offense().curTime, 0.0f) << type;
        EXPECT_EQ(Info().LastBatterOrder, 0) << type;
    }
}

// The defence counterpart of the offence table, with the fielders handed over before each row. The
// results are read from the defence manager, its formation, throw and user control managers, and
// the shared play record.
TEST_F(EventManagerTest, DefenceEventsReachTheDefenceManagerWithTheirParameter) {
    // Parameters here are mostly base numbers, and their limits depend on the event. HoldBase
    // takes 2 as second base but turns 4 into no base, while DefenseBase maps 5 to the relay and 6
    // to nothing. For SetFormation the group comes from the play record instead: 3 is found for
    // stadium 1001, 77 is not and leaves the current id at -1.
    const struct {
        const char* name;
        std::function<void()> arrange;
        DEFENSE_EVENT_TYPE type;
        int param;
        std::function<bool()> holds;
    } cases[] = {
        {"set-up takes the hub's fielders", [] {}, DEFENSE_EVENT_TYPE::Setup, -1,
         [] { return Defense().GetDPlayer(Role::ePP_CF) == Instance::GetDPlayer(Role::ePP_CF) && Defense().GetDPlayer(7); }},
        {"reset clears the play state",
         [] {
             // Three values are moved off their defaults first; otherwise the check would pass
             // even if Reset did nothing.
             Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::HomeRun, HITBALL_CATCH_TYPE::None);
             Info().SetStealOrHoldOrWildPitch(true);
             Info().HoldBase = MBaseType::Base2;
         },
         DEFENSE_EVENT_TYPE::Reset, -1,
         [] {
             return Info().hitBallCatchType == HITBALL_CATCH_TYPE::None && !Info().StealOrHoldOrWildPitch &&
                    Info().HoldBase == MBaseType::None;
         }},
        {"the formation shift applies a stadium's group", [] { Info().SetFormationID(3); },
         DEFENSE_EVENT_TYPE::SetFormation, -1, [] { return Defense().CurrentFormationID == 3; }},
        {"a group the stadium lacks changes nothing", [] { Info().SetFormationID(77); },
         DEFENSE_EVENT_TYPE::SetFormation, -1, [] { return Defense().CurrentFormationID == -1; }},
        {"the throw wait stops the clock with the pitcher holding", [] { Defense().Play = true; },
         DEFENSE_EVENT_TYPE::PitcherThrowWait, -1,
         [] {
             // The three conditions belong together: the clock stands still, the pitcher has the
             // ball and the formation waits for the throw.
             return !Defense().Play && Defense().BallHavePlayer == Role::ePP_P &&
                    Formation().CurEvent == FIELD_FORMATION_EVENT::PitcherThrow_Ready;
         }},
        {"ready to hit is the throw wait", [] { Defense().Play = true; }, DEFENSE_EVENT_TYPE::Ready2Hit, -1,
         [] { return !Defense().Play && Defense().BallHavePlayer == Role::ePP_P; }},
        {"a pick-off at second", [] {}, DEFENSE_EVENT_TYPE::HoldBase, 2,
         [] {
             // The hold resets the formation like a new pitch's wait.
             return Info().HoldBase == MBaseType::Base2 && Defense().Play && Info().StealOrHoldOrWildPitch &&
                    Formation().CurEvent == FIELD_FORMATION_EVENT::PitcherThrow_Ready;
         }},
        {"a pick-off move to no base holds only", [] {}, DEFENSE_EVENT_TYPE::HoldBase, 4,
         [] { return Info().HoldBase == MBaseType::None && Defense().Play; }},
        {"the pitch motion starts the clock", [] { Defense().CurTime = 5.0f; },
         DEFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1,
         [] {
             // The clock was set to 5.0 beforehand, so reading 0 proves a restart. The ball also
             // leaves the pitcher's hands here: its holder becomes nobody.
             return Defense().Play && Defense().CurTime == 0.0f && Defense().BallHavePlayer == Role::ePP_NONE &&
                    Formation().CurEvent == FIELD_FORMATION_EVENT::Pitcher_ThrowMotion_Start;
         }},
        {"the pitch ends in the catcher's glove", [] { Instance::BALL_MANAGER->ballType = BallType::PitchBall; },
         DEFENSE_EVENT_TYPE::PitcherThrowEnd, -1, [] { return Defense().CurrentBallAttachPlayer == Role::ePP_C; }},
        {"a batted ball stays loose at the pitch's end", [] { Instance::BALL_MANAGER->ballType = BallType::HitBall; },
         DEFENSE_EVENT_TYPE::PitcherThrowEnd, -1, [] { return Defense().CurrentBallAttachPlayer == Role::ePP_NONE; }},
        {"a steal gives the catcher the ball", [] {}, DEFENSE_EVENT_TYPE::RunnerSteal, -1,
         [] {
             // The host decides the formation of a steal; the catcher's base defence follows.
             return Defense().BallHavePlayer == Role::ePP_C && Info().StealOrHoldOrWildPitch &&
                    Formation().Set_Behaviour_ByHost;
         }},
        {"the third strike out ends the inning", [] { Info().SetOutCount(3); }, DEFENSE_EVENT_TYPE::StrikeOut, -1,
         [] { return Formation().CurEvent == FIELD_FORMATION_EVENT::Inning_End; }},
        {"a strike out with one out plays on", [] { Info().SetOutCount(1); }, DEFENSE_EVENT_TYPE::StrikeOut, -1,
         [] { return Formation().CurEvent == FIELD_FORMATION_EVENT::None; }},
        {"a wild pitch is a loose ball", [] {}, DEFENSE_EVENT_TYPE::WildPitch, -1,
         [] { return Info().hitBallCatchType_FirstDecision == HITBALL_CATCH_TYPE::WildPitch; }},
        {"contact restarts the clock", [] { Defense().CurTime = 2.0f; }, DEFENSE_EVENT_TYPE::Hit, -1,
         [] { return Defense().CurTime == 0.0f && !Formation().Set_Behaviour_ByHost; }},
        {"the hit rewind", [] {}, DEFENSE_EVENT_TYPE::HitRewind, -1,
         [] {
             return Defense().isAfterRewind && Formation().CurEvent == FIELD_FORMATION_EVENT::Batter_Hit_Rewind;
         }},
        {"a runner arrives at third", [] {}, DEFENSE_EVENT_TYPE::RunnerArrive, 3,
         [] {
             // The reach event consumes the base it was given.
             return Formation().ParameterBase == MBaseType::None &&
                    Formation().CurEvent == FIELD_FORMATION_EVENT::Runner_Reach_Base;
         }},
        {"a run to first raises nothing", [] {}, DEFENSE_EVENT_TYPE::RunnerRun, 1,
         [] { return Formation().CurEvent == FIELD_FORMATION_EVENT::None; }},
        {"the fixed step advances a running clock", [] { Defense().Play = true; }, DEFENSE_EVENT_TYPE::FixedStep,
         -1, [] { return std::abs(Defense().CurTime - 0.02f) < 1e-6f; }},
        {"a stopped clock stays", [] {}, DEFENSE_EVENT_TYPE::FixedStep, -1,
         [] { return Defense().CurTime == 0.0f; }},
        {"the pitcher reacts to the hit", [] {}, DEFENSE_EVENT_TYPE::Hit_Pitcher_Reaction, -1,
         [] { return Formation().CurEvent == FIELD_FORMATION_EVENT::Batter_Hit_Pitcher_Reaction; }},
        {"a bunt out for the third out ends the inning",
         [] {
             // Two outs are on record and the bunt out is the third, 2 + 1 = 3, so the pitcher's
             // reaction gives way to the end of the inning. StrikeOut counts differently: its row
             // needs 3 already recorded.
             Info().SetOutCount(2);
             Info().SetHitResult(Match::HitResult::BuntOut);
         },
         DEFENSE_EVENT_TYPE::Hit_Pitcher_Reaction, -1,
         [] { return Formation().CurEvent == FIELD_FORMATION_EVENT::Inning_End; }},
        {"a base button is kept while a throw is under way",
         [] { Defense().THROW_MANAGER()->SetupDone = true; }, DEFENSE_EVENT_TYPE::DefenseBase, 5,
         [] { return Defense().USER_CONTROL_MANAGER()->ReservedBase == MBaseType::Relay; }},
        {"a button with no base does nothing", [] { Defense().THROW_MANAGER()->SetupDone = true; },
         DEFENSE_EVENT_TYPE::DefenseBase, 6,
         [] { return Defense().USER_CONTROL_MANAGER()->ReservedBase == MBaseType::None; }},
    };
    // Works like the offence loop, with two more steps that the defence needs before arrange.
    for (const auto& c : cases) {
        Instance::Destroy();
        Instance::Initialize();
        // Destroy threw away the play record along with the stadium id from SetUp, so it has to be
        // set again; the formation rows look their group up by stadium.
        Info().SetStadiumTID(1001);
        MakeField();
        // Hands the hub's fielders to the defence manager. It must follow MakeField, which creates
        // them, and precede arrange and the event, which work on the manager's state. The Setup
        // row therefore fires this event twice, which has to be harmless.
        Defence(DEFENSE_EVENT_TYPE::Setup);
        c.arrange();
        Defence(c.type, c.param);
        EXPECT_TRUE(c.holds()) << c.name;
    }
}

// The same event is sent twice on one hub, and only the option flag differs. The flag thus takes
// effect when the event arrives, without setting up the hub again.
TEST_F(EventManagerTest, TheDefenceSetUpRewindsAtOnceOnlyWithTheRewindSwitchedOff) {
    MakeField();
    Defence(DEFENSE_EVENT_TYPE::Hit_Defense_Setup);
    EXPECT_FALSE(Defense().isAfterRewind);
    // With the rewind enabled, the set-up stops at the hit itself, and the rewind is left to its
    // own event.
    EXPECT_EQ(Formation().CurEvent, FIELD_FORMATION_EVENT::Batter_Hit);

    // With the rewind disabled, the set-up has to do the rewind's work as well: isAfterRewind
    // turns true and the formation goes on to Batter_Hit_Rewind.
    Instance::OPTION->SetFlag(Flag::Disable_HitRewind);
    Defence(DEFENSE_EVENT_TYPE::Hit_Defense_Setup);
    EXPECT_TRUE(Defense().isAfterRewind);
    EXPECT_EQ(Formation().CurEvent, FIELD_FORMATION_EVENT::Batter_Hit_Rewind);
}

// Covers two events whose effect shows on the figures rather than in the play state.
TEST_F(EventManagerTest, ClearHidesTheFieldersAndTheCatcherCameraPartsFollowTheParameter) {
    MakeField(false);
    mechanism_test::RecordingGraphic graphic;
    Instance::GetActor(Role::ePP_C)->SetActorGraphic(&graphic);
    // 1 turns the camera parts on and -1 turns them off. The list below also fixes the order of
    // the two calls.
    Defence(DEFENSE_EVENT_TYPE::Catcher_Camera_Parts_Set, 1);
    Defence(DEFENSE_EVENT_TYPE::Catcher_Camera_Parts_Set, -1);
    EXPECT_EQ(graphic.calls,
              (std::vector<std::string>{"ActiveCacherParts_Camera on", "ActiveCacherParts_Camera off"}));

    Defence(DEFENSE_EVENT_TYPE::Clear);
    // Roles 1 to 9 are the fielders. The batter, role 10, must stay visible, so Clear may not
    // simply hide every actor.
    for (int role = 1; role <= 9; ++role) EXPECT_FALSE(Instance::IsActorActive(static_cast<Role>(role))) << role;
    EXPECT_TRUE(Instance::IsActorActive(Role::ePP_BATTER));
}

// Same idea as the quiet offence codes, after a Setup so that the defence has its fielders.
TEST_F(EventManagerTest, QuietAndOutOfRangeDefenceEventsChangeNothing) {
    MakeField();
    Defence(DEFENSE_EVENT_TYPE::Setup);
    for (int type : {0, 10, 11, 28, -1, 500}) {
        // The parameter 2 would be a valid base for HoldBase, so a code wrongly routed there would
        // set HoldBase to Base2 and start the clock.
        Defence(static_cast<DEFENSE_EVENT_TYPE>(type), 2);
        EXPECT_FALSE(Defense().Play) << type;
        EXPECT_EQ(Defense().BallHavePlayer, Role::ePP_NONE) << type;
        EXPECT_EQ(Formation().CurEvent, FIELD_FORMATION_EVENT::None) << type;
        EXPECT_EQ(Info().HoldBase, MBaseType::None) << type;
    }
}

// Three flags decide each side's type. With control, auto picks AI over Player; without control,
// ai picks AI over None. So {true, true, false} is Player, because ai counts only without control,
// and {false, false, true} is None, because auto counts only with it.
TEST_F(EventManagerTest, ControlFlagsGiveEachSideItsControlType) {
    const struct {
        bool dControl, dAi, dAuto, oControl, oAi, oAuto;
        MControlType defense, offense;
    } cases[] = {
        {true, false, true, false, true, false, MControlType::AI, MControlType::AI},
        {false, false, false, true, false, false, MControlType::None, MControlType::Player},
        {true, false, false, true, true, true, MControlType::Player, MControlType::AI},
        {false, true, true, false, false, true, MControlType::AI, MControlType::None},
        {true, true, false, false, false, false, MControlType::Player, MControlType::None},
    };
    // The hub is not rebuilt between rows, so each call must overwrite both types; a type left
    // over from the row before would show as a mismatch.
    for (const auto& c : cases) {
        Events().OnSetup_ControlType(c.dControl, c.dAi, c.dAuto, c.oControl, c.oAi, c.oAuto);
        EXPECT_EQ(Info().DefenseControlType, c.defense);
        EXPECT_EQ(Info().OffenseControlType, c.offense);
    }
}

// The vector is stored beside the events, not passed with them. Starting the pitch motion must
// read it without clearing it, so a later reader still gets the same point. No field is made, so
// the event runs here without fielders.
TEST_F(EventManagerTest, ThePitchAimPointIsKeptUntilTheNextSet) {
    Events().SetEventParamterVector(0.1f, 0.8f, 0.0f);
    EXPECT_EQ(Events().GetEventParamterVector(), engine::Vector3(0.1f, 0.8f, 0.0f));
    Defence(DEFENSE_EVENT_TYPE::PitcherThrowMotionStart);
    EXPECT_EQ(Events().GetEventParamterVector(), engine::Vector3(0.1f, 0.8f, 0.0f));
}

} // namespace

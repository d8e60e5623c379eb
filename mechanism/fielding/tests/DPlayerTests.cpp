// The defender: speeds and reach times, chances, placement with the mound rules, the act queue's
// clearing operations, trigger follow-ups, resets, rewind records and the realistic running of
// the shipped cards.
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "match/team/Player.h"
#include "match/team/PlayerAttribute.h"
#include "mechanism/Actor.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/defender/DActAnimation.h"
#include "mechanism/fielding/defender/DActMove.h"
#include "mechanism/hub/CallBackManager.h"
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
#include "testing/DefenderTables.h"
#include "testing/FieldFigure.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using Vark::Mechanism::Actor;
using Vark::Mechanism::AniParamFunc;
using Vark::Mechanism::CallBackManager;
using Vark::Mechanism::D_ACT_TYPE;
using Vark::Mechanism::DActAnimation;
using Vark::Mechanism::DEFENSE_REWIND_TIMING;
using Vark::Mechanism::DEFENSE_STATE_TYPE;
using Vark::Mechanism::DInvokeManager;
using Vark::Mechanism::DPlayer;
using Vark::Mechanism::HIT_CATCH_SPEED_TYPE;
using Vark::Mechanism::Instance;
using Vark::Mechanism::ROUNDING_TYPE;
using Role = E_PLAYER_POSITION;
using Speed = HIT_CATCH_SPEED_TYPE;
using Type = Vark::Mechanism::ActorAttributeType;

// Builds fielders on top of the hub fixture and owns their actors for the length of one test.
// Tests hold plain DPlayer references, so an actor must outlive every use of the reference handed
// out for it.
class DefenderTest : public mechanism_test::HubFixture {
protected:
    // A fielder of the role standing at pos, with a figure unless headless.
    DPlayer& Fielder(Role role, Vector3 pos = Vector3(), bool headless = false) {
        // The actor joins the list before its figure is named, so the list size gives each figure
        // its own name: the first actor gets Fielder1, the second Fielder2. The local reference
        // points into the vector and must not be used after another emplace_back.
        auto& actor = actors.emplace_back(std::make_unique<Actor>());
        actor->SetPlayerPosition(role);
        if (!headless)
            actor->SetPlayerDefault(testing_support::FieldFigure("Fielder" + std::to_string(actors.size()), pos),
                                    PlayerPitcherHand::R_Over, false, false, 1, 0, 0);
        // Role and figure are set before this call, and dPlayer is touched only after it. Keep
        // that order: the attribute test below shows that the defender picks up its stats here.
        actor->SetDefenseAI();
        // Without a figure there is no object to carry the start position, so it is handed to the
        // defender directly.
        if (headless) actor->dPlayer->SetPosition(pos);
        return *actor->dPlayer;
    }
    // Held by pointer so that growth of the vector moves the pointers and not the actors. A test
    // can thus keep the reference from one Fielder call while making a second fielder.
    std::vector<std::unique_ptr<Actor>> actors;
};

// The feet kept for a step are those after its acts: where the computing client builds a
// behaviour from in that step, the step at or before a time or the first at or past it. None
// before the first kept step or after the clock went back.
TEST_F(DefenderTest, TheFeetKeptPerStepAreThoseAfterItsActs) {
    DPlayer& p = Fielder(Role::ePP_SS, Vector3(), true);
    // Ten metres in one second, so the expected x is ten times the step time: 1 at 0.1 s, 2 at 0.2
    // s and 5 at 0.5 s.
    p.AddActMove(0.0f, 1.0f, Vector3(), Vector3(10.0f, 0.0f, 0.0f), false);
    // The gap between 0.2 and 0.5 is wide on purpose of the lookup: a time inside it must give
    // different steps for the two queries.
    for (const float t : {0.1f, 0.2f, 0.5f}) p.Update(t, nullptr);
    EXPECT_FALSE(p.FootStepPosAt(0.05f));
    ASSERT_TRUE(p.FootStepPosAt(0.5f));
    EXPECT_NEAR(p.FootStepPosAt(0.5f)->x, 5.0f, 1e-4f);
    // 0.3 lies in the gap, so looking back finds the step at 0.2 with x = 2, while looking forward
    // from the same time finds the step at 0.5 with x = 5. Nothing is interpolated to 3.
    EXPECT_NEAR(p.FootStepPosAt(0.3f)->x, 2.0f, 1e-4f);
    ASSERT_TRUE(p.FootStepPosFrom(0.3f));
    EXPECT_NEAR(p.FootStepPosFrom(0.3f)->x, 5.0f, 1e-4f);
    // A time that equals a kept step returns that step itself, not the next one.
    EXPECT_NEAR(p.FootStepPosFrom(0.2f)->x, 2.0f, 1e-4f);
    // A later step exists at 0.1, yet a time before the first kept step still gives nothing. The
    // line after it covers the other end, a time past the last step.
    EXPECT_FALSE(p.FootStepPosFrom(0.05f));
    EXPECT_FALSE(p.FootStepPosFrom(0.6f));
    // The clock jumps from 0.5 back to 0.02. The older steps must be gone, and the step at 0.02
    // becomes the new first one, so 0.01 finds nothing in either direction.
    p.Update(0.02f, nullptr);
    EXPECT_FALSE(p.FootStepPosAt(0.01f));
    EXPECT_TRUE(p.FootStepPosAt(0.02f));
    EXPECT_FALSE(p.FootStepPosFrom(0.01f));
}

TEST_F(DefenderTest, AFielderWithoutAttributesRunsWithTheDefaults) {
    DPlayer& p = Fielder(Role::ePP_SS, Vector3(), true);
    // Each row holds a pointer to a speed method and its results at 0, 5, 10 and 20 m. Speed rises
    // in a straight line up to the full-speed distance and stays flat after it. The safe row
    // starts at 1 and ends at 5 after 10 m, so 5 m gives 1 + 4 * 0.5 = 3. Hustle is already at its
    // top of 7.5 by 5 m.
    const struct {
        const char* name;
        float (DPlayer::*speed)(float) const;
        float at0, at5, at10, at20;
    } cases[] = {
        {"safe", &DPlayer::Safe_Speed_By_Dist, 1.0f, 3.0f, 5.0f, 5.0f},
        {"tough", &DPlayer::Tough_Speed_By_Dist, 1.5f, 4.75f, 8.0f, 8.0f},
        {"dynamic", &DPlayer::Dynamic_Speed_By_Dist, 1.75f, 5.125f, 8.5f, 8.5f},
        {"hustle", &DPlayer::Hustle_Speed_By_Dist, 2.0f, 7.5f, 7.5f, 7.5f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ((p.*c.speed)(0.0f), c.at0) << c.name;
        EXPECT_FLOAT_EQ((p.*c.speed)(5.0f), c.at5) << c.name;
        EXPECT_FLOAT_EQ((p.*c.speed)(10.0f), c.at10) << c.name;
        EXPECT_FLOAT_EQ((p.*c.speed)(20.0f), c.at20) << c.name;
    }
    // Full safe speed after 10 m / 5 m/s = 2 s; tough after 10 / 8.
    EXPECT_FLOAT_EQ(p.Safe_Speed_By_Time(1.0f), 3.0f);
    // 1.25 s is exactly the end of the tough ramp, so the top speed is due. The safe check before
    // it sits halfway through its 2 s ramp: 1 + 4 * 0.5 = 3.
    EXPECT_FLOAT_EQ(p.Tough_Speed_By_Time(1.25f), 8.0f);
}

TEST_F(DefenderTest, PitcherAndCatcherReachLateByThePitcherDelay) {
    // 20 m lies beyond the 10 m ramp, so the expected time is the distance over the top speed, 20
    // / 8 = 2.5 s. Pitcher and catcher then need 2.65 s.
    const Vector3 target(0.0f, 0.0f, 20.0f);
    const float base = Fielder(Role::ePP_SS, Vector3(), true).Catch_Reach_Time(target, Speed::ToughSpeed);
    EXPECT_FLOAT_EQ(base, 20.0f / 8.0f);
    for (Role role : {Role::ePP_P, Role::ePP_C})
        EXPECT_NEAR(Fielder(role, Vector3(), true).Catch_Reach_Time(target, Speed::ToughSpeed), base + 0.15f, 1e-5f)
            << engine::EnumName(role);
    const struct {
        Speed type;
        float time;
    } cases[] = {{Speed::SafeSpeed, 4.0f}, {Speed::DynamicSpeed, 20.0f / 8.5f}, {Speed::Hustle, 20.0f / 7.5f}};
    // The left fielder gets no added delay, so these times are pure distance over speed, such as
    // 20 / 5 = 4 s at the safe speed.
    DPlayer& lf = Fielder(Role::ePP_LF, Vector3(), true);
    for (const auto& c : cases) EXPECT_FLOAT_EQ(lf.Catch_Reach_Time(target, c.type), c.time) << engine::EnumName(c.type);
}

TEST_F(DefenderTest, AFencePlayTooLateToStopShortStopsOnTheWayThreeTenthsBeforeTheHit) {
    // Fielder, target and fence lie on one line along z at 70, 110 and 120, so every expected stop
    // can be worked out from z alone.
    DPlayer& cf = Fielder(Role::ePP_CF, Vector3(0.0f, 0.0f, 70.0f), true);
    const Vector3 fence(0.0f, 3.0f, 120.0f);
    const Vector3 target(0.0f, 0.0f, 110.0f);
    Vector3 stop;
    float stopTime = 0.0f;
    float delay = 0.0f;
    // In time: the first stop is the stand-off from the fence toward the fielder.
    float reach = cf.FencePlay_Reach_Time(20.0f, 1.0f, fence, target, stop, stopTime, delay);
    EXPECT_TRUE(stop == Vector3(0.0f, 0.0f, 117.0f)) << "3 m off the fence at the weakest hit";
    // From 70 to the stop at 117 is 47 m, well past the ramp, so the full tough speed of 8 applies
    // and he arrives after 5.875 s, long before the hit at 20 s. He then waits, which is why the
    // 20 s are added whole to the reach time.
    EXPECT_FLOAT_EQ(stopTime, 47.0f / 8.0f);
    EXPECT_EQ(delay, 0.0f);
    // The last 7 m from the stop, within full-speed distance: 6.05 m/s.
    EXPECT_FLOAT_EQ(reach, 7.0f / 6.05f + 20.0f);
    // Too late: stops 0.3 s before the hit on the line toward the target.
    reach = cf.FencePlay_Reach_Time(2.3f, 4.0f, fence, target, stop, stopTime, delay);
    // The hit comes at 2.3 s, far too soon for a stop near the fence, so the run is cut at 2.3 -
    // 0.3 = 2.0 s.
    EXPECT_FLOAT_EQ(stopTime, 2.0f);
    // Tough speed is full after 1.25 s, so the speed by time at 2 s is 8 and the stop is at 70 + 2
    // * 8 = 86, still short of the target at 110.
    EXPECT_NEAR(stop.z, 70.0f + 2.0f * cf.Tough_Speed_By_Time(2.0f), 1e-4f);
    // The delay is reported only in the late case; in the first call the same output had to come
    // back as zero.
    EXPECT_FLOAT_EQ(delay, cf.GetFence_Play_Delay());
    EXPECT_GT(reach, 2.3f);
}

// Only chances of 0 and 100 are rolled, so the outcome is fixed whatever the random numbers are.
// The pitcher row shows that the role overrides a 100 percent dynamic chance while the tough
// chance still counts.
TEST_F(DefenderTest, ChancesRollAgainstPercentagesAndThePitcherNeverDives) {
    const struct {
        Role role;
        float tough, dynamic;
        bool toughCatch, dynamicCatch;
    } cases[] = {
        {Role::ePP_SS, 100.0f, 100.0f, true, true},
        {Role::ePP_P, 100.0f, 100.0f, true, false},
        {Role::ePP_CF, 0.0f, 0.0f, false, false},
    };
    for (const auto& c : cases) {
        DPlayer& p = Fielder(c.role, Vector3(), true);
        p.SetTough_Zone_Chance(c.tough);
        p.SetDynamic_Zone_Chance(c.dynamic);
        // Repeated rolls would expose a comparison that lets a 100 percent chance miss, or a 0
        // percent chance hit, now and then.
        for (int i = 0; i < 20; ++i) {
            p.SetToughDynamicCatchChance();
            EXPECT_EQ(p.IsToughCatch(), c.toughCatch) << engine::EnumName(c.role);
            EXPECT_EQ(p.IsDynamicCatch(), c.dynamicCatch) << engine::EnumName(c.role);
        }
    }
    // The log reports the result after the role rule, so the pitcher's line reads False for the
    // dynamic catch beside a chance of 100 percent. The text is matched literally and has to
    // change together with the message.
    EXPECT_TRUE(LogContains("ePP_P 선수의 이번 타구 터프 캐치(확률100%) : True, 다이나믹 캐치(확률100%) : False"));
    DPlayer& p = Fielder(Role::ePP_2B, Vector3(), true);
    // Both checks sit at an end where luck plays no part: an argument of 0 fails even with a 50
    // percent chance, and an argument of 1 passes with 100 percent.
    p.SetLinedrive_Chance(50.0f);
    EXPECT_FALSE(p.CheckLineDriveChance(0.0f));
    p.SetLinedrive_Chance(100.0f);
    EXPECT_TRUE(p.CheckLineDriveChance(1.0f));
}

TEST_F(DefenderTest, ANewPlayKeyIsNeverTheOldOne) {
    DPlayer& p = Fielder(Role::ePP_SS, Vector3(), true);
    // A key that repeats by chance would seldom show in a single draw, so many renewals are
    // compared, each with the key just before it. Keys must also stay non-negative.
    for (int i = 0; i < 200; ++i) {
        const int before = p.GetPlayKey();
        p.RenewPlayKey();
        EXPECT_NE(p.GetPlayKey(), before);
        EXPECT_GE(p.GetPlayKey(), 0);
    }
}

TEST_F(DefenderTest, PlacementKeepsThePitchersHeightAndPutsEveryoneElseOnTheGround) {
    DPlayer& pitcher = Fielder(Role::ePP_P, Vector3(0.0f, 0.0f, 10.0f));
    pitcher.SetMoundCheckExceptionFlag(true);
    pitcher.SetMoundCheckHeightModify(0.25f);
    pitcher.SetPosition(Vector3(1.0f, 0.1f, 10.0f));
    // The pitcher's own height and the mound correction add up: 0.1 + 0.25 = 0.35.
    EXPECT_FLOAT_EQ(pitcher.FootStepPosY().y, 0.35f);
    DPlayer& second = Fielder(Role::ePP_2B);
    second.SetMoundCheckHeightModify(0.25f);
    // For another role both the height of 2 and the correction of 0.25 must be dropped.
    // FootStepPos then reports a y of exactly 0, while FootStepPosY keeps a tiny lift of 0.0001.
    second.SetPosition(Vector3(5.0f, 2.0f, 30.0f));
    EXPECT_TRUE(second.FootStepPos() == Vector3(5.0f, 0.0f, 30.0f));
    EXPECT_NEAR(second.FootStepPosY().y, 0.0001f, 1e-6f);

    // Off the mound the pitcher's check stays off; stepping within 3 m of it turns it on, and
    // leaving it again turns it off.
    pitcher.SetMoundCheckException(false);
    pitcher.Update(0.02f, nullptr);
    EXPECT_FALSE(pitcher.IsMoundCheckActive());
    // The forced move alone does not switch the check; the following Update does. With the mound
    // point at z 18.8, as the DefenseManager tests have it, 17 is 1.8 m away and inside the 3 m,
    // while 25 is 6.2 m away and outside.
    pitcher.SetPosition_Force(Vector3(0.0f, 0.0f, 17.0f));
    pitcher.Update(0.04f, nullptr);
    EXPECT_TRUE(pitcher.IsMoundCheckActive());
    pitcher.SetPosition_Force(Vector3(0.0f, 0.0f, 25.0f));
    pitcher.Update(0.06f, nullptr);
    EXPECT_FALSE(pitcher.IsMoundCheckActive());
    // With the check off, the 0.25 set earlier no longer counts and the pitcher stands at the
    // ground height of other roles.
    EXPECT_FLOAT_EQ(pitcher.FootStepPosY().y, 0.0001f);
}

TEST_F(DefenderTest, ClearingEndsOnlyActsThatAreNotUnderWay) {
    DPlayer& p = Fielder(Role::ePP_SS);
    // The order of the Add calls matters: the expected table further down is matched to the act
    // list by index, from this move at 0 to the stand turn at 6.
    p.AddActMove(0.0f, 5.0f, Vector3(), Vector3(0.0f, 0.0f, 10.0f), false);
    p.AddActAnimation(0.05f, "Idle");
    p.AddActAnimation(3.0f, "Run");
    p.AddActParameter(3.0f, "fBlend", 1.0f, false);
    p.AddActRotation(0.0f, 0.5f, Vector3(), Vector3(1.0f, 0.0f, 0.0f), false, false, false);
    p.AddActRotation(3.0f, 0.5f, Vector3(), Vector3(1.0f, 0.0f, 0.0f), false, false, false);
    // The clock stops just short of 1 s, when the move is under way, the Idle has fired, the first
    // turn is over and everything due at 3 s is still waiting.
    for (float t = 0.02f; t < 1.0f; t += 0.02f) p.Update(t, nullptr);
    p.AddActStandAndTurn(true, 0.5f);
    p.ClearNotStartAct(D_ACT_TYPE::None, 1.0f);
    // End marks an act that was cut off, not one that ran its course, so the fired animation and
    // the finished turn both keep it false.
    const struct {
        const char* name;
        bool ended;
    } expected[] = {{"move (never cleared here)", false},
                    {"fired animation", false},
                    {"animation due later", true},
                    {"parameter due later", true},
                    {"turn done", false},
                    {"turn due later", true},
                    {"stand turn", true}};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(p.GetActList()[i]->End, expected[i].ended) << expected[i].name;

    // Moves end where the fielder stands.
    const Vector3 at = p.FootStepPos();
    // The fielder has covered about 2 of the 10 m by now. If the move were still live, the Update
    // to 2 s would carry him to about 4 m, so an unchanged position proves that it stopped.
    p.ClearMovemet();
    EXPECT_TRUE(p.GetActList()[0]->End);
    p.Update(2.0f, nullptr);
    EXPECT_TRUE(p.FootStepPos() == at);
}

TEST_F(DefenderTest, TriggerFollowUpsClearPlayAndSound) {
    struct Sounds : CallBackManager::SoundPlayAction {
        void PlayEffectSound(Mechanism_Effect_Sound type) override { played.push_back(type); }
        std::vector<Mechanism_Effect_Sound> played;
    } sounds;
    // The manager gets a pointer to an object on this test's stack, so it has to be taken back
    // before the test returns.
    Instance::CALLBACK_MANAGER->SetSoundPlayAction(&sounds);
    DPlayer& p = Fielder(Role::ePP_CF, Vector3(0.0f, 0.0f, 70.0f));
    // A sliding catch starts the out-of-field check (ended 10 s later) and plays its sound.
    p.SetParameter("HitCatchType", 2002);
    // HitCatchType is set before the trigger is queued because the follow-up reads it. Queuing
    // does nothing yet; the follow-up runs when the act fires in the Update.
    p.AddActAnimation(0.0f, "HitCatch");
    p.Update(0.02f, nullptr);
    EXPECT_TRUE(p.IsCheckOutSide());
    EXPECT_TRUE(DInvokeManager::IsInvoking("DeactiveCheckOutSide"));
    EXPECT_TRUE(AniParamFunc::GetBool(p.GetActor(), "ShouldRotate_OnExit"));
    EXPECT_EQ(sounds.played.size(), 1u);
    // The sound check is called directly with a neighbouring type, so the count staying at 1 shows
    // that the type decides and not the trigger name.
    p.SetParameter("HitCatchType", 2001);
    p.CheckHitCatchSound("HitCatch");
    EXPECT_EQ(sounds.played.size(), 1u) << "only sliding catches sound";
    p.DeactiveCheckOutSide();

    // "Run" drops a catch end not yet played; a rounding throw drops every pending act.
    p.Reset(false);
    // The reset emptied the act list, so the indexes checked below start again here: Run 0,
    // CatchEnd 1, the move 2, RoundingReady 3 and Throw 4.
    p.AddActAnimation(0.0f, "Run");
    p.AddActAnimation(5.0f, "CatchEnd");
    p.AddActMove(0.0f, 4.0f, p.FootStepPos(), Vector3(0.0f, 0.0f, 80.0f), false);
    p.Update(0.04f, nullptr);
    EXPECT_TRUE(p.GetActList()[1]->End);
    // Run leaves the move alone, which lets the next step show that RoundingReady is what ends it.
    EXPECT_FALSE(p.GetActList()[2]->End);
    p.AddActAnimation(0.0f, "RoundingReady");
    p.AddActAnimation(6.0f, "Throw");
    p.Update(0.06f, nullptr);
    EXPECT_TRUE(p.GetActList()[2]->End) << "the move is stopped";
    EXPECT_TRUE(p.GetActList()[4]->End);

    // A run stop of the stopping kinds 1101..1108 keeps the exit rotation.
    const struct {
        int type;
        bool rotate;
    } stops[] = {{1101, false}, {1108, false}, {1100, true}, {1200, true}};
    for (const auto& c : stops) {
        // The flag is cleared for each row, since an earlier row may have set it. Types inside the
        // range leave it false; 1100, just below the range, and 1200, above it, turn it on.
        p.SetParameterBool("ShouldRotate_OnExit", false);
        p.SetParameter("RunStopType", c.type);
        p.CheckRemoveAnimation("RunStop");
        EXPECT_EQ(p.GetParameterBool("ShouldRotate_OnExit"), c.rotate) << c.type;
    }
    // Takes back the pointer to the local object, which would otherwise dangle in later tests.
    Instance::CALLBACK_MANAGER->SetSoundPlayAction(nullptr);
}

TEST_F(DefenderTest, AFullResetClearsThePlayAndADugoutChoiceReadsNotChosen) {
    DPlayer& p = Fielder(Role::ePP_3B);
    // The clock has to be set first because the plans store absolute times: 2 + 1.5 = 3.5 for the
    // dugout and 2 + 0.5 = 2.5 for the rounding.
    p.SetCurTime(2.0f);
    p.SetState(DEFENSE_STATE_TYPE::HaveBall);
    p.SetupGoDugoutType(2, 1.5f);
    p.SetupRoundingStartTime(0.5f, ROUNDING_TYPE::Normal);
    p.RenewBestHustle(1.0f);
    p.RenewBestBackup(2.0f);
    p.SetFumbled(true);
    p.SetActivateMoundCheck(true);
    p.AddActAnimation(9.0f, "Idle");
    EXPECT_TRUE(p.IsBallHaveState());
    EXPECT_FLOAT_EQ(p.GetGoDugoutTime(), 3.5f);
    EXPECT_FLOAT_EQ(p.GetRoundingStartTime(), 2.5f);

    p.Reset(false);
    EXPECT_EQ(p.GetState(), DEFENSE_STATE_TYPE::None);
    EXPECT_TRUE(p.GetActList().empty());
    // The largest float means no time is known yet, so any real time compares as better.
    EXPECT_EQ(p.GetBestHustleTime(), std::numeric_limits<float>::max());
    EXPECT_EQ(p.GetGoDugoutType(), 2) << "a partial reset keeps the play's mishaps and plans";
    EXPECT_TRUE(p.IsFumbled());

    // The full reset also drops what the partial one kept; -1 marks both the dugout choice and the
    // planned times as unset.
    p.Reset(true);
    EXPECT_EQ(p.GetGoDugoutType(), -1);
    EXPECT_EQ(p.GetGoDugoutTime(), -1.0f);
    EXPECT_EQ(p.GetRoundingStartTime(), -1.0f);
    EXPECT_EQ(p.GetRoundingType(), ROUNDING_TYPE::None);
    EXPECT_FALSE(p.IsFumbled());
    EXPECT_FALSE(p.IsMoundCheckActive());
    EXPECT_EQ(p.GetActor()->IKStateMachineHash, -1);
}

TEST_F(DefenderTest, TheReadyStanceOfEachRole) {
    // A forceID of 0 lets the role pick the stance, while another value is taken as it is, as the
    // first baseman's 100 shows.
    const struct {
        Role role;
        int forceID;
        int type;
    } cases[] = {{Role::ePP_C, 0, 11}, {Role::ePP_3B, 0, 22}, {Role::ePP_SS, 0, 21}, {Role::ePP_P, 0, 21},
                 {Role::ePP_RF, 0, 23}, {Role::ePP_1B, 100, 100}};
    for (const auto& c : cases) {
        DPlayer& p = Fielder(c.role);
        // Switched on beforehand so that the last check in the loop proves SetReady turns it off.
        p.SetCheckOutSide(true);
        p.SetReady(0.0f, 0.0f, c.forceID, false);
        EXPECT_EQ(p.GetParameter("DefenseReadyType"), c.type) << engine::EnumName(c.role);
        EXPECT_TRUE(p.GetParameterBool("DefenseReady"));
        // The infielder flag follows the role's enum number, with 6 as the last that counts, so
        // renumbering the roles would break it.
        EXPECT_EQ(p.GetParameterBool("Infielder"), static_cast<int>(c.role) <= 6);
        EXPECT_FALSE(p.IsCheckOutSide());
    }
}

TEST_F(DefenderTest, RewindRecordsNeedAModel) {
    DPlayer& p = Fielder(Role::ePP_SS, Vector3(3.0f, 0.0f, 30.0f));
    p.RecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
    p.SetPosition(Vector3(8.0f, 0.0f, 35.0f));
    // The record holds the place at the time of recording; the later move to x = 8 must not change
    // it. A timing that was not recorded reads as the zero vector and the identity rotation.
    EXPECT_TRUE(p.GetRecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit) == Vector3(3.0f, 0.0f, 30.0f));
    EXPECT_TRUE(p.GetRecordPosition(DEFENSE_REWIND_TIMING::Timing_Pitcher_Throw) == Vector3());
    EXPECT_TRUE(p.GetRecordRotation(DEFENSE_REWIND_TIMING::Timing_Pitcher_Throw) == engine::Quaternion::identity);
    DPlayer& headless = Fielder(Role::ePP_2B, Vector3(1.0f, 0.0f, 1.0f), true);
    headless.RecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
    EXPECT_TRUE(headless.GetRecordedPositions().empty());
}

TEST_F(DefenderTest, ChangedAttributesAreTakenOverOnce) {
    // Built by hand instead of through Fielder, because the stats must be in place before
    // SetDefenseAI and the safe speed is left out at first.
    Actor actor;
    actor.SetPlayerPosition(Role::ePP_LF);
    actor.actorAttrib->SetPositionStat(Type::Tough_Zone_Speed, 8.2f);
    actor.actorAttrib->SetPositionStat(Type::Base_Throw_Speed, 36.0f);
    actor.SetDefenseAI();
    EXPECT_FLOAT_EQ(actor.dPlayer->GetTough_Zone_Speed(), 8.0f) << "a table without a safe speed is not filled yet";
    actor.actorAttrib->SetPositionStat(Type::Safe_Zone_Speed, 6.9f);
    // With the safe speed present, the second takeover accepts the whole set, including the 8.2
    // that was passed over before.
    actor.dPlayer->SetPlayer(&actor);
    EXPECT_FLOAT_EQ(actor.dPlayer->GetSafe_Zone_Speed(), 6.9f);
    EXPECT_FLOAT_EQ(actor.dPlayer->GetTough_Zone_Speed(), 8.2f);
    EXPECT_FLOAT_EQ(actor.dPlayer->GetBase_Throw_Speed(), 36.0f);
    actor.actorAttrib->SetPositionStat(Type::Tough_Zone_Speed, 7.7f);
    actor.dPlayer->CheckStatRefresh();
    EXPECT_FLOAT_EQ(actor.dPlayer->GetTough_Zone_Speed(), 8.2f) << "no refresh asked";
    // The flag asks for one takeover. The next Update copies 7.7 and lowers the flag, so later
    // steps do not copy again.
    actor.actorAttrib->SetIsDefenseRefresh(true);
    actor.dPlayer->Update(0.02f, nullptr);
    EXPECT_FLOAT_EQ(actor.dPlayer->GetTough_Zone_Speed(), 7.7f) << "taken over in the step of a defender without figure";
    EXPECT_FALSE(actor.actorAttrib->IsDefenseRefresh);
}

// ---- the shipped cards ----

class ShippedFielderTest : public testing_support::TableFixture {
protected:
    // Loading and dropping both use this one list, so a table added here is also dropped again.
    // The tables are shared instances and would otherwise stay filled for later tests.
    static std::vector<ITable*> Tables() {
        std::vector<ITable*> tables = mechanism_test::DefenderTables();
        for (ITable* table : std::vector<ITable*>{
                 &DefaultPitcherTBL::Inst(), &AddPitcherTBL::Inst(), &CorrectionStatValueTBL::Inst(),
                 &CorrectionStatVSTBL::Inst(), &PlayerTBL::Inst(), &PlayerStatTBL::Inst(), &PlayerPositionTBL::Inst(),
                 &PlayerBallStatTBL::Inst(), &PlayerBaseRecordTBL::Inst(), &PlayerDefineOverallValueTBL::Inst(),
                 &PlayerReportPitcherTBL::Inst(), &BallDataTBL::Inst(), &StringTBL::Inst(), &TeamGroupTBL::Inst(),
                 &TeamListTBL::Inst(), &UniformListTBL::Inst()})
            tables.push_back(table);
        return tables;
    }
    void SetUp() override {
        TableFixture::SetUp();
        mechanism_test::LoadTables(Tables());
    }
    void TearDown() override {
        // Teardown mirrors the setup: the tables go first, while the base fixture is still up.
        mechanism_test::DropTables(Tables());
        TableFixture::TearDown();
    }
};

// Every shipped outfielder at his own position: a sprint of 7 to 9 m/s reached in 1.5 to 2 s, a
// routine jog of 6 to 8 m/s, and an arm of 100 to 150 km/h.
TEST_F(ShippedFielderTest, OutfieldersRunAndThrowLikeRealOnes) {
    int count = 0;
    for (const auto& [cardTID, data] : PlayerTBL::GetDicData()) {
        const PlayerPosition position = data.mainposition;
        if (position != PlayerPosition::LF && position != PlayerPosition::CF && position != PlayerPosition::RF) continue;
        std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(cardTID);
        // Cards that cannot be built are skipped without failing, which is why the count at the
        // end is needed.
        if (!card) continue;
        card->batterPosition = position;
        card->batterIndex = 0;
        Match::Player player(card, true);
        auto actor = std::make_shared<Actor>();
        // The two position enums are separate types and are joined by number, so their values must
        // stay in step.
        actor->SetPlayerPosition(static_cast<Role>(static_cast<int>(position)));
        // Initialize comes before SetDefenseAI so that the card's stats are in the actor's
        // attributes when the defender reads them. A failure ends the test, as the checks below
        // would be meaningless.
        ASSERT_TRUE(player.Initialize(false, actor, true)) << cardTID;
        actor->SetDefenseAI();
        const DPlayer& p = *actor->dPlayer;
        SCOPED_TRACE("card " + std::to_string(cardTID));
        EXPECT_GE(p.GetTough_Zone_Speed(), 7.0f);
        EXPECT_LE(p.GetDynamic_Zone_Speed(), 9.0f);
        EXPECT_LE(p.GetTough_Zone_Speed(), p.GetDynamic_Zone_Speed());
        // A fielder left on the default stats fails here: 10 m / 8 m/s = 1.25 s is under the lower
        // bound.
        const float toTop = p.GetFull_Speed_Reach_Dist() / p.GetTough_Zone_Speed();
        EXPECT_GE(toTop, 1.5f);
        EXPECT_LE(toTop, 2.0f);
        EXPECT_GE(p.GetSafe_Zone_Speed(), 6.0f);
        EXPECT_LE(p.GetSafe_Zone_Speed(), 8.0f);
        EXPECT_GE(p.GetBase_Throw_Speed_KPH(), 100.0f);
        EXPECT_LE(p.GetBase_Throw_Speed_KPH(), 150.0f);
        // Both units must describe the same arm: 100 km/h / 3.6 is about 27.8 m/s.
        EXPECT_NEAR(p.GetBase_Throw_Speed(), p.GetBase_Throw_Speed_KPH() / 3.6f, 1e-3f);
        for (float chance : {p.GetTough_Zone_Chance(), p.GetDynamic_Zone_Chance(), p.GetEasyCatch_Fumble_Probability(),
                             p.GetOutfielder_Diving_Fail_Probability(), p.GetThrow_Wide_Probability()})
            EXPECT_TRUE(chance >= 0.0f && chance <= 100.0f) << chance;
        EXPECT_LE(p.GetEasyCatch_Fumble_Probability(), 5.0f) << "an easy fly is dropped rarely";
        // Stops at the first failing card, so its trace is not buried under the same failure for
        // many others.
        if (HasFailure()) return;
        ++count;
    }
    // Guards against passing with nothing checked, for example when the tables are empty or the
    // cards fail to build.
    EXPECT_GT(count, 20);
}

} // namespace

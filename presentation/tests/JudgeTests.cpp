// The umpires: four figures from the shipped models at their places facing the plate, calls
// played as their animator's triggers, close plays, the strike-out that silences the bases, and
// the floor under a moved figure.
#include "app/GameScenes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "figure/ResourceCacheManager.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "mechanism/hub/Instance.h"
#include "presentation/JudgeManager.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Match::BaseType;
using Match::Judge;
using Match::TurnResult;
using P = E_PARAMETER_JUDGE;

// Puts the umpires through the calls a match makes, such as pitch results, close plays, base calls
// and resets, and reads the outcome mostly from the parameters set on their animators. Base calls
// go through the JudgeManager, which picks the umpire; pitch results go straight to the plate
// umpire. The manager also works with the GameManager, whose game info can silence a base call.
// Parameters stay set between calls, so tests that compare them clear them before each case.
class JudgeTest : public testing_support::TableFixture {
protected:
    // The order counts: CreateJudge comes last, once the templates, the game manager and its
    // resource cache are ready. The judge manager gets a plain pointer to gm, so gm must exist
    // first.
    void SetUp() override {
        TableFixture::SetUp();
        Vark::Mechanism::Instance::Initialize();  // the shared play state the pitch result lives in
        RegisterObjectTemplates();
        gm = std::make_unique<Match::GameManager>();
        gm->resourceCacheMgr = std::make_unique<ResourceCacheManager>();
        gm->resourceCacheMgr->Initialize(false);
        judges = std::make_unique<JudgeManager>(gm.get());
        judges->CreateJudge();
    }
    // Undoes the setup backwards. The judges go first because they hold a plain pointer to gm, and
    // the cache is destroyed while gm, which owns it, is still there.
    void TearDown() override {
        judges.reset();
        gm->resourceCacheMgr->Destroy();
        gm.reset();
        Vark::Mechanism::Instance::Destroy();
        TableFixture::TearDown();
    }
    // The triggers and bools set on the umpire's animator, by name.
    static std::vector<std::string> Set(const Judge& judge) {
        std::vector<std::string> set;
        // GetBool is used for triggers as well as bools, so a trigger that has been set and not
        // yet reset is listed too.
        for (P p : engine::EnumValues<P>())
            if (judge.animator->GetBool(engine::EnumName(p))) set.push_back(engine::EnumName(p));
        return set;
    }
    // Every trigger and bool of every umpire cleared.
    void Clear() {
        for (auto& judge : judges->judges)
            for (P p : engine::EnumValues<P>())
                if (static_cast<int>(p) <= static_cast<int>(P::tMove))
                    judge->animator->ResetTrigger(engine::EnumName(p));
                else
                    judge->animator->SetBool(engine::EnumName(p), false);
    }
    // Declared before judges, so that if the members are destroyed without TearDown, judges still
    // goes first.
    std::unique_ptr<Match::GameManager> gm;
    std::unique_ptr<JudgeManager> judges;
};

TEST_F(JudgeTest, FourFiguresStandAtTheirPlacesFacingThePlate) {
    struct Case {
        E_PLAYER_POSITION role;
        BaseType base;
        engine::Vector3 at;
        const char* model;
    };
    // The plate is the origin. The plate umpire stands behind it at z -2.6, and the umpires at
    // first and third mirror each other at x 23.5 and -23.5.
    const Case cases[] = {
        {E_PLAYER_POSITION::ePP_JUDGE_H, BaseType::Base_H, {0, 0, -2.6f}, "Judgment_A_01_H"},
        {E_PLAYER_POSITION::ePP_JUDGE_1B, BaseType::Base_1, {23.5f, 0, 20.5f}, "Judgment_B_01_H"},
        {E_PLAYER_POSITION::ePP_JUDGE_2B, BaseType::Base_2, {6, 0, 42}, "Judgment_B_01_H"},
        {E_PLAYER_POSITION::ePP_JUDGE_3B, BaseType::Base_3, {-23.5f, 0, 20.5f}, "Judgment_B_01_H"},
    };
    for (const Case& c : cases) {
        Judge* judge = judges->GetJudge(c.role);
        ASSERT_NE(judge, nullptr) << engine::EnumName(c.role);
        EXPECT_EQ(judges->FindJudgeOnBase(c.base), judge);
        EXPECT_EQ(judge->playerRole, c.role);
        EXPECT_NE(judge->playerObject->Name().find(c.model), std::string::npos) << judge->playerObject->Name();
        ASSERT_TRUE(judge->animator);
        EXPECT_TRUE(judge->playerRootDummy && judge->playerFootStep);
        EXPECT_TRUE(judge->hashBone.count("Root_Dummy") && judge->hashBone.count("Bip001 Pelvis"));
        const engine::Vector3 at = judge->playerObject->transform()->position();
        EXPECT_NEAR((at - c.at).Magnitude(), 0.0f, 1e-4f);
        // The direction to the plate with the height dropped, so only the heading counts. From (6,
        // 0, 42) it is (-6, 0, -42), or about (-0.14, 0, -0.99) at unit length. A dot product
        // above 0.999 allows a turn of roughly 2.5 degrees.
        engine::Vector3 toPlate = engine::Vector3(0, 0, 0) - at;
        toPlate.y = 0;
        const engine::Vector3 forward = judge->playerObject->transform()->rotation() * engine::Vector3(0, 0, 1);
        EXPECT_GT(engine::Vector3::Dot(forward, toPlate.Normalized()), 0.999f) << engine::EnumName(c.role);
    }
    // 13 and 18 lie just outside the roles 14 to 17 that the last test walks through, which
    // catches a range check that is off by one. Callers get null for a role without an umpire.
    for (int role : {0, 13, 18, 21}) EXPECT_EQ(judges->GetJudge(static_cast<E_PLAYER_POSITION>(role)), nullptr);
    for (BaseType base : {BaseType::None, BaseType::Max}) EXPECT_EQ(judges->FindJudgeOnBase(base), nullptr);
}

TEST_F(JudgeTest, EachPitchResultIsItsTrigger) {
    struct Case {
        TurnResult result;
        std::vector<std::string> set;
    };
    // A walk and a hit batter share the trigger of a ball. Out and Safe set nothing here, since
    // those calls come through JudgeRunnerOut.
    const Case cases[] = {
        {TurnResult::Strike, {"tStrike"}},       {TurnResult::StrikeOut, {"tSO"}},
        {TurnResult::Foul, {"tFoul"}},           {TurnResult::Ball, {"tBall"}},
        {TurnResult::BaseOnBalls, {"tBall"}},    {TurnResult::HitByPitch, {"tBall"}},
        {TurnResult::Out, {}},                   {TurnResult::Safe, {}},
    };
    Judge& plate = *judges->GetJudge(E_PLAYER_POSITION::ePP_JUDGE_H);
    for (const Case& c : cases) {
        // The trigger of the case before would still be set: without this, StrikeOut would read
        // back tStrike as well as tSO.
        Clear();
        plate.SetTurnResult(c.result, true);
        EXPECT_EQ(Set(plate), c.set) << engine::EnumName(c.result);
    }
}

// JudgeCompeteState marks the umpire of a base as having a close play, and JudgeRunnerOut then
// chooses between the Dynamic and the Normal trigger. The mark therefore has to come before the
// call.
TEST_F(JudgeTest, OutAndSafeComeFromThatBasesUmpireCloseOnesDynamicNoneAfterAStrikeOut) {
    struct Case {
        bool compete;
        bool out;
        BaseType base;
        E_PLAYER_POSITION caller;
        const char* trigger;
    };
    const Case cases[] = {
        {false, true, BaseType::Base_H, E_PLAYER_POSITION::ePP_JUDGE_H, "tOut_Normal"},
        {false, false, BaseType::Base_2, E_PLAYER_POSITION::ePP_JUDGE_2B, "tSafe_Normal"},
        {true, true, BaseType::Base_1, E_PLAYER_POSITION::ePP_JUDGE_1B, "tOut_Dynamic"},
        {true, false, BaseType::Base_3, E_PLAYER_POSITION::ePP_JUDGE_3B, "tSafe_Dynamic"},
    };
    for (const Case& c : cases) {
        // The reset starts a new play, so no close play is left from the case before. Clear
        // follows it so that only the call itself shows up on the animators.
        judges->Reset(false);
        Clear();
        judges->JudgeCompeteState(c.compete, c.base);
        judges->JudgeRunnerOut(c.out, c.base);
        // Looks at all the umpires, since a call must set one trigger on the caller and nothing on
        // the others.
        for (auto& judge : judges->judges) {
            const std::vector<std::string> set = Set(*judge);
            if (judge->playerRole == c.caller) {
                EXPECT_EQ(set, (std::vector<std::string>{c.trigger})) << c.trigger;
            } else {
                EXPECT_TRUE(set.empty()) << engine::EnumName(judge->playerRole);
            }
        }
    }
    // A reset ends the close play; a strike-out silences every base call of the pitch.
    judges->JudgeCompeteState(true, BaseType::Base_2);
    // Passing true is enough to drop the mark set on the line before, with no new play started.
    judges->Reset(true);
    EXPECT_FALSE(judges->GetJudge(E_PLAYER_POSITION::ePP_JUDGE_2B)->isCompete);
    // The strike-out is recorded on the game info, not on an umpire, so it has to be there before
    // the calls. JudgeCompeteState respects it too and leaves isCompete false.
    gm->gameInfo->SetHitResult(Match::HitResult::StrikeOut);
    Clear();
    judges->JudgeCompeteState(true, BaseType::Base_1);
    judges->JudgeRunnerOut(true, BaseType::Base_1);
    judges->JudgeRunnerOut(true, BaseType::Max);
    EXPECT_FALSE(judges->GetJudge(E_PLAYER_POSITION::ePP_JUDGE_1B)->isCompete);
    for (auto& judge : judges->judges) EXPECT_TRUE(Set(*judge).empty());
}

// The steps build on each other: the position stored in moved is what the later checks compare
// with, so they cannot be reordered freely.
TEST_F(JudgeTest, ResetPausePositionAndWaiting) {
    Judge& second = *judges->GetJudge(E_PLAYER_POSITION::ePP_JUDGE_2B);
    judges->SetJudgementWait(BaseType::Base_2);
    EXPECT_EQ(Set(second), (std::vector<std::string>{"bThrow"}));
    second.SetPosition(10, 3, 30, false);
    const engine::Vector3 moved = second.playerObject->transform()->position();
    // Without a floor below, the figure stands at the given height, a little above it.
    EXPECT_NEAR(moved.x, 10, 1e-4f);
    // The lift is 0.05, so a given height of 3 ends at 3.05.
    EXPECT_NEAR(moved.y, 3.05f, 1e-4f);
    engine::Log::Clear();
    // One NaN coordinate is enough to refuse the whole move: y and z are plain zeros, yet the
    // figure stays where it was.
    second.SetPosition(std::numeric_limits<float>::quiet_NaN(), 0, 0, false);
    EXPECT_TRUE(LogContains("Position Error : {NaN, NaN, NaN}"));
    EXPECT_NEAR((second.playerObject->transform()->position() - moved).Magnitude(), 0.0f, 1e-4f);
    judges->Reset(true);  // a turn end keeps the figure where it is
    EXPECT_NEAR((second.playerObject->transform()->position() - moved).Magnitude(), 0.0f, 1e-4f);
    // The same reset also drops the bThrow set by SetJudgementWait at the start.
    EXPECT_TRUE(Set(second).empty());
    // With false the figure goes back to its own place, (6, 0, 42), where the first test finds it.
    judges->Reset(false);
    EXPECT_NEAR((second.playerObject->transform()->position() - engine::Vector3(6, 0, 42)).Magnitude(), 0.0f, 1e-4f);
    // Pausing works through the animator's speed: 0 holds the figure, and UnPause puts it back to
    // 1.
    judges->Pause();
    EXPECT_FLOAT_EQ(second.animator->speed, 0.0f);
    judges->UnPause();
    EXPECT_FLOAT_EQ(second.animator->speed, 1.0f);
    judges->SetActiveAll(false);
    EXPECT_FALSE(second.playerObject->ActiveSelf());
    // Hidden by a direction that cleared the field: a turn end's reset leaves them hidden, the
    // next play's brings them back, their calls heard again.
    judges->Reset(true);
    EXPECT_FALSE(second.playerObject->ActiveSelf());
    judges->Reset(false);
    EXPECT_TRUE(second.playerObject->ActiveSelf());
    // The check below wants a line to be absent, so older lines must go first.
    engine::Log::Clear();
    second.SetTurnResult(TurnResult::Strike, true);
    EXPECT_FALSE(LogContains("not active and enabled"));
}

TEST_F(JudgeTest, AFigureWithoutAnAnimatorIsRefusedAndASimulatedMatchHasNone) {
    // Built directly, without the manager, so that it can be given a figure the manager would not
    // create.
    Judge judge(gm.get());
    engine::Ref<engine::Object> bare = engine::Object::Create("BareFigure");
    engine::Log::Clear();
    EXPECT_FALSE(judge.Initialize(E_PLAYER_POSITION::ePP_JUDGE_1B, bare, false));
    EXPECT_TRUE(LogContains("Player.Initialize() Not found Animator Component! : BareFigure / eRole(ePP_JUDGE_1B)"));
    // After the refusal the umpire has no animator. Both calls must still return, leaving a log
    // line instead of following a null pointer. The log is not cleared between them, so a line
    // from either one satisfies the check.
    judge.SetTurnResult(TurnResult::Strike, true);
    judge.Reset(false);
    EXPECT_TRUE(LogContains("animator == null"));

    // A second manager on the same gm, set up with Initialize(true) in place of CreateJudge. It
    // has no figures, so the reset and the base call must get by without an umpire.
    JudgeManager simulated(gm.get());
    simulated.Initialize(true);
    simulated.Reset(false);
    simulated.JudgeRunnerOut(true, BaseType::Base_1);
    for (int role = 14; role <= 17; ++role) EXPECT_EQ(simulated.GetJudge(static_cast<E_PLAYER_POSITION>(role)), nullptr);
}

} // namespace

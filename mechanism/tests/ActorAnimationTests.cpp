// Actor animation: installing the player's clips, the idle resets, and the guarded animator
// access every part of the mechanics goes through.
#include "engine/anim/Animator.h"
#include "mechanism/Actor.h"
#include "mechanism/AniParamFunc.h"
#include "testing/FieldFigure.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Vark::Mechanism::Actor;
using Vark::Mechanism::ActorAnimation;
using Vark::Mechanism::AniParamFunc;
using Vark::Mechanism::Instance;
using Role = E_PLAYER_POSITION;

// A setter that hands out a chosen source and counts its clip replacements.
class CountingSetter : public ActorAnimation::ISetter {
public:
    // No test in this file sets refresh, so this answers false throughout and a second install
    // comes only from Refresh(true).
    bool isRefresh() const override { return refresh; }
    void SetActor(Actor* value) override { actor = value; }
    // The result follows the reference handed out, so emptying source makes the setter both hand
    // out nothing and report that it found nothing.
    bool FindSrcAnimator(engine::Ref<engine::RuntimeAnimatorController>& rac) override {
        rac = source;
        return static_cast<bool>(source);
    }
    // Counts before it answers, so a replacement told to fail is counted as well.
    bool ReplaceAnimation() override {
        ++replacements;
        return replaces;
    }
    engine::Ref<engine::RuntimeAnimatorController> source = testing_support::FieldFigureController();
    // Not owned. It only mirrors the last SetActor call, which lets a test see both the binding
    // and the unbinding.
    Actor* actor = nullptr;
    bool refresh = false;
    bool replaces = true;
    int replacements = 0;
};

class ActorAnimationTest : public mechanism_test::HubFixture {
protected:
    // The local shared_ptr ends with the call, so the returned reference is good only while
    // Instance keeps its own share of the actor. CreateActor hands back an existing actor for a
    // known key, hence a fresh id for each figure.
    Actor& Figure(Role role, bool withAnimator = true, const std::string& name = "Figure") {
        std::shared_ptr<Actor> actor =
            Instance::CreateActor(false, nextId++, testing_support::FieldFigure(name, {}, withAnimator), role, false,
                                  PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
        Instance::SetupAI(actor.get());
        return *actor;
    }
    // Two figures in one test get 100 and 101 and so stay separate actors.
    int nextId = 100;
};

// The log entry ends with the figure's name, here "Bare". The new animator must sit on the scene
// object itself, not just be held by the actor.
TEST_F(ActorAnimationTest, AModelWithoutAnimatorGetsOneAndAnError) {
    Actor& actor = Figure(Role::ePP_SS, false, "Bare");
    EXPECT_TRUE(LogContains("[ACTOR]") && LogContains("not exist Animator : Bare"));
    ASSERT_TRUE(actor.animator());
    EXPECT_EQ(actor.animator(), actor.model->sceneObject->GetComponent<engine::Animator>());
}

TEST_F(ActorAnimationTest, ThePlayersClipsAreInstalledOnceUnlessForced) {
    Actor& actor = Figure(Role::ePP_CF);
    auto setter = std::make_shared<CountingSetter>();
    // Setting binds the actor and installs the clips at once: the count is still 1 after the
    // unforced Refresh below, so the one replacement happened here.
    actor.actorAnim->Setting(setter);
    EXPECT_EQ(setter->actor, &actor);
    ASSERT_TRUE(actor.actorAnim->animOverrideCtrl);
    // Kept for comparing addresses only and never dereferenced, since a forced refresh puts
    // another controller in its place.
    const engine::AnimatorOverrideController* first = actor.actorAnim->animOverrideCtrl.get();
    EXPECT_EQ(actor.animator()->runtimeAnimatorController().Get(), first);
    // True means that the clips are in place, not that anything was rebuilt.
    EXPECT_TRUE(actor.actorAnim->Refresh(false));
    EXPECT_EQ(actor.actorAnim->animOverrideCtrl.get(), first) << "same source: nothing to do";
    EXPECT_EQ(setter->replacements, 1);
    EXPECT_TRUE(actor.actorAnim->Refresh(true));
    EXPECT_NE(actor.actorAnim->animOverrideCtrl.get(), first);
    EXPECT_EQ(setter->replacements, 2);

    // A failed replacement is logged; a missing source keeps the installed controller.
    setter->replaces = false;
    EXPECT_FALSE(actor.actorAnim->Refresh(true));
    EXPECT_TRUE(LogContains("failed Replace Animation : Figure"));
    // Read after the failed replacement, so the last comparison is about the missing source alone.
    const engine::AnimatorOverrideController* kept = actor.actorAnim->animOverrideCtrl.get();
    setter->source = {};
    EXPECT_FALSE(actor.actorAnim->Refresh(true));
    EXPECT_TRUE(LogContains("not exist source Animator : Figure"));
    EXPECT_EQ(actor.actorAnim->animOverrideCtrl.get(), kept);

    // The test shares ownership of the setter, which therefore outlives the removal; without the
    // unbinding it would go on pointing at the actor.
    actor.actorAnim->Remove();
    EXPECT_EQ(setter->actor, nullptr) << "the setter is unbound";
    EXPECT_FALSE(actor.actorAnim->animator);
    EXPECT_FALSE(actor.actorAnim->animOverrideCtrl);
}

TEST_F(ActorAnimationTest, ParameterWritesNeedAShownAnimatorAndReadsOnlyAnAnimator) {
    Actor& actor = Figure(Role::ePP_2B);
    // These three writes are made while the figure is shown and give the values that must survive
    // the refused ones below.
    AniParamFunc::SetInt(&actor, "RunType", 3);
    AniParamFunc::SetBool(&actor, "bHit", true);
    AniParamFunc::SetFloat(&actor, "fBlend", 0.5f);
    actor.SetActive(false);
    AniParamFunc::SetInt(&actor, "RunType", 9);
    AniParamFunc::SetBool(&actor, "bHit", false);
    AniParamFunc::SetTrigger(&actor, "Run");
    EXPECT_EQ(AniParamFunc::GetInt(&actor, "RunType"), 3) << "a hidden animator keeps its values";
    EXPECT_TRUE(AniParamFunc::GetBool(&actor, "bHit"));
    // A trigger is read like a bool. False here means the SetTrigger on the hidden figure left
    // nothing pending.
    EXPECT_FALSE(AniParamFunc::GetBool(&actor, "Run"));
    EXPECT_FLOAT_EQ(AniParamFunc::GetFloat(&actor, "fBlend"), 0.5f);
    actor.SetActive(true);
    // 4 differs from the earlier 3 and from the refused 9, so the read below tells exactly which
    // write took effect.
    AniParamFunc::SetInt(&actor, "RunType", 4);
    // The scene object stays active and only the component is off, so the guard has to look at
    // both.
    actor.animator()->SetEnabled(false);
    AniParamFunc::SetInt(&actor, "RunType", 9);
    EXPECT_EQ(AniParamFunc::GetInt(&actor, "RunType"), 4) << "nor does a disabled one";
    actor.animator()->SetEnabled(true);

    // Without actor, animation or animator nothing happens and the reads are neutral.
    Actor bare;
    // The cast gives both elements the type Actor*; a plain nullptr beside &bare would leave the
    // list without a single type to deduce.
    for (Actor* who : {static_cast<Actor*>(nullptr), &bare}) {
        AniParamFunc::SetInt(who, "RunType", 1);
        AniParamFunc::SetTrigger(who, "Run");
        AniParamFunc::ClearTriggers(who);
        AniParamFunc::CrossFadeFixed(who, "DEFENDER.HD_wait", 0.1f, 0, 0.0f);
        // Without an animator the numbers read as -1, not 0, so a caller can tell this from a
        // parameter that is at zero.
        EXPECT_EQ(AniParamFunc::GetInt(who, "RunType"), -1);
        EXPECT_EQ(AniParamFunc::GetFloat(who, "fBlend"), -1.0f);
        EXPECT_FALSE(AniParamFunc::GetBool(who, "bHit"));
    }
    // An unknown parameter changes nothing and the animator says so.
    AniParamFunc::SetInt(&actor, "NoSuchParameter", 4);
    EXPECT_TRUE(LogContains("no parameter 'NoSuchParameter'"));
}

TEST_F(ActorAnimationTest, TriggersStillSetAreFoundAndClearedOnShowing) {
    Actor& actor = Figure(Role::ePP_SS);
    EXPECT_EQ(actor.actorAnim->GetNoPlayedTrigger(), "");
    AniParamFunc::SetTrigger(&actor, "Run");
    // Run was set before Idle, yet Idle is the one reported, so the order of the SetTrigger calls
    // does not matter.
    AniParamFunc::SetTrigger(&actor, "Idle");
    EXPECT_EQ(actor.actorAnim->GetNoPlayedTrigger(), "Idle") << "the first in the animator's order";
    // The figure was never hidden in this test, so the clearing belongs to the call itself and not
    // to a change from hidden to shown.
    actor.SetActive(true);
    EXPECT_EQ(actor.actorAnim->GetNoPlayedTrigger(), "");
}

TEST_F(ActorAnimationTest, APitchersIdleDependsOnRunnersOnBase) {
    Actor& pitcher = Figure(Role::ePP_P);
    AniParamFunc::SetBool(&pitcher, "bHit", true);
    AniParamFunc::SetInt(&pitcher, "SituationType", 4);
    // Fills the act list first, so that finding it empty after Reset proves a clearing.
    pitcher.dPlayer->AddActAnimation(5.0f, "Throw");
    pitcher.Reset();
    EXPECT_EQ(AniParamFunc::GetInt(&pitcher, "nPitcherThrowType"), 2) << "bases empty";
    EXPECT_EQ(AniParamFunc::GetInt(&pitcher, "SituationType"), 0);
    EXPECT_FALSE(AniParamFunc::GetBool(&pitcher, "bHit"));
    EXPECT_TRUE(AniParamFunc::GetBool(&pitcher, "PitcherWait"));
    EXPECT_TRUE(pitcher.dPlayer->GetActList().empty()) << "the defender's play is reset";

    // The only change between the two resets is this runner on second, which turns the throw type
    // from 2 to 1.
    Make(Role::ePP_RUNNER_2B, 12);
    pitcher.Reset();
    EXPECT_EQ(AniParamFunc::GetInt(&pitcher, "nPitcherThrowType"), 1) << "a runner on base";

    Actor& shortstop = Figure(Role::ePP_SS);
    shortstop.Reset();
    EXPECT_TRUE(AniParamFunc::GetBool(&shortstop, "Idle"));
    EXPECT_FALSE(AniParamFunc::GetBool(&shortstop, "PitcherWait"));
}

TEST_F(ActorAnimationTest, ABattersIdleClearsHisSwing) {
    // Every parameter is moved off its idle value first. The strike zone is the odd one: it
    // returns to 5, while the other numbers return to 0.
    Actor& batter = Figure(Role::ePP_BATTER);
    AniParamFunc::SetBool(&batter, "bReady", true);
    AniParamFunc::SetInt(&batter, "nSwing", 3);
    AniParamFunc::SetInt(&batter, "nStrikeZone", 1);
    AniParamFunc::SetFloat(&batter, "fHitBlendX", 0.7f);
    AniParamFunc::SetTrigger(&batter, "tEvent");
    batter.Reset();
    EXPECT_FALSE(AniParamFunc::GetBool(&batter, "bReady"));
    EXPECT_EQ(AniParamFunc::GetInt(&batter, "nSwing"), 0);
    EXPECT_EQ(AniParamFunc::GetInt(&batter, "nStrikeZone"), 5);
    EXPECT_EQ(AniParamFunc::GetFloat(&batter, "fHitBlendX"), 0.0f);
    EXPECT_FALSE(AniParamFunc::GetBool(&batter, "tEvent"));
}

} // namespace

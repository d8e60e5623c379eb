// The runner motions: arrival motions and their start distances, the choosers for walks, home
// runs and plain runs, the home-in celebration, run steps and their sounds, the swing choice.
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "testing/RunnerFixture.h"

#include <gtest/gtest.h>

namespace running_test {
namespace {

using namespace Vark::Mechanism;
using B = MBaseType;
using R = runner_reach;
using Role = E_PLAYER_POSITION;
using Sound = CallBackManager::SoundPlayAction::Mechanism_Effect_Sound;

// Keeps the requested sounds in call order instead of playing them, so a test can compare the
// whole list and notice a sound that is absent, wrong or asked for twice.
class SoundRecorder : public CallBackManager::SoundPlayAction {
public:
    void PlayEffectSound(Mechanism_Effect_Sound type) override { sounds.push_back(type); }
    std::vector<Mechanism_Effect_Sound> sounds;
};

class RunnerAIMotionTest : public RunnerFixture {};

// Reads the motion table at call time, so expectations built from it follow the loaded data
// instead of repeating its numbers.
float Const(RunnerMotionConstType type) { return RunnerMotionConstTBL::GetData(type); }

// Each case makes three calls on the same motion object: store without playing, play without the
// distance, play with it. The second call has to wipe what the first one stored, and the third has
// to bring it back.
TEST_F(RunnerAIMotionTest, ArrivalMotionsStoreTheirStartDistance) {
    using C = RunnerMotionConstType;
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
    RunnerAIMotion& motion = *runner->motion();
    struct Case {
        R type;
        float distance;
    } cases[] = {{R::base1_normal, 0.3f},
                 {R::base1_compete_1, Const(C::finish_safeDist)},
                 {R::base1_compete_2, Const(C::finish_safeDist)},
                 {R::base1_out, 0.3f},
                 {R::base1_over_return_1, Const(C::overrun_return1Dist)},
                 {R::base1_over_return_2, Const(C::breakRunDist)},
                 {R::base1_break, 0.3f},
                 {R::base23_normal, Const(C::overrun_return2Dist)},
                 {R::base23_break, 0.3f},
                 {R::base23_head_first, Const(C::sld_head_firstDist)},
                 {R::base23_leg, Const(C::sld_bent_legDist)},
                 {R::base23_over_return, Const(C::overrun_return1Dist)},
                 {R::base4_touch, Const(C::sld_base_touchHBDist)},
                 {R::base4_leg, Const(C::sld_bent_legHB_1BDist)},
                 {R::base4_head_first, Const(C::sld_head_firstHBDist)},
                 {R::base1_total, 0.0f},
                 {R::none, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        // The two playing calls of the previous case leave this flag true, so without the reset
        // the check for "nothing played" would fail from the second case on.
        motion.onEndMotion = false;
        // The first flag asks for the motion to be played now, the second for its start distance
        // to be kept when it is. With both false the type and the distance are merely stored.
        motion.SetReachMotion(c.type, false, false);
        EXPECT_EQ(Int(runner, "nEndType"), static_cast<int>(c.type));
        EXPECT_FLOAT_EQ(motion.reachmotionDist, c.distance);
        EXPECT_FALSE(motion.onEndMotion) << "nothing played";
        // Played at once: the start distance only with isIncludeDist.
        motion.SetReachMotion(c.type, true, false);
        // For base1_normal the distance goes from the stored 0.3 to 0 here, and back to 0.3 after
        // the next call.
        EXPECT_EQ(motion.reachmotionDist, 0.0f);
        EXPECT_TRUE(motion.onEndMotion);
        EXPECT_EQ(Int(runner, "nRunStep"), static_cast<int>(runner_runstep::end));
        motion.SetReachMotion(c.type, true, true);
        EXPECT_FLOAT_EQ(motion.reachmotionDist, c.distance);
    }
    // Every start distance the game reads is a real one: a slide begins a body length or two out.
    for (C type : {C::sld_head_firstDist, C::sld_bent_legDist, C::sld_base_touchHBDist, C::sld_bent_legHB_1BDist,
                   C::sld_head_firstHBDist})
        EXPECT_TRUE(Const(type) >= 1.5f && Const(type) <= 4.5f) << engine::EnumName(type);
}

TEST_F(RunnerAIMotionTest, WalkAndHomeRunChooser) {
    // Runners stand on first and third and second base stays empty, which is what separates the
    // two on a walk: the man on first is pushed on, the man on third is not.
    RunnerAI* first = MakeRunner(Role::ePP_RUNNER_1B);
    RunnerAI* third = MakeRunner(Role::ePP_RUNNER_3B);
    Info().SetHitResult(Match::HitResult::Balls);
    first->SetTargetBaseOnly(B::Base2);
    third->SetTargetBaseOnly(B::BaseH);
    EXPECT_EQ(first->motion()->SetReachMotion_HR_BB(), R::base23_normal);
    EXPECT_EQ(third->motion()->SetReachMotion_HR_BB(), R::none) << "second base is empty: not forced";
    Info().SetHitResult(Match::HitResult::Homerun);
    // A home run does not ask whether the runner is forced, so the same man on third who got none
    // for the walk now gets a home arrival.
    EXPECT_EQ(third->motion()->SetReachMotion_HR_BB(), R::base4_normal);
    RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
    batter->SetTargetBaseOnly(B::Base1);
    // The home run does not give each runner a motion: the batter bound for first still gets none.
    EXPECT_EQ(batter->motion()->SetReachMotion_HR_BB(), R::none);
    Info().SetHitResult(Match::HitResult::GroundBall);
    // The target is still second base, as in the walk above, so the changed answer comes from the
    // hit result alone.
    EXPECT_EQ(first->motion()->SetReachMotion_HR_BB(), R::none);
}

TEST_F(RunnerAIMotionTest, PlainRunChoosers) {
    RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
    RunnerAI* second = MakeRunner(Role::ePP_RUNNER_2B);
    Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::EasyInfieldGround, HITBALL_CATCH_TYPE::None);
    // The run order also gives the batter the mover whose curveMove flag is written below; that
    // line would have nothing to dereference without it.
    Offense().SetBaseRun(batter, B::Base1, R::none, true);
    ASSERT_FALSE(batter->curvedMove());
    EXPECT_EQ(batter->motion()->SetReachMotion_Default(), R::base1_normal) << "a straight run to first";
    Info().LRValue = 10.0f;
    // The flag is set on the running mover instead of starting a second run, so the straight and
    // the curved choice differ just in this flag and the ball's side.
    batter->runnerMove()->curveMove = true;
    EXPECT_EQ(batter->motion()->SetReachMotion_Default(), R::base1_break) << "a curve with the ball to the right";
    second->SetTargetBaseOnly(B::Base3);
    // The runner from second has a target but no run order. Switching the steal flag on and off is
    // the one change between the head-first arrival and the normal one.
    second->SetIsSteal(true);
    EXPECT_EQ(second->motion()->SetReachMotion_Default(), R::base23_head_first);
    second->SetIsSteal(false);
    EXPECT_EQ(second->motion()->SetReachMotion_Default(), R::base23_normal);
    second->SetTargetBaseOnly(B::BaseH);
    EXPECT_EQ(second->motion()->SetReachMotion_Common(), R::base4_leg);
    // The batter still has the curve and the ball's side from above. With the advance flag
    // cleared, the common chooser gives the same base1_break that the default chooser gave.
    batter->SetAdvanceRun(false);
    EXPECT_EQ(batter->motion()->SetReachMotion_Common(), R::base1_break);
}

// With all the time in the world to spare, the celebration follows the batted ball and the outs.
TEST_F(RunnerAIMotionTest, HomeInCelebrationByCatchTypeAndOuts) {
    using C = HomeIn_Ceremony;
    using H = HITBALL_CATCH_TYPE;
    // The two hard grounders differ just in runnerOnFirst: with one out, an empty first base gives
    // Uppercut and a taken one gives none. An outfield hit is celebrated even with two outs, while
    // a fly is not.
    struct Case {
        const char* name;
        H catchType;
        int outs;
        bool runnerOnFirst;
        C expected;
    } cases[] = {
        {"a fly, one out", H::HardOutfieldFly, 1, false, C::Hammering},
        {"a fly, two outs", H::EasyOutfieldFly_Long, 2, false, C::none},
        {"a grounder, nobody out", H::EasyInfieldGround, 0, true, C::Uppercut},
        {"a grounder, one out, first empty", H::HardInfieldGround, 1, false, C::Uppercut},
        {"a grounder, one out, first taken", H::HardInfieldGround, 1, true, C::none},
        {"an outfield hit", H::OutfieldHit_Long, 2, true, C::Pointing},
    };
    // Starts at a value the call does not produce, so the 0.3 read below must have been written by
    // it.
    float distance = -1.0f;
    EXPECT_EQ(MakeRunner(Role::ePP_RUNNER_3B, 8.0f)->motion()->SetHomeInDetail(distance), C::none) << "no mover";
    EXPECT_FLOAT_EQ(distance, 0.3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerAI* third = MakeRunner(Role::ePP_RUNNER_3B, 8.0f);
        if (c.runnerOnFirst) MakeRunner(Role::ePP_RUNNER_1B);
        Info().SetHitBallCatchType(c.catchType, H::None);
        Info().SetOutCount(c.outs);
        // The catch type and the outs are in place before the order. The order itself is needed
        // because a runner without a mover gets no celebration, as the check before the loop
        // shows.
        Offense().SetBaseRun(third, B::BaseH, R::none, true);
        EXPECT_EQ(third->motion()->SetHomeInDetail(distance), c.expected);
        const float seconds = c.expected == C::Hammering   ? Const(RunnerMotionConstType::HomeIn_Hammering_Ceremony_Time)
                              : c.expected == C::Uppercut  ? Const(RunnerMotionConstType::HomeIn_Uppercut_Ceremony_Time)
                              : c.expected == C::Pointing ? Const(RunnerMotionConstType::HomeIn_Pointing_Ceremony_Time)
                                                           : 0.0f;
        // The celebration starts as far from home as the runner covers during it. At 8 m/s a
        // ceremony of 0.5 s would begin 4 m out; with no ceremony the distance falls back to 0.3.
        EXPECT_NEAR(distance, c.expected == C::none ? 0.3f : 8.0f * seconds, 1e-3f);
        // Even without playing, storing the home arrival hands the chosen celebration to the
        // animator, which is where the next check reads it.
        third->motion()->SetReachMotion(R::base4_normal, false, false);
        EXPECT_EQ(Int(third, "RunEndDetail"), static_cast<int>(c.expected));
        // Removes the runner on first as well. Otherwise he would stay for the next case, and
        // "first empty" comes right after a case that puts him there.
        Offense().ClearRunner(true);
    }
}

TEST_F(RunnerAIMotionTest, RunStepsSetTheBlendsAndSlidesSound) {
    SoundRecorder sounds;
    Instance::CALLBACK_MANAGER->SetSoundPlayAction(&sounds);
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_2B);
    RunnerAIMotion& motion = *runner->motion();
    struct Case {
        R end;
        Sound sound;
    } cases[] = {{R::base23_head_first, Sound::RunnerSliding}, {R::base4_touch, Sound::RunnerSliding},
                 {R::base23_leg, Sound::DefenderSliding}, {R::base4_leg, Sound::DefenderSliding},
                 {R::base23_normal, Sound::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.end));
        // Emptied before both calls, so the list compared below holds the sounds of this case
        // alone.
        sounds.sounds.clear();
        // The ending has to be set before the end step is played, because the step takes its sound
        // from it: head-first and touch slides share one sound, the leg slides another, and a
        // normal arrival has none.
        motion.SetRunEndMotion(c.end, false);
        motion.SetRunStepMotion(runner_runstep::end, true);
        EXPECT_FLOAT_EQ(Float(runner, "fAccelBlend"), 1.0f);
        EXPECT_FLOAT_EQ(Float(runner, "fDirectionBlend"), 0.5f);
        if (c.sound == Sound::None)
            EXPECT_TRUE(sounds.sounds.empty());
        else
            EXPECT_EQ(sounds.sounds, std::vector<Sound>{c.sound});
    }
    sounds.sounds.clear();
    motion.SetRunStepMotion(runner_runstep::run, true);
    EXPECT_TRUE(sounds.sounds.empty()) << "only the arrival step sounds";
    // The manager was given the address of a local object, so it must let go of it before this
    // test returns. The checks above are EXPECT and not ASSERT, so a failed one still reaches this
    // line.
    Instance::CALLBACK_MANAGER->SetSoundPlayAction(nullptr);
}

TEST_F(RunnerAIMotionTest, SwingZoneAndType) {
    RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
    Info().SetStrikeZoneCenter(engine::Vector3(0, 0.72f, 0));
    // The rectangle runs from -0.275 to 0.275 across and from 0.42 to 1.02 in height, so its
    // middle matches the centre set above, 0 and 0.72.
    Info().SetStrikeZoneSize(engine::Rect(-0.275f, 0.42f, 0.55f, 0.6f));
    batter_swing swing = batter_swing::none;
    strikezoneArea zone = strikezoneArea::none;
    Info().SetHit(true);
    Info().SetFoul(false);
    batter->motion()->GetHitSwingMotion(false, engine::Vector3(0.01f, 0.73f, 0), swing, zone);
    EXPECT_EQ(zone, strikezoneArea::mid_center) << "inside both dead zones";
    EXPECT_EQ(swing, batter_swing::hit_normal);
    // The ball is past the right edge (0.3 against 0.275) and the top edge (1.1 against 1.02), so
    // the horizontal blend reaches its full 1. The next call does the same past the left and
    // bottom edges.
    batter->motion()->GetHitSwingMotion(false, engine::Vector3(0.3f, 1.1f, 0), swing, zone);
    EXPECT_EQ(zone, strikezoneArea::top_right);
    EXPECT_FLOAT_EQ(Float(batter, "fHitBlendX"), 1.0f);
    batter->motion()->GetHitSwingMotion(false, engine::Vector3(-0.3f, 0.3f, 0), swing, zone);
    EXPECT_EQ(zone, strikezoneArea::bottom_left);
    // The hit flag is still true from above, so these calls also show that a foul is looked at
    // before a hit.
    Info().SetFoul(true);
    Info().SetStrikeCount(1);
    batter->motion()->GetHitSwingMotion(false, engine::Vector3(), swing, zone);
    EXPECT_EQ(swing, batter_swing::miss) << "a foul with one strike";
    Info().SetStrikeCount(2);
    batter->motion()->GetHitSwingMotion(true, engine::Vector3(), swing, zone);
    EXPECT_EQ(swing, batter_swing::bunt_foul);
    // The strike count is still 2, so a swing that is neither hit nor foul is the strikeout miss.
    Info().SetHit(false);
    Info().SetFoul(false);
    batter->motion()->GetHitSwingMotion(false, engine::Vector3(), swing, zone);
    EXPECT_EQ(swing, batter_swing::miss_out);
}

} // namespace
} // namespace running_test

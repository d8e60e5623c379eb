/*
 * Checks that animation components are built correctly from object data and that they run in a
 * fixed order within a frame. The first two tests register JSON texts under resource paths, make a
 * template from them and look at an instantiated copy or at the log. The third puts a figure
 * together in code and compares the events its two animations fire. Those events are gathered in
 * the static list Order::heard, which has to be cleared before use.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/HeadLook.h"
#include "engine/anim/tests/AnimTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using anim_test::LoadController;

class AnimationSystemTest : public engine::EngineFixture {};

// Writes which kind of animation fired an event, in order.
class Order : public Component {
public:
    // Static, so the handlers capture nothing and the test can read the list without finding the
    // component.
    static inline std::vector<std::string> heard;
    void Awake() override {
        // The handler name must equal the function named in the clip's event. The frame number
        // shows whether both events came in the same frame.
        Handle("FromAnimator", [](const std::string&) { heard.push_back("animator@" + std::to_string(Time::FrameCount())); });
        Handle("FromClip", [](const std::string&) { heard.push_back("clip@" + std::to_string(Time::FrameCount())); });
    }
};

TEST_F(AnimationSystemTest, ObjectDataMakesAnimationComponentsThatCloneWithTheirTemplate) {
    LoadController("Player/Animator/Judge", R"({"parameters": [{"name": "bThrow", "type": "Bool"}],
        "clips": [{"name": "basic", "length": 1, "loop": true}],
        "layers": [{"name": "JUDGEMENT", "machine": {"states": [{"name": "CH_basic", "clip": "basic"}]}}]})");
    AddText("Ball/spin", R"({"name": "spin", "length": 0.5, "loop": true})");
    AddText("Ball/flash", R"({"name": "flash", "length": 0.2})");
    AddText("Figure/Umpire", R"({"root": {"name": "Umpire",
        "components": [{"type": "Animator", "controller": "Player/Animator/Judge", "applyRootMotion": true, "speed": 0.5},
                       {"type": "HeadLook", "weight": 0.3}],
        "children": [{"name": "Ball", "components": [{"type": "ClipAnimation", "clips": ["Ball/spin", "Ball/flash"], "clip": "flash",
                                                      "playAutomatically": false}]}]}})");
    Ref<Template> umpire = ObjectData::RegisterTemplate("Figures/Umpire", "Figure/Umpire");
    Ref<Object> copy = Instantiate(umpire);
    ASSERT_TRUE(copy);

    auto animator = copy->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->applyRootMotion);
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);
    EXPECT_EQ(animator->runtimeAnimatorController(), Resources::Load<RuntimeAnimatorController>("Player/Animator/Judge"));
    animator->SetBool("bThrow", true);
    EXPECT_TRUE(animator->GetBool("bThrow"));
    // The parameter set on the copy must not show up in the prototype, or copies of one template
    // would share their state.
    EXPECT_FALSE(umpire->Prototype()->GetComponent<Animator>()->GetBool("bThrow"));

    auto look = copy->GetComponent<HeadLook>();
    ASSERT_TRUE(look);
    EXPECT_FLOAT_EQ(look->weight, 0.3f);

    auto ball = copy->FindChild("Ball")->GetComponent<ClipAnimation>();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->GetClipCount(), 2);
    EXPECT_EQ(ball->clip->Name(), "flash");
    EXPECT_FALSE(ball->playAutomatically);
    EXPECT_FALSE(ball->IsPlaying());
    Engine::RunFrames(30);
    // At speed 0.5 a quarter of the one second clip takes half a second, which is 30 frames of
    // 1/60.
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-4f);
}

TEST_F(AnimationSystemTest, ObjectDataErrorsNameTheMissingController) {
    // Each name here leads nowhere: the controller and the clip have no text behind them, and the
    // default clip is not in the list.
    AddText("Figure/Broken", R"({"root": {"name": "Broken",
        "components": [{"type": "Animator", "controller": "Player/Animator/None"},
                       {"type": "ClipAnimation", "clips": ["Ball/none"], "clip": "spin"}]}})");
    Ref<Template> broken = ObjectData::RegisterTemplate("Figures/Broken", "Figure/Broken");
    Ref<Object> copy = Instantiate(broken);
    EXPECT_TRUE(LogContains("no animator controller 'Player/Animator/None'"));
    EXPECT_TRUE(LogContains("no animation clip \"Ball/none\""));
    EXPECT_TRUE(LogContains("default clip 'spin' is not among the clips"));
    // A missing controller does not cost the object its Animator; the component is there with no
    // controller set.
    ASSERT_TRUE(copy->GetComponent<Animator>());
    EXPECT_FALSE(copy->GetComponent<Animator>()->runtimeAnimatorController());
}

TEST_F(AnimationSystemTest, AnimatorsRunBeforeClipAnimationsInTheAnimationPhase) {
    auto controller = LoadController("Order", R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 0.05, "function": "FromAnimator"}]}],
        "layers": [{"name": "L", "machine": {"states": [{"name": "A", "clip": "c"}]}}]})");
    AnimationClip clip("c", 1);
    AnimationEvent event;
    // The same time as in the animator's clip, so that both events fall in one frame and only the
    // running order can tell them apart.
    event.time = 0.05f;
    event.functionName = "FromClip";
    clip.AddEvent(event);
    Order::heard.clear();
    // The clip animation is made first; the animator still goes first.
    Ref<Object> figure = Object::Create("Figure");
    figure->AddComponent<Order>();
    auto animation = figure->AddComponent<ClipAnimation>();
    animation->AddClip(Ref<AnimationClip>(&clip), "c");
    animation->Play("c");
    figure->AddComponent<Animator>()->SetController(controller);
    Engine::RunFrames(4);
    // 0.05 seconds is three frames of 1/60, hence the 3. Running a fourth frame also shows that
    // neither event fires again right after.
    EXPECT_EQ(Order::heard, (std::vector<std::string>{"animator@3", "clip@3"}));
}

} // namespace
} // namespace engine

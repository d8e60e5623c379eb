/*
 * Plays keyframe clips on a small panel through the engine's frame loop and checks pose, state
 * time, events and log lines. JSON is read into a clip, a panel with a child is built around it,
 * Play starts the clip's state, and frames then move it on. A frame lasts 1/60 s, so expected
 * values follow from frame counts. Panels hold only references to clips, so the fixture owns the
 * clips for the length of the test.
 */
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr float Frame = 1.0f / 60.0f;

class Listener : public Component {
public:
    // Entries are name@frame in the order the handlers ran, so one comparison covers which events
    // fired, when and in what order.
    std::vector<std::string> heard;
    void Awake() override {
        for (const char* name : {"Mid", "End", "Start"})
            Handle(name, [this, name](const std::string&) { heard.push_back(Format("{0}@{1}", name, Time::FrameCount())); });
    }
};

class ClipAnimationTest : public engine::EngineFixture {
protected:
    // Owns the clips that tests use through raw pointers. Growth of the vector moves the
    // unique_ptrs, not the clips, so earlier pointers stay valid.
    std::vector<std::unique_ptr<AnimationClip>> clips_;

    AnimationClip* MakeClip(const std::string& json) {
        std::string error;
        clips_.push_back(AnimationClip::Read(Json::parse(json), "clip", error));
        EXPECT_TRUE(clips_.back()) << error;
        return clips_.back().get();
    }

    // A panel with a child "Box" and a clip animation holding the clip.
    static Ref<ClipAnimation> MakePanel(AnimationClip* clip, bool playAutomatically = false) {
        Ref<Object> panel = Object::Create("Panel");
        Object::Create("Box")->SetParent(panel, false);
        auto animation = panel->AddComponent<ClipAnimation>();
        animation->playAutomatically = playAutomatically;
        // The clip's own name becomes the key for Play(name) and State(name); the default set next
        // is what Play() without a name uses.
        animation->AddClip(Ref<AnimationClip>(clip), clip->Name());
        animation->clip = Ref<AnimationClip>(clip);
        return animation;
    }
    static Ref<Transform> Box(const Ref<ClipAnimation>& animation) { return animation->gameObject()->FindChild("Box")->transform(); }
};

const char* Rise = R"({"name": "rise", "length": 1,
    "curves": [{"path": "Box", "property": "localPosition.y", "keys": [[0, 0], [1, 2]]}]})";

TEST_F(ClipAnimationTest, CurvesAreSampledLinearlyAtTheStateTime) {
    AnimationClip* clip = MakeClip(Rise);
    auto animation = MakePanel(clip);
    ASSERT_TRUE(animation->Play("rise"));
    // 30 frames are 0.5 s, and the curve rises 2 units in 1 s, so y is 1.
    Engine::RunFrames(30);
    EXPECT_NEAR(Box(animation)->localPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(animation->State("rise")->time, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(animation->State("rise")->length(), 1);

    animation->State("rise")->time = 0.25f;
    animation->Sample();
    EXPECT_NEAR(Box(animation)->localPosition().y, 0.5f, 1e-5f);

    // Keys are held before the first and after the last; two keys at one time make a step.
    ClipCurve step{"", CurveProperty::LocalPositionX, {{0.5f, 1}, {1, 3}, {1, 10}}};
    // Time 0.75 is halfway between the keys (0.5, 1) and (1, 3) and gives 2. At exactly 1 the
    // later of the two keys wins: 10, not 3.
    EXPECT_FLOAT_EQ(step.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(0.75f), 2);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(step.Evaluate(5), 10);
}

// 75 frames are 1.25 s of a 1 s clip. Loop folds that to 0.25 s (y 0.5) and PingPong to 0.75 s (y
// 1.5), while the state time runs on unfolded. Once stops and sets its time to 0 but leaves the
// box at the end pose; ClampForever holds that pose and still counts as playing.
TEST_F(ClipAnimationTest, WrapModesDecideWhatComesAfterTheEnd) {
    struct Case {
        WrapMode mode;
        float at;        // seconds played
        float y;         // the box's height then
        bool playing;
        float time;
    };
    const Case cases[] = {
        {WrapMode::Once, 1.25f, 2, false, 0},
        {WrapMode::Loop, 1.25f, 0.5f, true, 1.25f},
        {WrapMode::PingPong, 1.25f, 1.5f, true, 1.25f},
        {WrapMode::ClampForever, 1.25f, 2, true, 1.25f},
    };
    for (const Case& c : cases) {
        AnimationClip* clip = MakeClip(Rise);
        auto animation = MakePanel(clip);
        animation->State("rise")->wrapMode = c.mode;
        animation->Play("rise");
        Engine::RunFrames(75);
        EXPECT_NEAR(Box(animation)->localPosition().y, c.y, 1e-3f) << EnumName(c.mode);
        EXPECT_EQ(animation->IsPlaying(), c.playing) << EnumName(c.mode);
        EXPECT_NEAR(animation->State("rise")->time, c.time, 1e-4f) << EnumName(c.mode);
        Object::DestroyImmediate(animation->gameObject());
    }
}

// The clip lasts 30 frames. Loop reaches its end and the next start in one frame, so End and Start
// both carry 30. PingPong turns there, fires End once and meets Mid again on the way back at 45.
// ClampForever does not repeat End while it holds.
TEST_F(ClipAnimationTest, EventsFireWhenPlaybackPassesThem) {
    const char* json = R"({"name": "pulse", "length": 0.5,
        "events": [{"time": 0, "function": "Start"}, {"time": 0.25, "function": "Mid"}, {"time": 0.5, "function": "End"}]})";
    struct Case {
        WrapMode mode;
        int frames;
        std::vector<std::string> heard;
    };
    // The frame count starts at 1 in the first frame run below.
    const Case cases[] = {
        {WrapMode::Once, 60, {"Start@1", "Mid@15", "End@30"}},
        {WrapMode::Loop, 45, {"Start@1", "Mid@15", "End@30", "Start@30", "Mid@45"}},
        {WrapMode::PingPong, 75, {"Start@1", "Mid@15", "End@30", "Mid@45", "Start@60", "Mid@75"}},
        {WrapMode::ClampForever, 60, {"Start@1", "Mid@15", "End@30"}},
    };
    for (const Case& c : cases) {
        // A fresh engine sets the frame count back, which the numbers in heard depend on.
        Engine::Shutdown();
        Engine::Start(EngineConfig{});
        AnimationClip* clip = MakeClip(json);
        auto animation = MakePanel(clip);
        auto listener = animation->gameObject()->AddComponent<Listener>();
        animation->State("pulse")->wrapMode = c.mode;
        animation->Play("pulse");
        Engine::RunFrames(c.frames);
        EXPECT_EQ(listener->heard, c.heard) << EnumName(c.mode);
    }
}

// Cycles far beyond what a double counts one by one: an update passes at most a thousand and one
// of them and ends.
TEST_F(ClipAnimationTest, ALoopTooShortToCountStillEndsEachUpdate) {
    // One frame spans about 1.7e28 cycles of this clip. It has a single event, so the number heard
    // is bounded by the cycles walked: at most 1001 in each of 3 frames.
    AnimationClip* clip = MakeClip(R"({"name": "blink", "length": 1e-30, "loop": true, "events": [{"time": 0, "function": "Mid"}]})");
    auto animation = MakePanel(clip);
    auto listener = animation->gameObject()->AddComponent<Listener>();
    animation->Play("blink");
    Engine::RunFrames(3);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_FALSE(listener->heard.empty());
    EXPECT_LE(listener->heard.size(), 3u * 1001u);
    for (WrapMode mode : {WrapMode::Loop, WrapMode::PingPong})
        EXPECT_LE(clip->EventsPassed(1e10, 2e10, true, mode).size(), 1001u) << EnumName(mode);
}

TEST_F(ClipAnimationTest, AnEventAddedOnlyWhenMissingAndOneWithoutReceiver) {
    AnimationClip* clip = MakeClip(R"({"name": "open", "length": 0.2})");
    AnimationEvent event;
    event.time = 0.1f;
    event.functionName = "OnEvent";
    event.intParameter = 3;
    auto has = [&] {
        return std::any_of(clip->Events().begin(), clip->Events().end(), [](const AnimationEvent& e) { return e.intParameter == 3; });
    };
    if (!has()) clip->AddEvent(event);
    if (!has()) clip->AddEvent(event);
    EXPECT_EQ(clip->Events().size(), 1u);

    auto animation = MakePanel(clip);
    animation->Play();
    // Cleared after Play, so the comparison covers just the 12 frames, which play the full 0.2 s
    // and pass the event once.
    Log::Clear();
    Engine::RunFrames(12);
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"animation event 'OnEvent' has no receiver"}));
}

TEST_F(ClipAnimationTest, PlayStopsTheOthersAndStopRewinds) {
    AnimationClip* rise = MakeClip(Rise);
    AnimationClip* spin = MakeClip(R"({"name": "spin", "length": 2, "loop": true,
        "curves": [{"path": "Box", "property": "localEulerAngles.y", "keys": [[0, 0], [2, 90]]},
                   {"path": "Box", "property": "localEulerAngles.x", "keys": [[0, 10], [2, 10]]}]})");
    auto animation = MakePanel(rise);
    animation->AddClip(Ref<AnimationClip>(spin), "spin");
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_TRUE(animation->HasClip("spin"));
    EXPECT_EQ(animation->GetClip("spin"), Ref<AnimationClip>(spin));
    EXPECT_EQ(animation->State("spin")->wrapMode, WrapMode::Loop);

    animation->Play("rise");
    Engine::RunFrames(30);
    animation->Play("spin");
    EXPECT_FALSE(animation->IsPlaying("rise"));
    EXPECT_FLOAT_EQ(animation->State("rise")->time, 0);
    Engine::RunFrames(60);
    // 60 frames are 1 s of the 2 s turn, so y is halfway to 90; the x curve has equal keys and
    // stays at 10.
    Vector3 euler = Box(animation)->localEulerAngles();
    EXPECT_NEAR(euler.x, 10, 1e-2f);
    EXPECT_NEAR(euler.y, 45, 1e-2f);

    // A play from a paused time goes on from there; Rewind keeps playing from the start.
    animation->Rewind("spin");
    EXPECT_FLOAT_EQ(animation->State("spin")->time, 0);
    EXPECT_TRUE(animation->IsPlaying("spin"));
    // No frame runs after the rewind, and neither Rewind nor Stop writes the pose, so the box
    // still shows 45 degrees.
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_NEAR(Box(animation)->localEulerAngles().y, 45, 1e-2f);  // the pose stays

    Log::Clear();
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(LogContains("ClipAnimation 'Panel': no clip 'missing'"));
}

// An empty path means the object holding the animation, so alpha lands on the panel's own group.
// The active curve drops to 0 at 0.5 s, so the box is still shown after 15 frames (0.25 s) and
// hidden after 45 (0.75 s).
TEST_F(ClipAnimationTest, CurvesDriveActiveFlagsAlphaAndColour) {
    AnimationClip* clip = MakeClip(R"({"name": "fade", "length": 1, "curves": [
        {"path": "", "property": "alpha", "keys": [[0, 0], [1, 1]]},
        {"path": "Box", "property": "active", "keys": [[0, 1], [0.5, 1], [0.5, 0]]},
        {"path": "Box", "property": "color.g", "keys": [[0, 1], [1, 0]]}]})");
    auto animation = MakePanel(clip);
    auto group = animation->gameObject()->AddComponent<CanvasGroup>();
    auto image = animation->gameObject()->FindChild("Box")->AddComponent<Image>();
    animation->Play("fade");
    Engine::RunFrames(15);
    EXPECT_NEAR(group->alpha, 0.25f, 1e-4f);
    EXPECT_NEAR(image->color.g, 0.75f, 1e-4f);
    EXPECT_TRUE(animation->gameObject()->FindChild("Box")->ActiveSelf());
    Engine::RunFrames(30);
    EXPECT_FALSE(animation->gameObject()->FindChild("Box")->ActiveSelf());
}

TEST_F(ClipAnimationTest, PlayAutomaticallyPlaysTheDefaultClipWheneverShown) {
    AnimationClip* clip = MakeClip(Rise);
    Ref<Object> panel = Object::Create("Panel");
    // Hidden during setup, so the default clip is in place before the first showing starts it.
    // playAutomatically is left alone here and is on by default.
    panel->SetActive(false);
    auto animation = panel->AddComponent<ClipAnimation>();
    animation->clip = Ref<AnimationClip>(clip);
    EXPECT_FALSE(animation->IsPlaying());
    panel->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("rise"));  // added under its name
    Engine::RunFrames(30);
    // Half a second has played; hiding and showing starts again from 0 instead of going on.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(animation->State("rise")->time, 0);
    EXPECT_TRUE(animation->IsPlaying());
}

} // namespace
} // namespace engine

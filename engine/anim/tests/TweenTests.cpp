/*
 * Runs tweens through engine frames of 1/60 s and checks the values they write, when they end,
 * which callbacks they fire and what they log. The static functions of Tween start a tween and
 * return a handle; the tween steps once a frame, between Update and LateUpdate, and runs on when
 * the handle is dropped. Expected values follow from frame counts: 30 frames of a linear
 * one-second tween are half the way. Getters, setters and callbacks capture test locals by
 * reference, so a tween must not step once those locals are gone.
 */
#include "engine/anim/Tween.h"
#include "engine/core/Failure.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <atomic>
#include <cstddef>
// The sanitizer runtime supplies this function; the declaration matches its C signature. A result
// of 0 means the hooks were not installed.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                          void (*free_hook)(const volatile void*));
#endif

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Calls what it is given once, in the next Update and LateUpdate.
class Hooks : public Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    void Update() override { CallOnce(onUpdate); }
    void LateUpdate() override { CallOnce(onLateUpdate); }

private:
    static void CallOnce(std::function<void()>& fn) {
        // Moved to a local and cleared before the call, so the closure stays alive while it runs
        // and a new function assigned from inside it is not wiped. The explicit null is needed
        // because a moved-from std::function is in an unspecified state.
        std::function<void()> call = std::move(fn);
        fn = nullptr;
        if (call) call();
    }
};

class TweenTest : public EngineFixture {
protected:
    static Ref<RectTransform> MakeRect(const std::string& name) {
        return Ref<RectTransform>::Cast(Object::CreateUI(name)->transform());
    }

    // A float tween writing `value`, linear unless told.
    static Tween FloatTween(float& value, float end, float duration, Ease ease = Ease::Linear) {
        // Both closures hold a reference to value, so it must outlive the tween's last step.
        return Tween::Float([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(ease);
    }

    static int ErrorLines() {
        // Counts errors in the whole log, so tests take the number before an action and compare
        // the difference.
        int n = 0;
        for (const LogEntry& e : Log::Entries()) n += e.level == LogLevel::Error;
        return n;
    }
};

// At 1/4, OutCubic gives 1 - 0.75^3 = 0.578125 and InOutSine (1 - cos 45°) / 2 = 0.1464. OutBack
// passes 1 on the way (1.0877 at 1/2) and comes back, so values above the end are expected there.
TEST_F(TweenTest, EasesHaveTheirValuesAtTheQuarters) {
    struct Case {
        Ease ease;
        float at[5];  // t = 0, 1/4, 1/2, 3/4, 1
    };
    const Case cases[] = {
        {Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
        {Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
        {Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
        {Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},
        {Ease::OutCubic, {0, 0.578125f, 0.875f, 0.984375f, 1}},
        {Ease::OutBack, {0, 0.8174097f, 1.0876975f, 1.0641366f, 1}},
        {Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    };
    for (const Case& c : cases) {
        // The ease alone, then a one-second tween of each ease read every quarter second.
        for (int q = 0; q <= 4; ++q)
            EXPECT_NEAR(Tween::EaseValue(c.ease, static_cast<float>(q) / 4.0f), c.at[q], 1e-6f)
                << EnumName(c.ease) << " at " << q << "/4";
        float value = 0;
        FloatTween(value, 1, 1, c.ease);
        EXPECT_EQ(value, 0.0f) << EnumName(c.ease);
        for (int q = 1; q <= 4; ++q) {
            Engine::RunFrames(15);
            EXPECT_NEAR(value, c.at[q], 1e-5f) << EnumName(c.ease) << " after " << 15 * q << " frames";
        }
        EXPECT_EQ(value, 1.0f) << EnumName(c.ease) << " ends exactly";
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = 0;
    Tween::Float([&] { return value; }, [&](float v) { value = v; }, 1, 1);
    Engine::RunFrames(30);
    // Halfway, OutQuad gives 1 - 0.5^2 = 0.75, where a linear tween would be at 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

// Scaled tweens advance by timeScale / 60 s a frame, so at scale 3 one second takes 20 frames. The
// delay runs on the same clock: 0.5 s at scale 3 is 10 frames, and 10 + 20 gives 30. Unscaled
// tweens take 60 frames at scale 0 and 3 alike.
TEST_F(TweenTest, EndsInTheStepReachingItsDurationAtEachTimeScale) {
    struct Case {
        const char* what;
        float timeScale;
        bool unscaled;
        float delay;
        float afterFirstFrame;  // linear 0 -> 1 over 1 s
        int completesInFrame;   // 0: not within 600 frames
    };
    const Case cases[] = {
        {"scale 1", 1, false, 0, 1.0f / 60, 60},
        {"scale 3", 3, false, 0, 3.0f / 60, 20},
        {"scale 0 stands still", 0, false, 0, 0, 0},
        {"unscaled at scale 0", 0, true, 0, 1.0f / 60, 60},
        {"unscaled at scale 3", 3, true, 0, 1.0f / 60, 60},
        {"a delay of 0.5 s", 1, false, 0.5f, 0, 90},
        {"a delay at scale 3", 3, false, 0.5f, 0, 30},
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        float value = 0;
        int completions = 0;
        int completedIn = 0;
        Tween tween = FloatTween(value, 1, 1).SetUnscaled(c.unscaled).SetDelay(c.delay).OnComplete([&] {
            ++completions;
            completedIn = Time::FrameCount();
        });
        // Number of the frame about to run, so completedIn - first + 1 counts from 1 although the
        // engine's count goes on from case to case.
        const int first = Time::FrameCount() + 1;
        Engine::Frame();
        EXPECT_NEAR(value, c.afterFirstFrame, 1e-6f) << c.what;
        for (int i = 1; i < 600 && tween.IsActive(); ++i) {
            Engine::Frame();
            // Reaching the end and ending belong to the same step, so an active tween must still
            // be below 1.
            if (tween.IsActive()) {
                EXPECT_LT(value, 1.0f) << c.what << " frame " << i + 1;
            }
        }
        if (c.completesInFrame == 0) {
            EXPECT_TRUE(tween.IsActive()) << c.what;
            EXPECT_EQ(completions, 0) << c.what;
            EXPECT_EQ(value, 0.0f) << c.what;
            // Still running, with closures that refer to locals of this loop body, so it has to be
            // killed before the next case.
            tween.Kill();
        } else {
            EXPECT_EQ(completions, 1) << c.what;
            EXPECT_EQ(completedIn - first + 1, c.completesInFrame) << c.what;
            EXPECT_EQ(value, 1.0f) << c.what;
        }
    }
    Time::SetTimeScale(1);
}

// A frame runs Update, then the tween steps, then LateUpdate. A tween made in Update is stepped in
// that frame, one made in LateUpdate has missed the steps, and one made by an OnComplete during
// the steps also waits for the next frame.
TEST_F(TweenTest, ATweenMadeAfterTheTweenPhaseStartsTheNextFrame) {
    float inUpdate = 0, inLateUpdate = 0, inOnComplete = 0, first = 0;
    auto hooks = Object::Create("Hooks")->AddComponent<Hooks>();
    Engine::Frame();  // Start
    hooks->onUpdate = [&] { FloatTween(inUpdate, 1, 1); };
    hooks->onLateUpdate = [&] { FloatTween(inLateUpdate, 1, 1); };
    // Lasts a single frame, so its OnComplete runs in the middle of the next frame's tween steps.
    FloatTween(first, 1, 1.0f / 60).OnComplete([&] { FloatTween(inOnComplete, 1, 1); });
    Engine::Frame();
    EXPECT_FLOAT_EQ(first, 1.0f);
    EXPECT_NEAR(inUpdate, 1.0f / 60, 1e-6f) << "made in Update: stepped in the same frame";
    EXPECT_EQ(inLateUpdate, 0.0f) << "made in LateUpdate";
    EXPECT_EQ(inOnComplete, 0.0f) << "made while the tweens step";
    Engine::Frame();
    EXPECT_NEAR(inUpdate, 2.0f / 60, 1e-6f);
    EXPECT_NEAR(inLateUpdate, 1.0f / 60, 1e-6f);
    EXPECT_NEAR(inOnComplete, 1.0f / 60, 1e-6f);
}

// A play lasts 30 frames. The frame that ends a play shows the end value, not the next start: with
// Restart, frame 30 gives 1 and frame 31 gives 1/30. Yoyo runs every second play backwards, so an
// even number of loops finishes at the start value. A count of -1 never completes, and 0 counts as
// one play.
TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* what;
        int loops;
        LoopType type;
        std::vector<std::pair<int, float>> values;  // after n frames: value (linear, 0.5 s a play)
        int completesAfter;                         // frames; 0: never
    };
    const Case cases[] = {
        {"one play", 1, LoopType::Restart, {{15, 0.5f}, {30, 1}}, 30},
        {"restart twice", 2, LoopType::Restart, {{15, 0.5f}, {30, 1}, {31, 1.0f / 30}, {45, 0.5f}, {60, 1}}, 60},
        {"yoyo twice ends at the start", 2, LoopType::Yoyo, {{15, 0.5f}, {30, 1}, {45, 0.5f}, {60, 0}}, 60},
        {"yoyo three times ends at the end", 3, LoopType::Yoyo, {{30, 1}, {60, 0}, {75, 0.5f}, {90, 1}}, 90},
        {"endless yoyo", -1, LoopType::Yoyo, {{30, 1}, {45, 0.5f}, {60, 0}, {90, 1}, {600, 0}}, 0},
        {"loops 0 plays once", 0, LoopType::Yoyo, {{30, 1}}, 30},
    };
    for (const Case& c : cases) {
        float value = 0;
        int completions = 0;
        int frames = 0;
        int completedAfter = 0;
        Tween tween = FloatTween(value, 1, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
            completedAfter = frames;
        });
        for (const auto& [at, expected] : c.values) {
            while (frames < at) {
                // Raised before the frame runs, so OnComplete reads the number of the frame it is
                // called in.
                ++frames;
                Engine::Frame();
            }
            EXPECT_NEAR(value, expected, 1e-5f) << c.what << " after " << at << " frames";
        }
        Engine::RunFrames(120);
        frames += 120;
        if (c.completesAfter == 0) {
            EXPECT_EQ(completions, 0) << c.what;
            EXPECT_TRUE(tween.IsActive()) << c.what;
            // After 600 + 120 frames the yoyo has made 24 plays and is back at 0, so the 1 checked
            // next comes from Complete.
            tween.Complete();
            EXPECT_EQ(value, 1.0f) << c.what << ": Complete goes to the end";
            EXPECT_EQ(completions, 0) << c.what << ": an endless loop never completes";
        } else {
            EXPECT_EQ(completions, 1) << c.what;
            EXPECT_EQ(completedAfter, c.completesAfter) << c.what;
        }
        EXPECT_FALSE(tween.IsActive()) << c.what;
    }
}

// Tweens belong to the component they were made for, so killing by game object finds none and
// killing by the rect ends only move and scale. With completion, the end values are written and
// the OnComplete calls run in creation order; without it, the values stay halfway and no callback
// runs.
TEST_F(TweenTest, KillEndsEveryTweenOfItsTargetWithOrWithoutCompletion) {
    for (bool complete : {false, true}) {
        auto rect = MakeRect("Panel");
        auto image = rect->gameObject()->AddComponent<Image>();
        auto group = rect->gameObject()->AddComponent<CanvasGroup>();
        std::vector<std::string> completed;
        Tween::AnchoredPosition(rect, {100, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { completed.push_back("move"); });
        Tween::LocalScale(rect, {2, 2, 2}, 1).SetEase(Ease::Linear).OnComplete([&] { completed.push_back("scale"); });
        Tween fade = Tween::CanvasGroupAlpha(group, 0, 1).SetEase(Ease::Linear);
        Tween tint = Tween::GraphicColor(image, Color::red, 1).SetEase(Ease::Linear);
        Engine::RunFrames(30);

        EXPECT_EQ(Tween::Kill(rect->gameObject(), complete), 0) << "the object is not a target";
        EXPECT_EQ(Tween::Kill(rect, complete), 2);
        if (complete) {
            EXPECT_EQ(rect->anchoredPosition(), Vector2(100, 0));
            EXPECT_EQ(rect->localScale(), Vector3(2, 2, 2));
            EXPECT_EQ(completed, (std::vector<std::string>{"move", "scale"}));
        } else {
            EXPECT_EQ(rect->anchoredPosition(), Vector2(50, 0));
            EXPECT_EQ(rect->localScale(), Vector3(1.5f, 1.5f, 1.5f));
            EXPECT_TRUE(completed.empty());
        }
        Engine::RunFrames(10);
        EXPECT_EQ(rect->anchoredPosition(), complete ? Vector2(100, 0) : Vector2(50, 0)) << "killed: not stepped";
        EXPECT_TRUE(fade.IsActive()) << "another target's tween runs on";
        // 30 + 10 frames have run, so the fade from 1 is at 1 - 40/60; killing the rect's tweens
        // did not hold it up.
        EXPECT_NEAR(group->alpha, 1.0f - 40.0f / 60, 1e-5f);
        EXPECT_EQ(Tween::Kill(group, complete), 1);
        EXPECT_EQ(group->alpha, complete ? 0.0f : group->alpha);
        tint.Kill(complete);
        EXPECT_FALSE(tint.IsActive());
        EXPECT_EQ(image->color == Color::red, complete);
        EXPECT_EQ(Tween::Kill(rect, complete), 0) << "nothing left to end";
        Object::DestroyImmediate(rect->gameObject());
    }
}

// From 350 to 10 degrees the short way is 20 degrees through 0, or 5 per 15 frames: 355, 0, 5. The
// long way would pass 180, which widest would show.
TEST_F(TweenTest, RotationTakesTheShortWayFromTheCurrentRotation) {
    auto t = Object::Create("Wheel")->transform();
    // The rotation is still 0 here. Were the start read now, frame 15 would be at 2.5 degrees
    // instead of 355.
    Tween::LocalRotation(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    // The start is read when the tween starts, not when it is made.
    t->SetLocalRotation(Quaternion::Euler(0, 0, 350));
    const std::pair<int, float> checks[] = {{15, 355}, {30, 0}, {45, 5}};
    int frames = 0;
    float widest = 0;
    for (const auto& [at, z] : checks) {
        while (frames < at) {
            Engine::Frame();
            ++frames;
            widest = std::max(widest, Quaternion::Angle(t->localRotation(), Quaternion::identity));
        }
        EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 0, z)), 0.01f) << "frame " << at;
    }
    Engine::RunFrames(15);
    EXPECT_LE(widest, 10.01f) << "never farther than 10 degrees from 0";
    EXPECT_TRUE(Quaternion::ExactlyEqual(t->localRotation(), Quaternion::Euler(0, 0, 10).Normalized())) << "exactly the end";
}

// Halfway to (5, 7) is (2.5, 3.5), which snaps to (2, 4); (0.5, -0.5) gives (0, 0). The last value
// is snapped as well, so a tween to (4.5, 5.5) stops at (4, 6) and reaches its real end only
// without snapping.
TEST_F(TweenTest, SnappingRoundsHalfToEven) {
    struct Case {
        Vector2 end;
        bool snapping;
        Vector2 half;  // after 30 of 60 frames, linear from (0, 0)
        Vector2 last;
    };
    const Case cases[] = {
        {{5, 7}, true, {2, 4}, {5, 7}},
        {{-5, -3}, true, {-2, -2}, {-5, -3}},
        {{1, -1}, true, {0, 0}, {1, -1}},
        {{4.5f, 5.5f}, true, {2, 3}, {4, 6}},
        {{4.5f, 5.5f}, false, {2.25f, 2.75f}, {4.5f, 5.5f}},
    };
    for (const Case& c : cases) {
        auto rect = MakeRect("Label");
        rect->SetAnchoredPosition({0, 0});
        Tween::AnchoredPosition(rect, c.end, 1, c.snapping).SetEase(Ease::Linear);
        Engine::RunFrames(30);
        EXPECT_EQ(rect->anchoredPosition(), c.half) << c.end.ToString() << " snapping " << c.snapping;
        Engine::RunFrames(30);
        EXPECT_EQ(rect->anchoredPosition(), c.last) << c.end.ToString() << " snapping " << c.snapping;
        Object::DestroyImmediate(rect->gameObject());
    }
}

// The cases share one object and run in order, each starting from what the earlier ones left, so
// moving one can change the expected halves. World position starts at (110, 20, 30), the parent's
// x of 100 plus the local position just reached, and is at (205, 10, 15) halfway to (300, 0, 0).
// That leaves the anchored x at 200, and halfway from there to -40 is 80. Graphic alpha starts
// from the 0 of the colour case and keeps its red, green and blue.
TEST_F(TweenTest, EachKindWritesItsValue) {
    auto parent = Object::CreateUI("Parent");
    parent->transform()->SetLocalPosition({100, 0, 0});
    auto object = Object::CreateUI("Thing");
    object->SetParent(parent, false);
    auto rect = Ref<RectTransform>::Cast(object->transform());
    auto image = object->AddComponent<Image>();
    auto group = object->AddComponent<CanvasGroup>();
    float number = 10;
    using Read = std::function<std::vector<float>()>;
    struct Case {
        const char* kind;
        std::function<Tween()> make;
        Read read;
        std::vector<float> half, end;
    };
    auto v3 = [](Vector3 v) { return std::vector<float>{v.x, v.y, v.z}; };
    auto v2 = [](Vector2 v) { return std::vector<float>{v.x, v.y}; };
    const Case cases[] = {
        {"local scale", [&] { return Tween::LocalScale(rect, {3, 1, 2}, 1); }, [&] { return v3(rect->localScale()); },
         {2, 1, 1.5f}, {3, 1, 2}},
        {"local position", [&] { return Tween::LocalPosition(rect, {10, 20, 30}, 1); },
         [&] { return v3(rect->localPosition()); }, {5, 10, 15}, {10, 20, 30}},
        {"world position", [&] { return Tween::WorldPosition(rect, {300, 0, 0}, 1); },
         [&] { return v3(rect->position()); }, {205, 10, 15}, {300, 0, 0}},
        {"anchored position", [&] { return Tween::AnchoredPosition(rect, {-40, 0}, 1); },
         [&] { return v2(rect->anchoredPosition()); }, {80, 0}, {-40, 0}},
        {"local rotation", [&] { return Tween::LocalRotation(rect, {0, 90, 0}, 1); },
         [&] { return v3(rect->localEulerAngles()); }, {0, 45, 0}, {0, 90, 0}},
        {"graphic colour", [&] { return Tween::GraphicColor(image, Color(0, 0.5f, 1, 0), 1); },
         [&] { return std::vector<float>{image->color.r, image->color.g, image->color.b, image->color.a}; },
         {0.5f, 0.75f, 1, 0.5f}, {0, 0.5f, 1, 0}},
        {"graphic alpha", [&] { return Tween::GraphicAlpha(image, 1, 1); },
         [&] { return std::vector<float>{image->color.r, image->color.g, image->color.b, image->color.a}; },
         {0, 0.5f, 1, 0.5f}, {0, 0.5f, 1, 1}},
        {"size delta", [&] { return Tween::SizeDelta(rect, {300, 50}, 1); }, [&] { return v2(rect->sizeDelta()); },
         {200, 75}, {300, 50}},
        {"canvas group alpha", [&] { return Tween::CanvasGroupAlpha(group, 0, 1); },
         [&] { return std::vector<float>{group->alpha}; }, {0.5f}, {0}},
        {"float", [&] { return Tween::Float([&] { return number; }, [&](float v) { number = v; }, 20, 1); },
         [&] { return std::vector<float>{number}; }, {15}, {20}},
    };
    for (const Case& c : cases) {
        c.make().SetEase(Ease::Linear);
        Engine::RunFrames(30);
        std::vector<float> half = c.read();
        // A size mismatch stops the test here, before the loop indexes c.half.
        ASSERT_EQ(half.size(), c.half.size()) << c.kind;
        for (size_t i = 0; i < half.size(); ++i) EXPECT_NEAR(half[i], c.half[i], 1e-3f) << c.kind << " [" << i << "]";
        Engine::RunFrames(30);
        std::vector<float> end = c.read();
        for (size_t i = 0; i < end.size(); ++i) EXPECT_NEAR(end[i], c.end[i], 1e-4f) << c.kind << " [" << i << "]";
    }
}

// 30 + 6 frames give 0.6, as the ten paused ones do not count, and 12 back give 0.4. Running back
// reaches the start after 24 more frames; there the tween pauses but stays active and fires no
// OnComplete, so it can be played forward again. Rewind writes the start value at once and pauses,
// so PlayForward is needed to go on.
TEST_F(TweenTest, ControlsPauseReverseRewindAndComplete) {
    float value = 0;
    int completions = 0;
    Tween tween = FloatTween(value, 1, 1).OnComplete([&] { ++completions; });
    Engine::RunFrames(30);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Engine::RunFrames(10);
    EXPECT_NEAR(value, 0.5f, 1e-5f) << "paused";
    tween.PlayForward();
    Engine::RunFrames(6);
    EXPECT_NEAR(value, 0.6f, 1e-5f) << "resumed where it stood";
    tween.PlayBackwards();
    Engine::RunFrames(12);
    EXPECT_NEAR(value, 0.4f, 1e-5f) << "running back";
    Engine::RunFrames(60);
    EXPECT_EQ(value, 0.0f) << "back at the start";
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying()) << "paused at the start";
    EXPECT_EQ(completions, 0);
    tween.PlayForward();
    Engine::RunFrames(45);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    tween.Rewind();
    EXPECT_EQ(value, 0.0f) << "rewound";
    Engine::RunFrames(5);
    EXPECT_EQ(value, 0.0f) << "and paused";
    tween.PlayForward();
    Engine::RunFrames(15);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    // A handle that has ended ignores every call.
    tween.PlayForward();
    tween.Complete();
    tween.Rewind();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(Tween().IsActive());
}

// From() without a value swaps the ends: the target jumps to the given end and runs to the value
// it had. From(x) starts at x and keeps the end, so the rotation from 30 to 90 is at 60 after 30
// frames.
TEST_F(TweenTest, FromStartsAtTheGivenValue) {
    auto rect = MakeRect("Card");
    rect->SetLocalScale({1, 1, 1});
    Tween::LocalScale(rect, {0, 0, 0}, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(rect->localScale(), Vector3(0, 0, 0)) << "From() writes the end value at once";
    Engine::RunFrames(30);
    EXPECT_EQ(rect->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    Engine::RunFrames(30);
    EXPECT_EQ(rect->localScale(), Vector3(1, 1, 1)) << "and runs to the value it had";

    auto image = rect->gameObject()->AddComponent<Image>();
    Tween::GraphicAlpha(image, 1, 1).SetEase(Ease::Linear).From(0.0f);
    EXPECT_EQ(image->color.a, 0.0f);
    Engine::RunFrames(15);
    EXPECT_NEAR(image->color.a, 0.25f, 1e-5f);

    Tween::LocalRotation(rect, {0, 0, 90}, 1).SetEase(Ease::Linear).From(Vector3(0, 0, 30));
    EXPECT_LT(Quaternion::Angle(rect->localRotation(), Quaternion::Euler(0, 0, 30)), 0.01f);
    Engine::RunFrames(30);
    EXPECT_LT(Quaternion::Angle(rect->localRotation(), Quaternion::Euler(0, 0, 60)), 0.01f);

    const int errors = ErrorLines();
    // Size delta has two components, so a three-component start is logged as an error and not
    // written.
    Tween::SizeDelta(rect, {10, 10}, 1).From(Vector3(1, 2, 3));
    EXPECT_EQ(ErrorLines(), errors + 1) << "a From value of the wrong dimension is refused";
    EXPECT_EQ(rect->sizeDelta(), Vector2(100, 100));
}

// A tween that loses its target is dropped without OnComplete, an error line or a counted failure.
// Making one for a null target gives back an inactive handle.
TEST_F(TweenTest, ATweenOfADestroyedTargetEndsSilently) {
    auto rect = MakeRect("Gone");
    int completions = 0;
    Tween tween = Tween::AnchoredPosition(rect, {10, 10}, 1).OnComplete([&] { ++completions; });
    Engine::RunFrames(5);
    Object::Destroy(rect->gameObject());
    const int errors = ErrorLines();
    Engine::RunFrames(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(ErrorLines(), errors);
    EXPECT_EQ(FailureCount(), 0);
    EXPECT_FALSE(Tween::AnchoredPosition(Ref<RectTransform>(), {1, 1}, 1).IsActive()) << "no target: no tween";
}

// A duration of 0 is valid and logs nothing. Negative, NaN and infinite ones log one error when
// the tween is made and then act like 0. The end value is still not written at once: it comes with
// the next frame, together with OnComplete.
TEST_F(TweenTest, DurationsOfZeroOrBelowEndInTheFirstStep) {
    struct Case {
        float duration;
        int errorLines;
    };
    const Case cases[] = {{0, 0}, {-1, 1}, {kNaN, 1}, {std::numeric_limits<float>::infinity(), 1}};
    for (const Case& c : cases) {
        float value = 0;
        int completions = 0;
        const int errors = ErrorLines();
        FloatTween(value, 5, c.duration).OnComplete([&] { ++completions; });
        EXPECT_EQ(ErrorLines(), errors + c.errorLines) << c.duration;
        EXPECT_EQ(value, 0.0f) << c.duration;
        Engine::Frame();
        EXPECT_EQ(value, 5.0f) << c.duration;
        EXPECT_EQ(completions, 1) << c.duration;
        EXPECT_EQ(Tween::ActiveCount(), 0) << c.duration;
    }
}

// A bad end value is reported once, when the tween is made. The tween still runs its full second
// and completes, but writes nothing, not even the finite y of 5, so code that relies on OnComplete
// goes on.
TEST_F(TweenTest, ANonNumberEndValueLeavesTheTargetAndStillCompletes) {
    auto rect = MakeRect("Label");
    rect->SetAnchoredPosition({3, 4});
    auto t = Object::Create("Wheel")->transform();
    t->SetLocalEulerAngles({0, 0, 20});
    int completions = 0;
    const int errors = ErrorLines();
    Tween::AnchoredPosition(rect, {kNaN, 5}, 1, true).OnComplete([&] { ++completions; });
    Tween::LocalRotation(t, {0, kNaN, 0}, 1).OnComplete([&] { ++completions; });
    EXPECT_EQ(ErrorLines(), errors + 2);
    for (int i = 0; i < 60; ++i) {
        Engine::Frame();
        ASSERT_EQ(rect->anchoredPosition(), Vector2(3, 4)) << "frame " << i + 1;
        ASSERT_LT(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 0, 20)), 0.01f) << "frame " << i + 1;
    }
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(ErrorLines(), errors + 2) << "no line per step";
}

// The throwing setter fails in frame 1 and ends its tween. In frame 30 the OnComplete of a throws,
// yet b, stepped after it, completes in the same frame and c runs on to its end. Each exception
// adds one to FailureCount, and an ended tween is not tried again, so the count stays at 2.
TEST_F(TweenTest, AFailingStepOrOnCompleteEndsOnlyItsTween) {
    float a = 0, b = 0, c = 0;
    int completedB = 0;
    std::vector<std::string> order;
    FloatTween(a, 1, 0.5f).OnComplete([&] {
        order.push_back("a");
        throw std::runtime_error("onComplete failed");
    });
    Tween throwing = Tween::Float([] { return 0.0f; }, [](float) { throw std::runtime_error("setter failed"); }, 1, 1);
    FloatTween(b, 1, 0.5f).OnComplete([&] {
        order.push_back("b");
        ++completedB;
    });
    FloatTween(c, 1, 1);
    Engine::Frame();
    EXPECT_EQ(FailureCount(), 1) << "the throwing setter";
    EXPECT_FALSE(throwing.IsActive()) << "a step that throws ends its tween";
    Engine::RunFrames(29);
    EXPECT_EQ(FailureCount(), 2) << "the throwing onComplete, once";
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"})) << "in creation order, past the failure";
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completedB, 1);
    EXPECT_NEAR(c, 0.5f, 1e-5f);
    Engine::RunFrames(30);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(FailureCount(), 2);
}

// Tweens step in creation order: earlier, own, later. When own completes in frame 30, earlier has
// already stepped; the completing kill takes it to 60 and calls its OnComplete inside own's. The
// tween of later has not stepped yet and stays at 29 of 60. own has ended before its callback
// runs, so killing it there finds nothing.
TEST_F(TweenTest, AnOnCompleteMayKillItsOwnAndOtherTweens) {
    auto earlier = MakeRect("Earlier");
    auto own = MakeRect("Own");
    auto later = MakeRect("Later");
    std::vector<std::string> completed;
    Tween::AnchoredPosition(earlier, {60, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { completed.push_back("earlier"); });
    Tween::AnchoredPosition(own, {60, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        completed.push_back("own");
        EXPECT_EQ(Tween::Kill(own), 0) << "already ended";
        EXPECT_EQ(Tween::Kill(later), 1);
        EXPECT_EQ(Tween::Kill(earlier, true), 1);
        EXPECT_EQ(Tween::Kill(own, true), 0);
    });
    Tween laterTween = Tween::AnchoredPosition(later, {60, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
        completed.push_back("later");
    });
    Engine::RunFrames(30);
    EXPECT_EQ(completed, (std::vector<std::string>{"own", "earlier"}));
    EXPECT_EQ(earlier->anchoredPosition(), Vector2(60, 0)) << "completed by the kill";
    EXPECT_EQ(own->anchoredPosition(), Vector2(60, 0));
    EXPECT_EQ(later->anchoredPosition(), Vector2(29, 0)) << "killed before its step in that frame";
    EXPECT_FALSE(laterTween.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_EQ(FailureCount(), 0);
    Engine::RunFrames(30);
    EXPECT_EQ(completed.size(), 2u);
}

// The tenth write kills the tween from inside its own setter. With completion the end value
// arrives in a nested call, the eleventh, where writes no longer equals 10, so the kill is not
// repeated. Without it the value stays at 10/60.
TEST_F(TweenTest, ASetterMayEndItsOwnTweenDuringItsStep) {
    for (bool complete : {false, true}) {
        auto owner = Object::Create("Owner")->AddComponent<Hooks>();
        int writes = 0, completions = 0;
        float last = 0;
        Tween tween = Tween::Float(
                          [] { return 0.0f; },
                          [&](float v) {
                              ++writes;
                              // Stored before the kill: a completing kill calls this setter again
                              // with 1, and storing v afterwards would overwrite that with the
                              // older value.
                              last = v;
                              if (writes == 10) Tween::Kill(owner, complete);
                          },
                          1, 1, owner)
                          .SetEase(Ease::Linear)
                          .OnComplete([&] { ++completions; });
        Engine::RunFrames(20);
        EXPECT_FALSE(tween.IsActive()) << complete;
        EXPECT_EQ(writes, complete ? 11 : 10) << complete << ": the end value once, no recursion";
        EXPECT_EQ(last, complete ? 1.0f : 10.0f / 60) << complete;
        EXPECT_EQ(completions, complete ? 1 : 0) << complete;
        EXPECT_EQ(FailureCount(), 0);
        Object::DestroyImmediate(owner->gameObject());
    }
}

// The second tween takes the slot of the ended first one. The old handle must go on reporting an
// ended tween, and a kill through it must not touch the new one.
TEST_F(TweenTest, EndedSlotsAreReusedWithoutWakingOldHandles) {
    float value = 0;
    Tween first = FloatTween(value, 1, 1.0f / 60);
    Engine::Frame();
    EXPECT_FALSE(first.IsActive());
    Tween second = FloatTween(value, 2, 1);
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(first.IsActive()) << "the old handle does not see the new tween in its slot";
    first.Kill();
    EXPECT_TRUE(second.IsActive());
}

#if defined(__SANITIZE_ADDRESS__)
// The malloc hook sees allocations of the whole process, from any thread, so counting is switched
// on just around the measured steps and both variables are atomic. Relaxed order is enough for a
// plain count.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
// Runs as part of an allocation and so must not allocate itself; it touches only the two atomics.
void CountMalloc(const volatile void*, size_t) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}
void IgnoreFree(const volatile void*) {}
#endif

TEST_F(TweenTest, StepsAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
    // Static, so repeating the test in one process does not install the hooks again.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountMalloc, IgnoreFree) != 0;
    ASSERT_TRUE(installed);
    // Sized once and not grown, since the setters below keep references to its elements.
    std::vector<float> values(250, 0.0f);
    for (int i = 0; i < 250; ++i) {
        auto rect = MakeRect("R" + std::to_string(i));
        auto image = rect->gameObject()->AddComponent<Image>();
        // Four tweens for each of 250 rects make the 1000 checked at the end. Three kinds loop
        // endlessly and the colour tween lasts 4 * 3 s, so none ends during the measurement.
        Tween::AnchoredPosition(rect, {100, 50}, 2, true).SetLoops(-1, LoopType::Yoyo);
        Tween::LocalScale(rect, {2, 2, 1}, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
        Tween::GraphicColor(image, Color::red, 3).SetLoops(4);
        float& v = values[static_cast<size_t>(i)];
        Tween::Float([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.5f).SetLoops(-1);
    }
    // Two frames first, so that what a tween does once at its start, such as reading its start
    // value, is not counted.
    Engine::RunFrames(2);
    g_allocations = 0;
    g_counting = true;
    // Steps are called directly, because a whole engine frame could add allocations of other
    // systems.
    for (int i = 0; i < 30; ++i) Tween::UpdateAll();
    // Off before the checks, so that allocations made by them are not counted.
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(Tween::ActiveCount(), 1000);
#else
    GTEST_SKIP() << "counts allocations through the address sanitizer's hooks";
#endif
}

} // namespace
} // namespace engine

/*
 * Steps the engine frame by frame and checks the order of the phases, the number of fixed steps,
 * the clocks and the ways a run ends. Probe components and a routine report through Note into one
 * shared list, which the fixture points at its own vector for the length of a test. Frames last
 * 1/60 s and fixed steps 0.02 s, which gives the expected counts, unless a test installs a
 * ListClock to supply the deltas. Backends and clocks are locals of the tests, so each must be
 * unregistered before the engine could use it again.
 */
#include "engine/core/Backends.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/Gui.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Null outside a running LoopTest; Note then drops what it is given.
std::vector<std::string>* g_events = nullptr;

void Note(const std::string& e) {
    if (g_events) g_events->push_back(e);
}

// Records which phases ran, in order.
class PhaseProbe : public Cloneable<PhaseProbe> {
public:
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // With zero delay the call still waits for Update to return, but runs in the same frame,
        // ahead of the routine.
        Invoke(Ref<Component>(this), "call", 0, [] { Note("Invoke"); });
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGui() override { Note("OnGui"); }
};

// Never returns: each lap spans one frame, resuming once after Update and once after OnGui.
Routine PhaseRoutine() {
    for (;;) {
        co_await NextFrame();
        Note("Routine");
        co_await EndOfFrame();
        Note("EndOfFrame");
    }
}

class LoopTest : public EngineFixture {
protected:
    std::vector<std::string> events;
    void SetUp() override {
        EngineFixture::SetUp();
        g_events = &events;
    }
    void TearDown() override {
        // Cleared before the base tears down, so notes from dying probes are dropped and no
        // pointer to the vector outlives the fixture.
        g_events = nullptr;
        EngineFixture::TearDown();
    }
};

} // namespace

TEST_F(LoopTest, PhasesRunInFrameOrder) {
    auto probe = Object::Create("probe")->AddComponent<PhaseProbe>();
    StartRoutine(probe, PhaseRoutine());
    Engine::Frame();  // Start happens here; fixed steps begin in frame 2 at scale 1
    // Drops what frame 1 noted, so the list compared below holds frame 2 alone.
    events.clear();
    // Frame 2 runs one fixed step.
    Engine::Frame();
    std::vector<std::string> expected = {"FixedUpdate", "Update", "Invoke", "Routine", "LateUpdate", "OnGui", "EndOfFrame"};
    EXPECT_EQ(events, expected);
}

TEST_F(LoopTest, TheRenderBackendDrawsBeforeTheGuiPassAndItsLabelsAfterIt) {
    struct LabelProbe : Cloneable<LabelProbe> {
        void OnGui() override {
            Note("OnGui");
            Gui::Label(Rect(0, 0, 100, 20), "60 FPS");
        }
    };
    struct Backend : RenderBackend {
        // The label count dates each call: 0 means OnGui has not yet run this frame, 1 that it
        // has. The second frame starts at 0 again, so labels do not pile up.
        void RenderFrame() override { Note("RenderFrame " + std::to_string(Gui::Labels().size())); }
        void RenderGui() override { Note("RenderGui " + std::to_string(Gui::Labels().size())); }
    } backend;
    Object::Create("gui")->AddComponent<LabelProbe>();
    Backends::SetRender(&backend);
    Engine::RunFrames(2);
    // The backend is a local, so it is unregistered before it goes out of scope.
    Backends::SetRender(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"RenderFrame 0", "OnGui", "RenderGui 1", "RenderFrame 0", "OnGui",
                                                "RenderGui 1"}));
}

// A frame adds scale / 60 s, and each whole 0.02 s is one step. At scale 1 that is 5/6 of a step
// per frame: the sums 0.83, 1.67, 2.5 give 0, 1, 1. At scale 3 it is 2.5 steps, hence 2 and 3 in
// turn.
TEST_F(LoopTest, FixedStepsPerFrameFollowTimeScale) {
    struct Case {
        float scale;
        std::vector<int> stepsPerFrame;  // frames 1..6
    };
    const Case cases[] = {
        {1.0f, {0, 1, 1, 1, 1, 1}},
        {0.0f, {0, 0, 0, 0, 0, 0}},
        {3.0f, {2, 3, 2, 3, 2, 3}},
    };
    for (const Case& c : cases) {
        // A fresh start drops the part step left by the previous case; the scale is set after it.
        Engine::Start(EngineConfig{});
        Time::SetTimeScale(c.scale);
        std::vector<int> steps;
        for (int i = 0; i < 6; ++i) {
            Engine::Frame();
            steps.push_back(Engine::FixedStepsLastFrame());
        }
        EXPECT_EQ(steps, c.stepsPerFrame) << "time scale " << c.scale;
    }
}

// 600 frames of 5/6 step make exactly 500, so rounding that drifted over a long run would show as
// a step too many or too few.
TEST_F(LoopTest, SixFramesGiveFiveStepsAtScaleOneEverySixFrames) {
    int total = 0;
    for (int i = 0; i < 600; ++i) {
        Engine::Frame();
        total += Engine::FixedStepsLastFrame();
    }
    EXPECT_EQ(total, 500);
}

// After any number of frames, a reset step phase steps as the engine's first frames do.
TEST_F(LoopTest, ResetStepPhaseStepsAsTheFirstFramesDo) {
    // At scale 1 the pattern repeats every six frames, so 0 to 5 covers each point of the cycle.
    for (int before = 0; before < 6; ++before) {
        Engine::Start(EngineConfig{});
        Engine::RunFrames(before);
        Engine::ResetStepPhase();
        std::vector<int> steps;
        for (int i = 0; i < 6; ++i) {
            Engine::Frame();
            steps.push_back(Engine::FixedStepsLastFrame());
        }
        EXPECT_EQ(steps, (std::vector<int>{0, 1, 1, 1, 1, 1})) << before << " frames before";
    }
}

TEST_F(LoopTest, ClocksInsideAndOutsideFixedSteps) {
    struct ClockProbe : Cloneable<ClockProbe> {
        // No clock gives -1 here, so the checks fail if FixedUpdate never ran.
        float fixedDelta = -1, fixedGameTime = -1;
        void FixedUpdate() override {
            fixedDelta = Time::DeltaTime();
            fixedGameTime = Time::GameTime();
        }
    };
    auto probe = Object::Create("clock")->AddComponent<ClockProbe>();
    Time::SetTimeScale(2.0f);
    Engine::RunFrames(3);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 2.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(probe->fixedGameTime, Time::FixedTime());
    EXPECT_NEAR(Time::GameTime(), 3 * 2.0 / 60.0, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 3 / 60.0, 1e-6);

    // A negative scale is refused: the old value 2 stays and an error is logged.
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);
    EXPECT_TRUE(LogContains("time scale must not be negative"));
}

TEST_F(LoopTest, FrameDeltaIsCappedAtMaximum) {
    Time::SetTimeScale(100.0f);
    // Uncapped, the delta would be 100 / 60, about 1.67 s.
    Engine::Frame();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
}

TEST_F(LoopTest, RunUntilStopsWhenPredicateHolds) {
    EXPECT_TRUE(Engine::RunUntil([] { return Time::FrameCount() == 5; }, 10));
    EXPECT_EQ(Time::FrameCount(), 5);
    // The second argument limits the frames: all 3 run, from 5 to 8, and the result is false.
    EXPECT_FALSE(Engine::RunUntil([] { return false; }, 3));
    EXPECT_EQ(Time::FrameCount(), 8);
}

TEST_F(LoopTest, QuitEndsTheRunAtEndOfFrame) {
    struct QuitProbe : Cloneable<QuitProbe> {
        void OnApplicationQuit() override { Note("quit"); }
        void OnDestroy() override { Note("destroy"); }
    };
    Object::Create("q")->AddComponent<QuitProbe>();
    Engine::Frame();
    // The request only takes effect at the end of the next frame, quit messages before
    // destruction; later Frame calls do nothing.
    Engine::RequestQuit();
    Engine::Frame();
    EXPECT_TRUE(Engine::Finished());
    EXPECT_EQ(events, (std::vector<std::string>{"quit", "destroy"}));
    int frame = Time::FrameCount();
    Engine::Frame();
    EXPECT_EQ(Time::FrameCount(), frame);
}

namespace {

// Frame deltas from a list, the last repeated; counts the frames it began.
class ListClock : public ClockSource {
public:
    explicit ListClock(std::vector<double> deltas) : deltas_(std::move(deltas)) {}
    double FrameDelta(double) override {
        // The index stops at the last entry, so the list must hold at least one delta.
        const double d = deltas_[std::min(frames_, deltas_.size() - 1)];
        ++frames_;
        return d;
    }
    size_t frames() const { return frames_; }

private:
    std::vector<double> deltas_;
    size_t frames_ = 0;
};

// Removes the clock before the base teardown, since a test may end with its local clock still
// registered.
class RunForTest : public LoopTest {
protected:
    void TearDown() override {
        Backends::SetClock(nullptr);
        LoopTest::TearDown();
    }
};

} // namespace

TEST_F(RunForTest, HeadlessItRunsTheSecondsInFrameLengthsRounded) {
    // Frames are seconds * 60, rounded: 0.74 gives 44.4, so 44; 0.008 gives 0.48, so none; 0.009
    // gives 0.54, so 1.
    const struct {
        double seconds;
        int frames;
    } cases[] = {{0.5, 30}, {1.0, 60}, {0.74, 44}, {0.008, 0}, {0.009, 1}, {0, 0}, {-3, 0}};
    for (const auto& c : cases) {
        const int before = Time::FrameCount();
        Time::SetTimeScale(c.frames % 2 ? 2.0f : 1.0f);  // the scale changes nothing
        Engine::RunFor(c.seconds);
        EXPECT_EQ(Time::FrameCount() - before, c.frames) << c.seconds;
    }
}

TEST_F(RunForTest, WithAClockSourceItRunsForTheUnscaledTimeItsDeltasMake) {
    // The uneven deltas sum to 0.1, 0.3, 0.35, 0.65, 0.75, 0.85, so six frames. At 0.34 s, three
    // frames leave 0.04, under half a frame; at 0.36 they leave 0.06, so a fourth runs. The 2 s
    // stall counts as 1/3 s.
    const struct {
        const char* name;
        std::vector<double> deltas;
        float scale;
        double seconds;
        size_t frames;
    } cases[] = {
        {"frames twice the frame length", {1 / 30.0}, 1, 1.0, 30},
        {"at time scale 3, unscaled time", {1 / 30.0}, 3, 1.0, 30},
        {"uneven frames", {0.1, 0.2, 0.05, 0.3, 0.1}, 1, 0.85, 6},
        {"to the nearest frame: short of half a frame", {0.1}, 1, 0.34, 3},
        {"to the nearest frame: past half a frame", {0.1}, 1, 0.36, 4},
        {"a stall counts up to the cap", {2.0}, 1, 1.0, 3},
        {"less than half a frame length", {0.1}, 1, 0.005, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Start(EngineConfig{});
        ListClock clock(c.deltas);
        Backends::SetClock(&clock);
        Time::SetTimeScale(c.scale);
        const double start = Time::UnscaledTime();
        Engine::RunFor(c.seconds);
        EXPECT_EQ(clock.frames(), c.frames);
        // Stopping at the nearest frame misses by at most half a frame, measured on the longest
        // delta after the cap.
        const double longest = std::min(*std::max_element(c.deltas.begin(), c.deltas.end()), 1 / 3.0);
        EXPECT_NEAR(Time::UnscaledTime() - start, c.seconds, longest * 0.5 + 1e-6);
        Backends::SetClock(nullptr);
    }
}

TEST_F(RunForTest, NoTimeToRunForOrAClockStandingStillEndsTheRunWithAnError) {
    const double none[] = {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (double seconds : none) {
        const int before = Time::FrameCount();
        Engine::RunFor(seconds);
        EXPECT_EQ(Time::FrameCount(), before) << seconds;
    }
    EXPECT_TRUE(LogContains("is no time to run for"));

    // Zero deltas never bring the end nearer, so the run gives up after 600 frames.
    ListClock still({0.0});
    Backends::SetClock(&still);
    Engine::RunFor(1.0);
    EXPECT_EQ(still.frames(), 600u);
    EXPECT_TRUE(LogContains("the clock stood still for 600 frames; the run ends 1 s short"));

    // A quit mid-run ends it at once.
    ListClock steady({0.05});
    Backends::SetClock(&steady);
    // Requested beforehand, the quit lands at the end of the first frame; the full second would
    // take 20.
    Engine::RequestQuit();
    Engine::RunFor(1.0);
    EXPECT_EQ(steady.frames(), 1u);
}

/*
 * Pins the frame in which routines, timed waits, delayed calls and main-thread posts run. Routines
 * are coroutines tied to an owner component; they run up to their first wait inside StartRoutine
 * and are resumed by later frames. Delayed calls also belong to an owner but have different
 * lifetime rules. The tests record frame numbers or log strings and compare them with values
 * worked out from a frame length of 1/60 s. Both game time, which follows the time scale, and real
 * time are covered.
 */
#include "engine/core/Engine.h"
#include "engine/core/Exception.h"
#include "engine/core/Failure.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Adds nothing of its own; it is there because routines and delayed calls need a component as
// owner.
class Owner : public Cloneable<Owner> {};

class SchedulingTest : public EngineFixture {
protected:
    Ref<Owner> owner;
    std::vector<std::string> log;
    void SetUp() override {
        EngineFixture::SetUp();
        owner = Object::Create("owner")->AddComponent<Owner>();
    }
};

// Counts before it waits, so the count is one as soon as it starts and one more after each frame.
// The coroutine keeps the reference and not a copy, so the counter must outlive the routine.
Routine Counter(int& count) {
    for (;;) {
        ++count;
        co_await NextFrame();
    }
}

Routine WaitSeconds(double s, bool& done) {
    co_await Seconds(s);
    done = true;
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await NextFrame();
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer end");
}

// Throws after a wait, so the exception arises inside a frame and not in the StartRoutine call.
Routine Thrower() {
    co_await NextFrame();
    throw InvalidOperationException("routine failed");
}

// Logs, waits a frame, runs n one-call steps each followed by a frame wait, logs, waits once more.
Routine Loader(int n, int& doneFrame) {
    co_await NextFrame();
    for (int i = 0; i < n; ++i) co_await NextFrame();
    co_await NextFrame();
    doneFrame = Time::FrameCount();
}

} // namespace

TEST_F(SchedulingTest, RoutineRunsFirstSegmentInsideStart) {
    int count = 0;
    // One count inside StartRoutine and three from the frames make 4.
    auto handle = StartRoutine(owner, Counter(count));
    EXPECT_TRUE(handle.Valid());
    EXPECT_EQ(count, 1);
    Engine::RunFrames(3);
    EXPECT_EQ(count, 4);
    StopRoutine(handle);
    Engine::RunFrames(2);
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(IsRoutineRunning(handle));
}

TEST_F(SchedulingTest, RoutineEndsWhenObjectDeactivatedButNotWhenComponentDisabled) {
    int count = 0;
    StartRoutine(owner, Counter(count));
    // Disabling the component does not stop the routine, so the frame still takes the count to 2.
    // Deactivating the object ends it, and reactivating does not bring it back.
    owner->SetEnabled(false);
    Engine::Frame();
    EXPECT_EQ(count, 2);
    owner->gameObject()->SetActive(false);
    owner->gameObject()->SetActive(true);  // ended for good
    Engine::RunFrames(2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Scheduler::RoutineCount(), 0u);
}

TEST_F(SchedulingTest, RoutineOnInactiveObjectIsRefused) {
    owner->gameObject()->SetActive(false);
    int count = 0;
    auto handle = StartRoutine(owner, Counter(count));
    EXPECT_FALSE(handle.Valid());
    // Calling Counter only creates the coroutine, and its body waits for StartRoutine. A refused
    // routine therefore has not run even its first segment.
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(LogContains("routine not started: object inactive"));
}

TEST_F(SchedulingTest, RoutineEndsWhenOwnerDestroyed) {
    int count = 0;
    StartRoutine(owner, Counter(count));
    Object::Destroy(owner->gameObject());
    Engine::RunFrames(3);
    EXPECT_EQ(count, 1);  // a marked owner gets no further callbacks
}

TEST_F(SchedulingTest, SecondsWaitOnScaledTimeNeverAtScaleZero) {
    bool done = false;
    StartRoutine(owner, WaitSeconds(0.1, done));
    Time::SetTimeScale(0);
    // At scale zero these frames add nothing to game time. The wait then needs 0.1 * 60 = 6 frames
    // at normal scale: five are not enough and the sixth ends it.
    Engine::RunFrames(20);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1);
    Engine::RunFrames(5);
    EXPECT_FALSE(done);
    Engine::Frame();
    EXPECT_TRUE(done);
}

namespace {

enum class Timed { Seconds, RealSeconds, Invoke };

// Handles the two routine waits only; StartTimed sends the Invoke kind elsewhere.
Routine WaitOnce(Timed kind, double seconds, std::vector<int>& frames) {
    co_await (kind == Timed::Seconds ? Seconds(seconds) : RealSeconds(seconds));
    frames.push_back(Time::FrameCount());
}

Routine WaitRepeatedly(Timed kind, double seconds, std::vector<int>& frames) {
    for (;;) {
        co_await (kind == Timed::Seconds ? Seconds(seconds) : RealSeconds(seconds));
        frames.push_back(Time::FrameCount());
    }
}

// A delayed call that records its frame; a repeating one schedules itself again.
struct TickCall {
    Ref<Owner> owner;
    double seconds;
    bool repeat;
    std::vector<int>* frames;
    void operator()() const {
        frames->push_back(Time::FrameCount());
        // Schedules a copy of itself from within the due call. Pace is kept only if the new delay
        // counts from the old due time and not from the moment of the call.
        if (repeat) Invoke(owner, "tick", seconds, *this);
    }
};

// Starts a timed wait (a routine) or a delayed call that records the frames it falls due in.
void StartTimed(const Ref<Owner>& owner, Timed kind, double seconds, bool repeat, std::vector<int>& frames) {
    if (kind == Timed::Invoke)
        Invoke(owner, "tick", seconds, TickCall{owner, seconds, repeat, &frames});
    else
        StartRoutine(owner, repeat ? WaitRepeatedly(kind, seconds, frames) : WaitOnce(kind, seconds, frames));
}

} // namespace

// Clocks are sums of 1/60 s frame deltas; a wait is due in the first frame whose clock reads
// start + seconds, and repeated waits keep that pace (no frame lost per repetition).
TEST_F(SchedulingTest, TimedWaitsFallDueInTheFrameTheirClockReachesTheDueTime) {
    // At scale s a game second takes 60 / s frames: 120 at 0.5 and 20 at 3.
    struct Scale {
        float scale;
        int framesPerGameSecond;
    };
    const Scale scales[] = {{0.5f, 120}, {1, 60}, {2, 30}, {3, 20}};
    struct Case {
        Timed kind;
        double seconds;
        int repetitions;  // 1: a single wait
    };
    const Case cases[] = {
        {Timed::Seconds, 0.1, 1},     {Timed::Seconds, 0.5, 1},      {Timed::Seconds, 2, 1},
        {Timed::RealSeconds, 0.1, 1}, {Timed::RealSeconds, 0.5, 1},  {Timed::RealSeconds, 2, 1},
        {Timed::Invoke, 0.1, 1},      {Timed::Invoke, 0.5, 1},       {Timed::Invoke, 2, 1},
        {Timed::Seconds, 1, 60},      {Timed::RealSeconds, 1, 60},   {Timed::Invoke, 1, 60},
        {Timed::Seconds, 0.1, 30},    {Timed::Invoke, 0.1, 30},
    };
    // Starting away from frame zero shows that a wait counts from where it begins, not from the
    // start of the clock.
    constexpr int kStartFrame = 7;
    for (const Scale& sc : scales) {
        for (const Case& c : cases) {
            // Each case gets a fresh engine, so the frame count starts at zero again and the
            // expected frames are absolute.
            Engine::Start(EngineConfig{});
            Ref<Owner> timed = Object::Create("timed")->AddComponent<Owner>();
            Time::SetTimeScale(sc.scale);
            Engine::RunFrames(kStartFrame);
            std::vector<int> frames;
            StartTimed(timed, c.kind, c.seconds, c.repetitions > 1, frames);
            // Real time ignores the scale, so it is 60 frames a second throughout.
            const int perSecond = c.kind == Timed::RealSeconds ? 60 : sc.framesPerGameSecond;
            // The listed waits come out as whole frames; rounding removes the error of values such
            // as 0.1 before the cast. For 0.1 s at scale 2 the period is 3, so 30 repetitions land
            // on frames 10, 13 and so on up to 97.
            const int period = static_cast<int>(std::lround(c.seconds * perSecond));
            Engine::RunFrames(period * c.repetitions);
            std::vector<int> expected;
            for (int k = 1; k <= c.repetitions; ++k) expected.push_back(kStartFrame + k * period);
            EXPECT_EQ(frames, expected) << "scale " << sc.scale << ", kind " << static_cast<int>(c.kind) << ", "
                                        << c.seconds << " s x " << c.repetitions;
        }
    }
}

// At time scale 0.875 a frame adds 7/480 s, so 1 s ends inside a frame: the k-th tick falls in
// the first frame at or after k s (frame ceil(480k / 7)), never counting from the late wake-up.
TEST_F(SchedulingTest, RepeatedWaitsKeepPaceWhenTheDueTimeFallsInsideAFrame) {
    for (Timed kind : {Timed::Seconds, Timed::Invoke}) {
        Engine::Start(EngineConfig{});
        Ref<Owner> timed = Object::Create("timed")->AddComponent<Owner>();
        Time::SetTimeScale(0.875f);
        std::vector<int> frames;
        StartTimed(timed, kind, 1, true, frames);
        // Tick 60 falls in frame ceil(28800 / 7) = 4115, so the run ends exactly there and tick 61
        // is still to come.
        Engine::RunFrames(4115);
        ASSERT_EQ(frames.size(), 60u) << static_cast<int>(kind);
        // Adding 6 before dividing by 7 rounds up. Ticks 1, 2 and 3 fall in frames 69, 138 and
        // 206; counting from each late wake-up would give 207 for the third.
        for (int k = 1; k <= 60; ++k) EXPECT_EQ(frames[k - 1], (480 * k + 6) / 7) << "tick " << k;
    }
}

// A wait that wakes later than the frame it fell due in counts its successor from the wake-up:
// waits much shorter than a frame, chained, do not shorten a wait that follows them.
TEST_F(SchedulingTest, ChainedShortWaitsDoNotShortenTheNextWait) {
    int doneFrame = 0;
    // The captures live in the lambda object and not in the coroutine, so the lambda is kept in a
    // local that outlives the routine.
    auto chain = [&]() -> Routine {
        for (int i = 0; i < 10; ++i) co_await Seconds(0.001);
        co_await Seconds(1);
        doneFrame = Time::FrameCount();
    };
    StartRoutine(owner, chain());
    Engine::RunFrames(80);
    // Counting on from the due times instead would end the long wait at about 1.01 s, in frame 61.
    EXPECT_EQ(doneFrame, 70);  // the chain wakes in frames 1 to 10; 1 s after frame 10
}

// The inner routine starts within the outer one's first segment, and the outer resumes in the
// frame in which the inner ends, so awaiting a routine costs no extra frame.
TEST_F(SchedulingTest, AwaitedRoutineRunsToItsEndThenParentResumes) {
    StartRoutine(owner, Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    Engine::Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

// The waits add up to 1 + n + 1, so with n = 5 the loader is done 7 frames after its start. The
// run of n + 4 frames leaves two spare, and a loader that is late by one would show a wrong number
// rather than 0.
TEST_F(SchedulingTest, LoaderPatternIsDoneNPlusTwoFramesAfterStart) {
    for (int n : {0, 1, 5}) {
        int doneFrame = 0;
        int started = Time::FrameCount();
        StartRoutine(owner, Loader(n, doneFrame));
        Engine::RunFrames(n + 4);
        EXPECT_EQ(doneFrame, started + n + 2) << "n=" << n;
    }
}

TEST_F(SchedulingTest, ThrowingRoutineIsEndedAndReported) {
    int before = FailureCount();
    StartRoutine(owner, Thrower());
    Engine::RunFrames(2);
    // Compared with the count taken before, since the failure counter is not reset here.
    EXPECT_EQ(FailureCount(), before + 1);
    EXPECT_TRUE(LogContains("routine failed"));
    EXPECT_EQ(Scheduler::RoutineCount(), 0u);
}

TEST_F(SchedulingTest, UntilAndOperationWaits) {
    bool flag = false;
    bool resumed = false;
    auto waitFlag = [&]() -> Routine {
        co_await Until([&] { return flag; });
        resumed = true;
    };
    StartRoutine(owner, waitFlag());
    Engine::RunFrames(3);
    EXPECT_FALSE(resumed);
    // Setting the flag resumes nothing by itself; the condition is looked at again in the next
    // frame.
    flag = true;
    Engine::Frame();
    EXPECT_TRUE(resumed);
}

TEST_F(SchedulingTest, DelayedCallsRunInDueOrderTiesInSchedulingOrder) {
    Invoke(owner, "b", 0.05, [&] { log.push_back("b"); });
    Invoke(owner, "a", 0.02, [&] { log.push_back("a"); });
    Invoke(owner, "c", 0.05, [&] { log.push_back("c"); });
    Invoke(owner, "now", 0, [&] { log.push_back("now"); });
    Engine::Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"now"}));  // due at once: same frame
    // The clock passes 0.02 s in frame 2 and reaches 0.05 s in frame 3, so three more frames cover
    // the rest. b was scheduled before a but is due later; b and c tie and keep their order.
    Engine::RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "a", "b", "c"}));
}

TEST_F(SchedulingTest, DelayedCallsCancelledAndReplaced) {
    Invoke(owner, "tick", 0.1, [&] { log.push_back("first"); });
    Invoke(owner, "tick", 0.2, [&] { log.push_back("second"); });  // same name: two calls
    EXPECT_TRUE(IsInvoking(owner, "tick"));
    // Cancelling by name removes both calls of that name, while the form without a name below
    // clears whatever the owner has pending. Neither blocks later calls.
    CancelInvoke(owner, "tick");
    EXPECT_FALSE(IsInvoking(owner, "tick"));
    Invoke(owner, "tick", 0.1, [&] { log.push_back("replacement"); });
    Invoke(owner, "other", 0.1, [&] { log.push_back("other"); });
    CancelInvoke(owner);
    Invoke(owner, "tick", 0.05, [&] { log.push_back("last"); });
    // Half a second goes well past the longest delay of 0.2 s, so a call that escaped cancellation
    // would appear in the log.
    Engine::RunFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"last"}));
}

// Unlike a routine, a pending call still runs on an inactive object. Destroying the object drops
// it. Five frames are about 0.083 s, enough for the 0.05 s delay.
TEST_F(SchedulingTest, DelayedCallsSurviveDeactivationButNotDestruction) {
    Invoke(owner, "x", 0.05, [&] { log.push_back("x"); });
    owner->gameObject()->SetActive(false);
    Engine::RunFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"x"}));
    Invoke(owner, "y", 0.05, [&] { log.push_back("y"); });
    Object::Destroy(owner->gameObject());
    Engine::RunFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"x"}));
}

TEST_F(SchedulingTest, CallScheduledInsideDelayedPhaseRunsNextFrame) {
    Invoke(owner, "outer", 0, [&] {
        log.push_back("outer@" + std::to_string(Time::FrameCount()));
        // Zero delay still means the next frame when scheduled from a running delayed call, so a
        // call that keeps rescheduling itself cannot hold up the frame for ever.
        Invoke(owner, "inner", 0, [&] { log.push_back("inner@" + std::to_string(Time::FrameCount())); });
    });
    Engine::RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST_F(SchedulingTest, PostsRunInNextFrameInOrder) {
    PostToMainThread([&] { log.push_back("1"); });
    PostToMainThread([&] { log.push_back("2"); });
    // Posting only queues the work, even from the main thread; both posts run together in the next
    // frame.
    EXPECT_TRUE(log.empty());
    Engine::Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2"}));
}

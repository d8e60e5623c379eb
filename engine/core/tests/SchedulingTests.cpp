#include "engine/core/Engine.h"
#include "engine/core/Exception.h"
#include "engine/core/Failure.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Owner : public Cloneable<Owner> {};

class SchedulingTest : public testing_support::EngineFixture {
protected:
    Ref<Owner> owner;
    std::vector<std::string> log;
    void SetUp() override {
        EngineFixture::SetUp();
        owner = Object::Create("owner")->AddComponent<Owner>();
    }
};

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
    Engine::RunFrames(20);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1);
    Engine::RunFrames(5);
    EXPECT_FALSE(done);
    Engine::RunFrames(2);
    EXPECT_TRUE(done);
}

TEST_F(SchedulingTest, AwaitedRoutineRunsToItsEndThenParentResumes) {
    StartRoutine(owner, Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    Engine::Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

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
    Engine::RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "a", "b", "c"}));
}

TEST_F(SchedulingTest, DelayedCallsCancelledAndReplaced) {
    Invoke(owner, "tick", 0.1, [&] { log.push_back("first"); });
    Invoke(owner, "tick", 0.2, [&] { log.push_back("second"); });  // same name: two calls
    EXPECT_TRUE(IsInvoking(owner, "tick"));
    CancelInvoke(owner, "tick");
    EXPECT_FALSE(IsInvoking(owner, "tick"));
    Invoke(owner, "tick", 0.1, [&] { log.push_back("replacement"); });
    Invoke(owner, "other", 0.1, [&] { log.push_back("other"); });
    CancelInvoke(owner);
    Invoke(owner, "tick", 0.05, [&] { log.push_back("last"); });
    Engine::RunFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"last"}));
}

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
        Invoke(owner, "inner", 0, [&] { log.push_back("inner@" + std::to_string(Time::FrameCount())); });
    });
    Engine::RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST_F(SchedulingTest, PostsRunInNextFrameInOrder) {
    PostToMainThread([&] { log.push_back("1"); });
    PostToMainThread([&] { log.push_back("2"); });
    EXPECT_TRUE(log.empty());
    Engine::Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2"}));
}

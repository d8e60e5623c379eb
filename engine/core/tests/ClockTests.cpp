/*
 * Checks how the wall clock moves with frames, real-time jumps, pinning, direct setting and the
 * UTC offset. Readings are compared with one fixed start instant, which an engine start brings
 * back. Within a test the calls build on each other, since they act on one shared clock.
 */
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

const DateTime kStart(2025, 1, 1, 12, 0, 0, 0, DateTimeKind::Local);

class ClockTest : public EngineFixture {
protected:
    static double SecondsSinceStart() { return (Clock::Now() - kStart).TotalSeconds(); }
};

TEST_F(ClockTest, StartsAtNoonOfNewYearLocalWithZeroOffset) {
    EXPECT_EQ(Clock::Now(), kStart);
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    // Equality ignores the kind, so a UTC reading can equal the local start while the offset is
    // zero; the kind therefore has its own check.
    EXPECT_EQ(Clock::UtcNow(), kStart);
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
}

// Each step acts, then the wall clock must read start + expected seconds.
TEST_F(ClockTest, FollowsRealTimeAndInjectedChanges) {
    struct Step {
        const char* what;
        std::function<void()> act;
        double expected;
    };
    // Order matters, as each total carries on from the step before: 60 frames give 1 s and the
    // jump adds 100 s. The 51 s that pass while pinned are not made up on unpinning, so 30 more
    // frames give 101.5.
    const Step steps[] = {
        {"60 frames", [] { Engine::RunFrames(60); }, 1.0},
        {"real jump", [] { Clock::AdvanceReal(100); }, 101.0},
        {"pinned", [] { Clock::PinWall(true); }, 101.0},
        {"frames while pinned", [] { Engine::RunFrames(60); }, 101.0},
        {"jump while pinned", [] { Clock::AdvanceReal(50); }, 101.0},
        {"unpinned goes on from where it stood", [] { Clock::PinWall(false); }, 101.0},
        {"30 frames", [] { Engine::RunFrames(30); }, 101.5},
        {"set", [] { Clock::SetNow(kStart.AddHours(1)); }, 3600.0},
        {"set, then 60 frames", [] { Engine::RunFrames(60); }, 3601.0},
        {"set while pinned stays", [] { Clock::PinWall(true); Clock::SetNow(kStart); Engine::RunFrames(6); }, 0.0},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_NEAR(SecondsSinceStart(), step.expected, 1e-6) << step.what;
    }
}

TEST_F(ClockTest, UtcFollowsTheOffset) {
    // A new offset leaves local time alone and moves UTC: 12:00 local less 9 h is 03:00.
    Clock::SetUtcOffset(TimeSpan(9, 0, 0));
    EXPECT_EQ(Clock::Now(), kStart);
    EXPECT_EQ(Clock::UtcNow(), kStart.AddHours(-9));

    // A UTC value is taken to local time with the offset.
    Clock::SetNow(DateTime(2025, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Clock::Now(), DateTime(2025, 3, 1, 9, 0, 0));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2025, 3, 1, 0, 0, 0));
}

TEST_F(ClockTest, RealJumpRunsNoFrameAndKeepsTheNextDeltas) {
    Engine::RunFrames(2);
    Clock::AdvanceReal(3600);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_NEAR(Time::RealtimeSinceStartupAsDouble(), 2 / 60.0 + 3600, 1e-9);

    // The hour's jump must not leak into this frame's delta, which stays 1/60 s.
    Engine::Frame();
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(SecondsSinceStart(), 3 / 60.0 + 3600, 1e-6);
}

TEST_F(ClockTest, EngineStartResetsInjections) {
    Clock::SetUtcOffset(TimeSpan(-5, 0, 0));
    Clock::SetNow(kStart.AddDays(3));
    Clock::PinWall(true);
    Engine::Start(EngineConfig{});
    EXPECT_EQ(Clock::Now(), kStart);
    EXPECT_EQ(Clock::UtcOffset(), TimeSpan::Zero);
    // A clock still pinned would stand still here, so this frame shows that the pin is gone too.
    Engine::Frame();
    EXPECT_GT(Clock::Now(), kStart);
}

} // namespace
} // namespace engine

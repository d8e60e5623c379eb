/*
 * Checks that `Stopwatch` follows real time while the simulated clock, reset beforehand, does not
 * move.
 */
#include "engine/core/Stopwatch.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

TEST(Stopwatch, MeasuresRealTimeWhileTheSimulatedClockStandsStill) {
    TimeControl::Reset(0.02, 1.0 / 60.0, 1.0 / 3.0);
    const double simulated = Time::RealtimeSinceStartupAsDouble();
    Stopwatch watch = Stopwatch::StartNew();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Only a lower bound is tested, since `sleep_for` may block longer than asked.
    EXPECT_GE(watch.ElapsedMilliseconds(), 30);
    EXPECT_EQ(Time::RealtimeSinceStartupAsDouble(), simulated);
}

} // namespace
} // namespace engine

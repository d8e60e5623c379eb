#pragma once
// Stopwatch: real elapsed time on the machine's monotonic clock, for figures that say how long
// some work took (a load time in a log line). Nothing the game does may depend on it: every
// other clock is the engine's simulated one.
//
//   engine::Stopwatch watch = engine::Stopwatch::StartNew();
//   LoadEverything();
//   Log::Info(Format("took {0} ms", watch.ElapsedMilliseconds()));
#include <chrono>
#include <cstdint>

namespace engine {

class Stopwatch {
public:
    static Stopwatch StartNew();
    // Whole milliseconds since the start, truncated.
    int64_t ElapsedMilliseconds() const;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace engine

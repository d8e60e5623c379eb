/*
 * Elapsed time is the steady clock's reading now less the one taken at construction.
 */
#include "engine/core/Stopwatch.h"

namespace engine {

Stopwatch Stopwatch::StartNew() { return Stopwatch(); }

int64_t Stopwatch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

} // namespace engine

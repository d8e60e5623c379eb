#pragma once
// The random bytes cipher keys come from.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::net {

class Crypto {
public:
    // From the system's generator (RAND_bytes), or from the engine's seeded source while
    // deterministic, so keys repeat from a seed. Deterministic is the default.
    static std::vector<uint8_t> RandomBytes(size_t count);
    static void SetDeterministic(bool deterministic);
    static bool Deterministic();
};

} // namespace engine::net

#pragma once
// The one seedable random source of the engine (xoshiro128** seeded through splitmix64), and
// independent generators of the same kind drawn from it. Every draw has a fixed cost except the
// rare rejection in integer ranges, so a run repeats from its seed and its input.
// The source is not synchronised: draw from the main thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// The generator's four state words, for saving and restoring a sequence.
struct RandomState {
    std::array<uint32_t, 4> words{};
    friend bool operator==(const RandomState&, const RandomState&) = default;
};

class RandomGenerator {
public:
    explicit constexpr RandomGenerator(uint64_t seed) { Seed(seed); }

    // [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive) { return Next(0, maxExclusive); }
    // [min, maxExclusive), unbiased; min when maxExclusive <= min.
    int Next(int min, int maxExclusive);
    // [0, 1) with 53 random bits (two draws).
    double NextDouble();

private:
    friend class Random;
    constexpr void Seed(uint64_t seed);
    uint32_t NextUInt32() {
        uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
        uint32_t t = s_[1] << 9;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 11);
        return result;
    }
    static constexpr uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::array<uint32_t, 4> s_{};
};

constexpr void RandomGenerator::Seed(uint64_t seed) {
    // Two splitmix64 outputs fill the four words, low half first; they are never all zero.
    for (int i = 0; i < 2; ++i) {
        uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        s_[2 * i] = static_cast<uint32_t>(z);
        s_[2 * i + 1] = static_cast<uint32_t>(z >> 32);
    }
}

class Random {
public:
    static constexpr uint64_t DefaultSeed = 1;

    static void InitState(uint64_t seed);
    static RandomState State();
    // An all-zero state would draw zeros forever: it is refused with an error line.
    static void SetState(const RandomState& state);

    // [0, 1], both ends possible: (next >> 8) / 16777215.
    static float Value();
    // [0, 1): (next >> 8) * 2^-24.
    static float Value01Open();
    // a + (b - a) * Value(), both ends inclusive.
    static float Range(float a, float b);
    // [min, max), unbiased (multiply-shift with rejection); min when max <= min, without a draw.
    static int Range(int min, int max);
    // Pairs of Range(-1, 1) until x^2 + y^2 <= 1.
    static Vector2 InsideUnitCircle();
    // One draw per four bytes, little-endian; the rest of the last draw is dropped.
    static void Bytes(uint8_t* out, size_t count);
    static std::vector<uint8_t> Bytes(size_t count);
    // A generator seeded by one draw from this source.
    static RandomGenerator NewGenerator();
};

} // namespace engine

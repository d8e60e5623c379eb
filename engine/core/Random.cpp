/*
 * Turns raw 32-bit generator words into ranged integers, floats, doubles, points and bytes. The
 * static functions share one file-local generator, so adding, dropping or reordering a call shifts
 * the results that follow it. State and SetState copy its four words out and back to replay a
 * stretch, while a generator from NewGenerator runs on without touching the shared one.
 */
#include "engine/core/Random.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// Constant-initialised, so draws made during static initialisation elsewhere see it ready.
constinit RandomGenerator source{Random::DefaultSeed};

} // namespace

// Lemire's multiply-shift: the high word of draw * range, redrawing when the low word falls
// among the few values that would favour some results.
int RandomGenerator::Next(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Subtracting as unsigned keeps the width right even when max - min exceeds the int range.
    uint32_t range = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(min);
    uint64_t m = static_cast<uint64_t>(NextUInt32()) * range;
    if (static_cast<uint32_t>(m) < range) {
        // This is 2^32 mod range: for range 6 it is 4, so low words 0 to 3 are redrawn.
        uint32_t threshold = (0u - range) % range;
        while (static_cast<uint32_t>(m) < threshold) m = static_cast<uint64_t>(NextUInt32()) * range;
    }
    return static_cast<int>(static_cast<uint32_t>(min) + static_cast<uint32_t>(m >> 32));
}

double RandomGenerator::NextDouble() {
    // Separate statements fix the order of the two draws, which a repeatable sequence needs.
    uint64_t high = NextUInt32() >> 5; // 27 bits
    uint64_t low = NextUInt32() >> 6;  // 26 bits
    return static_cast<double>((high << 26) | low) * 0x1.0p-53;
}

void Random::InitState(uint64_t seed) { source.Seed(seed); }

RandomState Random::State() { return RandomState{source.s_}; }

void Random::SetState(const RandomState& state) {
    if (state.words == std::array<uint32_t, 4>{}) {
        Log::Error("Random.SetState: an all-zero state is refused");
        return;
    }
    source.s_ = state.words;
}

// The 24-bit values fit a float exactly, so the largest, 16777215, gives exactly 1.
float Random::Value() { return static_cast<float>(source.NextUInt32() >> 8) / 16777215.0f; }

float Random::Value01Open() { return static_cast<float>(source.NextUInt32() >> 8) * 0x1.0p-24f; }

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

int Random::Range(int min, int max) { return source.Next(min, max); }

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return Vector2(x, y);
    }
}

void Random::Bytes(uint8_t* out, size_t count) {
    for (size_t i = 0; i < count; i += 4) {
        uint32_t word = source.NextUInt32();
        // Five bytes cost two draws, the fifth being the low byte of the second.
        for (size_t k = i; k < count && k < i + 4; ++k, word >>= 8) out[k] = static_cast<uint8_t>(word);
    }
}

std::vector<uint8_t> Random::Bytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    Bytes(bytes.data(), count);
    return bytes;
}

RandomGenerator Random::NewGenerator() { return RandomGenerator(source.NextUInt32()); }

} // namespace engine

/*
 * Checks the engine's global random source and the separate generators it hands out. Some tests
 * seed the source and compare the draws with a reference sequence or with their own replay. Others
 * install a crafted state whose next raw draw is known, so that rounding, rejection and byte order
 * can be checked on exact values. The fixture saves the global state before a test and puts it
 * back afterwards. The number of draws consumed is checked by comparing the source's state with
 * one advanced by plain draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// Second state words that make the next raw draw a chosen value (first, third and fourth words
// are 1, 2, 3): xoshiro128** outputs rotl(s1 * 5, 7) * 9.
constexpr uint32_t kDrawsAllOnes = 0x831c71c7; // 0xFFFFFFFF
// Traced: 0x83111111 * 5 keeps 0x8F555555 in 32 bits, rotated left by 7 gives 0xAAAAAAC7, and
// times 9 leaves 0x000000FF.
constexpr uint32_t kDrawsFF = 0x83111111;      // 0x000000FF
constexpr uint32_t kDraws100 = 0x99f49f4a;     // 0x00000100
constexpr uint32_t kDrawsZero = 0;             // 0x00000000

// Only the second word decides the next draw. The other words are non-zero, so the state is legal
// even with kDrawsZero.
RandomState Crafted(uint32_t s1) { return RandomState{{1, s1, 2, 3}}; }

// The source is global: every test leaves it as it found it.
class RandomSource : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Random::State(); }
    void TearDown() override { Random::SetState(saved_); }

    // The state after `draws` plain draws from `start`.
    static RandomState After(RandomState start, int draws) {
        // The steps run on the global source itself, which is left at the returned state rather
        // than where it was.
        Random::SetState(start);
        for (int i = 0; i < draws; ++i) Random::Value();
        return Random::State();
    }

private:
    RandomState saved_;
};

// Pins the exact algorithm: a change of seeding, step or scaling fails here even if the numbers
// remain well spread.
TEST_F(RandomSource, SeedOneGivesTheReferenceSequence) {
    // xoshiro128** seeded by two splitmix64 outputs, low word first.
    Random::InitState(1);
    EXPECT_EQ(Random::State(), (RandomState{{0x89025cc1, 0x910a2dec, 0x658eec67, 0xbeeb8da1}}));
    // The open value is the top 24 bits of the raw draw over 2^24, which a float holds exactly, so
    // plain equality is right.
    for (uint32_t top24 : {6621505u, 5559043u, 2478835u, 4172764u, 2799840u})
        EXPECT_EQ(Random::Value01Open(), static_cast<float>(top24) / 16777216.0f);

    Random::InitState(1);
    std::vector<int> rolls;
    // These use the same draws as above, scaled to 100 values: 6621505 / 2^24 is about 0.3947,
    // which gives 39, and 5559043 / 2^24 is about 0.3313, which gives 33.
    for (int i = 0; i < 8; ++i) rolls.push_back(Random::Range(0, 100));
    EXPECT_EQ(rolls, (std::vector<int>{39, 33, 14, 24, 16, 97, 87, 63}));
}

TEST_F(RandomSource, SameSeedRepeatsEveryKindOfDraw) {
    auto run = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::Value());
            // The float arguments pick the float overload, and the int arguments on the next line
            // the integer one.
            out.push_back(Random::Range(-5.0f, 5.0f));
            out.push_back(Random::Range(0, 1000));
            Vector2 p = Random::InsideUnitCircle();
            out.push_back(p.x);
            out.push_back(p.y);
            for (uint8_t b : Random::Bytes(3)) out.push_back(b);
        }
        return out;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));

    // A saved state replays the rest of the sequence.
    Random::InitState(9);
    Random::Value();
    RandomState mid = Random::State();
    float first = Random::Value();
    Random::SetState(mid);
    EXPECT_EQ(Random::Value(), first);
}

TEST_F(RandomSource, ValueReachesBothEndsValue01OpenOnlyTheLower) {
    // The crafted draws show that the low 8 bits are dropped: 0xFF becomes 0 and 0x100 becomes 1.
    // Value divides by 2^24 - 1 and can reach 1, while Value01Open divides by 2^24 and stops at 1
    // - 2^-24. A float range is min plus the span times Value, so its upper end can be returned.
    struct Case {
        uint32_t s1;
        float value, open, range;
    };
    const Case cases[] = {
        {kDrawsAllOnes, 1.0f, 1.0f - 0x1.0p-24f, 5.0f},
        {kDrawsFF, 0.0f, 0.0f, 2.0f},
        {kDraws100, 1.0f / 16777215.0f, 0x1.0p-24f, 2.0f + 3.0f / 16777215.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s1);
        Random::SetState(Crafted(c.s1));
        EXPECT_EQ(Random::Value(), c.value);
        // The state is installed again before each call because the previous call has consumed the
        // draw.
        Random::SetState(Crafted(c.s1));
        EXPECT_EQ(Random::Value01Open(), c.open);
        Random::SetState(Crafted(c.s1));
        // Scaling to the range rounds, so this comparison allows a few units in the last place
        // where the others are exact.
        EXPECT_FLOAT_EQ(Random::Range(2.0f, 5.0f), c.range);
    }
}

TEST_F(RandomSource, IntegerRangeStaysInBoundsAndCoversThem) {
    Random::InitState(5);
    struct Case {
        int min, max;
    };
    // The pairs include a range with one possible result, {5, 6}, and spans too large for an int:
    // INT_MIN to INT_MAX holds 2^32 - 1 values, so max - min must not be computed in int.
    const Case cases[] = {{0, 6}, {-3, 4}, {5, 6}, {INT_MIN, INT_MAX}, {-1, INT_MAX}, {INT_MIN, 0}};
    for (const Case& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
        }
    }

    // Every face of a die, each near a sixth.
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) ++counts[Random::Range(0, 6)];
    // The expected spread is about 91 (the root of 60000 * 1/6 * 5/6), so 400 is a wide margin,
    // and the fixed seed makes the counts repeatable.
    for (int face = 0; face < 6; ++face) EXPECT_NEAR(counts[face], 10000, 400) << "face " << face;
}

// An empty or reversed range is not an error: {5, 2} gives 5. Leaving the state untouched matters
// because a hidden draw would shift the sequence for later callers.
TEST_F(RandomSource, IntegerRangeWithMaxNotAboveMinGivesMinWithoutADraw) {
    Random::InitState(3);
    RandomState before = Random::State();
    const int pairs[][2] = {{5, 5}, {5, 2}, {INT_MAX, INT_MIN}, {-1, -7}};
    for (auto& p : pairs) EXPECT_EQ(Random::Range(p[0], p[1]), p[0]);
    EXPECT_EQ(Random::State(), before);
}

TEST_F(RandomSource, IntegerRangeRejectsTheBiasedLowWords) {
    // 3 * 2^30 values: low words below 2^30 would favour some results and are drawn again.
    const int min = INT_MIN, max = 1 << 30;
    struct Case {
        RandomState state;
        int draws;
    };
    const Case cases[] = {
        {{{0x12345678, kDrawsZero, 0x9abcdef0, 0x0fedcba9}}, 2}, // a zero draw is refused once
        {Crafted(kDrawsAllOnes), 1},                            // the top result, accepted
    };
    for (const Case& c : cases) {
        Random::SetState(c.state);
        int v = Random::Range(min, max);
        // Read before After runs, since After moves the global source.
        RandomState state = Random::State();
        EXPECT_EQ(state, After(c.state, c.draws)) << "expected " << c.draws << " draws";
        if (c.draws == 1) {
            EXPECT_EQ(v, max - 1);
        }
    }
}

TEST_F(RandomSource, InsideUnitCircleFillsTheDisc) {
    Random::InitState(11);
    bool quadrant[4] = {};
    for (int i = 0; i < 2000; ++i) {
        Vector2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        // The index adds 1 for negative x and 2 for negative y, so (-, -) is quadrant 3. All four
        // must be hit, which a sampler stuck on one side would fail.
        quadrant[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)] = true;
    }
    EXPECT_TRUE(std::all_of(std::begin(quadrant), std::end(quadrant), [](bool hit) { return hit; }));
}

TEST_F(RandomSource, BytesTakeDrawsLittleEndianFourAtATime) {
    Random::SetState(Crafted(kDrawsFF));
    EXPECT_EQ(Random::Bytes(4), (std::vector<uint8_t>{0xFF, 0, 0, 0}));
    Random::SetState(Crafted(kDraws100));
    EXPECT_EQ(Random::Bytes(2), (std::vector<uint8_t>{0, 1}));

    struct Case {
        size_t count;
        int draws;
    };
    // Draws are the count divided by four, rounded up: 5 bytes take 2 draws and the unused bytes
    // of the second are not kept for the next call. Zero bytes take none.
    const Case cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {16, 4}};
    for (const Case& c : cases) {
        Random::InitState(2);
        RandomState start = Random::State();
        EXPECT_EQ(Random::Bytes(c.count).size(), c.count);
        EXPECT_EQ(Random::State(), After(start, c.draws)) << c.count << " bytes";
    }
}

// An all-zero xoshiro state would yield zero for ever. The setter therefore keeps the previous
// state and logs one error.
TEST_F(RandomSource, AllZeroStateIsRefusedWithAnError) {
    Random::InitState(4);
    RandomState before = Random::State();
    size_t lines = Log::Entries().size();
    Random::SetState(RandomState{});
    EXPECT_EQ(Random::State(), before);
    ASSERT_EQ(Log::Entries().size(), lines + 1);
    EXPECT_EQ(Log::Entries().back().level, LogLevel::Error);
}

// Takes the generator by reference, so the draws advance the caller's generator.
std::vector<int> Draws(RandomGenerator& g, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(g.Next(1000000));
    return out;
}

TEST_F(RandomSource, NewGeneratorIsReproducibleAndIndependent) {
    Random::InitState(7);
    RandomState start = Random::State();
    RandomGenerator first = Random::NewGenerator();
    EXPECT_EQ(Random::State(), After(start, 1)) << "one draw seeds a generator";
    RandomGenerator second = Random::NewGenerator();

    // Taken after both generators exist and before they draw, so a difference later could come
    // only from their draws.
    RandomState afterBoth = Random::State();
    std::vector<int> firstDraws = Draws(first, 20);
    EXPECT_EQ(Random::State(), afterBoth) << "a generator's draws leave the source alone";
    EXPECT_NE(firstDraws, Draws(second, 20));

    Random::InitState(7);
    // Seeding the source alike makes its first generator alike as well.
    RandomGenerator again = Random::NewGenerator();
    EXPECT_EQ(Draws(again, 20), firstDraws);
}

// Runs without the fixture because a generator built from its own seed does not touch the global
// source.
TEST(RandomGenerator, RangesAndDoubles) {
    RandomGenerator g(99);
    for (int i = 0; i < 2000; ++i) {
        int a = g.Next(10);
        ASSERT_TRUE(a >= 0 && a < 10) << a;
        int b = g.Next(-20, -10);
        ASSERT_TRUE(b >= -20 && b < -10) << b;
        double d = g.NextDouble();
        ASSERT_TRUE(d >= 0.0 && d < 1.0) << d;
    }
    // A bound that leaves no room gives the lower end instead of failing: 0 for the one-argument
    // form, min for the other, even when max is below min.
    EXPECT_EQ(g.Next(0), 0);
    EXPECT_EQ(g.Next(-5), 0);
    EXPECT_EQ(g.Next(8, 8), 8);
    EXPECT_EQ(g.Next(8, 3), 8);

    RandomGenerator x(123), y(123);
    EXPECT_EQ(Draws(x, 10), Draws(y, 10));
    EXPECT_EQ(x.NextDouble(), y.NextDouble());
}

} // namespace
} // namespace engine

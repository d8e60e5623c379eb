#include "model/RecordCalc.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

TEST(RecordCalc, InningsTextWritesWholeInningsAndThirdsWithASpace) {
    struct Case {
        int outs;
        std::string text;
    };
    const std::vector<Case> cases = {{0, "0"},     {1, "1/3"}, {2, "2/3"},     {3, "1"},
                                     {7, "2 1/3"}, {36, "12"}, {37, "12 1/3"}, {38, "12 2/3"}};
    for (const Case& c : cases) EXPECT_EQ(RecordCalc::InningString(c.outs), c.text) << c.outs;
    EXPECT_FLOAT_EQ(RecordCalc::Inning(37), 37.0f / 3.0f);
}

TEST(RecordCalc, AtBatsNeverGoBelowZero) {
    EXPECT_EQ(RecordCalc::AB(11, 0, 1, 0), 10);
    EXPECT_EQ(RecordCalc::AB(2, 0, 2, 1), 0);
    EXPECT_EQ(RecordCalc::AB(5, 1, 1, 0), 3);
}

TEST(RecordCalc, BattingRatesOfAFourForTenDayWithADoubleAndAWalk) {
    // 11 plate appearances: 3 singles, 1 double, 1 walk, 6 outs.
    const int bat = 11, sac = 0, balls = 1, ballD = 0, hit1 = 3, hit2 = 1, hit3 = 0, hr = 0;
    int ab = RecordCalc::AB(bat, sac, balls, ballD);
    int hit = RecordCalc::HIT(hit1, hit2, hit3, hr);
    EXPECT_EQ(ab, 10);
    EXPECT_EQ(hit, 4);
    EXPECT_FLOAT_EQ(RecordCalc::AVG(hit, ab), 0.4f);
    EXPECT_FLOAT_EQ(RecordCalc::OBP(hit, ab, balls, ballD, sac), 5.0f / 11.0f);
    EXPECT_FLOAT_EQ(RecordCalc::SLG(hit, ab, hit2, hit3, hr), 0.5f);
    // The raw-counter forms agree.
    EXPECT_FLOAT_EQ(RecordCalc::AVG(bat, sac, balls, ballD, hit1, hit2, hit3, hr), 0.4f);
    EXPECT_FLOAT_EQ(RecordCalc::OBP(bat, sac, balls, ballD, hit1, hit2, hit3, hr), 5.0f / 11.0f);
    EXPECT_FLOAT_EQ(RecordCalc::SLG(bat, sac, balls, ballD, hit1, hit2, hit3, hr), 0.5f);
    EXPECT_FLOAT_EQ(RecordCalc::OPS(bat, sac, balls, ballD, hit1, hit2, hit3, hr), 5.0f / 11.0f + 0.5f);
}

TEST(RecordCalc, OnBaseCountsEverySacrificeInTheDenominator) {
    // 5 plate appearances: a single, a walk, a sacrifice bunt, two outs.
    EXPECT_FLOAT_EQ(RecordCalc::OBP(1, 3, 1, 0, 1), 2.0f / 5.0f);
    // A home run and a triple: total bases 7 over 2 at-bats.
    EXPECT_FLOAT_EQ(RecordCalc::SLG(2, 2, 0, 1, 1), 3.5f);
}

TEST(RecordCalc, RatesWithoutDenominators) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(RecordCalc::AVG(0, 0), 0.0f);
    EXPECT_EQ(RecordCalc::AVG(1, 0), 0.0f); // infinity guarded
    EXPECT_EQ(RecordCalc::OBP(0, 0, 0, 0, 0), 0.0f);
    EXPECT_EQ(RecordCalc::SLG(0, 0, 0, 0, 0), 0.0f);
    EXPECT_EQ(RecordCalc::SLG(1, 0, 0, 0, 0), inf); // only 0/0 is guarded
    EXPECT_EQ(RecordCalc::OBA(5, 0), 0.0f);
    EXPECT_EQ(RecordCalc::WHIP(1, 3, 4, 0.0f), 0.0f);
    EXPECT_EQ(RecordCalc::WinRate(0, 4), 0.0f);
    EXPECT_FLOAT_EQ(RecordCalc::WinRate(2, 1), 2.0f / 3.0f);
    EXPECT_EQ(RecordCalc::Kp9(0, 27), 0.0f);
    EXPECT_EQ(RecordCalc::Kp9(9, 0), 0.0f);
    EXPECT_EQ(RecordCalc::BBp9(3, 0), 0.0f);
    EXPECT_EQ(RecordCalc::BBpK(3, 0), 0.0f);
    EXPECT_EQ(RecordCalc::BBpK(0, 3), 0.0f);
}

TEST(RecordCalc, EarnedRunAverageGuards) {
    struct Case {
        int games, runs, outs;
        float era;
    };
    const std::vector<Case> cases = {
        {1, 3, 0, 99.99f},  // runs without an out
        {0, 3, 0, 0.0f},    // no game
        {1, 0, 0, 0.0f},    // nothing at all
        {1, 10, 1, 270.0f}, // finite values are not capped
        {1, 3, 27, 3.0f},   {1, 4, 37, 4.0f * 27.0f / 37.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RecordCalc::ERA(c.games, c.runs, c.outs), c.era) << c.runs << "/" << c.outs;
}

TEST(RecordCalc, PerNineInningRates) {
    EXPECT_FLOAT_EQ(RecordCalc::Kp9(9, 27), 9.0f);
    EXPECT_FLOAT_EQ(RecordCalc::Kp9(3, 9), 9.0f);
    EXPECT_FLOAT_EQ(RecordCalc::BBp9(3, 37), 3.0f / 37.0f * 27.0f);
    EXPECT_FLOAT_EQ(RecordCalc::BBpK(3, 9), 1.0f / 3.0f);
    // Hit batsmen are not in WHIP: walks and hits over innings.
    EXPECT_FLOAT_EQ(RecordCalc::WHIP(1, 3, 10, RecordCalc::Inning(37)), 13.0f / (37.0f / 3.0f));
}

} // namespace

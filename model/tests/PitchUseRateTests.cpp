// Pitch use counts and rates per slot, and the per-slot hit rate table.
#include "model/PitchUseRate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PitchUseRateTest, RatesAreSharesOfAllPitches) {
    PitchUseRate rate;
    rate.AddPitchType(PitchType::Pitch01, 100001);
    rate.AddPitchType(PitchType::Pitch03, 100004);
    rate.AddPitchType(PitchType::Pitch05, 100009);
    // Nothing has been counted yet, so the total is 0; the rate has to come back as 0 rather than
    // as the result of a division by zero.
    EXPECT_FLOAT_EQ(rate.GetPitchUseRate(PitchType::Pitch01), 0.0f);
    for (PitchType type : {PitchType::Pitch01, PitchType::Pitch03, PitchType::Pitch01, PitchType::Pitch01})
        rate.AddPitchCount(type);
    struct Case {
        PitchType type;
        int count;
        float percent;
    };
    // Three of four pitches give 75 and one of four gives 25. Pitch05 is listed but unused and
    // Pitch02 was never added; both answer 0.
    const std::vector<Case> cases = {
        {PitchType::Pitch01, 3, 75.0f}, {PitchType::Pitch03, 1, 25.0f},
        {PitchType::Pitch05, 0, 0.0f},  {PitchType::Pitch02, 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rate.GetPitchUseCount(c.type), c.count);
        EXPECT_FLOAT_EQ(rate.GetPitchUseRate(c.type), c.percent);
    }
    EXPECT_EQ(rate.GetAllPitchCount(), 4);
    // 1 of 3 in single precision.
    rate.AddPitchCount(PitchType::Pitch05);
    rate.AddPitchCount(PitchType::Pitch05);
    // The total is now 4 + 2 = 6. EXPECT_EQ wants the identical float, so dividing first and then
    // multiplying by 100, in single precision, is part of what is checked.
    EXPECT_EQ(rate.GetPitchUseRate(PitchType::Pitch03), 1.0f / 6.0f * 100.0f);
}

TEST(PitchUseRateTest, UnknownSlotsCountNothingAndSlotsAreAddedOnce) {
    PitchUseRate rate;
    rate.AddPitchCount(PitchType::Pitch02);
    EXPECT_TRUE(rate.pitchData.empty());
    EXPECT_EQ(rate.GetAllPitchCount(), 0);
    rate.AddPitchType(PitchType::Pitch02, 100002);
    rate.AddPitchCount(PitchType::Pitch02);
    // The second add is ignored: the slot keeps its first id and its count of 1.
    rate.AddPitchType(PitchType::Pitch02, 100007);
    ASSERT_EQ(rate.pitchData.size(), 1u);
    EXPECT_EQ(rate.pitchData[0].pitchTID, 100002);
    EXPECT_EQ(rate.pitchData[0].count, 1);
    EXPECT_FLOAT_EQ(rate.GetPitchUseRate(PitchType::Pitch02), 100.0f);
}

TEST(PitchHitRateTest, RatesOfListedSlotsOnly) {
    PitchHitRate rate;
    // -1 stands for a slot that is not listed; a listed slot without a rate answers 0.
    EXPECT_FLOAT_EQ(rate.GetPitchHitRate(PitchType::Pitch01), -1.0f);
    rate.SetHitRate(PitchType::Pitch01, 0.3f);
    // Setting a rate does not list the slot, so the value is dropped.
    EXPECT_TRUE(rate.pitchData.empty());
    rate.AddPitchType(PitchType::Pitch01);
    EXPECT_FLOAT_EQ(rate.GetPitchHitRate(PitchType::Pitch01), 0.0f);
    rate.SetHitRate(PitchType::Pitch01, 0.3f);
    rate.AddPitchType(PitchType::Pitch01);
    EXPECT_EQ(rate.pitchData.size(), 1u);
    EXPECT_FLOAT_EQ(rate.GetPitchHitRate(PitchType::Pitch01), 0.3f);
    EXPECT_FLOAT_EQ(rate.GetPitchHitRate(PitchType::Pitch04), -1.0f);
}

} // namespace

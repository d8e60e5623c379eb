/*
 * Tests the play record on its own, without a hub or fixture: a test builds a new InfoContainer,
 * sets values and reads them back. What was not set must therefore still hold its default. Besides
 * plain storage, the tests pin down the rules inside the record: bounds on the steal index, the
 * link from a runner's role to his steal, the limit for a big home run and the fallback for the
 * first catch decision.
 */
#include "mechanism/hub/InfoContainer.h"

#include <gtest/gtest.h>

namespace {


using Vark::Mechanism::HITBALL_CATCH_TYPE;
using Vark::Mechanism::InfoContainer;
using Vark::Mechanism::StealType;
using HitResult = Match::HitResult;

// The record must be usable before anything is set, because readers may ask for the strike zone
// before a pitch.
TEST(InfoContainerTest, ANewRecordHoldsTheDefaultStrikeZoneAndNeutralPlay) {
    const InfoContainer info;
    EXPECT_EQ(info.StrikeZoneCenter(), engine::Vector3(0.0f, 0.72f, 0.0f));
    const engine::Rect zone = info.StrikeZoneSize();
    // The zone is centred on x 0 and y 0.72 and measures 0.55 by 0.6, so it runs from 0.72 - 0.3 =
    // 0.42 up to 1.02. FLOAT_EQ allows for the rounding of computed edges.
    EXPECT_FLOAT_EQ(zone.XMin(), -0.275f);
    EXPECT_FLOAT_EQ(zone.XMax(), 0.275f);
    EXPECT_FLOAT_EQ(zone.YMin(), 0.42f);
    EXPECT_FLOAT_EQ(zone.YMax(), 1.02f);
    EXPECT_EQ(info.swingType, batter_swing::hit_normal);
    EXPECT_EQ(info.hitResult, HitResult::None);
    EXPECT_FALSE(info.IsInfieldFly);
    EXPECT_EQ(info.RunnerHoldDelay, 0.0f);
    EXPECT_FALSE(info.IsStealState());
}

// Only the three steals have storage. Writes to other indices must be dropped, and reads must give
// false or 0.
TEST(InfoContainerTest, StealFlagsAndDelaysAreKeptPerStealAndIgnoredOutsideTheThree) {
    InfoContainer info;
    info.SetIsSteal(StealType::Base2ToBase3, true);
    info.SetStealDelayTime(StealType::Base2ToBase3, 0.4f);
    // 3 is the first index past the end and -1 the last before the start, the two places where a
    // wrong bound would touch other data. The checks on the neighbouring steals would reveal a
    // stray write.
    info.SetIsSteal(3, true);
    info.SetIsSteal(-1, true);
    info.SetStealDelayTime(7, 9.0f);
    EXPECT_TRUE(info.IsStealState());
    EXPECT_FALSE(info.GetIsSteal(StealType::Base1ToBase2));
    EXPECT_TRUE(info.GetIsSteal(StealType::Base2ToBase3));
    EXPECT_FALSE(info.GetIsSteal(StealType::Base3ToBaseH));
    EXPECT_FALSE(info.GetIsSteal(3));
    EXPECT_FALSE(info.GetIsSteal(-1));
    EXPECT_EQ(info.GetStealDelayTime(StealType::Base2ToBase3), 0.4f);
    EXPECT_EQ(info.GetStealDelayTime(-1), 0.0f);
    EXPECT_EQ(info.GetStealDelayTime(7), 0.0f);

    // The reset must clear the delays as well as the flags, or the next steal would inherit 0.4.
    info.ResetStealInfo();
    EXPECT_FALSE(info.IsStealState());
    EXPECT_EQ(info.GetStealDelayTime(StealType::Base2ToBase3), 0.0f);
}

// A runner's role selects the steal that starts at his base, so Base3ToBaseH belongs to the runner
// on third. Roles without such a steal, the batter included, give false.
TEST(InfoContainerTest, TheStealOfARunnerIsTheStealFromHisBase) {
    InfoContainer info;
    info.SetIsSteal(StealType::Base3ToBaseH, true);
    const struct {
        E_PLAYER_POSITION role;
        bool steals;
    } cases[] = {{E_PLAYER_POSITION::ePP_BATTER, false},
                 {E_PLAYER_POSITION::ePP_RUNNER_1B, false},
                 {E_PLAYER_POSITION::ePP_RUNNER_2B, false},
                 {E_PLAYER_POSITION::ePP_RUNNER_3B, true},
                 {E_PLAYER_POSITION::ePP_JUDGE_H, false},
                 {E_PLAYER_POSITION::ePP_NONE, false}};
    for (const auto& c : cases) EXPECT_EQ(info.GetIsSteal(c.role), c.steals) << engine::EnumName(c.role);
    // A second flag is added without a reset, as in a double steal; each runner still reads his
    // own.
    info.SetIsSteal(StealType::Base1ToBase2, true);
    EXPECT_TRUE(info.GetIsSteal(E_PLAYER_POSITION::ePP_RUNNER_1B));
}

// Both conditions are needed: the result is a home run and the distance is strictly above 130.
// Exactly 130 is not big, 130.01 is, and a foul of 150 never counts.
TEST(InfoContainerTest, ABigHomeRunLandsBeyondTheThreshold) {
    const struct {
        HitResult result;
        float distance;
        bool big;
    } cases[] = {{HitResult::Homerun, 130.0f, false},
                 {HitResult::Homerun, 130.01f, true},
                 {HitResult::Homerun, 95.0f, false},
                 {HitResult::Foul, 150.0f, false},
                 {HitResult::GroundDouble, 150.0f, false}};
    for (const auto& c : cases) {
        InfoContainer info;
        info.SetHitResult(c.result);
        info.SetHitDistance(c.distance);
        EXPECT_EQ(info.IsBigHomeRun(), c.big) << engine::EnumName(c.result) << " " << c.distance;
    }
}

TEST(InfoContainerTest, TheFirstDecisionDefaultsToTheCatchType) {
    InfoContainer info;
    // None as the second argument means that no separate first decision was made, so the first
    // argument fills both fields.
    info.SetHitBallCatchType(HITBALL_CATCH_TYPE::OutfieldHit_Short, HITBALL_CATCH_TYPE::None);
    EXPECT_EQ(info.hitBallCatchType, HITBALL_CATCH_TYPE::OutfieldHit_Short);
    EXPECT_EQ(info.hitBallCatchType_FirstDecision, HITBALL_CATCH_TYPE::OutfieldHit_Short);
    // An explicit first decision is kept apart: the ball is now a hard infield grounder, while the
    // earlier reading as a short outfield hit survives.
    info.SetHitBallCatchType(HITBALL_CATCH_TYPE::HardInfieldGround, HITBALL_CATCH_TYPE::OutfieldHit_Short);
    EXPECT_EQ(info.hitBallCatchType, HITBALL_CATCH_TYPE::HardInfieldGround);
    EXPECT_EQ(info.hitBallCatchType_FirstDecision, HITBALL_CATCH_TYPE::OutfieldHit_Short);
}

// Guards the argument order. The values all differ, and LRValue is negative, so swapped floats or
// a lost sign would show.
TEST(InfoContainerTest, HitAndWildPitchValuesAreStoredTogether) {
    InfoContainer info;
    info.SetHitInfo(1.0f, 0.9f, 0.5f, 25.0f, -12.0f, 180.0f);
    info.SetWildPitchInfo(engine::Vector3(0.2f, 0.1f, -0.5f), 10.0f, 35.0f, 40.0f);
    EXPECT_EQ(info.hitPos, engine::Vector3(1.0f, 0.9f, 0.5f));
    EXPECT_EQ(info.LHValue, 25.0f);
    EXPECT_EQ(info.LRValue, -12.0f);
    EXPECT_EQ(info.hitForce, 180.0f);
    EXPECT_EQ(info.wildPitchStartPos, engine::Vector3(0.2f, 0.1f, -0.5f));
    EXPECT_EQ(info.wildPitchLHDegeree, 10.0f);
    EXPECT_EQ(info.wildPitchLRDegeree, 35.0f);
    EXPECT_EQ(info.wildPitchPower, 40.0f);
}

} // namespace

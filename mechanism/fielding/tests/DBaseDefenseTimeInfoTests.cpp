// The defence's per-base time record and the fielding constants.
#include "mechanism/fielding/DBaseDefenseTimeInfo.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DPlayer.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Vark::Mechanism::DBaseDefenseTimeInfo;
using Vark::Mechanism::DEFENSE_STATE_TYPE;
using Vark::Mechanism::DPlayer;

// With a start at 2.0 and a reach time of 1.5 the ball arrives at 3.5, which is 0.5 s after a
// clock of 3.0. A throw to a base where the runner is not forced adds the 0.45 s of tag readiness,
// giving 0.95. A fielder who makes the tag himself adds nothing.
TEST(DBaseDefenseTimeInfoTest, TimeFromNowAddsTheTagReadyTimeOnlyForAnUnforcedRunner) {
    DBaseDefenseTimeInfo info;
    info.StartTime = 2.0f;
    info.SetReachTime(1.5f);
    info.RelayExpectTime = 4.0f;
    const struct {
        DEFENSE_STATE_TYPE type;
        bool forced;
        float fromNow;
        float relayFromNow;
    } cases[] = {
        {DEFENSE_STATE_TYPE::Throw, true, 0.5f, 1.0f},
        {DEFENSE_STATE_TYPE::Throw, false, 0.95f, 1.45f},
        {DEFENSE_STATE_TYPE::Tag, false, 0.5f, 1.0f},
        {DEFENSE_STATE_TYPE::ThrowToRelay, false, 0.95f, 1.45f},
    };
    for (const auto& c : cases) {
        info.Type = c.type;
        EXPECT_FLOAT_EQ(info.GetReachTimeFromNow(3.0f, c.forced), c.fromNow) << engine::EnumName(c.type) << c.forced;
        EXPECT_FLOAT_EQ(info.GetRelayExpectTimeFromNow(3.0f, c.forced), c.relayFromNow) << engine::EnumName(c.type);
    }
    // With an argument the result is the moment of arrival, 2.0 + 1.5, and without one it is the
    // bare duration. Mixing up the two overloads shifts a plan by its start time.
    EXPECT_FLOAT_EQ(info.GetReachTime(99.0f), 3.5f) << "the clock argument is not read";
    EXPECT_FLOAT_EQ(info.GetReachTime(), 1.5f);
}

class DBaseDefenseTimeInfoInitTest : public testing_support::EngineFixture {};

TEST_F(DBaseDefenseTimeInfoInitTest, InitClearsThePlanButKeepsTheCatchOfItsOwner) {
    DBaseDefenseTimeInfo info;
    DPlayer fielder;
    DPlayer* someone = &fielder;
    // Each field below gets a value other than its cleared one, so a field that Init forgets shows
    // up in the checks.
    info.Type = DEFENSE_STATE_TYPE::RunToBase;
    info.Player = someone;
    info.Target = someone;
    info.StartTime = 1.0f;
    info.ReachTime = 2.0f;
    info.FrontDelay = 0.3f;
    info.Toss = info.tagNeed = info.CancelDelay = info.easyTo1B_P = true;
    info.throwLRAngle = 30.0f;
    info.PlayerOnRunningCatch = info.PlayerOnDivingCatch = true;
    info.RunCatchMoveVector = engine::Vector3(1.0f, 0.0f, 2.0f);
    info.Init();
    EXPECT_EQ(info.Type, DEFENSE_STATE_TYPE::None);
    EXPECT_EQ(info.Player, nullptr);
    EXPECT_EQ(info.Target, nullptr);
    EXPECT_EQ(info.GetReachTime(), 0.0f);
    EXPECT_EQ(info.GetReachTime(0.0f), 0.0f);
    // Start and reach time are both 0 after Init, so the time left is simply minus the clock. A
    // negative result means the moment has passed; it is not held at 0.
    EXPECT_FLOAT_EQ(info.GetReachTimeFromNow(1.25f, true), -1.25f);
    EXPECT_EQ(info.FrontDelay, 0.0f);
    EXPECT_FALSE(info.Toss || info.tagNeed || info.CancelDelay || info.easyTo1B_P);
    EXPECT_EQ(info.throwLRAngle, 0.0f);
    // The running and diving catch marks and the move vector outlive Init, so a caller who reuses
    // the record for another play cannot count on Init to clear them.
    EXPECT_TRUE(info.PlayerOnRunningCatch && info.PlayerOnDivingCatch);
    EXPECT_TRUE(info.RunCatchMoveVector == engine::Vector3(1.0f, 0.0f, 2.0f));

    // The expectation marks a base without relay with the largest float.
    info.RelayExpectTime = std::numeric_limits<float>::max();
    // The largest float absorbs both the 10 s taken off and any tag time added, because they are
    // far below its rounding step. The marker therefore stays huge and finite after the
    // arithmetic.
    EXPECT_GT(info.GetRelayExpectTimeFromNow(10.0f, false), 1e38f);
}

TEST(DDefineTest, ConstantsAreTheirSinglePrecisionValues) {
    const struct {
        const char* name;
        float value;
        double exact;
    } cases[] = {
        {"Mound_Dist", DDefine::Mound_Dist, 18.8},
        {"Easy_To_1B_P_MotionTime", DDefine::Easy_To_1B_P_MotionTime, 1.367},
        {"Easy_To_1B_3B_SS_MotionTime", DDefine::Easy_To_1B_3B_SS_MotionTime, 1.87},
        {"Default_Tag_Ready_Time", DDefine::Default_Tag_Ready_Time, 0.45},
        {"Pitcher_Delay", DDefine::Pitcher_Delay, 0.15},
        {"CatchReactionTime", DDefine::CatchReactionTime, 0.4},
        {"Hustle_Ball_Height_Max", DDefine::Hustle_Ball_Height_Max, 4.25},
        {"Waist_Hight_Catch_Height", DDefine::Waist_Hight_Catch_Height, 150.0},
        {"DivingMissDelay", DDefine::DivingMissDelay, 2.2},
        {"Ground_Bound_Angle_Correction_X", DDefine::Ground_Bound_Angle_Correction_X, 1.25},
    };
    // Equality is exact on purpose. Values such as 0.45 have no exact binary form, so the decimal
    // is first rounded to float; compared as a double it would differ from the constant.
    for (const auto& c : cases) EXPECT_EQ(c.value, static_cast<float>(c.exact)) << c.name;
}

} // namespace

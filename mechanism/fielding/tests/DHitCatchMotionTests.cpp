/*
 * Checks how a chosen catch is turned into an animation: its motion class, its catch type, its
 * mishaps and the motion row that is played. Records are built at an offset from a fielder's feet,
 * then passed to DecideMotionType, SelectMotion or CheckCondition, or completed in one go by
 * SetupDetail. Distance, time, height and the fielder's own speeds and chances feed the result, so
 * the tests set the traits that matter before they build or complete a record. Completing a record
 * also changes the fielder, while the motion checks only read it.
 */
#include "mechanism/fielding/DHitCatchFunc.h"
#include "mechanism/fielding/DHitCatchInfo.h"
#include "tables/DHitCatchConditionTable.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

namespace fielding_test {
namespace {

using Vark::Mechanism::DEFENSE_DIRECTION;
using Vark::Mechanism::DEFENSE_HIT_CATCH_TYPE;
using Vark::Mechanism::DHitCatchFunc;
using Vark::Mechanism::DHitCatchInfo;
using Vark::Mechanism::HIT_CATCH_MOVE_TYPE;
using Vark::Mechanism::HIT_CATCH_SPEED_TYPE;
using Vark::Mechanism::HitCatchMotionType;
using Role = E_PLAYER_POSITION;

class CatchMotionTest : public FieldingFixture {
protected:
    // The field must exist before a record is made, because Record asks the placed fielder for his
    // foot position.
    void SetUp() override {
        FieldingFixture::SetUp();
        Field(kStadiums[0]);
    }
    // A record of the fielder at an offset from his feet.
    static DHitCatchInfo Record(Role role, Vector3 offset, float time, float heightCm, bool fly,
                                HIT_CATCH_SPEED_TYPE speed = HIT_CATCH_SPEED_TYPE::SafeSpeed) {
        DHitCatchInfo info;
        DPlayer* player = Fielder(role);
        // Measuring from the fielder's feet makes the length of the offset his running distance,
        // wherever the stadium places him. Time is in seconds and height in centimetres.
        info.Setup(player, fly, player->GetFootStepPos() + offset, time, heightCm);
        info.CatchSpeedType = speed;
        return info;
    }
};

TEST_F(CatchMotionTest, MotionClassFollowsKindSpeedAndHeight) {
    // A fielder whose tough speed over 6 m is 5 m/s.
    DPlayer* second = Fielder(Role::ePP_2B);
    // The tough speed grows with distance up to the full-speed distance: 2 + (7 - 2) * 6 / 10 = 5
    // m/s over 6 m. Covering those 6 m in 1.0 s takes more than that, which pushes the catch into
    // the dynamic class.
    second->SetTough_Zone_Start_Speed(2.0f);
    second->SetTough_Zone_Speed(7.0f);
    second->SetFull_Speed_Reach_Dist(10.0f);
    struct Case {
        const char* name;
        DHitCatchInfo info;
        HitCatchMotionType expected;
    };
    // Takes the record by value, changes the copy and returns it, so a table row can set one extra
    // field without a named variable.
    auto with = [](DHitCatchInfo info, auto change) {
        change(info);
        return info;
    };
    const Vector3 near(0, 0, -1);
    // An easy high fly needs both height and spare time: 180 cm with 1.0 s left qualifies, but the
    // same height with 0.5 s does not. Among the other rows, 40 and 60 cm count as ground height,
    // 100 and 120 as waist and 160 as high. The dynamic class applies only near the ground, so the
    // 160 cm row falls back to the tough one although the speed asks for more.
    const Case cases[] = {
        {"line drive", with(Record(Role::ePP_SS, near, 0.8f, 120, true), [](auto& i) { i.IsLinedrive = true; }),
         HitCatchMotionType::LINE_DRIVE},
        {"high fly with time to spare",
         with(Record(Role::ePP_CF, near, 4, 180, true), [](auto& i) { i.RemainTimeWithBestSpeed = 1.0f; }),
         HitCatchMotionType::EASY_HIGH_FLY},
        // The catch height is compared in metres: a fly taken at 1.2 m is no high fly.
        {"low fly with time to spare",
         with(Record(Role::ePP_CF, near, 4, 120, true), [](auto& i) { i.RemainTimeWithBestSpeed = 1.0f; }),
         HitCatchMotionType::SAFE_BUT_FAST_WAIST_HIGH},
        {"high fly without time",
         with(Record(Role::ePP_CF, near, 4, 180, true), [](auto& i) { i.RemainTimeWithBestSpeed = 0.5f; }),
         HitCatchMotionType::SAFE_BUT_FAST_HEIGHT_HIGH},
        {"fence play", with(Record(Role::ePP_LF, near, 5, 100, false), [](auto& i) { i.IsFencePlay = true; }),
         HitCatchMotionType::FENCE_PLAY},
        {"after the fence", with(Record(Role::ePP_LF, near, 5, 100, false), [](auto& i) { i.IsAfterFence = true; }),
         HitCatchMotionType::FENCE_PLAY_LINEAR},
        {"safe grounder at the waist", Record(Role::ePP_SS, near, 1.2f, 100, false),
         HitCatchMotionType::SAFE_BUT_FAST_WAIST_HIGH},
        {"safe grounder low", Record(Role::ePP_SS, near, 1.2f, 40, false),
         HitCatchMotionType::SAFE_BUT_FAST_GROUND_HIGH},
        {"the pitcher never plays the safe class", Record(Role::ePP_P, near, 1.2f, 100, false),
         HitCatchMotionType::TOUGH_WAIST_HIGH},
        {"faster than his tough speed: dynamic",
         Record(Role::ePP_2B, Vector3(6, 0, 0), 1.0f, 60, false, HIT_CATCH_SPEED_TYPE::ToughSpeed),
         HitCatchMotionType::DYNAMIC_GROUND_HIGH},
        {"dynamic but high", Record(Role::ePP_2B, Vector3(6, 0, 0), 1.0f, 160, false, HIT_CATCH_SPEED_TYPE::ToughSpeed),
         HitCatchMotionType::TOUGH_HEIGHT_HIGH},
        {"tough within his speed",
         Record(Role::ePP_2B, Vector3(4, 0, 0), 1.0f, 60, false, HIT_CATCH_SPEED_TYPE::ToughSpeed),
         HitCatchMotionType::TOUGH_GROUND_HIGH},
    };
    for (const Case& c : cases) EXPECT_EQ(DHitCatchFunc::DecideMotionType(c.info), c.expected) << c.name;
}

TEST_F(CatchMotionTest, CompletingARecordSetsTypeMishapsAndMotion) {
    // A line drive caught on the fly by the second baseman at safe speed.
    DHitCatchInfo liner = Record(Role::ePP_2B, Vector3(1, 0, -2), 0.7f, 120, true);
    // The mark has to be set before SetupDetail, which reads it to pick the type, the motion class
    // and the move. Here it leads to no approach at all, though the ball is more than 2 m away.
    liner.IsLinedrive = true;
    liner.SetupDetail(Ball());
    EXPECT_EQ(liner.Type, DEFENSE_HIT_CATCH_TYPE::Fly_Linedrive);
    EXPECT_EQ(liner.MotionType, HitCatchMotionType::LINE_DRIVE);
    EXPECT_EQ(liner.MoveType, HIT_CATCH_MOVE_TYPE::NO_MOVE);
    ASSERT_NE(liner.MotionInfo, nullptr);
    // Completing the record also puts the fielder into his catching state, so it is not a pure
    // calculation on the record.
    EXPECT_TRUE(Fielder(Role::ePP_2B)->InHitCatchState());

    // A sure fumbler on an easy grounder.
    Fielder(Role::ePP_SS)->SetEasyCatch_Fumble_Probability(100.0f);
    // A chance of 100 takes the luck out of the draw, so the fumble is certain without fixing the
    // random seed.
    DHitCatchInfo grounder = Record(Role::ePP_SS, Vector3(0, 0, -3), 1.5f, 20, false);
    grounder.SetupDetail(Ball());
    EXPECT_TRUE(grounder.IsFumble);
    EXPECT_EQ(grounder.Type, DEFENSE_HIT_CATCH_TYPE::Ground_Easy_Fumble);

    // A sure failed dive of the centre fielder, by the side of the catch point.
    Fielder(Role::ePP_CF)->SetOutfielder_Diving_Fail_Probability(100.0f);
    // Tries the catch point on both sides, 6 m away in 2.0 s, so that the choice of dive is tested
    // for either hand.
    for (float side : {-6.0f, 6.0f}) {
        DHitCatchInfo dive =
            Record(Role::ePP_CF, Vector3(side, 0, 0), 2.0f, 50, true, HIT_CATCH_SPEED_TYPE::ToughSpeed);
        dive.SetupDetail(Ball());
        ASSERT_TRUE(dive.IsOutFielderDivingFail);
        // The expected motion below is picked from Dir, and anything but these two directions
        // would silently be compared with the forehand dive.
        ASSERT_TRUE(dive.Dir == DEFENSE_DIRECTION::ForeHand || dive.Dir == DEFENSE_DIRECTION::BackHand);
        ASSERT_NE(dive.MotionInfo, nullptr);
        // The motion is tied to the hand and not to the sign of the offset, so the test does not
        // fix which side is the backhand.
        EXPECT_EQ(dive.MotionInfo->ParameterValue, dive.Dir == DEFENSE_DIRECTION::BackHand ? 90013 : 90012) << side;
        EXPECT_EQ(dive.MotionType, HitCatchMotionType::DYNAMIC_GROUND_HIGH);
        EXPECT_EQ(dive.MoveType, HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME);
        EXPECT_EQ(dive.Type, DEFENSE_HIT_CATCH_TYPE::Fly_Tough);
    }

    // The pitcher's reaction (0.55 s) is longer than the time: his dynamic speed is his average.
    DHitCatchInfo comebacker = Record(Role::ePP_P, Vector3(0, 0, -2), 0.3f, 50, false);
    comebacker.SetupDetail(Ball());
    // Taking the reaction from the time leaves 0.3 - 0.55 = -0.25 s, and dividing the distance by
    // that would give a negative speed. The speed for the 2 m he has to cover is used instead.
    EXPECT_FLOAT_EQ(comebacker.AverageSpeedOfPlayer, Fielder(Role::ePP_P)->Dynamic_Speed_By_Dist(2.0f));
}

// From the glove to the release of a short throw: a real outfielder who fields a ground ball or a
// bouncing one sets his feet first (0.8 to 1.2 s), an infielder throws quicker; a fly caught low
// keeps the quick catch, so a runner tagging up meets the same throw as before.
TEST_F(CatchMotionTest, AnOutfieldersGatherOfAGroundBallTakesARealOnesTime) {
    // The throw table has to be loaded before a row can be asked for, and it is released again at
    // the end of the test.
    ASSERT_TRUE(DThrowMotionInfoTBL::Inst().Initialize());
    const DThrowMotionInfo* shortThrow = DThrowMotionInfoTBL::GetData(1);
    ASSERT_NE(shortThrow, nullptr);
    struct Case {
        Role role;
        float heightCm;
        bool fly;
        HIT_CATCH_SPEED_TYPE speed;
        float min, max;
    };
    const auto safe = HIT_CATCH_SPEED_TYPE::SafeSpeed;
    const auto tough = HIT_CATCH_SPEED_TYPE::ToughSpeed;
    // The first four rows and the next four pair an outfielder with an infielder at the same
    // height and speed, so only the role can explain the longer time. The last two are outfielders
    // again, but on flies, and fall into the infielder's range.
    const Case cases[] = {
        {Role::ePP_LF, 20, false, safe, 0.8f, 1.2f},    {Role::ePP_CF, 40, false, tough, 0.8f, 1.2f},
        {Role::ePP_RF, 100, false, safe, 0.8f, 1.2f},   {Role::ePP_CF, 100, false, tough, 0.8f, 1.2f},
        {Role::ePP_SS, 20, false, safe, 0.5f, 0.8f},    {Role::ePP_2B, 40, false, tough, 0.5f, 0.8f},
        {Role::ePP_SS, 100, false, safe, 0.5f, 0.8f},   {Role::ePP_2B, 100, false, tough, 0.5f, 0.8f},
        {Role::ePP_CF, 50, true, safe, 0.5f, 0.8f},     {Role::ePP_LF, 100, true, tough, 0.5f, 0.8f},
    };
    for (const Case& c : cases) {
        const DHitCatchInfo info = Record(c.role, Vector3(0, 0, -1), 3.0f, c.heightCm, c.fly, c.speed);
        // The class and the move come back through these two variables. They are not checked here,
        // but the call needs somewhere to put them.
        HitCatchMotionType type;
        HIT_CATCH_MOVE_TYPE move;
        const DHitCatchMotionInfo* motion = DHitCatchFunc::SelectMotion(&info, type, move);
        ASSERT_NE(motion, nullptr) << static_cast<int>(c.role) << " at " << c.heightCm;
        // The wait after the catch and the throwing motion are judged as one sum, so a longer
        // delay in one table can be balanced by a shorter motion in the other.
        const float gloveToRelease = motion->DelayTime + shortThrow->MotionTime;
        EXPECT_GE(gloveToRelease, c.min) << motion->MotionName;
        EXPECT_LE(gloveToRelease, c.max) << motion->MotionName;
    }
    DThrowMotionInfoTBL::Inst().Destroy();
}

TEST_F(CatchMotionTest, ConditionRowsSelectTheFirstPassingMotion) {
    DHitCatchCondition flyUnder1500;
    flyUnder1500.Result = 4002;
    // Two conditions are in use, and each type goes with the parameter at the same index: the ball
    // must be a fly, and the catch time at most 1500, which is in milliseconds while the record
    // holds seconds.
    flyUnder1500.Count = 2;
    flyUnder1500.ConditionType = {Vark::Mechanism::HIT_CATCH_CONDITION_TYPE::IsFly,
                                  Vark::Mechanism::HIT_CATCH_CONDITION_TYPE::MaxCatchTime};
    flyUnder1500.ConditionParam = {1, 1500};
    DHitCatchCondition fallback;
    fallback.Result = 4005;
    // The order of the rows matters. The fallback has no conditions and passes for any record, so
    // placed first it would hide the row for early flies.
    const std::vector<DHitCatchCondition> rows{flyUnder1500, fallback};
    struct Case {
        float time;
        bool fly;
        int expected;
    };
    // 1.4 s is 1400 and passes the limit, while 1.6 s is 1600 and drops to the fallback. The
    // ground ball meets the time limit but fails the fly condition, which shows that one passing
    // condition is not enough.
    for (const Case& c : {Case{1.4f, true, 4002}, Case{1.6f, true, 4005}, Case{1.4f, false, 4005}}) {
        const DHitCatchInfo info = Record(Role::ePP_SS, Vector3(0, 0, -1), c.time, 150, c.fly);
        const DHitCatchMotionInfo* motion = DHitCatchFunc::CheckCondition(rows, &info, false, false);
        ASSERT_NE(motion, nullptr);
        EXPECT_EQ(motion->ParameterValue, c.expected) << c.time << (c.fly ? " fly" : " ground");
    }
    // No rows, or a row naming a missing motion, gives none.
    const DHitCatchInfo info = Record(Role::ePP_SS, Vector3(0, 0, -1), 1.0f, 150, true);
    // With no rows there is no built-in default motion, so callers have to be ready for a null
    // result.
    EXPECT_EQ(DHitCatchFunc::CheckCondition({}, &info, false, false), nullptr);
    DHitCatchCondition missing;
    // This row has no conditions either and therefore matches; the null comes from the lookup of a
    // motion number that the table does not hold.
    missing.Result = 777777;
    EXPECT_EQ(DHitCatchFunc::CheckCondition({missing}, &info, true, false), nullptr);
}

} // namespace
} // namespace fielding_test

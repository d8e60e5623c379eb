/*
 * Checks the batting rules by calling them directly on the match that RulesMatch sets up: where a
 * contact meets the zones, how the ball leaves the bat, what a pitch or foul counts as, and how
 * the computer batter decides. Most expected numbers are read from the data tables, so the tests
 * follow a retuned table. Random results are checked by repetition, through bounds, counts or
 * averages. The zones are state kept on the batting object, so a test that reads their rectangles
 * lays them out first.
 */
#include "app/GameGlobal.h"
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "ball/BallPhysicsUtil.h"
#include "ball/BallUtility.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "match/acts/GameAct.h"
#include "match/game/GameUtil.h"
#include "match/team/Player.h"
#include "match/tests/RulesTestMatch.h"
#include "mechanism/hub/Instance.h"
#include "tables/BallData.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

using HitZone = Match::GameAct::Batting::HitZone;
using Eye = Match::GameAct::Batting::AIBattingEye;
using Match::HitResult;
using Match::PitchRelease;
using rules_test::RulesMatch;

float DC(DefaultCommonData key) { return DefaultCommonTBL::GetData(key); }
float DB(DefaultBatterData key) { return DefaultBatterTBL::GetData(key); }

class BattingRules : public RulesMatch {
protected:
    // Dereferenced unchecked, so the base fixture must have built the batting act before a test
    // body runs.
    Match::GameAct::Batting& batting() { return *act().batting; }
    // Drops the z of the zone's centre, because the tests choose the contact depth themselves.
    engine::Vector2 Center() {
        engine::Vector3 c = Match::MatchUtility::strikeZoneCenter();
        return engine::Vector2(c.x, c.y);
    }
    // Counts the results of n contacts at one place. Timing 0 keeps them clear of the early and
    // late rules, so the place and the rolls decide. Indexing the returned map with a zone that
    // never came up gives 0, which lets callers compare counts directly.
    std::map<HitZone, int> Zones(engine::Vector2 p, SwingzoneArea area, int n) {
        std::map<HitZone, int> seen;
        for (int i = 0; i < n; ++i) ++seen[batting().CheckHitZone(0.0f, engine::Vector3(p.x, p.y, 0.2f), area)];
        return seen;
    }
};

// Depth of the contact: the pull depth is timing -1, the push depth +1; the timing class comes
// from the unclamped share t between them.
TEST_F(BattingRules, TimingFollowsTheContactDepth) {
    const float pull = DC(DefaultCommonData::Distance_Pull_Hit);
    const float push = DC(DefaultCommonData::Distance_Push_Hit);
    struct Case {
        float t;
        Match::SwingTiming timing;
    };
    // The shares below 0 and above 1 show that a contact beyond either depth still gets the
    // outermost class.
    const Case cases[] = {{-0.2f, Match::SwingTiming::VeryFast}, {0.0f, Match::SwingTiming::VeryFast},
                          {0.05f, Match::SwingTiming::Fast},     {0.5f, Match::SwingTiming::Normal},
                          {0.6f, Match::SwingTiming::Slow},      {0.95f, Match::SwingTiming::VerySlow},
                          {1.3f, Match::SwingTiming::VerySlow}};
    for (const Case& c : cases) {
        // The inverse of CalcTimingRatio: share 0 gives the pull depth, 1 the push depth and 0.5
        // the point midway.
        const float z = pull + (push - pull) * c.t;
        const float t = Match::GameAct::Batting::CalcTimingRatio(z);
        EXPECT_NEAR(t, c.t, 1e-5);
        EXPECT_EQ(Match::GameUtil::ConvertTiming(t), c.timing) << c.t;
    }
    // Timing is 2t - 1, so share 0 becomes -1, 0.5 becomes 0 and 1 becomes +1.
    EXPECT_NEAR(2.0f * Match::GameAct::Batting::CalcTimingRatio(pull) - 1.0f, -1.0f, 1e-6);
    EXPECT_NEAR(2.0f * Match::GameAct::Batting::CalcTimingRatio(push) - 1.0f, 1.0f, 1e-6);
}

// Met too early or too late: only a foul inside the band of that side, else a miss, wherever the
// ball crosses the zone.
TEST_F(BattingRules, EarlyAndLatePressesFoulOrMiss) {
    const float pullMin = DC(DefaultCommonData::Distance_Pull_Foul_Min);
    const float pullMax = DC(DefaultCommonData::Distance_Pull_Foul_Max);
    const float pushMin = DC(DefaultCommonData::Distance_Push_Foul_Min);
    const float pushMax = DC(DefaultCommonData::Distance_Push_Foul_Max);
    struct Case {
        float timing, z;
        HitZone zone;
    };
    // Timings of -1.5 and 1.5 lie outside the -1 to +1 of a fair contact. The middle of a foul
    // band is a foul, while its Min end already misses. The ball flies toward smaller z, so the
    // step past the late band subtracts 0.1 where the one past the early band adds it.
    const Case cases[] = {
        {-1.5f, (pullMin + pullMax) / 2, HitZone::Foul}, {-1.5f, pullMax + 0.1f, HitZone::None},
        {-1.5f, pullMin, HitZone::None},                 {1.5f, (pushMin + pushMax) / 2, HitZone::Foul},
        {1.5f, pushMax - 0.1f, HitZone::None},           {1.5f, pushMin, HitZone::None},
    };
    for (const Case& c : cases) {
        // The centre of the chosen cell would be a power contact at timing 0, so a foul or miss
        // here can come only from the timing.
        const engine::Vector3 p(Center().x, Center().y, c.z);
        EXPECT_EQ(batting().CheckHitZone(c.timing, p, SwingzoneArea::Mid_center), c.zone) << c.timing << " " << c.z;
    }
}

// The power zone sits on the chosen cell; the hit and cut zones are pushed toward its side up to
// the edge of the swing area.
TEST_F(BattingRules, ZoneLayoutFollowsTheChosenCell) {
    const engine::Rect zone = Match::MatchUtility::strikeZoneSize();
    const float sw = DC(DefaultCommonData::SwingZone_Width);
    const float sh = DC(DefaultCommonData::SwingZone_Height);
    const float cw = DB(DefaultBatterData::CutZoneWidth);
    const float ch = DB(DefaultBatterData::CutZoneHeight);
    struct Case {
        SwingzoneArea area;
        int c, r;
    };
    // c and r are the cell's steps from the middle one, with +1 meaning larger x or higher up.
    // None and Max name no cell and leave the zones centred.
    const Case cases[] = {{SwingzoneArea::None, 0, 0},     {SwingzoneArea::Top_left, -1, 1},
                          {SwingzoneArea::Mid_center, 0, 0}, {SwingzoneArea::Mid_right, 1, 0},
                          {SwingzoneArea::Bottom_center, 0, -1}, {SwingzoneArea::Max, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(engine::EnumName(k.area));
        batting().GetZonePos(k.area);
        // The area is stored as passed, also for None and Max, although their layout equals that
        // of the middle cell.
        EXPECT_EQ(batting().swingZone, k.area);
        // The strike zone is a grid of three by three, so neighbouring cells lie a third of its
        // width or height apart.
        EXPECT_NEAR(batting().powerZone->centerPos.x, Center().x + k.c * zone.width / 3, 1e-5);
        EXPECT_NEAR(batting().powerZone->centerPos.y, Center().y + k.r * zone.height / 3, 1e-5);
        // Half the difference in size is as far as the cut zone can move before its edge meets the
        // swing area's. With a swing area 1.0 wide and a cut zone 0.6 wide, that would be 0.2.
        EXPECT_NEAR(batting().cutZone->centerPos.x, Center().x + k.c * (sw - cw) / 2, 1e-5);
        EXPECT_NEAR(batting().cutZone->centerPos.y, Center().y + k.r * (sh - ch) / 2, 1e-5);
    }
}

TEST_F(BattingRules, ContactInsideTheZonesGivesPowerOrHit) {
    // The power zone's own edge counts as inside.
    const float pw = DB(DefaultBatterData::PowerZoneWidth);
    // All 20 contacts must agree, which shows that no roll is made inside the power zone.
    EXPECT_EQ(Zones(Center(), SwingzoneArea::Mid_center, 20)[HitZone::Power], 20);
    EXPECT_EQ(Zones(Center() + engine::Vector2(pw / 2, 0), SwingzoneArea::Mid_center, 20)[HitZone::Power], 20);
    // The hit zone's size depends on the batter's contact stat, so its edge is read after a layout
    // for the present batter.
    batting().GetZonePos(SwingzoneArea::Mid_center);
    batting().CheckHitZoneXY(Center().x, Center().y, SwingzoneArea::Mid_center);
    const float hitEdge = batting().hitZone->fMaxX;
    // The hit zone's edge is inclusive too, and it lies outside the power zone, which would
    // otherwise claim the contact.
    EXPECT_EQ(Zones(engine::Vector2(hitEdge, Center().y), SwingzoneArea::Mid_center, 20)[HitZone::Hit], 20);
    // Far outside the cut zone: a miss.
    EXPECT_EQ(Zones(Center() + engine::Vector2(1.0f, 0.0f), SwingzoneArea::Mid_center, 20)[HitZone::None], 20);
    // A good contact hitter's hit zone is wider.
    SetStat(*batter(), PlayerStat::B_Contact, 10);
    // A changed stat reaches the zone through this call, so the width is read after it, once for
    // stat 10 and again for 150.
    batting().CheckHitZoneXY(Center().x, Center().y, SwingzoneArea::Mid_center);
    const float narrow = batting().hitZone->fWidth;
    SetStat(*batter(), PlayerStat::B_Contact, 150);
    batting().CheckHitZoneXY(Center().x, Center().y, SwingzoneArea::Mid_center);
    EXPECT_GT(batting().hitZone->fWidth, narrow);
}

// The ring between hit and cut zone: a contact roll (failed: a miss even with perfect timing),
// then a foul roll, else the side of the hit zone.
TEST_F(BattingRules, CutRingContactBySide) {
    batting().CheckHitZoneXY(Center().x, Center().y, SwingzoneArea::Mid_center);
    // Copies of the zones, so the places worked out below stay fixed whatever later calls do to
    // the zone objects.
    const auto hit = *batting().hitZone;
    const auto cut = *batting().cutZone;
    struct Case {
        const char* name;
        engine::Vector2 p;
        HitZone side;
    };
    // Halfway between the two edges lies inside the ring whatever the batter's stat makes of the
    // hit zone's size.
    const float midX = (hit.fMaxX + cut.fMaxX) / 2;
    const float midY = (hit.fMaxY + cut.fMaxY) / 2;
    // The corner case is both above and left of the hit zone and must count as top: height is
    // judged before side.
    const Case cases[] = {
        {"above", engine::Vector2(Center().x, midY), HitZone::CutZone_Top},
        {"below", engine::Vector2(Center().x, (hit.fMinY + cut.fMinY) / 2), HitZone::CutZone_Bottom},
        {"left", engine::Vector2((hit.fMinX + cut.fMinX) / 2, Center().y), HitZone::CutZone_Left},
        {"right", engine::Vector2(midX, Center().y), HitZone::CutZone_Right},
        {"upper left corner", engine::Vector2((hit.fMinX + cut.fMinX) / 2, midY), HitZone::CutZone_Top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With 2000 contacts, each of the three outcomes is practically certain to turn up if its
        // chance is not tiny.
        std::map<HitZone, int> seen = Zones(c.p, SwingzoneArea::Mid_center, 2000);
        EXPECT_GT(seen[HitZone::None], 0);
        EXPECT_GT(seen[HitZone::Foul], 0);
        EXPECT_GT(seen[c.side], 0);
        // The three counts must make up the whole, so a power contact, a plain hit or another side
        // of the ring would fail here.
        EXPECT_EQ(seen[HitZone::None] + seen[HitZone::Foul] + seen[c.side], 2000);
    }
}

TEST_F(BattingRules, LaunchValuesOfAContact) {
    batting().CheckHitZoneXY(Center().x, Center().y, SwingzoneArea::Mid_center);
    const engine::Vector3 p(Center().x, Center().y, 0.2f);
    float powerForce = 0, hitForce = 0;
    // Forces are summed over 500 contacts because single values vary; the comparison below is
    // between totals.
    for (int i = 0; i < 500; ++i) {
        Match::HitInfo power = batting().CalcHitInfo_V2(batter().get(), p, HitZone::Power, 0.0f);
        Match::HitInfo hit = batting().CalcHitInfo_V2(batter().get(), p, HitZone::Hit, 0.0f);
        ASSERT_TRUE(power.active);
        EXPECT_TRUE(power.hitSlice);
        // At the power zone the launch angle is drawn from this table range.
        EXPECT_GE(power.LHValue, DB(DefaultBatterData::HitzoneSpot_Random_Min));
        EXPECT_LE(power.LHValue, DB(DefaultBatterData::HitzoneSpot_Random_Max));
        // The timing passed in is handed back in the result unchanged.
        EXPECT_EQ(power.hitTiming, 0.0f);
        powerForce += power.hitForce;
        hitForce += hit.hitForce;
    }
    EXPECT_GT(powerForce, hitForce);
    // A stronger batter hits harder.
    SetStat(*batter(), PlayerStat::B_Power, 10);
    float weak = 0, strong = 0;
    // The power is the first argument here. The batter's own stat stays at 10 during both loops,
    // so the difference can come only from 10 against 150.
    for (int i = 0; i < 500; ++i) weak += batting().CalcOutHitForce(10, HitZone::Hit, 0.0f);
    for (int i = 0; i < 500; ++i) strong += batting().CalcOutHitForce(150, HitZone::Hit, 0.0f);
    EXPECT_GT(strong, weak);
}

// Early contact pulls (a right-handed batter toward third, negative LR), late contact goes the
// other way; a left-handed batter mirrors it.
TEST_F(BattingRules, TimingTurnsTheDirection) {
    batting().CheckHitZoneXY(Center().x, Center().y, SwingzoneArea::Mid_center);
    const engine::Vector3 p(Center().x, Center().y, 0.2f);
    // The average of 200 contacts evens out the random part of a direction, leaving the turn that
    // the timing gives.
    auto mean = [&](float timing) {
        float sum = 0;
        for (int i = 0; i < 200; ++i) sum += batting().CalcHitInfo_V2(batter().get(), p, HitZone::Hit, timing).LRValue;
        return sum / 200;
    };
    batter()->isLeftHand = false;
    // Timings of -0.9 and 0.9 are near the ends of the fair range without leaving it, so the turn
    // is large.
    const float early = mean(-0.9f), late = mean(0.9f);
    EXPECT_LT(early, late);
    batter()->isLeftHand = true;
    EXPECT_GT(mean(-0.9f), mean(0.9f));
}

// The direction rows are written for a right-handed batter: smaller x is his inside, a negative
// direction his pull. A left-handed batter's contact at the mirrored place across the plate
// leaves at the mirrored angle, off the rows of his own inside or outside. The rows are set
// lopsided here so that a field-fixed reading shows.
TEST_F(BattingRules, ContactDirectionFollowsTheBattersHand) {
    using B = DefaultBatterData;
    // Writes into the table instance itself, so the code under test and the expected values below
    // both use the new rows.
    auto set = [](B key, float value) { DefaultBatterTBL::Inst().data[static_cast<size_t>(key)] = value; };
    set(B::CutZoneSpotWidth_L_H_MIN, -61), set(B::CutZoneSpotWidth_L_H_MAX, -7);
    set(B::CutZoneSpotWidth_R_H_MIN, 3), set(B::CutZoneSpotWidth_R_H_MAX, 29);
    set(B::CutZoneSpotWidth_L_V_MIN, -50), set(B::CutZoneSpotWidth_L_V_MAX, 10);
    set(B::CutZoneSpotWidth_R_V_MIN, -20), set(B::CutZoneSpotWidth_R_V_MAX, 40);
    set(B::CutZoneSpotHeightUp_H_MIN, -40), set(B::CutZoneSpotHeightUp_H_MAX, 22);
    set(B::CutZoneSpotHeightDown_H_MIN, -33), set(B::CutZoneSpotHeightDown_H_MAX, 11);
    set(B::HitzoneSpot_H_MIN, -17), set(B::HitzoneSpot_H_MAX, 9);

    batting().CheckHitZoneXY(Center().x, Center().y, SwingzoneArea::Mid_center);
    // Taken once for both hands; the case places are built from these copies.
    const auto hit = *batting().hitZone;
    const auto cut = *batting().cutZone;
    // The expected angle at share f of a row. For the hit zone row of -17 to 9, f 0.75 gives -17 +
    // 26 * 0.75 = 2.5, so a left-handed batter's mirrored contact must give -2.5.
    auto lerp = [](B a, B b, float f) { return DB(a) + (DB(b) - DB(a)) * f; };
    // Places for a right-handed batter: f runs across the span from its smaller-x end; g up the
    // ring's side.
    struct Case {
        const char* name;
        HitZone zone;
        float f, g;
    };
    // Shares 0 and 1 pin the ends of a row, and the shares between them show that the angle runs
    // evenly from one end to the other.
    const Case cases[] = {
        {"inside ring, outer edge", HitZone::CutZone_Left, 0.0f, 0.2f},
        {"inside ring, next to the hit zone", HitZone::CutZone_Left, 1.0f, 0.9f},
        {"outside ring, next to the hit zone", HitZone::CutZone_Right, 0.0f, 0.5f},
        {"outside ring, outer edge", HitZone::CutZone_Right, 1.0f, 0.0f},
        {"outside ring, between", HitZone::CutZone_Right, 0.25f, 1.0f},
        {"above, inside end", HitZone::CutZone_Top, 0.1f, 0.5f},
        {"above, outside end", HitZone::CutZone_Top, 0.9f, 0.5f},
        {"below, inside end", HitZone::CutZone_Bottom, 0.0f, 0.5f},
        {"below, outside part", HitZone::CutZone_Bottom, 0.7f, 0.5f},
        {"hit zone, inside edge", HitZone::Hit, 0.0f, 0.5f},
        {"hit zone, outside part", HitZone::Hit, 0.75f, 0.5f},
    };
    for (const Case& c : cases) {
        float x = 0, y = 0, lr = 0, lh = 0;
        switch (c.zone) {
        case HitZone::CutZone_Left:
            // Here f runs from the cut zone's outer edge to the hit zone, and g climbs from the
            // cut zone's bottom in units of the hit zone's height. With f 0 and g 0.2 the expected
            // angles are LR -61 and LH -50 + 60 * 0.2 = -38.
            x = cut.fMinX + c.f * (hit.fMinX - cut.fMinX), y = cut.fMinY + c.g * hit.fHeight;
            lr = lerp(B::CutZoneSpotWidth_L_H_MIN, B::CutZoneSpotWidth_L_H_MAX, c.f);
            lh = lerp(B::CutZoneSpotWidth_L_V_MIN, B::CutZoneSpotWidth_L_V_MAX, c.g);
            break;
        case HitZone::CutZone_Right:
            // On this side f starts at the hit zone and grows outward. With f 0.25 and g 1 the
            // angles are LR 3 + 26 * 0.25 = 9.5 and LH 40.
            x = hit.fMaxX + c.f * (cut.fMaxX - hit.fMaxX), y = cut.fMinY + c.g * hit.fHeight;
            lr = lerp(B::CutZoneSpotWidth_R_H_MIN, B::CutZoneSpotWidth_R_H_MAX, c.f);
            lh = lerp(B::CutZoneSpotWidth_R_V_MIN, B::CutZoneSpotWidth_R_V_MAX, c.g);
            break;
        case HitZone::CutZone_Top:
            // Above the hit zone the span is the full width of the cut zone, corners included. The
            // height is fixed midway up the ring, so LH is the middle of its row. With f 0.1, LR
            // is -40 + 62 * 0.1 = -33.8.
            x = cut.fMinX + c.f * cut.fWidth, y = (hit.fMaxY + cut.fMaxY) / 2;
            lr = lerp(B::CutZoneSpotHeightUp_H_MIN, B::CutZoneSpotHeightUp_H_MAX, c.f);
            lh = (DB(B::CutZoneSpotHeightUp_V_MIN) + DB(B::CutZoneSpotHeightUp_V_MAX)) / 2;
            break;
        case HitZone::CutZone_Bottom:
            x = cut.fMinX + c.f * cut.fWidth, y = (hit.fMinY + cut.fMinY) / 2;
            // The same span as above but with its own row: f 0.7 gives -33 + 44 * 0.7 = -2.2.
            lr = lerp(B::CutZoneSpotHeightDown_H_MIN, B::CutZoneSpotHeightDown_H_MAX, c.f);
            lh = (DB(B::CutZoneSpotHeightDown_V_MIN) + DB(B::CutZoneSpotHeightDown_V_MAX)) / 2;
            break;
        // The plain hit zone: only the direction has an expected value here, so lh keeps its 0 and
        // is not compared.
        default:
            x = hit.fMinX + c.f * hit.fWidth, y = Center().y;
            lr = lerp(B::HitzoneSpot_H_MIN, B::HitzoneSpot_H_MAX, c.f);
            break;
        }
        for (const bool leftHand : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (leftHand ? ", left-handed" : ", right-handed"));
            batter()->isLeftHand = leftHand;
            // The zones are laid out about the centre, so the mirrored place meets the other side.
            HitZone zone = c.zone;
            // CalcHitInfo_V2 is told the zone by its caller, so the name has to be swapped along
            // with the place. Top and bottom map onto themselves.
            if (leftHand && zone == HitZone::CutZone_Left) zone = HitZone::CutZone_Right;
            else if (leftHand && zone == HitZone::CutZone_Right) zone = HitZone::CutZone_Left;
            // Reflects x about the centre: with the centre at 0, a contact at -0.3 moves to 0.3.
            // The height stays as it is.
            const engine::Vector3 p(leftHand ? 2 * Center().x - x : x, y, 0.2f);
            // Timing 0 adds no turn, so the direction comes from the place alone.
            const Match::HitInfo info = batting().CalcHitInfo_V2(batter().get(), p, zone, 0.0f);
            EXPECT_NEAR(info.LRValue, leftHand ? -lr : lr, 1e-3);
            // LH is not mirrored: both hands must get the same launch angle from the ring.
            if (zone != HitZone::Hit) {
                EXPECT_NEAR(info.LHValue, lh, 1e-3);
            }
        }
    }
}

TEST_F(BattingRules, FoulAnglesGoBackOrToThePushSide) {
    int back = 0, side = 0;
    for (int i = 0; i < 1000; ++i) {
        float lh = 0, lr = 0;
        // Both angles are passed by reference and start at 0, so whatever is found in them
        // afterwards was set by this call.
        batting().AdjustHitAngleByFoul(lh, lr);
        // The two kinds are told apart by an LR of exactly 0, which a backstop foul keeps, while a
        // side foul leaves LH at 0 instead.
        if (lr == 0.0f) {
            ++back;
            EXPECT_GE(lh, DB(DefaultBatterData::FoulBackNetPlusAngleDefaultV));
        } else {
            ++side;
            EXPECT_EQ(lh, 0.0f);
            EXPECT_GE(lr, DB(DefaultBatterData::FoulPushPlusAngleDefaultH));
        }
    }
    EXPECT_GT(back, 0);
    EXPECT_GT(side, 0);
}

// A foul off the swing flies foul with the shipped angles: a backstop foul back over the
// catcher, a side foul outside the line.
TEST_F(BattingRules, SwingFoulsFlyFoul) {
    // One ball serves all 200 fouls, so the loop below initialises it and sets its values anew
    // before each launch.
    engine::Ref<BallPhysics> flight = engine::Object::Create("BaseBall")->AddComponent<BallPhysics>();
    const engine::Vector3 contact(Center().x, Center().y, 0.2f);
    int back = 0;
    for (int i = 0; i < 200; ++i) {
        const Match::HitInfo hit = batting().CalcHitInfo_V2(batter().get(), contact, HitZone::Foul, 0.0f);
        // An LH above 90 degrees tips the launch past vertical, so the ball goes backward. The
        // count proves that the sample holds backstop fouls.
        back += hit.LHValue > 90.0f ? 1 : 0;
        flight->NEW_AIR_RESIST = true;
        flight->Initialize();
        flight->SetRotation(engine::Quaternion::AngleAxis(hit.LRValue, engine::Vector3::up));
        flight->SetMass(BallPhysicsUtil::cfBallMass);
        flight->SetLHDegree(hit.LHValue);
        flight->SetStartPos(contact);
        flight->SetLRDegree(hit.LRValue);
        flight->SetSlice(hit.hitSlice, hit.sliceAngle, hit.slicePoint);
        // The force comes last because the launch needs the mass, angles, start point and slice
        // set before it. A refused launch ends the test, as there would be no flight to judge.
        ASSERT_TRUE(flight->AddForce(hit.hitForce, false, false));
        EXPECT_TRUE(Vark::BallUtility::CheckFoulBall(flight.Get(), -1)) << "LH " << hit.LHValue << ", LR " << hit.LRValue;
    }
    EXPECT_GT(back, 0);
    // The ball was made by this test and not by the fixture, so the test destroys it.
    engine::Object::DestroyImmediate(flight->gameObject());
}

TEST_F(BattingRules, ResultOfABattedBallWithoutFlight) {
    struct Case {
        bool foul, bunt;
        int strikes;
        HitResult result;
    };
    // A foul with two strikes leaves the batter alive, but a bunted foul with two strikes puts him
    // out. With one strike a bunted foul is a plain foul, and a fair bunt is a ground ball
    // whatever the count.
    const Case cases[] = {{false, false, 0, HitResult::GroundBall}, {true, false, 2, HitResult::Foul},
                          {true, true, 1, HitResult::Foul},         {true, true, 2, HitResult::BuntOut},
                          {false, true, 2, HitResult::GroundBall}};
    for (const Case& c : cases) {
        info().SetFoul(c.foul);
        info().SetBuntReady(c.bunt);
        info().strikeCount = c.strikes;
        // No ball is passed, so the result rests on the flags and the count in the match info.
        EXPECT_EQ(Match::GameAct::CalcHitResult(&info(), nullptr), c.result) << c.foul << c.bunt << c.strikes;
    }
}

TEST_F(BattingRules, ResultOfAPitchNotInPlay) {
    const engine::Vector3 strike(Center().x, Center().y, 0.0f);
    // Half a unit to the side of the centre lies outside the strike zone.
    const engine::Vector3 ball(Center().x + 0.5f, Center().y, 0.0f);
    struct Case {
        bool hbp, swing;
        engine::Vector3 at;
        int balls, strikes;
        HitResult result;
    };
    // The counts are those before the pitch: a ball on 3 gives Balls, and a strike on 2 gives
    // StrikeOut. Being hit comes first, even with a swing at a pitch in the zone, and a swing
    // turns a pitch outside the zone into a strike.
    const Case cases[] = {
        {true, true, strike, 0, 0, HitResult::HitByPitch}, {false, false, ball, 2, 0, HitResult::Ball},
        {false, false, ball, 3, 1, HitResult::Balls},      {false, true, ball, 3, 1, HitResult::Strike},
        {false, false, strike, 0, 1, HitResult::Strike},   {false, false, strike, 0, 2, HitResult::StrikeOut},
        {false, true, ball, 1, 2, HitResult::StrikeOut},
    };
    for (const Case& c : cases) {
        // The cases share one match info, so each sets all four inputs and nothing carries over
        // from the case before.
        info().SetHitByPitch(c.hbp);
        info().isSwing = c.swing;
        info().ballCount = c.balls;
        info().strikeCount = c.strikes;
        EXPECT_EQ(Match::GameAct::CalcNonHitResult(&info(), c.at), c.result);
    }
}

TEST_F(BattingRules, BuntContactNeedsTheZoneRectangle) {
    const engine::Rect zone = Match::MatchUtility::strikeZoneSize();
    struct Case {
        float x, y;
        bool in;
    };
    // The rectangle is half open: its minimum edges count as contact and its maximum edges do not.
    const Case cases[] = {{Center().x, Center().y, true}, {zone.XMin(), Center().y, true},
                          {zone.XMax(), Center().y, false}, {Center().x, zone.YMin(), true},
                          {Center().x, zone.YMax(), false}, {zone.XMin() - 0.01f, Center().y, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Match::GameAct::Batting::IsBuntContact(engine::Vector3(c.x, c.y, 0.1f)), c.in) << c.x << " " << c.y;
}

TEST_F(BattingRules, NormalBuntAnglesAndFoulBunts) {
    int fouls = 0;
    for (int i = 0; i < 2000; ++i) {
        float lh = 0, lr = 0, force = 0;
        batting().CalcNormalHitOfBunt(batter().get(), engine::Vector3(Center().x, Center().y + 0.1f, 0.1f), lh, lr, force);
        // A bunt leaves the bat slowly: 5 m/s to 15 m/s (the force in the ball's force units).
        const float speed = BallPhysicsUtil::ConvertForce(force) / BallPhysicsUtil::cfBallMass;
        EXPECT_GT(speed, 5.0f) << force;
        EXPECT_LT(speed, 15.0f) << force;
        // A fouled bunt comes back as the fixed pair LR -60 and LH -10, so exact comparison works.
        // The continue keeps it out of the range checks for fair bunts.
        if (lr == -60.0f) {
            ++fouls;
            EXPECT_EQ(lh, -10.0f);
            continue;
        }
        // The small tolerance absorbs float rounding at the ends of the ranges.
        EXPECT_GE(lh, DB(DefaultBatterData::NormalBuntedAngleVCenter) - 1e-4);
        EXPECT_GE(lr, DB(DefaultBatterData::NormalBuntedAngleL) - 1e-4);
        EXPECT_LE(lr, DB(DefaultBatterData::NormalBuntedAngleR) + 1e-4);
    }
    // The two bounds allow fouls between 5% and 50% of the 2000 bunts.
    EXPECT_GT(fouls, 100);
    EXPECT_LT(fouls, 1000);
}

TEST_F(BattingRules, AutoTrackingStaysInTheZoneNearThePitch) {
    const engine::Rect zone = Match::MatchUtility::strikeZoneSize();
    for (int i = 0; i < 300; ++i) {
        // Starting the indicator far off at (5, 5) shows that the call itself brings it back to
        // the centre.
        batting().hitIndicatorPos = engine::Vector2(5, 5);
        // The pitch passes just outside the larger-x edge, so the tracked point must be held to
        // the zone.
        const engine::Vector2 pitch(zone.XMax() + 0.05f, Center().y);
        batting().CalcAutoTrackingPos(pitch);
        EXPECT_EQ(batting().hitIndicatorPos.x, Center().x);
        EXPECT_LE(batting().autoTrackingPos.x, zone.XMax());
        EXPECT_GE(batting().autoTrackingPos.y, zone.YMin());
        EXPECT_LE(batting().autoTrackingPos.y, zone.YMax());
        // Staying within 0.2 of that edge shows that the point follows the pitch and does not
        // merely sit at the centre.
        EXPECT_GT(batting().autoTrackingPos.x, zone.XMax() - 0.2f);
    }
}

TEST_F(BattingRules, SwingFactorsByCountAndEye) {
    using G = GlobalConstType;
    auto gc = [](G key) { return GlobalConstTBL::GetValue(key); };
    const engine::Vector2 middle = Center();
    // The 1-1 count and a perfect release bring in no factor of their own, which makes this the
    // base for the comparisons below.
    const float base = Match::GameAct::Batting::CalcAISwingFactor(Eye::S4S, PitchRelease::Perfect, middle, 1, 1, false);
    // The factor is a plain product of the swing case, the batter's eye and the location.
    EXPECT_NEAR(base, gc(G::Swing_CASE1) * gc(G::Swing_STRIKE_SWING_EYE_MAX) * gc(G::Swing_LOCATION_CENTER_C), 1e-5);
    struct Case {
        int balls, strikes;
        G key;
    };
    const Case counts[] = {{0, 0, G::Swing_0B0S}, {0, 2, G::Swing_0B2S}, {3, 1, G::Swing_3B1S},
                           {3, 2, G::Swing_3B2S}, {2, 0, G::Swing_2B0S}, {3, 0, G::Swing_3B0S}};
    // Changing the count alone must multiply the base by that count's table value and touch
    // nothing else.
    for (const Case& c : counts)
        EXPECT_NEAR(Match::GameAct::Batting::CalcAISwingFactor(Eye::S4S, PitchRelease::Perfect, middle, c.balls,
                                                               c.strikes, false),
                    base * gc(c.key), 1e-5)
            << c.balls << "-" << c.strikes;
    // Release factors by what the batter saw.
    EXPECT_NEAR(Match::GameAct::Batting::CalcAISwingFactor(Eye::S4S, PitchRelease::Normal, middle, 1, 1, false),
                base * gc(G::Swing_PITCHING_NORMAL), 1e-5);
    // This eye has its own case value and its own release factor, so the product is written out in
    // full and not taken from the base.
    EXPECT_NEAR(Match::GameAct::Batting::CalcAISwingFactor(Eye::S4B, PitchRelease::Bad, middle, 1, 1, false),
                gc(G::Swing_CASE2) * gc(G::Swing_STRIKE_SWING_EYE_MAX) * gc(G::Swing_PITCHING_FAIL_BALL) *
                    gc(G::Swing_LOCATION_CENTER_C),
                1e-5);
    // Inside and outside swap with the batter's hand.
    const engine::Rect zone = Match::MatchUtility::strikeZoneSize();
    // Just within the smaller-x edge, so the pitch is still a strike but falls in a side location.
    const engine::Vector2 smallX(zone.XMin() + 0.02f, Center().y);
    const float right = Match::GameAct::Batting::CalcAISwingFactor(Eye::S4S, PitchRelease::Perfect, smallX, 1, 1, false);
    const float left = Match::GameAct::Batting::CalcAISwingFactor(Eye::S4S, PitchRelease::Perfect, smallX, 1, 1, true);
    // Dividing the two cancels the case and eye factors they share and leaves inside over outside.
    EXPECT_NEAR(right / left, gc(G::Swing_LOCATION_IN_C) / gc(G::Swing_LOCATION_OUT_C), 1e-4);
    // A ball far out of the zone is rarely chased.
    const engine::Vector2 far(Center().x + 1.0f, Center().y);
    // Dividing out the case, eye and location factors leaves the distance factor, which at 1.0
    // from the centre is that of the fifth area.
    EXPECT_NEAR(Match::GameAct::Batting::CalcAISwingFactor(Eye::B4B, PitchRelease::Perfect, far, 1, 1, false) /
                    (gc(G::Swing_CASE4) * gc(G::Swing_BALL_SWING_EYE_MAX) * gc(G::Swing_LOCATION_OUT_C)),
                gc(G::Swing_BALL_DISTANCE_AREA5), 1e-4);
}

TEST_F(BattingRules, EyeOfAPerfectReleaseIsExact) {
    const engine::Vector2 outside(Center().x + 0.5f, Center().y);
    // Repeated 50 times so that a random misreading after a perfect or good release would show up.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(batting().CalcAISwingCase(PitchRelease::Perfect, Center()), Eye::S4S);
        EXPECT_EQ(batting().CalcAISwingCase(PitchRelease::Good, outside), Eye::B4B);
    }
}

// Over many seeded pitches across the zone and just off it, the computer batter swings at about
// two thirds of strikes and chases about a quarter of balls, as major-league hitters do.
TEST_F(BattingRules, ComputerBatterSwingRatesAreRealistic) {
    const engine::Rect zone = Match::MatchUtility::strikeZoneSize();
    int strikes = 0, strikeSwings = 0, balls = 0, ballSwings = 0;
    for (int i = 0; i < 20000; ++i) {
        const int ballCount = engine::Random::Range(0, 4);
        const int strikeCount = engine::Random::Range(0, 3);
        // The pitches reach 0.25 past each edge, so the balls are near misses. A wider margin
        // would add pitches that are rarely chased and lower the chase rate.
        const engine::Vector2 p(engine::Random::Range(zone.XMin() - 0.25f, zone.XMax() + 0.25f),
                                engine::Random::Range(zone.YMin() - 0.25f, zone.YMax() + 0.25f));
        const bool swing = batting().IsActiveAISwing(PitchRelease::Normal, p, ballCount, strikeCount, false);
        // Strikes and balls are sorted by where the pitch really is, not by what the batter took
        // it for.
        if (Match::MatchUtility::CheckStrikeZone(engine::Vector3(p.x, p.y, 0))) {
            ++strikes;
            strikeSwings += swing;
        } else {
            ++balls;
            ballSwings += swing;
        }
    }
    // The cast keeps the division from being done in integers, which would give 0 for any rate
    // below 1.
    const float zoneRate = static_cast<float>(strikeSwings) / strikes;
    const float chaseRate = static_cast<float>(ballSwings) / balls;
    // The bounds leave room around the two target rates, so modest retuning of the swing tables
    // does not fail the test.
    EXPECT_GT(zoneRate, 0.55f);
    EXPECT_LT(zoneRate, 0.80f);
    EXPECT_GT(chaseRate, 0.15f);
    EXPECT_LT(chaseRate, 0.38f);
}

// The computer batter swings on the physics step whose contact point lies nearest the depth it
// chose, from the pull depth to the push depth, whatever the step's phase against the pitch:
// within half a step's travel of it, early as often as late. Waiting until the point had passed
// the depth met every pitch up to a whole step late.
TEST_F(BattingRules, ComputerBatterMeetsThePitchAtItsChosenDepth) {
    BallData path;
    path.count = 5;
    // The five points lie at z 18, 13, 8, 3 and -2. Both bounds of the path get the same point, so
    // a blend between them cannot bend it.
    for (int i = 0; i < 5; ++i) {
        // Straight at the plate, from 18 m before it to 2 m behind it over the 0.9 s reach time.
        const engine::Vector3 p(0.0f, 0.8f, 18.0f - 5.0f * static_cast<float>(i));
        path.SPMin.push_back(p);
        path.SPMax.push_back(p);
    }
    BallManager ball;
    ball.BuildSplinePoint(path, 0.5f, engine::Vector3(0, 0.8f, 18.0f), engine::Vector3(0, 0.8f, 0), false);
    ASSERT_TRUE(ball.splineBall);
    constexpr float kReach = 0.9f;
    Match::PitchInfo pitch;
    pitch.Reset();
    pitch.ballReachTime = kReach;
    // CheckBattingAI is handed only the ball, so the reach time has to be in the match info before
    // the first step.
    info().SetPitchInfo(pitch);
    const float step = engine::Time::FixedDeltaTime();
    // The bat meets the ball this long after the swing starts, so a step is judged by where the
    // ball will be then.
    const float lead = GameGlobal::Inst().swingHitTiming;
    // The contact depth of a swing started at the given time. With a lead of 0.09 s, for example,
    // a start at 0.36 s looks up share 0.45 / 0.9 = 0.5 of the path.
    const auto depthAt = [&](float time) { return ball.splineBall->FindPosition((time + lead) / kReach).z; };
    const float pull = DC(DefaultCommonData::Distance_Pull_Hit);
    const float push = DC(DefaultCommonData::Distance_Push_Hit);
    for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const float depth = pull + (push - pull) * share;
        double offsets = 0;
        constexpr int kPhases = 40;
        // Each phase starts the clock 1/40 of a step later than the one before, so phase 20 is
        // half a step off. Together they cover the ways the steps can fall against the pitch.
        for (int phase = 0; phase < kPhases; ++phase) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << ", phase " << phase);
            // The swing is armed afresh for each phase; the call that swings clears the flag,
            // which is how the loop notices it.
            batting().aiSwing = true;
            batting().aiHitPosZ = depth;
            float time = step * static_cast<float>(phase) / kPhases;
            for (; batting().aiSwing && time < kReach; time += step) {
                ball.UpdateBallLocation(time, kReach);
                batting().CheckBattingAI(&ball);
                // Leaves before the loop adds another step, so time still holds the step on which
                // the batter swung.
                if (!batting().aiSwing) break;
            }
            // The loop also ends when the pitch arrives, so this tells a swing from a pitch let
            // by.
            ASSERT_FALSE(batting().aiSwing) << "no swing";
            // The steps on either side of the swing's.
            const float travel = std::max(depthAt(time - step) - depthAt(time), depthAt(time) - depthAt(time + step));
            // The nearest step can be at most half a step's travel away from the chosen depth; the
            // small extra covers rounding.
            EXPECT_LE(std::fabs(depthAt(time) - depth), travel / 2 + 1e-3f);
            // The signed miss as a share of one step: negative when the contact lies past the
            // chosen depth, positive when it lies short of it.
            offsets += (depthAt(time) - depth) / travel;
        }
        // Over evenly spread phases early and late misses cancel out. Waiting for the depth to be
        // passed would average about -0.5 and fail here.
        EXPECT_NEAR(offsets / kPhases, 0.0, 0.1) << "depth " << depth << ": the contacts lean one way";
    }
}

TEST_F(BattingRules, SwingzonePickFollowsTheWeights) {
    // With no weight at all there is nothing to draw from, and the answer is None.
    EXPECT_EQ(Match::GameAct::Batting::PickSwingzoneArea({0, 0, 0, 0, 0, 0, 0, 0, 0}), SwingzoneArea::None);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Match::GameAct::Batting::PickSwingzoneArea({0, 0, 0, 0, 0, 0, 0, 7, 0}), SwingzoneArea::Bottom_center);
    std::map<SwingzoneArea, int> seen;
    // The weights are listed row by row from the top left, so entry 0 is Top_left and entry 4
    // Mid_center. Weights of 1 and 3 must give 1/4 and 3/4 of the picks.
    for (int i = 0; i < 4000; ++i) ++seen[Match::GameAct::Batting::PickSwingzoneArea({1, 0, 0, 0, 3, 0, 0, 0, 0})];
    // The standard deviation of this share over 4000 picks is about 0.007, so 0.03 leaves roughly
    // four of them.
    EXPECT_NEAR(seen[SwingzoneArea::Top_left] / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(seen[SwingzoneArea::Mid_center] / 4000.0, 0.75, 0.03);
    // The shipped batter has a report.
    EXPECT_NE(batting().CalcAISwingzoneArea(), SwingzoneArea::None);
}

} // namespace

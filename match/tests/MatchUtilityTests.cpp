/*
 * Checks the match's shared calculations: strike zone and courses, stat ratios, random rolls,
 * pitch control and scatter, base geometry, inning-end reactions and casts against walls. The
 * functions are static and work from shared state: the loaded tables, the strike zone computed
 * from them, the random generator, the current match and runner, and the colliders in the scene.
 * Each test therefore sets up the state it needs before calling, and the fixture renews the tables
 * and zone for every test. Expected values follow from the small constant tables, so changing a
 * table entry changes them here too.
 */
#include "ball/Attribute.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/tests/MatchTestTables.h"
#include "mechanism/running/RunnerAI.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using match_test::MatchTablesTest;
using Match::MatchUtility;
using engine::Vector3;

class MatchUtilityTest : public MatchTablesTest {
protected:
    void SetUp() override {
        MatchTablesTest::SetUp();
        // Has to follow the base SetUp, since the zone is computed from the width, height and
        // bottom edge in the tables loaded there.
        MatchUtility::CalcStrikeZone(); // 0.6 x 0.9 from 0.5 up
    }
};

TEST_F(MatchUtilityTest, StrikeZoneAndItsNineCourses) {
    // The zone is centred on x = 0 and stands on its bottom edge, so the centre's height is 0.5 +
    // 0.9 / 2 = 0.95.
    EXPECT_EQ(MatchUtility::strikeZoneCenter(), Vector3(0.0f, 0.95f, 0.0f));
    EXPECT_EQ(MatchUtility::strikeZoneSize(), engine::Rect(-0.3f, 0.5f, 0.6f, 0.9f));

    // The lines between the rows and columns, computed as the utility computes them.
    const engine::Rect zone = MatchUtility::strikeZoneSize();
    // The lines lie at about 1.1 and -0.1. A typed literal could round to the other side of the
    // line and land in the neighbouring course, hence the same arithmetic on the same floats.
    const float topLine = zone.YMax() - zone.height / 3.0f;
    const float leftLine = zone.XMin() + zone.width / 3.0f;
    struct Case {
        Vector3 point;
        bool inside;
        int course;
    };
    // Courses run 0 to 8 by rows from the top left. A point exactly on the zone's edge is outside,
    // yet it still gets a course, because GetPitchCourse limits row and column to the nearest one
    // instead of rejecting the point.
    const Case cases[] = {
        {{0.0f, 0.95f, 0}, true, 4},
        {{-0.25f, 1.3f, 0}, true, 0},
        {{0.25f, 0.6f, 0}, true, 8},
        {{zone.width / 2.0f, 0.95f, 0}, false, 5}, // on the right edge
        {{0.0f, zone.y, 0}, false, 7},             // on the bottom edge
        {{0.0f, topLine, 0}, true, 4},             // on yMax - h/3: the middle row
        {{leftLine, 0.95f, 0}, true, 4},           // on xMin + w/3: the middle column
        {{-2.0f, 3.0f, 0}, false, 0},              // far up and left: the nearest border course
        {{2.0f, -1.0f, 0}, false, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchUtility::CheckStrikeZone(c.point), c.inside) << c.point.x << "," << c.point.y;
        EXPECT_EQ(MatchUtility::GetPitchCourse(c.point), c.course) << c.point.x << "," << c.point.y;
    }
}

TEST_F(MatchUtilityTest, StatRatiosAndLerpsClampToTheStatRange) {
    struct Case {
        float stat, ratio, lerp; // lerp from 10 to 30
    };
    // Stat 25 is a quarter of the range 0 to 100, so the lerp gives 10 + 0.25 * 20 = 15. Stats of
    // -20 and 180 give the same as 0 and 100.
    for (const Case& c : {Case{-20, 0, 10}, Case{0, 0, 10}, Case{25, 0.25f, 15}, Case{100, 1, 30}, Case{180, 1, 30}}) {
        EXPECT_FLOAT_EQ(MatchUtility::Ratio_Stat(c.stat), c.ratio) << c.stat;
        EXPECT_FLOAT_EQ(MatchUtility::LerpByStat(10, 30, c.stat), c.lerp) << c.stat;
    }
    // The bounds may run downwards: 30 - 0.75 * 20 = 15.
    EXPECT_FLOAT_EQ(MatchUtility::LerpByStat(30, 10, 75), 15);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(2, 4, 5), 1.0f);
    // The last argument lifts the clamp: 5 lies 1.5 ranges above 2, and 1 lies half a range below
    // it.
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(2, 4, 5, true), 1.5f);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(2, 4, 1, true), -0.5f);
}

TEST_F(MatchUtilityTest, CorrectionOfTheStatDifference) {
    // Percentages equal to the clamped difference + 100, times 0.01.
    struct Case {
        float pitcher, batter, expected;
    };
    // 60 against 40 is a difference of 20, which reads percentage 120 and gives 1.2. 100 against
    // -300 is cut from 400 to 100 and gives 2.0. Fractions go to the nearest whole step: 0.4
    // counts as 0, 0.5 as 1.
    for (const Case& c : {Case{60, 40, 1.2f}, Case{40, 60, 0.8f}, Case{0, 100, 0.0f}, Case{100, -300, 2.0f},
                          Case{50.4f, 50, 1.0f}, Case{50.5f, 50, 1.01f}}) {
        EXPECT_FLOAT_EQ(MatchUtility::CorrectionStatVS(c.pitcher, c.batter), c.expected) << c.pitcher << "-" << c.batter;
    }
}

TEST_F(MatchUtilityTest, PercentRollsNeverPassAtZeroAndAlwaysAtAHundred) {
    // The fixed seed makes the rolls repeatable. Of 2000 rolls at 25 percent about 500 should
    // pass, with a standard deviation near 19, so the bounds of 400 and 600 leave wide room.
    engine::Random::InitState(3);
    int passed = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(MatchUtility::CheckRandomPer100(0.0f));
        EXPECT_TRUE(MatchUtility::CheckRandomPer100(100.0f));
        if (MatchUtility::CheckRandomPer100(25.0f)) ++passed;
    }
    EXPECT_GT(passed, 400);
    EXPECT_LT(passed, 600);
}

TEST_F(MatchUtilityTest, ControlRangeOfAnAimedPitch) {
    // The functions tested here take no match as an argument and work from the current one, so gm
    // has to stay alive for the whole test.
    Match::GameManager gm;
    auto info = std::make_shared<Match::TeamInfo>();
    info->fieldType = FieldType::Home;
    auto card = PlayerFactory::BuildNewCard(2401001);
    card->pitcherIndex = 0;
    card->pitcherPosition = PlayerPosition::SP;
    info->players = {card};
    gm.homeTeam = std::make_unique<Match::Team>(&gm);
    ASSERT_TRUE(gm.homeTeam->Initialize(info));
    std::shared_ptr<Match::Player> pitcher = gm.homeTeam->pitcher();
    ASSERT_NE(pitcher, nullptr);
    // The player is tied to a headless actor in the pitcher's role, so no model or scene is
    // needed.
    ASSERT_TRUE(pitcher->Initialize(false, Actor(E_PLAYER_POSITION::ePP_P), true));
    // Control far below the stat range, worst condition: the lowest control.
    card->playerStatus->Item(PlayerBase::Status::AddInGame)->Set(PlayerStat::P_Control, -500);
    // Pushing the stat 500 down makes it clamp to the bottom of the range whatever control this
    // card has, so the expected numbers do not depend on the card.
    card->SetCondition(ConditionState::Worst);

    // Centre 1, border 2, out-most 3; control add 1 at the lowest control; direction limit 10.
    EXPECT_NEAR(MatchUtility::GetPitchControlRange(Vector3(0, 0.95f, 0)), (1 + 1) * 1 * 0.072f, 1e-6f);
    // On the zone's edge the border value, 1.5 half-widths out e = 0.5 from the out-most value.
    EXPECT_NEAR(MatchUtility::GetPitchControlRange(Vector3(0.3f, 0.95f, 0)), (2 + 1) * 0.072f, 1e-6f);
    // At 0.45 the point is 1.5 half-widths out, halfway between the border value 2 and the
    // out-most value 3, which gives 2.5. With the control add of 1 the range is 3.5 * 0.072 =
    // 0.252.
    EXPECT_NEAR(MatchUtility::GetPitchControlRange(Vector3(0.45f, 0.95f, 0)), (2.5f + 1) * 0.072f, 1e-5f);

    // A runner on third is a crisis: add 2 and the pinch limit.
    Vark::Mechanism::RunnerAI runner;
    runner.SetPlayerRoleOnly(E_PLAYER_POSITION::ePP_RUNNER_3B);
    // Set only after the calm checks, because a crisis changes the add for every later range: at
    // the centre 0.144 becomes 0.216.
    Vark::Mechanism::Instance::SetRunner(&runner);
    EXPECT_TRUE(MatchUtility::IsCrisis());
    EXPECT_NEAR(MatchUtility::GetPitchControlRange(Vector3(0, 0.95f, 0)), (1 + 2) * 0.072f, 1e-6f);

    // The catcher proposes one of the pitcher's pitches inside the zone.
    PitchType type;
    Vector3 target;
    ASSERT_TRUE(MatchUtility::CalcCatcherLead(type, target));
    EXPECT_NE(type, PitchType::Max);
    // The proposal is random, so only its limits are checked: half the zone's width and height
    // around its centre, and a depth of exactly 0.
    EXPECT_NEAR(target.x, 0.0f, 0.3f + 1e-5f);
    EXPECT_NEAR(target.y, 0.95f, 0.45f + 1e-5f);
    EXPECT_EQ(target.z, 0.0f);
    // The pitcher is still in the pitchers array, but the lead depends on the players on the
    // field; with none there the call reports false.
    gm.homeTeam->defender.clear();
    EXPECT_FALSE(MatchUtility::CalcCatcherLead(type, target));
}

TEST_F(MatchUtilityTest, AReleaseScattersThePitchWithinItsRing) {
    // No match: the lowest control, so the range at the centre is (1 + 1) x 0.072.
    const float range = MatchUtility::GetPitchControlRange(Vector3(0, 0.95f, 0));
    // The bounds of every ring below are multiples of this range, so a wrong value must end the
    // test here.
    ASSERT_NEAR(range, 0.144f, 1e-6f);
    struct Case {
        Match::PitchRelease release;
        float inner, outer; // tension boundaries 0.1 .. 0.5
    };
    engine::Random::InitState(11);
    // Better releases use rings nearer the target. Bad scatters between 0.3 and 0.4 of the range,
    // about 0.043 to 0.058 m, while Perfect stays under 0.0144 m. For Max both bounds are 0, so
    // the pitch goes exactly where it was aimed.
    for (const Case& c : {Case{Match::PitchRelease::Bad, 0.3f, 0.4f}, Case{Match::PitchRelease::Normal, 0.2f, 0.3f},
                          Case{Match::PitchRelease::Good, 0.1f, 0.2f}, Case{Match::PitchRelease::Perfect, 0.0f, 0.1f},
                          Case{Match::PitchRelease::Max, 0.0f, 0.0f}}) {
        for (int i = 0; i < 50; ++i) {
            engine::Vector2 scatter = MatchUtility::CorrectionPitchPos(Vector3(0, 0.95f, 0), c.release);
            // The ring applies to each axis separately and the sign is free, so the absolute value
            // is compared. The small tolerance covers float rounding.
            for (float v : {scatter.x, scatter.y}) {
                EXPECT_GE(std::fabs(v), range * c.inner - 1e-6f) << static_cast<int>(c.release);
                EXPECT_LE(std::fabs(v), range * c.outer + 1e-6f) << static_cast<int>(c.release);
            }
        }
    }
    EXPECT_TRUE(LogContains("[_PITCHER_] : 투구 분포 : 0.3 ~ 0.4"));
}

TEST_F(MatchUtilityTest, HandsPositionsAndBases) {
    struct Hand {
        PlayerHand hand;
        bool throwsLeft, batsLeft;
    };
    // The first argument chooses the question: true asks about the throwing arm, false about the
    // batting side. The two BH hands answer false for batting, whichever arm throws.
    for (const Hand& h : {Hand{PlayerHand::RTRH, false, false}, Hand{PlayerHand::RTLH, false, true},
                          Hand{PlayerHand::LTRH, true, false}, Hand{PlayerHand::LTLH, true, true},
                          Hand{PlayerHand::RTBH, false, false}, Hand{PlayerHand::LTBH, true, false}}) {
        EXPECT_EQ(MatchUtility::IsLeftHand(true, h.hand), h.throwsLeft) << static_cast<int>(h.hand);
        EXPECT_EQ(MatchUtility::IsLeftHand(false, h.hand), h.batsLeft) << static_cast<int>(h.hand);
    }
    EXPECT_TRUE(MatchUtility::IsLeftPitch(PlayerPitcherHand::L_Side));
    EXPECT_FALSE(MatchUtility::IsLeftPitch(PlayerPitcherHand::R_Under));

    struct Position {
        PlayerPosition position;
        E_PLAYER_POSITION role;
    };
    // The pitching positions all share the one field role ePP_P. DH and Max have no place on the
    // field and become ePP_NONE.
    for (const Position& p : {Position{PlayerPosition::P, E_PLAYER_POSITION::ePP_P},
                              Position{PlayerPosition::RP, E_PLAYER_POSITION::ePP_P},
                              Position{PlayerPosition::CP, E_PLAYER_POSITION::ePP_P},
                              Position{PlayerPosition::C, E_PLAYER_POSITION::ePP_C},
                              Position{PlayerPosition::SS, E_PLAYER_POSITION::ePP_SS},
                              Position{PlayerPosition::RF, E_PLAYER_POSITION::ePP_RF},
                              Position{PlayerPosition::DH, E_PLAYER_POSITION::ePP_NONE},
                              Position{PlayerPosition::Max, E_PLAYER_POSITION::ePP_NONE}})
        EXPECT_EQ(MatchUtility::ConvertPositionType(p.position), p.role) << static_cast<int>(p.position);

    EXPECT_EQ(MatchUtility::GetBasePos(Match::BaseType::Base_1), Vector3(19.1f, 0, 19.4f));
    EXPECT_EQ(MatchUtility::GetBasePos(Match::BaseType::Base_2), Vector3(0, 0, 38.5f));
    EXPECT_EQ(MatchUtility::GetBasePos(Match::BaseType::Base_3), Vector3(-19.1f, 0, 19.4f));
    // Home is the origin, and an invalid base gives the origin as well, so the result alone cannot
    // tell the two apart.
    EXPECT_EQ(MatchUtility::GetBasePos(Match::BaseType::Base_H), Vector3());
    EXPECT_EQ(MatchUtility::GetBasePos(Match::BaseType::Max), Vector3());
    EXPECT_NEAR(MatchUtility::GetBaseAngle(Vector3(), MatchUtility::GetBasePos(Match::BaseType::Base_2)), 0.0f, 1e-5f);
    // Angles are in degrees, measured on the ground from +z, the direction of second base, with +x
    // on the positive side.
    EXPECT_NEAR(MatchUtility::GetBaseAngle(Vector3(), Vector3(1, 0, 1)), 45.0f, 1e-4f);
    // The offset starts from the first point and not from halfway along the line: the line points
    // to +z, the -90 degree turn makes that +x, and 2 m give (2, 0, 0).
    Vector3 mid = MatchUtility::GetBaseMidPosition(Vector3(), Vector3(0, 0, 10), -90.0f, 2.0f);
    EXPECT_NEAR(mid.x, 2.0f, 1e-5f);
    EXPECT_NEAR(mid.z, 0.0f, 1e-5f);
    // The start's height of 5 is ignored. The distance of 3 is measured along the ground towards
    // the target, so the result lies at height 0.
    EXPECT_EQ(MatchUtility::SetVectorDist(Vector3(1, 5, 0), Vector3(1, 0, 10), 3.0f), Vector3(1, 0, 3));
}

TEST_F(MatchUtilityTest, DisplayBandsAndEmotions) {
    using E = Match::INNING_END_EMOTION_TYPE;
    struct Emotion {
        int home, away, inning, innings;
        bool isHome;
        E expected;
    };
    // isHome decides whose view is taken: 1-4 is a loss for the home side and a lead for the away
    // side. A third value of 0 selects the ZERO results, and 9 innings the final ones. Behind by 2
    // counts as a small gap and by 4 as a big one, while a tie with 0 falls under the winning
    // results.
    for (const Emotion& e : {Emotion{5, 2, 0, 9, true, E::ON_FINAL_WIN_LOSE_POINT_ZERO},
                             Emotion{5, 2, 1, 9, true, E::ON_FINAL_WIN_LOSE_POINT},
                             Emotion{1, 4, 2, 5, true, E::ON_LOSE_LOSE_POINT},
                             Emotion{1, 3, 0, 5, true, E::ON_LOSE_SMALL_LEAD_LOSE_POINT_ZERO},
                             Emotion{1, 5, 0, 5, true, E::ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO},
                             Emotion{3, 3, 0, 5, true, E::ON_WIN_LOSE_POINT_ZERO},
                             Emotion{1, 4, 3, 5, false, E::ON_WIN_LOSE_POINT_BIG},
                             Emotion{1, 5, 1, 5, false, E::ON_WIN_LOSE_POINT_SMALL_BIG_LEAD},
                             Emotion{2, 3, 1, 5, false, E::ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD},
                             Emotion{3, 3, 2, 5, false, E::ON_WIN_LOSE_POINT_SMALL_LEAD_CHANGE}})
        EXPECT_EQ(MatchUtility::GetInningEndEmotionType(e.home, e.away, e.inning, e.isHome, e.innings), e.expected)
            << e.home << "-" << e.away << " " << e.inning;

    // Both outputs start at -1, and the second call expects other values than the first left
    // behind, so a result that was not written would show.
    int type = -1;
    int detail = -1;
    MatchUtility::GetPSOMotionType(E::ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO, 1, 5, true, type, detail);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(detail, 1);
    MatchUtility::GetPSOMotionType(E::ON_WIN_LOSE_POINT_BIG, 1, 5, true, type, detail);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(detail, 0);

    EXPECT_EQ(MatchUtility::GetColor_PitchResponse(0.5f), engine::Color(1, 1, 1, 0.8f));
    EXPECT_EQ(MatchUtility::GetColor_PitchResponse(9.0f), engine::Color(1, 1, 0, 0.8f));
    EXPECT_EQ(MatchUtility::GetRandomLeadBackDelayTime(), 0.0f);
    EXPECT_EQ(MatchUtility::GetPitchReleaseUIInfo().perfectAngle, 9.0f);
}

TEST_F(MatchUtilityTest, CastsAgainstTheStadiumsVisibleSurfaces) {
    // A fence 100 m out toward centre field and a stand behind first base.
    engine::Ref<engine::Object> fence = engine::Object::Create("Fence");
    // The casts look only at this layer. The fence's box is 1 m thick around z = 100, so its near
    // face, where hits are expected, is at 99.5, and its top is at height 4.
    fence->layer = engine::Layers::VisCollision;
    fence->transform()->SetLocalPosition(Vector3(0, 2, 100));
    fence->AddComponent<engine::BoxCollider>()->SetSize(Vector3(200, 4, 1));
    fence->AddComponent<Attribute>()->m_MeshAttrib = MeshAttribute::FS_Fence;
    // Stands halfway to the fence but stays on its default layer and has no Attribute. A cast that
    // ignored the mask would stop here, near z = 50.
    engine::Ref<engine::Object> ghost = engine::Object::Create("Other layer");
    ghost->transform()->SetLocalPosition(Vector3(0, 2, 50));
    ghost->AddComponent<engine::BoxCollider>()->SetSize(Vector3(200, 4, 1));

    // From the point on the ground to the hit 1 m up; with no wall, to the origin 1 m up.
    EXPECT_NEAR(MatchUtility::DistanceFromFenseToPosition(Vector3(0, 30, 80)), std::sqrt(1.0f + 19.5f * 19.5f), 1e-3f);
    // No wall is hit in this direction, so the distance runs to (0, 1, 0): 120² + 10² + 1² =
    // 14501.
    EXPECT_NEAR(MatchUtility::DistanceFromFenseToPosition(Vector3(-120, 0, -10)), std::sqrt(14501.0f), 1e-3f);
    EXPECT_FALSE(MatchUtility::BallOutSide(Vector3(0, 0, 80)));
    // This point is past the fence's near face and below its top, so height over the wall is not
    // required to be outside.
    EXPECT_TRUE(MatchUtility::BallOutSide(Vector3(0, 3.5f, 100)));

    Match::MatchUtility::Collision collision;
    const uint32_t mask = engine::LayerMask::Bit(engine::Layers::VisCollision);
    ASSERT_TRUE(MatchUtility::IsBallCollideToObject(mask, Vector3(0, 1, 0), Vector3(0, 1, 150), collision));
    EXPECT_NEAR(collision.point.z, 99.5f, 1e-3f);
    EXPECT_EQ(collision.object, fence);
    ASSERT_TRUE(collision.attribute);
    EXPECT_EQ(collision.attribute->m_MeshAttrib, MeshAttribute::FS_Fence);
    EXPECT_NEAR(collision.normal.z, -1.0f, 1e-4f);
    // The sphere cast reports where the surface is touched, not where the sphere's centre stops,
    // so the point is again on the face at 99.5.
    ASSERT_TRUE(MatchUtility::IsBallCollideToObject_Sphere(mask, Vector3(0, 1, 0), Vector3(0, 1, 150), collision));
    EXPECT_NEAR(collision.point.z, 99.5f, 1e-3f);
    // The path ends at z = 90, short of the fence. A miss also resets the result, so the object
    // and point of the earlier hit do not remain.
    EXPECT_FALSE(MatchUtility::IsBallCollideToObject(mask, Vector3(0, 1, 0), Vector3(0, 1, 90), collision));
    EXPECT_FALSE(collision.object);
    EXPECT_EQ(collision.point, Vector3());

    // Starts at a value that neither call produces, so the test can see that the output is
    // written.
    Vector3 floor(1, 1, 1);
    EXPECT_TRUE(MatchUtility::IsFloor_NotCheckFromSky(Vector3(5, 0, 30), floor));
    // With no wall on the way the call returns true and sets floor to zero, not to the point that
    // was asked about.
    EXPECT_EQ(floor, Vector3());
    // The point lies behind the fence, so the call fails and floor receives the spot where the
    // wall was met, lowered to the ground.
    EXPECT_FALSE(MatchUtility::IsFloor_NotCheckFromSky(Vector3(0, 0, 130), floor));
    EXPECT_NEAR(floor.z, 99.5f, 1e-3f);
    EXPECT_EQ(floor.y, 0.0f);
}

} // namespace

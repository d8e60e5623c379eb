/*
 * Checks the static geometry helpers of CalculateUtility, first as pure functions and then against
 * a live field. Angles, turns, offsets, layer masks and segment distances are fed from tables of
 * inputs with hand-worked results, so those tests need no set-up and share no state. The
 * base-cover test at the end runs on the hub fixture, because its answer also depends on where the
 * batter is heading. Ground directions ignore height, and a turn from +z toward -x counts as
 * positive, the opposite sense to the Heading helper used for checking.
 */
#include "engine/core/Quaternion.h"
#include "engine/physics/Layers.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/running/RunnerAI.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Vark::Mechanism::Instance;
using Vark::Mechanism::Actor;

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Vark::Mechanism::CalculateUtility;

// Compares each axis on its own with an absolute tolerance, so a failure shows which coordinate is
// off. The default suits values of a few metres; results that pass through several roundings hand
// in a wider one.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The heading of a ground direction in (-180, 180], turned from +z toward +x.
float Heading(Vector3 v) { return std::atan2(v.x, v.z) * 57.29578f; }

// The angle takes only x and z, so a height of 5 or 7 in a row changes nothing. A direction with
// no ground part, such as (0, 3, 0), and one holding a NaN both have to give 0 rather than spread
// a NaN. An exact reversal gives -180, not +180.
TEST(CalculateUtilityTest, SignedGroundAnglesArePositiveTowardMinusX) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Vector3 from, to;
        float angle;
    } cases[] = {
        {{0, 0, 1}, {-1, 0, 0}, 90.0f},   {{0, 0, 1}, {1, 0, 0}, -90.0f},  {{0, 0, 1}, {0, 0, -1}, -180.0f},
        {{0, 0, 1}, {0, 5, 3}, 0.0f},     {{0, 0, 0}, {1, 0, 0}, 0.0f},    {{1, 0, 0}, {0, 0, 0}, 0.0f},
        {{0, 0, 2}, {-1, 7, 1}, 45.0f},   {{1, 0, 1}, {-1, 0, 1}, 90.0f},  {{0, 3, 0}, {0, 0, 1}, 0.0f},
        {{nan, 0, 1}, {0, 0, 1}, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CalculateUtility::GetAngleXZ(c.from, c.to), c.angle, 1e-3f)
            << c.from.x << "," << c.from.z << " -> " << c.to.x << "," << c.to.z;
    // Nearly opposite directions stay near 180 instead of falling to 0 through rounding.
    EXPECT_NEAR(std::fabs(CalculateUtility::GetAngleXZ({0.6f, 0, 0.8f}, {-0.6f, 0, -0.8f})), 180.0f, 0.01f);
}

TEST(CalculateUtilityTest, TurningByTheAngleBetweenTwoDirectionsGivesTheOther) {
    // The turned vector keeps its ground length but loses its height: (0, 4, 1) turned by -90
    // becomes (1, 0, 0), and even a turn by 0 makes (3, 1, 4) into (3, 0, 4). (1, 0, 1) has length
    // 1.414, which reappears wholly on z after 45 degrees.
    const struct {
        Vector3 v;
        float angle;
        Vector3 expected;
    } cases[] = {{{0, 0, 1}, 90, {-1, 0, 0}}, {{0, 4, 1}, -90, {1, 0, 0}}, {{2, 0, 0}, 180, {-2, 0, 0}},
                 {{1, 0, 1}, 45, {0, 0, 1.41421356f}}, {{3, 1, 4}, 0, {3, 0, 4}}};
    for (const auto& c : cases) ExpectNear(CalculateUtility::RotateVectorToAngle(c.v, c.angle), c.expected, "turn");
    const Vector3 a(2, 0, 5);
    const Vector3 b(-3, 0, 1);
    // Ties the two functions to one sign convention: if only one of them flipped its sign, the
    // turn would go the wrong way. Just the headings are compared, since a keeps its own length of
    // about 5.39 while b is about 3.16 long.
    const Vector3 turned = CalculateUtility::RotateVectorToAngle(a, CalculateUtility::GetAngleXZ(a, b));
    EXPECT_NEAR(Heading(turned), Heading(b), 1e-3f);
}

TEST(CalculateUtilityTest, OffsetsInTheFrameTurnedAwayFromHome) {
    // Through the point (10, 0, 10): z points away from home plate, x across.
    ExpectNear(CalculateUtility::CalcAdjustXZPosition(Vector3(10, 2, 10), 0, 1.41421356f), Vector3(11, 2, 11), "3");
    // The frame's z axis is now a given direction instead of the line from home. With z along -x,
    // moving 2 forward takes (5, 1, 5) to (3, 1, 5), and the point keeps its height.
    ExpectNear(CalculateUtility::CalcAdjustXZPosition(Vector3(-1, 0, 0), Vector3(5, 1, 5), 0, 2),
               Vector3(3, 1, 5), "4");
    // Here both offsets are in use: facing +z, 3 forward and 2 across take (1, 0, 1) to (3, 0, 4),
    // so positive x lies to the right of the facing direction.
    ExpectNear(CalculateUtility::CalcAdjustXZPosition(Vector3(0, 0, 1), Vector3(0, 0, 1), Vector3(1, 0, 1), 2, 3),
               Vector3(3, 0, 4), "5");
}

TEST(CalculateUtilityTest, TheMidHeadingOfATurnGoesEitherWay) {
    // With true the turn runs from start to end through rising angles, and with false it goes the
    // other way round, so the two middles are half a circle apart. From 80 to 10 the rising way
    // covers 290 degrees, and 80 + 145 = 225, which is -135. From 120 to -120 it covers 240 - 120
    // = 120 degrees and has its middle at 180, where a plain average would say 0.
    const struct {
        float start, end;
        float first, second;
    } cases[] = {{10, 80, 45, -135},   {80, 10, -135, 45},  {-90, -30, -60, 120}, {-30, -90, 120, -60},
                 {-100, 100, 0, 180}, {-20, 60, 20, -160}, {120, -120, 180, 0},  {30, -70, 160, -20}};
    for (const auto& c : cases) {
        const Quaternion qs = Quaternion::Euler(0, c.start, 0);
        const Quaternion qe = Quaternion::Euler(0, c.end, 0);
        const std::string what = std::to_string(c.start) + " -> " + std::to_string(c.end);
        const Vector3 first = CalculateUtility::CalcMidRotPosition(qs, qe, true);
        const Vector3 second = CalculateUtility::CalcMidRotPosition(qs, qe, false);
        // Comparing through the cosine makes -180 and 180 equal, which a plain difference of
        // headings would not. The tolerance of 1e-4 on the cosine lets through an error of about
        // 0.8 degrees.
        EXPECT_NEAR(std::cos((Heading(first) - c.first) / 57.29578f), 1.0f, 1e-4f) << what << " first";
        EXPECT_NEAR(std::cos((Heading(second) - c.second) / 57.29578f), 1.0f, 1e-4f) << what << " second";
        EXPECT_NEAR(first.Magnitude(), 1.0f, 1e-5f);
    }
}

TEST(CalculateUtilityTest, PlaneHeadingsRunFullCircle) {
    // These headings start at +x, rise toward +y and stay in 0 to 360, so (0, -1) is 270 and not
    // -90. Two equal points have no direction and give 0.
    const struct {
        Vector2 from, to;
        float heading;
    } cases[] = {{{0, 0}, {0, -1}, 270}, {{0, 0}, {1, 0}, 0},     {{1, 1}, {1, 3}, 90},
                 {{0, 0}, {-1, 0}, 180}, {{0, 0}, {1, -1}, 315}, {{2, 2}, {2, 2}, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(CalculateUtility::Vector2Angle(c.from, c.to), c.heading, 1e-3f) << c.to.x << "," << c.to.y;
    // The meeting point is the foot of the perpendicular from the third point to the line through
    // the first two. That line runs along x at height 1, so only the 1.5 survives from (1.5, 1.4,
    // 3).
    ExpectNear(CalculateUtility::GetMeetPos(Vector3(0, 1, 0), Vector3(2, 1, 0), Vector3(1.5f, 1.4f, 3)),
               Vector3(1.5f, 1, 0), "meet");
}

TEST(CalculateUtilityTest, LayerMasksNameTheirLayers) {
    EXPECT_EQ(CalculateUtility::MakeLayer(ObjectLayer::Floor), 1 << engine::Layers::Floor);
    EXPECT_EQ(CalculateUtility::MakeLayer(ObjectLayer::VisCollision), 1 << engine::Layers::VisCollision);
    EXPECT_EQ(CalculateUtility::MakeLayer(ObjectLayer::Floor, ObjectLayer::Floor_Mound),
              (1 << engine::Layers::Floor) | (1 << engine::Layers::Floor_Mound));
    // The literal bits pin the layer numbers themselves. The comparisons above read the same
    // constants as the engine and would still pass if the layers were renumbered.
    EXPECT_EQ(CalculateUtility::MakeLayer(ObjectLayer::Floor, ObjectLayer::InvCollision, ObjectLayer::VisCollision),
              (1 << 10) | (1 << 12) | (1 << 13));
    // A kind that no layer is named after sets bit 31.
    EXPECT_EQ(static_cast<uint32_t>(CalculateUtility::MakeLayer(ObjectLayer::Shadow)), 1u << 31);
}

TEST(CalculateUtilityTest, DistanceToASegmentOnARayFromHome) {
    // The nearest point is held within the segment: a point at z 30 is measured from the end at
    // 20, and one at z 1 from the start at 5. In the last row the segment has no length, so the
    // distance is that to its single point, the root of 16 + 1.
    const struct {
        Vector3 point, start, end;
        float distance;
    } cases[] = {{{3, 0, 10}, {0, 0, 0}, {0, 0, 20}, 3.0f},
                 {{0, 0, 30}, {0, 0, 5}, {0, 0, 20}, 10.0f},
                 {{0, 0, 1}, {0, 0, 5}, {0, 0, 20}, 4.0f},
                 {{4, 0, 4}, {0, 0, 5}, {0, 0, 5}, 4.1231055f}};
    for (const auto& c : cases) {
        const float d = CalculateUtility::DistanceBetweenPointAndLine(c.point, c.start, c.end);
        // A segment without length would divide by zero if it were projected on unguarded, so the
        // result is first checked to be a real number.
        EXPECT_TRUE(std::isfinite(d));
        EXPECT_NEAR(d, c.distance, 1e-3f) << c.point.x << "," << c.point.z;
    }
}

using CalculateUtilityHubTest = mechanism_test::HubFixture;

TEST_F(CalculateUtilityHubTest, TheBaseCoverFootFacesTheThrowerAndSteersClearOfTheRunner) {
    // Without a runner coming the foot point is the first one, turned to face the thrower.
    const struct {
        MBaseType base;
        Vector3 thrower;
        bool left;
        Vector3 foot;
    } cases[] = {{MBaseType::Base2, {0, 0, 70}, false, {-0.3f, 0, 38.8f}},
                 {MBaseType::Base2, {0, 0, 70}, true, {0.3f, 0, 38.8f}},
                 {MBaseType::Base2, {0, 0, 0}, false, {0.3f, 0, 38.2f}},
                 {MBaseType::Base1, {19.1f, 0, 60}, false, {18.8f, 0, 19.7f}}};
    for (const auto& c : cases) {
        // Starts as the opposite of the expected answer, so the check also proves that the call
        // writes the flag. The runner case below starts from true for the same reason.
        bool original = false;
        const Vector3 foot = CalculateUtility::CalcFeetAdjustBaseCoverPos(c.base, c.thrower, c.left, original);
        EXPECT_TRUE(original);
        ExpectNear(foot, c.foot, engine::EnumName(c.base));
    }

    // The batter still in the box runs along the first-base line: the cover steps off it.
    MakeField(false);
    // The step off the line needs a batter who is bound for first and has not reached it yet, so
    // both facts are set before the call.
    Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER)->SetTargetBase(MBaseType::Base1, true);
    Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER)->SetBaseReach(false);
    bool original = true;
    const Vector3 foot = CalculateUtility::CalcFeetAdjustBaseCoverPos(MBaseType::Base1, Vector3(0, 0, 10), false, original);
    EXPECT_FALSE(original);
    ExpectNear(foot, Vector3(19.2381f, 0, 20.0252f), "off the line", 1e-3f);
    // A thrower farther than 15 m from home leaves the first-base cover as it is.
    bool far = false;
    (void)CalculateUtility::CalcFeetAdjustBaseCoverPos(MBaseType::Base1, Vector3(0, 0, 40), false, far);
    EXPECT_TRUE(far);
}

} // namespace

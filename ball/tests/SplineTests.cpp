// The pitch curve against its control points.
#include "ball/Spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Vector3;

// A pitch toward the plate: release 18 m out and 1.8 m up, dropping and tailing.
const std::vector<Vector3> kPitch = {{0, 1.8f, 18}, {0.05f, 1.7f, 13}, {0.12f, 1.45f, 8}, {0.2f, 1.1f, 3},
                                     {0.25f, 0.8f, 0}};

Spline Curve(const std::vector<Vector3>& points) {
    Spline spline;
    spline.Initialize(static_cast<int>(points.size()), points);
    return spline;
}

TEST(SplineTest, TheCurveRunsFromItsFirstToItsLastPoint) {
    const Spline spline = Curve(kPitch);
    EXPECT_EQ(spline.FindSplinePoint(0), kPitch.front());
    EXPECT_EQ(spline.FindSplinePoint(1), kPitch.back());
    EXPECT_EQ(spline.FindSplinePoint(1.5f), kPitch.back());
    // Through every control point at its share of the parameter.
    for (size_t i = 0; i < kPitch.size(); ++i) {
        const float at = static_cast<float>(i) / static_cast<float>(kPitch.size() - 1);
        EXPECT_LT(Vector3::Distance(spline.FindSplinePoint(at), kPitch[i]), 1e-4f) << i;
    }
}

TEST(SplineTest, ThePitchProgressesTowardThePlateWithoutTurningBack) {
    const Spline spline = Curve(kPitch);
    Vector3 previous = spline.FindSplinePoint(0);
    for (int i = 1; i <= 200; ++i) {
        const Vector3 p = spline.FindSplinePoint(static_cast<float>(i) / 200);
        EXPECT_LT(p.z, previous.z + 1e-5f) << i;
        EXPECT_LT(p.y, previous.y + 1e-5f) << i;
        EXPECT_GT(p.x, previous.x - 1e-5f) << i;
        EXPECT_LT(Vector3::Distance(p, previous), 0.5f) << i;
        previous = p;
    }
}

TEST(SplineTest, SegmentsWithoutRiseGiveAFiniteCurve) {
    // Equal heights and depths in the smoothed segments: the curve holds them instead of
    // dividing by a zero rise.
    const std::vector<Vector3> flat = {{0, 1, 10}, {0, 1, 10}, {0, 1, 5}, {0, 0.5f, 0}, {0, 0.5f, -1}};
    const Spline spline = Curve(flat);
    for (int i = 0; i <= 100; ++i) {
        const Vector3 p = spline.FindSplinePoint(static_cast<float>(i) / 100);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
    }
    EXPECT_EQ(spline.FindSplinePoint(0.25f), flat[1]);
    // In the first segment the curve stays at the repeated point's height.
    EXPECT_NEAR(spline.FindSplinePoint(0.1f).y, 1.0f, 1e-5f);
}

TEST(SplineTest, OnlySegmentsBeforeTheLastTwoAreSmoothed) {
    // With four points only segment 0 is smoothed; segments 1 and 2 are plain Hermite curves.
    const std::vector<Vector3> four = {{0, 0, 0}, {1, 1, 3}, {2, 4, 4}, {3, 9, 10}};
    const Spline spline = Curve(four);
    auto hermite = [&](int a, float t, Vector3 t1, Vector3 t2) {
        const float h00 = (1 - t) * (1 - t) * (1 + 2 * t), h10 = t * (1 - t) * (1 - t);
        const float h01 = t * t * (3 - 2 * t), h11 = t * t * (t - 1);
        return four[static_cast<size_t>(a)] * h00 + t1 * h10 + four[static_cast<size_t>(a + 1)] * h01 + t2 * h11;
    };
    const Vector3 inSegment1 = hermite(1, 0.5f, (four[2] - four[0]) * 0.5f, (four[3] - four[1]) * 0.5f);
    EXPECT_LT(Vector3::Distance(spline.FindSplinePoint(0.5f), inSegment1), 1e-5f);
    // Segment 0 keeps the Hermite x but smooths y and z.
    const Vector3 smoothed = spline.FindSplinePoint(1.0f / 6);
    const Vector3 plain = hermite(0, 0.5f, (four[1] - four[0]) * 0.5f, (four[2] - four[0]) * 0.5f);
    EXPECT_NEAR(smoothed.x, plain.x, 1e-5f);
    // k = 3 / 1 for y: 0 + (1 - 0.5 x 0.5 x 2) x 0.5 x 1 = 0.25.
    EXPECT_NEAR(smoothed.y, 0.25f, 1e-5f);
}

TEST(SplineTest, RotationAndStartApplyOnlyWhenAsked) {
    Spline spline = Curve(kPitch);
    const Quaternion turn = Quaternion::AngleAxis(90, Vector3::up);
    const Vector3 start(1, 2, 3);
    spline.SetRotation(turn);
    spline.SetStartPos(start);
    EXPECT_EQ(spline.FindPosition(0.3f), spline.FindSplinePoint(0.3f));
    EXPECT_EQ(spline.FindPosition(turn, start, 0.3f), turn * spline.FindSplinePoint(0.3f) + start);
    spline.SetApplyRotate(true);
    EXPECT_EQ(spline.FindPosition(0.3f), turn * spline.FindSplinePoint(0.3f) + start);
    EXPECT_EQ(spline.FindABSPosition(0.3f), spline.FindSplinePoint(0.3f));
}

TEST(SplineTest, TheThrowRatioScalesDepthOnly) {
    Spline spline = Curve(kPitch);
    const Vector3 before = spline.FindSplinePoint(0.4f);
    spline.SetThrowRatio(2);
    const Vector3 after = spline.FindSplinePoint(0.4f);
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_FLOAT_EQ(after.z, 2 * before.z);
    EXPECT_FLOAT_EQ(spline.FindSplinePoint(1).z, 2 * kPitch.back().z);
}

TEST(SplineTest, AnEmptyOrShortCurveAnswersWithoutReadingPastItsPoints) {
    Spline none;
    EXPECT_EQ(none.FindSplinePoint(0.5f), Vector3::zero);
    const Spline two = Curve({{0, 0, 0}, {0, 0, 4}});
    EXPECT_EQ(two.FindSplinePoint(0.5f), Vector3(0, 0, 2));
    const Spline spline = Curve(kPitch);
    EXPECT_EQ(spline.FindSplinePoint(-0.5f), kPitch.front());
    EXPECT_EQ(spline.FindSplinePoint(std::nanf("")), kPitch.front());
}

} // namespace

// The run paths: sections built from the shipped table, their polyline length against the closed
// form of a quadratic Bezier, their timing, the blends, lookups, and moving a section's start.
#include "engine/core/Math.h"
#include "mechanism/running/move/RunnerAIRunPath.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "testing/DefenderTables.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace Vark::Mechanism;
using engine::Vector3;

// Arc length of the quadratic Bezier p0-p1-p2.
float BezierLength(Vector3 p0, Vector3 p1, Vector3 p2) {
    // The curve's derivative is 2(a*t + b), so its squared speed is A*t^2 + B*t + C with the three
    // coefficients below. The length is the integral of the square root of that from t = 0 to t =
    // 1.
    const Vector3 a = p0 - p1 * 2.0f + p2;
    const Vector3 b = p1 - p0;
    const double A = 4.0 * a.SqrMagnitude();
    const double B = 8.0 * (a.x * b.x + a.y * b.y + a.z * b.z);
    const double C = 4.0 * b.SqrMagnitude();
    // A is zero when the control point lies midway between the ends. The curve is then a straight
    // line, and the formula below would divide by zero. For ends at 0 and 20 with the control at
    // 10 the result is simply 20.
    if (A < 1e-9) return static_cast<float>((p2 - p0).Magnitude());
    // Twice the speed at t = 1; c2 is the same at t = 0. Doubles are used because the terms below
    // are large and partly cancel.
    const double sabc = 2.0 * std::sqrt(A + B + C);
    const double a2 = std::sqrt(A);
    const double a32 = 2.0 * A * a2;
    const double c2 = 2.0 * std::sqrt(C);
    const double ba = B / a2;
    return static_cast<float>((a32 * sabc + a2 * B * (sabc - c2) +
                               (4.0 * C * A - B * B) * std::log((2.0 * a2 + ba + sabc) / (ba + c2))) /
                              (4.0 * a32));
}

class RunPathTest : public testing_support::TableFixture {
protected:
    // The base fixture comes up before the tables are loaded, and TearDown undoes the two steps in
    // reverse order.
    void SetUp() override {
        TableFixture::SetUp();
        mechanism_test::LoadTables({&RunPathTBL::Inst(), &RunnerMotionConstTBL::Inst()});
    }
    void TearDown() override {
        // The tables are shared singletons, so rows left in them would be seen by whichever test
        // runs next.
        mechanism_test::DropTables({&RunPathTBL::Inst(), &RunnerMotionConstTBL::Inst()});
        TableFixture::TearDown();
    }
    // Finds the outfield row for a runner who started at stdBase and is now leaving base start.
    // The reference points into the loaded table, so it must not be kept past TearDown.
    static const RunPathData& Row(int stdBase, int start) {
        for (const RunPathData& row : RunPathTBL::GetHashData().Find(runPathType::OutField)->Find(stdBase)[0])
            if (row.sectionStartBase == start) return row;
        // There is no row to bind the reference to. The exception makes the test fail at once
        // instead of letting it go on with invalid data.
        throw std::runtime_error("no row");
    }
};

TEST_F(RunPathTest, SectionsAreTheRunUpAndTheBezierTimedAtTheRunSpeed) {
    for (float blend : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(blend);
        RunnerAIRunPath path;
        // The first argument blends the curve's angle and distance, the second the length of the
        // run-up, and the third is the speed in metres per second.
        path.Initialize(blend, 0.5f, 8.0f);
        for (int stdBase = 0; stdBase <= 3; ++stdBase) {
            const RunPathData& row = Row(stdBase, stdBase);
            const auto section = path.GetPath(runPathType::OutField, stdBase, stdBase);
            ASSERT_TRUE(section);
            const float angle = row.curveAngleMin + (row.curveAngleMax - row.curveAngleMin) * blend;
            const float dist = row.curveDistMin + (row.curveDistMax - row.curveDistMin) * blend;
            // Headings are measured from +z toward +x, hence sine for x and cosine for z. The
            // curve angle is subtracted, so a positive one bends the path toward -x. The control
            // point is placed from the base itself, not from the end of the run-up.
            const float h = (RunnerAIRunPath::GetAngle(row.startPos, row.endPos) - angle) * engine::Math::Deg2Rad;
            const Vector3 control(row.startPos.x + std::sin(h) * dist, 0, row.startPos.z + std::cos(h) * dist);
            EXPECT_NEAR((section->bazierCurvePos - control).Magnitude(), 0.0f, 1e-4f);
            const float runUp = (section->startCurvePos - row.startPos).Magnitude();
            // The run-up follows its own blend, fixed at 0.5 here, so it stays midway between the
            // table limits while the curve blend changes.
            EXPECT_NEAR(runUp, row.linearDistMin + (row.linearDistMax - row.linearDistMin) * 0.5f, 1e-4f);
            EXPECT_NEAR(section->linearMoveTime, runUp / 8.0f, 1e-5f);
            const float exact = BezierLength(section->startCurvePos, section->bazierCurvePos, section->endPos);
            // The total covers the straight run-up too, which has to come off before comparing
            // with the curve alone.
            const float polyline = section->totalDist - runUp;
            // Chords between points on a curve cannot be longer than the curve; the margin is for
            // rounding. The lower bound allows half a percent, so a 30 m curve must measure more
            // than 29.85 m.
            EXPECT_LE(polyline, exact + 1e-3f);
            EXPECT_GT(polyline, exact * 0.995f) << "ten pieces follow the curve closely";
            EXPECT_NEAR(section->reachTime, section->totalDist / 8.0f, 1e-5f);
            EXPECT_EQ(section->curveSectionList.size(),
                      static_cast<size_t>(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount)));
        }
    }
}

// A runner rounding a base carries on past it before he turns: at 8 m/s every outfield section
// after his first costs him 0.3 to 0.7 s over the straight run between the two bases, as the turn
// costs a real runner; his first section, from a standing or leading start, next to nothing.
TEST_F(RunPathTest, RoundingABaseCostsARealRunnersTurn) {
    for (float blend : {0.0f, 1.0f}) {
        RunnerAIRunPath path;
        path.Initialize(blend, 0.5f, 8.0f);
        for (int stdBase = 0; stdBase <= 3; ++stdBase) {
            // A runner has no sections before his own base: one from second has sections 2 and 3.
            for (int start = stdBase; start <= 3; ++start) {
                SCOPED_TRACE(testing::Message() << "blend " << blend << ", from base " << stdBase << ", section "
                                                << start);
                const RunPathData& row = Row(stdBase, start);
                const auto section = path.GetPath(runPathType::OutField, stdBase, start);
                ASSERT_TRUE(section);
                // The time lost against a straight run at the same speed. If the straight line
                // were 24 m it would take 3 s, and a reach time of 3.5 s would make this 0.5.
                const float extra = section->reachTime - (row.endPos - row.startPos).Magnitude() / 8.0f;
                if (start == stdBase) {
                    EXPECT_LT(extra, 0.15f);
                } else {
                    EXPECT_GT(extra, 0.3f);
                    EXPECT_LT(extra, 0.7f);
                }
            }
        }
    }
}

TEST_F(RunPathTest, BuildEdgeCases) {
    RunnerAIRunPath path;
    path.Initialize(0.0f, 0.0f, 5.0f);
    RunPathData row;
    row.startPos = Vector3(0, 0, 0);
    row.endPos = Vector3(0, 0, 20);
    // With equal limits the blend does not matter. The control point lands 10 m along the 20 m
    // line, so at 5 m/s the run takes 4 s.
    row.curveDistMin = row.curveDistMax = 10.0f;
    // No run-up, a control point on the line: the straight distance.
    auto straight = path.Build_Path(row, -1.0f);
    EXPECT_EQ(straight->startCurvePos, row.startPos);
    EXPECT_EQ(straight->linearMoveTime, 0.0f);
    EXPECT_NEAR(straight->totalDist, 20.0f, 1e-4f);
    EXPECT_NEAR(straight->reachTime, 4.0f, 1e-5f);
    // The maxima at blend 1, forced for one build only.
    row.curveAngleMax = 30.0f;
    // The minimum stays at 10, above this maximum. A blend of 1 still gives exactly 8, since 10 +
    // (8 - 10) * 1 = 8.
    row.curveDistMax = 8.0f;
    auto forced = path.Build_Path(row, 1.0f);
    EXPECT_NEAR((forced->bazierCurvePos - RunnerAIRunPath::CalcBetweenTwoPointPosition(row.startPos, row.endPos, 30.0f,
                                                                                       8.0f))
                    .Magnitude(),
                0.0f, 1e-4f);
    // The blend passed to the build is not stored, so later builds go on using the one from
    // Initialize.
    EXPECT_EQ(path.curveBlend, 0.0f);
    // The line runs along +z, heading 0. Turned by 30 degrees at 8 m, the control point has x = 8
    // * sin(-30) = -4.
    EXPECT_LT(forced->bazierCurvePos.x, 0.0f) << "a positive angle turns toward -x";
    EXPECT_NEAR(RunnerAIRunPath::GetAngle(Vector3(), Vector3(1, 0, 0)), 90.0f, 1e-4f);
}

TEST_F(RunPathTest, LookupsAndRebuilds) {
    RunnerAIRunPath path;
    EXPECT_FALSE(path.GetPathList(runPathType::OutField, 1)) << "nothing before the first build";
    path.Initialize(0.5f, 0.5f, 8.0f);
    EXPECT_FALSE(path.GetPath(runPathType::OutField, 2, 1)) << "no section from first for a runner from second";
    EXPECT_FALSE(path.GetPathList(runPathType::total, 1));
    const auto list = path.GetPathList(runPathType::OutField, 1);
    ASSERT_TRUE(list);
    // From first base there are three sections to run: from first, from second and from third.
    EXPECT_EQ(list->size(), 3u);
    // Copied as a plain number, because the list is later rebuilt in place and the old time could
    // not be read back from it.
    const float time = path.GetPath(runPathType::OutField, 1, 2)->reachTime;

    path.Initialize(0.5f, 0.5f, 4.0f);
    EXPECT_EQ(path.GetPath(runPathType::OutField, 1, 2)->reachTime, time) << "not rebuilt until the speed is set";
    // Setting the speed is what triggers the rebuild; a second Initialize by itself leaves the old
    // sections standing. Half the speed doubles the time.
    path.SetRunSpeed(4.0f);
    EXPECT_NEAR(path.GetPath(runPathType::OutField, 1, 2)->reachTime, 2.0f * time, 1e-4f);
    EXPECT_EQ(path.GetPathList(runPathType::OutField, 1), list) << "the same list, rebuilt in place";

    const Vector3 lead(17.0f, 0.0f, 21.9f);
    path.SetStartPos(lead, 1, 1);
    EXPECT_EQ(path.GetPath(runPathType::OutField, 1, 1)->startPos, lead);
    EXPECT_EQ(path.GetPath(runPathType::Infield, 1, 1)->startPos, lead) << "every path type";
    // A runner from first has no section starting at home. The call must do nothing, and not move
    // the start of one of his other sections.
    path.SetStartPos(lead, 1, 0);
    EXPECT_EQ(path.GetPath(runPathType::OutField, 1, 2)->startPos, Row(1, 2).startPos) << "no such section";
}

// An accelerating start shortens the curve from the table's limits every time, so the runner's
// later runs from the same base meet the same curve.
TEST_F(RunPathTest, AcceleratedStartShortensTheCurveFromTheTableEachTime) {
    RunnerAIRunPath path;
    path.Initialize(0.5f, 0.5f, 8.0f);
    // The table row is the reference for the limits: the checks compare against it and not against
    // an already shortened section.
    const RunPathData& row = Row(1, 1);
    const Vector3 end(15.0f, 0.0f, 25.0f);
    path.ApplyAccelDist(end, 6.0f, 1, 1, true);
    const auto once = path.GetPath(runPathType::OutField, 1, 1);
    EXPECT_EQ(once->startPos, end);
    EXPECT_EQ(once->startCurvePos, end) << "the run-up is dropped";
    EXPECT_NEAR(once->curveDistMax, row.curveDistMax - 6.0f, 1e-5f);
    EXPECT_NEAR(once->curveDistMin, row.curveDistMin - 6.0f, 1e-5f);
    // If the 6 m came off the section's current limits, the second call would leave the maximum 12
    // m below the table. It stays 6 m below.
    path.ApplyAccelDist(end, 6.0f, 1, 1, true);
    const auto twice = path.GetPath(runPathType::OutField, 1, 1);
    EXPECT_EQ(twice->curveDistMax, once->curveDistMax);
    EXPECT_EQ(twice->reachTime, once->reachTime);
    // Farther than the curve's reach: the limit goes negative.
    path.ApplyAccelDist(end, row.curveDistMax + 2.0f, 1, 1, true);
    // The limit is not clamped at zero: the maximum less (maximum + 2) is kept as -2.
    EXPECT_NEAR(path.GetPath(runPathType::OutField, 1, 1)->curveDistMax, -2.0f, 1e-5f);
}

} // namespace

// The run movers: constant-acceleration kinematics against the closed form, the straight, the
// accelerating (runner and batter) and the curved laws, their ends and their times.
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/ui/Debug.h"
#include "engine/ui/Gui.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/move/AccelRunData.h"
#include "mechanism/running/move/RunnerAIMove_Accel.h"
#include "mechanism/running/move/RunnerAIMove_Curve.h"
#include "mechanism/running/move/RunnerAIMove_Linear.h"
#include "tables/RunnerMotionConstTBL.h"
#include "testing/DefenderTables.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Vark::Mechanism;
using engine::Vector3;

// Positions a mover writes, with their force flags.
struct Recorder {
    // Holds one entry per setter call, so its size counts the writes and back() is the latest
    // position.
    std::vector<Vector3> positions;
    // Starts true and can turn false but never back, so one unforced write is remembered. With no
    // writes at all it is still true, so it says something only after a position has been
    // recorded.
    bool allForced = true;
    // The returned callable captures this, so the Recorder has to outlive the mover and stay at
    // the same address. The tests declare it before the mover, and so it is destroyed after it.
    RunnerAIMove::PositionSetter Setter() {
        return [this](Vector3 p, bool force) {
            positions.push_back(p);
            allForced = allForced && force;
        };
    }
};

// Compares component by component, so a failure names the axis that is off. The failure is
// reported at a line inside this helper, and the caller's SCOPED_TRACE then tells which case it
// came from.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Under constant acceleration the mean speed is (vs + vl) / 2, which gives the reach time 2D / (vs
// + vl). For 3.5 to 7.5 over 6 that is 12 / 11, about 1.09 s, with an acceleration of about 3.67.
TEST(AccelRunDataTest, KinematicsMatchTheClosedFormOfConstantAcceleration) {
    struct Case {
        // The cases include a start from rest and one with equal speeds. In the last the
        // acceleration is 0 (T = 8 / 10 = 0.8 s), so solving time from distance must not divide by
        // it.
        float vs, vl, D;
    } cases[] = {{3.5f, 7.5f, 6.0f}, {3.5f, 8.6f, 6.0f}, {0.0f, 9.0f, 10.0f}, {5.0f, 5.0f, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vs << " -> " << c.vl << " over " << c.D);
        AccelRunData data(c.vs, c.vl, c.D);
        // The constructor sets no acceleration. Until SetAccelForce is called the data describes a
        // run at the start speed.
        EXPECT_EQ(data.AccelPower, 0.0f);
        const float T = data.GetReachTime();
        EXPECT_NEAR(T, 2.0f * c.D / (c.vs + c.vl), 1e-5f);
        data.SetAccelForce(T, false);
        const float a = (c.vl - c.vs) / T;
        EXPECT_NEAR(data.AccelPower, a, 1e-5f);
        // Adding T / 8 repeatedly can round past T and skip the last sample, so the full distance
        // at T is checked separately after the loop.
        for (float t = 0.0f; t <= T; t += T / 8.0f)
            EXPECT_NEAR(data.GetDistanceAtTime(t, T), c.vs * t + 0.5f * a * t * t, 1e-4f) << t;
        EXPECT_NEAR(data.GetDistanceAtTime(T, T), c.D, 1e-4f);
        for (float d : {0.5f, c.D / 2.0f, c.D}) {
            // Time by distance is tested as the inverse: the time it returns goes back into the
            // closed form and must give the distance asked for.
            const float t = data.GetTimeByDistance(d);
            EXPECT_NEAR(c.vs * t + 0.5f * a * t * t, d, 1e-4f) << d;
        }
    }
}

// The steps build on each other: each call changes the speeds or the acceleration that the next
// expectation starts from.
TEST(AccelRunDataTest, ForceAndSpeedChanges) {
    AccelRunData data(3.5f, 7.5f, 6.0f);
    data.SetAccelForce(0.0f, false);
    EXPECT_EQ(data.AccelPower, 0.0f) << "no time: nothing changes";
    // The acceleration is still 0, so this is 7 / 3.5 = 2 s, and the last speed of 7.5 plays no
    // part.
    EXPECT_NEAR(data.GetTimeByDistance(7.0f), 2.0f, 1e-6f) << "without acceleration: distance over start speed";

    data.SetAccelForce(1.0f, false);
    // The speed gained spread over the time given: (7.5 - 3.5) / 1 = 4.
    EXPECT_NEAR(data.AccelPower, 4.0f, 1e-6f);
    // The argument is a time, not a speed: half a second at acceleration 4 raises the start speed
    // from 3.5 to 3.5 + 4 * 0.5 = 5.5.
    data.SetStartSpeed(0.5f);
    EXPECT_NEAR(data.startSpeed, 5.5f, 1e-6f);
    // With true the force is removed after 0.25 s more of it: 5.5 + 4 * 0.25 = 6.5. Start and last
    // speed both take that value, so the run goes on evenly.
    data.SetAccelForce(0.25f, true);
    EXPECT_EQ(data.AccelPower, 0.0f);
    EXPECT_NEAR(data.startSpeed, 6.5f, 1e-6f);
    EXPECT_NEAR(data.lastSpeed, 6.5f, 1e-6f) << "removing the force keeps the speed reached";
}

TEST(RunnerMoveTest, StraightMoveRunsAtConstantSpeedAndEndsPastItsTime) {
    Recorder rec;
    RunnerAIMove_Linear move(engine::Ref<engine::Object>(), rec.Setter());
    EXPECT_FALSE(move.setupDone);
    // Ten units in 2 s is a speed of 5. Tick takes the time elapsed since the start of the move,
    // not a frame step, so 0.5 gives 2.5 and 2.0 gives the end point.
    move.SetPath(0.0f, Vector3(), Vector3(10, 0, 0), 2.0f, false, true);
    EXPECT_TRUE(move.setupDone);
    for (float t : {0.0f, -1.0f}) move.Tick(t);
    EXPECT_TRUE(rec.positions.empty()) << "no elapsed time moves nothing";
    EXPECT_FALSE(move.moveEnd);
    move.Tick(0.5f);
    ExpectNear(rec.positions.back(), Vector3(2.5f, 0, 0));
    // At exactly the move's time the end position is still written. The move ends on the first
    // tick beyond it, which is why 2.01 follows.
    move.Tick(2.0f);
    ExpectNear(rec.positions.back(), Vector3(10, 0, 0));
    move.Tick(2.01f);
    EXPECT_TRUE(move.moveEnd);
    EXPECT_FALSE(move.setupDone);
    EXPECT_EQ(rec.positions.size(), 2u) << "the ending step writes no position";
    move.Tick(1.0f);
    EXPECT_EQ(rec.positions.size(), 2u) << "an ended move stays ended";
    EXPECT_TRUE(rec.allForced);
    // The remaining time is the duration less the elapsed time given, 2 - 0.5, and it can still be
    // asked after the move has ended.
    EXPECT_NEAR(move.GetRemainTime(0.5f), 1.5f, 1e-6f);
    // Being 0.3 s into a move that was started at time 0 is expressed as a start time of -0.3.
    move.SetTimeToPosition(0.3f);
    EXPECT_NEAR(move.startTime, -0.3f, 1e-6f);
}

class AccelMoveTest : public testing_support::TableFixture {};

// The runner's mover covers the acceleration stretch of 6, not the whole leg: a leg of 20 ends
// after 6 units. A leg of 4 ends at its target before full speed is reached.
TEST_F(AccelMoveTest, RunnerLegCoversTheAccelerationOrEndsAtItsTarget) {
    struct Case {
        const char* name;
        Vector3 end;
        bool curve;
    } cases[] = {{"a long leg, straight", Vector3(20, 0, 0), false},
                 {"a long leg, into a curve", Vector3(20, 0, 0), true},
                 {"a leg shorter than the acceleration", Vector3(4, 0, 0), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder rec;
        RunnerAIMove_Accel move(engine::Ref<engine::Object>(), rec.Setter());
        move.Tick(0.1f);
        EXPECT_TRUE(rec.positions.empty()) << "no law before a path";
        // The start time of 1 does not shift the ticks below, since they count from the start of
        // the move.
        move.SetPath(1.0f, Vector3(), c.end, AccelRunData(3.5f, 7.5f, 6.0f), c.curve, false);
        const float dist = c.end.Magnitude();
        // The time to cover the full acceleration distance, 2 * 6 / (3.5 + 7.5).
        const float T = 12.0f / 11.0f;
        if (dist >= 6.0f) {
            EXPECT_NEAR(move.GetReachTime(), T, 1e-5f);
            EXPECT_NEAR(move.GetEndPos().Magnitude(), 6.0f, 1e-4f);
        } else {
            const float a = 4.0f / T;
            // Solves dist = 3.5t + a * t * t / 2 for t. With dist 4 and a = 11 / 3 the root is
            // about 6.45, so t is (6.45 - 3.5) / 3.67, about 0.80 s.
            EXPECT_NEAR(move.GetReachTime(), (std::sqrt(2 * dist * a + 3.5f * 3.5f) - 3.5f) / a, 1e-5f);
            ExpectNear(move.GetEndPos(), c.end);
        }
        // The end direction: turned 15 degrees off the line with a curve to follow.
        const float angle = std::atan2(move.GetEndPos().z, move.GetEndPos().x) * engine::Math::Rad2Deg;
        // The absolute value leaves open to which side the path turns.
        EXPECT_NEAR(std::fabs(angle), c.curve ? 15.0f : 0.0f, 1e-3f);
        const float reach = move.GetReachTime();
        move.Tick(reach - 1e-4f);
        // At no more than 7.5 units per second the last 1e-4 s covers under 0.001, so the position
        // must lie within 0.002 of the end.
        ExpectNear(rec.positions.back(), move.GetEndPos(), 2e-3f);
        move.Tick(reach + 0.01f);
        EXPECT_TRUE(move.moveEnd);
    }
}

// The batter's leg ends on the compare point in front of the plate from either box: beyond the
// acceleration distance at full speed, short of it still accelerating, and without a jump.
TEST_F(AccelMoveTest, BatterLegEndsOnTheComparePointFromEitherBox) {
    const Vector3 compare = AIFunc::GetBatterComparePos();
    for (float x : {-0.75f, 0.75f}) {
        SCOPED_TRACE(x);
        Recorder rec;
        RunnerAIMove_Accel move(engine::Ref<engine::Object>(), rec.Setter());
        const Vector3 start(x, 0, 0);
        // The last argument makes this the batter's leg. The end point passed here is not where he
        // stops: the move ends on the compare point.
        move.SetPath(0.0f, start, Vector3(19.1f, 0, 19.4f), AccelRunData(3.5f, 7.5f, 6.0f), false, true);
        ExpectNear(move.GetEndPos(), compare);
        const float dist = (compare - start).Magnitude();
        EXPECT_EQ(move.needMoreAccel, dist > 6.0f);
        // A separate set of run data gives the expected time without asking the mover. Its force
        // must be set first, or GetTimeByDistance would assume a constant 3.5.
        AccelRunData accel(3.5f, 7.5f, 6.0f);
        accel.SetAccelForce(accel.GetReachTime(), false);
        // Beyond 6 the rest is run at 7.5. A distance of 6.75, for example, would take 12 / 11 +
        // 0.75 / 7.5, about 1.19 s.
        const float expected = dist > 6.0f ? 12.0f / 11.0f + (dist - 6.0f) / 7.5f : accel.GetTimeByDistance(dist);
        EXPECT_NEAR(move.GetReachTime(), expected, 1e-4f);
        Vector3 previous = start;
        for (float t = 0.02f; t < move.GetReachTime(); t += 0.02f) {
            move.Tick(t);
            // No tick of 0.02 s may cover more than 0.15 at full speed, plus a millimetre for
            // rounding. A jump where acceleration hands over to constant speed would exceed this.
            EXPECT_LE((rec.positions.back() - previous).Magnitude(), 7.5f * 0.02f + 1e-3f) << t;
            previous = rec.positions.back();
        }
        move.Tick(move.GetReachTime());
        ExpectNear(rec.positions.back(), compare, 1e-3f);
    }
}

class CurveMoveTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The table is a singleton that may already hold rows, so it is emptied before loading. A
        // failed load here is fatal and googletest then skips the test body.
        RunnerMotionConstTBL::Inst().Destroy();
        ASSERT_TRUE(RunnerMotionConstTBL::Inst().Initialize());
    }
    void TearDown() override {
        // Taken down in reverse order: this table goes first, then what the base fixture set up.
        RunnerMotionConstTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(CurveMoveTest, WithoutASectionNothingRunsAndTheAnswersAreZero) {
    Recorder rec;
    RunnerAIMove_Curve move(engine::Ref<engine::Object>(), rec.Setter());
    // Tick, both position queries and both time queries are called before SetPath and must cope
    // with having no section.
    move.Tick(0.5f);
    EXPECT_TRUE(rec.positions.empty());
    ExpectNear(move.GetStartPos(), Vector3());
    ExpectNear(move.GetEndPos(), Vector3());
    EXPECT_EQ(move.GetReachTime(), 0.0f);
    EXPECT_EQ(move.GetRemainTime(0.2f), 0.0f);
}

// A section built by hand: run-up from P0 to Ps, then the Bezier Ps-Pc-P2 timed along its
// polyline; the mover walks it at constant speed and ends on P2.
TEST_F(CurveMoveTest, RunsTheRunUpThenTheCurveAtConstantSpeed) {
    const int N = static_cast<int>(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount));
    // N divides the curve parameter below, so at least one piece is required.
    ASSERT_GE(N, 1);
    for (bool runUp : {true, false}) {
        SCOPED_TRACE(runUp ? "with a run-up" : "straight onto the curve");
        auto path = std::make_shared<RunPathData>();
        path->startPos = Vector3(0, 0, 0);
        // Without a run-up the curve starts at the start position. The straight length and
        // linearMoveTime are then 0 and the curve begins at time 0.
        path->startCurvePos = runUp ? Vector3(0, 0, 3) : path->startPos;
        path->bazierCurvePos = Vector3(5, 0, 10);
        path->endPos = Vector3(0, 0, 20);
        const float speed = 8.0f;
        float total = (path->startCurvePos - path->startPos).Magnitude();
        path->linearMoveTime = total / speed;
        Vector3 previous = path->startCurvePos;
        // Evaluates the quadratic Bezier at u = k / N and stores the chord from the previous
        // point. At k = N the point is P2 itself, so the chords span the whole curve and their
        // sum, with the run-up, is the length to be timed.
        for (int k = 1; k <= N; ++k) {
            const float u = static_cast<float>(k) / N;
            const Vector3 p = path->startCurvePos * ((1 - u) * (1 - u)) + path->bazierCurvePos * (2 * u * (1 - u)) +
                              path->endPos * (u * u);
            path->curveSectionList.push_back((p - previous).Magnitude());
            total += path->curveSectionList.back();
            previous = p;
        }
        path->totalDist = total;
        path->reachTime = total / speed;

        Recorder rec;
        RunnerAIMove_Curve move(engine::Ref<engine::Object>(), rec.Setter());
        // Here the start time is the last argument, while the other two movers take it first.
        move.SetPath(path, false, 2.0f);
        EXPECT_TRUE(move.setupDone);
        EXPECT_EQ(move.startTime, 2.0f);
        if (runUp) {
            // The run-up of 3 at speed 8 takes 0.375 s, and half of that puts the mover at 1.5.
            // Without a run-up this time would be 0, so the step is skipped.
            move.Tick(path->linearMoveTime / 2);
            ExpectNear(rec.positions.back(), Vector3(0, 0, 1.5f));
        }
        Vector3 last = path->startCurvePos;
        // The first tick lies 0.02 s into the curve, which is why the previous position starts at
        // the curve's beginning.
        for (float t = path->linearMoveTime + 0.02f; t <= path->reachTime; t += 0.02f) {
            move.Tick(t);
            const float step = (rec.positions.back() - last).Magnitude();
            // At speed 8 a tick covers 0.16, and 5 percent is allowed on top.
            EXPECT_LE(step, speed * 0.02f * 1.05f) << t;
            last = rec.positions.back();
        }
        move.Tick(path->reachTime);
        ExpectNear(rec.positions.back(), path->endPos, 1e-3f);
        move.Tick(path->reachTime + 0.01f);
        EXPECT_TRUE(move.moveEnd);
        EXPECT_TRUE(rec.allForced);
        move.Reset();
        EXPECT_FALSE(move.forecastPath);
    }
}

// The development overlay: the section's four values at the lower right of the screen, and the
// forecast and current sections as lines; nothing without a section.
TEST_F(CurveMoveTest, TheOverlayLabelsTheSectionAndDrawsTheForecastAndTheSection) {
    const int N = static_cast<int>(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount));
    ASSERT_GE(N, 1);
    Recorder rec;
    RunnerAIMove_Curve move(engine::Ref<engine::Object>(), rec.Setter());
    // The label and line records are global, so they are emptied before the empty-overlay check
    // and the counts below.
    engine::Gui::Reset();
    engine::Debug::Reset();
    move.DrawDebugLabels();
    move.DrawDebugShapes();
    EXPECT_TRUE(engine::Gui::Labels().empty());
    EXPECT_TRUE(engine::Debug::Lines().empty());

    // Builds a section whose run-up is the first quarter of the line and whose control point is
    // moved 4 sideways from the middle. Times and lengths are left for the caller to set.
    auto section = [](int base, Vector3 from, Vector3 to) {
        auto path = std::make_shared<RunPathData>();
        path->stdBase = base;
        path->sectionStartBase = base;
        path->startPos = from;
        path->startCurvePos = from + (to - from) * 0.25f;
        path->bazierCurvePos = from + (to - from) * 0.5f + Vector3(4, 0, 0);
        path->endPos = to;
        return path;
    };
    auto forecast = std::make_shared<RunnerAIMove_Curve::PathList>();
    forecast->push_back(section(1, Vector3(0, 0, 0), Vector3(20, 0, 20)));
    forecast->push_back(section(2, Vector3(20, 0, 20), Vector3(0, 0, 40)));
    auto current = section(2, Vector3(20, 0, 20), Vector3(0, 0, 40));
    current->totalDist = 27.5f;
    current->reachTime = 3.25f;
    current->linearMoveTime = 0.5f;
    move.SetForecastPath(forecast);
    // Setting the current section must not discard the forecast, since both are expected among the
    // lines.
    move.SetPath(current, false, 0.0f);

    move.DrawDebugLabels();
    const auto& labels = engine::Gui::Labels();
    ASSERT_EQ(labels.size(), 4u);
    const std::string texts[] = {"totalDist\t\t: 27.5", "direction\t\t: 2 - 3", "reachTime\t\t: 3.25",
                                 "linear_moveTime\t: 0.5"};
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].text, texts[i]);
        EXPECT_FLOAT_EQ(labels[i].rect.x, width - 300);
        // The labels stack upwards from the bottom edge: the first of the four sits 100 above it,
        // the last 25.
        EXPECT_FLOAT_EQ(labels[i].rect.y, height - 25 * static_cast<float>(4 - i));
        EXPECT_FLOAT_EQ(labels[i].rect.width, 300);
        EXPECT_FLOAT_EQ(labels[i].rect.height, 25);
    }

    move.DrawDebugShapes();
    const auto& lines = engine::Debug::Lines();
    // One line for the run-up and one for each of the N pieces of the curve.
    const size_t perSection = 1 + static_cast<size_t>(N);
    ASSERT_EQ(lines.size(), 3 * perSection);
    // The two forecast sections are drawn first, all in red, so the current section's lines start
    // at index 2 * perSection.
    for (size_t i = 0; i < 2 * perSection; ++i) EXPECT_EQ(lines[i].color, engine::Color::red) << i;
    const engine::DebugLine* own = &lines[2 * perSection];
    ExpectNear(own[0].from, current->startPos);
    ExpectNear(own[0].to, current->startCurvePos);
    EXPECT_EQ(own[0].color, engine::Color::white);
    for (size_t i = 1; i < perSection; ++i) {
        EXPECT_EQ(own[i].color, engine::Color::yellow);
        // Each piece starts where the one before it ended, so the run-up and the curve form one
        // unbroken line.
        ExpectNear(own[i].from, own[i - 1].to);
    }
    ExpectNear(own[perSection - 1].to, current->endPos);
    EXPECT_TRUE(rec.positions.empty()) << "the overlay moves nobody";
}

} // namespace
